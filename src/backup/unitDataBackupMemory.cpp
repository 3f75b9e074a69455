// The memory page of the backup window: the device chosen by kind and name, the INI file, and one memory backup
// under the window's run (its cancel button is the device page's).

#include "backup/unitDataBackup.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanBackupFileDialog.h"
#include "backup/zanBackupWindowParts.h"
#include "backup/zanMemoryBackup.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

void TfrmDataBackup::ConnectMemoryPage()
{
    connect(cboModulesType, &QComboBox::activated, this, [this] { cboModulesTypeClick(); });
    connect(bibtnSaveAS, &QPushButton::clicked, this, [this] { bibtnSaveASClick(); });
    connect(bibtnCPUStart, &QPushButton::clicked, this, [this] { bibtnCPUStartClick(); });
}

void TfrmDataBackup::cboModulesTypeClick()
{
    // An index below 0 means no kind is chosen; the device list and the start button then stay as
    // they were.
    if (cboModulesType->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmDBToNet", "03115"), Caption());
        return;
    }
    FillDevicesOfArea(cboModulesType, cboModuleName);
    bibtnCPUStart->setEnabled(true);
}

void TfrmDataBackup::SetMemoryBackupPath(const QString& path)
{
    lbIniLocationValue->setText(path.trimmed());
}

void TfrmDataBackup::bibtnSaveASClick()
{
    ResetProgress();
    // When no file comes back from the dialog, the path shown before stays.
    if (const auto file = ChooseBackupFile(this, {.Save = true, .Suffix = QStringLiteral("ini"),
                                                  .Filter = QStringLiteral("ini(*.ini)")}))
        SetMemoryBackupPath(*file);
}

void TfrmDataBackup::bibtnCPUStartClick()
{
    // This test comes before ResetProgress, so a click during a run leaves that run's progress
    // alone.
    if (run_.IsRunning())
        return;
    ResetProgress();
    TChosenDevice chosen;
    // The leading :: picks the free function, past any class member of the same name.
    if (!::TakeChosenDevice(cboModulesType, cboModuleName, Caption(), chosen))
        return;
    const QString path = lbIniLocationValue->text().trimmed();
    if (!CheckBackupFile(path))
        return;
    TBackupDevice device =
        MakeBackupDevice(chosen.SubNetID, chosen.DeviceID, chosen.DeviceType, chosen.DeviceArea, QString());
    // The device carries the cancel test into the backup, so it has to be set before Run starts.
    device.IsCancelled = run_.CancelCheck(this);
    SetStartsEnabled(false);
    bitbtnCancel->setEnabled(true);
    bool succeeded = false;
    QString why;
    // RunMemoryBackup reports through references to these two locals. When Run returns false the
    // end is skipped and no member is touched again.
    if (run_.Run(this, [&] { succeeded = RunMemoryBackup(device, path, &why); }))
        EndMemoryBackup(succeeded, why);
}

void TfrmDataBackup::EndMemoryBackup(bool succeeded, const QString& why)
{
    // The cancel is taken once, whatever the outcome, and kept for the text below: a success shows
    // 00041 even if a cancel came in late, and only a failure passes it on to NotBackedUpText.
    const bool cancelled = run_.TakeCancel();
    bitbtnCancel->setEnabled(false);
    SetStartsEnabled(true);
    if (succeeded)
        ShowProgressFull(progress_);
    else
        ResetProgress();
    ShowMessageBox(succeeded ? GetLanguageText("frmDataBackup", "00041") : NotBackedUpText(cancelled, why), Caption());
}
