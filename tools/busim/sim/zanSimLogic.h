#pragma once
// Simulated logic controllers (device area 51): the types 1102 (40 day types, 6-byte block inputs, a network
// interface), 1104 (12 day types, 8-byte inputs) and 1106 (12 logic numbers, prayer times). Each answers the
// standard rules of every device (search, remark, MAC, network settings); the 1102 also takes the control-target
// editor's group writes (zanSimTargetWrites.h). Each also keeps and answers, with status 0xF8 first (0xF5 for a
// write while RefuseWrites is set, or for an item it does not have): its clock, its location (the 1106 with its
// 14 prayer settings and six fixed prayer times, the others with fixed sun times), the broadcast-time flag, the
// enable flag (replies without status), 40 holidays (12 on the 1104) with dates, weekday entries and remarks,
// universal-switch (on the 1104: week-mode) remarks and object remarks.

#include "tools/busim/sim/zanSimBus.h"

#include <vector>

const std::vector<quint16>& SimLogicTypes();

// Registers the kinds above with the simulator (RegisterSimDeviceKind), once.
void RegisterSimLogicKinds();

// The demo installation's logic controllers: "Lobby logic" (1102) at 1/90, "Garden logic" (1104) at 1/91 and
// "Prayer hall logic" (1106) at 1/92.
void AddSimDemoLogics(TSimBus& bus);
