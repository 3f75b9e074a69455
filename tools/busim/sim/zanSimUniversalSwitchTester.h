#pragma once
// A device that works universal switches as an input module on the bus does, so that the universal switch tool
// can be tried by hand: when the tool opens it asks the timers for their states (0xF12E); the device hears that
// question whatever address it names, and a moment later switches universal switch 3 off (0xE01C value 1),
// switch 7 on (value 255) and asks for the state of switch 7 (0xE018).

#include "tools/busim/sim/zanSimDevice.h"

// The time between the frames it sends after the tool's question.
inline constexpr int SimUniversalSwitchStepMs = 300;

void PresetSimUniversalSwitchTester(TSimDevice& device);
