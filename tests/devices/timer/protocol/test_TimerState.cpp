// The timer family's shared reply fields go back to their start state with every other shared value.

#include "tests/support/StateResetCheck.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "foundation/state/zanPublicVariant.h"

#include <gtest/gtest.h>

namespace test_TimerState {

namespace {

TEST(TimerState, TheProgramWideResetClearsTheTimerFields)
{
    TimerReplyPosition = TimerReplyChannel = TimerReplySeason = 255;
    TimerMonitorChanged = true;
    TimerSunsetText = QStringLiteral("18:5");
    TimerGroupCount = 40;

    ResetPublicVariants();

    EXPECT_EQ(TimerReplyPosition, 0);
    EXPECT_EQ(TimerReplyChannel, 0);
    EXPECT_EQ(TimerReplySeason, 0);
    EXPECT_FALSE(TimerMonitorChanged);
    EXPECT_TRUE(TimerSunsetText.isEmpty());
    EXPECT_EQ(TimerGroupCount, 0);
}

TEST(TimerState, EveryValueIsBackAtItsStartAfterTheProgramWideReset)
{
    EXPECT_STATE_LIST_RESETS(ZAN_TIMER_STATE);
}

} // namespace

} // namespace test_TimerState
