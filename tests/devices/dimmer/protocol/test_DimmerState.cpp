// The family's shared values come back to their start state with the program-wide ones, through the one reset
// the tests call between cases.
#include "tests/support/StateResetCheck.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/zanPublicVariant.h"
#include "foundation/zanReplyState.h"

#include <gtest/gtest.h>

namespace test_DimmerState {

namespace {

TEST(DimmerState, TheProgramsResetAlsoResetsTheFamilysValues)
{
    HotelChns[9].Text = "x";
    RowChangedFlags.assign(3, 1);
    IsStopChnsRead = true;
    LastReplyCommand = 0x0E;
    ResetPublicVariants();
    EXPECT_TRUE(HotelChns[9].Text.isEmpty());
    EXPECT_TRUE(RowChangedFlags.empty());
    EXPECT_FALSE(IsStopChnsRead);
    EXPECT_EQ(LastReplyCommand, 0);
}

TEST(DimmerState, EveryValueOfTheFamilyIsReset)
{
    EXPECT_STATE_LIST_RESETS(ZAN_DIMMER_STATE);
}

} // namespace

} // namespace test_DimmerState
