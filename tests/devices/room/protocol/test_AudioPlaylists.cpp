// The players' playlists as data: list files decoded from crafted blocks (device lists with short and long
// names, FTP lists over two blocks), the list index into the slot table with its limit, and the lists read from
// the simulated 901 and 902.
#include "tests/devices/room/protocol/AudioTestSupport.h"
#include "devices/room/audio/protocol/zanAudioDirectory.h"
#include "devices/room/audio/protocol/zanAudioFileTree.h"
#include "devices/room/audio/protocol/zanAudioPlaylists.h"
#include "devices/room/audio/protocol/zanAudioPlaylistWrite.h"

namespace test_AudioPlaylists {

namespace {

using namespace audio_test;

const QString DIndex = QStringLiteral("3");

// Writes the value with its high byte first, in exactly the given number of bytes: Big(386, 2) is
// 01 82. Higher bytes that do not fit are dropped.
QByteArray Big(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(value >> (8 * i) & 0xFF));
    return out;
}

// Writes the text low byte first, ends it with a zero unit and fills the field with FF up to the
// given units. With 27 units, "Long name.mp3" takes 26 + 2 bytes and 26 of filling; a longer text
// is cut.
QByteArray Utf16(const QString& text, int units)
{
    QByteArray out;
    for (const QChar c : text)
        out.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    out.append(2, '\0');
    return out.leftJustified(2 * units, char(0xFF), true);
}

// A device-list record: a short name in its 8 bytes, or a long name as UTF-16 ("" for a field of zeros).
QByteArray MediaRecord(quint16 number, const QByteArray& shortName, const QString& longName, bool zeroLong = false)
{
    // The fields are number 2, long name 54, short name 8, extension 3, cluster 4 and length 4,
    // which is 75 bytes, then spaces up to 128. Cluster and length follow from the number: song 1
    // gets cluster 3 and length 1000.
    QByteArray longField = zeroLong ? QByteArray(54, '\0')
                                    : longName.isEmpty() ? QByteArray(54, ' ') : Utf16(longName, 27);
    return (Big(number, 2) + longField + shortName.leftJustified(8, ' ') + "MP3" + Big(number + 2, 4)
            + Big(1000u * number, 4))
        .leftJustified(128, ' ');
}

// An FTP record has no short name or cluster. Its name field is 120 bytes and its length goes low
// byte first, unlike the device list's; 2 + 120 + 4 = 126 bytes, then zeros up to 128.
QByteArray FTPRecord(quint16 number, const QString& name, quint32 length)
{
    QByteArray record = Big(number, 2) + Utf16(name, 60);
    for (int i = 0; i < 4; ++i)
        record.append(char(length >> (8 * i) & 0xFF));
    return record.leftJustified(128, '\0');
}

// Gives a view and copies nothing, so the bytes must outlive it. A temporary passed straight into
// a call is fine, as it lives until the whole expression ends.
std::span<const quint8> Span(const QByteArray& bytes)
{
    return {reinterpret_cast<const quint8*>(bytes.constData()), std::size_t(bytes.size())};
}

// Puts number, name, extension, length and cluster of each song into one line, such as "1 SONG1
// MP3 1000 3", so that lists compare whole and differences can be read.
QStringList Shown(const std::vector<TAudioListSong>& songs)
{
    QStringList texts;
    for (const TAudioListSong& song : songs)
        texts << QStringLiteral("%1 %2 %3 %4 %5").arg(song.Number).arg(song.Name, song.Extension).arg(song.Length).arg(song.Cluster);
    return texts;
}

TEST(AudioPlaylistFiles, ADeviceListBlockNamesEachSongByItsLongOrShortName)
{
    const QByteArray records = QByteArray(128, ' ')   // the header record
                               + MediaRecord(1, "SONG1", {}) + MediaRecord(2, "LONGNA~1", QStringLiteral("Long name.mp3"))
                               + MediaRecord(3, "ZEROED", {}, true) + MediaRecord(4, "", {});
    // The leading count includes its own two bytes: five records of 128 make 640, so it says 642.
    const QByteArray block = Big(quint32(records.size() + 2), 2) + records;
    // The long name loses its ".mp3" and the extension comes from the record's own field. A
    // long-name field of zeros counts as empty, just like one of spaces, so ZEROED falls back on
    // its short name.
    EXPECT_EQ(Shown(ParseMediaPlaylist(Span(block), true)),
              (QStringList{"1 SONG1 MP3 1000 3", "2 Long name MP3 2000 4", "3 ZEROED MP3 3000 5"}))
        << "a record without a name is left out";
    // A later block has no header: its first record is a song.
    const QByteArray later = Big(130, 2) + MediaRecord(9, "LATE", {});
    EXPECT_EQ(Shown(ParseMediaPlaylist(Span(later), false)), QStringList{"9 LATE MP3 9000 11"});
    // The flag says that the block starts with a header, so its one record is passed over and no
    // song remains.
    EXPECT_TRUE(ParseMediaPlaylist(Span(later), true).empty());
    // A block claiming more bytes than it carries is read as far as it goes.
    const QByteArray cut = Big(1026, 2) + records.left(2 * 128);
    EXPECT_EQ(Shown(ParseMediaPlaylist(Span(cut), true)), QStringList{"1 SONG1 MP3 1000 3"});
}

TEST(AudioPlaylistFiles, AnFTPListIsReadRecordByRecordAfterItsFirst)
{
    // An FTP block has no count in front: it starts directly with the first record, which is not a
    // song.
    QByteArray block(128, '\0');
    block += FTPRecord(1, QStringLiteral("Blue in green.mp3"), 70000) + FTPRecord(2, QStringLiteral("Intro.wav"), 5)
             + FTPRecord(3, QString(), 9);
    // The 4 is the number of records to read, the first one included, and 0 is the block. An mp3
    // ending is taken off the name while "Intro.wav" keeps its own; the record without a name is
    // left out, and dashes stand for the cluster.
    EXPECT_EQ(Shown(ParseFTPPlaylist(Span(block), 4, 0)),
              (QStringList{"1 Blue in green mp3 70000 ----", "2 Intro.wav wav 5 ----"}));
    // In block 1 no record is skipped. Three records are there, but only the two asked for are
    // read.
    EXPECT_EQ(ParseFTPPlaylist(Span(block.mid(128)), 2, 1).size(), 2u) << "block 1 starts with a song";
    // 40 records are asked for and the block carries four, so reading must end with the block's
    // bytes.
    EXPECT_EQ(ParseFTPPlaylist(Span(block), 40, 0).size(), 2u) << "never past the block";
}

TEST(AudioPlaylistIndex, TheIndexFillsTheSlotTableWithinItsLimit)
{
    // Builds one 21-byte index record: the name in 8 bytes, "pls", 9 spaces and the slot as the
    // last byte.
    const auto record = [](const QByteArray& base, quint8 slot) {
        return base.leftJustified(8, ' ') + "pls" + QByteArray(9, ' ') + char(slot);
    };
    TarayPListNo lists;
    // Zeros after the records end them as an empty name does.
    const QByteArray two = QByteArray("\x03\x01", 2) + record("PARTY", 1) + record("SPECIAL", 0) + QByteArray(21, '\0');
    ASSERT_TRUE(TakePlaylistIndex(Span(two), AudioDeviceListKind, DIndex, lists));
    EXPECT_EQ(lists.Count, 3);
    // The padded name and the extension are joined again with a dot, which is the form the list
    // files are later asked for by.
    EXPECT_EQ(lists.Lists[0].Name, QStringLiteral("PARTY.pls"));
    EXPECT_EQ(lists.Lists[0].Slot, 1);
    EXPECT_EQ(lists.Lists[1].Name, QStringLiteral("SPECIAL.pls"));
    // 0 is a slot like the others, so Used and not Slot tells whether an entry is filled.
    EXPECT_EQ(lists.Lists[1].Slot, 0);
    EXPECT_EQ(lists.Lists[2].Used, 0);

    // The table still holds the two lists from above; an index of none has to clear them as well.
    ASSERT_TRUE(TakePlaylistIndex(Span(QByteArray("\x00\x00", 2)), AudioDeviceListKind, DIndex, lists));
    EXPECT_EQ(lists.Count, 0);
    EXPECT_EQ(lists.Lists[0].Used, 0);

    // 0x31 is 49, one more than the table holds. The index is refused by its count, even though
    // just one record follows.
    const QByteArray tooMany = QByteArray("\x31\x01", 2) + record("PARTY", 1);
    EXPECT_FALSE(TakePlaylistIndex(Span(tooMany), AudioDeviceListKind, DIndex, lists));
    EXPECT_EQ(lists.Count, 0) << "49 lists never index the 48 slots";
}

class AudioPlaylistsOnSim : public TAudioTest {};

TEST_F(AudioPlaylistsOnSim, EachPlayersListsAreReadFromItsIndexAndFiles)
{
    for (const TAudioDevice& player : {Player901, Player902}) {
        SCOPED_TRACE(player.DeviceType);
        // Both players use the same DIndex, so the rows are emptied and filled anew to keep the
        // 901's names from serving for the 902.
        ASSERT_TRUE(ClearAudioRows());
        TAudioRootListing root;
        ASSERT_TRUE(ReadAudioRoot(player, DIndex, root));
        TarayPListNo lists;
        ASSERT_TRUE(ReadPlaylistIndex(player, AudioDeviceListKind, DIndex, lists));
        ASSERT_EQ(lists.Lists[0].Used, 1);
        EXPECT_EQ(lists.Lists[0].Name, QStringLiteral("PARTY.pls"));
        std::vector<TAudioListSong> songs;
        ASSERT_TRUE(ReadMediaPlaylist(player, DIndex, lists.Lists[0].Name, songs));
        EXPECT_EQ(Shown(songs), (QStringList{"1 SONG1 MP3 3000 3", "2 SONG2 MP3 2048 4"}));
    }
    TAudioFolderListing ftp;
    // Expanding FTP_PLS keeps rows for the files in it, and the transfers look names up in those
    // rows.
    ASSERT_TRUE(ExpandAudioFolder(Player902, DIndex, {QStringLiteral("FTP_PLS")}, ftp));
    TarayPListNo lists;
    ASSERT_TRUE(ReadPlaylistIndex(Player902, AudioFTPListKind, DIndex, lists));
    ASSERT_EQ(lists.Lists[0].Used, 1);
    std::vector<TAudioListSong> songs;
    ASSERT_TRUE(ReadFTPPlaylist(Player902, DIndex, lists.Lists[0].Name, songs));
    EXPECT_EQ(Shown(songs), (QStringList{"1 Blue in green mp3 100000 ----", "2 So what mp3 200000 ----"}));
}

TEST_F(AudioPlaylistsOnSim, AnFTPListOfMoreThanOneBlockIsReadInTwo)
{
    QStringList names;
    // Eleven songs and the first record make 12 records or 1536 bytes: eight records fill the
    // first block of 1024 and four are left for the second.
    for (int i = 1; i <= 11; ++i)
        names << QStringLiteral("Track %1.mp3").arg(i);
    QByteArray file(128, '\0');
    for (int i = 0; i < names.size(); ++i)
        file += FTPRecord(quint16(i + 1), names[i], 10);
    ASSERT_EQ(file.size(), 1536);
    AddSimAudioFile(Sim(Player902), "FTP_PLS\\LONG.PLS", file);
    ASSERT_TRUE(ClearAudioRows());
    TAudioRootListing root;
    ASSERT_TRUE(ReadAudioRoot(Player902, DIndex, root));
    TAudioFolderListing ftp;
    ASSERT_TRUE(ExpandAudioFolder(Player902, DIndex, {QStringLiteral("FTP_PLS")}, ftp));
    std::vector<TAudioListSong> songs;
    ASSERT_TRUE(ReadFTPPlaylist(Player902, DIndex, QStringLiteral("LONG.PLS"), songs));
    ASSERT_EQ(songs.size(), 11u);
    // The last song lies in the second block, so its name shows that the records of both blocks
    // were joined in order.
    EXPECT_EQ(songs.back().Name, QStringLiteral("Track 11"));
    EXPECT_EQ(bus.PayloadsOf(0x020A).size(), 3u) << "the open and two blocks";
}

// Makes songs whose fields all follow from their number: song 2 is S2 with length 2000 and cluster
// 12. A longer stem lets a test go past the name limit.
std::vector<TAudioListSong> NumberedSongs(int count, const QString& stem = QStringLiteral("S"))
{
    std::vector<TAudioListSong> songs;
    for (int i = 1; i <= count; ++i)
        songs.push_back({.Number = i, .Name = stem + QString::number(i), .Extension = QStringLiteral("MP3"),
                         .Length = quint32(1000 * i), .Cluster = QString::number(10 + i)});
    return songs;
}

TEST(AudioPlaylistWrite, TheListFileHoldsAHeaderAndOneRecordPerSong)
{
    std::vector<TAudioListSong> songs = NumberedSongs(2);
    songs[1].Name = QStringLiteral("Evening breeze");   // 14 bytes: a long name
    const QByteArray file = MediaPlaylistFile(5, songs);
    ASSERT_EQ(file.size(), 3 * 128);
    EXPECT_EQ(file.left(10), QByteArray("MEDIA-PLS "));
    // The header keeps the number passed in at byte 10 and the count of songs, high byte first, at
    // bytes 16 to 19; from byte 20 on it is spaces.
    EXPECT_EQ(file[10], char(5));
    EXPECT_EQ(file.mid(16, 4), Big(2, 4));
    EXPECT_EQ(file.mid(20, 108), QByteArray(108, ' '));

    // The fields lie where MediaRecord puts them: long name at 2, short name at 56, extension at
    // 64, cluster at 67 and length at 71.
    const QByteArray shortRecord = file.mid(128, 128);
    EXPECT_EQ(shortRecord.left(2), Big(1, 2));
    EXPECT_EQ(shortRecord.mid(2, 54), QByteArray(54, ' '));
    EXPECT_EQ(shortRecord.mid(56, 8), QByteArray("S1      "));
    EXPECT_EQ(shortRecord.mid(64, 3), QByteArray("MP3"));
    EXPECT_EQ(shortRecord.mid(67, 4), Big(11, 4)) << "cluster";
    EXPECT_EQ(shortRecord.mid(71, 4), Big(1000, 4)) << "length";

    const QByteArray longRecord = file.mid(256, 128);
    // A written long name has no zero at its end: 14 characters take 28 bytes, and spaces fill the
    // other 26 of the field. The helper's closing zero is therefore cut off before comparing.
    EXPECT_EQ(longRecord.mid(2, 28), Utf16(QStringLiteral("Evening breeze"), 15).left(28));
    EXPECT_EQ(longRecord.mid(30, 26), QByteArray(26, ' '));
    EXPECT_EQ(longRecord.mid(56, 8), QByteArray(8, ' ')) << "the short-name field stays spaces";

    // Read back as the player gives it: both names as written.
    const QByteArray block = Big(quint32(file.size()), 2) + file;
    EXPECT_EQ(Shown(ParseMediaPlaylist(Span(block), true)),
              (QStringList{"1 S1 MP3 1000 11", "2 Evening breeze MP3 2000 12"}));

    // What a record cannot carry is refused, never cut.
    EXPECT_TRUE(FitsListRecord(QString(27, QLatin1Char('x'))));
    EXPECT_FALSE(FitsListRecord(QString(28, QLatin1Char('x'))));
    EXPECT_THROW(MediaPlaylistFile(1, NumberedSongs(1, QString(28, QLatin1Char('x')))), std::exception);
    EXPECT_THROW(MediaPlaylistFile(1, NumberedSongs(256)), std::exception);
}

TEST(AudioPlaylistWrite, ANewListTakesAFreeSlotAndTheIndexKeepsEachListsOwn)
{
    TarayPListNo lists;
    lists.Lists[0] = {.Used = 1, .Slot = 1, .Name = QStringLiteral("PARTY.pls")};
    lists.Lists[1] = {.Used = 1, .Slot = 0, .Name = QStringLiteral("SPECIAL.pls")};
    // The slots 0, 1 and 3 are taken here, so 2 is the one a new list should get. The order in the
    // table differs from the order of the slots on purpose.
    lists.Lists[2] = {.Used = 1, .Slot = 3, .Name = QStringLiteral("RELAX.pls")};
    const struct {
        QString Name;
        bool Special;
        quint8 Slot;
    } cases[] = {
        {QStringLiteral("NEW.pls"), false, 2},
        {QStringLiteral("RELAX.pls"), false, 3},   // saved again: its own slot
        {QStringLiteral("SPECIAL.pls"), true, 0},
    };
    // A name already in the table keeps its slot, and the special list gets slot 0. Searching for
    // a free slot before looking up the name would give RELAX a second one.
    for (const auto& c : cases)
        EXPECT_EQ(ChooseListSlot(lists, c.Name, c.Special, QStringLiteral("SPECIAL.pls")), c.Slot) << c.Name.toStdString();

    quint8 used = 0;
    const QByteArray records = PlaylistIndexRecords(lists, &used);
    EXPECT_EQ(used, 3);
    // The records follow the table's order, each with its own slot as the last byte. The lengths
    // are given because the slot byte of SPECIAL is a zero, which would otherwise end the literal.
    EXPECT_EQ(records, QByteArray("PARTY   pls         \x01", 21) + QByteArray("SPECIAL pls         \x00", 21)
                           + QByteArray("RELAX   pls         \x03", 21));
}

TEST_F(AudioPlaylistsOnSim, ASavedListGoesInFramesOfAtMost1024FileBytes)
{
    const struct {
        int Songs;
        std::vector<std::pair<quint16, int>> Frames; // head count and file bytes of each frame
    } cases[] = {
        {7, {{1024 + 8, 1024}}},
        {8, {{0x040A, 1024}, {0x0408, 128}}},
        {16, {{0x040A, 1024}, {0x0408, 1024}, {0x0408, 128}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Songs);
        // Requests of the previous case would otherwise be counted among this case's frames.
        bus.Requests.clear();
        TarayPListNo lists;
        const QString name = QStringLiteral("L%1.pls").arg(c.Songs);
        ASSERT_TRUE(SaveMediaPlaylist(Player901, name, NumberedSongs(c.Songs), 2, lists));
        const std::vector<QByteArray> frames = bus.PayloadsOf(0x0212);
        ASSERT_EQ(frames.size(), c.Frames.size() + 1) << "the announcement first";
        // The announcement is the packet number, the length of the name, the name itself and then
        // the file size in four bytes, so where the size stands depends on the name's length.
        EXPECT_EQ(frames[0].mid(2, 2), Big(quint32(name.size()), 2));
        EXPECT_EQ(frames[0].mid(4 + name.size(), 5), Big(quint32(128 * (c.Songs + 1)), 4) + char(3));
        for (std::size_t i = 0; i < c.Frames.size(); ++i) {
            const QByteArray frame = frames[i + 1].mid(2);   // after the long frame's count
            EXPECT_EQ(frame.left(2), Big(c.Frames[i].first, 2)) << i;
            EXPECT_EQ(frame.mid(2, 2), frames[0].left(2)) << "the announcement's packet";
            // The address counts in steps of 256 bytes, so each frame of 1024 moves it on by 4.
            EXPECT_EQ(frame.mid(4, 3), Big(quint32(4 * i), 3)) << i;
            EXPECT_EQ(frame.mid(8, 2), Big(quint32(c.Frames[i].second), 2)) << i;
            // Ten head bytes stand before the file bytes. The byte count at offset 8 gives the
            // true size, as the last frame's head count does not shrink with its data.
            EXPECT_EQ(frame.size(), 10 + c.Frames[i].second) << i;
        }
        // The player keeps the list and the index names it in its slot; it reads back song for song.
        TarayPListNo read;
        ASSERT_TRUE(ReadPlaylistIndex(Player901, AudioDeviceListKind, DIndex, read));
        // The table passed in was empty, so the written index names this list alone and it comes
        // back as the first entry, still in slot 2.
        EXPECT_EQ(read.Lists[0].Name, name);
        EXPECT_EQ(read.Lists[0].Slot, 2);
        std::vector<TAudioListSong> songs;
        ASSERT_TRUE(ReadMediaPlaylist(Player901, DIndex, name, songs));
        EXPECT_EQ(Shown(songs), Shown(NumberedSongs(c.Songs)));
    }
}

TEST_F(AudioPlaylistsOnSim, SavingAndDeletingKeepTheOtherListsInTheirSlots)
{
    ASSERT_TRUE(ClearAudioRows());
    TarayPListNo lists;
    ASSERT_TRUE(ReadPlaylistIndex(Player901, AudioDeviceListKind, DIndex, lists));
    const QString name = QStringLiteral("NEW.pls");
    const quint8 slot = ChooseListSlot(lists, name, false, {});
    // Slot 0 is free here too, yet it is not given to an ordinary list.
    EXPECT_EQ(slot, 2) << "PARTY holds slot 1";
    ASSERT_TRUE(SaveMediaPlaylist(Player901, name, NumberedSongs(2), slot, lists));
    // Saving also enters the new list in the caller's table, so the next save or delete can go on
    // with the same one.
    EXPECT_EQ(lists.Count, 2);

    // Read into a table of its own, so the checks are on the player's index and not on what the
    // save left in the caller's table.
    TarayPListNo read;
    ASSERT_TRUE(ReadPlaylistIndex(Player901, AudioDeviceListKind, DIndex, read));
    EXPECT_EQ(read.Count, 2);
    EXPECT_EQ(read.Lists[0].Name, QStringLiteral("PARTY.pls"));
    EXPECT_EQ(read.Lists[0].Slot, 1) << "an old list keeps its slot";
    EXPECT_EQ(read.Lists[1].Name, name);
    EXPECT_EQ(read.Lists[1].Slot, 2);

    bus.Requests.clear();
    ASSERT_TRUE(DeleteMediaPlaylist(Player901, QStringLiteral("PARTY.pls"), lists));
    ASSERT_EQ(bus.PayloadsOf(0x0204).size(), 1u);
    // The first byte is the length of the path that follows: 0x13 is 19, for 10 characters of
    // folder with its two backslashes and 9 of file name.
    EXPECT_EQ(bus.PayloadsOf(0x0204)[0], QByteArray("\x13\\MEDIAPLS\\PARTY.pls"));
    ASSERT_TRUE(ReadPlaylistIndex(Player901, AudioDeviceListKind, DIndex, read));
    EXPECT_EQ(read.Count, 1);
    EXPECT_EQ(read.Lists[0].Name, name);
    // NEW moves up to the first entry of the table but stays in slot 2, as deleting does not
    // number the slots anew.
    EXPECT_EQ(read.Lists[0].Slot, 2);
    std::vector<TAudioListSong> songs;
    EXPECT_FALSE(ReadMediaPlaylist(Player901, DIndex, QStringLiteral("PARTY.pls"), songs)) << "its file is gone";

    // A player that refuses keeps what it had, and the slot table says so too.
    Sim(Player901).RefuseWrites = true;
    // A copy taken before the refused save, to compare the table with afterwards.
    TarayPListNo before = lists;
    EXPECT_FALSE(SaveMediaPlaylist(Player901, QStringLiteral("NOPE.pls"), NumberedSongs(1), 3, lists));
    EXPECT_EQ(lists.Count, before.Count);
    // Looking through all entries and not just at the count also finds a name that was put into
    // the table without being counted.
    EXPECT_TRUE(std::none_of(lists.Lists.begin(), lists.Lists.end(),
                             [](const TPlistNames& list) { return list.Name == QStringLiteral("NOPE.pls"); }));
}

} // namespace

} // namespace test_AudioPlaylists
