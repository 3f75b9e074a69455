#pragma once
// Sensor requests that the main window holds for the sensor editors: the multi-function sensor's power-on
// state, a sensor block, the maximum level and a target of a 12-channel sensor. Same request form as the scene
// requests (zanQueRequests.h); time-out texts public/99915 unless said otherwise. An error ends any of them
// with false: a read that met one has brought nothing back.

#include <QtGlobal>

// 0xD201 without payload, reply 0xD202; the time-out text only when asked.
bool ReadMultiSensorPowerOnResume(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage);
// 0xD812 [block], reply 0xD813 (the block record, stored by the sensor reply unit); CurSensorBlockNo is the
// block; the time-out text only when asked.
bool ReadSensorBlockInfo(quint8 subNetID, quint8 deviceID, quint8 block, quint16 contextCode, bool showMessage);
// 0xD81A without payload, reply 0xD81B.
bool ReadSensorMaxLevel(quint8 subNetID, quint8 deviceID, quint16 contextCode);

// One target of a 12-channel sensor (or of the security module 3055): 0xD21E with
// [first, second, target index, kind, target sub-net, target device, parameter 1, parameter 2, run time (2 bytes,
// minutes x 60 + seconds)]; for device type 3055 the extra byte follows the first number (11 bytes). Before each
// send the three echo values ReplyEchoNo1..3 are set to 255; the write is done once the sensor reply unit has
// echoed the first number, the second number and the target index, all three (an echo of another target's write
// confirms nothing). A refusal ends it at once with public/99918, the last time-out shows public/99903; an error
// gives false.
bool Modify12SensorObjectInfo(quint8 subNetID, quint8 deviceID, quint8 first, quint8 second, quint8 targetIndex,
                              quint8 targetSubNetID, quint8 targetDeviceID, quint8 kind, quint8 parameter1,
                              quint8 parameter2, quint8 minutes, quint8 seconds, quint16 deviceType, quint8 extra);
