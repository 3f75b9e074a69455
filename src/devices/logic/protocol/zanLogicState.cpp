#include "devices/logic/protocol/zanLogicState.h"

ZAN_LOGIC_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool resetRegistered = RegisterStateReset([] { ZAN_LOGIC_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace
