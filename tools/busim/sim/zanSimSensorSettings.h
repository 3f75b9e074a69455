#pragma once
// What the simulated switch, motion and linear sensors (device areas 8 and 15) keep besides their one-value
// settings (zanSimSensor.h), answered from memory:
// - 0xD800 -> 0xD801 [0, current level (2 bytes)]: "curlevel", 0 until preset, moving on by 137
//   (below 20000) after each answer;
// - targets per (sensor type, block, object): 0xD80A with the 7-byte record on types 80 and 81 (sensor type,
//   block, object, address, first parameter + kind x 64, second parameter) or the 10-byte record on every other
//   type (... parameters, run time, kind) -> 0xD80B [the record, F8]; a record of the other length gets no
//   answer. 0xD814 [block, object] (80, 81) or [sensor type, block, object] -> 0xD815 [the record] (an unwritten
//   target: the key and zeros). Types 80 and 81 keep one target per block and object, as their read names no
//   sensor type; an unwritten one answers with the sensor type of the block replies. A block has 99 targets
//   (objects 0-98): a write or read of a higher object gets no answer;
// - the motion mode 0xD936 / 0xD930 -> 0xD931 ("motionmode");
// - the master/slave table, rows 0-15: 0xD95C [row, valid, sub-net, device] / 0xD95E [row] -> 0xD95F [row, valid,
//   sub-net, device] (zeros until written; rows above 15 get no answer);
// - the short time 0xD944 / 0xD946 and its status 0xD948 / 0xD94A: the write's reply repeats the value kept;
// - the ready mode 0xD94C [on, time (1 or 2 bytes)] / 0xD94E -> 0xD94F [on, time]: the time as 16 bits on types
//   122, 125-129 and 131-133, one byte on the others; its eight row values 0xD950 [row 0-7, value] -> 0xD951
//   [F8] and 0xD952 -> 0xD953 [rows 0..7].
// A device that refuses writes answers every write with 0xF5 where its status goes and keeps what it had.

#include "tools/busim/sim/zanSimDevice.h"

#include <vector>

std::vector<TSimRule> SensorSettingSimRules();

// A target the sensor holds, in the record form of its type (the short form has no run time and keeps the kind
// in the first parameter's top two bits).
struct TSimSensorTarget {
    quint8 SensorType = 0;
    quint8 Block = 0;
    quint8 Object = 0;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 Kind = 0;
    quint8 First = 0;
    quint8 Second = 0;
    quint16 RunSeconds = 0;
};
void PresetSimSensorTarget(TSimDevice& device, const TSimSensorTarget& target);

// The level a simulated linear sensor measures now.
void PresetSimSensorCurLevel(TSimDevice& device, quint16 level);
