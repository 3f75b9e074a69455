#pragma once
// One device backup into a new backup database, for every kind whose family registered a handler
// (zanBackupHandlers.h): the template copied to the file, the device's remark, the kind's read of the device and
// the copies of its working rows inside one transaction on the backup's own connection. The backup is built in a
// file of its own beside the target and renamed over the target only when it is complete: a backup that fails, or
// a run killed at any point, leaves the target as it was (no file, or the previous one).

#include "backup/zanBackupDevice.h"

#include <QString>
#include <functional>

enum class TDeviceBackupResult {
    Succeeded,     // committed
    Failed,        // failed or cancelled; the target is as it was
    NoSceneChosen  // the kind needs a choice first (a module without a ticked scene): nothing started, no file
};

struct TDeviceBackupJob {
    TBackupDevice Device;
    QString Path;            // the backup database
    bool Replace = false;    // an existing file at Path is replaced when the backup completes; else it fails
    bool Selective = true;   // only the scenes ticked for the device
    // Called with the key of section "other" of each step's text.
    std::function<void(const QString& otherKey)> ShowStep;
};

// True for the device areas whose backup this builds: those with a registered handler.
bool IsDatabaseBackupArea(quint8 deviceArea);

// The backup of the job's device into its file, built beside it and put in place whole (BuildBackupDatabase); when a
// file could not be written, why, naming it, in *why.
TDeviceBackupResult RunDeviceBackup(const TDeviceBackupJob& job, QString* why = nullptr);
