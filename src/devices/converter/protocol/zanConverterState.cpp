#include "devices/converter/protocol/zanConverterState.h"

ZAN_CONVERTER_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool resetRegistered = RegisterStateReset([] { ZAN_CONVERTER_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace
