// The dimmer family's scene, sequence, power-on, channel and load requests: against scripted answers: how each
// ends without an answer, its context, its errors.
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/load/zanLoadRequests.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "devices/dimmer/protocol/zanPowerOnResumeRequests.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "foundation/text/zanError.h"

#include <functional>

namespace test_DimmerFamilyRequests {

namespace {

using namespace family_requests;

// Calls the dimmer family's request functions one by one against a scripted transport and clock,
// and checks the frames, messages, return values and shared reply state they leave. The broad
// checks are tables: each row holds a label, a lambda that makes the call and the outcome expected
// of it, and a helper of the shared fixture runs the rows. The other tests first script an answer
// or a clock event, then make one call, because the request waits inside that call. The class adds
// nothing to its base and serves to group these tests under their own name.
class DimmerFamilyRequestsTest : public FamilyRequestsTest {};

// Each row gives the operation code expected in the request and the message expected once the
// tries run out; an empty message means the request must end quietly. The 1 and 5 in the single
// channel rows are the expected numbers of tries, without and with the retry flag.
TEST_F(DimmerFamilyRequestsTest, SilentDeviceGetsEveryTryThenTheRequestsOwnMessage)
{
    // The lambdas capture this array by reference, so it has to outlive the helper call. Its four
    // bytes match the channel count of 4 that those requests pass.
    const QByteArray levels = BytesOf({10, 20, 30, 40});
    const QString timeOut = Text("public", "99915");
    // A closing false does not mean silence in every request: the scene remark, maximum levels and
    // wiring table rows pass false and still expect a message.
    ExpectSilentDeviceCases({
        {"free sequence memory", [] { return ReadSeriesLeftCountRoom(Sub, Dev, 138); }, 0xF070, MainText("00932")},
        {"resume sequence", [] { return ResumeSeries(1, 2, Sub, Dev, true); }, 0xF06E, MainText("00936")},
        {"resume sequence, silent", [] { return ResumeSeries(1, 2, Sub, Dev, false); }, 0xF06E, {}},
        {"power-on kinds", [] { return ReadPowerOnResumeQueFlag(Sub, Dev, 22, true); }, 0xF051, MainText("00938")},
        {"power-on scenes, silent", [] { return ReadPowerOnResumeQue(Sub, Dev, 23, false); }, 0xF055, {}},
        {"power-on scenes", [] { return ReadPowerOnResumeQue(Sub, Dev, 23, true); }, 0xF055, MainText("00939")},
        {"power-on kinds write", [] { return ModifyPowerOnResumeQueFlag(Sub, Dev, BytesOf({1, 0})); }, 0xF053,
         MainText("00940")},
        {"end of preview", [] { return EndPreviewQue(1, 300, Sub, Dev, true, true, 512); }, 0x1122, MainText("00950")},
        {"scene remark", [] { return ModifyQueRemark(Sub, Dev, 1, 2, QStringLiteral("Dinner"), false); }, 0xF026,
         MainText("00968")},
        {"scene", [&] { return ModifyQueOfZone(Sub, Dev, 4, 1, 2, 0, 3, levels, true, 5); }, 0x1001, MainText("00980")},
        {"maximum levels", [&] { return ModifyChnsMaxLevel(Sub, Dev, 4, levels, false); }, 0xF022, MainText("00974")},
        {"power-on delays", [&] { return ModifyChnsPowerOnDelayTime(Sub, Dev, 4, levels, RelayType); }, 0xF041,
         MainText("00976")},
        {"turn-on delays of a hotel model", [&] { return ModifyChnsTurnOnDelayTime(Sub, Dev, 4, levels, HotelType); },
         0xE90A, MainText("00977")},
        {"wiring table", [] { return ReadChnsDistributeTable(Sub, Dev, 67, 5, 2, false); }, 0xF059, timeOut},
        {"DMX group remark", [] { return Modify96ChannelGroupRemark(Sub, Dev, 3, QStringLiteral("Stage")); }, 0xF906,
         timeOut},
        {"load power", [] { return ReadLoadPower(Sub, Dev, 1, true); }, 0xE025, MainText("00942")},
        {"load information", [] { return ReadLoadInfo(Sub, Dev, 1, true); }, 0xE027, MainText("00943")},
        {"load test", [] { return StartLoadTest(Sub, Dev, true); }, 0xE029, MainText("00944")},
        {"load test, silent", [] { return StartLoadTest(Sub, Dev, false); }, 0xE029, {}},
        {"single channel without retry", [] { return SetSingleChannel(Sub, Dev, 2, 50, true, false); }, 0x0031, {},
         1},
        {"single channel with retries", [] { return SetSingleChannel(Sub, Dev, 2, 50, true, true); }, 0x0031,
         Text("frmViewLoadPst", "00023"), 5, ReplyTimeoutMs, QString()},
        {"single channel with retries, silent", [] { return SetSingleChannel(Sub, Dev, 2, 50, false, true); },
         0x0031, {}, 5},
    });
}

// Here the code in each row is the answer's, one above the request's: load power is asked with
// 0xE025 and answered with 0xE026.
TEST_F(DimmerFamilyRequestsTest, ReadsSetTheirContextAndEchoNumbersBeforeTheyWait)
{
    // Both hotel delays are answered with 0xE90B, so only CurObjNo tells them apart: 4 for
    // power-on, 3 for turn-on.
    ExpectContextCases({
        {"load power", [] { return ReadLoadPower(Sub, Dev, 7, true); }, 0xE026, [] { EXPECT_EQ(CurContextCode, 7); }},
        {"DMX group remark", [] { return Modify96ChannelGroupRemark(Sub, Dev, 12, QStringLiteral("x")); }, 0xF907,
         [] { EXPECT_EQ(CurChnsNo, 12); }},
        {"hotel power-on delay", [] { return ModifyChnsPowerOnDelayTime(Sub, Dev, 1, BytesOf({9}), HotelType); },
         0xE90B, [] { EXPECT_EQ(CurObjNo, 4); }},
        {"hotel turn-on delay", [] { return ModifyChnsTurnOnDelayTime(Sub, Dev, 1, BytesOf({9}), HotelType); },
         0xE90B, [] { EXPECT_EQ(CurObjNo, 3); }},
    });
}

TEST_F(DimmerFamilyRequestsTest, RefusedChannelDelayStopsAtOnce)
{
    // The answer carries the matching code 0xF042, but its payload byte 0xF5 makes the call fail.
    // The single frame shows that a refusal is not retried as silence is, and the message differs
    // from the time-out's.
    AnswerAt(30, 0xF042, BytesOf({0xF5}));
    EXPECT_FALSE(ModifyChnsPowerOnDelayTime(Sub, Dev, 2, BytesOf({1, 2}), RelayType));
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
}

TEST_F(DimmerFamilyRequestsTest, LoadTestEndsWhenItsWindowStops)
{
    // The flag is set while the request is waiting, so the call returns true with no answer
    // received. Messages are switched on here, so the empty list shows that a stop is not reported
    // as a time-out.
    clock.At(50, [] { IsStop24ChnsLoadCheck = true; });
    EXPECT_TRUE(StartLoadTest(Sub, Dev, true));
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(DimmerFamilyRequestsTest, SingleChannelKeepsItsReplyForTheCaller)
{
    // An answer without payload is enough for success. LastReplyCommand must still hold 0x0032
    // afterwards, or a caller could not see which reply came.
    AnswerAt(30, 0x0032);
    EXPECT_TRUE(SetSingleChannel(Sub, Dev, 2, 50, true, true));
    EXPECT_EQ(LastReplyCommand, 0x0032) << "no reset after the request";
}

TEST_F(DimmerFamilyRequestsTest, APreviewLeavesAWaitingRequestAlone)
{
    // The preview is sent without waiting, so it must not disturb the reply state of a request
    // that is still waiting.
    ExpectSendWithoutWaitLeavesAWaitingRequestAlone([] { PreviewQue(5, 6, BytesOf({1, 2}), false, 4); }, 0xF074);
}

TEST_F(DimmerFamilyRequestsTest, AnErrorGivesEachRequestItsOwnResult)
{
    const QByteArray levels = BytesOf({1, 2});
    // Each row's flag is the expected return value, followed by the expected error text. True from
    // the sequence memory read is therefore no proof that data arrived, while the scene write
    // turns the same kind of error into false.
    ExpectErrorCases({
        {"a read still reports success", [] { return ReadSeriesLeftCountRoom(Sub, Dev, 138); }, true,
         "lost(TfrmMain.ReadSeriesLeftCountRoom)"},
        {"a write reports failure", [&] { return ModifyQueOfZone(Sub, Dev, 2, 1, 1, 0, 0, levels, false, 0); }, false,
         "lost(TfrmMain.ModifyQueOfZone)"},
        {"single channel says nothing", [] { return SetSingleChannel(Sub, Dev, 1, 1, true, true); }, true, {}},
    });

    // Data shorter than the request needs is an error before anything is sent (a scene's levels are the zone's
    // and fill up to the channel count instead).
    Restart();
    // Two level bytes are passed for four channels.
    EXPECT_FALSE(ModifyChnsMaxLevel(Sub, Dev, 4, levels, true));
    EXPECT_TRUE(transport.Frames.empty());
    EXPECT_EQ(TestMessages().Errors.size(), 1);
}

} // namespace

} // namespace test_DimmerFamilyRequests
