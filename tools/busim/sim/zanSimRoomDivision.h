#pragma once
// Simulated room-division controllers (device area 20): the combination model 200 (16 combinations of 12
// panels: input state, group count, each panel's group and address; the combination's remark, its panels'
// remarks, 32 key modes, key remarks) and the group model 202 (one or two groups of 8 panels with remarks, 16 or
// 32 key modes, key remarks). Both keep the valid flag and answer every read and write of the room-division
// requests and the panel-remark write (0xE472/0xE21E) from their memory; the key targets are the target writes'
// items (zanSimTargetWrites.h, "divmember"). A device that refuses writes answers them with 0xF5 and keeps
// what it has; a payload shorter than its item gets no answer.

#include <QByteArray>

class TSimBus;
class TSimDevice;

inline constexpr quint16 SimDivisionCombinationType = 200;
inline constexpr quint16 SimDivisionGroupType = 202;

// Registers both kinds with the simulator on top of the target writes' rules, once (RegisterSimRoomKinds calls it).
void RegisterSimRoomDivisionKinds();

// A controller as the demo and the tests start from: valid; the 202 with two groups (panels 1 to 4 in group 1, 5
// to 8 in group 2, at 1/101 to 1/108, remarked "Panel k"); the 200's combination c with one group of all twelve
// panels and input state c; key k's mode k mod 4 and remark "Key k".
void PresetSimRoomDivision(TSimDevice& device);

// The demo installation's controllers: "Ballroom" (200) at 1/120 and "Meeting rooms" (202) at 1/121.
void AddSimDemoRoomDivisions(TSimBus& bus);
