// The family's shared values come back to their start state with the program-wide ones, through the one reset
// the tests call between cases; the echoes of its answers are cleared before every send.
#include "tests/support/StateResetCheck.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/state/zanReplyState.h"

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

// An echo left by an earlier answer would end the next request's wait at once.
TEST(DimmerState, TheEchoesOfTheAnswersAreClearedBeforeEverySend)
{
    QueReplyZoneNo = 2;
    QueReplyQueNo = 3;
    QueReplySeriesZone = 4;
    QueReplyStepNo = 5;
    QueReplySeriesNo = 6;
    QueReqZoneNo = 2;
    ResetReplyState();
    EXPECT_EQ(QueReplyZoneNo, 0);
    EXPECT_EQ(QueReplyQueNo, 0xFFFF) << "no scene";
    EXPECT_EQ(QueReplySeriesZone, 0);
    EXPECT_EQ(QueReplyStepNo, 0);
    EXPECT_EQ(QueReplySeriesNo, 0);
    EXPECT_EQ(QueReqZoneNo, 2) << "what the request asked for stays";
}

} // namespace

} // namespace test_DimmerState
