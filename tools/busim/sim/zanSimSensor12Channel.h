#pragma once
// What the simulated 12-channel sensors (device area 16: types 92, 93, 94 and 113 to 116) keep and answer besides
// the main window's sensor requests (zanSimSensorRequests.h: the power-on read 0xD201 and the target write 0xD21E,
// kept in "target" + input, state and target):
// - switch types 0xD207 / 0xD205 -> [F8, one a input] and modes 0xD232 / 0xD230 -> [F8, one a input], as many
//   inputs as the type has (4 on 92 and 93, 13 on 94 and 116, 12 on the others); the power-on states 0xD203
//   ("poweron", the bytes written);
// - per input and state: the remark 0xD220 [input, state, 20 bytes] / 0xD210 -> [F8, input, state, remark]
//   (spaces until written) and the target read 0xD21C [input, state, target] -> [F8, input, state, target,
//   kind, address, parameters, run time] (zeros until written);
// - the close delay 0xD20C / 0xD218 -> [F8, input, (state,) seconds (2 bytes)]: per input and state on 114 and
//   115, per input on the others;
// - 94 and 116: per analog channel the enable and limits 0xD934 [channel, enable, low, high] / 0xD932 [channel]
//   -> [channel, enable, low, high] on 94, [F8, channel, ...] on 116;
// - 114 and 115: the four key records 0x0126 [9 bytes, the first the key] / 0x0124 [key] -> [F8, the record],
//   the key enables 0x012A / 0x0128 -> [four flags], the key status 0x012C [count] -> [F8, count, 8 bytes]
//   ("keystatus", zeros until preset); 115 also the re-trigger flags 0x015A / 0x0158 -> [four flags];
// - every other type the key enables on 0x20B2 / 0x20B0;
// - 116: the analog input/output kinds 0x0152 [4 bytes] / 0x0150 -> [F8, the kinds, 5 zeros].
// Writes are confirmed with [F8]; a device that refuses writes answers [F5] and keeps what it had.

#include "tools/busim/sim/zanSimDevice.h"

#include <vector>

std::vector<TSimRule> TwelveChannelSensorSimRules(quint16 deviceType);

// The number of inputs a simulated 12-channel sensor of this type has.
int SimSensorInputCount(quint16 deviceType);
// The wiring (bytes 0..3) and state (bytes 4..7) of a 114's or 115's four keys, as its key status answers them.
void PresetSimSensorKeyStatus(TSimDevice& device, const QByteArray& eightBytes);

// Inputs of both switch types for the demo and the tests: inputs 1 and 2 (input indexes 0 and 1) are switches (ON
// and OFF states), the others push buttons in normal mode, input 3 in single target mode; each state of inputs 1
// to 3 has a remark ("<prefix> n ON"/"OFF", or "<prefix> n" for a push button), a close delay and two targets.
void PresetSimSensorInputs(TSimDevice& device, const QByteArray& prefix);
// The analog channels of a 94 or 116 for the demo and the tests: channel c of analog input a (device input 3 + c
// or 8 + c) has the remark "<prefix> A<a>-<c>" under state 2, is enabled except channel 5 of each input, has the
// limits 4.5 and 18.0 (tenths 45 and 180) and one target (object 1, state 0: scene <input> of zone 1 of device
// 30 + input); a 116 reports input one as current
// and the other kinds as voltage. Nothing for other types.
void PresetSimSensorAnalogChannels(TSimDevice& device, const QByteArray& prefix);
