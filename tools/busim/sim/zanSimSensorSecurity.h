#pragma once
// What the simulated motion sensors with a presence status (126, 127, 132, 133) and those linked to a security
// module (132, 133) keep besides their other settings, answered from memory:
// - the status 0xDB00 [item] -> 0xDB01 [eight status bytes]: byte 3 not 0 while somebody is present
//   (`PresetSimSensorPresence`), the others 0;
// - per item (the sensors use item 3) the security record 0xDB04 [item, eight bytes] -> 0xDB05 [the nine bytes
//   kept] and 0xDB06 [item] -> 0xDB07 [the nine bytes; an item never written: the item and zeros];
// - per item the remark 0xDB08 [20 bytes, item] -> 0xDB09 [item, F8] and 0xDB0A [item] -> 0xDB0B [the 20 bytes,
//   item] (20 spaces until written).
// A device that refuses writes answers both writes with [item, F5] and keeps what it had.

#include "tools/busim/sim/zanSimDevice.h"

#include <vector>

// The types that report their status, and those of them linked to a security module.
const std::vector<quint16>& SimStatusSensorTypes();
const std::vector<quint16>& SimSecuritySensorTypes();

std::vector<TSimRule> SensorStatusSimRules();
std::vector<TSimRule> SensorSecuritySimRules();

// Whether the simulated sensor sees somebody now (status byte 3).
void PresetSimSensorPresence(TSimDevice& device, bool present);
