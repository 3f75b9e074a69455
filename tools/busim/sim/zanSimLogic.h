#pragma once
// Simulated logic controllers (device area 51): the types 1102 (40 day types, 6-byte block inputs, a network
// interface; the 1101 and 1103 answer as the 1102 but for the object remark's index), 1104 (12 day types,
// 8-byte inputs) and 1106 (12 logic numbers, prayer times; the 1105 and 1107 answer as the 1106). Each answers
// the standard rules of every device (search, remark, MAC, network settings); the 1102 also takes the
// control-target editor's group writes (zanSimTargetWrites.h). Each also keeps and answers, with status 0xF8
// first (0xF5 for a write while RefuseWrites is set, or for an item it does not have): its clock, its location
// (the 1106 with its 14 prayer settings and six fixed prayer times, the others with fixed sun times), the
// broadcast-time flag, the enable flag (replies without status), 40 holidays (12 on the 1104)
// with dates, weekday entries and remarks, universal-switch (on the 1104: week-mode) remarks and object remarks.
//
// They also keep logic numbers 1-300 with their blocks: the block count (on the 1106 with the list of the 20
// block numbers in use, each 1-24), and blocks 1-24 (1101-1103, 45 bytes with 6-byte inputs) or 1-20 (1104 and
// 1106, 53 bytes with 8-byte inputs) as written, a block of another length being refused; block and logic-number
// remarks; controlled groups 1-500 with their remark and members 1-20 as the member write 0xDA1E sent them;
// on the 1102 and 1104 three objects (object 0 answers their count) with the states SaveObjCount wrote, on the
// 1106 the marked inputs of each logic number (item "logic-marks" + the number, 20 bytes, set by tests). A
// number outside these ranges gets no answer to a read and 0xF5 to a write.

#include "tools/busim/sim/zanSimBus.h"

#include <vector>

inline const QByteArray SimLogicMemberSlot = QByteArrayLiteral("logic-member");

const std::vector<quint16>& SimLogicTypes();

// The member a logic controller keeps: kind, sub-net, device, two parameters and the two time bytes as the
// member write sent them; empty when none was written.
QByteArray SimLogicMember(const TSimDevice& device, quint16 groupNo, quint8 memberNo);

// Registers the kinds above with the simulator (RegisterSimDeviceKind), once.
void RegisterSimLogicKinds();

// The demo installation's logic controllers: "Lobby logic" (1102) at 1/90, "Garden logic" (1104) at 1/91 and
// "Prayer hall logic" (1106) at 1/92.
void AddSimDemoLogics(TSimBus& bus);
