/*
 * Edits one day mode of a newer timer: condition, enable flag, delay in minutes and seconds, and a
 * grid with one row per group slot. The entry call fills the validity words from defValid and then
 * LoadMode() fills the controls, asking the timer if the mode's condition is not yet held. The
 * grid cells are changed through a combo box and a line edit laid over the selected row, and
 * editRow_ says which row that is. What is typed has to be written back before the editors move to
 * another row. When the window closes after a save, the matching node of the editor's tree is
 * updated.
 */
#include "devices/timer/dialogs/unitEditModeContentNew.h"

#include "devices/timer/dialogs/unitConditionSlots.h"
#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/pages/unitTimerDialogHost.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Column 0 is left alone by this code: the slot number is in column 1, followed by validity and
// group.
constexpr int SlotGridCols = 4;
constexpr int ValidityCol = 2;
constexpr int GroupCol = 3;
// The defValid ID that means the slot has a group; LoadMode() uses ID 0 for a slot without one.
constexpr int ValidCode = 1;

} // namespace

TfrmEditModeContentNew::TfrmEditModeContentNew(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmEditModeContentNew"),
                      {.EditorName = nullptr, .ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true,
                       .ModelLabels = true, .FrameSavesOnButtons = false})
{
    lblChannel = NewControl<QLabel>("lblChannel", this);
    lblChannelValue = NewControl<QLabel>("lblChannelValue", this);
    lblDayType = NewControl<QLabel>("lblDayType", this);
    lblDayTypeValue = NewControl<QLabel>("lblDayTypeValue", this);
    lblMode = NewControl<QLabel>("lblMode", this);
    lblModeValue = NewControl<QLabel>("lblModeValue", this);
    lblCondition = NewControl<QLabel>("lblCondition", this);
    Condition = std::make_unique<TConditionSlotRow>(this, [this] { Edited(); });
    bitbtnClearCondition = NewControl<QPushButton>("bitbtnClearCondition", this);
    lblConditionHint = NewControl<QLabel>("lblConditionHint", this);
    chkIsEnable = NewControl<QCheckBox>("chkIsEnable", this);
    lblDelay = NewControl<QLabel>("lblDelay", this);
    spineditMinute = NewControl<QSpinBox>("spineditMinute", this);
    lblMinute = NewControl<QLabel>("lblMinute", this);
    spineditSecond = NewControl<QSpinBox>("spineditSecond", this);
    lblSecond = NewControl<QLabel>("lblSecond", this);
    strgrdGroup = NewControl<TZanStringGrid>("strgrdGroup", this);
    chkSynEnable = NewControl<QCheckBox>("chkSynEnable", this);
    chkSynGroupName = NewControl<QCheckBox>("chkSynGroupName", this);
    // Both editors are children of the grid's viewport, so they share its coordinates with the
    // cells, are clipped to it and are deleted with it.
    cboGroupEnable = new QComboBox(strgrdGroup->viewport());
    cboGroupEnable->setObjectName(QStringLiteral("cboGroupEnable"));
    editGroup = new QLineEdit(strgrdGroup->viewport());
    editGroup->setObjectName(QStringLiteral("editGroup"));
    // Minutes go up to 60 so that a delay of 3600 seconds can be shown as 60 minutes and 0
    // seconds.
    spineditMinute->setRange(0, 60);
    spineditSecond->setRange(0, 59);
    lblConditionHint->setWordWrap(true);
    strgrdGroup->SetColCount(SlotGridCols);
    strgrdGroup->SetRowCount(2);
    // The cells cannot be typed into directly; changes go through the two overlaid editors, which
    // keep validity and group number in step.
    strgrdGroup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strgrdGroup->setSelectionBehavior(QAbstractItemView::SelectRows);
    CreateFrame();
    ApplyTimerDialogLook(this);
    Quietly([this] { LayOutGridColumns(strgrdGroup, std::vector<double>{0.2, 0.4, 0.35}); });
    cboGroupEnable->hide();
    editGroup->hide();
    bitbtnModifyDevice->setEnabled(false);

    connect(bitbtnClearCondition, &QPushButton::clicked, this, [this] {
        Condition->ClearAfterFirst();
        Edited();
    });
    connect(chkIsEnable, &QCheckBox::clicked, this, [this] { Edited(); });
    for (QSpinBox* spin : {spineditMinute, spineditSecond})
        connect(spin, &QSpinBox::valueChanged, this, [this] { Edited(); });
    // Moving between columns of the same row is ignored, so the editors are not set up again.
    // GridRow() turns the table's row into the grid's own numbering, where row 0 is the heading;
    // -1 stands for no row.
    connect(strgrdGroup, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous)
            SelectGroupRow(row < 0 ? -1 : strgrdGroup->GridRow(row));
    });
    connect(cboGroupEnable, &QComboBox::activated, this, [this] { cboGroupEnableChange(); });
    connect(editGroup, &QLineEdit::textEdited, this, [this] { editGroupChange(); });
    new TEditorExitFilter(editGroup, [this] { editGroupExit(); });
    connect(bitbtnModifyDevice, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceSave(); });
}

// Needs the complete TConditionSlotRow for the unique_ptr member, which is why it is defined in
// this file.
TfrmEditModeContentNew::~TfrmEditModeContentNew() = default;

void TfrmEditModeContentNew::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditModeContentNew", "05045"));
    strgrdGroup->SetCells(1, 0, QStringLiteral("ID"));
    strgrdGroup->SetCells(ValidityCol, 0, GetLanguageText("frmEditModeContentNew", "05066"));
    strgrdGroup->SetCells(GroupCol, 0, GetLanguageText("frmEditModeContentNew", "05067"));
}

bool TfrmEditModeContentNew::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                    quint8 deviceID, quint8 channel, quint8 season, quint8 mode,
                                                    quint8 dayType, quint8 dayDtl, const QString&, const QString&)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    day_ = {.Channel = channel, .Season = season, .DayType = dayType, .Day = dayDtl};
    mode_ = mode;
    // Reset at each entry, so that done() updates the tree only for a save made since this mode
    // was received.
    IsHadSaved = false;
    FillDeviceHeader(wayOfData, 4, model, subNetID, deviceID);
    lblChannelValue->setText(QString::number(channel + 1));
    lblDayTypeValue->setText(GetDayTypeNoteFrmDayType(dayType));
    lblModeValue->setText(QString::number(mode + 1));
    FinishEntry();
    bitbtnModifyDevice->setEnabled(false);
    // The project database keeps no mode content of these timers: only the device way loads and saves.
    if (wayOfData != DeviceWay)
        return true;
    dIndex_ = HeaderWorkingDIndex();
    validity_.clear();
    cboGroupEnable->clear();
    QSqlQuery rows(PublicConnection);
    // The note column depends on the language. A column name cannot be a bound value, so it is put
    // into the statement text.
    const QString column = LanguageNoteColumn();
    if (RunStatement(rows, QStringLiteral("select ID, %1 from defValid order by ID").arg(column), {}))
        while (rows.next()) {
            // The list and the combo box are filled together from the same rows, so a word chosen
            // in the box can be turned back into its code by ValidityCode().
            validity_.push_back({rows.value(0).toInt(), rows.value(1).toString()});
            cboGroupEnable->addItem(rows.value(1).toString());
        }
    try {
        // Comes after the validity words, because LoadMode() writes them into the grid through
        // ValidityText().
        LoadMode();
    } catch (const std::exception&) {
        // A handler's error ends it quietly; the window shows what it had.
    }
    Edited();
    return true;
}

// The one place that enables saving; it needs the device way, a working index and the right to
// modify.
void TfrmEditModeContentNew::Edited()
{
    bitbtnModifyDevice->setEnabled(WayOfGetData == DeviceWay && !dIndex_.isEmpty() && CanModify());
}

// Gives -1 for a word that is not in the list, which keeps an unknown word apart from code 0.
int TfrmEditModeContentNew::ValidityCode(const QString& text) const
{
    for (const auto& [code, note] : validity_)
        if (note == text.trimmed())
            return code;
    return -1;
}

// An unknown code gives an empty text, so the cell stays blank.
QString TfrmEditModeContentNew::ValidityText(int code) const
{
    for (const auto& [id, note] : validity_)
        if (id == code)
            return note;
    return {};
}

void TfrmEditModeContentNew::LoadMode()
{
    Condition->ClearAfterFirst();
    chkIsEnable->setChecked(false);
    Quietly([this] {
        spineditMinute->clear();
        spineditSecond->clear();
    });
    if (dIndex_.isEmpty())
        return;
    // The newer models file a holiday's mode by its day type: the read takes the key layout of that reply.
    if (!IsTimerModeConditionRead(ModeKey())
        && !ReadDayModeContent(subNetID_, deviceID_, day_.DayType, day_.Channel, day_.Season, day_.Day, mode_, 0,
                               TimerContentContextB))
        return;
    // The message appears when the first text is neither empty nor the opening bracket; the
    // expression is loaded all the same.
    if (const std::optional<QStringList> texts = TimerModeConditionTexts(ModeKey())) {
        const QString first = texts->value(0).trimmed();
        if (!first.isEmpty() && first != OpeningBracket)
            ShowMessageBox(GetLanguageText("frmEditModeContentNew", "05070"), windowTitle());
        Condition->SetTexts(*texts);
    }
    const TTimerModeSettings settings = TimerModeSettings(ModeKey());
    if (settings.Enabled)
        chkIsEnable->setChecked(*settings.Enabled);
    if (settings.RelayStart)
        Quietly([&] {
            // The timer's single value in seconds is split for the two fields: 125 becomes 2
            // minutes and 5 seconds.
            const int seconds = settings.RelayStart->toInt();
            spineditMinute->setValue(seconds / 60);
            spineditSecond->setValue(seconds % 60);
        });
    // One row more than there are slots, because row 0 holds the headings.
    strgrdGroup->SetRowCount(GroupSlots + 1);
    // Old texts are wiped first, since the loop below writes only the slots that have a stored
    // row.
    for (int r = 1; r <= GroupSlots; ++r)
        for (int c = 1; c < SlotGridCols; ++c)
            strgrdGroup->SetCells(c, r, QString());
    // Each slot fills the row of its own index.
    for (const auto& [index, group] : TimerModeGroupSlots(ModeKey())) {
        // Slot index 0 goes to row 1. An index outside the slots is skipped, so it can overwrite
        // neither the headings nor a row past the end.
        const int row = index + 1;
        if (row < 1 || row > GroupSlots)
            continue;
        strgrdGroup->SetCells(1, row, QString::number(row));
        // The validity word is not stored with the slot but derived from its group: InvalidGroup
        // gives the word for 0, any other number the word for 1.
        strgrdGroup->SetCells(ValidityCol, row, ValidityText(group == InvalidGroup ? 0 : ValidCode));
        strgrdGroup->SetCells(GroupCol, row, QString::number(group));
    }
}

void TfrmEditModeContentNew::SelectGroupRow(int row)
{
    // Must come first: editRow_ still names the row being left and the field still holds its text.
    // Once the text is replaced below, that input would be lost.
    if (editGroup->isVisible())
        editGroupExit();
    editGroup->setText(QStringLiteral("0"));
    // With no slot row selected, both editors are hidden and editRow_ becomes 0, which the change
    // and exit handlers take as no row.
    if (row < 1 || row >= strgrdGroup->RowCount()) {
        cboGroupEnable->hide();
        editGroup->hide();
        editRow_ = 0;
        return;
    }
    const QString groupText = strgrdGroup->Cells(GroupCol, row).trimmed();
    if (groupText.isEmpty())
        return;
    const int code = ValidityCode(strgrdGroup->Cells(ValidityCol, row));
    editRow_ = row;
    PlaceOverCell(editGroup, strgrdGroup, GroupCol, row);
    editGroup->setText(GetSubString(groupText, 1, QStringLiteral("-")));
    // A slot with code 0 has no group to enter, so only the validity box is shown for it.
    editGroup->setVisible(code != 0);
    PlaceOverCell(cboGroupEnable, strgrdGroup, ValidityCol, row);
    // findText() gives -1 for a word that is not in the box; the first entry is then selected.
    cboGroupEnable->setCurrentIndex(std::max(0, cboGroupEnable->findText(strgrdGroup->Cells(ValidityCol, row).trimmed())));
    cboGroupEnable->show();
}

void TfrmEditModeContentNew::cboGroupEnableChange()
{
    const int row = editRow_;
    if (row < 1 || row > GroupSlots)
        return;
    const QString text = cboGroupEnable->currentText();
    // Any word other than the one for ValidCode counts as invalid here, including a word that is
    // not in the list.
    const bool invalid = ValidityCode(text) != ValidCode;
    // Keeps the two columns consistent. An invalid row takes the InvalidGroup number; a row made
    // valid again gets 0 in place of that number, while a real group such as 12 is kept.
    const auto apply = [&](int r) {
        strgrdGroup->SetCells(ValidityCol, r, text);
        if (invalid)
            strgrdGroup->SetCells(GroupCol, r, QString::number(InvalidGroup));
        else if (strgrdGroup->Cells(GroupCol, r).trimmed() == QString::number(InvalidGroup))
            strgrdGroup->SetCells(GroupCol, r, QStringLiteral("0"));
    };
    // With the box ticked, the chosen validity goes to each slot row, not just the selected one.
    if (chkSynEnable->isChecked())
        for (int r = 1; r <= GroupSlots; ++r)
            apply(r);
    else
        apply(row);
    // The line edit follows the selected row: hidden when the row has no group, otherwise filled
    // again from the cell, which may just have changed to 0.
    if (invalid) {
        editGroup->hide();
    } else {
        PlaceOverCell(editGroup, strgrdGroup, GroupCol, row);
        editGroup->setText(strgrdGroup->Cells(GroupCol, row));
        editGroup->show();
    }
    Edited();
}

// Checks the number while it is typed. For a single row the cell is not written here but in
// editGroupExit(); only the ticked box for all rows writes cells at each keystroke.
void TfrmEditModeContentNew::editGroupChange()
{
    if (!editGroup->isVisible())
        return;
    const QString text = editGroup->text();
    // An emptied field is left alone while the user types, neither set to 0 nor copied to the
    // other rows.
    if (text.isEmpty()) {
        Edited();
        return;
    }
    if (cboGroupEnable->currentText().isEmpty())
        return;
    // The InvalidGroup number is accepted here only beside a word other than the valid one; beside
    // the valid word it has to pass the range check below.
    if (ValidityCode(cboGroupEnable->currentText()) != ValidCode && text == QString::number(InvalidGroup))
        return;
    // Input that fails the check is replaced by 0 and is not copied to the other rows. setText()
    // does not emit textEdited, so this handler is not entered again.
    if (!IsNumeric(text, true, 0, MaxGroupNumber, true)) {
        editGroup->setText(QStringLiteral("0"));
        editGroup->setFocus();
        return;
    }
    if (chkSynGroupName->isChecked())
        for (int r = 1; r <= GroupSlots; ++r)
            strgrdGroup->SetCells(GroupCol, r, text);
    Edited();
}

void TfrmEditModeContentNew::editGroupExit()
{
    // The row the field lies over: the grid's current row has already moved on when another row is chosen.
    const int row = editRow_;
    // With the box for all rows ticked, editGroupChange() has already written the cells, so there
    // is nothing left to do here.
    if (!editGroup->isVisible() || chkSynGroupName->isChecked() || row < 1 || row > GroupSlots)
        return;
    // Leaving the field with its text unchanged is not an edit, so just moving through the rows
    // does not enable saving.
    if (editGroup->text().trimmed() == strgrdGroup->Cells(GroupCol, row).trimmed())
        return;
    strgrdGroup->SetCells(GroupCol, row, editGroup->text().trimmed());
    Edited();
}

void TfrmEditModeContentNew::done(int result)
{
    // After a confirmed save the mode's node on the editor's tree shows what the timer now holds.
    if (IsHadSaved)
        if (ITimerDialogHost* host = FindTimerDialogHost()) {
            // The key is built from the day and mode received at entry, so it names the node of
            // the mode shown here.
            const TTimerNodeKey node{.ChannelIndex = day_.Channel, .SeasonIndex = day_.Season,
                                     .DayType = day_.DayType, .DayDtl = day_.Day, .Mode = mode_};
            // Image 0 goes with a ticked enable box and image 1 with an unticked one.
            host->SetNewerNodeImage(node, chkIsEnable->isChecked() ? 0 : 1);
            host->ReloadNewerNode(node);
        }
    // Runs whether or not anything was saved; without the base call the dialog would not close.
    TZanDialogFrame::done(result);
}

void RegisterEditModeContentNewWindow()
{
    RegisterFormFactory(QStringLiteral("frmEditModeContentNew"),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditModeContentNew(owner); });
}
