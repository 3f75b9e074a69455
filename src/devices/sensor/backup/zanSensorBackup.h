#pragma once
// The backup and restore of switch and motion sensors (device area 8), linear sensors (15) and 12-channel sensors
// (16), registered with the shared backup (backup/zanBackupHandlers.h).

#include "backup/zanRestoreChecks.h"

// What a switch or linear sensor's backup must hold before the restore writes: one-byte values 0..255, the
// delays, the maximum level and the block levels 0..65535.
TRestoreChecks SensorRestoreChecks(int channelCount);
// What a 12-channel sensor's backup must hold: one-byte values 0..255, states 0..2, limits of 0.0 to 25.5 in
// tenths, and no input beyond the target type's (its inputs, or 0..13 on types 94 and 116 with analog inputs).
TRestoreChecks TwelveSensorRestoreChecks(int channelCount);

void RegisterSensorBackup();
