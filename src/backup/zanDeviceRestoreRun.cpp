#include "backup/zanDeviceRestoreRun.h"

#include "backup/zanBackupDatabase.h"
#include "backup/zanBackupState.h"
#include "backup/zanDeviceBackupRun.h"
#include "backup/zanDownload.h"
#include "backup/zanDownloadProgress.h"
#include "comm/zanRemarkRequests.h"
#include "foundation/zanDeviceCaps.h"
#include "foundation/zanLanguage.h"
#include "mainwindow/zanDeviceDelete.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

void ShowRestoreStep(const TDeviceRestoreJob& job, const char* key)
{
    if (job.ShowStep)
        job.ShowStep(QLatin1String(key));
}

// The engine's writes of a module: zones, channels, scenes, then the sequences of the types that keep them.
bool WriteModule(const TDeviceRestoreJob& job, QSqlDatabase backup, const QString& key)
{
    const TBackupDevice& t = job.Target;
    const bool area7 = t.DeviceArea == 7;
    const int channels = t.Capacity;
    ShowRestoreStep(job, "00038");
    if (!zanDownloadZone(backup, key, t.SubNetID, t.DeviceID, t.DeviceArea, channels, t.DeviceType,
                         RestoreWindowCaller, area7) || t.Cancelled())
        return false;
    ShowRestoreStep(job, "00039");
    if (!zanDownloadChns(backup, key, t.SubNetID, t.DeviceID, t.DeviceArea, RestoreWindowCaller, channels,
                         t.DeviceType) || t.Cancelled())
        return false;
    ShowRestoreStep(job, "00040");
    if (!zanDownloadQue(backup, key, t.SubNetID, t.DeviceID, channels, area7, RestoreWindowCaller))
        return false;
    if (!DeviceTypeIsHasSeries(t.DeviceType))
        return true;
    if (t.Cancelled())
        return false;
    ShowRestoreStep(job, "00041");
    return DownloadSeriesOfZone(backup, key, t.DeviceArea, t.DeviceType, t.SubNetID, t.DeviceID, channels,
                                RestoreZoneCount, area7, RestoreWindowCaller);
}

bool WriteDevice(const TDeviceRestoreJob& job, QSqlDatabase backup, const QString& key)
{
    const TBackupDevice& t = job.Target;
    if (t.Cancelled())
        return false;
    if (t.DeviceArea == 2 || t.DeviceArea == 22) {
        ShowRestoreStep(job, "00042");
        return zanDownloadPanel(backup, key, t.SubNetID, t.DeviceID, t.DeviceArea, t.Capacity, RestoreWindowCaller,
                                t.DeviceType);
    }
    return WriteModule(job, backup, key);
}

} // namespace

std::optional<quint16> BackupDeviceType(const QString& path)
{
    if (path.isEmpty() || !IsDeviceBackupDatabase(path))
        return std::nullopt;
    TBackupConnection backup(path, QStringLiteral("restore-type:") + QUuid::createUuid().toString());
    if (!backup.Open())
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

bool IsDeviceRestoreArea(quint8 deviceArea)
{
    return IsDatabaseBackupArea(deviceArea);
}

TDeviceRestoreResult RunDeviceRestore(const TDeviceRestoreJob& job, QString* refusal)
{
    const TBackupDevice& target = job.Target;
    if (!IsDeviceRestoreArea(target.DeviceArea))
        return TDeviceRestoreResult::Failed;
    const auto refuse = [refusal](const QString& why) {
        if (refusal)
            *refusal = why;
        return TDeviceRestoreResult::Refused;
    };
    if (!IsDeviceBackupDatabase(job.Path)) {
        // A backup cut short or with a damaged page begins as one: say what is wrong with it.
        if (HasSQLiteHeader(job.Path)) {
            TBackupConnection damaged(job.Path, QStringLiteral("restore-check:") + QUuid::createUuid().toString());
            if (damaged.Open())
                if (const QString damage = BackupFileDamage(damaged.Database()); !damage.isEmpty())
                    return refuse(damage);
        }
        return TDeviceRestoreResult::NotBackupDatabase;
    }
    RestoreZoneCount = 0;
    bool written = false;
    {
        // A connection of this job alone, even when another one is open on the same file.
        TBackupConnection backup(job.Path, QStringLiteral("restore:") + QUuid::createUuid().toString());
        if (!backup.Open())
            return refuse(GetLanguageText(QStringLiteral("other"), QStringLiteral("00396"))
                              .replace(QLatin1Char('%'), backup.Database().lastError().text()));
        if (const QString damage = BackupFileDamage(backup.Database()); !damage.isEmpty())
            return refuse(damage);
        QString key;
        QString remark;
        {
            QSqlQuery device(backup.Database());
            if (!device.exec(QStringLiteral("select DIndex, DeviceType, Remark from tmpDevice limit 1")))
                return refuse(GetLanguageText(QStringLiteral("other"), QStringLiteral("00396"))
                                  .replace(QLatin1Char('%'), device.lastError().text()));
            if (!device.next())
                return TDeviceRestoreResult::NoDeviceRow;
            if (device.value(1).isNull() || device.value(1).toUInt() != target.DeviceType)
                return TDeviceRestoreResult::OtherDeviceType;
            key = device.value(0).toString();
            remark = device.value(2).toString();
        }
        // Everything the writes will read is checked before the first frame, the remark's included.
        if (const QString why =
                BackupRestoreRefusal(backup.Database(), key, target.Capacity, target.DeviceArea, target.DeviceType);
            !why.isEmpty())
            return refuse(why);
        written = ModifyDeviceRemark(target.SubNetID, target.DeviceID, remark) && WriteDevice(job, backup.Database(), key);
    }
    if (!written)
        return TDeviceRestoreResult::Failed;
    // The editor reads the device again rather than showing the rows from before the restore.
    DeleteQueData(target.DeviceArea, false, target.DIndex, true);
    return TDeviceRestoreResult::Succeeded;
}
