#pragma once
// One device backup of a dimmer, relay or show-controller module (device areas 1, 6, 7) or a wall panel or
// wireless receiver (areas 2, 22) into a new backup database: the template copied to the file, the device's
// remark, the engine's read (zanUpload) and the copies of its working rows inside one transaction on the
// backup's own connection. The backup is built in a file of its own beside the target and renamed over the target
// only when it is complete: a backup that fails, or a run killed at any point, leaves the target as it was (no
// file, or the previous one).

#include "backup/zanBackupDevice.h"

#include <QString>
#include <functional>

enum class TDeviceBackupResult {
    Succeeded,     // committed
    Failed,        // failed or cancelled; the target is as it was
    NoSceneChosen  // a module without a ticked scene: nothing started, no file
};

struct TDeviceBackupJob {
    TBackupDevice Device;
    QString Path;            // the backup database
    bool Replace = false;    // an existing file at Path is replaced when the backup completes; else it fails
    bool Selective = true;   // only the scenes ticked for the device
    // Called with the key of section "other" of each step's text.
    std::function<void(const QString& otherKey)> ShowStep;
};

// True for the device areas whose backup this builds: 1, 6, 7, 2 and 22.
bool IsDatabaseBackupArea(quint8 deviceArea);
// True when the module's backup needs a ticked scene first (areas 1, 6, 7 except type 13) and none is ticked.
bool LacksChosenScene(const TBackupDevice& device);
// Whether the module's sequences are read: area 7 always, areas 1 and 6 for every type that keeps sequences
// (type 153 never; the restore rewrites the sequences of each of them).
bool BackupReadsSequences(const TBackupDevice& device);

TDeviceBackupResult RunDeviceBackup(const TDeviceBackupJob& job);
