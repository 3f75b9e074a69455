/*
 * Builds the backup window and drives the backup of one on-line device from its first page.
 * Choosing an area decides which controls are shown, and TakeChosenDevice turns the two device
 * lists into the members the other methods read. A start then passes the kind, range and file
 * checks in that order, fills a job and executes it under run_, and EndDeviceBackup brings the
 * controls back and reports the result. The library and memory pages share the same run_ and
 * progress_, so one page's backup blocks the starts of the others.
 */
#include "backup/unitDataBackup.h"

#include "backup/zanBackupFileDialog.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanIniBackup.h"
#include "backup/zanBackupWindowParts.h"
#include "backup/zanObjectRange.h"
#include "foundation/program/zanFilesInUse.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanError.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/database/zanTmpDeviceRow.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>

// The control pointers have no value until the two Build methods set them, so filling, hiding and
// connecting all come after those calls.
TfrmDataBackup::TfrmDataBackup(QWidget* owner) : TBackupWindowFrame(owner, QStringLiteral("frmDataBackup"))
{
    pageBackup = NewControl<QTabWidget>("pageBackup", this);
    BuildDevicePage();
    BuildLaterPages();
    FinishFrame(QStringLiteral("Backup.ico"));

    FillAreaCombos();
    panSetObjectRange->hide();
    lblObjFilePath->clear();
    pageBackup->setCurrentIndex(0);
    ResetProgress();
    bitbtnCancel->setEnabled(false);
    rdobtnAll->setChecked(true);
    // The controls of the three kinds of choice stay hidden until an area is chosen;
    // cboDeviceAreaClick then shows those that fit it.
    rdobtnAll->hide();
    rdobtnSelect->hide();
    bitbtnSetBKCondition->hide();
    lbIniLocationValue->setText(QStringLiteral("0"));

    // QComboBox::activated is sent for a choice of the user only, so filling or resetting the
    // lists from code does not run these handlers.
    connect(cboDeviceArea, &QComboBox::activated, this, [this] { cboDeviceAreaClick(); });
    connect(cboDevice, &QComboBox::activated, this, [this] { cboDeviceClick(); });
    connect(bitbtnSaveDlg, &QPushButton::clicked, this, [this] { bitbtnSaveDlgClick(); });
    connect(bitbtnBackup, &QPushButton::clicked, this, [this] { bitbtnBackupClick(); });
    connect(bitbtnCancel, &QPushButton::clicked, this, [this] { bitbtnCancelClick(); });
    // The memory page's cancel button shares the handler of the device page's, because both stop
    // the same run_.
    connect(bibtnCancel, &QPushButton::clicked, this, [this] { bitbtnCancelClick(); });
    connect(bitbtnSetBKCondition, &QPushButton::clicked, this, [this] { bitbtnSetBKConditionClick(); });
    // textEdited reports typing but not setText, so a text set from code does not come back
    // through this check.
    for (QLineEdit* edit : {editFrmObject, editToObject})
        connect(edit, &QLineEdit::textEdited, this, [edit] { KeepRangeEditNumeric(edit); });
    ConnectLibraryPages();
    ConnectMemoryPage();
}

// TabSheet1 has to be created before the other sheets: the constructor and SetFormCaptions address
// the pages by position and expect this one at 0.
void TfrmDataBackup::BuildDevicePage()
{
    TabSheet1 = NewTabPage(pageBackup, "TabSheet1");
    grpSelDevice = NewControl<QGroupBox>("grpSelDevice", TabSheet1);
    cboDeviceArea = NewControl<QComboBox>("cboDeviceArea", grpSelDevice);
    cboDevice = NewControl<QComboBox>("cboDevice", grpSelDevice);
    grpSelWay = NewControl<QGroupBox>("grpSelWay", TabSheet1);
    rdobtnAll = NewControl<QRadioButton>("rdobtnAll", grpSelWay);
    rdobtnSelect = NewControl<QRadioButton>("rdobtnSelect", grpSelWay);
    bitbtnSetBKCondition = NewControl<QPushButton>("bitbtnSetBKCondition", grpSelWay);
    panSetObjectRange = NewControl<QFrame>("panSetObjectRange", grpSelWay);
    lblFrmObject = NewControl<QLabel>("lblFrmObject", panSetObjectRange);
    editFrmObject = NewControl<QLineEdit>("editFrmObject", panSetObjectRange);
    lblToObject = NewControl<QLabel>("lblToObject", panSetObjectRange);
    editToObject = NewControl<QLineEdit>("editToObject", panSetObjectRange);
    lblFrmObject->setBuddy(editFrmObject);
    lblToObject->setBuddy(editToObject);
    // The three kinds of choice lie on one place; only one is shown at a time.
    DeclareOverlap(rdobtnAll, rdobtnSelect);
    DeclareOverlap(rdobtnAll, panSetObjectRange);
    DeclareOverlap(rdobtnSelect, panSetObjectRange);
    // The button is shown together with rdobtnSelect, so no overlap is declared between those two;
    // they need separate places.
    DeclareOverlap(bitbtnSetBKCondition, panSetObjectRange);
    lblObjFilePath = NewControl<QLabel>("lblObjFilePath", TabSheet1);
    lblObjFilePath->setFrameShape(QFrame::StyledPanel);
    bitbtnSaveDlg = NewControl<QPushButton>("bitbtnSaveDlg", TabSheet1);
    bitbtnBackup = NewControl<QPushButton>("bitbtnBackup", TabSheet1);
    bitbtnCancel = NewControl<QPushButton>("bitbtnCancel", TabSheet1);
    lblTooltip = NewControl<QLabel>("lblTooltip", TabSheet1);
}

// The order of creation gives the pages their positions 1 to 4, on which SetFormCaptions relies.
// Their buttons are connected elsewhere, by ConnectLibraryPages and ConnectMemoryPage.
void TfrmDataBackup::BuildLaterPages()
{
    TabSheet2 = NewTabPage(pageBackup, "TabSheet2");
    lblObjPathValueForRemote = NewControl<QLabel>("lblObjPathValueForRemote", TabSheet2);
    bitbtnSaveToRemote = NewControl<QPushButton>("bitbtnSaveToRemote", TabSheet2);
    bitbtnBackupRemote = NewControl<QPushButton>("bitbtnBackupRemote", TabSheet2);
    TabSheet3 = NewTabPage(pageBackup, "TabSheet3");
    lblObjPathValueForShowController = NewControl<QLabel>("lblObjPathValueForShowController", TabSheet3);
    bitbtnSaveAsForShowController = NewControl<QPushButton>("bitbtnSaveAsForShowController", TabSheet3);
    bitbtnBackupForShowController = NewControl<QPushButton>("bitbtnBackupForShowController", TabSheet3);
    TabSheet4 = NewTabPage(pageBackup, "TabSheet4");
    lblObjPathValueForTS = NewControl<QLabel>("lblObjPathValueForTS", TabSheet4);
    bitbtnSaveAsForTS = NewControl<QPushButton>("bitbtnSaveAsForTS", TabSheet4);
    bitbtnBackupForTS = NewControl<QPushButton>("bitbtnBackupForTS", TabSheet4);
    tabCPUbackup = NewTabPage(pageBackup, "tabCPUbackup");
    cboModulesType = NewControl<QComboBox>("cboModulesType", tabCPUbackup);
    cboModuleName = NewControl<QComboBox>("cboModuleName", tabCPUbackup);
    lbIniLocationValue = NewControl<QLabel>("lbIniLocationValue", tabCPUbackup);
    bibtnSaveAS = NewControl<QPushButton>("bibtnSaveAS", tabCPUbackup);
    bibtnCPUStart = NewControl<QPushButton>("bibtnCPUStart", tabCPUbackup);
    bibtnCancel = NewControl<QPushButton>("bibtnCancel", tabCPUbackup);
    for (QLabel* path : {lblObjPathValueForRemote, lblObjPathValueForShowController, lblObjPathValueForTS,
                         lbIniLocationValue})
        path->setFrameShape(QFrame::StyledPanel);
}

// Tab texts are set by position, not by sheet: a page inserted between two others shifts the
// numbers of those behind it, and these calls must follow.
void TfrmDataBackup::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmDataBackup", "00000"));
    pageBackup->setTabText(0, GetLanguageText("frmDataBackup", "00001"));
    pageBackup->setTabText(1, GetLanguageText("frmDataBackup", "00015"));
    pageBackup->setTabText(2, GetLanguageText("frmDataBackup", "00022"));
    pageBackup->setTabText(3, GetLanguageText("frmDataBackup", "00029"));
    pageBackup->setTabText(4, GetLanguageText("frmDataBackup", "00050"));
}

void TfrmDataBackup::FillAreaCombos()
{
    FillBackupAreaCombos({cboDeviceArea, cboModulesType});
}

void TfrmDataBackup::ResetProgress()
{
    ShowProgressEmpty(progress_);
}

// The table holds functions instead of finished texts, so the text is looked up at each call and
// not frozen at the first one. A key that is not in the table yields a null pointer, and the label
// keeps its previous text.
void TfrmDataBackup::ShowStep(const QString& otherKey)
{
    // Literal keys only reach the language file; the run names the step by its key.
    static const QHash<QString, QString (*)()> texts = {
        {"00001", [] { return GetLanguageText("other", "00001"); }},
        {"00002", [] { return GetLanguageText("other", "00002"); }},
        {"00003", [] { return GetLanguageText("other", "00003"); }},
        {"00004", [] { return GetLanguageText("other", "00004"); }},
        {"00005", [] { return GetLanguageText("other", "00005"); }},
        {"00006", [] { return GetLanguageText("other", "00006"); }},
        {"00007", [] { return GetLanguageText("other", "00007"); }},
        {"00008", [] { return GetLanguageText("other", "00008"); }},
        {"00009", [] { return GetLanguageText("other", "00009"); }},
        {"00010", [] { return GetLanguageText("other", "00010"); }},
        {"00087", [] { return GetLanguageText("other", "00087"); }},
    };
    if (const auto text = texts.value(otherKey))
        lblTooltip->setText(text());
}

// Compares the text of the device list with the entry the path was chosen for. With a file chosen
// for entry A, picking A again keeps it, while picking B clears it; going back to A afterwards
// finds the label empty and the file has to be chosen anew.
void TfrmDataBackup::ForgetPathOfOtherDevice()
{
    if (cboDevice->currentText() != pathDevice_)
        lblObjFilePath->clear();
}

// Sorts the area into one of three cases: a choice made in a dialog (module), a from-to range
// (range), or the whole device for the rest. The radio buttons are set even where they are hidden,
// because bitbtnBackupClick reads rdobtnSelect to fill the job's Selective.
void TfrmDataBackup::cboDeviceAreaClick()
{
    if (cboDeviceArea->currentIndex() < 0)
        return;
    FillDevicesOfArea(cboDeviceArea, cboDevice);   // no device chosen: Back up asks for one
    const int area = cboDeviceArea->currentData().toInt();
    const bool module = area == 1 || area == 6 || area == 7;
    // Areas listed here also need an entry in ShowRangeLabel; without one the label would keep the
    // text of the area chosen before.
    const bool range = area == 8 || area == 15 || area == 24 || area == 51;
    rdobtnSelect->setVisible(module);
    bitbtnSetBKCondition->setVisible(module);
    panSetObjectRange->setVisible(range);
    rdobtnAll->setVisible(!module && !range);
    if (module)
        rdobtnSelect->setChecked(true);
    else if (!range)
        rdobtnAll->setChecked(true);
    else {
        ShowRangeLabel(area);
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so the
        // exclusiveness is lifted for a moment. Going from area 1 to area 8 shows the need: area 1
        // checked rdobtnSelect, and if it stayed checked, the backup of area 8 would start with
        // Selective true. The branch above needs no such step, as checking rdobtnAll unchecks the
        // other button.
        rdobtnSelect->setAutoExclusive(false);
        rdobtnSelect->setChecked(false);
        rdobtnSelect->setAutoExclusive(true);
    }
    bitbtnBackup->setEnabled(true);
}

// Changes the label of the first edit only. An area without an entry leaves it as it is.
void TfrmDataBackup::ShowRangeLabel(int area)
{
    // What the two numbers count: a sensor's objects, a logic controller's numbers, a converter's command rows.
    static const QHash<int, QString (*)()> names = {
        {8, [] { return GetLanguageText("frmDataBackup", "00057"); }},
        {15, [] { return GetLanguageText("frmDataBackup", "00057"); }},
        {51, [] { return GetLanguageText("frmDataBackup", "00058"); }},
        {24, [] { return GetLanguageText("frmDataBackup", "00059"); }},
    };
    if (const auto name = names.value(area))
        lblFrmObject->setText(name());
}

// The free function of the same name reads the lists and does the refusing; this method copies its
// answer into the members. After a refusal the members still describe the device taken before, so
// callers must stop on false.
bool TfrmDataBackup::TakeChosenDevice()
{
    TChosenDevice chosen;
    if (!::TakeChosenDevice(cboDeviceArea, cboDevice, Caption(), chosen))
        return false;
    subNetID_ = chosen.SubNetID;
    deviceID_ = chosen.DeviceID;
    model_ = chosen.Model;
    CurSubNetID = subNetID_;
    CurDeviceID = deviceID_;
    deviceType_ = chosen.DeviceType;
    deviceArea_ = chosen.DeviceArea;
    capacity_ = chosen.Capacity;
    UseListedTmpDeviceRow(subNetID_, deviceID_, model_);
    return true;
}

// The path is dropped before the device is taken, so a file chosen for another entry is gone even
// when taking the new device fails. The index test keeps an empty choice from reaching the refusal
// message of TakeChosenDevice.
void TfrmDataBackup::cboDeviceClick()
{
    ForgetPathOfOtherDevice();
    if (cboDevice->currentIndex() >= 0 && TakeChosenDevice())
        bitbtnBackup->setEnabled(true);
}

// The path and the entry it belongs to are stored together; ForgetPathOfOtherDevice depends on
// that pair. The path is not checked here, that is left to CheckBackupFile.
void TfrmDataBackup::SetBackupPath(const QString& path)
{
    lblObjFilePath->setText(path.trimmed());
    pathDevice_ = cboDevice->currentText();
}

// Takes the kind from deviceArea_, which TakeChosenDevice fills, so the device is to be chosen
// before the file. Leaving the dialog without a file keeps the path set earlier.
void TfrmDataBackup::bitbtnSaveDlgClick()
{
    ResetProgress();
    bitbtnBackup->setEnabled(true);
    // The kind decides the file's form, whatever the device type.
    const bool ini = IsIniBackupArea(deviceArea_);
    // The overwrite question is the window's own (00038), asked when the backup starts.
    if (const auto file = ChooseBackupFile(this, {.Save = true,
                                                  .Suffix = ini ? QStringLiteral("ini") : QStringLiteral("db"),
                                                  .Filter = ini ? QStringLiteral("ini(*.ini)") : QStringLiteral("db(*.db)")}))
        SetBackupPath(*file);
}

bool TfrmDataBackup::CheckBackupFile(const QString& path)
{
    if (path.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmDataBackup", "00036"), Caption());
        return false;
    }
    if (!path.endsWith(QStringLiteral(".db")) && !path.endsWith(QStringLiteral(".ini"))) {
        ShowMessageBox(GetLanguageText("frmDataBackup", "00037"), Caption());
        return false;
    }
    if (SaysFileInUse(path))
        return false;
    // The file stays until the new backup is complete and takes its place.
    if (!QFileInfo::exists(path))
        return true;
    return AskYesNo(this, GetLanguageText("frmDataBackup", "00038"), Caption());
}

// An empty refusal means the file is free; the one string decides both the message and the result.
bool TfrmDataBackup::SaysFileInUse(const QString& path)
{
    const QString refusal = FileInUseRefusal(path);
    if (!refusal.isEmpty())
        ShowMessageBox(refusal, Caption());
    return !refusal.isEmpty();
}

// Covers the starts of all five pages, since they share one run, and the window's close button.
// Disabling grpSelDevice disables the two lists inside it. The cancel buttons are left out on
// purpose: they must work while the rest is disabled. A new start button has to be added to this
// list.
void TfrmDataBackup::SetStartsEnabled(bool enabled)
{
    // The list type is spelled out because the pointers are of different widget classes, from
    // which C++ cannot deduce a common one.
    for (QWidget* start : std::initializer_list<QWidget*>{
             grpSelDevice, bitbtnSaveDlg, bitbtnBackup, bitbtnSetBKCondition, bitbtnSaveToRemote, bitbtnBackupRemote,
             bitbtnSaveAsForShowController, bitbtnBackupForShowController, bitbtnSaveAsForTS, bitbtnBackupForTS,
             cboModulesType, cboModuleName, bibtnSaveAS, bibtnCPUStart, bitbtnClose})
        start->setEnabled(enabled);
}

// Every check that can refuse comes before SetStartsEnabled(false), so the early returns have
// nothing to undo. From that call on, EndDeviceBackup is what enables the controls again.
void TfrmDataBackup::bitbtnBackupClick()
{
    // A click that arrives during a run, also one started on another page, is dropped before it
    // can clear that run's progress.
    if (run_.IsRunning())
        return;
    // The last run's result goes before anything else happens: it must not stand beside this run.
    ResetProgress();
    lblTooltip->clear();
    if (!TakeChosenDevice())
        return;
    // The row listed for the chosen entry; the module's replies during the backup are stored under it.
    const QString dIndex = UseListedTmpDeviceRow(subNetID_, deviceID_, model_);
    const bool ini = IsIniBackupArea(deviceArea_);
    // An INI kind needs a registered handler, any other kind has to be on the list of database
    // kinds. Past this test the handler of an INI kind is known to exist, and the dispatch at the
    // end can rely on it.
    if (ini ? !IniBackupHandlerOf(deviceArea_) : !IsDatabaseBackupArea(deviceArea_)) {
        SayNotAvailable();
        return;
    }
    // The sensors read the targets of the objects in the range only; an INI kind with a range (the logic
    // controllers, the RS232 converters) the numbers in it. Only a logic range may be reversed (it backs up no
    // number); the converters' command rows are checked as the sensors' objects are.
    TObjectRange objects;
    const TIniBackupHandler* iniHandler = ini ? IniBackupHandlerOf(deviceArea_) : nullptr;
    // Areas 8 and 15 need a range in any case, an INI kind only when its handler gives a
    // RangeLimit. The limit comes from that handler or, without one, from SensorObjectLimit, both
    // by device type. Kinds that skip this block hand the default TObjectRange on to the job.
    if (deviceArea_ == 8 || deviceArea_ == 15 || (iniHandler && iniHandler->RangeLimit)) {
        const int limit = iniHandler && iniHandler->RangeLimit ? iniHandler->RangeLimit(deviceType_)
                                                               : SensorObjectLimit(deviceType_);
        const std::optional<TObjectRange> range =
            deviceArea_ == 51 ? TakeNumberRange(editFrmObject, editToObject, limit, Caption())
                              : TakeObjectRange(editFrmObject, editToObject, limit, Caption());
        // An unusable range ends the start here, before the user is asked about the file.
        if (!range)
            return;
        objects = *range;
    }
    // The path is read from the label, so the backup goes to the file the user sees there.
    const QString path = lblObjFilePath->text().trimmed();
    if (!CheckBackupFile(path))
        return;

    TDeviceBackupJob job;
    job.Device = MakeBackupDevice(subNetID_, deviceID_, deviceType_, deviceArea_, dIndex);
    // Gives the job a way to ask about a cancel while it works; cancelling is a request the job
    // has to notice, not a forced stop.
    job.Device.IsCancelled = run_.CancelCheck(this);
    job.Device.FirstObject = objects.First;
    job.Device.LastObject = objects.Last;
    job.Path = path;
    job.Replace = true;   // asked by CheckBackupFile
    job.Selective = rdobtnSelect->isChecked();
    // The window is freed when it is closed, so the step callback holds it through a QPointer,
    // which turns null by then, and a late step is ignored.
    job.ShowStep = [self = QPointer<TfrmDataBackup>(this)](const QString& key) {
        if (self)
            self->ShowStep(key);
    };

    SetStartsEnabled(false);
    bitbtnCancel->setEnabled(true);
    // A silent device keeps the run waiting for seconds at its first question: the window says from whom it waits
    // for answers (the steps a kind shows take its place).
    lblTooltip->setText(GetLanguageText("frmDataBackup", "00060")
                            .replace('%', QStringLiteral("%1-%2").arg(subNetID_).arg(deviceID_)));
    // Starts as Failed, so only a run that really delivers another result can be reported as
    // anything else.
    TDeviceBackupResult result = TDeviceBackupResult::Failed;
    QString why;
    // The work gets the local variables by reference and must not outlive this call. When Run
    // returns false, EndDeviceBackup is skipped and no member is touched any more.
    if (run_.Run(this, [&] { result = ini ? RunIniBackup(job, &why) : RunDeviceBackup(job, &why); }))
        EndDeviceBackup(result, why);
}

// A cancel takes precedence: the reason is left out then, even if the job has set one. The library
// pages use this text too.
QString TfrmDataBackup::NotBackedUpText(bool cancelled, const QString& why)
{
    if (cancelled)
        return GetLanguageText("frmDataBackup", "00047");
    // A file that could not be written is named with the reason.
    return WithReason(GetLanguageText("frmDataBackup", "00042"), why);
}

// Counterpart of the block in bitbtnBackupClick that disabled the starts; the controls are usable
// again before a message appears. The cancel only matters for Failed: a backup that was complete
// before it noticed the cancel is still reported as succeeded.
void TfrmDataBackup::EndDeviceBackup(TDeviceBackupResult result, const QString& why)
{
    const bool cancelled = run_.TakeCancel();
    bitbtnCancel->setEnabled(false);
    SetStartsEnabled(true);
    switch (result) {
    case TDeviceBackupResult::NoSceneChosen:
        ShowMessageBox(GetLanguageText("frmDataBackup", "00039"), Caption());
        break;
    case TDeviceBackupResult::Succeeded:
        ShowProgressFull(progress_);
        lblTooltip->setText(GetLanguageText("frmDataBackup", "00041"));
        ShowMessageBox(lblTooltip->text(), Caption());
        break;
    case TDeviceBackupResult::Failed:
        ResetProgress();
        lblTooltip->setText(NotBackedUpText(cancelled, why));
        ShowMessageBox(lblTooltip->text(), Caption());
        break;
    }
}

// Only asks and requests; the controls come back when the run has ended and its own end method
// executes. If AskCancelRun returns false, nothing changes here.
void TfrmDataBackup::bitbtnCancelClick()
{
    if (!AskCancelRun(GetLanguageText("frmDataBackup", "00044"), GetLanguageText("frmDataBackup", "00045")))
        return;
    lblTooltip->setText(GetLanguageText("other", "00011"));
    // One request is enough, so the button stays disabled until the next device backup enables it.
    bitbtnCancel->setEnabled(false);
}

// Opens the dialog in which the user picks what a selective backup takes. The device is filled by
// hand with its capacity and gets no range, cancel check or row index, unlike the one
// bitbtnBackupClick builds for a run.
void TfrmDataBackup::bitbtnSetBKConditionClick()
{
    if (run_.IsRunning() || !TakeChosenDevice())
        return;
    // Disabled for the length of the call, so a second click cannot open the dialog twice.
    bitbtnSetBKCondition->setEnabled(false);
    TBackupDevice device;
    device.SubNetID = subNetID_;
    device.DeviceID = deviceID_;
    device.DeviceType = deviceType_;
    device.DeviceArea = deviceArea_;
    device.Capacity = capacity_;
    OpenBackupChoiceDialog(device, model_);
    bitbtnSetBKCondition->setEnabled(true);
}

// The % in the text is replaced by the area's name as the list shows it, which tells the user
// which kind is meant.
void TfrmDataBackup::SayNotAvailable()
{
    ShowMessageBox(GetLanguageText("frmDataBackup", "00056").replace(QLatin1Char('%'), cboDeviceArea->currentText()),
                   Caption());
}

// Qt hands over a close event already accepted, so a refusal has to be set on the event by
// MayCloseDuringRun; this method adds nothing when that returns false.
void TfrmDataBackup::closeEvent(QCloseEvent* event)
{
    if (MayCloseDuringRun(event, GetLanguageText("frmDataBackup", "00043")))
        event->accept();
}
