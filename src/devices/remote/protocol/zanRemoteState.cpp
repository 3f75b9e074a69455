#include "devices/remote/protocol/zanRemoteState.h"

ZAN_REMOTE_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool resetRegistered = RegisterStateReset([] { ZAN_REMOTE_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace
