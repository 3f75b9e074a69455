#pragma once
// Simulated load-monitoring modules: relay modules of 6, 12 and 24 channels (types 424, 426, 428) that report per
// channel a recorded power, a current, the breaker (MCB), load and relay states, and the three phase voltages:
// 0xE025 -> 0xE026 (powers), 0xE027 -> 0xE028 (currents, voltages, then the three bit fields at their offsets),
// 0xE029 -> 0xE02A (load test started), after which the module sends on its own 0xE024 (breaker and load bits)
// and, when the test is over, 0xE031 (TSimDevice::Outbox).

#include "tools/busim/sim/zanSimDevice.h"

#include <array>
#include <vector>

// What a module measures; bit i - 1 of each field is channel i.
struct TSimLoadState {
    std::vector<quint8> Powers;     // tenths of a kW, one a channel
    std::vector<quint8> Currents;   // tenths of an ampere, one a channel
    std::array<quint8, 3> Volts{};  // phases A, B, C
    quint32 Breakers = 0;
    quint32 Loads = 0;              // set: the load is in order
    quint32 Relays = 0;
};

// The state a module reports (a plausible one until a test sets its own).
TSimLoadState SimLoadState(const TSimDevice& device);
void SetSimLoadState(TSimDevice& device, const TSimLoadState& state);

// Milliseconds from the test's start to the module's state report (0xE024), and again to its end report (0xE031).
constexpr int SimLoadTestStepMs = 300;

// The rules of the load-monitoring modules (the channel count is their type's).
std::vector<TSimRule> SimLoadMonitorRules();
