#include "devices/sensor/area30/protocol/zanSensorHState.h"

ZAN_SENSORH_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool sensorHStateResetRegistered = RegisterStateReset([] { ZAN_SENSORH_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace
