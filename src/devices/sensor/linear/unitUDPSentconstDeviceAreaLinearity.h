#pragma once
// Requests of the linear sensors (device area 15): current and maximum level, change value and jumpiness. The
// form is that of unitUDPSentconstDeviceAreaSwitchSensor.h (delays, blocks, targets and the enable switch come
// from there); no refusal is watched. Reads put their context code into CurContextCode and time out with
// public/99915, writes with public/99903.

#include <QtGlobal>

// 0xD800 -> 0xD801, shown by the open maximum-level dialog.
bool ReadSensorCurLevel(quint8 subNetID, quint8 deviceID, quint16 contextCode);
// 0xD816 [maximum level, 16 bits]; refusal watched.
bool ModifySensorMaxLevel(quint8 subNetID, quint8 deviceID, quint16 maxLevel);
// 0xD81E [change value]; refusal watched.
bool ModifySensorChangeValue(quint8 subNetID, quint8 deviceID, quint8 changeValue);
// 0xD820 -> 0xD821, into tmpDevice.
bool ReadSensorChangeValue(quint8 subNetID, quint8 deviceID, quint16 contextCode);
// The highest jumpiness, in percent.
inline constexpr int MaxJumpiness = 50;
// 0xD830 -> 0xD831, into tmpDevice.
bool ReadJumpinessValue(quint8 subNetID, quint8 deviceID, quint16 contextCode);
// 0xD832 [jumpiness].
bool ModifySensorJumpinessValue(quint8 subNetID, quint8 deviceID, quint8 jumpiness);
