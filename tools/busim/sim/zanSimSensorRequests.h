#pragma once
// What every simulated sensor of areas 8, 15 and 16 answers of the requests the main window sends them, from its
// memory:
// - 0xD812 [block] -> 0xD813 [sensor type, block, mode, start level (2 bytes)]: the sensor type in "sensortype"
//   (1 byte, 1 until preset), the block's mode in "blockmode" + block and its start level in "blocklevel" + block
//   (0 until preset or written);
// - 0xD808 [sensor type, block, mode, start level] -> 0xD809 [the record, F8]: kept for the block read (the
//   record and F5 from a device that refuses writes);
// - 0xD81A -> 0xD81B [maximum level (2 bytes)]: "maxlevel", 20000 until written (0xD816);
// - 0xD201 -> 0xD202 [F8], the power-on state read;
// - 0xD21E [input, state, object, target record ...] -> 0xD21F [F8, input, state, object]: the record is kept
//   in "target" + input, state and object;
// - 0xE018 [switch] -> 0xE019 [switch, status]: the status in "switch" + number (0 until preset or written);
// - 0xE01C [switch, status] -> 0xE01D [switch, status], kept (a device that refuses writes answers [F5]);
// - 0xD93E [block] -> 0xD93F [block, 13 bytes]: the statuses of switches 200..303 as bits, the lowest first (a
//   status other than 0 is a 1).

#include "tools/busim/sim/zanSimDevice.h"

#include <vector>

std::vector<TSimRule> SensorRequestSimRules();

// A simulated sensor's block: its sensor type and the block's start level.
void PresetSimSensorBlock(TSimDevice& device, quint8 sensorType, quint8 block, quint16 level);
// A simulated sensor's universal switch status (255 on, 0 off).
void PresetSimSensorSwitch(TSimDevice& device, quint8 switchNo, quint8 status);
