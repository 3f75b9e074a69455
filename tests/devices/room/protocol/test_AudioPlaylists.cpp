// The players' playlists as data: list files decoded from crafted blocks (device lists with short and long
// names, FTP lists over two blocks), the list index into the slot table with its limit, and the lists read from
// the simulated 901 and 902.
#include "tests/devices/room/protocol/AudioTestSupport.h"
#include "devices/room/audio/zanAudioDirectory.h"
#include "devices/room/audio/zanAudioFileTree.h"
#include "devices/room/audio/zanAudioPlaylists.h"

namespace {

using namespace audio_test;

const QString DIndex = QStringLiteral("3");

QByteArray Big(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(value >> (8 * i) & 0xFF));
    return out;
}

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
    QByteArray longField = zeroLong ? QByteArray(54, '\0')
                                    : longName.isEmpty() ? QByteArray(54, ' ') : Utf16(longName, 27);
    return (Big(number, 2) + longField + shortName.leftJustified(8, ' ') + "MP3" + Big(number + 2, 4)
            + Big(1000u * number, 4))
        .leftJustified(128, ' ');
}

QByteArray FTPRecord(quint16 number, const QString& name, quint32 length)
{
    QByteArray record = Big(number, 2) + Utf16(name, 60);
    for (int i = 0; i < 4; ++i)
        record.append(char(length >> (8 * i) & 0xFF));
    return record.leftJustified(128, '\0');
}

std::span<const quint8> Span(const QByteArray& bytes)
{
    return {reinterpret_cast<const quint8*>(bytes.constData()), std::size_t(bytes.size())};
}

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
    const QByteArray block = Big(quint32(records.size() + 2), 2) + records;
    EXPECT_EQ(Shown(ParseMediaPlaylist(Span(block), true)),
              (QStringList{"1 SONG1 MP3 1000 3", "2 Long name MP3 2000 4", "3 ZEROED MP3 3000 5"}))
        << "a record without a name is left out";
    // A later block has no header: its first record is a song.
    const QByteArray later = Big(130, 2) + MediaRecord(9, "LATE", {});
    EXPECT_EQ(Shown(ParseMediaPlaylist(Span(later), false)), QStringList{"9 LATE MP3 9000 11"});
    EXPECT_TRUE(ParseMediaPlaylist(Span(later), true).empty());
    // A block claiming more bytes than it carries is read as far as it goes.
    const QByteArray cut = Big(1026, 2) + records.left(2 * 128);
    EXPECT_EQ(Shown(ParseMediaPlaylist(Span(cut), true)), QStringList{"1 SONG1 MP3 1000 3"});
}

TEST(AudioPlaylistFiles, AnFTPListIsReadRecordByRecordAfterItsFirst)
{
    QByteArray block(128, '\0');
    block += FTPRecord(1, QStringLiteral("Blue in green.mp3"), 70000) + FTPRecord(2, QStringLiteral("Intro.wav"), 5)
             + FTPRecord(3, QString(), 9);
    EXPECT_EQ(Shown(ParseFTPPlaylist(Span(block), 4, 0)),
              (QStringList{"1 Blue in green mp3 70000 ----", "2 Intro.wav wav 5 ----"}));
    EXPECT_EQ(ParseFTPPlaylist(Span(block.mid(128)), 2, 1).size(), 2u) << "block 1 starts with a song";
    EXPECT_EQ(ParseFTPPlaylist(Span(block), 40, 0).size(), 2u) << "never past the block";
}

TEST(AudioPlaylistIndex, TheIndexFillsTheSlotTableWithinItsLimit)
{
    const auto record = [](const QByteArray& base, quint8 slot) {
        return base.leftJustified(8, ' ') + "pls" + QByteArray(9, ' ') + char(slot);
    };
    TarayPListNo lists;
    // Zeros after the records end them as an empty name does.
    const QByteArray two = QByteArray("\x03\x01", 2) + record("PARTY", 1) + record("SPECIAL", 0) + QByteArray(21, '\0');
    ASSERT_TRUE(TakePlaylistIndex(Span(two), AudioDeviceListKind, DIndex, lists));
    EXPECT_EQ(lists.Count, 3);
    EXPECT_EQ(lists.Lists[0].Name, QStringLiteral("PARTY.pls"));
    EXPECT_EQ(lists.Lists[0].Slot, 1);
    EXPECT_EQ(lists.Lists[1].Name, QStringLiteral("SPECIAL.pls"));
    EXPECT_EQ(lists.Lists[1].Slot, 0);
    EXPECT_EQ(lists.Lists[2].Used, 0);

    ASSERT_TRUE(TakePlaylistIndex(Span(QByteArray("\x00\x00", 2)), AudioDeviceListKind, DIndex, lists));
    EXPECT_EQ(lists.Count, 0);
    EXPECT_EQ(lists.Lists[0].Used, 0);

    const QByteArray tooMany = QByteArray("\x31\x01", 2) + record("PARTY", 1);
    EXPECT_FALSE(TakePlaylistIndex(Span(tooMany), AudioDeviceListKind, DIndex, lists));
    EXPECT_EQ(lists.Count, 0) << "49 lists never index the 48 slots";
}

class AudioPlaylistsOnSim : public TAudioTest {};

TEST_F(AudioPlaylistsOnSim, EachPlayersListsAreReadFromItsIndexAndFiles)
{
    for (const TAudioDevice& player : {Player901, Player902}) {
        SCOPED_TRACE(player.DeviceType);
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
    EXPECT_EQ(songs.back().Name, QStringLiteral("Track 11"));
    EXPECT_EQ(bus.PayloadsOf(0x020A).size(), 3u) << "the open and two blocks";
}

} // namespace
