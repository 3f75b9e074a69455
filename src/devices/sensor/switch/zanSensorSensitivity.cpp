/*
 * Converts between the sensitivity byte a device keeps and the level an editor shows. The device
 * type picks one of two inverted scales, so both directions must be given the same type for a
 * level to come back unchanged.
 */
#include "devices/sensor/switch/zanSensorSensitivity.h"

namespace {

constexpr int WideLevels = 114;
constexpr int NarrowLevels = 100;
// The wide range: byte = WideBase - level.
constexpr int WideBase = 115;
// The narrow range: byte = NarrowBase - level, taken modulo 256.
constexpr int NarrowBase = 251;

} // namespace

bool HasWideSensitivityRange(quint16 deviceType)
{
    return deviceType == 120 || deviceType == 122 || deviceType == 123 || (deviceType >= 125 && deviceType <= 133);
}

int MaxSensitivityLevel(quint16 deviceType)
{
    return HasWideSensitivityRange(deviceType) ? WideLevels : NarrowLevels;
}

quint8 SensitivityByteOfLevel(quint16 deviceType, int level)
{
    return HasWideSensitivityRange(deviceType) ? quint8(WideBase - level) : quint8((NarrowBase - level) & 0xFF);
}

int SensitivityLevelOfByte(quint16 deviceType, quint8 stored)
{
    if (HasWideSensitivityRange(deviceType))
        return WideBase - stored;
    // Taking 1 off before the mask and adding it afterwards keeps the result within 1 to 256: byte
    // 250 gives 1, 151 gives 100 and 251 gives 256.
    return ((NarrowBase - 1 - stored) & 0xFF) + 1;
}
