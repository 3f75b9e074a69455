// The room-division window's values go back to their start with the program-wide reset.
#include "tests/support/StateResetCheck.h"
#include "devices/room/division/zanDivisionState.h"

#include <gtest/gtest.h>

namespace test_DivisionState {

namespace {

TEST(DivisionState, EveryValueIsBackAtItsStartAfterTheProgramWideReset)
{
    EXPECT_STATE_LIST_RESETS(ZAN_DIVISION_STATE);
}

} // namespace

} // namespace test_DivisionState
