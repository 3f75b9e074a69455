#include "devices/sensor/twelve/zan12ChannelSensorState.h"

ZAN_12CHANNEL_SENSOR_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool twelveChannelSensorStateResetRegistered =
    RegisterStateReset([] { ZAN_12CHANNEL_SENSOR_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace
