/*
 * Runs a two-page dialog around four arrays of seven logic numbers, in which 0 marks an empty
 * slot. Each page has a candidate and a chosen array; the arrow buttons move numbers between them
 * and ShowSlots redraws the lists, so the arrays and not the list rows hold the state.
 * ReceiveValueFrmSrcForm must set the device and day type first; then a file is picked, numbers
 * are chosen and a start button hands a job to the engine. SetWorking brackets each job and locks
 * the controls meanwhile.
 */
#include "devices/logic/backup/unitBackData.h"

#include "devices/logic/backup/zanLogicDayTypeBackup.h"
#include "devices/logic/backup/zanLogicDayTypeRestore.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/forms/zanFileDialog.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanSelection.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <algorithm>

namespace {

// A long path is shortened in its middle to the label's width, so that the folder's start and the file's name
// stay readable; the tool tip holds the whole path.
void ShowPathIn(QLabel* label, const QString& caption, const QString& path)
{
    // The room left beside the caption: a label 300 pixels wide with a caption of 80 leaves 220
    // for the path.
    const int room = label->contentsRect().width() - label->fontMetrics().horizontalAdvance(caption);
    label->setText(caption + label->fontMetrics().elidedText(path, Qt::ElideMiddle, room));
    label->setToolTip(path);
}

const QString BackupFileFilter = QStringLiteral("Data Base files (*.db)");

// Opens where the backup windows' dialogs open: the folder last used, at first the user's data folder.
QString ChooseWithDialog(QWidget* owner, bool save, const QString& filter)
{
    return save ? ChooseSaveFileName(owner, QString(), TFileKind::Backup, QString(), filter)
                : ChooseOpenFileName(owner, QString(), TFileKind::Backup, filter);
}

TBackDataFileChooser& FileChooser()
{
    // Created at first use and shared by all instances of the dialog, so a replaced chooser stays
    // in force until SetBackDataFileChooser is called again.
    static TBackDataFileChooser chooser = ChooseWithDialog;
    return chooser;
}

bool AnyChosen(std::span<const quint16> selection)
{
    return CountNonZeroWords(selection) > 0;
}

// Drops the empty slots and keeps the order: {3, 0, 5, 0, 0, 0, 0} becomes {3, 5}.
std::vector<quint16> ChosenNumbers(std::span<const quint16> selection)
{
    std::vector<quint16> numbers;
    std::copy_if(selection.begin(), selection.end(), std::back_inserter(numbers), [](quint16 n) { return n != 0; });
    return numbers;
}

} // namespace

void SetBackDataFileChooser(TBackDataFileChooser chooser)
{
    // Calling an empty std::function throws, so an empty chooser is replaced here and the click
    // handlers can call it without a test.
    FileChooser() = chooser ? std::move(chooser) : TBackDataFileChooser(ChooseWithDialog);
}

TfrmBackData::TfrmBackData(QWidget* owner) : TZanFormOf<QDialog>(owner, LogicBackupFormName)
{
    // The order matters: the control pointers are unset until CreateControls has run, and the page
    // geometry is read for the gauge only after CreateForm.
    CreateControls();
    CreateForm();
    // No backup file is known yet; btnSelSavePathClick enables the button once one is picked.
    btnBackUp->setEnabled(false);
    // The gauge lies under the pages, beside the Close button.
    const QRect pages = pageBack->geometry();
    gaPro->setGeometry(pages.left(), pages.bottom() + 14, pages.width() / 2, 12);
    gaPro->hide();
    {
        const QSignalBlocker quiet(pageBack);
        // The start page matches the initial RestoreMode of mode_, so PageChange need not run for
        // it. It is connected only afterwards.
        pageBack->setCurrentWidget(tabReturn);
    }
    connect(pageBack, &QTabWidget::currentChanged, this, [this](int page) { PageChange(page); });
    connect(btnSelSavePath, &QPushButton::clicked, this, [this] { btnSelSavePathClick(); });
    connect(btnAddOne, &QPushButton::clicked, this, [this] { btnAddOneClick(); });
    connect(btnDelOne, &QPushButton::clicked, this, [this] { btnDelOneClick(); });
    connect(btnBackUp, &QPushButton::clicked, this, [this] { btnBackUpClick(); });
    connect(btnReturn, &QPushButton::clicked, this, [this] { btnReturnClick(); });
    connect(btnAddReturn, &QPushButton::clicked, this, [this] { btnAddReturnClick(); });
    connect(btnDelReturn, &QPushButton::clicked, this, [this] { btnDelReturnClick(); });
    connect(btnReturnStar, &QPushButton::clicked, this, [this] { btnReturnStarClick(); });
    // Goes through close() so that the button gets the same busy check and last question in
    // closeEvent as the window's own close button.
    connect(btnexit, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmBackData::CreateControls()
{
    // The tab widget must exist before the pages, which are created as its children. The restore
    // page is added first and so becomes tab 0.
    pageBack = NewControl<QTabWidget>("pageBack", this);
    CreateRestorePage();
    CreateBackupPage();
    gaPro = NewControl<TGauge>("gaPro", this);
    btnexit = NewDialogButton("btnexit", this);
}

void TfrmBackData::CreateRestorePage()
{
    tabReturn = NewControl<QWidget>("tabReturn", pageBack);
    pageBack->addTab(tabReturn, QString());
    btnReturn = NewDialogButton("btnReturn", tabReturn);
    lblFilePath = NewControl<QLabel>("lblFilePath", tabReturn);
    lblReturnDayType = NewControl<QLabel>("lblReturnDayType", tabReturn);
    cboReturnDayType = NewControl<QComboBox>("cboReturnDayType", tabReturn);
    listReturnOne = NewControl<QListWidget>("listReturnOne", tabReturn);
    btnAddReturn = NewDialogButton("btnAddReturn", tabReturn);
    btnDelReturn = NewDialogButton("btnDelReturn", tabReturn);
    listReturnTwo = NewControl<QListWidget>("listReturnTwo", tabReturn);
    btnReturnStar = NewDialogButton("btnReturnStar", tabReturn);
    // Extended selection lets several rows be marked and moved with one click.
    for (QListWidget* list : {listReturnOne, listReturnTwo})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void TfrmBackData::CreateBackupPage()
{
    TabBackUp = NewControl<QWidget>("TabBackUp", pageBack);
    pageBack->addTab(TabBackUp, QString());
    btnSelSavePath = NewDialogButton("btnSelSavePath", TabBackUp);
    lblSavePath = NewControl<QLabel>("lblSavePath", TabBackUp);
    listBackOne = NewControl<QListWidget>("listBackOne", TabBackUp);
    btnAddOne = NewDialogButton("btnAddOne", TabBackUp);
    btnDelOne = NewDialogButton("btnDelOne", TabBackUp);
    listBackTwo = NewControl<QListWidget>("listBackTwo", TabBackUp);
    btnBackUp = NewDialogButton("btnBackUp", TabBackUp);
    for (QListWidget* list : {listBackOne, listBackTwo})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void TfrmBackData::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmBackData", "00000"));
    // The tabs are found by their widget and not by number, so the captions stay right if the
    // pages change places.
    pageBack->setTabText(pageBack->indexOf(tabReturn), GetLanguageText("frmBackData", "00001"));
    pageBack->setTabText(pageBack->indexOf(TabBackUp), GetLanguageText("frmBackData", "00002"));
}

void TfrmBackData::ReceiveValueFrmSrcForm(quint8 holidayIndex, quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    holiday_ = holidayIndex;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    deviceType_ = deviceType;
    // Must come before the candidates are built, because FillBackupCandidates leaves out the
    // numbers it still finds in backChosen_.
    backChosen_.fill(0);
    FillBackupCandidates();
    // Only the restore writes to the device, so only its button depends on the right to modify.
    btnReturnStar->setEnabled(CanModify());
}

void TfrmBackData::PageChange(int page)
{
    // Entering the backup page rebuilds its candidates from the current day type data. The restore
    // lists come from a file and are left as they are.
    if (pageBack->widget(page) == TabBackUp) {
        mode_ = BackupMode;
        FillBackupCandidates();
    } else {
        mode_ = RestoreMode;
    }
}

// The logic numbers the day type runs, less those already chosen, so a return to the page shows no number twice.
void TfrmBackData::FillBackupCandidates()
{
    // Built from nothing each time: if the day type runs 3, 5 and 8 and 5 is already chosen, the
    // candidates become 3 and 8.
    backCandidates_.fill(0);
    // Guards the index into HolidayModes. Day types count from 1, so the initial 0 leaves the
    // candidates empty.
    if (holiday_ >= 1 && holiday_ <= LogicHolidayModes) {
        std::size_t slot = 0;
        for (const quint16 logicNo : LogicNumbersOfDayType(HolidayModes[holiday_]))
            if (slot < backCandidates_.size() && !ContainsWord(logicNo, backChosen_))
                backCandidates_[slot++] = logicNo;
    }
    ShowSlots();
}

// Has to follow each change of the arrays, as the lists do not track them by themselves.
void TfrmBackData::ShowSlots()
{
    FillListBoxFromWords(listBackOne, backCandidates_);
    FillListBoxFromWords(listBackTwo, backChosen_);
    FillListBoxFromWords(listReturnOne, returnCandidates_);
    FillListBoxFromWords(listReturnTwo, returnChosen_);
}

void TfrmBackData::MoveRows(TSlots& from, TSlots& to, const QListWidget* list, const QString& emptyText)
{
    // An empty source is told apart from a missing selection: the caller supplies the first text,
    // which differs between adding and removing, while the second is shared.
    if (!AnyChosen(from)) {
        ShowMessageBox(emptyText, windowTitle());
        return;
    }
    if (list->selectedItems().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmBackData", "00027"), windowTitle());
        return;
    }
    // The selection belongs to the rows as they are shown now, so the move must come before
    // ShowSlots refills the lists.
    MoveSelectedWords(from, to, list);
    ShowSlots();
}

void TfrmBackData::btnAddOneClick()
{
    MoveRows(backCandidates_, backChosen_, listBackOne, GetLanguageText("frmBackData", "00026"));
}

void TfrmBackData::btnDelOneClick()
{
    // Removing is the same move with the arrays swapped; the selection now comes from the list of
    // chosen numbers.
    MoveRows(backChosen_, backCandidates_, listBackTwo, GetLanguageText("frmBackData", "00028"));
}

void TfrmBackData::btnAddReturnClick()
{
    MoveRows(returnCandidates_, returnChosen_, listReturnOne, GetLanguageText("frmBackData", "00026"));
}

void TfrmBackData::btnDelReturnClick()
{
    MoveRows(returnChosen_, returnCandidates_, listReturnTwo, GetLanguageText("frmBackData", "00028"));
}

// ---- Backup ----------------------------------------------------------------------------------------------------------

void TfrmBackData::btnSelSavePathClick()
{
    const QString chosen = FileChooser()(this, true, BackupFileFilter).trimmed();
    if (chosen.isEmpty())
        return;
    // The path is stored as LogicBackupFileName returns it, so the label shows the very path the
    // job gets. A cancelled dialog has returned above and keeps the earlier file.
    backupFile_ = LogicBackupFileName(chosen);
    ShowPathIn(lblSavePath, GetLanguageText("frmBackData", "00025") + " ", backupFile_);
    btnBackUp->setEnabled(true);
}

// Gives true only when the engine reports success. A running job, a missing file, an empty choice
// and a declined question all give false.
bool TfrmBackData::btnBackUpClick()
{
    if (busy_ || backupFile_.isEmpty())
        return false;
    if (!AnyChosen(backChosen_)) {
        ShowMessageBox(GetLanguageText("frmBackData", "00024"), windowTitle());
        return false;
    }
    // Asked before anything is locked or cleared, so a No keeps the chosen numbers.
    if (!AskYesNo(this, GetLanguageText("frmBackData", "00023"), GetLanguageText("frmBackData", "00016")))
        return false;
    const TWaitCursor hourglass;
    SetWorking(true);
    // Runs on both ways out, after success and failure. It empties the candidates as well; they
    // are built again when the page is next entered or the dialog gets new values.
    const auto done = qScopeGuard([this] {
        backCandidates_.fill(0);
        backChosen_.fill(0);
        ShowSlots();
        SetWorking(false);
    });
    const TLogicDayTypeBackupJob job{.SubNetID = subNetID_, .DeviceID = deviceID_, .DeviceType = deviceType_,
                                     .HolidayNo = holiday_, .LogicNumbers = ChosenNumbers(backChosen_),
                                     .Path = backupFile_, .Step = [this](int step) { StepGauge(gaPro, quint8(step)); }};
    // A backup is complete or not written at all, so any failure means the file does not hold it; a file that
    // could not be written is named with the reason.
    if (QString why; !RunLogicDayTypeBackup(job, &why)) {
        ShowMessageBox(WithReason(GetLanguageText("frmBackData", "00022"), why), windowTitle());
        return false;
    }
    return true;
}

// ---- Restore ---------------------------------------------------------------------------------------------------------

void TfrmBackData::ClearRestoreFile()
{
    // The path, the day types and both arrays are cleared together, so numbers read from one file
    // never stand beside the path of another.
    restoreFile_.clear();
    lblFilePath->clear();
    lblFilePath->setToolTip(QString());
    cboReturnDayType->clear();
    returnCandidates_.fill(0);
    returnChosen_.fill(0);
    ShowSlots();
}

void TfrmBackData::btnReturnClick()
{
    const QString chosen = FileChooser()(this, false, BackupFileFilter);
    if (chosen.isEmpty())
        return;
    // Cancelling has returned above and keeps the loaded file. From here the old one is gone, so
    // an unreadable choice leaves the page empty.
    ClearRestoreFile();
    TLogicBackupContents contents;
    // Only a backup that holds the logic tables is offered, so nothing is sent from another kind of file (its
    // contents are read from one copy of it, which is checked as it is taken).
    if (!ReadLogicBackupContents(chosen, contents)) {
        ShowMessageBox(GetLanguageText("frmBackData", "00019"), windowTitle());
        return;
    }
    restoreFile_ = chosen;
    ShowPathIn(lblFilePath, GetLanguageText("frmBackData", "00025"), restoreFile_);
    // The items run from 1 without gaps, so index + 1 is the day type; btnReturnStarClick relies
    // on this.
    for (int n = 1; n <= LogicDayTypeCount(deviceType_); ++n)
        cboReturnDayType->addItem(QString::number(n));
    // Preselects the day type the backup was made from: type 3 is found at index 2. If this
    // controller's list lacks it, findText gives -1 and the first entry is taken.
    const int taken = cboReturnDayType->findText(QString::number(contents.DayTypeIndex));
    cboReturnDayType->setCurrentIndex(std::max(taken, 0));
    // Takes at most seven numbers. ClearRestoreFile has zeroed the array, so the slots that are
    // not filled stay empty.
    for (std::size_t i = 0; i < contents.LogicNumbers.size() && i < returnCandidates_.size(); ++i)
        returnCandidates_[i] = contents.LogicNumbers[i];
    ShowSlots();
}

bool TfrmBackData::btnReturnStarClick()
{
    // The right is tested here as well as on the button, because closeEvent calls this method
    // directly.
    if (busy_ || !CanModify())
        return false;
    if (!AnyChosen(returnChosen_)) {
        ShowMessageBox(GetLanguageText("frmBackData", "00017"), windowTitle());
        return false;
    }
    // The index is -1 when the controller type offers no day types.
    if (restoreFile_.isEmpty() || cboReturnDayType->currentIndex() < 0)
        return false;
    const TWaitCursor hourglass;
    SetWorking(true);
    // Set before the question, so from here each way out, a No included, empties the chosen
    // numbers and unlocks the controls. The file and the remaining candidates stay loaded.
    const auto done = qScopeGuard([this] {
        returnChosen_.fill(0);
        ShowSlots();
        SetWorking(false);
    });
    if (!AskYesNo(this, GetLanguageText("frmBackData", "00015"), GetLanguageText("frmBackData", "00016")))
        return false;
    const TLogicDayTypeRestoreJob job{.Path = restoreFile_, .SubNetID = subNetID_, .DeviceID = deviceID_,
                                      .DeviceType = deviceType_,
                                      .HolidayNo = quint8(cboReturnDayType->currentIndex() + 1),
                                      .LogicNumbers = ChosenNumbers(returnChosen_),
                                      .Step = [this](int step) { StepGauge(gaPro, quint8(step)); }};
    QString refusal;
    const TLogicRestoreResult result = RunLogicDayTypeRestore(job, &refusal);
    if (result == TLogicRestoreResult::NotALogicBackup) {
        ShowMessageBox(GetLanguageText("frmBackData", "00019"), windowTitle());
        return false;
    }
    // A refused file sent nothing: the device is as it was, and the message says what is wrong with the file.
    if (result == TLogicRestoreResult::Refused) {
        ShowMessageBox(refusal, windowTitle());
        return false;
    }
    // Whatever was sent before a failure is on the device now: the page reads it again either way.
    restored_ = true;
    // The failure names the step it stopped, or the day type's writes the device did not take.
    if (result != TLogicRestoreResult::Succeeded) {
        // A failure without a text of its own gets the general message.
        ShowMessageBox(refusal.isEmpty() ? GetLanguageText("frmBackData", "00014") : refusal, windowTitle());
        return false;
    }
    return true;
}

void TfrmBackData::SetWorking(bool working)
{
    // While this is set, both start methods return false at once and closeEvent does not go
    // through.
    busy_ = working;
    ShowGauge(gaPro, working);
    for (QWidget* control : std::initializer_list<QWidget*>{btnReturn, btnAddReturn, btnDelReturn, btnSelSavePath,
                                                            btnAddOne, btnDelOne, btnexit, cboReturnDayType, pageBack})
        control->setEnabled(!working);
    // These two are not in the list above because the end of a job must not simply enable them:
    // one needs a backup file, the other the right to modify.
    btnBackUp->setEnabled(!working && !backupFile_.isEmpty());
    btnReturnStar->setEnabled(!working && CanModify());
}

// ---- Leaving ---------------------------------------------------------------------------------------------------------

void TfrmBackData::closeEvent(QCloseEvent* event)
{
    // The job's step callback draws on this dialog's gauge, so a close request during a job goes
    // to CloseUnlessBusy and clears nothing.
    if (busy_) {
        CloseUnlessBusy(this, event, true, windowTitle());
        return;
    }
    // Numbers chosen but not yet sent or saved: the user is asked once more before they are dropped.
    if (mode_ == RestoreMode && AnyChosen(returnChosen_)
        && AskYesNo(this, GetLanguageText("frmBackData", "00030"), GetLanguageText("frmBackData", "00032")))
        btnReturnStarClick();
    else if (mode_ == BackupMode && AnyChosen(backChosen_)
             && AskYesNo(this, GetLanguageText("frmBackData", "00031"), GetLanguageText("frmBackData", "00032")))
        btnBackUpClick();
    // Reached whatever was answered and however the last job ended, so a failed backup or restore
    // does not keep the dialog open.
    backCandidates_.fill(0);
    backChosen_.fill(0);
    returnCandidates_.fill(0);
    returnChosen_.fill(0);
    ShowSlots();
    event->accept();
    // The dialog result is Rejected however it is left; whether the device got data is told by
    // Restored() instead.
    QDialog::reject();
}

void RegisterBackDataDialog()
{
    // The constructor passes the same constant to its base class, so the registered name and the
    // form's own name change together.
    RegisterFormFactory(LogicBackupFormName, [](QWidget* owner) -> QWidget* { return new TfrmBackData(owner); });
}
