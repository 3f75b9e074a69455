// The library pages of the restore window: the IR code library (page 1), the DMX lamp library (page 2) and the
// touch-screen data (page 3). Each checks its file, asks 00035 and replaces the project's tables (and, for the
// touch-screen data, merges the designer's folders) under the window's run; a file that is no backup of the
// page's kind is refused before anything changes.

#include "backup/unitDataRestore.h"

#include "backup/zanBackupFileDialog.h"
#include "backup/zanBackupWindowParts.h"
#include "backup/zanTouchScreenBackup.h"
#include "familylinks/zanDesignerRoomListLink.h"
#include "familylinks/zanRemoteLibraryView.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "ui/zanFormRegistry.h"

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

QWidget* TfrmDataRestore::LibraryPage(TLibraryKind kind) const
{
    switch (kind) {
    case TLibraryKind::RemoteCodes:
        return TabSheet2;
    case TLibraryKind::LampLibrary:
        return TabSheet3;
    case TLibraryKind::TouchScreen:
        break;
    }
    return TabSheet4;
}

QLabel* TfrmDataRestore::LibrarySourceLabel(TLibraryKind kind) const
{
    switch (kind) {
    case TLibraryKind::RemoteCodes:
        return lblSrcFilePathValueForRemote;
    case TLibraryKind::LampLibrary:
        return lblSrcFilePathValueForShowController;
    case TLibraryKind::TouchScreen:
        break;
    }
    return lblSrcFilePathValueForTS;
}

QLabel* TfrmDataRestore::LibraryStatusLabel(TLibraryKind kind) const
{
    switch (kind) {
    case TLibraryKind::RemoteCodes:
        return lblTooltip2;
    case TLibraryKind::LampLibrary:
        return lblTooltip3;
    case TLibraryKind::TouchScreen:
        break;
    }
    return Label9;
}

void TfrmDataRestore::SetLibrarySourcePath(TLibraryKind kind, const QString& path)
{
    LibrarySourceLabel(kind)->setText(path.trimmed());
}

void TfrmDataRestore::ChooseLibrarySource(TLibraryKind kind)
{
    if (const auto file = ChooseBackupFile(this, {.Save = false, .Suffix = {}, .Filter = QStringLiteral("db(*.db)")}))
        SetLibrarySourcePath(kind, *file);
}

void TfrmDataRestore::bitbtnOpenForRemoteClick()
{
    ChooseLibrarySource(TLibraryKind::RemoteCodes);
}

void TfrmDataRestore::bitbtnOpenForShowControllerClick()
{
    ChooseLibrarySource(TLibraryKind::LampLibrary);
}

void TfrmDataRestore::bitbtnOpenForTSClick()
{
    ChooseLibrarySource(TLibraryKind::TouchScreen);
}

void TfrmDataRestore::bitbtnRestoreInRemoteClick()
{
    RestoreLibrary(TLibraryKind::RemoteCodes);
}

void TfrmDataRestore::bitbtnRestoreForShowControllerClick()
{
    RestoreLibrary(TLibraryKind::LampLibrary);
}

void TfrmDataRestore::bitbtnRestoreForTSClick()
{
    RestoreLibrary(TLibraryKind::TouchScreen);
}

void TfrmDataRestore::RestoreLibrary(TLibraryKind kind)
{
    if (run_.IsRunning())
        return;
    ResetRestoreProgress();
    QLabel* status = LibraryStatusLabel(kind);
    status->clear();
    const QString path = LibrarySourceLabel(kind)->text().trimmed();
    const QString what = pageResotre->tabText(pageResotre->indexOf(LibraryPage(kind)));
    if (!CheckBackupFile(path)
        || !AskYesNo(this, GetLanguageText("frmDataRestore", "00035").replace(QLatin1Char('%'), what), Caption()))
        return;

    SetStartsEnabled(false);
    TLibraryRestoreResult result = TLibraryRestoreResult::Failed;
    const TProgressPanel progress = progress_;
    const TLibraryStep step = [progress] { StepProgress(progress, 1); };
    const bool stayed = run_.Run(this, [&] {
        result = kind == TLibraryKind::TouchScreen ? RunTouchScreenRestore(path, step)
                                                   : RunLibraryRestore(kind, path, step);
    });
    if (!stayed)
        return;
    run_.TakeCancel();
    SetStartsEnabled(true);
    switch (result) {
    case TLibraryRestoreResult::Succeeded:
        if (kind == TLibraryKind::RemoteCodes)
            isRemoteRestored_ = true;
        if (kind == TLibraryKind::TouchScreen)
            isTSRestored_ = true;
        ShowProgressFull(progress_);
        status->setText(GetLanguageText("frmDataRestore", "00044"));
        break;
    case TLibraryRestoreResult::NotThisKind:
        ResetRestoreProgress();
        status->setText(GetLanguageText("frmDataRestore", "00600").replace(QLatin1Char('%'), what));
        break;
    case TLibraryRestoreResult::Failed:
        ResetRestoreProgress();
        status->setText(GetLanguageText("frmDataRestore", "00045"));
        break;
    }
    ShowMessageBox(status->text(), Caption());
}

void TfrmDataRestore::RefreshLibraryViews()
{
    if (isRemoteRestored_)
        if (auto* sender = FindFormAs<IRemoteLibraryView>(RemoteSenderFormName))
            sender->FillRemoteDeviceCombo();
    if (isTSRestored_)
        if (auto* designer = FindFormAs<IDesignerRoomList>(DesignerFormName))
            designer->bitbtnSearchRoomClick();
}
