// Which timer frames the reply unit takes, through the dispatcher as the program receives them: only the answer
// to the waiting request, and only for the item the request named. A reply nobody asked for, or one for another
// channel, season, day, mode, position, group or member, is dropped without a message and stores nothing.

#include "tests/devices/timer/protocol/TimerSimTestSupport.h"
#include "tests/devices/timer/protocol/TimerWindowFakes.h"
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "foundation/state/zanReplyState.h"

#include <functional>

namespace test_TimerAskedReplies {

namespace {

using namespace timer_sim;

// The tests feed the dispatcher frames of one scripted timer, either with nothing waiting or timed
// into a running request, and then look at the working tables and the reply globals to see whether
// a frame was taken.
class TimerAskedRepliesTest : public TTimerSimTest {
protected:
    // The scripted timer's frame as the receive path hands it on, with no request waiting.
    static void ArrivesUnasked(quint16 op, const QByteArray& payload)
    {
        // Built as coming from the scripted timer itself, type 104, so the sender gives no reason
        // to drop it.
        const QByteArray frame = DeviceFrame(Sub, Scripted, 104, op, payload);
        DispatchFrame(frame, int(frame.size()), false);
    }
    // Rows the scripted timer (DIndex 3) has in the working tables.
    static int RowsOfScripted()
    {
        // The sum over all these tables shows a stray row wherever it landed. A table the reply
        // unit starts to fill has to be added to the list, or rows in it go unnoticed.
        int rows = 0;
        for (const char* table : {"tmpChannel", "tmpSeason", "tmpDay", "tmpDayDtl", "tmpDayMode", "tmpGroupInDayMode",
                                  "tmpCondition", "tmpSensorGroup", "tmpGroup", "tmpGroupMember", "tmpFeastTable",
                                  "tmpOverDayTable", "tmpRestDayTable", "tmpCurChannelRuningStatus"})
            rows += Field(QStringLiteral("select count(*) from %1 where DIndex=3").arg(QLatin1String(table))).toInt();
        return rows;
    }
};

QByteArray Remark(const char* text)
{
    // Pads with blanks to the 20 bytes of a remark field. A longer text would not be cut and would
    // shift the key bytes that tests append.
    return QByteArray(text).leftJustified(20, ' ');
}

TEST_F(TimerAskedRepliesTest, RepliesNobodyAskedForShowNothingAndStoreNothing)
{
    // The editor open, the scripted timer the last one asked: its frames pass the source check.
    TFakeTimerEditor editor;
    // With these globals naming the scripted timer, a dropped frame proves the rule about waiting
    // requests. Otherwise the source check alone could make the test pass.
    CurSubNetID = Sub;
    CurDeviceID = Scripted;
    CurContextCode = TimerDateContext;
    // -1 is the idle value; a reply that was taken would show here as a changed command.
    LastReplyCommand = -1;
    // Gives the stray remark and enable of channel 2 a row they could change. Without it, an
    // update that finds no row would go unnoticed.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpChannel (DIndex, ChannelIndex) values (3, 2)")));
    for (int i = 0; i < 3; ++i)
        ArrivesUnasked(0xD001, BytesOf({26, 0, 5, 0, 1, 2, 3, 0}));   // month 0
    // The remark and enable below name channel 2, the row that exists, so they cannot fail merely
    // for want of a target.
    ArrivesUnasked(0xD055, Remark("Stray") + BytesOf({2}));
    ArrivesUnasked(0xD02D, BytesOf({0, 2}));
    ArrivesUnasked(0xD03F, BytesOf({1, 1, 3, 31, 0, 2}));
    ArrivesUnasked(0xD029, BytesOf({5, 1, 1, 3, 2}));
    ArrivesUnasked(0xD063, BytesOf({0, 2}) + WordBytes(5) + WordBytes(6));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "no \"Invalid month\" for a date nobody asked for";
    EXPECT_FALSE(editor.Clock);
    EXPECT_TRUE(TimerDateText.isEmpty());
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_EQ(TimerReplyPosition, 0);
    // ifnull keeps the joined text from turning null when no remark is set. The expected "0" is
    // thus an empty remark followed by an enable flag that was never raised.
    EXPECT_EQ(Field(QStringLiteral("select ifnull(Remark, '') || IsHadUpdatedEnable from tmpChannel where DIndex=3")),
              "0");
    EXPECT_EQ(RowsOfScripted(), 1) << "only the channel row put there by the test";
}

TEST_F(TimerAskedRepliesTest, AReplyOfAnotherCodeDuringAWaitIsDropped)
{
    // Waiting for a season, the timer sends its date with month 0: no message; the season still ends the wait.
    TFakeTimerEditor editor;
    // Both answers are scheduled before the request, because the read returns only after its wait
    // has ended.
    ScriptedAnswerAt(10, 0xD001, BytesOf({26, 0, 5, 0, 1, 2, 3, 0}));
    // From month 4 day 1 to month 6 day 30, then season 1 and channel 2, the item the request
    // names.
    ScriptedAnswerAt(20, 0xD03F, BytesOf({4, 1, 6, 30, 1, 2}));
    EXPECT_TRUE(ReadSeasonInfo(Sub, Scripted, 1, 2, TimerSeasonContext));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    // The date reply was not merely silent: its text was not taken over either.
    EXPECT_TRUE(TimerDateText.isEmpty());
    EXPECT_EQ(Field(QStringLiteral("select MonthFrm||'/'||DayFrm||'-'||MonthTo||'/'||DayTo from tmpSeason where DIndex=3 "
                                   "and ChannelIndex=2 and SeasonIndex=1")),
              "4/1-6/30");
}

// Each request is answered first for another item (dropped: nothing stored, the wait goes on), then for its own.
TEST_F(TimerAskedRepliesTest, AReplyForAnotherItemIsDroppedAndTheAskedOneEndsTheWait)
{
    // Both channels get a row, so a remark or enable wrongly taken for channel 3 would have a
    // place to land and be counted.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpChannel (DIndex, ChannelIndex) values (3, 2), (3, 3)")));
    // %1 is filled with the asked mode for one check and with the foreign mode for the other.
    const QString remarkOfMode =
        QStringLiteral("select count(*) from tmpDayMode where DIndex=3 and Mode=%1 and IsHadUpdatedRemark=1");
    // Counts rows by the flag of the content and not by the row alone, because the remark case
    // before it already files a row for mode 5 of the same day.
    const QString contentOfMode =
        QStringLiteral("select count(*) from tmpDayMode where DIndex=3 and Mode=%1 and IsHadUpdateRelayStart=1");
    // Mode keys come in two orders. For day types 0 and 1 it is type, channel, season, day, mode,
    // as in {0, 2, 1, 0, 5}; for a holiday the day precedes the season, so {2, 2, 7, 0, 1} is
    // holiday 7, season 0, mode 1.
    const struct {
        const char* Name;
        std::function<bool()> Run;
        quint16 Reply;
        // Carries the same reply code as the asked answer and differs in the item it names, so
        // only the comparison of the item can reject it.
        QByteArray Other;      // at 10 ms
        QByteArray Asked;      // at 20 ms
        // Every query yields "1" on success. For the twelve mode enables that takes the form
        // count(*) = 12, which SQLite returns as 1 when true.
        QString Stored;        // the rows of the asked item: "1" when stored once
        // Looks for the foreign item by its key or its remark, so a reply stored under the wrong
        // item shows up as well as one stored beside the right one.
        QString OtherStored;   // what would show the other item's row: "0" when none
    } cases[] = {
        {"channel remark of channel 3, not 2",
         [] { return ReadChannelRemark(Sub, Scripted, 2, TimerChannelRemarkContext); }, 0xD055,
         Remark("Three") + BytesOf({3}), Remark("Two") + BytesOf({2}),
         "select count(*) from tmpChannel where DIndex=3 and ChannelIndex=2 and Remark='Two'",
         "select count(*) from tmpChannel where DIndex=3 and Remark='Three'"},
        {"enable of channel 3, not 2", [] { return ReadChannelEnable(Sub, Scripted, 2, 0); }, 0xD02D,
         BytesOf({0, 3}), BytesOf({1, 2}),
         "select count(*) from tmpChannel where DIndex=3 and ChannelIndex=2 and IsEnable=1",
         "select count(*) from tmpChannel where DIndex=3 and ChannelIndex=3 and IsHadUpdatedEnable=1"},
        {"season 1 of channel 3, not of channel 2",
         [] { return ReadSeasonInfo(Sub, Scripted, 1, 2, TimerSeasonContext); }, 0xD03F, BytesOf({1, 1, 3, 31, 1, 3}),
         BytesOf({4, 1, 6, 30, 1, 2}), "select count(*) from tmpSeason where DIndex=3 and ChannelIndex=2",
         "select count(*) from tmpSeason where DIndex=3 and ChannelIndex=3"},
        {"working day of season 0, not 1", [] { return ReadWorkingDayRemark(Sub, Scripted, 1, 2, 226); }, 0xD031,
         Remark("Zero") + BytesOf({0, 2}), Remark("One") + BytesOf({1, 2}),
         "select count(*) from tmpDayDtl where DIndex=3 and SeasonIndex=1 and Remark='One'",
         "select count(*) from tmpDayDtl where DIndex=3 and Remark='Zero'"},
        {"rest day 1, not 0", [] { return ReadRestDayRemark(Sub, Scripted, 2, 1, 0, 226); }, 0xD035,
         Remark("Sunday") + BytesOf({1, 2, 1}), Remark("Saturday") + BytesOf({1, 2, 0}),
         "select count(*) from tmpDayDtl where DIndex=3 and DayType=1 and DayDtl=0 and Remark='Saturday'",
         "select count(*) from tmpDayDtl where DIndex=3 and Remark='Sunday'"},
        {"holiday 4, not 5", [] { return ReadFeastRemark(Sub, Scripted, 5, 2, 226); }, 0xD03B,
         Remark("Four") + BytesOf({4, 2}), Remark("Five") + BytesOf({5, 2}),
         "select count(*) from tmpDayDtl where DIndex=3 and DayType=2 and DayDtl=5",
         "select count(*) from tmpDayDtl where DIndex=3 and DayType=2 and DayDtl=4"},
        {"rest-day entry of season 2, not 1", [] { return ReadRestDaySetup(Sub, Scripted, 2, 1, 0, 0); }, 0xD025,
         BytesOf({6, 2, 2, 0}), BytesOf({0, 2, 1, 0}),
         "select count(*) from tmpRestDayTable where DIndex=3 and SeasonIndex=1 and WeekID=0",
         "select count(*) from tmpRestDayTable where DIndex=3 and SeasonIndex=2"},
        {"holiday position 4 of channel 2, not 3", [] { return ReadFeastTable(Sub, Scripted, 2, 3, 0); }, 0xD029,
         BytesOf({1, 1, 0, 4, 2}), BytesOf({5, 1, 1, 3, 2}),
         "select count(*) from tmpFeastTable where DIndex=3 and PositionIndex=3 and QtyMonth=5",
         "select count(*) from tmpFeastTable where DIndex=3 and PositionIndex=4"},
        {"over-day position 9 of channel 3, not of 2", [] { return ReadOverDayTable(Sub, Scripted, 2, 9, 0); }, 0xD069,
         BytesOf({3, 9, 1, 1, 0, 0}), BytesOf({2, 9, 12, 31, 23, 0}),
         "select count(*) from tmpOverDayTable where DIndex=3 and ChannelIndex=2 and PositionIndex=9",
         "select count(*) from tmpOverDayTable where DIndex=3 and ChannelIndex=3"},
        {"mode remark of mode 4, not 5",
         [] { return ReadDayModeRemark(Sub, Scripted, 0, 2, 1, 0, 5, TimerModeRemarkContext); }, 0xD041,
         Remark("Four") + BytesOf({0, 2, 1, 0, 4}), Remark("Five") + BytesOf({0, 2, 1, 0, 5}), remarkOfMode.arg(5),
         remarkOfMode.arg(4)},
        {"holiday mode remark: day 7 first, then the season",
         [] { return ReadDayModeRemark(Sub, Scripted, 2, 2, 0, 7, 1, TimerModeRemarkContext); }, 0xD041,
         Remark("Day six") + BytesOf({2, 2, 6, 0, 1}), Remark("Day seven") + BytesOf({2, 2, 7, 0, 1}),
         "select count(*) from tmpDayMode where DIndex=3 and DayType=2 and DayDtl=7",
         "select count(*) from tmpDayMode where DIndex=3 and DayType=2 and DayDtl=6"},
        {"content of mode 4, not 5",
         [] { return ReadDayModeContent(Sub, Scripted, 0, 2, 1, 0, 5, 0, TimerContentContextB); }, 0xD045,
         QByteArray(22, '\0') + QByteArray(34, '\0') + BytesOf({0, 2, 1, 0, 4}),
         QByteArray(22, '\0') + QByteArray(34, '\0') + BytesOf({0, 2, 1, 0, 5}), contentOfMode.arg(5),
         contentOfMode.arg(4)},
        {"sensor group 3 of mode 5, not 2",
         [] { return ReadDayModeContent(Sub, Scripted, 0, 2, 1, 0, 5, 3, TimerSensorGroupContext); }, 0xD045,
         QByteArray(18, '\0') + BytesOf({0, 2, 1, 0, 5, 2}), QByteArray(18, '\0') + BytesOf({0, 2, 1, 0, 5, 3}),
         "select count(*) from tmpSensorGroup where DIndex=3 and Mode=5 and SensorGroupIndex=3",
         "select count(*) from tmpSensorGroup where DIndex=3 and SensorGroupIndex=2"},
        {"mode enables of the rest day 1, not 0",
         [] { return ReadTimerAllModeEnable(Sub, Scripted, 1, 2, 1, 1, 0, true); }, 0xD06D,
         BytesOf({2, 1, 1, 0}) + QByteArray(12, '\1'), BytesOf({2, 1, 1, 1}) + QByteArray(12, '\1'),
         "select count(*) = 12 from tmpDayMode where DIndex=3 and DayType=1 and DayDtl=1",
         "select count(*) from tmpDayMode where DIndex=3 and DayType=1 and DayDtl=0"},
        {"remark of group 6, not 5", [] { return ReadGroupRemark(Sub, Scripted, 5); }, 0xD083,
         WordBytes(6) + Remark("Six"), WordBytes(5) + Remark("Five"),
         "select count(*) from tmpGroup where DIndex=3 and GroupName=5 and Remark='Five'",
         "select count(*) from tmpGroup where DIndex=3 and GroupName=6"},
        {"member 1 of group 5, not member 2", [] { return ReadGroupMemberNew(Sub, Scripted, 5, 2); }, 0xD087,
         WordBytes(5) + BytesOf({1, 1, 9, 1, 0, 0, 0, 4}), WordBytes(5) + BytesOf({2, 1, 9, 1, 0, 0, 0, 4}),
         "select count(*) from tmpGroupMember where DIndex=3 and GroupName=5 and GroupMemberIndex=2",
         "select count(*) from tmpGroupMember where DIndex=3 and GroupMemberIndex=1"},
        {"members of group 6, not 5", [] { return ReadGroupMember(Sub, Scripted, 5, 0, 1); }, 0xD00B,
         BytesOf({0xF8, 0}) + WordBytes(6) + BytesOf({0, 1, 1, 9, 1, 0, 0, 0, 4}),
         BytesOf({0xF8, 0}) + WordBytes(5) + BytesOf({0, 1, 1, 9, 1, 0, 0, 0, 4}),
         "select count(*) from tmpGroupMember where DIndex=3 and GroupName=5 and GroupMemberIndex=1",
         "select count(*) from tmpGroupMember where DIndex=3 and GroupName=6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        // The times of each case count from zero: the foreign answer at 10, the look at the
        // request at 15, the asked answer at 20.
        clock.now = 0;
        ScriptedAnswerAt(10, c.Reply, c.Other);
        ScriptedAnswerAt(20, c.Reply, c.Asked);
        // Falls between the two answers. If the foreign one had ended the wait, the request would
        // no longer be pending here.
        clock.At(15, [] { EXPECT_TRUE(IsRequestPending()) << "the other item ends no wait"; });
        // Runs the clock through all the scheduled events before it returns, so the checks after
        // it see the final state.
        EXPECT_TRUE(c.Run());
        EXPECT_GE(clock.now, 20) << "ended on the asked item";
        // Dropping a reply must not trigger another try: the request goes out once and simply
        // keeps waiting.
        EXPECT_EQ(loop.Frames.size(), 1u);
        // Field gives the query result as text, hence the comparison with "1" instead of a number.
        EXPECT_EQ(Field(c.Stored), "1");
        EXPECT_EQ(Field(c.OtherStored), "0");
    }
}

} // namespace

} // namespace test_TimerAskedReplies
