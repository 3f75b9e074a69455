// The area-30 reply unit: acceptance, confirmations, the stores into the shared state, RecBuf and the windows,
// the echo checks, and the decoding of what the windows show.
#include "tests/devices/sensor/protocol/SensorsHWindowFakes.h"
#include "tests/support/TestEnvironment.h"
#include "comm/frames/zanFrame.h"
#include "devices/sensor/area30/protocol/UnitSenHRe.h"
#include "devices/sensor/area30/protocol/UnitSenHReShow.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "devices/sensor/protocol/zanSignMagnitude.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <algorithm>

namespace test_SensorsHReply {

namespace {

// SetUp makes this address the current one, so replies built with the default device ID pass the
// sender check and those from Dev + 1 do not.
constexpr quint8 Sub = 3;
constexpr quint8 Dev = 40;
// Status byte at the head of most replies. Codes differ in what a value other than these two does:
// some fail the request, others leave it waiting.
constexpr quint8 Done = 0xF8;
constexpr quint8 Refused = 0xF5;

// Builds what the device would send: the sender is Sub/deviceID with the given type, the receiver
// 1/254. The receiving unit takes the frame without its first two bytes, so they are cut off here.
QByteArray Reply(quint16 type, quint16 op, const QByteArray& payload, quint8 deviceID = Dev)
{
    return BuildFrameFrom({Sub, deviceID, type}, reinterpret_cast<const quint8*>(payload.constData()),
                          int(payload.size()), op, 1, 254, false)
        .mid(2);
}

// Pads the text with spaces to the 20 bytes a remark takes in these payloads. leftJustified does
// not cut, so a longer text would shift whatever follows it.
QByteArray Remark(const char* text)
{
    return QByteArray(text).leftJustified(20, ' ');
}

// n bytes counting up from `first`.
QByteArray Counting(int n, quint8 first = 1)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += char(first + i);
    return bytes;
}

// The tests play the device: Expect puts the reply state where a request leaves it, Receive hands
// one built frame straight to the unit, and Released or Untouched tells how the unit judged it.
// That state is global and carries over from one Receive to the next, so Expect has to run again
// once a reply has released or failed the request; after an ignored frame it need not.
class SensorsHReplyTest : public TLanguageTest {
protected:
    // The base class sets up first; the current address is then set on top of it, and Expect
    // leaves a request waiting so that a test can start with Receive.
    void SetUp() override
    {
        TLanguageTest::SetUp();
        CurSubNetID = Sub;
        CurDeviceID = Dev;
        Expect();
    }

    // The reply state a request sets before it sends.
    static void Expect()
    {
        // -1 equals no operation code, so a later match with a code can only come from a reply
        // that was accepted.
        LastReplyCommand = -1;
        IsReplyFail = false;
    }
    static void Receive(quint16 type, quint16 op, const QByteArray& payload, quint8 deviceID = Dev)
    {
        ReceiveUDPOfSensorsH(Reply(type, op, payload, deviceID), op, 0);
    }
    static void Receive307(quint16 op, const QByteArray& payload) { Receive(307, op, payload); }
    static void Receive308(quint16 op, const QByteArray& payload) { Receive(308, op, payload); }

    // Both halves matter: the code shows which reply was taken, and the flag shows that it was not
    // taken as a failure.
    static bool Released(quint16 op) { return LastReplyCommand == op && !IsReplyFail; }
    // The frame neither released nor failed the request, so the sender of the request would still
    // be waiting.
    static bool Untouched() { return LastReplyCommand == -1 && !IsReplyFail; }
};

// A confirmation carries one status byte. 0xF8 stores the code in LastReplyCommand; another value
// sets IsReplyFail and leaves LastReplyCommand at -1; with no byte at all neither changes.
TEST_F(SensorsHReplyTest, ConfirmationsReleaseOnDoneAndFailOnAnyOtherStatus)
{
    const quint16 confirmations[] = {0x1603, 0x1609, 0x160D, 0x1611, 0x1615, 0x161B, 0x161F, 0x1623, 0x1627,
                                     0x162B, 0x162F, 0x1644, 0x164B, 0x164F, 0x1653, 0x1657, 0x165D, 0x1661,
                                     0x1665, 0x1669, 0x166D, 0x1671, 0x1675, 0x1679, 0x167D, 0x1681, 0x1685,
                                     0x16A1};
    for (quint16 op : confirmations) {
        SCOPED_TRACE(op);
        // In this list the codes below 0x1640 belong to type 307 and the rest to type 308: 0x162F
        // is sent as 307, 0x1644 as 308.
        const quint16 type = op < 0x1640 ? 307 : 308;
        Expect();
        Receive(type, op, BytesOf({Done}));
        EXPECT_TRUE(Released(op));
        // Status 0 stands beside the refusal to show that a confirmation fails on more than 0xF5.
        for (quint8 status : {Refused, quint8(0)}) {
            Expect();
            Receive(type, op, BytesOf({status}));
            EXPECT_EQ(LastReplyCommand, -1);
            EXPECT_TRUE(IsReplyFail);
        }
        Expect();
        Receive(type, op, {});
        EXPECT_TRUE(Untouched()) << "no status byte";
    }
    Expect();
    // Gives 0x1705. The payload is a valid confirmation, so only the unknown code can keep it from
    // counting.
    Receive307(0x1605 + 0x100, BytesOf({Done}));
    EXPECT_TRUE(Untouched()) << "a code outside the tables";
}

// The sender check has to come before both the stores and the reply state. Block 1 is the one
// asked for and the payload is long, so neither a wrong block nor a short frame can be the reason
// that nothing happens.
TEST_F(SensorsHReplyTest, AFrameFromAnotherDeviceIsIgnoredEntirely)
{
    CurSensorLogicNo = 1;
    for (quint16 op : {0x1603, 0x1607, 0x1613, 0x1619, 0xE019, 0x1697, 0x1699}) {
        SCOPED_TRACE(op);
        Expect();
        Receive(307, op, BytesOf({Done, 1}) + Counting(30), Dev + 1);
        EXPECT_TRUE(Untouched());
    }
    EXPECT_EQ(SensorLogics[1].Remark, QString());
    EXPECT_EQ(SensorLogics[1].Valid, 0);
    EXPECT_EQ(UniversalSwitchStatus, 0);
}

// Two layouts meet here. Remarks and conditions name their block in the byte after the status,
// while the valid and power-on replies carry one byte for each of the 24 blocks in order, so
// payload byte n belongs to block n.
TEST_F(SensorsHReplyTest, LogicBlocksTakeTheirRemarkConditionsValidAndPowerOnStates)
{
    TFakeUltrasonicWindow window;
    Receive307(0x1607, BytesOf({Done, 3}) + Remark("Hall"));
    EXPECT_TRUE(Released(0x1607));
    EXPECT_EQ(SensorLogics[3].Remark, "Hall");
    Receive308(0x1649, BytesOf({Done, 24}) + QByteArray(20, char(0xFF)));
    EXPECT_EQ(SensorLogics[24].Remark, QString()) << "a remark of 0xFF bytes is empty";

    Expect();
    // The 23 condition bytes run from 10 to 32, so the first and last show that they land at index
    // 0 to 22 without a shift.
    Receive307(0x160F, BytesOf({Done, 2}) + Counting(23, 10));
    EXPECT_TRUE(Released(0x160F));
    EXPECT_EQ(SensorLogics[2].Conditions[0], 10);
    EXPECT_EQ(SensorLogics[2].Conditions[22], 32);

    Receive307(0x1619, BytesOf({Done}) + Counting(24));
    EXPECT_EQ(SensorLogics[1].Valid, 1);
    EXPECT_EQ(SensorLogics[24].Valid, 24);

    Expect();
    // Block 1 gets 30 and block 24 gets 53, that is 30 + 23. The byte after the 24 states, 90, is
    // no block state but the delay shown in the window.
    Receive308(0x169F, BytesOf({Done}) + Counting(24, 30) + char(90));
    EXPECT_TRUE(Released(0x169F));
    EXPECT_EQ(SensorLogics[1].PowerOnState, 30);
    EXPECT_EQ(SensorLogics[24].PowerOnState, 53);
    EXPECT_EQ(window.PowerOnDelay, 90);

    // Blocks the tables do not hold: nothing stored, not taken for the reply.
    for (quint8 block : {quint8(0), quint8(25), quint8(32)}) {
        // One Expect serves both replies, since the first must leave the state untouched as well.
        // 0 and 25 lie just outside the blocks 1 to 24.
        Expect();
        Receive307(0x1607, BytesOf({Done, block}) + Remark("Beyond"));
        Receive307(0x160F, BytesOf({Done, block}) + Counting(23));
        EXPECT_TRUE(Untouched()) << int(block);
    }
    // A refusal of a read.
    Expect();
    Receive307(0x1607, BytesOf({Refused}));
    EXPECT_TRUE(IsReplyFail);
}

// The reply names its block and slot ahead of the seven target bytes. A valid block other than
// CurSensorLogicNo fails the request instead of being ignored, and its target is stored neither
// under the block it names nor under the one asked for.
TEST_F(SensorsHReplyTest, ATargetCountsOnlyForTheBlockThatWasAsked)
{
    CurSensorLogicNo = 6;
    const QByteArray target = BytesOf({85, 1, 9, 4, 5, 6, 7});
    Receive307(0x1613, BytesOf({Done, 5, 2}) + target);
    EXPECT_TRUE(IsReplyFail);
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_EQ(SensorLogicTargets[5][2], TSensorTargetSlot{});
    EXPECT_EQ(SensorLogicTargets[6][2], TSensorTargetSlot{});

    Expect();
    Receive307(0x1613, BytesOf({Done, 6, 2}) + target);
    EXPECT_TRUE(Released(0x1613));
    EXPECT_EQ(SensorLogicTargets[6][2], (TSensorTargetSlot{85, 1, 9, 4, 5, 6, 7}));

    // The ultrasonic window's lists 25..48 exist for type 308 only; slots are 1..20.
    CurSensorLogicNo = 30;
    Expect();
    // Block 30 is the one asked for, so the sender's type alone decides: the same bytes are
    // ignored from 307 and stored from 308. Slot 20 is the last accepted, and 21 is ignored
    // without failing the request.
    Receive307(0x1613, BytesOf({Done, 30, 1}) + target);
    EXPECT_TRUE(Untouched());
    Receive308(0x1655, BytesOf({Done, 30, 20}) + target);
    EXPECT_TRUE(Released(0x1655));
    EXPECT_EQ(SensorLogicTargets[30][20][0], 85);
    Expect();
    Receive308(0x1655, BytesOf({Done, 30, 21}) + target);
    EXPECT_TRUE(Untouched());
}

// Each row is received three times: one byte short, complete, and with a foreign status. The short
// frame must leave RecBuf wholly at zero, so the length has to be checked before the first byte is
// copied.
TEST_F(SensorsHReplyTest, BuffersTakeTheBytesTheirCodeNames)
{
    struct TCase {
        quint16 Type, Op;
        QByteArray Payload;
        // For 0x168D First is 2, so the byte after the status is skipped: of 100 to 116 the values
        // 101 to 116 land in RecBuf 0 to 15.
        int First, Count;   // payload bytes First.. go to RecBuf 0..Count-1
        bool OtherStatusFails;
    };
    const TCase cases[] = {
        {307, 0x160B, BytesOf({Done}) + Counting(24, 100), 1, 24, true},
        {307, 0x162D, BytesOf({Done}) + Counting(11, 100), 1, 11, true},
        {308, 0x164D, BytesOf({Done}) + Counting(24, 100), 1, 24, true},
        {308, 0x166F, BytesOf({Done}) + Counting(10, 100), 1, 10, false},
        {308, 0x1677, BytesOf({Done}) + Counting(9, 100), 1, 9, false},
        {308, 0x167F, BytesOf({Done}) + Counting(8, 100), 1, 8, true},
        {308, 0x168D, BytesOf({Done}) + Counting(17, 100), 2, 16, false},   // only 0xF5 fails it
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Op);
        RecBuf.fill(0);
        Expect();
        // Drops the last byte only. The state stays untouched, which is why the full frame can
        // follow without another Expect.
        Receive(c.Type, c.Op, c.Payload.left(c.Payload.size() - 1));
        EXPECT_TRUE(Untouched()) << "cut short";
        EXPECT_TRUE(std::all_of(RecBuf.begin(), RecBuf.end(), [](quint8 b) { return b == 0; }));

        Receive(c.Type, c.Op, c.Payload);
        EXPECT_TRUE(Released(c.Op));
        EXPECT_EQ(RecBuf[0], quint8(c.Payload[c.First]));
        EXPECT_EQ(RecBuf[std::size_t(c.Count - 1)], quint8(c.Payload[c.First + c.Count - 1]));
        // The byte just behind the copied range is still zero, so the copy did not run past Count.
        EXPECT_EQ(RecBuf[std::size_t(c.Count)], 0);

        Expect();
        // A lone status byte is enough to fail the codes marked true, although a short frame with
        // 0xF8 is ignored: their status is judged before the length.
        Receive(c.Type, c.Op, BytesOf({0x01}));
        EXPECT_EQ(IsReplyFail, c.OtherStatusFails);
    }
    // These nine bytes go to FireSettings, not to RecBuf. The last row above leaves IsReplyFail
    // false, so no new Expect is needed.
    Receive307(0x1629, BytesOf({Done}) + Counting(9, 50));
    EXPECT_TRUE(Released(0x1629));
    EXPECT_EQ(FireSettings, (TSensorFireSettings{50, 51, 52, 53, 54, 55, 56, 57, 58}));
}

// The first byte of 0xE019 is not a status: 7 would fail or be ignored elsewhere, yet the reply
// counts. The second byte is the value stored, and without it the frame is ignored.
TEST_F(SensorsHReplyTest, TheUniversalSwitchStatusCountsWhateverItsFirstByte)
{
    Receive307(0xE019, BytesOf({7, 255}));
    EXPECT_TRUE(Released(0xE019));
    EXPECT_EQ(UniversalSwitchStatus, 255);
    Expect();
    Receive307(0xE019, BytesOf({7}));
    EXPECT_TRUE(Untouched()) << "no status byte in the frame";
}

// One mode byte for each of 40 keys, shown only if a window is open but released either way. The
// modes 6, 8 and 255 reach the window as 0, while 7 and 1 pass unchanged, so 7 is valid although
// both its neighbours are not.
TEST_F(SensorsHReplyTest, KeyModesAndKeyRemarksGoToTheUltrasonicWindow)
{
    QByteArray modes(40, char(1));
    modes[0] = 6;
    modes[1] = 8;
    modes[2] = char(255);
    modes[3] = 7;
    Receive308(0x1673, BytesOf({Done}) + modes);
    EXPECT_TRUE(Released(0x1673)) << "a closed window still completes the request";

    TFakeUltrasonicWindow window;
    Expect();
    Receive308(0x1673, BytesOf({Done}) + modes);
    EXPECT_TRUE(Released(0x1673));
    ASSERT_TRUE(window.KeyModes);
    EXPECT_EQ((*window.KeyModes)[0], 0);
    EXPECT_EQ((*window.KeyModes)[1], 0);
    EXPECT_EQ((*window.KeyModes)[2], 0);
    EXPECT_EQ((*window.KeyModes)[3], 7);
    EXPECT_EQ((*window.KeyModes)[39], 1);

    Receive308(0x167B, BytesOf({Done, 20}) + Remark("Fan"));
    EXPECT_EQ(window.KeyGridRemarks.value(4), "Fan") << "key 20 is row 4 of its page";
    Expect();
    // Key 41 lies beyond the 40 keys. Unlike an unknown logic block, it still releases the
    // request; the window just gets no remark, so the map keeps its single entry.
    Receive308(0x167B, BytesOf({Done, 41}) + Remark("Beyond"));
    EXPECT_TRUE(Released(0x167B));
    EXPECT_EQ(window.KeyGridRemarks.size(), 1);
    Expect();
    Receive308(0x167B, BytesOf({Refused}));
    EXPECT_TRUE(Untouched()) << "any other status: nothing";
}

// Several replies repeat the relay or code number they answer, and the open window holds the
// number being waited for. A mismatch leaves the request waiting, so a late answer to an earlier
// question cannot release the present one.
TEST_F(SensorsHReplyTest, RelayAndCodeRepliesCountWithTheEchoTheWindowWaitsFor)
{
    TFakeUltrasonicWindow window;
    window.RelayNo = 2;
    window.CodeIndex = 9;

    Receive308(0x1683, BytesOf({Done, 1}) + Remark("Relay one"));
    EXPECT_TRUE(Untouched()) << "another relay";
    Receive308(0x1683, BytesOf({Done, 2}) + Remark("Relay two"));
    EXPECT_TRUE(Released(0x1683));
    // The copy starts at the relay number, not at the text, so the remark begins at RecBuf[1].
    EXPECT_EQ(RecBuf[0], 2);
    EXPECT_EQ(RecBuf[1], 'R');

    Expect();
    // This reply carries no echo to compare: 12 and 13 go to the window as the count and the next
    // index, although the window waits for code 9.
    Receive308(0x168B, BytesOf({Done, 12, 13}));
    EXPECT_TRUE(Released(0x168B));
    EXPECT_EQ(window.CodeCount, 12);
    EXPECT_EQ(window.NextCodeIndex, 13);

    for (quint16 op : {0x1691, 0x1693, 0x1695}) {
        SCOPED_TRACE(op);
        Expect();
        // The code number takes two bytes after the status, so 0, 8 is code 8 and does not match
        // the 9 in the window.
        Receive308(op, BytesOf({Done, 0, 8}));
        EXPECT_TRUE(Untouched());
        Receive308(op, BytesOf({Done, 0, 9}));
        EXPECT_TRUE(Released(op));
        Expect();
        Receive308(op, BytesOf({Refused}));
        EXPECT_TRUE(IsReplyFail);
    }

    // The remark halves are kept whichever code they belong to; the echo decides only the release.
    Expect();
    // The fourth byte picks the half of the remark, 0 for the first ten bytes and 1 for the
    // second. This half names code 8, yet its text is needed for the joined remark below.
    Receive308(0x168F, BytesOf({Done, 0, 8, 0}) + QByteArray("Living roo"));
    EXPECT_TRUE(Untouched());
    Receive308(0x168F, BytesOf({Done, 0, 9, 1}) + QByteArray("m TV      "));
    EXPECT_TRUE(Released(0x168F));
    EXPECT_EQ(KeyRemarkText, "Living room TV");
    Receive308(0x169B, BytesOf({Done, 0, 9, 0}) + QByteArray(10, char(0xFF)));
    Receive308(0x169D, BytesOf({Done, 0, 9, 1}) + QByteArray(10, char(0xFF)));
    EXPECT_EQ(KeyRemarkText, QString()) << "all 0xFF";
    // Nine characters where ten are needed: the half is not stored even in part, so the 0xFF bytes
    // from before remain.
    Receive308(0x168F, BytesOf({Done, 0, 9, 0}) + QByteArray("Cut short"));
    EXPECT_EQ(KeyRemarkBuf[0], 0xFF);

    Expect();
    // No status byte here, the leading 0 is part of a number. The two pairs are 200 and 25, and 25
    // / 200 gives 12.50%.
    Receive308(0x1697, BytesOf({0, 200, 0, 25}));
    EXPECT_TRUE(Released(0x1697));
    EXPECT_EQ(window.CodeSpace, "12.50%");
    // Without this the text of the previous reply would still stand and hide whether the next one
    // wrote anything.
    window.CodeSpace.clear();
    Receive308(0x1697, BytesOf({0, 0, 0, 25}));
    EXPECT_EQ(window.CodeSpace, QString()) << "no capacity: no figure";
    Expect();
    // 0x1699 counts with no payload at all, so no length or status check may be put in front of
    // it.
    Receive308(0x1699, {});
    EXPECT_TRUE(Released(0x1699));
}

// Both replies echo 0, so a closed window must not be treated as one that waits for relay 0 or
// code 0.
TEST_F(SensorsHReplyTest, EchoRepliesDoNotCountWhileTheUltrasonicWindowIsClosed)
{
    Receive308(0x1683, BytesOf({Done, 0}) + Remark("Relay"));
    Receive308(0x1691, BytesOf({Done, 0, 0}));
    EXPECT_TRUE(Untouched());
}

// The top bit is the sign and the other seven the amount: 0x85 is -5. 0x80 would be minus zero and
// stands for 128 instead, so the range is -127 to 128. Encoding holds values to that range: -200
// becomes 0xFF and 300 becomes 0x80.
TEST_F(SensorsHReplyTest, SignMagnitudeBytes)
{
    const std::pair<quint8, int> cases[] = {{0x00, 0}, {0x05, 5}, {0x80, 128}, {0x85, -5}, {0xFF, -127}};
    for (const auto& [byte, value] : cases) {
        EXPECT_EQ(DecodeSignMagnitude(byte), value) << int(byte);
        EXPECT_EQ(EncodeSignMagnitude(value), byte) << value;
    }
    EXPECT_EQ(EncodeSignMagnitude(-200), 0xFF);
    EXPECT_EQ(EncodeSignMagnitude(300), 0x80);
}

TEST_F(SensorsHReplyTest, CompensationAndToleranceAreDecodedIntoTheirRanges)
{
    TFakeSensorsHWindow307 window;
    // Five sign-magnitude compensations, then five tolerances. A tolerance out of range is
    // replaced by a fixed value, not by the nearest limit: 1 becomes 2, 4 becomes 5, and 11
    // becomes 2 although 10 is allowed in the next place.
    Receive307(0x1601, BytesOf({Done, 0x85, 0x05, 0x80, 0, 1, 1, 4, 11, 10, 2}));
    EXPECT_TRUE(Released(0x1601));
    ASSERT_TRUE(window.Compensation);
    EXPECT_EQ(window.Compensation->Compensations, (std::vector<int>{-5, 5, 128, 0, 1}));
    EXPECT_EQ(window.Compensation->Tolerances, (std::vector<int>{2, 5, 2, 10, 2}));

    TFakeUltrasonicWindow ultrasonic;
    Receive308(0x1642, BytesOf({Done, 0x83, 0x10}));
    ASSERT_TRUE(ultrasonic.Compensation);
    EXPECT_EQ(ultrasonic.Compensation->Compensations, (std::vector<int>{-3, 16}));
    EXPECT_TRUE(ultrasonic.Compensation->Tolerances.empty());

    // The multi-function layout is longer: from the ultrasonic sensor's two bytes nothing is shown.
    window.Compensation.reset();
    Expect();
    // The same code and bytes as above, but the sender's type selects the layout. The reset before
    // it makes the final check speak for this frame alone.
    Receive307(0x1642, BytesOf({Done, 0x83, 0x10}));
    EXPECT_TRUE(Untouched());
    EXPECT_FALSE(window.Compensation);
}

// After the status come the simulation state, a flag for each value, and the values, the second of
// which takes two bytes. The two 307 frames lie on either side of the limits.
TEST_F(SensorsHReplyTest, SimulationValuesOutsideTheTrackBarsAreReplaced)
{
    // The state texts come from the language file.
    OpenLanguageFile(1);
    LanguageType = 1;
    TFakeSensorsHWindow307 window;
    // 61 is above 60, 0x1389 is 5001 and above 5000, 4 is above 3 and 101 above 100, so all four
    // become 0. 19 is below its minimum and becomes 20.
    Receive307(0x1621, BytesOf({Done, 1, 1, 0, 1, 0, 1, 61, 0x13, 0x89, 19, 4, 101}));
    ASSERT_TRUE(window.Simulation);
    EXPECT_TRUE(window.Simulation->IsSimulating);
    EXPECT_EQ(window.Simulation->StateText, "Now In Simulation State");
    EXPECT_EQ(window.Simulation->Simulated, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(window.Simulation->Values, (std::vector<int>{0, 0, 20, 0, 0}));
    Receive307(0x1621, BytesOf({Done, 0, 0, 0, 0, 0, 0, 60, 0x13, 0x88, 95, 3, 100}));
    EXPECT_EQ(window.Simulation->Values, (std::vector<int>{60, 5000, 95, 3, 100}));

    TFakeUltrasonicWindow ultrasonic;
    // StateText is fetched when the reply arrives, so the other language has to be open before the
    // next Receive.
    OpenLanguageFile(0);
    LanguageType = 0;
    // The ultrasonic layout has one flag and one value fewer. 0x012C is 300, and the 2 is out of
    // range and becomes 0.
    Receive308(0x1663, BytesOf({Done, 0, 1, 1, 0, 0, 30, 0x01, 0x2C, 2, 1}));
    ASSERT_TRUE(ultrasonic.Simulation);
    EXPECT_EQ(ultrasonic.Simulation->StateText, "目前处于正常状态");
    EXPECT_EQ(ultrasonic.Simulation->Simulated, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(ultrasonic.Simulation->Values, (std::vector<int>{30, 300, 0, 1}));
}

TEST_F(SensorsHReplyTest, LiveStatusIsShownWithItsUnitsAndTexts)
{
    TFakeSensorsHWindow307 window;
    // The brightness takes two bytes, high byte first: 0x012C is 300 Lux. The other values take
    // one byte each.
    Receive307(0x1605, BytesOf({Done, 25, 0x01, 0x2C, 40, 4, 3, 1, 0}));
    EXPECT_TRUE(Released(0x1605));
    ASSERT_TRUE(window.LiveStatus);
    EXPECT_EQ(window.LiveStatus->TemperatureText, "25 C");
    EXPECT_EQ(window.LiveStatus->BrightnessText, "300 Lux");
    EXPECT_EQ(window.LiveStatus->HumidityText, "40 %");
    EXPECT_EQ(window.LiveStatus->AirLevel, 0) << "level 4 shows level 0";
    EXPECT_EQ(window.LiveStatus->GasText, "3 %");
    EXPECT_EQ(window.LiveStatus->DryContact1Text, GetLanguageText("frmDevice305", "00058"));
    EXPECT_EQ(window.LiveStatus->DryContact2Text, GetLanguageText("frmDevice305", "00057"));
    // Guards the two text checks above: if both lookups gave the same string, swapped contacts
    // would go unnoticed.
    EXPECT_NE(window.LiveStatus->DryContact1Text, window.LiveStatus->DryContact2Text);

    TFakeUltrasonicWindow ultrasonic;
    // The ultrasonic sensor sends its temperature 20 too high, so 45 is shown as 25 C, while the
    // 307 reply above sends 25 for the same text.
    Receive308(0x1646, BytesOf({Done, 45, 0, 5, 2, 1, 0, 1}));
    ASSERT_TRUE(ultrasonic.LiveStatus);
    EXPECT_EQ(ultrasonic.LiveStatus->TemperatureText, "25 C");
    EXPECT_EQ(ultrasonic.LiveStatus->BrightnessText, "5 Lux");
    EXPECT_EQ(ultrasonic.LiveStatus->IRSensorText, GetLanguageText("frmDevice305", "00059"));
    EXPECT_EQ(ultrasonic.LiveStatus->UltrasonicText, GetLanguageText("frmDevice305", "00062"));
    EXPECT_EQ(ultrasonic.LiveStatus->DryContact2Text, GetLanguageText("frmDevice305", "00058"));

    // A refusal fails the read; any other status is left alone.
    Expect();
    Receive307(0x1605, BytesOf({0x01}));
    EXPECT_TRUE(Untouched());
    Receive308(0x1646, BytesOf({Refused}));
    EXPECT_TRUE(IsReplyFail);
}

// Both windows are open, so the sender's type alone decides which one is filled. A flag is on only
// for the value 1: the 2 in the first frame shows as false. Type 307 sends nine flags, type 308
// eight.
TEST_F(SensorsHReplyTest, EnableFlagsAndRemarkItemsGoToTheWindowOfTheSendersType)
{
    TFakeSensorsHWindow307 window;
    TFakeUltrasonicWindow ultrasonic;
    Receive307(0x161D, BytesOf({Done, 1, 0, 1, 2, 1, 1, 1, 0, 1}));
    ASSERT_TRUE(window.EnableFlags);
    EXPECT_EQ(*window.EnableFlags, (std::vector<bool>{true, false, true, false, true, true, true, false, true}));
    EXPECT_FALSE(ultrasonic.EnableFlags);
    Receive308(0x165F, BytesOf({Done, 0, 0, 0, 0, 0, 0, 0, 1}));
    ASSERT_TRUE(ultrasonic.EnableFlags);
    EXPECT_EQ(ultrasonic.EnableFlags->size(), 8u);
    EXPECT_TRUE(ultrasonic.EnableFlags->back());

    for (quint8 item : {1, 2, 3, 4})
        Receive307(0x1625, BytesOf({Done, item}) + Remark("Contact"));
    EXPECT_EQ(window.ItemRemarks.keys(), (QList<int>{1, 2})) << "the multi-function sensor has two contacts";
    // Item 5 is beyond what the ultrasonic window shows and is dropped, while 3 and 4, which the
    // other window dropped, are taken.
    for (quint8 item : {1, 3, 4, 5})
        Receive308(0x1667, BytesOf({Done, item}) + Remark("Item"));
    EXPECT_EQ(ultrasonic.ItemRemarks.keys(), (QList<int>{1, 3, 4}));
    EXPECT_EQ(ultrasonic.ItemRemarks.value(3), "Item");
}

TEST_F(SensorsHReplyTest, EveryStoringCodeCutShortStoresNothing)
{
    TFakeSensorsHWindow307 window;
    TFakeUltrasonicWindow ultrasonic;
    // The filler bytes below are 1, so block 1 and relay 1 match what is being waited for. A
    // mismatch in the block would fail the request and hide the length check.
    CurSensorLogicNo = 1;
    ultrasonic.RelayNo = 1;
    ultrasonic.CodeIndex = 1;
    // Pairs each code with the index of the last payload byte it needs. A new code that stores or
    // shows data belongs here with its own index.
    const std::pair<quint16, int> lastBytes[] = {
        {0x1601, 10}, {0x1605, 8},  {0x1607, 21}, {0x160F, 24}, {0x1613, 9},  {0x1619, 24}, {0x161D, 9},
        {0x1621, 12}, {0x1625, 21}, {0x1629, 9},  {0x1642, 2},  {0x1646, 7},  {0x1649, 21}, {0x1651, 24},
        {0x1655, 9},  {0x165B, 24}, {0x165F, 8},  {0x1663, 10}, {0x1667, 21}, {0x166B, 9},  {0x1673, 40},
        {0x167B, 21}, {0x1683, 21}, {0x168B, 2},  {0x168F, 13}, {0x1691, 2},  {0x169F, 25},
    };
    for (const auto& [op, last] : lastBytes) {
        SCOPED_TRACE(op);
        Expect();
        // Status plus last - 1 filler bytes makes exactly one byte too few: for 0x1601 that is ten
        // bytes, index 0 to 9, where index 10 is needed.
        Receive(op < 0x1640 ? 307 : 308, op, BytesOf({Done}) + QByteArray(last - 1, char(1)));
        EXPECT_TRUE(Untouched());
    }
    EXPECT_EQ(SensorLogics[1].Valid, 0);
    EXPECT_EQ(SensorLogics[1].PowerOnState, 0);
    EXPECT_EQ(SensorLogicTargets[1][1], TSensorTargetSlot{});
    EXPECT_EQ(FireSettings, TSensorFireSettings{});
    EXPECT_EQ(KeyRemarkBuf, TSensorKeyRemarkBuf{});
    EXPECT_FALSE(window.LiveStatus || window.Compensation || window.Simulation || window.EnableFlags);
    EXPECT_FALSE(ultrasonic.KeyModes || ultrasonic.LiveStatus);
    // -1 is what the fake holds until a reply sets the count.
    EXPECT_EQ(ultrasonic.CodeCount, -1);
    EXPECT_TRUE(window.ItemRemarks.isEmpty() && ultrasonic.KeyGridRemarks.isEmpty());
}

} // namespace

} // namespace test_SensorsHReply
