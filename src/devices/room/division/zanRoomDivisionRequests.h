#pragma once
// Requests of the room-division controllers (device area 20). Two variants, chosen by the device type given:
// type 200 (combinations: 16 combinations of 12 panels, 32 keys each) and every other type (groups: one or two
// groups of 8 panels, 16 keys a group, keys 17 to 32 in group 2). ReceiveUDPOfRoomDivision stores the answers.
//
// Every request sets the expected source to the device, makes up to 4 tries of 2000 ms (public/99915 without a
// caption after the last) and ends at once on a refusal (0xF5) with public/99917. True on the answer or while
// the program closes; false otherwise, also after an error, which is shown followed by the request's tag
// ("()" for the reads and ModifyDivisionGroup, "(TfrmMain.ModifyDivisionGroupRemark)", "(ReadDivisionKeyMember)",
// the message alone for the others). A number outside its range (combination 1-16, panel 1-12 or 1-8, key 1-32,
// target 1-99, mode and grouping data of the wrong length) or a remark the bus code page cannot carry is refused
// with public/99982 before anything is sent. Remarks travel as 20 bytes: trimmed, cut without splitting a
// character, blank-filled.

#include "familylinks/zanRoomTargetWriteKinds.h"

#include <QByteArray>
#include <QString>

inline constexpr quint16 DivisionCombinationType = 200;
inline constexpr int DivisionCombinations = 16;
inline constexpr int DivisionCombinationPanels = 12;
inline constexpr int DivisionGroupPanels = 8;
inline constexpr int DivisionKeys = 32;
inline constexpr int DivisionGroupKeys = 16;
inline constexpr int DivisionKeyTargets = 99;
inline constexpr int DivisionCombinationGroupBytes = 39;   // combination, input state, group count, 12 panels
inline constexpr int DivisionGroupBytes = 25;              // group count, 8 panels

// A number of the ranges above (combination, panel, key, target), low and high included.
inline bool InDivisionRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// 0xE201 -> 0xE202 (the valid flag); 0xE203 [valid] -> 0xE204.
bool ReadDivisionDeviceValid(quint8 subNetID, quint8 deviceID);
bool ModifyDivisionDeviceValid(quint8 subNetID, quint8 deviceID, quint8 valid);
// Type 200 0xE460 [combination] -> 0xE461; others 0xE205 -> 0xE206.
bool ReadDivisionGroupInfo(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 combination);
// Type 200 0xE462 [39 data bytes]; others 0xE207 [25 data bytes] (the layout of the group answers).
bool ModifyDivisionGroup(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QByteArray& data);
// Type 200 0xE46C [combination] (its remark); others 0xE21C [panel 1-8] (that panel's remark).
bool ReadDivisionGroupRemark(quint8 subNetID, quint8 deviceID, quint8 number, quint16 deviceType);
// 0xE46E [combination, 20 remark bytes].
bool ModifyDivisionGroupRemark(quint8 subNetID, quint8 deviceID, quint8 combination, const QString& remark);
// 0xE470 [combination, panel 1-12].
bool ReadDivisionPanelRemark(quint8 subNetID, quint8 deviceID, quint8 combination, quint8 panel);
// Type 200 0xE464 [combination]; others 0xE214.
bool ReadDivisionKeyMode(quint8 subNetID, quint8 deviceID, quint8 combination, quint16 deviceType);
// Type 200 0xE466 [combination, 32 modes]; others 0xE216 [16 or 32 modes].
bool ModifyDivisionKeyMode(quint8 subNetID, quint8 deviceID, const QByteArray& modes, quint8 combination,
                           quint16 deviceType);
// Type 200 0xE474 [combination, key]; others 0xE210 [key].
bool ReadDivisionKeyRemark(quint8 subNetID, quint8 deviceID, quint8 key, quint16 deviceType, quint8 combination);
// Type 200 0xE476 [combination, key, 20 remark bytes], CurObjNo := 200; others 0xE212 [key, 20 remark bytes],
// CurObjNo := the key (the answer must carry it).
bool ModifyDivisionKeyRemark(quint8 subNetID, quint8 deviceID, quint8 key, const QString& remark, quint16 deviceType,
                             quint8 combination);
// Type 200 0xE468 [combination, key, target]; others 0xE218 [key, target] with CurObjNo := key, CurSubObjNo :=
// target (the answer must carry them).
bool ReadDivisionKeyMember(quint8 subNetID, quint8 deviceID, quint8 key, quint8 objectNo, quint16 deviceType,
                           quint8 combination);
// One target of a key: type 200 0xE46A [combination, key, target number, kind, sub-net, device, first, second,
// run time high, low] (10 bytes), other types 0xE21A without the combination (9 bytes); the run time is
// minutes x 60 + seconds. CurObjNo := key, CurSubObjNo := target number (answers of other types must carry them).
QByteArray DivisionKeyMemberPayload(const TDivisionKeyMember& member);
bool ModifyDivisionKeyMember(quint8 subNetID, quint8 deviceID, const TDivisionKeyMember& member);
