/*
 * Prepares demo devices for the backup and restore phases and runs their INI backups, with an
 * empty path standing for a failed one.
 */
#include "tools/bench/BenchBackups.h"

#include "backup/zanDeviceBackupRun.h"
#include "backup/zanIniBackup.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanDBAccess.h"
#include "tools/bench/BenchBus.h"

#include <QFileInfo>

TBackupDevice BenchListedDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    // Listed before the look-up, which asks for the index under the same address.
    TBenchBus::List(subNetID, deviceID, deviceType);
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
    return MakeBackupDevice(subNetID, deviceID, deviceType, GetDeviceAreaFrmDeviceType(deviceType), dIndex);
}

QString BenchIniBackup(const TBackupDevice& device, const QString& path)
{
    TDeviceBackupJob job;
    job.Device = device;
    job.Path = path;
    job.Replace = true;
    return RunIniBackup(job) == TDeviceBackupResult::Succeeded ? path : QString();
}

QString BenchFileSize(const QString& path)
{
    // Units are decimal: 374,000 bytes give "374 kB" and 51,700,000 give "51.7 MB", while a
    // missing file counts as 0 bytes.
    const double bytes = double(QFileInfo(path).size());
    return bytes < 1e6 ? QStringLiteral("%1 kB").arg(bytes / 1e3, 0, 'f', 0)
                       : QStringLiteral("%1 MB").arg(bytes / 1e6, 0, 'f', 1);
}
