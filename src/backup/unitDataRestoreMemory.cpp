// The memory page of the restore window: a memory backup (INI) written back into the chosen device under the
// window's run, after the same modify right and question as a device restore; the result is shown as a device
// restore's.

#include "backup/unitDataRestore.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanBackupFileDialog.h"
#include "backup/zanBackupWindowParts.h"
#include "backup/zanMemoryBackup.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProfileIni.h"
#include "mainwindow/tools/zanBusToolHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// Wires the memory page's three buttons to their handlers. Passing this as the context object ends
// the connections with the window, so no handler runs on a destroyed form.
void TfrmDataRestore::ConnectMemoryPage()
{
    connect(BitBtnCPUOpen, &QPushButton::clicked, this, [this] { BitBtnCPUOpenClick(); });
    connect(BitBtnCPUStart, &QPushButton::clicked, this, [this] { BitBtnCPUStartClick(); });
    connect(bibtnCancel, &QPushButton::clicked, this, [this] { bitbtnCancelClick(); });
}

void TfrmDataRestore::SetMemorySourcePath(const QString& path)
{
    lbCPUFilesValue->setText(path.trimmed());
}

// Clears the last run's progress and enables the start button before the dialog opens, so both
// happen even when the choice is cancelled. In that case the path label keeps the file chosen
// earlier.
void TfrmDataRestore::BitBtnCPUOpenClick()
{
    ResetRestoreProgress();
    BitBtnCPUStart->setEnabled(true);
    if (const auto file = ChooseBackupFile(this, {.Save = false, .Suffix = QStringLiteral("ini"),
                                                  .Filter = QStringLiteral("ini(*.ini)")}))
        SetMemorySourcePath(*file);
}

void TfrmDataRestore::BitBtnCPUStartClick()
{
    // A click during a run is ignored before anything is reset, so the running restore keeps its
    // progress display.
    if (run_.IsRunning())
        return;
    ResetRestoreProgress();
    TChosenDevice chosen;
    // The order matters: the modify right is looked at only once a device has been taken from the
    // combos, and the file question comes after both.
    if (!TakeChosenDevice(cboDeviceTypeCPU, cboDeviceCPU, Caption(), chosen) || !MayModifyDevices(Caption()))
        return;
    const QString path = lbCPUFilesValue->text().trimmed();
    if (!MayStartDeviceRestore(path))
        return;
    // The device's row index stays empty because the target is described here by its subnet,
    // device ID, type and area alone.
    TBackupDevice target =
        MakeBackupDevice(chosen.SubNetID, chosen.DeviceID, chosen.DeviceType, chosen.DeviceArea, QString());
    target.IsCancelled = run_.CancelCheck(this);
    SetStartsEnabled(false);
    bitbtnCancel->setEnabled(true);
    // Starts as Failed, so success is reported only when the download itself returned it.
    TMemoryRestoreResult result = TMemoryRestoreResult::Failed;
    QString why;
    // The work captures result and why by reference and both are read right after Run, so Run must
    // not return true before the work has ended. When it returns false, no result is shown here.
    if (!run_.Run(this, [&] { result = DownloadCPUMemory(target, TProfileIni(path), why); }))
        return;
    // Each memory result maps to the device restore result of the same name; the reason goes along
    // in every case but success.
    switch (result) {
    case TMemoryRestoreResult::Succeeded:
        EndDeviceRestore(TDeviceRestoreResult::Succeeded);
        break;
    case TMemoryRestoreResult::WentOnPastFailures:
        EndDeviceRestore(TDeviceRestoreResult::WentOnPastFailures, why);
        break;
    case TMemoryRestoreResult::Refused:
        EndDeviceRestore(TDeviceRestoreResult::Refused, why);
        break;
    case TMemoryRestoreResult::Failed:
        EndDeviceRestore(TDeviceRestoreResult::Failed, why);
        break;
    }
}
