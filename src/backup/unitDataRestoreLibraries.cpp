// The library pages of the restore window: the IR code library (page 1), the DMX lamp library (page 2) and the
// touch-screen data (page 3). Each checks its file, asks 00035 and replaces the project's tables (and, where the
// page's handler carries folders, merges them into the user's folders) under the window's run; a file that is no
// backup of the page's kind is refused before anything changes. The handlers are registered (zanLibraryBackup.h).

#include "backup/unitDataRestore.h"

#include "backup/zanBackupFileDialog.h"
#include "backup/zanBackupWindowParts.h"
#include "backup/zanLibraryFolders.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

void TfrmDataRestore::ConnectLibraryPages()
{
    connect(bitbtnOpenForRemote, &QPushButton::clicked, this, [this] { bitbtnOpenForRemoteClick(); });
    connect(bitbtnRestoreInRemote, &QPushButton::clicked, this, [this] { bitbtnRestoreInRemoteClick(); });
    connect(bitbtnOpenForShowController, &QPushButton::clicked, this, [this] { bitbtnOpenForShowControllerClick(); });
    connect(bitbtnRestoreForShowController, &QPushButton::clicked, this,
            [this] { bitbtnRestoreForShowControllerClick(); });
    connect(bitbtnOpenForTS, &QPushButton::clicked, this, [this] { bitbtnOpenForTSClick(); });
    connect(bitbtnRestoreForTS, &QPushButton::clicked, this, [this] { bitbtnRestoreForTSClick(); });
}

// This switch and the two after it map a page to its controls and must be extended together.
// ScreenData leaves the switch and takes the last return, which also gives the compiler a value on
// every path; a new page without its own case would silently get the touch-screen controls.
QWidget* TfrmDataRestore::LibraryPage(TLibraryPage page) const
{
    switch (page) {
    case TLibraryPage::CodeLibrary:
        return TabSheet2;
    case TLibraryPage::LampLibrary:
        return TabSheet3;
    case TLibraryPage::ScreenData:
        break;
    }
    return TabSheet4;
}

QLabel* TfrmDataRestore::LibrarySourceLabel(TLibraryPage page) const
{
    switch (page) {
    case TLibraryPage::CodeLibrary:
        return lblSrcFilePathValueForRemote;
    case TLibraryPage::LampLibrary:
        return lblSrcFilePathValueForShowController;
    case TLibraryPage::ScreenData:
        break;
    }
    return lblSrcFilePathValueForTS;
}

QLabel* TfrmDataRestore::LibraryStatusLabel(TLibraryPage page) const
{
    switch (page) {
    case TLibraryPage::CodeLibrary:
        return lblTooltip2;
    case TLibraryPage::LampLibrary:
        return lblTooltip3;
    case TLibraryPage::ScreenData:
        break;
    }
    return Label9;
}

// Only the label holds the path: RestoreLibrary reads it back from there, and no device type is
// derived from it as for the device page.
void TfrmDataRestore::SetLibrarySourcePath(TLibraryPage page, const QString& path)
{
    LibrarySourceLabel(page)->setText(path.trimmed());
}

void TfrmDataRestore::ChooseLibrarySource(TLibraryPage page)
{
    // No chosen file leaves the path shown before.
    if (const auto file = ChooseBackupFile(this, {.Save = false, .Suffix = {}, .Filter = QStringLiteral("db(*.db)")}))
        SetLibrarySourcePath(page, *file);
}

void TfrmDataRestore::bitbtnOpenForRemoteClick()
{
    ChooseLibrarySource(TLibraryPage::CodeLibrary);
}

void TfrmDataRestore::bitbtnOpenForShowControllerClick()
{
    ChooseLibrarySource(TLibraryPage::LampLibrary);
}

void TfrmDataRestore::bitbtnOpenForTSClick()
{
    ChooseLibrarySource(TLibraryPage::ScreenData);
}

void TfrmDataRestore::bitbtnRestoreInRemoteClick()
{
    RestoreLibrary(TLibraryPage::CodeLibrary);
}

void TfrmDataRestore::bitbtnRestoreForShowControllerClick()
{
    RestoreLibrary(TLibraryPage::LampLibrary);
}

void TfrmDataRestore::bitbtnRestoreForTSClick()
{
    RestoreLibrary(TLibraryPage::ScreenData);
}

// The three library buttons end up here and differ only in the page they pass. The page selects
// the path label, the status label, the tab caption and the handler; the checks, the run and the
// report are shared.
void TfrmDataRestore::RestoreLibrary(TLibraryPage page)
{
    if (run_.IsRunning())
        return;
    // This empties the shared progress bar and the device page's status line; the library page has
    // a status label of its own, cleared separately below.
    ResetRestoreProgress();
    QLabel* status = LibraryStatusLabel(page);
    status->clear();
    const QString path = LibrarySourceLabel(page)->text().trimmed();
    // The caption is read from the tab, so the question and the 00600 refusal name the data just
    // as the page does.
    const QString what = pageResotre->tabText(pageResotre->indexOf(LibraryPage(page)));
    // The order matters: a file that fails its check has already shown a message, and the question
    // is then not asked. Both ways out leave the status line empty and the controls enabled.
    if (!CheckBackupFile(path)
        || !AskYesNo(this, GetLanguageText("frmDataRestore", "00035").replace(QLatin1Char('%'), what), Caption()))
        return;

    // Unlike the device restore, this one does not enable bitbtnCancel and passes no cancel test
    // to the restore.
    SetStartsEnabled(false);
    TLibraryRestoreResult result = TLibraryRestoreResult::Failed;
    // The panel is copied, so the step callback does not reach for it through the window object.
    const TProgressPanel progress = progress_;
    const TLibraryStep step = [progress] { StepProgress(progress, 1); };
    const TLibraryBackupHandler* handler = BackupHandlerOf(page);
    // A page without a handler, or whose handler lists no folders, takes the plain table restore.
    const bool withFolders = handler && !handler->Folders.empty();
    const bool stayed = run_.Run(this, [&] {
        result = withFolders ? RunLibraryFolderRestore(page, path, step) : RunLibraryRestore(page, path, step);
    });
    // A false return means that no member may be used any more, so the result is dropped and the
    // controls are left alone.
    if (!stayed)
        return;
    // The return value is ignored because the report below depends on the result alone.
    run_.TakeCancel();
    SetStartsEnabled(true);
    switch (result) {
    case TLibraryRestoreResult::Succeeded:
        // Only a success is recorded, and the set keeps one entry per page, so restoring the same
        // library twice still refreshes its views once on close.
        restoredPages_.insert(page);
        ShowProgressFull(progress_);
        status->setText(GetLanguageText("frmDataRestore", "00044"));
        break;
    case TLibraryRestoreResult::NotThisKind:
        // Empties the bar so that a refused or failed restore does not leave partial progress
        // showing; the page's status text is set after it.
        ResetRestoreProgress();
        status->setText(GetLanguageText("frmDataRestore", "00600").replace(QLatin1Char('%'), what));
        break;
    case TLibraryRestoreResult::Failed:
        ResetRestoreProgress();
        status->setText(GetLanguageText("frmDataRestore", "00045"));
        break;
    }
    // Each case above has set the status text, so one box serves them all and repeats what the
    // page shows.
    ShowMessageBox(status->text(), Caption());
}

// Called on close, and does nothing when no library was restored. A page without a handler, or
// with no refresh function set, is passed over, since calling an empty function would fail.
void TfrmDataRestore::RefreshLibraryViews()
{
    for (const TLibraryPage page : restoredPages_)
        if (const TLibraryBackupHandler* handler = BackupHandlerOf(page); handler && handler->RefreshAfterRestore)
            handler->RefreshAfterRestore();
}
