// The audio players' reply entry on frames as the dispatcher hands them over: which answers end a request,
// which refuse it, which are ignored, what each stores, and that no copy reaches past the frame or RecBuf.
#include "tests/devices/room/protocol/AudioTestSupport.h"

#include <functional>

namespace test_AudioReply {

namespace {

using namespace audio_test;

// In these tests a payload carrying F8 is taken and one carrying F5 refused, but the place of that
// byte depends on the operation: byte 0 for a plain write, byte 1 for a setting (0x0227), byte 3
// for an index (0x0217).
constexpr quint8 F8 = 0xF8;
constexpr quint8 F5 = 0xF5;

// Feeds hand-built frames straight to the reply entry and reads the result from the shared reply
// state: LastReplyCommand, IsReplyFail, RecBuf and the audio variables. A test that sends several
// frames must call ExpectFrom before each new request, or the outcome of the last one is still
// there.
class AudioReplyTest : public TAudioTest {
protected:
    void SetUp() override
    {
        TAudioTest::SetUp();
        ExpectFrom(Player902);
        // A byte that still reads 0xEE right after the expected data shows that the copy stopped
        // where it should.
        RecBuf.fill(0xEE);
    }
    // The operation code comes out of the frame itself, so the entry is told the same operation
    // that the frame carries.
    static void Receive(const QByteArray& frame)
    {
        ReceiveUDPOfTuvradio(frame, TFrameView(frame).OperationCode(), 0);
    }
};

enum class TOutcome { Done, Failed, Ignored };

// Turns the shared reply state into one outcome for the request op.
TOutcome Outcome(quint16 op)
{
    // Asked first, so a refusal counts as Failed whatever LastReplyCommand holds.
    if (IsReplyFail)
        return TOutcome::Failed;
    return LastReplyCommand == op ? TOutcome::Done : TOutcome::Ignored;
}

// Builds a station name field of fixed size: 20 UTF-16 units, low byte first, 40 bytes in all. "x"
// gives 78 00 and then 38 zero bytes; a longer text is cut after 20 units.
QByteArray Name(const QString& text)
{
    QByteArray bytes;
    for (int i = 0; i < 20; ++i) {
        const quint16 unit = i < text.size() ? text[i].unicode() : 0;
        bytes.append(char(unit & 0xFF)).append(char(unit >> 8));
    }
    return bytes;
}

TEST_F(AudioReplyTest, EachAnswerIsTakenRefusedOrIgnoredByItsOwnTest)
{
    struct TCase {
        const char* name;
        quint16 op;
        QByteArray payload;
        TOutcome expected;
        // Cases that need no item or packet number leave this out and get a function that does
        // nothing.
        std::function<void()> before = [] {};
    };
    // Both helpers only return a function. The variables are written when the case runs, not while
    // the table is built, where the last entry would win for all of them.
    const auto item = [](quint16 n) { return [n] { AudioItemNo = n; }; };
    const auto packet = [](quint8 type, qint32 n) { return [type, n] { CurTransferType = type; CurPacketNo = n; }; };
    // A mismatch does not have one fixed outcome: a station read with another number is ignored,
    // while a setting of another kind or a write answer for another station fails the request.
    // Packet numbers arrive high byte first, so 12 34 matches 0x1234 and 12 35 does not.
    const std::vector<TCase> cases{
        {"write confirmed", 0x0203, BytesOf({F8}), TOutcome::Done},
        {"write refused", 0x0225, BytesOf({F5}), TOutcome::Failed},
        {"other status", 0x022D, BytesOf({0x01}), TOutcome::Ignored},
        {"setting of the kind asked", 0x0227, BytesOf({7, F8, 1, 2, 3, 4}), TOutcome::Done, item(7)},
        {"setting of another kind", 0x0227, BytesOf({4, F8, 1, 2, 3, 4}), TOutcome::Failed, item(7)},
        {"FTP item neither done nor refused", 0x022B, BytesOf({0x00, 0x00, 0x01}), TOutcome::Ignored},
        {"FTP item refused in byte 1", 0x022B, BytesOf({0x00, F5}), TOutcome::Failed},
        {"station of another number", 0xE141, BytesOf({F8, 4, 3, 0xCF}) + Name("x"), TOutcome::Ignored, item(3)},
        {"station refused", 0xE141, BytesOf({F5, 3}), TOutcome::Failed, item(3)},
        {"station written", 0xE143, BytesOf({F8, 3}), TOutcome::Done, item(3)},
        {"another station written", 0xE143, BytesOf({F8, 9}), TOutcome::Failed, item(3)},
        {"file of the transfer asked", 0x020B, BytesOf({F8, 0, 0x12, 0x34, 0, 0, 1, 0}), TOutcome::Done,
         packet(0, 0x1234)},
        {"file of another transfer number", 0x020B, BytesOf({F8, 0, 0x12, 0x35, 0, 0, 1, 0}), TOutcome::Ignored,
         packet(0, 0x1234)},
        {"file of another transfer type", 0x020B, BytesOf({F8, 1, 0x12, 0x34, 0, 0, 1, 0}), TOutcome::Ignored,
         packet(0, 0x1234)},
        {"file refused", 0x020B, BytesOf({F5, 0, 0, 0}), TOutcome::Failed, packet(0, 0x1234)},
        {"playlist written", 0x0213, BytesOf({F8, 0x12, 0x34}), TOutcome::Done, packet(0, 0x1234)},
        {"playlist write of another number", 0x0213, BytesOf({F8, 0x12, 0x00}), TOutcome::Ignored, packet(0, 0x1234)},
        {"playlist write not done", 0x0213, BytesOf({0x01, 0x12, 0x34}), TOutcome::Failed, packet(0, 0x1234)},
        {"index of the kind asked", 0x0217, BytesOf({0, 2, 1, F8, 1, 0}), TOutcome::Done, [] { AudioSelector = 1; }},
        {"index of another kind", 0x0217, BytesOf({0, 2, 2, F8, 1, 0}), TOutcome::Ignored, [] { AudioSelector = 1; }},
        {"functions", 0x0223, BytesOf({F8, 0x15}), TOutcome::Done},
        {"functions not done", 0x0223, BytesOf({0x00, 0x15}), TOutcome::Failed},
        {"directory refused", 0x0209, BytesOf({F5}), TOutcome::Failed},
        {"an answer nobody asked for", 0x0231, BytesOf({F8}), TOutcome::Ignored},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left: "other status" follows a refused write and must still
        // come out as Ignored.
        ExpectFrom(Player902);
        c.before();
        Receive(PlayerFrame(Player902, c.op, c.payload));
        EXPECT_EQ(Outcome(c.op), c.expected);
    }
}

// The sender is checked before the status, so neither the F8 nor the F5 of the other player may
// touch the request that waits for Player902.
TEST_F(AudioReplyTest, AnAnswerFromAnotherPlayerIsIgnored)
{
    ExpectFrom(Player902);
    Receive(PlayerFrame(Player901, 0x0203, BytesOf({F8})));
    Receive(PlayerFrame(Player901, 0x0225, BytesOf({F5})));
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_FALSE(IsReplyFail);
}

TEST_F(AudioReplyTest, ADirectoryBlockIsTakenFromByte6OfA902AndByte10OfA901)
{
    QByteArray data;
    // The pattern repeats after 251 bytes, not 256, so a block taken from a slightly wrong offset
    // does not compare equal.
    for (int i = 0; i < 1039; ++i)
        data.append(char(i % 251));
    for (const TAudioDevice& player : {Player902, Player901}) {
        SCOPED_TRACE(player.DeviceType);
        const QByteArray frame = LongPlayerFrame(player, 0x0209, data);
        ASSERT_EQ(TFrameView(frame).FrameLength(), 1052);
        ExpectFrom(player);
        // The first pass leaves 1024 bytes in RecBuf and the second takes only 1019, so without a
        // new fill the check after the block would read old data.
        RecBuf.fill(0xEE);
        Receive(frame);
        EXPECT_EQ(LastReplyCommand, 0x0209);
        // Payload byte k is data byte k - 2 (the count comes first).
        const int first = player.Is902() ? 6 : 10;
        // The 902 yields data bytes 4 to 1027, the 901 data bytes 8 to 1026.
        const int count = player.Is902() ? 1024 : 1019;
        EXPECT_EQ(RecBufBytes(count), data.mid(first - 2, count));
        // One byte too many would show here: the next data bytes are 1028 % 251 = 24 and 1027 %
        // 251 = 23, not 0xEE.
        EXPECT_EQ(RecBuf[std::size_t(count)], 0xEE);
        EXPECT_EQ(AudioDirLen, count);   // what a directory read takes of RecBuf
    }
}

TEST_F(AudioReplyTest, FileLengthsAndBlocksAreTakenInEachLayout)
{
    CurPacketNo = 0x0102;
    CurTransferType = 0;
    // Type 0 and packet 01 02 match the variables set above; the length follows in bytes 4 to 7,
    // high byte first.
    Receive(PlayerFrame(Player902, 0x020B, BytesOf({F8, 0, 1, 2, 0x00, 0x01, 0x02, 0x03})));
    EXPECT_EQ(AudioFileLength, 0x00010203u);

    // The older player: four bytes, least significant first, from byte 6 + byte 5.
    ExpectFrom(Player901);
    // Byte 5 is 2, so the length starts at byte 8, past AA BB: 03 02 01 00 read low byte first is
    // 0x00010203.
    Receive(PlayerFrame(Player901, 0x020B, BytesOf({F8, 0, 1, 2, 0, 2, 0xAA, 0xBB, 0x03, 0x02, 0x01, 0x00})));
    EXPECT_EQ(LastReplyCommand, 0x020B);
    EXPECT_EQ(AudioFileLength, 0x00010203u);

    // A block in a short frame: (b8 b9) + 1 bytes from b10.
    ExpectFrom(Player902);
    // Type 1 asks for a block instead of the length, and the answer repeats it in byte 1.
    CurTransferType = 1;
    Receive(PlayerFrame(Player902, 0x020B, BytesOf({F8, 1, 1, 2, 0, 0, 0, 0, 0, 2, 'a', 'b', 'c'})));
    EXPECT_EQ(LastReplyCommand, 0x020B);
    // RecBuf was last filled in SetUp, so the closing EE also shows that the two length answers
    // left this byte alone.
    EXPECT_EQ(RecBufBytes(4), QByteArray("abc\xEE"));

    // A block in a long frame: b2 = F8, b3 = 1, b4 b5 packet, (b10 b11) + 1 bytes from b12.
    ExpectFrom(Player902);
    RecBuf.fill(0xEE);
    Receive(LongPlayerFrame(Player902, 0x020B, BytesOf({F8, 1, 1, 2, 0, 0, 0, 0, 0, 3, 'w', 'x', 'y', 'z'})));
    EXPECT_EQ(LastReplyCommand, 0x020B);
    EXPECT_EQ(RecBufBytes(5), QByteArray("wxyz\xEE"));

    // A playlist: its length, then a block with its two length bytes kept in front.
    ExpectFrom(Player902);
    CurTransferType = 0;
    Receive(PlayerFrame(Player902, 0x0211, BytesOf({F8, 0, 1, 2, 0, 0, 0x01, 0x80})));
    EXPECT_EQ(PlaylistFileLength, 384u);
    ExpectFrom(Player902);
    CurTransferType = 1;
    RecBuf.fill(0xEE);
    // The count 4 includes its own two bytes, unlike the song block's count, which is one less
    // than the bytes that follow: 00 04 p q is all that is stored.
    Receive(LongPlayerFrame(Player902, 0x0211, BytesOf({F8, 1, 1, 2, 0, 0, 0, 0, 0, 4, 'p', 'q'})));
    EXPECT_EQ(LastReplyCommand, 0x0211);
    // The explicit size is needed because the text starts with a zero byte, where a plain literal
    // would end.
    EXPECT_EQ(RecBufBytes(5), QByteArray("\x00\x04pq\xEE", 5));
}

// A length taken from the answer that reaches past the frame (or RecBuf) drops the answer whole.
TEST_F(AudioReplyTest, ACopyLongerThanTheFrameOrRecBufDropsTheAnswer)
{
    struct TCase {
        const char* name;
        QByteArray frame;
        quint8 transferType;
    };
    // Together with the two count bytes this makes 1802 = 0x070A, just what the playlist case asks
    // for. The frame holds it all, so only the size of RecBuf can stop that copy.
    const QByteArray big(1800, 'x');
    // The counts follow each layout: the short block asks for 3 + 1 = 4 bytes with three there,
    // and the index asks for 9 in bytes 0-1 with one there.
    const std::vector<TCase> cases{
        {"short block asks one byte more", PlayerFrame(Player902, 0x020B, BytesOf({F8, 1, 1, 2, 0, 0, 0, 0, 0, 3, 'a', 'b', 'c'})), 1},
        {"long block asks more", LongPlayerFrame(Player902, 0x020B, BytesOf({F8, 1, 1, 2, 0, 0, 0, 0, 0, 9, 'w'})), 1},
        {"playlist block asks more", LongPlayerFrame(Player902, 0x0211, BytesOf({F8, 1, 1, 2, 0, 0, 0, 0, 0, 9, 'p'})), 1},
        {"index asks more", PlayerFrame(Player902, 0x0217, BytesOf({0, 9, 1, F8, 'i'})), 1},
        {"playlist block larger than RecBuf", LongPlayerFrame(Player902, 0x0211, BytesOf({F8, 1, 1, 2, 0, 0, 0, 0, 0x07, 0x0A}) + big), 1},
        {"directory of a frame too short", PlayerFrame(Player902, 0x0209, BytesOf({0, 1, 2})), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFrom(Player902);
        // Packet, type and selector all match the frames, so that nothing but the length can be
        // the reason for the drop.
        CurPacketNo = 0x0102;
        CurTransferType = c.transferType;
        AudioSelector = 1;
        RecBuf.fill(0xEE);
        Receive(c.frame);
        // A dropped answer is not a refusal: the request stays open as if nothing had arrived.
        EXPECT_EQ(LastReplyCommand, -1);
        EXPECT_FALSE(IsReplyFail);
        EXPECT_EQ(RecBuf[0], 0xEE);
    }
}

// Each frame cut short of the fields its row reads changes nothing.
TEST_F(AudioReplyTest, AFrameShorterThanItsFieldsChangesNothing)
{
    struct TCase {
        quint16 op;
        QByteArray payload;
    };
    // Each row is a complete answer. The station row needs all 44 bytes, even though its name ends
    // after four units.
    const std::vector<TCase> cases{
        {0x0227, BytesOf({7, F8, 1, 2, 3, 4})},
        {0x022B, BytesOf({F8, 1, 10, 0, 0, 1})},
        {0xE141, BytesOf({F8, 3, 0x03, 0xCF}) + Name("Jazz")},
        {0x192F, QByteArray(20, '\0') + char(50)},
        {0x020B, BytesOf({F8, 0, 1, 2, 0x00, 0x01, 0x02, 0x03})},
        {0x0211, BytesOf({F8, 0, 1, 2, 0x00, 0x00, 0x01, 0x80})},
        {0x0223, BytesOf({F8, 0x15})},
    };
    for (const TCase& c : cases) {
        // Runs from an empty payload up to one byte short; the complete payload is never sent
        // here.
        for (int length = 0; length < c.payload.size(); ++length) {
            SCOPED_TRACE(QStringLiteral("%1 cut to %2").arg(c.op, 4, 16).arg(length).toStdString());
            ExpectFrom(Player902);
            AudioItemNo = 3;
            CurPacketNo = 0x0102;
            CurTransferType = 0;
            // The 7 here and the 9 below differ from what the rows would store, so any write
            // shows.
            AudioFileLength = PlaylistFileLength = 7;
            AudioSelector = AudioUpdateState = 9;
            RadioInfoList.clear();
            RecBuf.fill(0xEE);
            // The 0x0227 row is of kind 7. With 3 it would be turned down for its kind, and the
            // cut would prove nothing.
            if (c.op == 0x0227)
                AudioItemNo = 7;
            Receive(PlayerFrame(Player902, c.op, c.payload.left(length)));
            EXPECT_EQ(LastReplyCommand, -1);
            EXPECT_EQ(RecBuf[0], 0xEE);
            EXPECT_EQ(AudioFileLength, 7u);
            EXPECT_EQ(PlaylistFileLength, 7u);
            EXPECT_EQ(AudioSelector, 9);
            EXPECT_EQ(AudioUpdateState, 9);
            EXPECT_TRUE(RadioInfoList.empty());
        }
    }
}

TEST_F(AudioReplyTest, StationsSettingsAndFTPItemsAreStoredAsTheyArrive)
{
    AudioItemNo = 3;
    Receive(PlayerFrame(Player902, 0xE141, BytesOf({F8, 3, 0x03, 0xCF}) + Name(QStringLiteral("城市 Jazz"))));
    // One answer is enough to give the list its 25 places; station n is stored at index n - 1.
    ASSERT_EQ(RadioInfoList.size(), 25u);
    // The frequency is in tenths, high byte first: 03 CF is 975, shown as 97.5.
    EXPECT_EQ(RadioInfoList[2].Channel, "97.5");
    EXPECT_EQ(RadioInfoList[2].Name, QStringLiteral("城市 Jazz"));

    ExpectFrom(Player902);
    QByteArray empty = BytesOf({F8, 3, 0x00, 0x64}) + Name({});
    // The name starts at byte 4, so byte 6 is the low byte of its second unit.
    empty[6] = 'x';   // a unit after the first zero one is not read
    Receive(PlayerFrame(Player902, 0xE141, empty));
    EXPECT_EQ(RadioInfoList[2].Channel, "10.0");
    EXPECT_EQ(RadioInfoList[2].Name, QString());

    ExpectFrom(Player902);
    AudioItemNo = 7;
    Receive(PlayerFrame(Player902, 0x0227, BytesOf({7, F8, 1, 5, 6, 3})));
    // The four bytes after kind and status are kept; the kind itself is not.
    EXPECT_EQ(RecBufBytes(4), QByteArray::fromHex("01050603"));

    ExpectFrom(Player902);
    Receive(PlayerFrame(Player902, 0x022B, BytesOf({F8, 1, 10, 0, 0, 1, 0x55})));
    // Item 1 keeps its number and four bytes, so the 0x55 behind them must not arrive.
    EXPECT_EQ(RecBufBytes(6), QByteArray::fromHex("010A000001EE"));

    ExpectFrom(Player902);
    RecBuf.fill(0xEE);
    Receive(PlayerFrame(Player902, 0x022B, BytesOf({F8, 2}) + "music" + char(0) + "rest"));
    EXPECT_EQ(LastReplyCommand, 0x022B);
    // A text item ends at its first zero, and neither that zero nor "rest" is copied.
    EXPECT_EQ(RecBufBytes(7), QByteArray("\x02music\xEE"));

    ExpectFrom(Player902);
    RecBuf.fill(0xEE);
    Receive(PlayerFrame(Player902, 0x022B, BytesOf({F8, 3}) + QByteArray(40, 'p')));
    // A text without a zero is cut at 32 bytes, so with the item number 33 bytes are written and
    // byte 33 keeps its 0xEE.
    EXPECT_EQ(RecBufBytes(34), QByteArray(1, '\3') + QByteArray(32, 'p') + '\xEE');

    ExpectFrom(Player902);
    Receive(PlayerFrame(Player902, 0x192F, QByteArray(20, '\0') + char(50)));
    EXPECT_EQ(LastReplyCommand, 0x192F);
    // The state is the byte after the 20 leading ones.
    EXPECT_EQ(AudioUpdateState, 50);
}

} // namespace

} // namespace test_AudioReply
