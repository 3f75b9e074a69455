/*
 * Builds the ready-mode dialog, loads it from the sensor and writes it back. Opening reads the
 * mode, then the targets, then their values; replies arrive in the grid through SetGridCell, which
 * leaves the row marks alone. The grid cells are the working copy: editors write into them and
 * mark the row, and a save sends the marked rows only. marksCreated_ gates this, since no row
 * counts as marked until the mode has been read. A save runs its checks on the mode first, then
 * writes targets, values and finally the mode, stopping at the first failure.
 */
#include "devices/sensor/area30/dialogs/unitRealyMode.h"

#include "devices/sensor/switch/unitUDPSentconstDeviceAreaMotionSensor.h"
#include "devices/sensor/protocol/zanSensorNoteLists.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "familylinks/zanRemoteSensorLinks.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/deviceviews/zanTargetPanels.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSqlQuery>

namespace {

constexpr quint8 ReadySensorType = 0;
constexpr quint16 TargetContext = 0;
constexpr quint8 AskValues = 0;
constexpr int CountdownByteMax = 255;
constexpr int ReadyRowHeight = 26;

} // namespace

// CreateControls has to come first: the control pointers have no initial value, and the list
// filling, the grid layout and the hiding of editors all use them.
TfrmReadyMode::TfrmReadyMode(QWidget* owner)
    : TZanFormOf<QDialog>(owner, ReadyModeFormName), unread_(new TUnreadSettings(this))
{
    CreateControls();
    CreateForm();
    try {
        SetFormIcon(this, DeviceArea::Sensor);
        FillLists();
        LayOutGrid();
        LoadButtonGlyph(btnSave, QStringLiteral("SAVE.bmp"));
        LoadButtonGlyph(btnExit, QStringLiteral("Close.bmp"));
    } catch (const std::exception&) {
        // A missing glyph or list leaves the dialog usable.
    }
    // Which form of countdown applies depends on the device type, unknown until
    // ReceiveValueFrmSrcForm; ShowCountdown then brings back the parts that are wanted.
    for (QWidget* part : std::initializer_list<QWidget*>{spHour, spMinute, spSecond, lblOne, lblTwo})
        part->hide();
    HideEditors();
}

void TfrmReadyMode::CreateControls()
{
    DeviceLabels = NewSensorAddressLabels(this);
    bgReadyMove = NewControl<QGroupBox>("bgReadyMove", this);
    chkActive = NewControl<QCheckBox>("chkActive", bgReadyMove);
    labTime = NewControl<QLabel>("labTime", bgReadyMove);
    editTime = NewControl<QLineEdit>("editTime", bgReadyMove);
    // Three digits are enough for the largest one-byte countdown, 255; Save still has to refuse
    // entries such as 999.
    editTime->setMaxLength(3);
    spHour = NewControl<QSpinBox>("spHour", bgReadyMove);
    spHour->setRange(0, 99);   // the total is checked on save
    lblOne = NewControl<QLabel>("lblOne", bgReadyMove);
    spMinute = NewControl<QSpinBox>("spMinute", bgReadyMove);
    spMinute->setRange(0, 59);
    lblTwo = NewControl<QLabel>("lblTwo", bgReadyMove);
    spSecond = NewControl<QSpinBox>("spSecond", bgReadyMove);
    spSecond->setRange(0, 59);
    // The plain countdown and the hours lie on one place; only one of them shows.
    DeclareOverlap(editTime, spHour);
    DeclareOverlap(editTime, lblOne);
    DeclareOverlap(editTime, spMinute);

    strgrd = NewControl<TZanStringGrid>("strgrd", this);
    strgrd->SetEditing(false);
    strgrd->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrd->setSelectionMode(QAbstractItemView::SingleSelection);
    // ValueCol is 8, so nine columns are needed with the unused column 0. The extra row is row 0,
    // which holds the headings; targets start at row 1.
    strgrd->SetColCount(9);
    strgrd->SetRowCount(ReadyModeRows + 1);
    // The editors are children of the viewport, so they share the coordinates of the cells they
    // are laid over and are clipped to the visible grid.
    QWidget* cells = strgrd->viewport();
    editSubNetID = NewControl<QLineEdit>("editSubNetID", cells);
    editDeviceID = NewControl<QLineEdit>("editDeviceID", cells);
    for (QLineEdit* address : {editSubNetID, editDeviceID})
        address->setMaxLength(3);
    cbKind = NewControl<QComboBox>("cbKind", cells);
    editFirst = NewControl<QLineEdit>("editFirst", cells);
    editSecond = NewControl<QLineEdit>("editSecond", cells);
    cboSwitchStatus = NewControl<QComboBox>("cboSwitchStatus", cells);
    cboCurtainStatus = NewControl<QComboBox>("cboCurtainStatus", cells);
    const TLevelPanel level = NewLevelPanel(cells);
    panBright = level.Panel;
    editBright = level.Edit;
    editBright->setReadOnly(true);
    scrbarBright = level.Bar;
    const TRunTimePanel runTime = NewRunTimePanel(cells, true);
    panRunTime = runTime.Panel;
    spineditMinute = runTime.Minutes;
    lblColon = runTime.Colon;
    lblColon->setObjectName(QStringLiteral("lblColon"));
    spineditSecond = runTime.Seconds;
    editConnNum = NewControl<QLineEdit>("editConnNum", cells);
    editConnNum->setMaxLength(3);

    chkIsSynSubNetID = NewControl<QCheckBox>("chkIsSynSubNetID", this);
    chkSynDeviceID = NewControl<QCheckBox>("chkSynDeviceID", this);
    chkSynKind = NewControl<QCheckBox>("chkSynKind", this);
    chkSynBright = NewControl<QCheckBox>("chkSynBright", this);
    btnSave = NewDialogButton("btnSave", this);
    btnExit = NewDialogButton("btnExit", this);

    // Both signals are needed. A click on the row that is already current does not change the
    // current cell, yet it must bring the editors back after FormClick has hidden them. When one
    // click raises both, strgrdSelectCell drops the second call.
    connect(strgrd, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdSelectCell(strgrd->GridRow(row)); });
    connect(strgrd, &QTableWidget::cellClicked, this, [this](int row) { strgrdSelectCell(strgrd->GridRow(row)); });
    // activated and textEdited report the user's own input only, so filling these editors from the
    // cells in strgrdSelectCell does not count as an edit.
    connect(cbKind, &QComboBox::activated, this, [this] { cbKindChange(); });
    connect(editSubNetID, &QLineEdit::textEdited, this, [this] { editSubNetIDChange(); });
    connect(editDeviceID, &QLineEdit::textEdited, this, [this] { editDeviceIDChange(); });
    connect(editFirst, &QLineEdit::textEdited, this, [this] { editFirstChange(); });
    connect(editSecond, &QLineEdit::textEdited, this, [this] { editSecondChange(); });
    connect(editConnNum, &QLineEdit::textEdited, this, [this] { editConnNumChange(); });
    // valueChanged also fires when code sets the value, which is why ShowKindEditors blocks the
    // signals of the bar and the two spin boxes while it fills them.
    connect(scrbarBright, &QScrollBar::valueChanged, this, [this] { scrbarBrightChange(); });
    connect(spineditMinute, &QSpinBox::valueChanged, this, [this] { spineditMinuteChange(); });
    connect(spineditSecond, &QSpinBox::valueChanged, this, [this] { spineditSecondChange(); });
    connect(cboSwitchStatus, &QComboBox::activated, this, [this] { btnSave->setEnabled(CanModify()); });
    connect(cboCurtainStatus, &QComboBox::activated, this, [this] { btnSave->setEnabled(CanModify()); });
    // Typing is checked by the change handlers; the exit handlers are what bring an editor's final
    // text into its row. Minutes and seconds share one exit because they make up one cell.
    new TEditorExitFilter(cbKind, [this] { cbKindExit(); });
    new TEditorExitFilter(editSubNetID, [this] { editSubNetIDExit(); });
    new TEditorExitFilter(editDeviceID, [this] { editDeviceIDExit(); });
    new TEditorExitFilter(editFirst, [this] { editFirstExit(); });
    new TEditorExitFilter(editSecond, [this] { editSecondExit(); });
    new TEditorExitFilter(editConnNum, [this] { editConnNumExit(); });
    new TEditorExitFilter(scrbarBright, [this] { scrbarBrightExit(); });
    new TEditorExitFilter(spineditMinute, [this] { RunTimeExit(); });
    new TEditorExitFilter(spineditSecond, [this] { RunTimeExit(); });
    new TEditorExitFilter(cboSwitchStatus, [this] { cboSwitchStatusExit(); });
    new TEditorExitFilter(cboCurtainStatus, [this] { cboCurtainStatusExit(); });
    connect(chkActive, &QCheckBox::clicked, this, [this] { chkActiveClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmReadyMode::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmReadyMode", "00001"));
    const QString headers[] = {GetLanguageText("frmSensorTouchPoint", "03312"),
                               GetLanguageText("frmSensorTouchPoint", "03313"),
                               GetLanguageText("frmSensorTouchPoint", "03314"),
                               GetLanguageText("frmSensorTouchPoint", "03315"),
                               GetLanguageText("frmSensorTouchPoint", "03316"),
                               GetLanguageText("frmSensorTouchPoint", "03317"),
                               GetLanguageText("frmReadyMode", "00002"),
                               GetLanguageText("frmReadyMode", "00004")};
    // Column 1 takes headers[0] and column 8 takes headers[7], so the order of the array must
    // follow TColumn.
    for (int col = NumberCol; col <= ValueCol; ++col)
        strgrd->SetCells(col, 0, headers[col - 1]);
}

void TfrmReadyMode::FillLists()
{
    FillNoteList(cbKind, "defGroupMemberType", "where ID<7 order by ID");
    FillNoteList(cboSwitchStatus, "defUniversalSwitchStatus", "where ID<>100 order by ID");
    FillNoteList(cboCurtainStatus, "defCurtainStatus", "where ID<>0 order by ID");
}

void TfrmReadyMode::LayOutGrid()
{
    // All eight targets in view, each row tall enough for the editors laid over it.
    strgrd->verticalHeader()->setDefaultSectionSize(ReadyRowHeight);
    // Eight shares for the columns NumberCol to ValueCol, in that order; together they make 0.97.
    LayOutGridColumns(strgrd, {0.08, 0.08, 0.08, 0.15, 0.15, 0.15, 0.18, 0.1});
    for (int row = 1; row <= ReadyModeRows; ++row)
        strgrd->SetCells(NumberCol, row, QString::number(row));
}

// Takes what the reply unit reports. It writes the cell directly and not through Commit, so values
// read from the device mark no row. The range check keeps a reply from overwriting the heading row
// or column 0.
void TfrmReadyMode::SetGridCell(int col, int row, const QString& text)
{
    if (col >= NumberCol && col <= ValueCol && row >= 1 && row <= ReadyModeRows)
        strgrd->SetCells(col, row, text);
}

// ---- Entry ----------------------------------------------------------------------------------------------------

QList<QWidget*> TfrmReadyMode::CountdownControls() const
{
    // The first control listed is the one ShowCountdown asks about, so the list must not become
    // empty.
    if (IsReadyModeTimeSetType(CurReadyDeviceType))
        return {spHour, spMinute, spSecond};
    return {editTime};
}

void TfrmReadyMode::ShowCountdown()
{
    // A countdown the sensor did not report is shown to be set: the mode's write carries it, active or not.
    const bool active = chkActive->isChecked() || !unread_->HasValue(CountdownControls().constFirst());
    const bool inHours = IsReadyModeTimeSetType(CurReadyDeviceType);
    labTime->setVisible(active);
    if (active && inHours)
        labTime->setText(GetLanguageText("frmReadyMode", "00009"));
    editTime->setVisible(active && !inHours);
    for (QWidget* part : std::initializer_list<QWidget*>{spHour, spMinute, spSecond, lblOne, lblTwo})
        part->setVisible(active && inHours);
}

void TfrmReadyMode::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                           const QString& model)
{
    const TWaitCursor hourglass;
    try {
        subNetID_ = subNetID;
        deviceID_ = deviceID;
        CurReadyDeviceType = deviceType;
        DeviceLabels.Show(subNetID, deviceID, model);
        // Cleared before anything is read, so a second entry cannot treat rows of the device shown
        // before as editable. It becomes true only once the mode has been read; after a failed
        // read the rows cannot be marked or committed.
        marksCreated_ = false;
        btnSave->setEnabled(CanModify());
        // Declared unread before the request goes out, so that a refused or throwing read leaves
        // the box and the countdown without a value, and Save asks for them.
        unread_->NotRead(chkActive, {chkActive});
        unread_->NotRead(labTime, CountdownControls());
        ShowCountdown();
        if (ReadReadyModeFlag(subNetID, deviceID)) {
            unread_->Read({chkActive, editTime, spHour, spMinute, spSecond});
            chkActive->setChecked(ReadyModeActive == 1);
            // The seconds are split for the three boxes: 3725 gives 3725 / 3600 = 1 hour, 125 / 60
            // = 2 minutes and 3725 % 60 = 5 seconds. The plain field gets the undivided number;
            // only the form that suits the type is shown.
            const int time = ReadyModeTime;
            spHour->setValue(time / 3600);
            spMinute->setValue(time % 3600 / 60);
            spSecond->setValue(time % 60);
            editTime->setText(QString::number(time));
            // Needed again because the countdown now has a value and the box its real state;
            // setChecked does not raise clicked, so chkActiveClick does not run by itself.
            ShowCountdown();
            marksCreated_ = true;
            const quint8 block = ReadyModeBlockOf(deviceType);
            bool allRead = true;
            // Targets are numbered from 0 on the bus and from 1 in the grid. The first one that
            // fails ends the loop, and the values are then not asked for either.
            for (quint8 target = 0; target < ReadyModeRows && allRead; ++target)
                allRead = ReadRemoteSensorTarget(subNetID, deviceID, deviceType, ReadySensorType, block, target,
                                                 TargetContext);
            if (allRead)
                ReadTimeForCanUseOrNo(subNetID, deviceID, AskValues);
        }
    } catch (const std::exception&) {
        // The request that failed has said why.
    }
    // Outside the try block, so the marks are reset on a failed read as well. Left over marks
    // would make the next save write rows the user never touched.
    ReadyRowChanged.fill(false);
}

// ---- Saving ---------------------------------------------------------------------------------------------------

bool TfrmReadyMode::SaveTargets(quint8 block)
{
    // The marks are left as they are here, because SaveValues still has to know which rows to
    // send. A failure therefore leaves all marked rows to be sent again.
    for (int row = 1; row <= ReadyModeRows; ++row) {
        if (!IsRowMarked(row))
            continue;
        QStringList cells;
        // Stops before ValueCol: the value is not part of a target and has its own request in
        // SaveValues.
        for (int col = NumberCol; col <= RunTimeCol; ++col)
            cells << strgrd->Cells(col, row);
        const std::optional<TSensorTargetWrite> target = ReadyTargetOfRow(cells, block);
        if (!target) {
            // A row that is not a target of numbers is not sent: say so rather than stop silently.
            IsNumeric(QString(), false, 0, 0, true);
            return false;
        }
        if (!ModifySensorBlockObjectInfo(subNetID_, deviceID_, CurReadyDeviceType, *target))
            return false;
    }
    return true;
}

bool TfrmReadyMode::SaveValues()
{
    for (int row = 1; row <= ReadyModeRows; ++row) {
        const QString value = strgrd->Cells(ValueCol, row).trimmed();
        if (IsRowMarked(row)) {
            // Checking for 0 to 99 first makes the conversion to quint8 below lossless.
            if (!IsNumeric(value, true, 0, 99, true))
                return false;
            if (!ModifyReadyModeRowValue(subNetID_, deviceID_, quint8(row - 1), quint8(value.toInt())))
                return false;
        }
        // Each mark is dropped once its row is through. If row 5 fails, rows 1 to 4 are clear
        // while row 5 and the marked rows after it stay marked, so the next save repeats only
        // those.
        ReadyRowChanged[std::size_t(row - 1)] = false;
    }
    return true;
}

bool TfrmReadyMode::Save()
{
    if (unread_->AskFor(QList<QWidget*>{chkActive} + CountdownControls()))
        return false;
    // The boxes can reach 99 * 3600 + 59 * 60 + 59 = 359999, more than 16 bits hold, so the total
    // must be checked before it is narrowed to quint16 for the long-time write.
    const int total = spHour->value() * 3600 + spMinute->value() * 60 + spSecond->value();
    if (total > MaxReadyCountdown) {
        ShowMessageBox(GetLanguageText("frmReadyMode", "00010"));
        return false;
    }
    const bool inHours = IsReadyModeTimeSetType(CurReadyDeviceType);
    // The plain countdown is one byte on the bus: anything else is refused before a target is written.
    if (!inHours && !IsNumeric(editTime->text().trimmed(), true, 0, CountdownByteMax, true))
        return false;
    // SaveTargets and SaveValues read the grid, not the editors, so what is still being edited
    // must reach its cells first. Hiding has to come second: the exit handlers skip a hidden
    // editor.
    CommitEditors(true);
    HideEditors();
    // Placed after the commit because MarkRow enables the button again for each cell that changed.
    btnSave->setEnabled(false);
    if (!SaveTargets(ReadyModeBlockOf(CurReadyDeviceType)) || !SaveValues())
        return false;
    const bool active = chkActive->isChecked();
    // The hours form sends the total as 16-bit seconds, the other form the plain number as one
    // byte. The mode goes last, so it is not sent when a target or value was refused.
    const bool written = inHours ? ModifyMotionSensorModeLongTime(subNetID_, deviceID_, active, quint16(total))
                                 : ModifyMotionSensorMode(subNetID_, deviceID_, active,
                                                          quint8(TextToInt(editTime->text().trimmed()).value_or(0)));
    if (!written)
        return false;
    ShowMessageBox(GetLanguageText("frmSetMainSubTable", "00015"));
    return true;
}

void TfrmReadyMode::btnSaveClick()
{
    // The right to modify is tested again at the moment of writing and not only when the button
    // was enabled.
    if (!CanModify())
        return;
    const TWaitCursor hourglass;
    bool saved = false;
    try {
        saved = Save();
    } catch (const std::exception&) {
        saved = false;
    }
    btnSave->setEnabled(saved);
}

// Makes the dialog available under its form name; it has to run before anything asks the registry
// for that name. Each request builds a new dialog for the given owner.
void RegisterReadyModeDialog()
{
    RegisterFormFactory(ReadyModeFormName, [](QWidget* owner) -> QWidget* { return new TfrmReadyMode(owner); });
}
