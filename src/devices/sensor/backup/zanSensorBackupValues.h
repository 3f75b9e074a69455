#pragma once
// What the sensors' backup reads and restore writes agree on: the universal switch that holds a sensor's enable,
// the blocks a linear sensor has, and the inputs of the 12-channel sensors.

#include "foundation/catalogue/zanDeviceCaps.h"

#include <QtGlobal>

// The switch sensors' device area (the linear sensors are area 15).
inline constexpr quint8 SwitchSensorArea = 8;
inline constexpr quint8 SwitchSensorEnableSwitch = 255;
inline constexpr quint8 LinearSensorEnableSwitch = 1;
inline constexpr quint8 LinearSensorBlocks = 8;
// The row of tmpSensorTypeInfo that the delay replies fill and the switch sensor's restore sends its delays from.
inline constexpr const char* SensorDelayRowSql = "SensorType=0 and ActionType=1";
// The progress moves on at every fifth target (the 0th, 5th, 10th, ...).
inline constexpr int SensorTargetsAProgressStep = 5;

// The states of a 12-channel sensor's input: its two switching states and the analog row.
inline constexpr quint8 InputOnState = 1;
inline constexpr quint8 InputOffState = 0;
inline constexpr quint8 InputAnalogState = 2;
// Types 94 and 116 have analog inputs 4 to 13 besides their contacts.
inline constexpr quint8 FirstAnalogInput = 4;
inline constexpr quint8 LastAnalogInput = 13;

inline bool HasAnalogInputs(quint16 deviceType)
{
    return deviceType == 94 || deviceType == 116;
}

// The input of the module's channel i: type 93 counts its inputs backwards.
inline quint8 InputOfChannel(quint16 deviceType, int channel)
{
    return quint8(deviceType == 93 ? ReverseIndex3(channel) : channel);
}

// A broadcast scene target (kind 5) goes to every zone: its first parameter is sent as 255.
inline quint8 SentFirstParameter(quint8 kind, quint8 firstParameter)
{
    constexpr quint8 BroadcastSceneKind = 5;
    constexpr quint8 AllZones = 255;
    return kind == BroadcastSceneKind ? AllZones : firstParameter;
}
