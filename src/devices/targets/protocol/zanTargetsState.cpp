#include "devices/targets/protocol/zanTargetsState.h"

ZAN_TARGETS_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool resetRegistered = RegisterStateReset([] { ZAN_TARGETS_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace
