#pragma once
// The fresh-air and module-control records of the curtain controllers (device area 5) under the names their
// requests and reply entry use, over the room state's values that hold them (declared once, in zanRoomState.h).
// Arrays number their bytes from 1 (the record's byte 0 is [1]); a record shorter than its array uses the first
// bytes.
//
//   NewAirControlNo, NewAirControlValue   CurtainReplyByte, CurtainReplyByte2
//   NewAirTime (4 bytes)                  CurtainWindTimes
//   NewAirWindEle (3 bytes)               CurtainWindSpeeds[1..3]
//   NewAirRelayFun (7 bytes)              CurtainStepReply[0..6] (numbered from 0: 0xF8, relay, function, steps)
//   AutoRunFlag, OutputKind               CurtainCtrlBytes[1], CurtainCtrlBytes[2]
//   ModuleAutoSetting (9 bytes)           CurtainAutoSetting[1..9]
//   ModuleNowStatus (10 bytes)            CurtainNowStatus (bytes 1 to 7 are written to the device)

#include "devices/room/protocol/zanRoomState.h"

inline constexpr int NewAirTimeBytes = 4;
inline constexpr int NewAirWindEleBytes = 3;
inline constexpr int NewAirRelayFunBytes = 7;
inline constexpr int ModuleAutoSettingBytes = 9;
inline constexpr int ModuleNowStatusBytes = 10;
inline constexpr int ModuleNowStatusWrittenBytes = 7;

inline quint8& NewAirControlNo()
{
    return CurtainReplyByte;
}
inline quint8& NewAirControlValue()
{
    return CurtainReplyByte2;
}
inline quint8& AutoRunFlag()
{
    return CurtainCtrlBytes[1];
}
inline quint8& OutputKind()
{
    return CurtainCtrlBytes[2];
}
