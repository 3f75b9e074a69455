#pragma once
// Simulated sensors of device area 30: the multi-function sensor (type 307) and the ultrasonic sensor (308).
// They keep in memory every item their requests name and answer each request with its reply (request + 1, the
// status 0xF8 first):
// - settings read and written whole: compensations and tolerances, enable flags, simulation state, logic
//   valid states, air-quality parameters, the ultrasonic settings, key modes, power-on states;
// - items picked by the leading request bytes: logic block remarks and condition blocks, targets (block or list
//   and target number; IR keys and target number), universal switch records, dry contact (item) remarks, fire
//   settings, relay remarks and relay records, IR key remarks;
// - IR code slots: a code is written as a start (0x1692) and packets (0x1694, each confirmed with its number),
//   its remark in two halves (0x1690 / 0x168E); 0x168A counts the slots in use, 0x168C lists them, 0x1696
//   tells the space used (capacity, then slots in use), 0x169A deletes one and 0x1698 all;
// - the live readings (0x1604 / 0x1645) and the universal switch states (0xE018) are fixed values unless a test
//   stores others ("live", "uvswitch" + switch number).
// A read of an item never written answers zeros (remarks: spaces). With RefuseWrites every write is answered
// with 0xF5 and nothing is kept.

#include "tools/busim/sim/zanSimBus.h"

constexpr quint16 SimMultiFunctionSensorType = 307;
constexpr quint16 SimUltrasonicSensorType = 308;
constexpr int SimIRCodeSlots = 200;   // the ultrasonic sensor's IR code slots 0..199

// Registers the two kinds with the simulator (RegisterSimDeviceKind), once.
void RegisterSimSensorHKinds();
