#pragma once
// The control object and the key groups of IR senders and remote sensors (device area 13). Each sends one
// frame, waits for its reply (op + 1) up to four times 2000 ms, ends at once on a refusal with public/99917 and
// returns true when the device answered; what a read brings back the reply unit leaves in the IR values
// (zanRemoteState.h) or tmpRemoteEditGroup.

#include <QtGlobal>

// Control object. The key reads and write set CurDeviceType := the type and IRSenderKeyCount := 0.
bool ReadRemoteD962(quint8 subNetID, quint8 deviceID, quint16 deviceType);   // -> ControlKeyNo1/2; frmRemoteSender/03849
bool ReadRemoteD964(quint8 subNetID, quint8 deviceID, quint16 deviceType);   // -> ControlObjState...; 03850
// The key write's answer is taken whatever it holds but a refusal beside `which` (behind it or in front of it) or
// alone.
bool ModifyRemoteD960(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 which, quint8 value); // 03850
// Waiting time and standby current (public/99915); their replies come from the type CurDeviceType names.
bool ReadNewAirControlD970(quint8 subNetID, quint8 deviceID);                // -> ControlObjTimeValue, ...EleValue
bool ModifyNewAirControlD972(quint8 subNetID, quint8 deviceID, quint8 value1, quint8 value2);
bool ReadNewAirControlD974(quint8 subNetID, quint8 deviceID);                // -> ControlObjNewEleValue

// Key groups (20 groups; keys from 1). Time-out public/99915.
bool ReadRemoteEditGroupTime(quint8 subNetID, quint8 deviceID, quint8 groupIndex);          // -> RemoteGroupTime
bool ModifilyRemoteEditGroupTime(quint8 subNetID, quint8 deviceID, quint8 groupIndex, quint8 time);
bool ReadRemoteEditGroup(quint8 subNetID, quint8 deviceID, quint8 keyIndex);                // -> tmpRemoteEditGroup
bool ModifilyRemoteEditGroup(quint8 subNetID, quint8 deviceID, quint8 group, quint8 value, quint8 keyIndex);
bool DeleteRemoteEditGroup(quint8 subNetID, quint8 deviceID, quint8 keyIndex);
bool SendRemoteEditGroup(quint8 subNetID, quint8 deviceID, quint8 group, quint8 value, quint8 byte3, quint8 byte4);
