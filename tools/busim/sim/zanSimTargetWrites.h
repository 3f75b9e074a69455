#pragma once
// Simulated devices that take the control-target editor's writes and keep them in their memory:
//
// - room division 200 (combinations) and 202 (groups): 0xE46A [combination, key, target, record] and 0xE21A
//   [key, target, record], kept as "divmember" + the leading numbers; answered 0xE46B [F8] and 0xE21B
//   [F8, key, target];
// - area-24 converters 1005-1009, 1013, 1016: 0xE407, 0xE416, 0xDA57 [command, object, 7 bytes], kept as
//   "convobject" + op (two bytes) + command + object; answered op + 1 [F8, command, object];
// - the HAI converter 1030: 0x023A with a 10-byte record, each kept as "haiobject" + its order of arrival (one
//   byte from 0); answered 0x023B [F8];
// - the logic controllers' group remarks 0xDA32 and members 0xDA1E, which the simulated logic controllers keep
//   and answer themselves (zanSimLogic.h; registered with these);
// - the security modules: 3055 0x0118 -> [F8, list] and 0xD21E -> [F8, area, group kind, mode]; 3049 0x0118, 0x024E,
//   0x0262, 0x026A, 0x026E, 0x0272 -> [F8, area];
// - the voltage-monitoring meter 899 and the IR receivers 303, 305, 309: 0xD80A [10-byte record] -> [the record,
//   F8]; 305, 309 also 0xD98C -> [F8];
// - the newer EIB converter 1040: 0x0156 -> [F8].
// (The timers' member replacement 0xD01E is one of the simulated timers' own rules, zanSimTimerGroups.cpp.)
// These are kept whole as "targetwrite" + op (two bytes) + the record's leading key bytes (SimTargetWrite).
// A device that refuses writes answers with F5 and keeps nothing; a payload shorter than its record gets no answer.

#include <QByteArray>
#include <QtGlobal>

class TSimDevice;

inline const QByteArray SimDivisionMemberSlot = QByteArrayLiteral("divmember");
inline const QByteArray SimConverterObjectSlot = QByteArrayLiteral("convobject");
inline const QByteArray SimHaiObjectSlot = QByteArrayLiteral("haiobject");
inline const QByteArray SimTargetWriteSlot = QByteArrayLiteral("targetwrite");

void RegisterSimTargetWriteKinds();

// Keeps a HAI converter's 10-byte target record under the next free "haiobject" number.
void KeepSimHaiObject(TSimDevice& device, const QByteArray& payload);

// The converter object a device keeps for a write code, command and object; empty when none.
QByteArray SimConverterObject(const TSimDevice& device, quint16 op, quint8 command, quint8 object);

// The target record a device keeps for a write code and the record's leading key bytes; empty when none.
QByteArray SimTargetWrite(const TSimDevice& device, quint16 op, const QByteArray& key);
