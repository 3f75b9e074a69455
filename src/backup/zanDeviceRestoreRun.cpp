#include "backup/zanDeviceRestoreRun.h"

#include "backup/zanBackupDatabase.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanBackupSchema.h"
#include "backup/zanBackupSnapshot.h"
#include "backup/zanDownload.h"
#include "backup/zanRefusalText.h"
#include "backup/zanRestoreFailure.h"
#include "comm/requests/zanRemarkRequests.h"
#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanPathState.h"
#include "mainwindow/zanDeviceDelete.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The kind's writes, each step's text shown and the step kept for the failure report.
bool WriteDevice(const TBackupHandler& handler, const TDeviceRestoreJob& job, QSqlDatabase backup,
                 const QString& key, TRestoreFailureReport& report)
{
    if (job.Target.Cancelled() || !handler.WriteDevice)
        return false;
    return handler.WriteDevice(job.Target, backup, key, [&job, &report](const char* step) {
        const QString statusKey = QLatin1String(step);
        if (const QString name = RestoreStepName(statusKey); !name.isEmpty())
            report.EnterStep(name);
        if (job.ShowStep)
            job.ShowStep(statusKey);
    });
}

// The device type of the backup's device row; nullopt for a file that is no device backup, holds code of its own
// or names no type a device can have.
std::optional<quint16> DeviceTypeOf(const QString& path, TBackupAccess access)
{
    TBackupConnection backup(path, QStringLiteral("restore-type:") + path, access);
    if (!backup.Open() || !BackupSchemaRefusal(backup.Database()).isEmpty()
        || !HoldsDeviceBackupTables(backup.Database()))
        return std::nullopt;
    QSqlQuery device(backup.Database());
    if (!device.exec(QStringLiteral("select DeviceType from tmpDevice limit 1")) || !device.next()
        || device.value(0).isNull())
        return std::nullopt;
    bool isNumber = false;
    const uint type = device.value(0).toUInt(&isNumber);
    if (!isNumber || type > 0xFFFF)
        return std::nullopt;
    return quint16(type);
}

} // namespace

std::optional<quint16> BackupDeviceType(const QString& path)
{
    // Read where it lies, neither copied nor checked page by page (the restore does both on its own copy): only a
    // regular SQLite file, read only and without the journal or log SQLite would look for, and only once its
    // schema holds nothing that runs.
    if (path.isEmpty() || !ChosenFileRefusal(path).isEmpty() || !HasSQLiteHeader(path))
        return std::nullopt;
    // A journal or a log beside it holds part of what it says: only a copy with them taken in reads it as it is
    // (and one whose place cannot be told is refused there).
    if (WhatStandsAt(path + QStringLiteral("-journal"), nullptr) != TPathState::Absent
        || WhatStandsAt(path + QStringLiteral("-wal"), nullptr) != TPathState::Absent) {
        const TBackupSnapshot snapshot(path);
        return snapshot.IsSound() ? DeviceTypeOf(snapshot.Path(), TBackupAccess::ReadOnly) : std::nullopt;
    }
    return DeviceTypeOf(path, TBackupAccess::ReadInPlace);
}

bool IsDeviceRestoreArea(quint8 deviceArea)
{
    const TBackupHandler* handler = BackupHandlerOf(deviceArea);
    return handler && handler->WriteDevice;
}

TDeviceRestoreResult RunDeviceRestore(const TDeviceRestoreJob& job, QString* why)
{
    const TBackupDevice& target = job.Target;
    const TBackupHandler* handler = BackupHandlerOf(target.DeviceArea);
    if (!handler || !handler->WriteDevice)
        return TDeviceRestoreResult::Failed;
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return TDeviceRestoreResult::Refused;
    };
    // The restore's own copy, checked whole: a backup cut short, with a damaged page or holding code of its own
    // begins as an SQLite file, and the refusal says what is wrong with it.
    const TBackupSnapshot snapshot(job.Path);
    if (!snapshot.Refusal().isEmpty())
        return refuse(snapshot.Refusal());
    if (!snapshot.IsSound())
        return TDeviceRestoreResult::NotBackupDatabase;
    bool written = false;
    QString passedOver;
    {
        TBackupConnection backup(snapshot.Path(), QStringLiteral("restore:") + snapshot.Path(),
                                 TBackupAccess::ReadOnly);
        if (QString why; !backup.Open(&why))
            return refuse(UnreadableBackupText(why));
        if (!HoldsDeviceBackupTables(backup.Database()))
            return TDeviceRestoreResult::NotBackupDatabase;
        QString key;
        QString remark;
        {
            QSqlQuery device(backup.Database());
            if (!device.exec(QStringLiteral("select DIndex, DeviceType, Remark from tmpDevice limit 1")))
                return refuse(UnreadableBackupText(device.lastError().text()));
            if (!device.next())
                return TDeviceRestoreResult::NoDeviceRow;
            if (device.value(1).isNull() || device.value(1).toUInt() != target.DeviceType)
                return TDeviceRestoreResult::OtherDeviceType;
            key = device.value(0).toString();
            remark = device.value(2).toString();
        }
        // Everything the writes will read is checked before the first frame, the remark's included.
        if (const QString refusal =
                BackupRestoreRefusal(backup.Database(), key, target.Capacity, target.DeviceArea, target.DeviceType);
            !refusal.isEmpty())
            return refuse(refusal);
        TRestoreFailureReport report(target.SubNetID, target.DeviceID, RestoreStepName(TRestoreStep::Remark));
        written = ModifyDeviceRemark(target.SubNetID, target.DeviceID, remark)
                  && WriteDevice(*handler, job, backup.Database(), key, report);
        if (!written && why)
            *why = report.FailureText(target.Cancelled());
        if (written)
            passedOver = report.PassedOverText(true);
    }
    if (!written)
        return TDeviceRestoreResult::Failed;
    // The editor reads the device again rather than showing the rows from before the restore.
    DeleteQueData(target.DeviceArea, false, target.DIndex, true);
    return RestoreEnd(passedOver, why);
}

TDeviceRestoreResult RestoreEnd(const QString& passedOver, QString* why)
{
    if (passedOver.isEmpty())
        return TDeviceRestoreResult::Succeeded;
    if (why)
        *why = passedOver;
    return TDeviceRestoreResult::WentOnPastFailures;
}
