// The library pages of the backup window: the IR code library (page 1), the DMX lamp library (page 2) and the
// touch-screen data (page 3), each with its file choice and one backup under the window's run. What each page backs
// up is its registered handler's (zanLibraryBackup.h); a handler that carries folders backs up into a folder named
// after the chosen file.

#include "backup/unitDataBackup.h"

#include "backup/zanBackupFileDialog.h"
#include "backup/zanBackupWindowParts.h"
#include "backup/zanLibraryFolders.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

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

namespace {

// True when the page's handler carries folders beside its tables: its backup is a folder, not one file.
bool BacksUpIntoFolder(TLibraryPage page)
{
    const TLibraryBackupHandler* handler = BackupHandlerOf(page);
    return handler && !handler->Folders.empty();
}

} // namespace

QLabel* TfrmDataBackup::LibraryTargetLabel(TLibraryPage page) const
{
    switch (page) {
    case TLibraryPage::CodeLibrary:
        return lblObjPathValueForRemote;
    case TLibraryPage::LampLibrary:
        return lblObjPathValueForShowController;
    case TLibraryPage::ScreenData:
        break;
    }
    return lblObjPathValueForTS;
}

void TfrmDataBackup::SetLibraryBackupPath(TLibraryPage page, const QString& path)
{
    const QString chosen = path.trimmed();
    if (!BacksUpIntoFolder(page)) {
        LibraryTargetLabel(page)->setText(chosen);
        return;
    }
    // The name without its extension names both the folder and the database in it.
    const QFileInfo file(chosen);
    QString& name = folderNames_[page];
    name = chosen.isEmpty() ? QString() : file.completeBaseName().trimmed();
    LibraryTargetLabel(page)->setText(name.isEmpty() ? QString() : QDir(file.path()).filePath(name) + QLatin1Char('/'));
}

void TfrmDataBackup::ChooseLibraryBackupFile(TLibraryPage page)
{
    ResetProgress();
    const bool folder = BacksUpIntoFolder(page);
    // The overwrite question is the window's own (00038), asked when the backup starts.
    if (const auto file = ChooseBackupFile(this, {.Save = true,
                                                  .Suffix = folder ? QString() : QStringLiteral("db"),
                                                  .Filter = folder ? QStringLiteral("*(*)") : QStringLiteral("db(*.db)")}))
        SetLibraryBackupPath(page, *file);
}

void TfrmDataBackup::bitbtnSaveToRemoteClick()
{
    ChooseLibraryBackupFile(TLibraryPage::CodeLibrary);
}

void TfrmDataBackup::bitbtnSaveAsForShowControllerClick()
{
    ChooseLibraryBackupFile(TLibraryPage::LampLibrary);
}

void TfrmDataBackup::bitbtnSaveAsForTSClick()
{
    ChooseLibraryBackupFile(TLibraryPage::ScreenData);
}

void TfrmDataBackup::bitbtnBackupRemoteClick()
{
    BackUpLibrary(TLibraryPage::CodeLibrary);
}

void TfrmDataBackup::bitbtnBackupForShowControllerClick()
{
    BackUpLibrary(TLibraryPage::LampLibrary);
}

void TfrmDataBackup::bitbtnBackupForTSClick()
{
    BackUpLibrary(TLibraryPage::ScreenData);
}

void TfrmDataBackup::BackUpLibrary(TLibraryPage page)
{
    if (run_.IsRunning())
        return;
    ResetProgress();
    const QString target = LibraryTargetLabel(page)->text().trimmed();
    if (!BacksUpIntoFolder(page)) {
        if (!CheckBackupFile(target))
            return;
        RunLibraryJob([page, target](const TLibraryStep& step, QString* why) {
            return RunLibraryBackup(page, target, step, why);
        });
        return;
    }
    const QString name = folderNames_.value(page);
    if (target.isEmpty() || name.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmDataBackup", "00046"), Caption());
        return;
    }
    // An earlier backup of that name is replaced as a whole, never added to.
    const QString database = QDir(target).filePath(name + QStringLiteral(".db"));
    if (SaysFileInUse(database)
        || (QFileInfo::exists(database) && !AskYesNo(this, GetLanguageText("frmDataBackup", "00038"), Caption())))
        return;
    const QString dir = QFileInfo(QDir::cleanPath(target)).path();
    RunLibraryJob([page, dir, name](const TLibraryStep& step, QString* why) {
        return RunLibraryFolderBackup(page, dir, name, step, why);
    });
}

void TfrmDataBackup::RunLibraryJob(const std::function<bool(const TLibraryStep& step, QString* why)>& job)
{
    SetStartsEnabled(false);
    bool succeeded = false;
    QString why;
    const TProgressPanel progress = progress_;
    if (!run_.Run(this, [&] { succeeded = job([progress] { StepProgress(progress, 1); }, &why); }))
        return;
    const bool cancelled = run_.TakeCancel();
    SetStartsEnabled(true);
    if (succeeded)
        ShowProgressFull(progress_);
    else
        ResetProgress();
    ShowMessageBox(succeeded ? GetLanguageText("frmDataBackup", "00041") : NotBackedUpText(cancelled, why), Caption());
}
