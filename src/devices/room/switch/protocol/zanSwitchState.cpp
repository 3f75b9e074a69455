#include "devices/room/switch/protocol/zanSwitchState.h"

ZAN_SWITCH_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool switchStateResetRegistered = RegisterStateReset([] { ZAN_SWITCH_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace
