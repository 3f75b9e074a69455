#pragma once
// One device restore from a backup database, for every kind whose family registered a handler
// (zanBackupHandlers.h). The whole backup is read and checked before anything is sent, all of it from the
// restore's own copy of the file (zanBackupSnapshot.h), which also serves every read of the writes: the file is a
// device backup holding no code of its own, sound on every page, its device row of the target's type,
// every table and column the restore reads present and every value in range. Only then the backup's remark is
// written, then the kind's writes in their order, each only after the one before succeeded and while no cancel is
// asked. A success deletes the target's working rows so
// that its editor reads the device again.

#include "backup/zanBackupDevice.h"

#include <QString>
#include <functional>
#include <optional>

enum class TDeviceRestoreResult {
    Succeeded,
    // The restore reached its end past writes the device refused or left unanswered, which do not decide it (the
    // power-on settings, the fire targets, the zone remarks, the change properties): `why` names them by step.
    WentOnPastFailures,
    Failed,            // a write failed or the restore was cancelled; what was written stays on the device
    NotBackupDatabase, // the file is no device backup database: nothing written
    NoDeviceRow,       // the backup holds no device: nothing written
    OtherDeviceType,   // the backup is of another device type: nothing written
    Refused            // the backup is damaged, lacks a table or holds a value out of range: nothing written
};

struct TDeviceRestoreJob {
    // The target: its address, type, area, channel count (Capacity), working row (DIndex) and the window's cancel.
    TBackupDevice Target;
    QString Path; // the backup database
    // Called with the key of section frmDataRestore of each step's text.
    std::function<void(const QString& key)> ShowStep;
};

// The device type of the device a backup database holds; nothing when the file is no device backup or names none.
std::optional<quint16> BackupDeviceType(const QString& path);

// The device areas whose handler writes a backup back into the device.
bool IsDeviceRestoreArea(quint8 deviceArea);

// The engine's progress and cancel follow the open restore window (caller code 2). `why` (when given) receives,
// with Refused, the reason, a text that ends by saying nothing was written; with Failed after frames went out,
// the step that failed and how many frames the device got (zanRestoreFailure.h), else an empty text.
TDeviceRestoreResult RunDeviceRestore(const TDeviceRestoreJob& job, QString* why = nullptr);

// The result of a restore that reached its end: Succeeded, or WentOnPastFailures with `passedOver` (the failed
// writes it went on past, TRestoreFailureReport::PassedOverText) in `why`.
TDeviceRestoreResult RestoreEnd(const QString& passedOver, QString* why);
