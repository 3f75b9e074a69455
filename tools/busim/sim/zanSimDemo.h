#pragma once
// The demo installation that busim simulates when no --device is given: every family's editor has a device to open,
// each at an address of its own. docs/USER-GUIDE.md lists the devices.

#include "tools/busim/sim/zanSimBus.h"

// The bus switch's device type (area 3).
inline constexpr quint16 SimBusSwitchType = 1300;

// Registers the device kinds of every family the simulator knows (RegisterSimDeviceKind).
void RegisterEverySimKind();

// Adds the demo's devices with their presets; the kinds they use must be registered first.
void AddSimDemoDevices(TSimBus& bus);
