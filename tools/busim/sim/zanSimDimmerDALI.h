#pragma once
// The simulated DALI module's line of ballasts: address assignment with its progress messages, address
// deletion and change, and the copy of its data into the ballasts.
//
// The module keeps in its memory:
// - "daliline": one byte, the number of ballasts on its line (0 to 48);
// - "dalitable" + 1: the address table, one byte per address 1..48: 255 in use, 128 used twice, 0 free;
// - "dalitable" + 0: the status bits of the ballasts in use, in the order of their addresses;
// - "dalisilent": present and not 0, the module never sends the end message of an address job (a hung line).
// Both tables are what the table read 0xA008 [table] answers.
//
// Address jobs (0xA006, confirmed with 0xA007 F8, or F5 while the module refuses writes) hand out addresses
// one by one: after the confirmation it sends 0xA0FE once (the search began), then 0xA022 [0, address] for each
// address given, SimDALIStepMs apart, and finally 0xA003. [0, 0, 0] addresses the whole line anew, [0, 1] only
// the ballasts without an address, [address, 2] gives one of the two ballasts of a duplicated address the
// lowest free address. 0xA020 [old, new] moves an address in use to a free one, or deletes it with new = 255
// (0xA021 F8; F5 for an address not in use or taken). 0xA018 copies the data into the ballasts: 0xA0FE for each
// address in use, then 0xA019.

#include "tools/busim/sim/zanSimDevice.h"

#include <vector>

constexpr int SimDALIStepMs = 50;
constexpr int SimDALIAddresses = 48;

std::vector<TSimRule> SimDALILineRules();

// Puts `ballasts` devices (0..48) on the module's line.
void SetSimDALILine(TSimDevice& device, int ballasts);
