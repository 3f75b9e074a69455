// Every audio operation against the simulated 901 and 902 (in this process, on the fake clock): directories and
// files read in blocks, uploads driven by the player's acknowledgements, folders, deletes, attributes, playlist
// files and indexes, speech, functions, settings, FTP items and stations written and read back, and the list
// update's report. One program-level check runs over UDP on loopback.
#include "tests/devices/room/protocol/AudioTestSupport.h"
#include "tests/support/SimLoopbackSupport.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/transport/zanCommunicateWay.h"
#include "ui/forms/zanForm.h"
#include "devices/room/audio/protocol/zanAudioTextCommands.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <memory>

namespace test_AudioOnSim {

namespace {

using namespace audio_test;

// The helpers work on the shared receive state: a read leaves its reply in RecBuf and an open
// leaves the size in AudioFileLength, so results must be taken before the next read replaces them.
class AudioOnSimTest : public TAudioTest {
protected:
    // The whole file at `path`, opened with its request and read block by block.
    QByteArray ReadSong(const TAudioDevice& player, const QByteArray& path)
    {
        CurPacketNo = 0x2222;
        // A failed step returns a readable text in place of the song, so the caller's comparison
        // fails and its output names the step.
        if (!ReadAudioFile(player, AudioFileOpenRequest(player, path)))
            return "(not opened)";
        QByteArray file;
        // The open has set AudioFileLength, which decides the number of blocks: 3000 bytes in
        // blocks of 1024 take three rounds, and a length of zero takes none.
        for (int block = 0; quint32(block) * AudioBlockBytes < AudioFileLength; ++block) {
            if (!ReadAudioFile(player, AudioFileBlockRequest(AudioBlockAddress(block))))
                return "(block failed)";
            // The last block holds just the rest of the file. For 3000 bytes the counts are 1024,
            // 1024 and 952; taking a full block there would add bytes that are not the song's.
            const int count = int(std::min<quint32>(AudioBlockBytes, AudioFileLength - quint32(file.size())));
            file += RecBufBytes(count);
        }
        return file;
    }
    // The path of a song as each type names it.
    static QByteArray SongPath(const TAudioDevice& player, const QByteArray& folder, const QByteArray& song)
    {
        if (!player.Is902())
            return folder.isEmpty() ? song : folder + '\\' + song;
        // For the 902 each part goes through Even, and the separator is the two bytes 5C 00. Its
        // length is given because the literal holds a zero.
        return folder.isEmpty() ? Even(song) : Even(folder) + QByteArray("\x5C\x00", 2) + Even(song);
    }
    static QByteArray FolderPath(const TAudioDevice& player, const QByteArray& folder)
    {
        return player.Is902() ? Even(folder) : folder;
    }
    // The short names of the entries in use of the directory block in RecBuf.
    static QStringList EntriesInRecBuf()
    {
        QStringList names;
        // A directory block is a row of 32-byte FAT entries, and the loop looks at each of them
        // rather than stopping at the first unused one.
        for (int at = 0; at < AudioBlockBytes; at += 32) {
            // RecBufBytes counts from the start of RecBuf, so the bytes up to the entry's end are
            // taken and those in front of it cut off.
            const QByteArray entry = RecBufBytes(at + 32).mid(at);
            // In a FAT entry a first byte of 0 means unused and E5 deleted, and 0F in the
            // attribute byte at offset 11 marks a piece of a long name. None of these carries a
            // short name to list.
            if (entry[0] == '\0' || quint8(entry[0]) == 0xE5 || entry[11] == 0x0F)
                continue;
            // The 8 name bytes and 3 extension bytes stand side by side without a dot. Squeezing
            // the padding gives "SONG1 MP3", but "MORNIN~1MP3" has no gap because its name fills
            // all 8 bytes.
            names << QString::fromLatin1(entry.left(11)).simplified();
        }
        return names;
    }
};

TEST_F(AudioOnSimTest, DirectoriesListTheirEntriesOnBothTypes)
{
    for (const TAudioDevice& player : {Player901, Player902}) {
        SCOPED_TRACE(player.DeviceType);
        ASSERT_TRUE(ReadAudioDirBlock(player, 0, {}));
        QStringList root{"AUDIO", "SONGS", "MORNIN~1MP3", "MEDIAPLS"};
        if (player.Is902())
            root << "FTP_PLS";
        EXPECT_EQ(EntriesInRecBuf(), root);
        // The deleted entry and the long-name chain are there too.
        EXPECT_EQ(quint8(RecBuf[32]), 0xE5);
        EXPECT_EQ(RecBuf[96 + 11], 0x0F);

        ASSERT_TRUE(ReadAudioDirBlock(player, 0, FolderPath(player, "SONGS")));
        EXPECT_EQ(EntriesInRecBuf(), (QStringList{"SONG1 MP3", "SONG2 MP3"}));
        // Reading past the used part of a directory succeeds and gives a block without entries,
        // unlike the folder below that does not exist, whose read fails.
        ASSERT_TRUE(ReadAudioDirBlock(player, AudioBlockAddress(1), FolderPath(player, "SONGS")));
        EXPECT_TRUE(EntriesInRecBuf().isEmpty());

        EXPECT_FALSE(ReadAudioDirBlock(player, 0, FolderPath(player, "NOPE")));
        // takeLast removes the message as it compares it, so the 901's message is gone before the
        // 902's turn.
        EXPECT_EQ(TestMessages().Messages.takeLast(), Text("public", "99917"));
    }
}

TEST_F(AudioOnSimTest, SongsAreReadWholeInBlocksOnBothTypes)
{
    for (const TAudioDevice& player : {Player901, Player902}) {
        SCOPED_TRACE(player.DeviceType);
        // The 902 is asked with a lower-case extension and still gives the song kept as SONG1.MP3.
        const QByteArray path = player.Is902() ? SongPath(player, "SONGS", "SONG1.mp3") : "SONGS\\SONG1.MP3";
        const QByteArray song = ReadSong(player, path);
        EXPECT_EQ(AudioFileLength, 3000u);
        EXPECT_EQ(song, SimAudioFile(Sim(player), "SONGS\\SONG1.MP3"));
    }
}

TEST_F(AudioOnSimTest, AnUploadSendsTheBlocksThe902AsksForAndTheSongCanBeReadBack)
{
    QByteArray data;
    // 13 and 256 share no factor, so the data runs through all 256 byte values, zeros included,
    // and a transfer that stopped at a zero byte would show.
    for (int i = 0; i < 2500; ++i)
        data.append(char(i * 13 % 256));
    // The folder goes in single bytes, but the new song's long name follows as UTF-16 with the low
    // byte first, so "E" becomes 45 00. Two zero bytes end it.
    QByteArray pathAndName = Even("SONGS") + QByteArray("\x5C\x00", 2);
    for (QChar c : QStringLiteral("Evening rain"))
        pathAndName.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    pathAndName.append(2, '\0');
    CurPacketNo = 0x4321;
    // The header announces the path, the short name and the size. The player's acknowledgement
    // then says which bytes it wants first, so the header has to go before the first block.
    ASSERT_TRUE(UploadAudioFile(Player902, AudioUploadHeader902(pathAndName, "EVENIN~1", quint32(data.size()))));
    int blocks = 0;
    // An acknowledged length of 0 means the player wants nothing more. The limit of 10 keeps a
    // player that goes on asking from holding the test forever.
    while (FileAckLength() != 0 && blocks < 10) {
        // Offset and length come from the latest acknowledgement, which each upload replaces. 2500
        // bytes go as 1024, 1024 and 452, hence the three blocks expected below.
        ASSERT_TRUE(UploadAudioFile(Player902, AudioUploadBlock(FileAckOffset(), data.mid(FileAckOffset(), FileAckLength()))));
        ++blocks;
    }
    EXPECT_EQ(blocks, 3);
    EXPECT_EQ(ReadSong(Player902, SongPath(Player902, "SONGS", "EVENIN~1.mp3")), data);
    ASSERT_TRUE(ReadAudioDirBlock(Player902, 0, Even("SONGS")));
    EXPECT_TRUE(EntriesInRecBuf().contains("EVENIN~1MP3"));

    // The 901 takes the header alone: the song is listed with its size.
    CurPacketNo = 0x0101;
    ASSERT_TRUE(UploadAudioFile(Player901, AudioUploadHeader901("SONGS\\NEW.MP3", 700)));
    // With a length of 0 the block loop above would send nothing for this player.
    EXPECT_EQ(FileAckLength(), 0);
    CurPacketNo = 0x2222;
    // The open alone is enough to learn the size the header announced; no song bytes were sent, so
    // none are compared.
    ASSERT_TRUE(ReadAudioFile(Player901, AudioFileOpenRequest(Player901, "SONGS\\NEW.MP3")));
    EXPECT_EQ(AudioFileLength, 700u);
}

TEST_F(AudioOnSimTest, FoldersAreCreatedDeletedAndTheirAttributesSet)
{
    for (const TAudioDevice& player : {Player901, Player902}) {
        SCOPED_TRACE(player.DeviceType);
        // The first folder has a long name and a short one, the second an empty long name. The
        // directory is then searched for the short names, as EntriesInRecBuf leaves long-name
        // entries out.
        ASSERT_TRUE(CreateAudioFolder(player, QStringLiteral("Holiday 2025"), "HOLIDA~1"));
        ASSERT_TRUE(CreateAudioFolder(player, {}, "NEWS"));
        ASSERT_TRUE(ReadAudioDirBlock(player, 0, {}));
        EXPECT_TRUE(EntriesInRecBuf().contains("HOLIDA~1"));
        EXPECT_TRUE(EntriesInRecBuf().contains("NEWS"));
        EXPECT_FALSE(CreateAudioFolder(player, {}, "NEWS"));   // already there

        // The song is named without its folder, and the attribute is then found on the one in
        // SONGS.
        ASSERT_TRUE(ModifyAudioFileAttribute(player, "SONG1.MP3", 0x03));
        EXPECT_EQ(SimAudioAttribute(Sim(player), "SONGS\\SONG1.MP3"), 0x03);

        // The path is built in the 902's form for both players, so the type passed to SongPath is
        // deliberately not the loop's player.
        ASSERT_TRUE(DeleteAudioItem(player, SongPath(Player902, "SONGS", "SONG2.mp3")));
        ASSERT_TRUE(ReadAudioDirBlock(player, 0, FolderPath(player, "SONGS")));
        EXPECT_EQ(EntriesInRecBuf(), QStringList{"SONG1 MP3"});
        // The same song a second time is refused, as it is no longer there.
        EXPECT_FALSE(DeleteAudioItem(player, SongPath(Player902, "SONGS", "SONG2.mp3")));
    }
}

TEST_F(AudioOnSimTest, APlaylistIsWrittenWithItsIndexAndReadBack)
{
    for (const TAudioDevice& player : {Player901, Player902}) {
        SCOPED_TRACE(player.DeviceType);
        // The stored list: its length, then its one block with the two length bytes in front.
        CurPacketNo = 0x0505;
        ASSERT_TRUE(ReadAudioPlaylistFile(player, AudioPlaylistOpenRequest(player, "PARTY.pls")));
        // 384 bytes are three records of 128: the header and the list's two songs.
        EXPECT_EQ(PlaylistFileLength, 384u);
        ASSERT_TRUE(ReadAudioPlaylistFile(player, AudioPlaylistBlockRequest(0, 384)));
        // 0x0182 is 386, high byte first: the 384 bytes asked for plus the two length bytes
        // themselves.
        EXPECT_EQ(RecBufBytes(2), QByteArray::fromHex("0182"));
        EXPECT_EQ(RecBufBytes(11).mid(2), QByteArray("MEDIA-PLS"));

        // A new list of 8 records: the announcement, two frames, the index.
        QByteArray list(1152, ' ');
        // 1152 is 9 records of 128, the header and 8 songs. That is 128 bytes more than one frame
        // carries, and the E in the last byte shows whether the end arrived.
        list.replace(0, 9, "MEDIA-PLS");
        list[1151] = 'E';
        // Set before the announcement because the frames that follow repeat the announcement's
        // packet number.
        CurPacketNo = 0x0606;
        ASSERT_TRUE(AnnounceAudioPlaylistFile(player, "CHILL.pls", quint32(list.size())));
        // The first of the two frames has the head count 0x040A, which is 1024 + 10, and the
        // second has 0x0408, although it carries 128 bytes.
        ASSERT_TRUE(WriteAudioPlaylistFile(player, 0x040A, 0, list.left(1024)));
        ASSERT_TRUE(WriteAudioPlaylistFile(player, 0x0408, AudioBlockAddress(1), list.mid(1024)));
        // Each record is 21 bytes: 8 for the name, 3 for the extension, 9 spaces and the slot. The
        // two literals stay apart because in "\x01CHILL" the C would be read as another hex digit.
        const QByteArray records = QByteArray("PARTY   pls         \x01") + QByteArray("CHILL   pls         \x02");
        ASSERT_TRUE(WriteAudioPlaylistIndex(player, 2, records));

        ASSERT_TRUE(ReadAudioPlaylistIndex(player, 1));
        // The reply has two bytes in front of its records, and two records of 21 bytes make 42.
        EXPECT_EQ(RecBufBytes(2 + 42).mid(2), records);
        CurPacketNo = 0x0707;
        ASSERT_TRUE(ReadAudioPlaylistFile(player, AudioPlaylistOpenRequest(player, "CHILL.pls")));
        EXPECT_EQ(PlaylistFileLength, 1152u);
        // Address 4 is byte 1024 of the file, as addresses count in steps of 256 bytes. The
        // remaining 128 bytes come back behind their two length bytes, 130 in all.
        ASSERT_TRUE(ReadAudioPlaylistFile(player, AudioPlaylistBlockRequest(4, 128)));
        EXPECT_EQ(RecBufBytes(130).mid(2), list.mid(1024));

        ASSERT_TRUE(DeleteAudioPlaylist(player, "CHILL.pls"));
        EXPECT_FALSE(SimAudioFileExists(Sim(player), "MEDIAPLS\\CHILL.PLS"));
    }
    // The 902's FTP lists have an index of their own.
    ASSERT_TRUE(ReadAudioPlaylistIndex(Player902, 2));
    EXPECT_EQ(RecBufBytes(10).mid(2), QByteArray("JAZZ    "));
}

TEST_F(AudioOnSimTest, SpeechFunctionsSettingsFTPItemsAndStationsAreWrittenAndReadBack)
{
    for (const TAudioDevice& player : {Player901, Player902}) {
        SCOPED_TRACE(player.DeviceType);
        ASSERT_TRUE(SendAudioSpeech(player, "[v7]"));
        EXPECT_EQ(SimAudioSpeech(Sim(player)), QByteArray("[v7]"));

        ASSERT_TRUE(ModifyAudioFunctions(player, 0x2A));
        // Reading back puts the player's value into AudioSelector, so the check is on what the
        // player kept and not on what was sent.
        ASSERT_TRUE(ReadAudioFunctions(player));
        EXPECT_EQ(AudioSelector, 0x2A);

        ASSERT_TRUE(ReadAudioSetting(player, 7));
        EXPECT_EQ(RecBufBytes(4), QByteArray::fromHex("00050603"));
        ASSERT_TRUE(WriteAudioSetting(player, 4, 1));
        ASSERT_TRUE(ReadAudioSetting(player, 4));
        EXPECT_EQ(RecBuf[0], 1);
        // One byte was written, but the player holds four for a setting: the value first and zeros
        // behind it.
        EXPECT_EQ(SimAudioSetting(Sim(player), 4), QByteArray::fromHex("01000000"));

        ASSERT_TRUE(ModifyAudioFTPItem(player, 1, QByteArray::fromHex("C0A80A05")));
        ASSERT_TRUE(ModifyAudioFTPItem(player, 3, "n3wpass"));
        ASSERT_TRUE(ReadAudioFTPItem(player, 1));
        // The reply repeats the item number in front of the value, so four value bytes come back
        // as five.
        EXPECT_EQ(RecBufBytes(5), QByteArray::fromHex("01C0A80A05"));
        // RecBuf could still hold bytes of an earlier reply behind this one. Clearing it makes the
        // ninth byte meaningful: one item byte, seven characters, then a zero.
        RecBuf.fill(0);
        ASSERT_TRUE(ReadAudioFTPItem(player, 3));
        EXPECT_EQ(RecBufBytes(9), QByteArray("\x03n3wpass\x00", 9));

        ASSERT_TRUE(ReadRadioStation(player, 2));
        // Stations are numbered from 1 and the list from 0, so station 2 is in element 1.
        EXPECT_EQ(RadioInfoList[1].Channel, "101.1");
        EXPECT_EQ(RadioInfoList[1].Name, QStringLiteral("城市之声"));
        // The frequency is passed in tenths: 887 is read back as "88.7".
        ASSERT_TRUE(ModifyRadioStation(player, 5, 887, QStringLiteral("Jazz FM")));
        ASSERT_TRUE(ReadRadioStation(player, 5));
        EXPECT_EQ(RadioInfoList[4].Channel, "88.7");
        EXPECT_EQ(RadioInfoList[4].Name, QStringLiteral("Jazz FM"));
        ASSERT_TRUE(ModifyRadioStation(player, 5, 887, {}));
        // An empty name clears the whole name field, the 40 bytes behind the station's first two.
        EXPECT_EQ(SimAudioStation(Sim(player), 5).mid(2), QByteArray(40, '\0'));
    }
}

// A stand-alone log receiver: it collects the lines handed to it, and the options it returns are
// read from a public field, so a test can change them while the window exists.
class TLoggingTestWindow final : public TZanFormOf<QWidget>, public ITestWindowLink {
public:
    // The address filter is opened so that the simulated player's traffic is not kept out of the
    // log.
    TLoggingTestWindow() : TZanFormOf<QWidget>(nullptr, TestFormName) { options.Filter = TTestLogAddressFilter::NoLimit; }
    TTestWindowOptions Options() const override { return options; }
    void AppendLogLine(const QString& line) override { Lines << line; }
    TTestWindowOptions options;
    QStringList Lines;
};

TEST_F(AudioOnSimTest, TheFTPPasswordNeverShowsInTheCommandTestWindowsLog)
{
    TLoggingTestWindow window;
    // The log shows bytes as upper-case hex parted by spaces, so the texts to look for are brought
    // into the same form.
    const QString passwordHex = QString::fromLatin1(QByteArray("s3cret").toHex(' ').toUpper());
    const QString userHex = QString::fromLatin1(QByteArray("music").toHex(' ').toUpper());
    for (const bool logAll : {false, true}) {
        window.options.LogAll = logAll;
        // Lines of the first round would otherwise satisfy the checks of the second.
        window.Lines.clear();
        ASSERT_TRUE(ReadAudioFTPItem(Player902, 2));
        ASSERT_TRUE(ReadAudioFTPItem(Player902, 3));
        // The password reaches RecBuf unchanged; the hiding concerns the log lines alone.
        EXPECT_EQ(RecBufBytes(7), QByteArray("\x03s3cret"));
        // Without any lines the loop below would pass without having checked anything.
        ASSERT_FALSE(window.Lines.isEmpty());
        EXPECT_TRUE(window.Lines.join('\n').contains(userHex));   // only the password is hidden
        for (const QString& line : window.Lines)
            EXPECT_FALSE(line.contains(passwordHex)) << line.toStdString();
        // The item number 03 stays readable, and stars stand where the password bytes would be.
        EXPECT_TRUE(window.Lines.last().contains(QStringLiteral("F8 03 **")));
    }
}

TEST_F(AudioOnSimTest, AListUpdateEndsWithThePlayersReport)
{
    ASSERT_TRUE(ReadAudioFunctions(Player902));   // the expected source is the player from now on
    // Reset so that a finished state left from before cannot end the wait at once.
    AudioUpdateState = 0;
    SendAudioTextCommand(Player902, AudioUpdateListCommand(TAudioSource::DeviceList));
    EXPECT_EQ(SimAudioLastCommand(Sim(Player902)), QByteArray("*S1UPDATELIST\r"));
    const qint64 start = clock.now;
    // Each pass moves the fake clock on, and the wait gives up after 5000 so that a missing report
    // fails the check below and does not hang the test.
    while (AudioUpdateState != AudioUpdateFinished && clock.now < start + 5000)
        clock.Pass();
    EXPECT_EQ(AudioUpdateState, AudioUpdateFinished);
    // The report has to come some time after the command; an answer within the sending call itself
    // would fail here.
    EXPECT_GE(clock.now - start, 300);
}

// The program's own UDP way against the simulator on loopback: the demo's network player answers from
// 127.0.0.2 and is listed as it answers.
class AudioOnBusTest : public TSimLoopbackTest {
protected:
    // The simulated bus gets its kinds and its player before the link starts, and the link runs
    // before the program chooses its way, so the player is there for the first request. A failed
    // assertion here keeps the test body from running.
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterRoomFamily();
        RegisterSimAudioKinds();
        AddSimDemoAudio(bus);
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }
    TSimBus bus;
    // Declared after the bus it is built on, so it is destroyed first.
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(AudioOnBusTest, TheDemoPlayerAnswersOverLoopback)
{
    // These numbers have to match the player that AddSimDemoAudio puts on the bus, or no one
    // answers.
    const TAudioDevice player{1, 95, AudioPlayer902};
    ASSERT_TRUE(ReadRadioStation(player, 1));
    EXPECT_EQ(RadioInfoList[0].Channel, "97.5");
    EXPECT_EQ(RadioInfoList[0].Name, QStringLiteral("Classic FM"));
    ASSERT_TRUE(ReadAudioDirBlock(player, 0, {}));
    // AUDIO is the first entry of the root directory, so its name stands at the very start of the
    // block.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), 5), QByteArray("AUDIO"));
}

} // namespace

} // namespace test_AudioOnSim
