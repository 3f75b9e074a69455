#pragma once
// The backup reads of the sensors (backup/zanUpload.h says what the reads share): each clears the device's sensor
// working rows first, reads the on-line sensor into them and returns false at the first unanswered request, on an
// error or at a set cancel flag. The object range of the switch and linear sensors is the device's FirstObject to
// LastObject, counted from 1 as the window shows them.

struct TBackupDevice;

// A switch or motion sensor (area 8): its enable (universal switch 255, the one its restore writes), sensitivity
// and re-trigger where the type has them, below type 125 the sensor type of block 0, the two delays, and the
// targets of blocks 0 and 1 in the object range.
bool BackupSwitchSensor(const TBackupDevice& device);
// A linear sensor (area 15): its enable (universal switch 1), maximum level, blocks 0-7 and their targets in the
// object range, change value and jumpiness.
bool BackupLinearitySensor(const TBackupDevice& device);
// A 12-channel sensor (area 16): switch types and modes, the key-enable and re-trigger masks of type 115 (into
// tmpDevice.KeyLock and TouchoffAgain, bit b for key b + 1), every input's remarks and targets of the states its
// switch type has, and the analog inputs 4-13 of types 94 and 116; a pause of 100 ms on the wait clock after
// each request paces the module.
bool Backup12ChannelSensor(const TBackupDevice& device);
