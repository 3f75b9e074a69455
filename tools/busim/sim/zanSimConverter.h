#pragma once
// The simulated area-24 converters: the Samsung converter 1005 and the C-BUS converters 1009, 1013 and 1016.
// Each keeps its working mode ("convmode"): 0xE42C reads it ([0xF8, mode]), 0xE42E [mode] writes it (0xF8, or
// 0xF5 and nothing kept while RefuseWrites is set). Their bus-object writes are the target-write rules
// (zanSimTargetWrites.h). The EIB, HAI and CM converters are in zanSimConverterEib.h.

#include "tools/busim/sim/zanSimBus.h"

inline const QByteArray SimConverterModeSlot = QByteArrayLiteral("convmode");

// Registers the kinds above with the simulator (RegisterSimDeviceKind), once.
void RegisterSimConverterKinds();
