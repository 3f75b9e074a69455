// The IR family's values go back to their start with the program-wide reset.
#include "tests/support/StateResetCheck.h"
#include "devices/remote/protocol/zanRemoteState.h"

#include <gtest/gtest.h>

namespace test_RemoteState {

namespace {

TEST(RemoteState, EveryValueIsBackAtItsStartAfterTheProgramWideReset)
{
    EXPECT_STATE_LIST_RESETS(ZAN_REMOTE_STATE);
}

} // namespace

} // namespace test_RemoteState
