#pragma once
// A larger simulated installation for tests of the tools that work on the whole bus (search, address tools,
// on-line check): many devices of the catalogue's common kinds spread over several sub-nets.

#include "tools/busim/sim/zanSimBus.h"

// Adds `deviceCount` devices over sub-nets 1..subNetCount, dealt out in turn: device n (from 0) sits on sub-net
// 1 + n % subNetCount with device ID 10 + n / subNetCount. Each has a remark "Room <sub-net>-<device>" and
// the MAC 5A 56 00 00 00 <sub-net> <device> 01, so that addresses and MACs are unique.
void AddSimInstallation(TSimBus& bus, int deviceCount, int subNetCount);

// The MAC that AddSimInstallation gives the device at this address.
QByteArray SimInstallationMAC(quint8 subNetID, quint8 deviceID);
