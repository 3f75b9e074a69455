#pragma once
// The backup and restore of switch and motion sensors (device area 8), linear sensors (15) and 12-channel sensors
// (16), registered with the shared backup (backup/zanBackupHandlers.h).

#include "backup/zanRestoreChecks.h"

// What a switch or linear sensor's backup must hold before the restore writes: one-byte values 0..255, the
// delays, the maximum level and the block levels 0..65535, and a value wherever the restore sends one to a sensor
// of this type.
TRestoreChecks SensorRestoreChecks(int channelCount, quint16 deviceType);
// What a 12-channel sensor's backup must hold: one-byte values 0..255, states 0..2, limits of 0.0 to 25.5 in
// tenths, no input beyond the target type's (its inputs, or 0..13 on types 94 and 116 with analog inputs), and a
// value wherever the restore sends one.
TRestoreChecks TwelveSensorRestoreChecks(int channelCount, quint16 deviceType);

void RegisterSensorBackup();
