// The converter family's values go back to their start with the program-wide reset.
#include "tests/support/StateResetCheck.h"
#include "devices/converter/eib/zanEibTable.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "devices/converter/rs485/zan485To232State.h"

#include <gtest/gtest.h>

namespace test_ConverterState {

namespace {

TEST(ConverterState, EveryValueIsBackAtItsStartAfterTheProgramWideReset)
{
    EXPECT_STATE_LIST_RESETS(ZAN_CONVERTER_STATE);
    EXPECT_STATE_LIST_RESETS(ZAN_RS485_STATE);
    EXPECT_STATE_LIST_RESETS(ZAN_EIB_STATE);
}

} // namespace

} // namespace test_ConverterState
