#include "devices/room/division/zanDivisionState.h"

ZAN_DIVISION_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool divisionStateResetRegistered = RegisterStateReset([] { ZAN_DIVISION_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace
