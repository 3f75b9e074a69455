#include "devices/converter/rs485/zan485To232State.h"

ZAN_RS485_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the value it resets.
const bool rs485ResetRegistered = RegisterStateReset([] { ZAN_RS485_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace
