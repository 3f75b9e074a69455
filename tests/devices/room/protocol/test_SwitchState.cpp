// The bus switches' values go back to their start with the program-wide reset.
#include "tests/support/StateResetCheck.h"
#include "devices/room/switch/protocol/zanSwitchState.h"

#include <gtest/gtest.h>

namespace test_SwitchState {

namespace {

TEST(SwitchState, EveryValueIsBackAtItsStartAfterTheProgramWideReset)
{
    EXPECT_STATE_LIST_RESETS(ZAN_SWITCH_STATE);
}

} // namespace

} // namespace test_SwitchState
