#pragma once
// The HAI converter's (area 34) and the CM converter's (area 35) requests, one function each for their windows
// and the backup. Each goes through SendAndWaitReply (no long frame, no extra time), shows " Time out!" under the
// caller's caption after four unanswered tries, leaves CurContextCode alone and ends on the answer that
// ReceiveUDPOfEIB takes; what an answer carries is left in RecBuf from index 0 (see the reply entry).
//
// HAI categories: 1 units, 2 scenes, 3 buttons. The target write of a unit or scene (0x023A, 10 bytes) is
// ModifyHaiObject (zanHaiRequests.h).

#include <QString>
#include <QtGlobal>
#include <array>

constexpr quint8 HaiUnits = 1;
constexpr quint8 HaiScenes = 2;
constexpr quint8 HaiButtons = 3;
constexpr int HaiButtonsPerUnit = 10;
constexpr int CMOptionsPerGroup = 4;

// 0x0238 [category 1 or 2, number, 0]; CurObjNo := number.
bool ReadHaiTarget(quint8 subNetID, quint8 deviceID, quint8 category, quint8 number, const QString& caption);
// 0x0238 [3, unit]; CurObjNo := unit.
bool ReadHaiButtons(quint8 subNetID, quint8 deviceID, quint8 unit, const QString& caption);

// One button of a unit: what pressing it switches.
struct THaiButton {
    bool Broadcast = false;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 SwitchNo = 0;
};
using THaiButtons = std::array<THaiButton, HaiButtonsPerUnit>;
// 0x023A [3, unit, then per button: broadcast flag, sub-net, device, switch, 1] (52 bytes).
bool ModifyHaiButtons(quint8 subNetID, quint8 deviceID, quint8 unit, const THaiButtons& buttons,
                      const QString& caption);

// 0x023C [category 1 or 2, number]; CurObjNo := number.
bool ReadHaiRemark(quint8 subNetID, quint8 deviceID, quint8 category, quint8 number, const QString& caption);
// 0x023C [3, unit, button 1..10]; CurObjNo := unit.
bool ReadHaiButtonRemark(quint8 subNetID, quint8 deviceID, quint8 unit, quint8 button, const QString& caption);
// 0x023E [category 1 or 2, number, remark of 20 bytes, zero-filled]; CurObjNo := category (the converter
// answers with the category, not the number).
bool ModifyHaiRemark(quint8 subNetID, quint8 deviceID, quint8 category, quint8 number, const QString& remark,
                     const QString& caption);
// 0x023E [3, unit, button, remark of 20 bytes, zero-filled]; CurObjNo := 3.
bool ModifyHaiButtonRemark(quint8 subNetID, quint8 deviceID, quint8 unit, quint8 button, const QString& remark,
                           const QString& caption);

// The settings of one of the CM converter's air conditioners 1..16.
struct TCMSettings {
    quint8 Number = 0;
    bool Enabled = false;
    quint8 Address1 = 0;   // the gateway's address bytes of the unit
    quint8 Address2 = 0;
    quint8 CountA = 0;
    std::array<quint8, CMOptionsPerGroup> OptionsA{};   // option indexes 0..3
    quint8 CountB = 0;
    std::array<quint8, CMOptionsPerGroup> OptionsB{};
};
// 0x0240 [number]; CurObjNo := number. The answer's 14 bytes are the layout of the write.
bool ReadCMSettings(quint8 subNetID, quint8 deviceID, quint8 number, const QString& caption);
// 0x0242 with the 14 bytes; CurObjNo := number.
bool ModifyCMSettings(quint8 subNetID, quint8 deviceID, const TCMSettings& settings, const QString& caption);
// The settings a 0x0241 answer left in RecBuf.
TCMSettings CMSettingsFromRecBuf();
// 0x0244 [number]; CurObjNo := number.
bool ReadCMRemark(quint8 subNetID, quint8 deviceID, quint8 number, const QString& caption);
// 0x0246 [number, remark of 20 bytes, blank-filled]; CurObjNo := number.
bool ModifyCMRemark(quint8 subNetID, quint8 deviceID, quint8 number, const QString& remark, const QString& caption);
