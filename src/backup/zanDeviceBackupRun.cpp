/*
 * Runs one device backup from the handler lookup to the commit. Inside the callback of
 * BuildBackupDatabase the remark is requested, the handler reads the device into the working
 * tables, and the handler's copy steps carry those rows into the new database. A false from one of
 * these stages, or a cancel noticed between them, makes the result Failed.
 */
#include "backup/zanDeviceBackupRun.h"

#include "backup/zanBackupBuildingFile.h"
#include "backup/zanBackupDatabase.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanUpload.h"
#include "comm/requests/zanRemarkRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/zanReplyDisplay.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

namespace {

// The kind's read of the device into the working tables; false on a failure or at a set cancel flag.
bool ReadDevice(const TBackupHandler& handler, const TDeviceBackupJob& job)
{
    const TShowBackupStep show = [&job](const char* key) {
        if (job.ShowStep)
            job.ShowStep(QLatin1String(key));
    };
    // The cancel flag is tested last, so a read that succeeded still counts as failed when a
    // cancel came meanwhile.
    return handler.ReadDevice && handler.ReadDevice(job.Device, job.Selective, show) && !job.Device.Cancelled();
}

bool CopyRows(const TBackupHandler& handler, const TDeviceBackupJob& job, QSqlDatabase backup)
{
    for (const TBackupCopyStep& step : handler.CopySteps) {
        if (job.ShowStep)
            job.ShowStep(QLatin1String(step.OtherKey));
        for (TBackupCopy copy : step.Copies) {
            if (!copy(job.Device.DIndex, backup))
                return false;
            StepBackupProgress(job.Device.StepsProgress, 1);
            // Tested after the last copy too, so a late cancel still ends in the rollback.
            if (job.Device.Cancelled())
                return false;
        }
    }
    return true;
}

} // namespace

bool IsDatabaseBackupArea(quint8 deviceArea)
{
    return BackupHandlerOf(deviceArea) != nullptr;
}

TDeviceBackupResult RunDeviceBackup(const TDeviceBackupJob& job, QString* why)
{
    const TBackupHandler* handler = BackupHandlerOf(job.Device.DeviceArea);
    if (!handler)
        return TDeviceBackupResult::Failed;
    if (handler->LacksChoice && handler->LacksChoice(job.Device))
        return TDeviceBackupResult::NoSceneChosen;
    // Refused before the device is asked for anything, as the read would be wasted.
    if (!job.Replace && QFileInfo::exists(job.Path))
        return TDeviceBackupResult::Failed;
    // Counted before the build, so that store failures from earlier work can be told from those of
    // this run.
    const quint64 stores = StoreFailureCount();
    const bool built = BuildBackupDatabase(
        job.Path,
        [&](QSqlDatabase db) {
            if (!ReadDeviceRemark(job.Device.SubNetID, job.Device.DeviceID, BackupReadContext, true))
                return false;
            ShowDeviceRemark(RecBuf, BackupReadContext);
            // The transaction opens after the device has been read, so it spans just the copies,
            // and a failure before it has nothing to roll back.
            if (!ReadDevice(*handler, job) || !db.transaction())
                return false;
            if (CopyRows(*handler, job, db))
                return CommitBackup(db, job.Path, why);
            db.rollback();
            return false;
        },
        why);
    // What the device answered and the project could not store is the reason, where no request told it.
    if (!built)
        NameUntoldStoreFailure(stores, why);
    return built ? TDeviceBackupResult::Succeeded : TDeviceBackupResult::Failed;
}
