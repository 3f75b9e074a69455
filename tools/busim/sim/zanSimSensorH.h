#pragma once
// Simulated sensors of device area 30: the multi-function sensor (type 307) and the ultrasonic sensor (308).
// They keep in memory every item their requests name and answer each request with its reply (request + 1, the
// status 0xF8 first):
// - settings read and written whole: compensations and tolerances, enable flags, simulation state, logic
//   valid states, air-quality parameters, the ultrasonic settings, key modes, power-on states;
// - items picked by the leading request bytes: logic block remarks and condition blocks, targets (block or list
//   and target number; IR keys and target number), universal switch records, dry contact (item) remarks, fire
//   settings, relay remarks and relay records, IR key remarks;
// - IR code slots: a code is written as a start (0x1692, naming one of the 200 slots, else refused) and packets
//   (0x1694, each confirmed with its number), its remark in two halves (0x1690 / 0x168E); 0x168A counts the
//   slots in use and names the first, 0x168C lists them, 0x1696 tells the space used (capacity, then slots in
//   use), 0x169A deletes one and 0x1698 all (answered SimIRCodeClearMs later);
// - the live readings (0x1604 / 0x1645) and the universal switch states (0xE018) are fixed values unless a test
//   stores others ("live", "uvswitch" + switch number); while the multi-function sensor's simulation state runs,
//   its simulated measurements report their simulated values; the ultrasonic sensor keeps a switch state set by
//   0xE01C (echoing switch and state).
// A read of an item never written answers zeros (remarks: spaces). With RefuseWrites every write is answered
// with 0xF5 and nothing is kept.

#include "tools/busim/sim/zanSimBus.h"

constexpr quint16 SimMultiFunctionSensorType = 307;
constexpr quint16 SimUltrasonicSensorType = 308;
constexpr int SimIRCodeSlots = 200;   // the ultrasonic sensor's IR code slots 0..199
// The time the ultrasonic sensor takes to clear all its code slots before it answers 0x1698: longer than a
// plain request's wait of 2 s, shorter than the 10 s the program waits for this one.
constexpr int SimIRCodeClearMs = 3000;

// Registers the two kinds with the simulator (RegisterSimDeviceKind), once.
void RegisterSimSensorHKinds();
