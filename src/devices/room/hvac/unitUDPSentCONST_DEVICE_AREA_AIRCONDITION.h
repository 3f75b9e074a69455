#pragma once
// The HVAC controllers' requests (device area 21). ReceiveUDPOfAirCondition records their answers.
//
// Every request sets the expected source to the device, makes up to 4 tries of 2000 ms and then shows its
// time-out text (public/99915; the broadcast settings frmMainZanVelmora/00959) without a caption. A refusal
// (0xF5 where the answer carries a status) ends it at once with public/99917. True on the answer or while the
// program closes; false on a time-out, a refusal, while another request waits, or after an error (shown
// followed by the request's name in parentheses).

#include "comm/requests/zanPollRead.h"

#include <QtGlobal>

// 0xEC50 -> 0xEC51 (status and the measured temperature).
bool ReadAirConditionStatus(quint8 subNetID, quint8 deviceID);
// The same as a turn of the control page's poll: one try, no message (zanPollRead).
TPollRead PollAirConditionStatus(quint8 subNetID, quint8 deviceID);
// 0xEC52 [set temperature, whole degrees] -> 0xEC53.
bool ModifyAirConditionTemperature(quint8 subNetID, quint8 deviceID, quint8 temperature);
// 0xEC54 [fan speed 0..3, cool/heat flag] -> 0xEC55.
bool ModifyAirConditionMode(quint8 subNetID, quint8 deviceID, quint8 fanSpeed, quint8 coolHeat);

// The automatic/manual choice is the device's universal switch 1: 0xE01C [1, value] -> 0xE01D.
inline constexpr quint8 AirConditionAutoSwitchNo = 1;
inline constexpr quint8 AirConditionManual = 0x00;
inline constexpr quint8 AirConditionAutomatic = 0xFF;
bool ModifyAirConditionAuto(quint8 subNetID, quint8 deviceID, quint8 value);

// Read 0xE0F8 -> 0xE0F9 (AirBroadcastTempRead); write 0xE0FA [the 4 bytes of AirBroadcastTempWrite] -> 0xE0FB.
enum class TBroadcastAccess : quint8 { Read = 0, Write = 1 };
bool ReadModifyTemperatureBroadcast(quint8 subNetID, quint8 deviceID, TBroadcastAccess access);
