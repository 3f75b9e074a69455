// The security family's values go back to their start with the program-wide reset.
#include "tests/support/StateResetCheck.h"
#include "devices/security/protocol/zanSecurityState.h"

#include <gtest/gtest.h>

namespace test_SecurityState {

namespace {

TEST(SecurityState, EveryValueIsBackAtItsStartAfterTheProgramWideReset)
{
    EXPECT_STATE_LIST_RESETS(ZAN_SECURITY_STATE);
}

} // namespace

} // namespace test_SecurityState
