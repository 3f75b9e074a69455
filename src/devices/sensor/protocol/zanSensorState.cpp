/*
 * Defines the shared sensor values from the list in the header, registers their reset, and maps
 * universal switch numbers to their flag entries.
 */
#include "devices/sensor/protocol/zanSensorState.h"

#include <stdexcept>
#include <string>

ZAN_SENSOR_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool sensorStateResetRegistered = RegisterStateReset([] { ZAN_SENSOR_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace

bool IsSensorTargetSwitch(int switchNo)
{
    return switchNo >= FirstSensorTargetSwitch && switchNo <= LastSensorTargetSwitch;
}

quint8& SensorTargetValidBit(int switchNo)
{
    if (!IsSensorTargetSwitch(switchNo))
        throw std::out_of_range("universal switch " + std::to_string(switchNo) + " has no sensor target flag");
    // The array counts from 1: switch 200 is entry 1 and switch 303 entry 104.
    return SensorTargetValidBits[std::size_t(switchNo - FirstSensorTargetSwitch + 1)];
}
