#include "devices/sensor/linear/zanSensorLinearityState.h"

ZAN_LINEAR_SENSOR_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool linearSensorStateResetRegistered =
    RegisterStateReset([] { ZAN_LINEAR_SENSOR_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace
