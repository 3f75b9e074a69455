#pragma once
// Requests of the motion sensors (device area 8): working mode, the valid flags of a block's targets, the
// master/slave table, the light-on hold (short) time and the ready mode. The form is that of
// unitUDPSentconstDeviceAreaSwitchSensor.h; every time-out shows public/99915, and the reads marked "refusal"
// end at once on the device's refusal with public/99917. The values read are left in the sensor reply fields
// (zanSensorState.h).

#include <QtGlobal>

// 0xD930 -> 0xD931 into MotionSensorMode, which is 0 before each send; refusal.
bool ReadMotionSensorMode(quint8 subNetID, quint8 deviceID);
// 0xD936 [mode, a defSensorMainSubTable ID].
bool ModifyMotionSensorWorkMode(quint8 subNetID, quint8 deviceID, quint8 mode);
// 0xD93E [block] -> 0xD93F: the statuses of universal switches 200-303 into SensorTargetValidBits; refusal.
bool ReadSensorTargetValidBits(quint8 subNetID, quint8 deviceID, quint8 block);

// 0xD95C [row 0-15, valid flag (defValid ID), sub-net ID, device ID].
bool ModifyMotionSensorMainSubTable(quint8 subNetID, quint8 deviceID, quint8 row, quint8 valid, quint8 mainSubNetID,
                                    quint8 mainDeviceID);
// 0xD95E [row] -> 0xD95F into MainSubTableRow; CurObjNo is the row before each send, so another row's answer
// leaves the read waiting; refusal.
bool ReadMotionSensorMainSubTable(quint8 subNetID, quint8 deviceID, quint8 row);

// 0xD944 [short time].
bool ModifySensorShortTime(quint8 subNetID, quint8 deviceID, quint8 shortTime);
// 0xD946 -> 0xD947 into SensorShortTime; refusal.
bool ReadSensorShortTime(quint8 subNetID, quint8 deviceID);
// 0xD948 [128 when the short-time function is on, 0 when off].
bool ModifySensorShortTimeStatus(quint8 subNetID, quint8 deviceID, bool on);
// 0xD94A -> 0xD94B into SensorTimeStatus; refusal.
bool ReadSensorShortTimeStatus(quint8 subNetID, quint8 deviceID);

// 0xD94C [on 1 / off 0, time (one byte)].
bool ModifyMotionSensorMode(quint8 subNetID, quint8 deviceID, bool on, quint8 time);
// 0xD94C [on 1 / off 0, time (16 bits)]: types 122, 125-129 and 131-133.
bool ModifyMotionSensorModeLongTime(quint8 subNetID, quint8 deviceID, bool on, quint16 time);
// 0xD94E -> 0xD94F into ReadyModeActive and ReadyModeTime; refusal.
bool ReadReadyModeFlag(quint8 subNetID, quint8 deviceID);
// 0xD950 [row 0-7 of the ready-mode table, the row's value].
bool ModifyReadyModeRowValue(quint8 subNetID, quint8 deviceID, quint8 row, quint8 value);
// 0xD952 [one byte; 0 from the ready-mode window] -> 0xD953, shown by the open ready-mode window; refusal.
bool ReadTimeForCanUseOrNo(quint8 subNetID, quint8 deviceID, quint8 what);
