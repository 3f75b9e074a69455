#pragma once
// The backup and restore of dimmer, relay and show-controller modules (device areas 1, 6, 7), registered with
// the shared backup (backup/zanBackupHandlers.h), and the modules' backup windows: the scene choice, its range
// dialog and the download of the project's configuration into a module.

#include "backup/zanRestoreChecks.h"

struct TBackupDevice;

// True when the module's backup needs a ticked scene first (areas 1, 6, 7 except type 13) and none is ticked.
bool LacksChosenScene(const TBackupDevice& device);
// Whether the module's sequences are read: area 7 always, areas 1 and 6 for every type that keeps sequences
// (type 153 never; the restore rewrites the sequences of each of them).
bool BackupReadsSequences(const TBackupDevice& device);
// What a module's backup must hold before the restore writes: channel numbers 1..channelCount, wiring positions
// 1..512, at most 255 zones, levels and limits in percent (a byte on the 512-channel models), one-byte values
// 0..255 (two-byte ones 0..65535), a scene's level rows one a channel of its zone, and a value wherever the
// restore sends one to a device of this type (the hotel module's curtain channel included).
TRestoreChecks ModuleRestoreChecks(int channelCount, quint16 deviceType);

// The handler of areas 1, 6 and 7, the scene choice of the backup window and the modules' backup windows.
void RegisterDimmerBackup();
