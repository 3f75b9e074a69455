/*
 * Builds the restore window page by page, wires its controls and restores one device from a .db or
 * .ini file. Choosing a file sets backupType_, which narrows the device list; a start then passes
 * the device, kind, permission, file and confirmation checks before its job is handed to run_. The
 * outcome comes back as a TDeviceRestoreResult, which EndDeviceRestore turns into status text,
 * message boxes and controls enabled again. SetStartsEnabled switches the starts of every page at
 * once, so a run begun on one page holds back the others.
 */
#include "backup/unitDataRestore.h"

#include "backup/zanBackupFileDialog.h"
#include "backup/zanBackupWindowParts.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanIniBackup.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The frame is drawn even around an empty label, so the path field stays visible before a file is
// chosen.
void FramePath(QLabel* path)
{
    path->setFrameShape(QFrame::StyledPanel);
}

} // namespace

// The control pointers have no initial value in the class, so the three Build methods must run
// before anything fills, clears or connects a control. Their order also fixes the tab numbers:
// device 0, libraries 1 to 3, memory 4, and SetFormCaptions relies on these.
TfrmDataRestore::TfrmDataRestore(QWidget* owner) : TBackupWindowFrame(owner, DataRestoreFormName)
{
    pageResotre = NewControl<QTabWidget>("pageResotre", this);
    BuildDevicePage();
    BuildLibraryPages();
    BuildMemoryPage();
    FinishFrame(QStringLiteral("Restore.ico"));

    FillBackupAreaCombos({cboDeviceArea, cboDeviceTypeCPU});
    lblSrcFilePath->clear();
    pageResotre->setCurrentIndex(0);
    bitbtnCancel->setEnabled(false);
    // No resume point is ever recorded: there is nothing to resume.
    bitbtnSuperventionRestore->setEnabled(false);
    ResetRestoreProgress();

    connect(bitbtnSaveDlg, &QPushButton::clicked, this, [this] { bitbtnSaveDlgClick(); });
    // QComboBox emits activated only for a choice made by the user, so filling a list or setting
    // its index in code does not run these handlers.
    connect(cboDeviceArea, &QComboBox::activated, this, [this] { cboDeviceAreaClick(); });
    connect(cboDeviceTypeCPU, &QComboBox::activated, this, [this] { cboDeviceTypeCPUClick(); });
    connect(bitbtnRestore, &QPushButton::clicked, this, [this] { bitbtnRestoreClick(); });
    connect(bitbtnCancel, &QPushButton::clicked, this, [this] { bitbtnCancelClick(); });
    ConnectLibraryPages();
    ConnectMemoryPage();
}

void TfrmDataRestore::BuildDevicePage()
{
    TabSheet1 = NewTabPage(pageResotre, "TabSheet1");
    grpSelFile = NewControl<QGroupBox>("grpSelFile", TabSheet1);
    lblSelFile = NewControl<QLabel>("lblSelFile", grpSelFile);
    lblSrcFilePath = NewControl<QLabel>("lblSrcFilePath", grpSelFile);
    FramePath(lblSrcFilePath);
    bitbtnSaveDlg = NewControl<QPushButton>("bitbtnSaveDlg", grpSelFile);
    grpSelDevice = NewControl<QGroupBox>("grpSelDevice", TabSheet1);
    lblDeviceArea = NewControl<QLabel>("lblDeviceArea", grpSelDevice);
    cboDeviceArea = NewControl<QComboBox>("cboDeviceArea", grpSelDevice);
    lblDevice = NewControl<QLabel>("lblDevice", grpSelDevice);
    cboDevice = NewControl<QComboBox>("cboDevice", grpSelDevice);
    bitbtnSuperventionRestore = NewControl<QPushButton>("bitbtnSuperventionRestore", TabSheet1);
    bitbtnRestore = NewControl<QPushButton>("bitbtnRestore", TabSheet1);
    bitbtnCancel = NewControl<QPushButton>("bitbtnCancel", TabSheet1);
    lblTooltip = NewControl<QLabel>("lblTooltip", TabSheet1);
}

void TfrmDataRestore::BuildLibraryPages()
{
    TabSheet2 = NewTabPage(pageResotre, "TabSheet2");
    grpSelFileInRemote = NewControl<QGroupBox>("grpSelFileInRemote", TabSheet2);
    lblSelFileInRemote = NewControl<QLabel>("lblSelFileInRemote", grpSelFileInRemote);
    lblSrcFilePathValueForRemote = NewControl<QLabel>("lblSrcFilePathValueForRemote", grpSelFileInRemote);
    bitbtnOpenForRemote = NewControl<QPushButton>("bitbtnOpenForRemote", grpSelFileInRemote);
    bitbtnRestoreInRemote = NewControl<QPushButton>("bitbtnRestoreInRemote", grpSelFileInRemote);
    grpTooltip = NewControl<QGroupBox>("grpTooltip", TabSheet2);
    lblTooltip2 = NewControl<QLabel>("lblTooltip2", grpTooltip);

    TabSheet3 = NewTabPage(pageResotre, "TabSheet3");
    GroupBox5 = NewControl<QGroupBox>("GroupBox5", TabSheet3);
    Label6 = NewControl<QLabel>("Label6", GroupBox5);
    lblSrcFilePathValueForShowController = NewControl<QLabel>("lblSrcFilePathValueForShowController", GroupBox5);
    bitbtnOpenForShowController = NewControl<QPushButton>("bitbtnOpenForShowController", GroupBox5);
    bitbtnRestoreForShowController = NewControl<QPushButton>("bitbtnRestoreForShowController", GroupBox5);
    grpTooltipInMat = NewControl<QGroupBox>("grpTooltipInMat", TabSheet3);
    lblTooltip3 = NewControl<QLabel>("lblTooltip3", grpTooltipInMat);

    TabSheet4 = NewTabPage(pageResotre, "TabSheet4");
    GroupBox6 = NewControl<QGroupBox>("GroupBox6", TabSheet4);
    Label7 = NewControl<QLabel>("Label7", GroupBox6);
    lblSrcFilePathValueForTS = NewControl<QLabel>("lblSrcFilePathValueForTS", GroupBox6);
    bitbtnOpenForTS = NewControl<QPushButton>("bitbtnOpenForTS", GroupBox6);
    bitbtnRestoreForTS = NewControl<QPushButton>("bitbtnRestoreForTS", GroupBox6);
    GroupBox7 = NewControl<QGroupBox>("GroupBox7", TabSheet4);
    // Label9 is this page's status line: LibraryStatusLabel returns it as it returns lblTooltip2
    // and lblTooltip3 for the other two library pages.
    Label9 = NewControl<QLabel>("Label9", GroupBox7);
    for (QLabel* path : {lblSrcFilePathValueForRemote, lblSrcFilePathValueForShowController, lblSrcFilePathValueForTS})
        FramePath(path);
}

void TfrmDataRestore::BuildMemoryPage()
{
    tabRestoreCPU = NewTabPage(pageResotre, "tabRestoreCPU");
    grpCPURestore = NewControl<QGroupBox>("grpCPURestore", tabRestoreCPU);
    lbCPUFiles = NewControl<QLabel>("lbCPUFiles", grpCPURestore);
    lbCPUFilesValue = NewControl<QLabel>("lbCPUFilesValue", grpCPURestore);
    FramePath(lbCPUFilesValue);
    BitBtnCPUOpen = NewControl<QPushButton>("BitBtnCPUOpen", grpCPURestore);
    grpCPUModule = NewControl<QGroupBox>("grpCPUModule", tabRestoreCPU);
    lbDeviceTypeCPU = NewControl<QLabel>("lbDeviceTypeCPU", grpCPUModule);
    cboDeviceTypeCPU = NewControl<QComboBox>("cboDeviceTypeCPU", grpCPUModule);
    lbDeviceCPU = NewControl<QLabel>("lbDeviceCPU", grpCPUModule);
    cboDeviceCPU = NewControl<QComboBox>("cboDeviceCPU", grpCPUModule);
    BitBtnCPUStart = NewControl<QPushButton>("BitBtnCPUStart", tabRestoreCPU);
    // This is a different button from bitbtnCancel on the device page, although the two names
    // differ by a single letter.
    bibtnCancel = NewControl<QPushButton>("bibtnCancel", tabRestoreCPU);
    lbCPuHint = NewControl<QLabel>("lbCPuHint", tabRestoreCPU);
}

// The tab numbers follow the order in which the Build methods create the pages; a page inserted
// between them shifts every caption after it.
void TfrmDataRestore::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmDataRestore", "00000"));
    pageResotre->setTabText(0, GetLanguageText("frmDataRestore", "00001"));
    pageResotre->setTabText(1, GetLanguageText("frmDataRestore", "00010"));
    pageResotre->setTabText(2, GetLanguageText("frmDataRestore", "00017"));
    pageResotre->setTabText(3, GetLanguageText("frmDataRestore", "00024"));
    pageResotre->setTabText(4, GetLanguageText("frmDataRestore", "00055"));
    bitbtnSuperventionRestore->setToolTip(GetLanguageText("frmDataRestore", "00052"));
}

void TfrmDataRestore::ResetRestoreProgress()
{
    ShowProgressEmpty(progress_);
    lblTooltip->clear();
}

// The static table is built on the first call and holds functions, not texts, so each text is
// fetched when its step is shown. A key that is not in the table yields a null function pointer,
// and the status line keeps its last text.
void TfrmDataRestore::ShowStep(const QString& key)
{
    // Literal keys only reach the language file; the run names the step by its key.
    static const QHash<QString, QString (*)()> texts = {
        {"00038", [] { return GetLanguageText("frmDataRestore", "00038"); }},
        {"00039", [] { return GetLanguageText("frmDataRestore", "00039"); }},
        {"00040", [] { return GetLanguageText("frmDataRestore", "00040"); }},
        {"00041", [] { return GetLanguageText("frmDataRestore", "00041"); }},
        {"00042", [] { return GetLanguageText("frmDataRestore", "00042"); }},
        {"00049", [] { return GetLanguageText("frmDataRestore", "00049"); }},
    };
    if (const auto text = texts.value(key))
        lblTooltip->setText(text());
}

// The type is stored before the list is filled, because FillDeviceList filters by backupType_.
// When no type can be told from the file, backupType_ is empty and every device of the kind stays
// listed.
void TfrmDataRestore::SetSourcePath(const QString& path)
{
    lblSrcFilePath->setText(path.trimmed());
    backupType_ = BackupDeviceType(path.trimmed());
    FillDeviceList();
}

void TfrmDataRestore::FillDeviceList()
{
    // Without a kind there is nothing to list; backupType_ is kept and takes effect once a kind is
    // chosen.
    if (cboDeviceArea->currentIndex() < 0)
        return;
    // The name is read before the refill, which may replace the entries and with them the current
    // index.
    const QString chosen = cboDevice->currentText();
    FillDevicesOfArea(cboDeviceArea, cboDevice);
    // A backup restores only into a device of its own model.
    if (backupType_)
        KeepDevicesOfType(cboDevice, *backupType_);
    // The index is set explicitly because a combo box may select its first entry by itself when it
    // is filled. findText gives -1 for a device that the type filter removed, so the box then
    // shows no choice rather than another device.
    cboDevice->setCurrentIndex(chosen.isEmpty() ? -1 : cboDevice->findText(chosen));
}

void TfrmDataRestore::bitbtnSaveDlgClick()
{
    ResetRestoreProgress();
    // The start button is enabled even if the dialog is dismissed; in that case the earlier path
    // and type remain.
    bitbtnRestore->setEnabled(true);
    if (const auto file = ChooseBackupFile(this, {.Save = false, .Suffix = QStringLiteral("db"),
                                                  .Filter = QStringLiteral("db, ini (*.db *.ini)")}))
        SetSourcePath(*file);
}

// An INI kind counts as restorable only when a handler is found for it; every other kind is
// decided by IsDeviceRestoreArea. The kind's click handler uses the answer for a hint, and the
// start uses it to stop.
bool TfrmDataRestore::HasRestore(int area) const
{
    // The kinds whose backup is an INI file restore through their INI handler.
    if (IsIniBackupArea(quint8(area)))
        return IniBackupHandlerOf(quint8(area)) != nullptr;
    return IsDeviceRestoreArea(quint8(area));
}

void TfrmDataRestore::cboDeviceAreaClick()
{
    if (cboDeviceArea->currentIndex() < 0)
        return;
    // Clearing the choice first makes FillDeviceList read an empty name. Otherwise a device of the
    // new kind with the same text as the old one would come out already chosen.
    cboDevice->setCurrentIndex(-1);
    FillDeviceList();
    // A kind whose restore comes later says so at once.
    lblTooltip->setText(HasRestore(cboDeviceArea->currentData().toInt())
                            ? QString()
                            : GetLanguageText("frmDataRestore", "00051").replace(QLatin1Char('%'), cboDeviceArea->currentText()));
}

void TfrmDataRestore::cboDeviceTypeCPUClick()
{
    FillDevicesOfArea(cboDeviceTypeCPU, cboDeviceCPU);
}

// The checks run from the cheapest to the one that looks at the disk, and the first that fails
// shows its own message. The extension is compared with case: "hall.db" passes, "hall.DB" ends
// with 00032. A folder named "hall.db" passes the name test but fails isFile and ends with 00033.
// The content is not opened here.
bool TfrmDataRestore::CheckBackupFile(const QString& path)
{
    if (path.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmDataRestore", "00031"), Caption());
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    if (!name.endsWith(QStringLiteral(".db")) && !name.endsWith(QStringLiteral(".ini"))) {
        ShowMessageBox(GetLanguageText("frmDataRestore", "00032"), Caption());
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        ShowMessageBox(GetLanguageText("frmDataRestore", "00033"), Caption());
        return false;
    }
    return true;
}

// Disabling grpSelDevice also disables the two combo boxes inside it. bitbtnCancel is left out
// because it goes the opposite way during a run, and bitbtnSuperventionRestore because it stays
// disabled throughout. A new start button has to be added to this list, or it could be clicked
// during a run.
void TfrmDataRestore::SetStartsEnabled(bool enabled)
{
    for (QWidget* start : std::initializer_list<QWidget*>{
             grpSelDevice, bitbtnSaveDlg, bitbtnRestore, bitbtnOpenForRemote, bitbtnRestoreInRemote,
             bitbtnOpenForShowController, bitbtnRestoreForShowController, bitbtnOpenForTS, bitbtnRestoreForTS,
             BitBtnCPUOpen, cboDeviceTypeCPU, cboDeviceCPU, BitBtnCPUStart, bitbtnClose})
        start->setEnabled(enabled);
}

void TfrmDataRestore::bitbtnRestoreClick()
{
    // Tested before the reset, so that a second start cannot clear the progress of the restore
    // under way.
    if (run_.IsRunning())
        return;
    ResetRestoreProgress();
    TChosenDevice chosen;
    if (!TakeChosenDevice(cboDeviceArea, cboDevice, Caption(), chosen))
        return;
    // Asked again here although the combo box already gave a hint, because that hint does not
    // disable the start button.
    if (!HasRestore(chosen.DeviceArea)) {
        SayNotAvailable(cboDeviceArea->currentText());
        return;
    }
    if (!MayModifyDevices(Caption()))
        return;
    // The path is taken from the label, so what is restored is the file the user sees.
    const QString path = lblSrcFilePath->text().trimmed();
    if (!MayStartDeviceRestore(path))
        return;
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(chosen.SubNetID), QString::number(chosen.DeviceID), QString(),
                                       dIndex);

    TDeviceRestoreJob job;
    job.Target = MakeBackupDevice(chosen.SubNetID, chosen.DeviceID, chosen.DeviceType, chosen.DeviceArea, dIndex);
    job.Target.IsCancelled = run_.CancelCheck(this);
    job.Path = path;
    // The job may report a step after the window has been deleted. QPointer turns null then, and
    // the step is dropped; a plain this would dangle.
    job.ShowStep = [self = QPointer<TfrmDataRestore>(this)](const QString& key) {
        if (self)
            self->ShowStep(key);
    };

    // From here on the controls are in their running state, and only EndDeviceRestore brings them
    // back, so no return may be added between this line and Run.
    SetStartsEnabled(false);
    bitbtnCancel->setEnabled(true);
    // Failed is the starting value, so a run that never sets a result is not reported as a
    // success.
    TDeviceRestoreResult result = TDeviceRestoreResult::Failed;
    QString why;
    const bool ini = IsIniBackupArea(chosen.DeviceArea);
    // The lambda writes to result and why by reference, which relies on Run returning after the
    // work has ended. When Run returns false, EndDeviceRestore is skipped, since it would use the
    // window's controls.
    if (run_.Run(this, [&] { result = ini ? RunIniRestore(job, &why) : RunDeviceRestore(job, &why); }))
        EndDeviceRestore(result, why);
}

bool TfrmDataRestore::MayStartDeviceRestore(const QString& path)
{
    if (!CheckBackupFile(path)) {
        // The user has already seen the reason from CheckBackupFile. Called with an empty why and
        // no cancel pending, this adds 00045 to the status line and a second box.
        EndDeviceRestore(TDeviceRestoreResult::Failed);
        return false;
    }
    return AskYesNo(this, GetLanguageText("frmDataRestore", "00034"), Caption());
}

// Each result leaves in one of two ways. A success, a restore that went on past failures and a
// refusal set their own text and return. The others break out of the switch, after a box of their
// own where there is one, and reach the common ending for failure or cancel. The progress bar is
// not emptied on failure; the next start or file choice does that.
void TfrmDataRestore::EndDeviceRestore(TDeviceRestoreResult result, const QString& why)
{
    // Taken before the switch, so that every result passes here, including those that return
    // early. A cancel that came too late does not change a success into a cancelled restore.
    const bool wasCancelled = run_.TakeCancel();
    bitbtnCancel->setEnabled(false);
    SetStartsEnabled(true);
    switch (result) {
    case TDeviceRestoreResult::Succeeded:
        ShowProgressFull(progress_);
        lblTooltip->setText(GetLanguageText("frmDataRestore", "00044"));
        ShowMessageBox(lblTooltip->text(), Caption());
        return;
    case TDeviceRestoreResult::WentOnPastFailures:
        // It reached its end, but not as a success: the text names what the device did not take.
        ShowProgressFull(progress_);
        lblTooltip->setText(why);
        ShowMessageBox(why, Caption());
        return;
    case TDeviceRestoreResult::NotBackupDatabase:
        // This box gives the precise reason; the code after the switch then still reports the
        // failure itself, so the user sees two boxes unless the restore was cancelled.
        ShowMessageBox(GetLanguageText("frmDataRestore", "00050"), Caption());
        break;
    case TDeviceRestoreResult::NoDeviceRow:
        ShowMessageBox(GetLanguageText("frmDataRestore", "00036"), Caption());
        break;
    case TDeviceRestoreResult::OtherDeviceType:
        ShowMessageBox(GetLanguageText("frmDataRestore", "00037"), Caption());
        break;
    case TDeviceRestoreResult::Refused:
        // The reason says that nothing was written; "failed" would say less.
        lblTooltip->setText(why);
        ShowMessageBox(why, Caption());
        return;
    case TDeviceRestoreResult::Failed:
        break;
    }
    // A restore that failed or was cancelled after frames went out says how far it got (`why`); a cancel ends
    // quietly, in the status line.
    if (wasCancelled) {
        // An empty why means there is no account of frames already sent, and the general text for
        // a cancel is used.
        lblTooltip->setText(why.isEmpty() ? GetLanguageText("frmDataRestore", "00057") : why);
        return;
    }
    lblTooltip->setText(why.isEmpty() ? GetLanguageText("frmDataRestore", "00045") : why);
    ShowMessageBox(lblTooltip->text(), Caption());
}

// After a yes, the restore still has to come to its end: the starts stay disabled until
// EndDeviceRestore runs and replaces the text set here.
void TfrmDataRestore::bitbtnCancelClick()
{
    if (!AskCancelRun(GetLanguageText("frmDataRestore", "00046"), GetLanguageText("frmDataRestore", "00047")))
        return;
    lblTooltip->setText(GetLanguageText("frmDataRestore", "00048"));
    // Disabled at once, so that the question is not asked a second time for the same run.
    bitbtnCancel->setEnabled(false);
}

void TfrmDataRestore::SayNotAvailable(const QString& what)
{
    ShowMessageBox(GetLanguageText("frmDataRestore", "00051").replace(QLatin1Char('%'), what), Caption());
}

void TfrmDataRestore::closeEvent(QCloseEvent* event)
{
    // A refused close returns before the refreshes, so restoredPages_ is still complete when the
    // window is finally closed.
    if (!MayCloseDuringRun(event, GetLanguageText("frmDataRestore", "00053")))
        return;
    // The open editors show again what a restore may have changed.
    RefreshAfterRestoreWindow();
    RefreshLibraryViews();
    event->accept();
}
