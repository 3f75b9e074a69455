// The room family's values go back to their start with the program-wide reset.
#include "tests/support/StateResetCheck.h"
#include "devices/room/protocol/zanRoomState.h"

#include <gtest/gtest.h>

namespace test_RoomState {

namespace {

TEST(RoomState, EveryValueIsBackAtItsStartAfterTheProgramWideReset)
{
    EXPECT_STATE_LIST_RESETS(ZAN_ROOM_STATE);
}

} // namespace

} // namespace test_RoomState
