// The switch, motion and linear sensor requests against scripted answers on the fake clock, and their frames
// through the real UDP way, byte for byte.
#include "foundation/state/zanProgramState.h"
#include "tests/support/FamilyRequestTestSupport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/sensor/linear/unitUDPSentconstDeviceAreaLinearity.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaMotionSensor.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "devices/sensor/protocol/zanSensorReply.h"
#include "devices/sensor/protocol/zanSensorState.h"

#include <functional>
#include <set>

namespace test_SensorSettingRequests {

namespace {

using namespace family_requests;

class SensorSettingRequestsTest : public FamilyRequestsTest {};
class SensorSettingRequestsOnBusTest : public FamilyRequestsOnBusTest {};

// A 10-byte target: sensor type 2, block 1, object 3 to 1/9, kind 85, parameters 4 and 5, run time 2:05.
constexpr TSensorTargetWrite Target{.SensorType = 2,
                                    .Block = 1,
                                    .ObjectID = 3,
                                    .SubNetID = 1,
                                    .DeviceID = 9,
                                    .Kind = 85,
                                    .FirstParameter = 4,
                                    .SecondParameter = 5,
                                    .Minutes = 2,
                                    .Seconds = 5};

// Every request once, each with the code it sends.
struct TRequest {
    const char* name;
    std::function<bool()> run;
    // The code that is sent. The refusal test takes the answer's code as this one plus 1, so a
    // request whose answer breaks that rule cannot be listed as it is.
    quint16 op;
    // True when an answer of 0xF5 ends the request at once. Left out of a row it means false, and
    // then the request must keep waiting through such an answer.
    bool watchesRefusal = false;
};

// The silence, refusal and closing tests all run through this list, so a row added here is checked
// by all three. The requests capture nothing and can be run repeatedly and in any order.
std::vector<TRequest> EveryRequest()
{
    return {
        {"delay", [] { return ReadSensorDelayTime(Sub, Dev, 1); }, 0xD818},
        {"delay write", [] { return ModifySensorDelay(Sub, Dev, 90); }, 0xD80C, true},
        {"report delay", [] { return ReadSensorReportDelayTime(Sub, Dev, 1); }, 0xD824},
        {"report delay write", [] { return ModifySensorReportDelay(Sub, Dev, 30); }, 0xD822, true},
        {"sensitivity", [] { return ReadSensorSensitivity(Sub, Dev, 1, true); }, 0xD828},
        {"sensitivity write", [] { return ModifySensorSensitivity(Sub, Dev, 9); }, 0xD826, true},
        {"re-trigger", [] { return ReadTouchoffAgain(Sub, Dev); }, 0xD82C, true},
        {"re-trigger write", [] { return ModifyTouchOffAgain(Sub, Dev, 1); }, 0xD82A, true},
        {"block write", [] { return ModifySensorBlockInfo(Sub, Dev, 2, 1, SensorBlockPlainMode, 300); }, 0xD808, true},
        {"target write", [] { return ModifySensorBlockObjectInfo(Sub, Dev, 96, Target); }, 0xD80A, true},
        {"switch", [] { return ReadUniversalSwitchStatus(Sub, Dev, 255, 251); }, 0xE018},
        {"switch write", [] { return ModifyUniversalSwitchStatus(Sub, Dev, 7, 1); }, 0xE01C},
        {"sensor enable", [] { return ModifyMotionSensorObjectEnable(Sub, Dev, 201, 255); }, 0xE01C},
        {"current level", [] { return ReadSensorCurLevel(Sub, Dev, 1); }, 0xD800},
        {"maximum level write", [] { return ModifySensorMaxLevel(Sub, Dev, 1000); }, 0xD816, true},
        {"change value", [] { return ReadSensorChangeValue(Sub, Dev, 1); }, 0xD820},
        {"change value write", [] { return ModifySensorChangeValue(Sub, Dev, 5); }, 0xD81E, true},
        {"jumpiness", [] { return ReadJumpinessValue(Sub, Dev, 1); }, 0xD830},
        {"jumpiness write", [] { return ModifySensorJumpinessValue(Sub, Dev, 20); }, 0xD832, true},
        {"motion mode", [] { return ReadMotionSensorMode(Sub, Dev); }, 0xD930, true},
        {"motion mode write", [] { return ModifyMotionSensorWorkMode(Sub, Dev, 2); }, 0xD936, true},
        {"valid bits", [] { return ReadSensorTargetValidBits(Sub, Dev, 2); }, 0xD93E, true},
        {"master/slave row write", [] { return ModifyMotionSensorMainSubTable(Sub, Dev, 5, 1, 1, 30); }, 0xD95C, true},
        {"master/slave row", [] { return ReadMotionSensorMainSubTable(Sub, Dev, 5); }, 0xD95E, true},
        {"short time write", [] { return ModifySensorShortTime(Sub, Dev, 40); }, 0xD944},
        {"short time", [] { return ReadSensorShortTime(Sub, Dev); }, 0xD946, true},
        {"short time status write", [] { return ModifySensorShortTimeStatus(Sub, Dev, true); }, 0xD948, true},
        {"short time status", [] { return ReadSensorShortTimeStatus(Sub, Dev); }, 0xD94A, true},
        {"ready mode write", [] { return ModifyMotionSensorMode(Sub, Dev, true, 60); }, 0xD94C, true},
        {"ready mode write, 16 bits", [] { return ModifyMotionSensorModeLongTime(Sub, Dev, true, 300); }, 0xD94C, true},
        {"ready mode", [] { return ReadReadyModeFlag(Sub, Dev); }, 0xD94E, true},
        {"ready mode row write", [] { return ModifyReadyModeRowValue(Sub, Dev, 3, 7); }, 0xD950, true},
        {"ready mode rows", [] { return ReadTimeForCanUseOrNo(Sub, Dev, 0); }, 0xD952, true},
    };
}

TEST_F(SensorSettingRequestsTest, SilentDeviceGetsEveryTryThenTheRequestsOwnMessage)
{
    // Reads, and the writes of re-trigger, modes, tables and short times, time out with 99915 (no answer); the
    // writes of the delays, sensitivity, levels, blocks and targets with 99903 (the write not confirmed), and so does
    // the universal switch's write, whose time-out once spoke of the dimmers' lower limits.
    const QString noAnswer = Text("public", "99915");
    const QString notConfirmed = Text("public", "99903");
    // These are looked up by code. A write missing from the set is expected to time out with the
    // message for a missing answer.
    const std::set<quint16> confirmedWrites = {0xD80C, 0xD822, 0xD826, 0xD808, 0xD80A, 0xD816, 0xD81E, 0xD832};
    std::vector<TSilentCase> cases;
    for (const TRequest& r : EveryRequest()) {
        // The switch write is told by its name because it shares 0xE01C with the sensor enable,
        // which ends with the other message. Renaming that row in the list would break this. The
        // QString makes it a comparison of texts rather than of pointers.
        const bool confirmed = confirmedWrites.count(r.op) || QString(r.name) == "switch write";
        cases.push_back({r.name, r.run, r.op, confirmed ? notConfirmed : noAnswer});
    }
    // With the last argument false the read has to fail without a message, hence the empty
    // expected text.
    cases.push_back({"sensitivity, quietly", [] { return ReadSensorSensitivity(Sub, Dev, 1, false); }, 0xD828, {}});
    ExpectSilentDeviceCases(cases);
}

TEST_F(SensorSettingRequestsTest, ARefusalEndsOnlyTheRequestsThatWatchIt)
{
    for (const TRequest& r : EveryRequest()) {
        SCOPED_TRACE(r.name);
        // Frames and messages are counted for each request, so each pass has to begin afresh.
        Restart();
        // One refusal falls into each of the four tries, which are two seconds apart. A request
        // that does not watch for refusals thus meets one in every try and still has to send all
        // four frames.
        for (int at : {30, 2030, 4030, 6030})
            AnswerAt(at, quint16(r.op + 1), BytesOf({0xF5}));
        // Both kinds fail in the end; they differ in how many frames went out and in the message.
        EXPECT_FALSE(r.run());
        if (r.watchesRefusal) {
            EXPECT_EQ(transport.Frames.size(), 1u) << "ended at once";
            EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
        } else {
            EXPECT_EQ(transport.Frames.size(), 4u) << "kept waiting through every try";
            // value(0) gives an empty string if there is no message at all, where an index would
            // be out of range.
            EXPECT_NE(TestMessages().Messages.value(0), Text("public", "99917"));
        }
    }
}

TEST_F(SensorSettingRequestsTest, ReadsSetTheirContextAndEchoNumbersBeforeTheyWait)
{
    // The code is captured by copy because the inner lambda runs after this helper has returned. A
    // reference to the parameter would dangle by then.
    const auto context = [](quint16 code) { return [code] { EXPECT_EQ(CurContextCode, code); }; };
    // The reads with a context each use a number of their own, so one left by an earlier case
    // cannot pass for the right one. The re-trigger read takes no context, and its case expects
    // 999 to be still in place.
    ExpectContextCases({
        {"delay", [] { return ReadSensorDelayTime(Sub, Dev, 245); }, 0xD819, context(245)},
        {"report delay", [] { return ReadSensorReportDelayTime(Sub, Dev, 246); }, 0xD825, context(246)},
        {"sensitivity", [] { return ReadSensorSensitivity(Sub, Dev, 247, true); }, 0xD829, context(247)},
        {"current level", [] { return ReadSensorCurLevel(Sub, Dev, 248); }, 0xD801, context(248)},
        {"change value", [] { return ReadSensorChangeValue(Sub, Dev, 249); }, 0xD821, context(249)},
        {"jumpiness", [] { return ReadJumpinessValue(Sub, Dev, 250); }, 0xD831, context(250)},
        {"switch", [] { return ReadUniversalSwitchStatus(Sub, Dev, 255, 251); }, 0xE019, context(251)},
        {"re-trigger leaves the context alone", [] { return ReadTouchoffAgain(Sub, Dev); }, 0xD82D, context(999)},
        {"master/slave row",
         [] {
             // A wrong number is put in first, so finding 5 during the wait proves that the
             // request wrote it.
             CurObjNo = 99;
             return ReadMotionSensorMainSubTable(Sub, Dev, 5);
         },
         0xD95F, [] { EXPECT_EQ(CurObjNo, 5); }},
        {"motion mode",
         [] {
             // The leftover 9 has to be cleared to 0 before the wait begins, otherwise an old mode
             // could be taken for the device's answer.
             MotionSensorMode = 9;
             return ReadMotionSensorMode(Sub, Dev);
         },
         0xD931, [] { EXPECT_EQ(MotionSensorMode, 0); }},
        {"switch write", [] { return ModifyUniversalSwitchStatus(Sub, Dev, 7, 1); }, 0xE01D,
         [] { EXPECT_EQ(CurSwitchNo, 7); }},
        {"sensor enable", [] { return ModifyMotionSensorObjectEnable(Sub, Dev, 201, 255); }, 0xE01D,
         [] { EXPECT_EQ(CurSensorBlockNo, 201); }},
    });
}

TEST_F(SensorSettingRequestsTest, TheMasterSlaveReadWaitsForItsOwnRow)
{
    // The sensor reply unit takes the row only when it is the one asked for.
    RegisterReplyEntry({8}, ReceiveUDPOfSwitchSensor);
    // Builds a row answer from a type 125 and passes it through the dispatcher at the given time,
    // so it is the reply unit that decides whether the row counts. Byte 0 is the row, byte 2 the
    // subnet and byte 3 the device.
    const auto rowAt = [this](qint64 ms, quint8 row, quint8 device) {
        // The lambda runs later, during the wait, when the parameters of rowAt are gone, so they
        // are captured by copy.
        clock.At(ms, [=] {
            const QByteArray frame = DeviceFrame(Sub, Dev, 125, 0xD95F, BytesOf({row, 1, 3, device}));
            DispatchFrame(frame, int(frame.size()), false);
        });
    };
    // Row 4 comes in the first try although row 5 was asked for. Row 5 comes at 2500 ms, inside
    // the second try, so two frames must have gone out.
    rowAt(30, 4, 40);
    rowAt(2500, 5, 50);
    EXPECT_TRUE(ReadMotionSensorMainSubTable(Sub, Dev, 5));
    EXPECT_EQ(transport.Frames.size(), 2u) << "row 4's answer did not end the first try";
    EXPECT_EQ(CurObjNo, 5);
    // Device 50 comes from row 5. A 40 here would mean that the unasked row had been stored.
    EXPECT_EQ(MainSubTableRow.DeviceID, 50);
    EXPECT_EQ(MainSubTableRow.SubNetID, 3);
}

TEST_F(SensorSettingRequestsTest, ClosingEndsEveryWaitAsDoneWithoutAMessage)
{
    for (const TRequest& r : EveryRequest()) {
        SCOPED_TRACE(r.name);
        Restart();
        // The callback of the pass before has left the flag set. Without this line the next
        // request would start with the program already closing, not have it happen during the
        // wait.
        IsAppClosing = false;
        // 30 ms is well inside the first try, so one frame has gone out and no repeat is due.
        clock.At(30, [] { IsAppClosing = true; });
        // True although no answer came: closing counts as done, so that a caller does not treat it
        // as a failure.
        EXPECT_TRUE(r.run());
        EXPECT_EQ(transport.Frames.size(), 1u);
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
    }
    // The flag is global and would reach the tests that run after this one.
    IsAppClosing = false;
}

TEST_F(SensorSettingRequestsTest, ARequestDuringAnotherOnesWaitIsBusyAndSendsNothing)
{
    // Starts as true, so the false below can only come from the refused call and not from a
    // callback that never ran.
    bool second = true;
    // At 10 ms the outer request is waiting, as its answer comes at 20 ms. The inner write
    // therefore meets a busy bus and has to return at once.
    clock.At(10, [&] { second = ModifySensorDelay(Sub, Dev, 5); });
    AnswerAt(20, 0x000F);
    EXPECT_EQ(RunBusRequest(DeviceRequestWithContext(Sub, Dev, 0x000E, 138)), TWaitOutcome::Replied);
    EXPECT_FALSE(second);
    // ASSERT because the next line reads the first frame. The single frame must be the outer
    // 0x000E, not the delay write's 0xD80C.
    ASSERT_EQ(transport.Frames.size(), 1u);
    EXPECT_EQ(TSent(transport.Frames[0]).View.OperationCode(), 0x000E);
    EXPECT_EQ(CurContextCode, 138) << "the waiting request's state is left alone";
}

TEST_F(SensorSettingRequestsTest, AnErrorEndsReadsAndWritesAlikeAsFailed)
{
    // The expected text is the thrown one with the request's own name behind it in brackets, which
    // also catches a name copied from another request.
    ExpectErrorCases({
        {"delay", [] { return ReadSensorDelayTime(Sub, Dev, 1); }, false, "lost(TfrmMain.ReadSensorDelayTime)"},
        {"valid bits", [] { return ReadSensorTargetValidBits(Sub, Dev, 2); }, false,
         "lost(TfrmMain.ReadSensorTargetValidBits)"},
        {"target write", [] { return ModifySensorBlockObjectInfo(Sub, Dev, 96, Target); }, false,
         "lost(TfrmMain.ModifySensorBlockObjectInfo)"},
    });
}

TEST_F(SensorSettingRequestsTest, TheNewLayoutModeEndsWithTheTargetWriteWhateverItsEnd)
{
    struct TCase {
        const char* name;
        std::function<void()> script;
        bool expected;
    };
    // The three ways a wait can end: an answer, four tries without one, and an exception thrown
    // from inside the wait. The last matters most, since code placed after the wait to clear the
    // flag would be skipped by it.
    const TCase cases[] = {
        {"answered", [this] { AnswerAt(30, 0xD98D, BytesOf({0xF8})); }, true},
        {"silent", [] {}, false},
        {"error", [this] { clock.At(10, [] { throw EZanError(QStringLiteral("lost")); }); }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Set again for every case, because the write under test clears it.
        IsObjectNewLayout = true;
        c.script();
        EXPECT_EQ(ModifySensorBlockObjectInfo(Sub, Dev, 305, Target), c.expected);
        EXPECT_FALSE(IsObjectNewLayout);
        ASSERT_FALSE(transport.Frames.empty());
        // With the flag set, type 305 is written with 0xD98C instead of the usual 0xD80A. This
        // also shows that the flag was still set when the frame was built and was cleared only
        // afterwards.
        EXPECT_EQ(TSent(transport.Frames[0]).View.OperationCode(), 0xD98C);
    }

    // Busy: nothing is sent, and the flag goes all the same.
    Restart();
    bool written = true;
    // The nested write runs during the outer wait, so it ends before sending anything. The flag is
    // checked right there, because that early way out must clear it as well.
    clock.At(10, [&] {
        IsObjectNewLayout = true;
        written = ModifySensorBlockObjectInfo(Sub, Dev, 305, Target);
        EXPECT_FALSE(IsObjectNewLayout);
    });
    AnswerAt(20, 0x000F);
    RunBusRequest(DeviceRequest(Sub, Dev, 0x000E));
    EXPECT_FALSE(written);
    // The one frame is the outer request's own.
    EXPECT_EQ(transport.Frames.size(), 1u);
}

TEST_F(SensorSettingRequestsTest, TheNewLayoutRecordAloneIsRefusedForEveryOtherCase)
{
    // Anything but type 305 in the new-layout mode has no such record: nothing goes out, the error says why.
    for (const auto& [type, newLayout] : {std::pair{quint16(309), true}, {quint16(305), false}, {quint16(96), true}}) {
        SCOPED_TRACE(type);
        Restart();
        // Each of the three cases misses a condition: 309 and 96 have the flag but the wrong type,
        // and 305 has the type but not the flag.
        IsObjectNewLayout = newLayout;
        EXPECT_FALSE(ModifySensorObjectInfoNew(Sub, Dev, type, Target));
        EXPECT_TRUE(transport.Frames.empty());
        // The refusal is reported as an error, not as a message. The size is asserted because the
        // next line reads the first entry.
        ASSERT_EQ(TestMessages().Errors.size(), 1);
        EXPECT_TRUE(TestMessages().Errors[0].endsWith("(TfrmMain.ModifySensorObjectInfoNew)"));
        // Unlike ModifySensorBlockObjectInfo, this function leaves the flag as it found it, so
        // whoever sets it has to clear it.
        EXPECT_EQ(IsObjectNewLayout, newLayout) << "the flag is the caller's";
    }
    Restart();
    IsObjectNewLayout = true;
    AnswerAt(30, 0xD98D, BytesOf({0xF8}));
    EXPECT_TRUE(ModifySensorObjectInfoNew(Sub, Dev, 305, Target));
    // Block 1, object 3, address 1/9, parameters 4 and 5, the run time 2:05 as 125 seconds or 00
    // 7d, and kind 85 as 55. The sensor type 2 is not sent, although the record of 0xD80A begins
    // with it.
    EXPECT_EQ(TSent(transport.Frames[0]).Payload.toHex(' '), "01 03 01 09 04 05 00 7d 55");
    EXPECT_TRUE(IsObjectNewLayout);
    // The call has left the global flag set, so the test clears it for the ones that follow.
    IsObjectNewLayout = false;
}

TEST_F(SensorSettingRequestsOnBusTest, EveryRequestReachesTheDeviceByteForByteAndEndsOnItsAnswer)
{
    // No run time is given, since the 7-byte record has no place for one. Kind 2 and first
    // parameter 5 share a byte there: 2 * 64 + 5 = 133.
    const TSensorTargetWrite shortTarget{.SensorType = 3, .Block = 0, .ObjectID = 1, .SubNetID = 1, .DeviceID = 9,
                                         .Kind = 2, .FirstParameter = 5, .SecondParameter = 6};
    // Values of 16 bits go high byte first: 4000 is 0F A0 and the level 300 is 01 2C. The context
    // argument of a read is kept in the program and never sent, so the delay read has an empty
    // payload and the switch read carries only the switch number.
    ExpectBusCases({
        {"delay", [] { return ReadSensorDelayTime(Sub, Dev, 1); }, 0xD818, {}, 0xD819},
        {"delay write, 16 bits", [] { return ModifySensorDelay(Sub, Dev, 4000); }, 0xD80C, BytesOf({0x0F, 0xA0}),
         0xD80D},
        {"report delay write", [] { return ModifySensorReportDelay(Sub, Dev, 30); }, 0xD822, BytesOf({0, 30}), 0xD823},
        {"sensitivity write", [] { return ModifySensorSensitivity(Sub, Dev, 9); }, 0xD826, BytesOf({9}), 0xD827},
        {"re-trigger write", [] { return ModifyTouchOffAgain(Sub, Dev, 1); }, 0xD82A, BytesOf({1}), 0xD82B},
        {"block with its mode", [] { return ModifySensorBlockInfo(Sub, Dev, 2, 1, SensorBlockDelayMode, 300); },
         0xD808, BytesOf({2, 1, 0xD0, 0x01, 0x2C}), 0xD809},
        {"target of type 81: 7 bytes, kind 2 over first parameter 5",
         [&] { return ModifySensorBlockObjectInfo(Sub, Dev, 81, shortTarget); }, 0xD80A,
         BytesOf({3, 0, 1, 1, 9, 133, 6}), 0xD80B},
        {"target of type 96: 10 bytes, 2:05 as 00 7D", [] { return ModifySensorBlockObjectInfo(Sub, Dev, 96, Target); },
         0xD80A, BytesOf({2, 1, 3, 1, 9, 4, 5, 0x00, 0x7D, 85}), 0xD80B},
        {"switch", [] { return ReadUniversalSwitchStatus(Sub, Dev, 1, 252); }, 0xE018, BytesOf({1}), 0xE019},
        {"sensor enable", [] { return ModifyMotionSensorObjectEnable(Sub, Dev, 255, 0); }, 0xE01C, BytesOf({255, 0}),
         0xE01D},
        {"maximum level", [] { return ModifySensorMaxLevel(Sub, Dev, 1000); }, 0xD816, BytesOf({0x03, 0xE8}), 0xD817},
        {"change value", [] { return ModifySensorChangeValue(Sub, Dev, 5); }, 0xD81E, BytesOf({5}), 0xD81F},
        {"jumpiness", [] { return ModifySensorJumpinessValue(Sub, Dev, 20); }, 0xD832, BytesOf({20}), 0xD833},
        {"valid bits", [] { return ReadSensorTargetValidBits(Sub, Dev, 2); }, 0xD93E, BytesOf({2}), 0xD93F},
        {"motion mode write", [] { return ModifyMotionSensorWorkMode(Sub, Dev, 2); }, 0xD936, BytesOf({2}), 0xD937},
        {"master/slave row", [] { return ModifyMotionSensorMainSubTable(Sub, Dev, 5, 1, 1, 30); }, 0xD95C,
         BytesOf({5, 1, 1, 30}), 0xD95D},
        {"short time status on: 128", [] { return ModifySensorShortTimeStatus(Sub, Dev, true); }, 0xD948,
         BytesOf({128}), 0xD949},
        {"ready mode, one byte", [] { return ModifyMotionSensorMode(Sub, Dev, true, 60); }, 0xD94C, BytesOf({1, 60}),
         0xD94D},
        {"ready mode row", [] { return ModifyReadyModeRowValue(Sub, Dev, 3, 7); }, 0xD950, BytesOf({3, 7}), 0xD951},
        {"ready mode rows", [] { return ReadTimeForCanUseOrNo(Sub, Dev, 0); }, 0xD952, BytesOf({0}), 0xD953},
    });
}

TEST_F(SensorSettingRequestsOnBusTest, TheLongReadyModeTimeGoesAsSixteenBits)
{
    // 300 does not fit into one byte, so the time takes two, 01 2C, behind the on flag. The code
    // is the same 0xD94C as for the one-byte form, which sends just 1 and 60, so only the
    // payload's length tells them apart.
    ExpectBusCases({
        {"on, 300", [] { return ModifyMotionSensorModeLongTime(Sub, Dev, true, 300); }, 0xD94C,
         BytesOf({1, 0x01, 0x2C}), 0xD94D},
    });
}

} // namespace

} // namespace test_SensorSettingRequests
