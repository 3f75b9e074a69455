#pragma once
// What backing up and restoring one kind of device takes, registered by the family that knows the kind for its
// device areas (from Register<Family>Family()). The backup and restore runs, the windows and the checks of a
// backup file are the same for every kind; they look the kind up here and call the steps it registered. A kind
// without a handler has no device backup: the windows say so.

#include "backup/zanBackupDevice.h"
#include "backup/zanRestoreChecks.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

// Shows the text of a step (the key of its section: "other" for a backup, "frmDataRestore" for a restore).
using TShowBackupStep = std::function<void(const char* key)>;

// Copies the device's working rows (by its DIndex) into the backup's connection; false fails the backup.
using TBackupCopy = bool (*)(const QString& dIndex, QSqlDatabase backup);

// The copies shown under one step text (section "other"), each followed by a progress step of 1.
struct TBackupCopyStep {
    const char* OtherKey;
    std::vector<TBackupCopy> Copies;
};

struct TBackupHandler {
    // True when the device cannot be backed up before the user chose what to keep (no file is made); empty:
    // never.
    std::function<bool(const TBackupDevice&)> LacksChoice;
    // Reads the on-line device into the working tables, showing each step's text; false at the first failure
    // or a set cancel flag. `selective`: only what the user chose.
    std::function<bool(const TBackupDevice&, bool selective, const TShowBackupStep&)> ReadDevice;
    // Then the copies of its working rows into the backup, step by step, inside the backup's transaction.
    std::vector<TBackupCopyStep> CopySteps;

    // What a backup of the kind must hold before anything is written to a device (zanDownload.h checks it).
    std::function<TRestoreChecks(int channelCount, quint16 deviceType)> RestoreChecks;
    // Writes the checked backup (its device row `key`) into the target, showing each step's text; false at the
    // first failed write or a cancel.
    std::function<bool(const TBackupDevice& target, QSqlDatabase backup, const QString& key,
                       const TShowBackupStep&)>
        WriteDevice;
    // Run when the restore window closes: an open editor of the kind shows again what a restore may have
    // changed. Empty: nothing.
    std::function<void()> RefreshAfterRestore;
};

// The handler of the kinds of these device areas; a later registration of an area replaces the earlier one.
void RegisterBackupHandler(std::initializer_list<quint8> deviceAreas, const TBackupHandler& handler);
// The handler of the area; nullptr when no family registered one.
const TBackupHandler* BackupHandlerOf(quint8 deviceArea);

// What the backup window's scene choice button opens for the chosen device (its model as the list shows it).
using TBackupChoiceDialog = std::function<void(const TBackupDevice& device, const QString& model)>;
void RegisterBackupChoiceDialog(TBackupChoiceDialog open);
// Opens the registered choice for the device; nothing when none is registered.
void OpenBackupChoiceDialog(const TBackupDevice& device, const QString& model);

// The RefreshAfterRestore of every registered handler, once each.
void RefreshAfterRestoreWindow();
