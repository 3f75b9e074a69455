// The curtain controllers' reply entry, fed frames through the dispatcher as a 701 (device area 5) sends them:
// what it records, what it writes into the curtain window, and what it leaves alone.
#include "tests/devices/room/protocol/CurtainSimTestSupport.h"
#include "comm/dispatch/zanDispatcher.h"
#include "devices/room/protocol/zanCurtainRecords.h"

#include <functional>
#include <vector>

namespace test_CurtainReply {

namespace {

using namespace curtain_sim;

// Every test here builds a whole frame and hands it to DispatchFrame, so the routing and the check
// of the sender are exercised together with the decoding. The results are read back from the
// global records and reply variables.
class CurtainReply : public TCurtainSimTest {
protected:
    void SetUp() override
    {
        TCurtainSimTest::SetUp();
        // These two name the device being asked. A reply counts only when its sender matches them,
        // so without this pair the frames built by Receive would be ignored.
        CurSubNetID = Sub;
        CurDeviceID = Curtains;
        // No operation code is negative, so -1 can only mean that no reply was recorded.
        LastReplyCommand = -1;
    }
    // Wraps the payload in a frame from the given sender. The device type stays that of the
    // curtain controller even when another deviceID is passed, so such a frame differs in its
    // sender alone.
    static void Receive(quint16 op, const QByteArray& payload, quint8 deviceID = Curtains)
    {
        const QByteArray frame = DeviceFrame(Sub, deviceID, SimCurtainWithDelaysType, op, payload);
        DispatchFrame(frame, int(frame.size()), false);
    }
    static QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }
    // The records count from 1. Element 0 is skipped, and the result holds elements 1 to count in
    // order.
    template <typename TRecord> static QByteArray Record(const TRecord& record, int count)
    {
        QByteArray bytes;
        for (int i = 1; i <= count; ++i)
            bytes.append(char(record[std::size_t(i)]));
        return bytes;
    }
};

// The payload is the channel and then the seconds in two bytes, high byte first. 02 005a is
// channel 2 with 90 s, shown as 1:30 in row 2. 0x0041 is 65 s, shown as 1:5 without a padding
// zero, and 0x0e10 is 3600 s, shown as 60:0 since there is no hour part. The operation code picks
// the column.
TEST_F(CurtainReply, CurtainTimesGoIntoTheOpenWindowsGridAsMinutesAndSeconds)
{
    const struct {
        quint16 Op;
        const char* Payload;
        int Row;
        int Column;
        const char* Text;
    } cases[] = {
        {0xE801, "02005a", 2, 3, "1:30"},
        {0xE806, "010041", 1, 4, "1:5"},
        {0xE80A, "030e10", 3, 5, "60:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Op);
        {
            // The fake lives only to the end of this inner block, so the second Receive below
            // finds no window open.
            TFakeCurtainWindow window;
            LastReplyCommand = -1;
            Receive(c.Op, Hex(c.Payload));
            EXPECT_EQ(LastReplyCommand, c.Op);
            // The whole map is compared, so a write to any further cell fails the test as well.
            EXPECT_EQ(window.Cells, (std::map<std::pair<int, int>, QString>{{{c.Row, c.Column}, c.Text}}));
        }
        // Closed: only the reply is marked.
        LastReplyCommand = -1;
        Receive(c.Op, Hex(c.Payload));
        EXPECT_EQ(LastReplyCommand, c.Op);
    }
}

// The answers come in two shapes. Some start with data at byte 0, others with a status byte that
// has to be passed over before the value is read.
TEST_F(CurtainReply, RecordsAreFilledFromTheAnswers)
{
    // 0xF5 is the refusal status elsewhere, but here it is plain data: it has to land in element 1
    // of the record and must not end the read as refused.
    Receive(0x0181, Hex("f5020304050607080910"));
    EXPECT_EQ(Record(CurtainNowStatus, 10).toHex(), "f5020304050607080910") << "ten bytes, byte 0 not tested";
    Receive(0x017D, Hex("f50203040506070809"));
    EXPECT_EQ(Record(CurtainAutoSetting, 9).toHex(), "f50203040506070809") << "nine bytes, byte 0 not tested";
    EXPECT_EQ(LastReplyCommand, 0x017D);
    // Here byte 0 is the status 0xF8 and the value follows it, so f8 01 gives 1.
    Receive(0x018D, Hex("f801"));
    EXPECT_EQ(AutoRunFlag(), 1);
    Receive(0x0185, Hex("f802"));
    EXPECT_EQ(OutputKind(), 2);
    // No status byte in this one: 01 is the control's number and 21 its value.
    Receive(0xE3F3, Hex("0121"));
    EXPECT_EQ(NewAirControlNo(), 1);
    EXPECT_EQ(NewAirControlValue(), 0x21);
    Receive(0xE3F5, Hex("03048506"));
    EXPECT_EQ(Record(CurtainWindTimes, 4).toHex(), "03048506");
    Receive(0xE3F9, Hex("0a0603"));
    EXPECT_EQ(Record(CurtainWindSpeeds, 3).toHex(), "0a0603");
    Receive(0xE3FD, Hex("f80201050a0f14"));
    // Read from data() and not through Record, because this reply is kept whole with its status
    // byte at index 0.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(CurtainStepReply.data()), 7).toHex(), "f80201050a0f14");
    EXPECT_EQ(LastReplyCommand, 0xE3FD);
}

// Three outcomes are told apart: 0xF8 records the code, 0xF5 sets IsReplyFail and records nothing,
// and another value such as 0x00 does neither.
TEST_F(CurtainReply, ConfirmationsMarkOnDoneAndRecordARefusal)
{
    for (const quint16 op : {0x017F, 0x0183, 0x0187, 0x018F, 0xE3F7, 0xE3FB, 0xE3FF}) {
        SCOPED_TRACE(op);
        for (const auto& [status, marked, refused] : {std::tuple{0xF8, true, false}, {0xF5, false, true},
                                                      {0x00, false, false}}) {
            // Both variables are reset for each status, otherwise the mark left by 0xF8 would
            // still stand when 0xF5 is tried.
            LastReplyCommand = -1;
            IsReplyFail = false;
            Receive(op, BytesOf({quint8(status)}));
            EXPECT_EQ(LastReplyCommand, marked ? op : -1);
            EXPECT_EQ(IsReplyFail, refused);
        }
    }
    // A refused read keeps the value it would have set.
    AutoRunFlag() = 7;
    // 7 differs from the values in the refused payloads below (1 and 2), so a value taken over by
    // mistake would show.
    OutputKind() = 7;
    CurtainStepReply[1] = 7;
    for (const auto& [op, refused] : {std::pair{0x018D, "f501"}, {0x0185, "f502"}, {0xE3FD, "f50201050a0f14"}}) {
        SCOPED_TRACE(op);
        LastReplyCommand = -1;
        Receive(quint16(op), Hex(refused));
        EXPECT_EQ(LastReplyCommand, -1);
    }
    EXPECT_EQ(AutoRunFlag(), 7);
    EXPECT_EQ(OutputKind(), 7);
    // Index 0 is still 00, so not even the status byte 0xF5 of the refused answer was stored.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(CurtainStepReply.data()), 7).toHex(), "00070000000000");
    // These finish their requests whatever they carry.
    for (const quint16 op : {0x0191, 0xE3F1, 0xE803, 0xE808, 0xE80C, 0xF011}) {
        LastReplyCommand = -1;
        // 01 is neither the confirming nor the refusing status, and the code is recorded all the
        // same.
        Receive(op, Hex("01"));
        EXPECT_EQ(LastReplyCommand, op);
    }
    // ... except the fresh-air write's refusal.
    LastReplyCommand = -1;
    IsReplyFail = false;
    Receive(0xE3F1, Hex("f5"));
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_TRUE(IsReplyFail);
}

// Frames too short for what a code reads, and frames of another device, change nothing.
TEST_F(CurtainReply, ShortFramesAndOtherDevicesChangeNothing)
{
    TFakeCurtainWindow window;
    const struct {
        quint16 Op;
        const char* Full;
    } codes[] = {
        {0x017D, "010203040506070809"}, {0x0181, "01020304050607080910"}, {0x0185, "f802"}, {0x018D, "f801"},
        {0xE3F3, "0121"}, {0xE3F5, "01020304"}, {0xE3F9, "010203"}, {0xE3FD, "f80201050a0f14"},
        {0xE801, "01005a"}, {0xE806, "01005a"}, {0xE80A, "01005a"}, {0xE3F7, "f8"},
        {0xF00F, "014141414141414141414141414141414141414141"},
    };
    std::vector<QByteArray> shown;
    // The decoder holds a reference to the local list, so it must not be called once this test has
    // returned. It is registered here to prove that a short remark frame does not reach it.
    RegisterShowChnsRemark([&shown](std::span<const quint8> frame) {
        shown.emplace_back(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size()));
    });
    for (const auto& c : codes) {
        SCOPED_TRACE(c.Op);
        const QByteArray full = Hex(c.Full);
        // One byte less than the code needs, the nearest case to a valid frame. For 0xE3F7 this
        // leaves an empty payload.
        Receive(c.Op, full.left(full.size() - 1));
        Receive(c.Op, full, Curtains + 1);
        // LastReplyCommand is not reset inside the loop, since nothing sent here may change it
        // from the -1 given by SetUp.
        EXPECT_EQ(LastReplyCommand, -1);
    }
    // The zeros expected here rely on the records being zero when the test starts. The payloads
    // carry other values, so a stored byte would be seen.
    EXPECT_EQ(Record(CurtainAutoSetting, 9), QByteArray(9, '\0'));
    EXPECT_EQ(Record(CurtainNowStatus, 10), QByteArray(10, '\0'));
    EXPECT_EQ(AutoRunFlag(), 0);
    EXPECT_EQ(NewAirControlValue(), 0);
    EXPECT_EQ(CurtainStepReply[1], 0);
    EXPECT_EQ(QueReplyChnsNo, 0);
    EXPECT_FALSE(IsReplyFail);
    EXPECT_TRUE(window.Cells.empty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(CurtainReply, AChannelRemarkEndsTheReadAndGoesToTheRegisteredDecoder)
{
    // One channel byte and a remark padded with blanks to 20 bytes, 21 in all.
    const QByteArray payload = QByteArray(1, '\x03') + QByteArray("West").leftJustified(20, ' ');
    Receive(0xF00F, payload);
    EXPECT_EQ(QueReplyChnsNo, 3) << "without the dimmer family's decoder the read still ends";

    std::vector<QByteArray> shown;
    RegisterShowChnsRemark([&shown](std::span<const quint8> frame) {
        // The bytes are copied because a span does not own what it points to.
        shown.emplace_back(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size()));
    });
    // Put back to 0 so that the 3 expected below can come only from the second frame.
    QueReplyChnsNo = 0;
    Receive(0xF00F, payload);
    EXPECT_EQ(QueReplyChnsNo, 3);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(TFrameView(shown[0]).OperationCode(), 0xF00F);
    // The decoder is given the whole frame and not just its payload, which starts at offset 9 and
    // is 21 bytes long.
    EXPECT_EQ(shown[0].mid(9, 21), payload);
}

} // namespace

} // namespace test_CurtainReply
