// The logic family's values go back to their start with the program-wide reset.
#include "tests/support/StateResetCheck.h"
#include "devices/logic/protocol/zanLogicState.h"

#include <gtest/gtest.h>

namespace test_LogicState {

namespace {

TEST(LogicState, EveryValueIsBackAtItsStartAfterTheProgramWideReset)
{
    EXPECT_STATE_LIST_RESETS(ZAN_LOGIC_STATE);
}

} // namespace

} // namespace test_LogicState
