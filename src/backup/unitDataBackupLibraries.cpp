// The library pages of the backup window: the IR code library (page 1), the DMX lamp library (page 2) and the
// touch-screen data (page 3), each with its file choice and one backup under the window's run.

#include "backup/unitDataBackup.h"

#include "backup/zanBackupFileDialog.h"
#include "backup/zanBackupWindowParts.h"
#include "backup/zanTouchScreenBackup.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

void TfrmDataBackup::ConnectLibraryPages()
{
    connect(bitbtnSaveToRemote, &QPushButton::clicked, this, [this] { bitbtnSaveToRemoteClick(); });
    connect(bitbtnBackupRemote, &QPushButton::clicked, this, [this] { bitbtnBackupRemoteClick(); });
    connect(bitbtnSaveAsForShowController, &QPushButton::clicked, this,
            [this] { bitbtnSaveAsForShowControllerClick(); });
    connect(bitbtnBackupForShowController, &QPushButton::clicked, this,
            [this] { bitbtnBackupForShowControllerClick(); });
    connect(bitbtnSaveAsForTS, &QPushButton::clicked, this, [this] { bitbtnSaveAsForTSClick(); });
    connect(bitbtnBackupForTS, &QPushButton::clicked, this, [this] { bitbtnBackupForTSClick(); });
}

void TfrmDataBackup::SetLibraryBackupPath(TLibraryKind kind, const QString& path)
{
    const QString chosen = path.trimmed();
    switch (kind) {
    case TLibraryKind::RemoteCodes:
        lblObjPathValueForRemote->setText(chosen);
        return;
    case TLibraryKind::LampLibrary:
        lblObjPathValueForShowController->setText(chosen);
        return;
    case TLibraryKind::TouchScreen:
        break;
    }
    // The name without its extension names both the folder and the database in it.
    const QFileInfo file(chosen);
    touchScreenName_ = chosen.isEmpty() ? QString() : file.completeBaseName().trimmed();
    lblObjPathValueForTS->setText(touchScreenName_.isEmpty() ? QString()
                                                             : QDir(file.path()).filePath(touchScreenName_) + QLatin1Char('/'));
}

void TfrmDataBackup::ChooseLibraryBackupFile(TLibraryKind kind)
{
    ResetProgress();
    const bool folder = kind == TLibraryKind::TouchScreen;
    // The overwrite question is the window's own (00038), asked when the backup starts.
    if (const auto file = ChooseBackupFile(this, {.Save = true,
                                                  .Suffix = folder ? QString() : QStringLiteral("db"),
                                                  .Filter = folder ? QStringLiteral("*(*)") : QStringLiteral("db(*.db)")}))
        SetLibraryBackupPath(kind, *file);
}

void TfrmDataBackup::bitbtnSaveToRemoteClick()
{
    ChooseLibraryBackupFile(TLibraryKind::RemoteCodes);
}

void TfrmDataBackup::bitbtnSaveAsForShowControllerClick()
{
    ChooseLibraryBackupFile(TLibraryKind::LampLibrary);
}

void TfrmDataBackup::bitbtnSaveAsForTSClick()
{
    ChooseLibraryBackupFile(TLibraryKind::TouchScreen);
}

void TfrmDataBackup::bitbtnBackupRemoteClick()
{
    BackUpLibrary(TLibraryKind::RemoteCodes);
}

void TfrmDataBackup::bitbtnBackupForShowControllerClick()
{
    BackUpLibrary(TLibraryKind::LampLibrary);
}

void TfrmDataBackup::BackUpLibrary(TLibraryKind kind)
{
    if (run_.IsRunning())
        return;
    ResetProgress();
    const QLabel* label = kind == TLibraryKind::RemoteCodes ? lblObjPathValueForRemote : lblObjPathValueForShowController;
    const QString path = label->text().trimmed();
    if (!CheckBackupFile(path))
        return;
    RunLibraryJob([kind, path](const TLibraryStep& step) { return RunLibraryBackup(kind, path, step); });
}

void TfrmDataBackup::bitbtnBackupForTSClick()
{
    if (run_.IsRunning())
        return;
    ResetProgress();
    const QString folder = lblObjPathValueForTS->text().trimmed();
    if (folder.isEmpty() || touchScreenName_.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmDataBackup", "00046"), Caption());
        return;
    }
    // An earlier backup of that name is replaced as a whole, never added to.
    if (QFileInfo::exists(QDir(folder).filePath(touchScreenName_ + QStringLiteral(".db")))
        && !AskYesNo(this, GetLanguageText("frmDataBackup", "00038"), Caption()))
        return;
    const QString dir = QFileInfo(QDir::cleanPath(folder)).path();
    const QString name = touchScreenName_;
    RunLibraryJob([dir, name](const TLibraryStep& step) { return RunTouchScreenBackup(dir, name, step); });
}

void TfrmDataBackup::RunLibraryJob(const std::function<bool(const TLibraryStep& step)>& job)
{
    SetStartsEnabled(false);
    bool succeeded = false;
    const TProgressPanel progress = progress_;
    if (!run_.Run(this, [&] { succeeded = job([progress] { StepProgress(progress, 1); }); }))
        return;
    run_.TakeCancel();
    SetStartsEnabled(true);
    if (succeeded)
        ShowProgressFull(progress_);
    else
        ResetProgress();
    ShowMessageBox(succeeded ? GetLanguageText("frmDataBackup", "00041") : GetLanguageText("frmDataBackup", "00042"),
                   Caption());
}
