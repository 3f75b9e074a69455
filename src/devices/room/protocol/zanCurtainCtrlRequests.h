#pragma once
// The fresh-air and module-control requests of the curtain controllers (device area 5); the curtain channel
// requests are shared with the hotel module (comm/requests/zanCurtainRequests.h, comm/requests/zanChannelRemarkRequests.h).
// ReceiveUDPOfCurtainCtrl records the answers and fills the records of zanCurtainRecords.h.
//
// Every request sets the expected source to the device, makes up to 4 tries of 2000 ms and then shows
// public/99915 without a caption. The requests marked "refusal" below end at once on the device's refusal
// (0xF5 where the answer must carry 0xF8) with public/99917. True on the answer or while the program closes;
// false on a time-out, a refusal, while another request waits, or after an error (shown followed by the
// request's name in parentheses).

#include <QtGlobal>
#include <array>

// Fresh air. Refusal: all but ReadNewRelayFunction.
// 0xE3F0 [0x01, value, 0x30, 0x19, 0x12, 0xFF, 0x00, 0x00, 0x18, 0x19] -> 0xE3F1; value = mode x 16 + state. Its
// answer is taken whatever it holds but 0xF5 beside the control 0x01 (behind it or in front of it) or alone.
bool SaveNewAirControl(quint8 subNetID, quint8 deviceID, quint8 value);
// 0xE3F2 [item] -> 0xE3F3 (NewAirControlNo, NewAirControlValue).
bool ReadNewAirControl(quint8 subNetID, quint8 deviceID, quint8 item);
// 0xE3F6 [fan time, fan close time, mode time, mode close time] -> 0xE3F7; 0xE3F4 -> 0xE3F5 (NewAirTime).
bool SaveNewAirTime(quint8 subNetID, quint8 deviceID, const std::array<quint8, 4>& times);
bool ReadNewAirTime(quint8 subNetID, quint8 deviceID);
// 0xE3FA [high, middle, low fan output level] -> 0xE3FB; 0xE3F8 -> 0xE3F9 (NewAirWindEle).
bool SaveNewAirWindEle(quint8 subNetID, quint8 deviceID, const std::array<quint8, 3>& levels);
bool ReadNewAirWindEle(quint8 subNetID, quint8 deviceID);
// 0xE3FC [0xF8, relay] -> 0xE3FD (NewAirRelayFun); no refusal watched.
bool ReadNewRelayFunction(quint8 subNetID, quint8 deviceID, quint8 relay);
// 0xE3FE [0xF8, relay, function, step 1 .. step 4] -> 0xE3FF.
bool SaveNewAirRelayFun(quint8 subNetID, quint8 deviceID, quint8 relay, quint8 function,
                        const std::array<quint8, 4>& steps);

// Module control (type 117), each a read or a write. Refusal: all.
enum class TReadOrModify : quint8 { Read = 0, Modify = 1 };
// Read 0x018C -> 0x018D (AutoRunFlag); modify 0x018E [flag] -> 0x018F.
bool ReadModifyAutoRunFlag(quint8 subNetID, quint8 deviceID, TReadOrModify mode, quint8 flag = 0);
// Read 0x0184 -> 0x0185 (OutputKind); modify 0x0186 [kind: 1 current, 2 voltage] -> 0x0187.
bool ReadModifyOutputVoltage(quint8 subNetID, quint8 deviceID, TReadOrModify mode, quint8 kind = 0);
// Read 0x017C -> 0x017D (ModuleAutoSetting); modify 0x017E [the 9 bytes of ModuleAutoSetting] -> 0x017F.
bool ReadModifyAutoSetting(quint8 subNetID, quint8 deviceID, TReadOrModify mode);
// Read 0x0180 -> 0x0181 (ModuleNowStatus); modify 0x0182 [bytes 0 to 6 of ModuleNowStatus] -> 0x0183.
bool ReadModifyNowStatus(quint8 subNetID, quint8 deviceID, TReadOrModify mode);
