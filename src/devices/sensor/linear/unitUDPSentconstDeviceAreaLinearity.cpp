/*
 * Turns each linear-sensor operation into one call of the shared request helpers, giving the
 * operation code, the payload and the texts for a timeout. Reads pass a context code along, and
 * writes carry the new value as their only data. The bool tells only how the request went; a value
 * that was read does not come back through these functions.
 */
#include "devices/sensor/linear/unitUDPSentconstDeviceAreaLinearity.h"

#include "comm/frames/zanFrame.h"
#include "devices/sensor/protocol/zanSensorRequestForm.h"

bool ReadSensorCurLevel(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return ReadSensorWithContext(subNetID, deviceID, 0xD800, contextCode, {"ReadSensorCurLevel", SensorNoAnswerText()});
}

bool ModifySensorMaxLevel(quint8 subNetID, quint8 deviceID, quint16 maxLevel)
{
    // The level needs two bytes, since it can exceed 255; the other writes here send a single
    // byte.
    return SendSensorRequest(subNetID, deviceID, 0xD816, WordBytes(maxLevel),
                             {.Name = "ModifySensorMaxLevel", .TimeoutText = SensorNotConfirmedText(),
                              .WatchRefusal = true});
}

bool ModifySensorChangeValue(quint8 subNetID, quint8 deviceID, quint8 changeValue)
{
    return SendSensorRequest(subNetID, deviceID, 0xD81E, BytesOf({changeValue}),
                             {.Name = "ModifySensorChangeValue", .TimeoutText = SensorNotConfirmedText(),
                              .WatchRefusal = true});
}

bool ReadSensorChangeValue(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return ReadSensorWithContext(subNetID, deviceID, 0xD820, contextCode,
                                 {"ReadSensorChangeValue", SensorNoAnswerText()});
}

bool ReadJumpinessValue(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return ReadSensorWithContext(subNetID, deviceID, 0xD830, contextCode, {"ReadJumpinessValue", SensorNoAnswerText()});
}

bool ModifySensorJumpinessValue(quint8 subNetID, quint8 deviceID, quint8 jumpiness)
{
    // The value goes out as given, so the caller has to keep it within MaxJumpiness.
    return SendSensorRequest(subNetID, deviceID, 0xD832, BytesOf({jumpiness}),
                             AsRefusableWrite({"ModifySensorJumpinessValue", SensorNotConfirmedText()}));
}
