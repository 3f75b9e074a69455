#include "devices/room/protocol/zanRoomState.h"

ZAN_ROOM_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool roomStateResetRegistered = RegisterStateReset([] { ZAN_ROOM_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace
