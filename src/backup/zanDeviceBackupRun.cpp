#include "backup/zanDeviceBackupRun.h"

#include "backup/zanBackupBuildingFile.h"
#include "backup/zanBackupCopy.h"
#include "backup/zanBackupDatabase.h"
#include "backup/zanUpload.h"
#include "comm/zanRemarkRequests.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceCaps.h"
#include "foundation/zanTransportState.h"
#include "mainwindow/zanReplyDisplay.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <memory>
#include <utility>
#include <vector>

namespace {

using TCopy = bool (*)(const QString&, QSqlDatabase);

// The copies of one step text, each followed by a progress step of 1.
struct TCopyStep {
    const char* OtherKey;
    std::vector<TCopy> Copies;
};

std::vector<TCopyStep> CopyStepsOf(quint8 area)
{
    if (area == 2 || area == 22)
        return {{"00010", {CopyDeviceToBackup, CopyPanelTablesToBackup}}};
    return {{"00005", {CopyDeviceToBackup}},
            {"00006", {CopyZoneToBackup}},
            {"00007", {CopyChnsToBackup}},
            {"00008", {CopyQueToBackup, CopyQueBrightToBackup}},
            {"00009", {CopySeriesToBackup, CopyStepToBackup}}};
}

void ShowBackupStep(const TDeviceBackupJob& job, const char* key)
{
    if (job.ShowStep)
        job.ShowStep(QLatin1String(key));
}

// The engine's read of the device into the working tables; false on a failure or at a set cancel flag.
bool ReadDevice(const TDeviceBackupJob& job)
{
    const TBackupDevice& device = job.Device;
    if (device.DeviceArea == 2 || device.DeviceArea == 22) {
        ShowBackupStep(job, "00010");
        return !device.Cancelled() && BackupPanel(device) && !device.Cancelled();
    }
    ShowBackupStep(job, "00001");
    if (device.Cancelled() || !BackupZones(device))
        return false;
    const int zones = BackupZoneCount(device.DIndex);
    ShowBackupStep(job, "00002");
    if (device.Cancelled() || !BackupChannels(device, zones))
        return false;
    ShowBackupStep(job, "00003");
    if (device.Cancelled() || !BackupScenes(device, zones, job.Selective))
        return false;
    if (BackupReadsSequences(device)) {
        ShowBackupStep(job, "00004");
        if (device.Cancelled() || !BackupSequences(device, zones))
            return false;
    }
    return !device.Cancelled();
}

bool CopyRows(const TDeviceBackupJob& job, QSqlDatabase backup)
{
    for (const TCopyStep& step : CopyStepsOf(job.Device.DeviceArea)) {
        ShowBackupStep(job, step.OtherKey);
        for (TCopy copy : step.Copies) {
            if (!copy(job.Device.DIndex, backup))
                return false;
            StepBackupProgress(job.Device.StepsProgress, 1);
            if (job.Device.Cancelled())
                return false;
        }
    }
    return true;
}

} // namespace

bool IsDatabaseBackupArea(quint8 deviceArea)
{
    return deviceArea == 1 || deviceArea == 6 || deviceArea == 7 || deviceArea == 2 || deviceArea == 22;
}

bool LacksChosenScene(const TBackupDevice& device)
{
    const bool module = device.DeviceArea == 1 || device.DeviceArea == 6 || device.DeviceArea == 7;
    if (!module || device.DeviceType == 13)
        return false;
    return !HasRows(QStringLiteral("select tmpNeedBKQue.BKDIndex from tmpNeedBKQue inner join tmpNeedBKDevice "
                                   "on tmpNeedBKDevice.BKDIndex=tmpNeedBKQue.BKDIndex where tmpNeedBKDevice.SubNetID=? "
                                   "and tmpNeedBKDevice.DeviceID=? and tmpNeedBKDevice.DeviceType=? and "
                                   "tmpNeedBKQue.IsNeedBackup=1 limit 1"),
                    {device.SubNetID, device.DeviceID, device.DeviceType});
}

bool BackupReadsSequences(const TBackupDevice& device)
{
    switch (device.DeviceArea) {
    case 7:
        return true;
    case 6:
        return device.DeviceType != 153 && DeviceTypeIsHasSeries(device.DeviceType);
    case 1:
        return device.DeviceType == 65500 || device.DeviceType == 65518 || DeviceTypeIsHasSeries(device.DeviceType);
    default:
        return false;
    }
}

TDeviceBackupResult RunDeviceBackup(const TDeviceBackupJob& job)
{
    if (LacksChosenScene(job.Device))
        return TDeviceBackupResult::NoSceneChosen;
    if (!job.Replace && QFileInfo::exists(job.Path))
        return TDeviceBackupResult::Failed;
    RemoveLeftoverBuildingFiles(job.Path);
    const QString building = BuildingFileFor(job.Path);
    if (!CopyBackupTemplate(building))
        return TDeviceBackupResult::Failed;
    bool committed = false;
    {
        TBackupConnection backup(building);
        if (backup.Open() && ReadDeviceRemark(job.Device.SubNetID, job.Device.DeviceID, BackupReadContext, true)) {
            ShowDeviceRemark(RecBuf, BackupReadContext);
            if (ReadDevice(job)) {
                QSqlDatabase db = backup.Database();
                if (db.transaction()) {
                    committed = CopyRows(job, db) && db.commit();
                    if (!committed)
                        db.rollback();
                }
            }
        }
    }
    if (!committed || !MoveIntoPlace(building, job.Path)) {
        DiscardBuildingFile(building);
        return TDeviceBackupResult::Failed;
    }
    return TDeviceBackupResult::Succeeded;
}
