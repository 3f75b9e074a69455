// The control-target editor's values go back to their start with the program-wide reset.
#include "tests/support/StateResetCheck.h"
#include "devices/targets/protocol/zanTargetsState.h"

#include <gtest/gtest.h>

namespace test_TargetsState {

namespace {

TEST(TargetsState, EveryValueIsBackAtItsStartAfterTheProgramWideReset)
{
    EXPECT_STATE_LIST_RESETS(ZAN_TARGETS_STATE);
}

} // namespace

} // namespace test_TargetsState
