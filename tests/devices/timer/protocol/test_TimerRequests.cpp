// The timer controller's requests: against scripted answers and through the real UDP way against the
// simulator.
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanWorkTable.h"

#include <functional>

namespace test_TimerRequests {

namespace {

using namespace family_requests;

// Each test lists requests as table rows or calls them directly, then checks the frames sent, the
// result, the messages and the shared state they leave. A row pairs a lambda that makes the call
// with an operation code and what is expected of it, and a helper from the support header runs it.
// Results also travel through program-wide values such as TimerGroupCount, TimerGroupNo and
// IsAppClosing. A test with several scenarios therefore calls Restart between them and puts back
// by hand the flags it has changed itself.
class TimerRequestsTest : public FamilyRequestsTest {
protected:
    void SetUp() override
    {
        FamilyRequestsTest::SetUp();
        // The timer's unit keeps the group count of its answer.
        OnAccepted = [](const TFrameView& reply, quint16 op) {
            // The word is read high byte first: the answer {0, 61} used below gives 61 groups.
            // ReadAllGroupPages needs this number to know how many pages to ask for.
            if (op == 0xD061)
                TimerGroupCount = reply.WordAt(9);
        };
    }
};
// Adds nothing to its base, but gives the tests on the bus a suite name of their own.
class TimerRequestsOnBusTest : public FamilyRequestsOnBusTest {};

TEST_F(TimerRequestsTest, SilentDeviceGetsEveryTryThenTheRequestsOwnMessage)
{
    // Which text a request ends with does not follow from reading or writing: the group remark is
    // a write, yet it ends with the time-out text.
    const QString timeOut = Text("public", "99915");
    const QString notConfirmed = Text("public", "99903");
    // The page request's fourth argument is the number of pages and stretches the wait: 3 gives 3
    // * ReplyTimeoutMs for each of its 4 tries. An empty text means that no message may appear, as
    // when the monitor read gets false as its last argument.
    ExpectSilentDeviceCases({
        {"group member count", [] { return ReadCountGroupMember(Sub, Dev, 300); }, 0xD012, timeOut},
        {"group page waits longer", [] { return ReadManyGroup(Sub, Dev, 0, 3, 0); }, 0xD062, timeOut, 4,
         3 * ReplyTimeoutMs},
        {"group target", [] { return ModifySensorObjectInfo(Sub, Dev, 2, 1, 1, 9, 85, 1, 2, 0, 5); }, 0xD084,
         notConfirmed},
        {"group remark", [] { return ModifyTimerGroupRemark(Sub, Dev, 2, QStringLiteral("Lobby")); }, 0xD080,
         timeOut},
        {"channel enable", [] { return ModifyTimerChannelEnable(Sub, Dev, 0, 1); }, 0xD02E, notConfirmed},
        {"day mode content", [] { return ModifyTimerDayModeContent(Sub, Dev, 1, 1, 2, 3, 4, 0, BytesOf({5})); },
         0xD046, notConfirmed},
        {"monitor logic", [] { return ReadTimerSensorLogicOfMonitor(Sub, Dev, 1, 2, 3, true); }, 0xD070, timeOut},
        {"monitor logic, silent", [] { return ReadTimerSensorLogicOfMonitor(Sub, Dev, 1, 2, 3, false); }, 0xD070,
         {}},
    });
}

TEST_F(TimerRequestsTest, ReadsSetTheirContextAndEchoNumbersBeforeTheyWait)
{
    // The code given here is the answer's, 0xD085, while the silent cases name the request's,
    // 0xD084.
    ExpectContextCases({
        {"group target", [] { return ModifySensorObjectInfo(Sub, Dev, 300, 7, 1, 9, 85, 1, 2, 0, 5); }, 0xD085,
         [] {
             // 300 does not fit in one byte, so a number cut to a byte would show up here as 44.
             EXPECT_EQ(TimerGroupNo, 300);
             EXPECT_EQ(TimerReqTargetNo, 7);
         }},
    });
}

TEST_F(TimerRequestsTest, ClosingEndsTheMonitorReadAsAFailure)
{
    // The flag goes up during the wait, not before the call, so the one frame is already out when
    // closing is noticed.
    clock.At(40, [] { IsAppClosing = true; });
    EXPECT_FALSE(ReadTimerSensorLogicOfMonitor(Sub, Dev, 1, 2, 3, true));
    EXPECT_EQ(transport.Frames.size(), 1u) << "the monitor does not keep the program from closing";
    // The last argument asks for a message on failure, but a read ended by closing stays quiet.
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    Restart();
    IsAppClosing = false;
    // Counting from clock.now puts the event 40 into this request, wherever the clock stands after
    // the restart.
    clock.At(clock.now + 40, [] { IsAppClosing = true; });
    EXPECT_TRUE(ReadCountGroupMember(Sub, Dev, 300)) << "other requests count closing as success";
}

TEST_F(TimerRequestsTest, AllGroupsAreReadInPagesOfThirty)
{
    // The device needs its row in tmpDevice, because the finished read is recorded there in
    // IsHadUpdatedCountGroup.
    SaveSearchedDevice(Sub, Dev, RelayType, 0, 0, true, QStringLiteral("Timer"), true);
    // 61 is the smallest count that needs a third page: 30 + 30 + 1.
    AnswerAt(10, 0xD061, BytesOf({0, 61}));
    for (qint64 at : {20, 30, 40})
        AnswerAt(at, 0xD063);
    // The answers come at once, but each page may take as long as the pages together.
    clock.At(15, [this] { EXPECT_EQ(transport.Frames.size(), 2u); });
    // The check at 15 falls between the count's answer at 10 and the first page's at 20. Two
    // frames by then show that a page is asked for only after the one before it has been answered.
    EXPECT_TRUE(ReadAllGroupPages(Sub, Dev));
    ASSERT_EQ(transport.Frames.size(), 4u);
    EXPECT_EQ(TSent(transport.Frames[0]).View.OperationCode(), 0xD060);
    for (quint8 page = 0; page < 3; ++page) {
        const TSent sent(transport.Frames[page + 1]);
        EXPECT_EQ(sent.View.OperationCode(), 0xD062);
        EXPECT_EQ(sent.Payload, BytesOf({page}));
    }
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select IsHadUpdatedCountGroup from tmpDevice where DeviceID=?"),
                           QStringLiteral("IsHadUpdatedCountGroup"), {Dev}),
              1);

    // A page that fails stops the read; the device is not marked.
    Restart();
    // The first half has set the flag to 1, so without this the last check could not tell a failed
    // read from a finished one.
    ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedCountGroup=0"));
    // 31 groups make two pages, and only the count gets an answer.
    AnswerAt(clock.now + 10, 0xD061, BytesOf({0, 31}));
    EXPECT_FALSE(ReadAllGroupPages(Sub, Dev));
    EXPECT_EQ(transport.Frames.size(), 5u) << "the count once, the first page four times";
    // Frame 0 is the count, so frames 1 and 2 are the first two tries of page 0. With two pages,
    // each try waits two reply times.
    EXPECT_EQ(Gap(1, 2), 2 * ReplyTimeoutMs);
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select IsHadUpdatedCountGroup from tmpDevice"),
                           QStringLiteral("IsHadUpdatedCountGroup")),
              0);
}

TEST_F(TimerRequestsTest, TheModeMonitorPollEndsOnItsReplyAndFailsWhenClosing)
{
    ExpectSilentDeviceCases({{"mode poll", [] { return ReadTimerModeLogicOfMonitor(Sub, Dev, 7, true, 9); }, 0xD06E,
                              Text("public", "99915")},
                             {"mode poll, silent", [] { return ReadTimerModeLogicOfMonitor(Sub, Dev, 7, false, 9); },
                              0xD06E, {}}});
    // Only the 7 travels; the 9 and the message switch stay on this side. Both silent cases send
    // the same byte, so it does not matter which of them left this frame.
    EXPECT_EQ(TSent(transport.Frames[0]).Payload, BytesOf({7}));

    Restart();
    AnswerAt(30, 0xD06F, BytesOf({1}));
    EXPECT_TRUE(ReadTimerModeLogicOfMonitor(Sub, Dev, 1, true, 9));
    EXPECT_EQ(transport.Frames.size(), 1u);

    Restart();
    clock.At(clock.now + 40, [] { IsAppClosing = true; });
    EXPECT_FALSE(ReadTimerModeLogicOfMonitor(Sub, Dev, 1, true, 9)) << "closing ends the poll as a failure";
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(TimerRequestsTest, TheStatusBroadcastTakesTheReplyStateAloneAndLeavesAWaitingRequestAlone)
{
    EXPECT_TRUE(ReadBroadcastTimerStatus(3, 4, 1));
    EXPECT_EQ(transport.Frames.size(), 1u);
    // No pass of the wait loop: the broadcast returns as soon as it is sent.
    EXPECT_EQ(clock.passes, 0);
    EXPECT_TRUE(IsSearchMode);
    // The context code is the call's third argument, and the two address values below are its
    // first two.
    EXPECT_EQ(CurContextCode, 1);
    EXPECT_EQ(CurSubNetID, 3);
    EXPECT_EQ(CurDeviceID, 4);

    ExpectSendWithoutWaitLeavesAWaitingRequestAlone([] { ReadBroadcastTimerStatus(3, 4, 1); }, 0xF12E);
}

TEST_F(TimerRequestsTest, AnErrorGivesEachRequestItsOwnResult)
{
    ExpectErrorCases({
        {"monitor logic", [] { return ReadTimerSensorLogicOfMonitor(Sub, Dev, 1, 2, 3, true); }, false,
         "lost(TfrmMain.ReadTimerSensorLogicOfMonitor)"},
    });
}

TEST_F(TimerRequestsOnBusTest, EveryRequestReachesTheDeviceByteForByteAndEndsOnItsAnswer)
{
    // Two bytes more than the fixed-size day mode can carry: 6 leading bytes and 18 of data make
    // 24, so the last two are cut off.
    const QByteArray dayModeData = Repeated(20, '\x09');
    // Group numbers travel high byte first: 300 is 1, 44. In the group target the last two
    // arguments join into one word, 2 * 60 + 3 = 123, sent as 0, 123, and the 85 moves behind it.
    // Day mode kind 2 drops 0xAA, puts 0xBB in its place and fills the gap with 0. The page count
    // of the group page is not sent. The status broadcast names no answer code, as it waits for
    // none.
    ExpectBusCases({
        {"group member count", [] { return ReadCountGroupMember(Sub, Dev, 300); }, 0xD012, BytesOf({1, 44}), 0xD013},
        {"group count", [] { return ReadCountGroup(Sub, Dev, 0); }, 0xD060, {}, 0xD061},
        {"group page", [] { return ReadManyGroup(Sub, Dev, 3, 1, 0); }, 0xD062, BytesOf({3}), 0xD063},
        {"group members", [] { return ReadGroupMember(Sub, Dev, 300, 5, 10); }, 0xD00A, BytesOf({1, 44, 5, 10}),
         0xD00B},
        {"group target: 10 bytes, the kind last",
         [] { return ModifySensorObjectInfo(Sub, Dev, 300, 7, 1, 9, 85, 4, 5, 2, 3); }, 0xD084,
         BytesOf({1, 44, 7, 1, 9, 4, 5, 0, 123, 85}), 0xD085},
        {"group remark", [] { return ModifyTimerGroupRemark(Sub, Dev, 300, QStringLiteral("Lobby")); }, 0xD080,
         BytesOf({1, 44}) + Remark("Lobby"), 0xD081},
        {"channel enable", [] { return ModifyTimerChannelEnable(Sub, Dev, 0, 1); }, 0xD02E, BytesOf({0, 1}), 0xD02F},
        {"day mode of kind 2: b, then 0",
         [] { return ModifyTimerDayModeContent(Sub, Dev, 2, 6, 0xAA, 0xBB, 0xCC, 0, BytesOf({1, 2, 3})); }, 0xD046,
         BytesOf({2, 6, 0xBB, 0, 0xCC, 0, 1, 2, 3}), 0xD047},
        {"day mode of fixed size: 24 bytes",
         [&] { return ModifyTimerDayModeContent(Sub, Dev, 1, 6, 0xAA, 0xBB, 0xCC, 1, dayModeData); }, 0xD046,
         BytesOf({1, 6, 0xAA, 0xBB, 0xCC, 1}) + Repeated(18, '\x09'), 0xD047},
        {"monitor logic", [] { return ReadTimerSensorLogicOfMonitor(Sub, Dev, 7, 8, 9, true); }, 0xD070,
         BytesOf({7, 8, 9}), 0xD071},
        {"timer status broadcast", [] { return ReadBroadcastTimerStatus(Sub, Dev, 1); }, 0xF12E, {}},
    });
}

} // namespace

} // namespace test_TimerRequests
