// The audio players' requests: their payloads byte for byte, the text commands, the waits (four tries of the
// generic request, the delete's long ones, the upload's single one) and the failures that end them.
#include "tests/devices/room/protocol/AudioTestSupport.h"
#include "devices/room/audio/protocol/zanAudioTextCommands.h"
#include "foundation/text/zanError.h"

namespace test_AudioRequests {

namespace {

using namespace audio_test;

// Sends requests to the simulated players and checks the frames that loop recorded, with their
// send times on the fake clock.
class AudioRequestsTest : public TAudioTest {
protected:
    // Needs at least one recorded frame, so the tests assert the number of frames before they call
    // it.
    TSent LastSent() const { return TSent(loop.Frames.back()); }
};

TEST(AudioPayloads, EachOperationLaysItsPayloadOutByteForByte)
{
    // Must come before the table: the payloads are built along with it, and several take the
    // packet number from here as 12 34.
    CurPacketNo = 0x1234;
    struct TCase {
        const char* name;
        QByteArray payload;
        QByteArray expected;
    };
    // Addresses, lengths and frequencies go high byte first. Block 2 is address 2 * 1024 = 0x0800
    // and block 3 is 0x0C00. The 902 path count includes the leading 5C 00: "SONG1.mp3" padded to
    // 12 bytes gives 14 = 0x0E. The 901 open counts 5C and the 15 characters of the path, 0x10,
    // but not the three spaces after them.
    const std::vector<TCase> cases{
        {"902 root directory", AudioDirRequest(Player902, 0, {}), QByteArray::fromHex("00000000045C000000")},
        {"902 folder block 2", AudioDirRequest(Player902, AudioBlockAddress(2), Even("SONGS")),
         QByteArray::fromHex("000008000A5C00") + "SONGS" + QByteArray(3, '\0')},
        {"901 folder", AudioDirRequest(Player901, 4, "SONGS"), QByteArray::fromHex("000004005C") + "SONGS"},
        {"902 open", AudioFileOpenRequest(Player902, Even("SONG1.mp3")),
         QByteArray::fromHex("0012340E5C00") + "SONG1.mp3" + QByteArray(3, '\0')},
        {"901 open", AudioFileOpenRequest(Player901, "SONGS\\SONG1.MP3"),
         QByteArray::fromHex("00123400105C") + "SONGS\\SONG1.MP3   "},
        {"file block", AudioFileBlockRequest(AudioBlockAddress(3)), QByteArray::fromHex("01123400000C00")},
        {"902 playlist open", AudioPlaylistOpenRequest(Player902, "PARTY.pls"), QByteArray::fromHex("00123409") + "PARTY.pls"},
        {"901 playlist open", AudioPlaylistOpenRequest(Player901, "PARTY.pls"), QByteArray::fromHex("0012340009") + "PARTY.pls"},
        {"playlist block", AudioPlaylistBlockRequest(4, 0x0080), QByteArray::fromHex("011234000004000080")},
        {"902 upload header", AudioUploadHeader902(QByteArray(2, '\0'), "SONG3", 0x0A0B),
         QByteArray::fromHex("00180012340F5C000000") + "SONG3   MP3" + QByteArray::fromHex("00000A0B20")},
        {"901 upload header", AudioUploadHeader901("A.MP3", 0x0A0B),
         QByteArray::fromHex("000F123400065C") + "A.MP3" + QByteArray::fromHex("00000A0B20")},
        {"upload block", AudioUploadBlock(2, "cde"),
         QByteArray::fromHex("040B011234000000020003") + "cde"},
        {"short folder", AudioFolderRequest({}, "NEWDIR"),
         QByteArray::fromHex("0F5C000000") + "NEWDIR     " + char(0x10)},
        {"speech", AudioSpeechRequest("[v5]"), QByteArray::fromHex("000704") + "[v5]"},
        {"station", RadioStationRequest(3, 975, QStringLiteral("Jé")).left(7), QByteArray::fromHex("0303CF4A00E900")},
        {"FTP item", AudioFTPItemRequest(2, "music"), QByteArray(1, '\2') + QByteArray("music").leftJustified(32, '\0')},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as spaced hex, so that a failure prints bytes that can be read and counted.
        EXPECT_EQ(c.payload.toHex(' '), c.expected.toHex(' '));
    }
    // A folder name of 12 characters goes as 24 bytes of UTF-16 with its 8-byte short name.
    const QByteArray folder = AudioFolderRequest(QStringLiteral("Holiday 2025"), "HOLIDA~1");
    EXPECT_EQ(folder.size(), 41);
    // The count leaves out itself and the closing 0x10, so 41 bytes give 39. The short folder
    // above follows the same rule: 17 bytes, count 0x0F.
    EXPECT_EQ(quint8(folder[0]), 39);
    // The name starts at byte 3, after the count and 5C 00, with the low byte of each unit first.
    EXPECT_EQ(folder.mid(3, 4), QByteArray("H\0o\0", 4));
    // The short name is padded with spaces to 11 characters before the closing 0x10.
    EXPECT_EQ(folder.mid(29), QByteArray("HOLIDA~1   \x10"));
    // A speech text of 300 bytes: 303 in bytes 0-1, 44 in byte 2.
    EXPECT_EQ(AudioSpeechRequest(QByteArray(300, 'a')).left(3), QByteArray::fromHex("012F2C"));
    // A station without a name: 40 zero bytes after the frequency.
    EXPECT_EQ(RadioStationRequest(1, 1011, {}), QByteArray::fromHex("0103F3") + QByteArray(40, '\0'));
}

TEST(AudioTextCommands, CommandsAreTheirTextsAndOneCarriageReturn)
{
    // The source picks the number after *S: 1 for the device list, 2 for the FTP list, 5 for the
    // radio, whose play command always names song 0 here. A volume of 85 goes out as 79, while 20
    // passes unchanged.
    const std::vector<std::pair<QString, QByteArray>> cases{
        {AudioPlayCommand(TAudioSource::DeviceList, 3, 2), "*S1LIST3,SONG2\r"},
        {AudioPlayCommand(TAudioSource::FTPList, 1, 12), "*S2LIST1,SONG12\r"},
        {RadioPlayCommand(4), "*S5LIST4,SONG0\r"},
        {AudioStopCommand(TAudioSource::FTPList), "*S2STOP\r"},
        {AudioStopCommand(TAudioSource::Radio), "*S5STOP\r"},
        {AudioVolumeCommand(1, 20), "*Z1VOL20\r"},
        {AudioVolumeCommand(0, 85), "*Z0VOL79\r"},
        {AudioUpdateListCommand(TAudioSource::DeviceList), "*S1UPDATELIST\r"},
        {AudioUpdateListCommand(TAudioSource::FTPList), "*S2UPDATELIST\r"},
    };
    for (const auto& [command, bytes] : cases)
        EXPECT_EQ(AudioTextCommandBytes(command), bytes);
}

TEST_F(AudioRequestsTest, ATextCommandGoesOutWithoutAWaitAndLeavesTheExpectedSource)
{
    // Values unlike the player's own address, so that a send which set the expected source would
    // be noticed.
    CurSubNetID = 7;
    CurDeviceID = 8;
    SendAudioTextCommand(Player902, AudioVolumeCommand(1, 20));
    ASSERT_EQ(loop.Frames.size(), 1u);
    EXPECT_EQ(LastSent().View.OperationCode(), 0x192E);
    EXPECT_EQ(LastSent().View.TargetDeviceID(), Player902.DeviceID);
    EXPECT_EQ(LastSent().Payload, QByteArray("*Z1VOL20\r"));
    EXPECT_EQ(CurSubNetID, 7);
    EXPECT_EQ(CurDeviceID, 8);
    // The fake clock has not moved, so the call returned without waiting for an answer.
    EXPECT_EQ(clock.now, 0);
}

// Without an answer each request must use up all its tries, return false and show the caller's
// text once, not once per try. The upload has a single try and shows no text at all.
TEST_F(AudioRequestsTest, ASilentPlayerGetsEveryTryAndTheCallersTextAfterTheLast)
{
    Sim(Player902).Silent = true;
    const TAudioPrompt prompt{QStringLiteral("Songs"), QStringLiteral("Audio")};
    struct TCase {
        const char* name;
        std::function<bool()> run;
        quint16 op;
        int tries;
        int msPerTry;
        bool isLong;
        QStringList messages;
    };
    // The waits pass on the fake clock, so even the delete's four tries of 60000 ms take no real
    // time. Delete, speech and upload go out as long frames however short their content is.
    const std::vector<TCase> cases{
        {"functions", [&] { return ReadAudioFunctions(Player902, prompt); }, 0x0222, 4, 2000, false, {"Songs Time out!"}},
        {"delete", [&] { return DeleteAudioItem(Player902, Even("SONGS"), prompt); }, 0x0204, 4, 60000, true,
         {"Songs Time out!"}},
        {"speech", [&] { return SendAudioSpeech(Player902, "[m3]", prompt); }, 0x0220, 4, 2000, true, {"Songs Time out!"}},
        {"upload", [&] { return UploadAudioFile(Player902, AudioUploadHeader902(QByteArray(2, '\0'), "A", 10)); }, 0x0200,
         1, 10000, true, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Frames, times and messages pile up over the whole test, so each case starts from empty
        // lists; otherwise the counts and SentAt[0] would belong to the case before.
        loop.Frames.clear();
        loop.SentAt.clear();
        TestMessages().Clear();
        EXPECT_FALSE(c.run());
        ASSERT_EQ(loop.Frames.size(), std::size_t(c.tries));
        EXPECT_EQ(LastSent().View.OperationCode(), c.op);
        EXPECT_EQ(LastSent().IsLong, c.isLong);
        // The wait is measured as the gap between the first two sends. A single try has no second
        // one, and SentAt[1] would lie past the end.
        if (c.tries > 1) {
            EXPECT_EQ(loop.SentAt[1] - loop.SentAt[0], c.msPerTry);
        }
        EXPECT_EQ(TestMessages().Messages, c.messages);
    }
}

// The size is checked while the payload is built, so an item that is too long costs no wait and no
// frame, and each of the three calls reports one error.
TEST_F(AudioRequestsTest, AnItemThatDoesNotFitEndsTheRequestWithFalseBeforeAnythingIsSent)
{
    const TAudioPrompt prompt{QStringLiteral("Songs"), QStringLiteral("Audio")};
    EXPECT_FALSE(ReadAudioDirBlock(Player901, 0, QByteArray(80, 'a'), prompt));
    EXPECT_FALSE(DeleteAudioItem(Player902, QByteArray(300, 'a'), prompt));
    EXPECT_FALSE(ModifyAudioFileAttribute(Player902, QByteArray(70, 'a'), 1, prompt));
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(TestMessages().Errors.size(), 3);
}

TEST_F(AudioRequestsTest, ARefusalEndsTheRequestAtOnce)
{
    Sim(Player902).RefuseWrites = true;
    EXPECT_FALSE(ModifyRadioStation(Player902, 2, 975, QStringLiteral("Jazz")));
    EXPECT_FALSE(CreateAudioFolder(Player902, {}, "NEWDIR"));
    EXPECT_FALSE(WriteAudioSetting(Player902, 3, 1));
    // One frame for each request: unlike silence, a refusal is not followed by another try.
    EXPECT_EQ(loop.Frames.size(), 3u);
    // All three refusals show the same general text, once each.
    EXPECT_EQ(TestMessages().Messages, QStringList(3, Text("public", "99917")));
}

} // namespace

} // namespace test_AudioRequests
