/*
 * Lets the user change the stored values of a scene's own-room targets in a grid. Rows are filled
 * from the scene store, and selecting one lays editors over its cells to suit the kind of target.
 * Editors write their values back as cell text, and changed_ marks each row whose text really
 * changed. The modify button turns the marked rows back into numbers and saves them together. The
 * cell texts are thus the working copy, so whatever is written to a cell must be readable again.
 * ReceiveValueFrmSrcForm has to run before the dialog is used, as it sets the room and scene.
 */
#include "touchscreen/scenes/unitEditObjectOfTS.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "touchscreen/design/zanAirConditionerText.h"
#include "touchscreen/design/zanCodeTableTexts.h"
#include "touchscreen/scenes/zanSceneStore.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

namespace {

// The value grid's columns.
enum MemberColumn {
    // The numbering runs on from 1, which makes ValueColumn 9 and MemberColumns 10, the count
    // including column 0. Captions are matched by position, and the columns from ChannelColumn on
    // are reset as a block, so a new column has to respect both.
    MemberIDColumn = 1, MemberSubNetColumn, MemberDeviceColumn, MemberKindColumn, ChannelColumn, LevelColumn,
    RunTimeColumn, NumberColumn, ValueColumn, MemberColumns
};
constexpr int LampKind = 4;
constexpr int CurtainKind = 7;
constexpr int AirConditionerKind = 14;
// The index in cboPanelControl is used directly as the control type, so the list read with this
// limit must start at ID 0 and have no gaps.
constexpr int LastPanelControlType = 12;
// The longest run time is 60:00. RunTimeChange keeps the seconds at 0 once the minutes reach this
// value.
constexpr int MaxRunMinutes = 60;

// The combo starts hidden because an editor's visibility has a meaning here: CommitEditors writes
// back only what is visible.
QComboBox* NewListCombo(const char* name, QWidget* parent, const QStringList& items)
{
    auto* combo = NewControl<QComboBox>(name, parent);
    combo->addItems(items);
    combo->hide();
    return combo;
}

// For these control types the value is picked from the temperature list. ShowValueEditor handles
// the other types one by one.
bool IsTemperatureControl(int type)
{
    return type == 4 || type == 7 || type == 8;
}

} // namespace

TfrmEditObjectOfTS::TfrmEditObjectOfTS(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmEditObjectOfTS"))
{
    const auto label = [this](const char* name) { return NewControl<QLabel>(name, this); };
    lblCurRoomID = label("lblCurRoomID");
    lblCurRoomIDValue = label("lblCurRoomIDValue");
    lblCurRoomRemark = label("lblCurRoomRemark");
    lblCurRoomRemarkValue = label("lblCurRoomRemarkValue");
    lblCurQue = label("lblCurQue");
    lblCurQueValue = label("lblCurQueValue");
    strgrdMember = NewControl<TZanStringGrid>("strgrdMember", this);
    strgrdMember->SetColCount(MemberColumns);
    strgrdMember->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdMember->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdMember->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BuildEditors();
    chkIsSynModifyBright = NewControl<QCheckBox>("chkIsSynModifyBright", this);
    chkSynModifyRunTime = NewControl<QCheckBox>("chkSynModifyRunTime", this);
    bitbtnModify = NewDialogButton("bitbtnModify", this);
    bitbtnClose = NewCloseButton(this);
    CreateForm();
    LoadFormIcon(this, QStringLiteral("TS.ico"));
    ConnectHandlers();
}

// The editors are children of the grid's viewport, so they share the coordinates of the cells they
// cover. They are created once and reused for each row, and their signals are connected only
// later, so setting the ranges here triggers nothing.
void TfrmEditObjectOfTS::BuildEditors()
{
    QWidget* cells = strgrdMember->viewport();
    panBright = NewControl<QWidget>("panBright", cells);
    panShowValue = NewControl<QLabel>("panShowValue", panBright);
    panShowValue->setAlignment(Qt::AlignCenter);
    scrbarBright = NewControl<QScrollBar>("scrbarBright", panBright);
    scrbarBright->setOrientation(Qt::Horizontal);
    scrbarBright->setRange(0, 100);
    panRunTime = NewControl<QWidget>("panRunTime", cells);
    spineditMinute = NewControl<QSpinBox>("spineditMinute", panRunTime);
    spineditMinute->setRange(0, MaxRunMinutes);
    lblColon = NewControl<QLabel>("lblColon", panRunTime);
    lblColon->setText(QStringLiteral(":"));
    lblColon->setAlignment(Qt::AlignCenter);
    spineditSecond = NewControl<QSpinBox>("spineditSecond", panRunTime);
    spineditSecond->setRange(0, 59);
    cboPanelControl = NewListCombo("cboPanelControl", cells,
                                   CodeTableTexts(QStringLiteral("tmpAirControlTypeForPanelControl"),
                                                      QStringLiteral(" where ID<=%1").arg(LastPanelControlType)));
    // ID 0 is left out of this list, so index 0 is the state with ID 1. RowValues adds 1 to make
    // up for it.
    cboCurtainStatus =
        NewListCombo("cboCurtainStatus", cells, CodeTableTexts(QStringLiteral("defCurtainStatus"), " where ID<>0"));
    cboAirControlFen =
        NewListCombo("cboAirControlFen", cells, CodeTableTexts(QStringLiteral("tmpAirControlMode2")));
    cboAirControlMode =
        NewListCombo("cboAirControlMode", cells, CodeTableTexts(QStringLiteral("tmpAirControlMode1")));
    cboAirControlTem = NewListCombo("cboAirControlTem", cells, TemperatureItems());
    editSecond = NewControl<QLineEdit>("editSecond", cells);
    HideEditors();
}

void TfrmEditObjectOfTS::SetFormCaptions()
{
    setWindowTitle(GetSubString(GetLanguageText("TouchScreen", "00018"), 1, QStringLiteral("...")));
    const QString titles[] = {QStringLiteral("ID"),
                              GetLanguageText("frmSensorTouchPoint", "03313"),
                              GetLanguageText("frmSensorTouchPoint", "03314"),
                              GetLanguageText("frmSensorTouchPoint", "03315"),
                              GetLanguageText("public", "99912"),
                              GetLanguageText("frmQueControl", "00647"),
                              GetLanguageText("frmQueControl", "00646"),
                              GetLanguageText("TouchScreen", "00013"),
                              GetLanguageText("TouchScreen", "00014")};
    // The nine captions stand in column order. Column 1 takes titles[0], so the array and the enum
    // must change together.
    for (int col = MemberIDColumn; col < MemberColumns; ++col)
        strgrdMember->SetCells(col, 0, titles[col - 1]);
}

void TfrmEditObjectOfTS::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayOutGridColumns(strgrdMember, {0.05, 0.08, 0.08, 0.19, 0.09, 0.12, 0.14, 0.12, 0.13});
    // A caption wider than its part keeps its width: the grid scrolls sideways rather than cut it.
    WidenColumnsToCaptions(strgrdMember);
    // The columns have just moved, but the editors are separate widgets that do not follow them,
    // so they are laid over the current row again. With no current row this does nothing.
    PlaceEditors(editorRow_);
}

// Scroll bar and spin boxes report value changes made by code too, which is why their handlers
// test placing_. The combos use activated, which Qt sends only for a choice by the user, so
// filling them stays silent.
void TfrmEditObjectOfTS::ConnectHandlers()
{
    connect(strgrdMember, &QTableWidget::itemSelectionChanged, this, [this] { SelectRow(strgrdMember->Row()); });
    connect(scrbarBright, &QScrollBar::valueChanged, this, &TfrmEditObjectOfTS::scrbarBrightChange);
    for (QSpinBox* spin : {spineditMinute, spineditSecond})
        connect(spin, &QSpinBox::valueChanged, this, &TfrmEditObjectOfTS::RunTimeChange);
    connect(cboPanelControl, &QComboBox::activated, this, &TfrmEditObjectOfTS::cboPanelControlChange);
    for (QComboBox* combo : {cboCurtainStatus, cboAirControlFen, cboAirControlMode, cboAirControlTem})
        connect(combo, &QComboBox::activated, this, [this] { CommitEditors(); });
    // These editors also commit when they are left. For editSecond that matters most, as its
    // typing has no change handler of its own.
    for (QWidget* editor : std::initializer_list<QWidget*>{scrbarBright, spineditMinute, spineditSecond, editSecond})
        new TEditorExitFilter(editor, [this] { CommitEditors(); });
    connect(bitbtnModify, &QPushButton::clicked, this, &TfrmEditObjectOfTS::bitbtnModifyClick);
}

void TfrmEditObjectOfTS::ReceiveValueFrmSrcForm(int roomID, const QString& roomName, int queID)
{
    roomID_ = roomID;
    queID_ = queID;
    lblCurRoomIDValue->setText(QString::number(roomID));
    lblCurRoomRemarkValue->setText(roomName);
    lblCurQueValue->setText(QString::number(queID));
    ShowOwnObjectsOfQue();
    bitbtnModify->setEnabled(true);
}

// Discards what the grid held and reads the scene's own-room targets again. A number missing from
// the database is shown as 0, and a scene without targets leaves one blank row.
void TfrmEditObjectOfTS::ShowOwnObjectsOfQue()
{
    const QList<TSceneTarget> targets = SceneStore::ListOwnTargets(roomID_, queID_);
    // Without the block, changing the rows could reach SelectRow, which would commit an editor of
    // the old list into the new one. Resetting editorRow_ serves the same end for later calls.
    const QSignalBlocker quiet(strgrdMember);
    HideEditors();
    editorRow_ = 0;
    strgrdMember->SetRowCount(std::max<int>(2, int(targets.size()) + 1));
    for (int col = MemberIDColumn; col < MemberColumns; ++col)
        strgrdMember->SetCells(col, 1, QString());
    for (int i = 0; i < targets.size(); ++i) {
        const TSceneTarget& t = targets[i];
        const int row = i + 1;
        const int kind = t.Kind.value_or(0);
        const int first = t.FirstParameter.value_or(0);
        const int second = t.SecondParameter.value_or(0);
        strgrdMember->SetCells(MemberIDColumn, row, QString::number(t.ObjectID));
        strgrdMember->SetCells(MemberSubNetColumn, row, QString::number(t.SubNetID.value_or(0)));
        strgrdMember->SetCells(MemberDeviceColumn, row, QString::number(t.DeviceID.value_or(0)));
        strgrdMember->SetCells(MemberKindColumn, row, GetGroupMemberTypeNoteFrmGroupMemberType(quint8(kind)));
        // The five columns from ChannelColumn on start as not applicable, and each kind then
        // overwrites only those it uses. A lamp fills channel, level and run time, a curtain
        // number and value.
        for (int col = ChannelColumn; col < MemberColumns; ++col)
            strgrdMember->SetCells(col, row, NotApplicable);
        if (kind == 2) {
            strgrdMember->SetCells(NumberColumn, row, QString::number(first));
        } else if (kind == LampKind) {
            strgrdMember->SetCells(ChannelColumn, row, QString::number(first));
            strgrdMember->SetCells(LevelColumn, row, QString::number(second));
            const TRunTime runTime{quint8(t.RunTimeMinute.value_or(0)), quint8(t.RunTimeSecond.value_or(0))};
            strgrdMember->SetCells(RunTimeColumn, row, RunTimeText(runTime));
        } else if (kind == CurtainKind) {
            strgrdMember->SetCells(NumberColumn, row, QString::number(first));
            strgrdMember->SetCells(ValueColumn, row,
                                   GetNoteFrmID(PublicQuery1, QStringLiteral("defCurtainStatus"), second));
        } else if (kind == AirConditionerKind) {
            strgrdMember->SetCells(NumberColumn, row, cboPanelControl->itemText(first));
            strgrdMember->SetCells(ValueColumn, row, AirConditionerValueText(first, second));
        }
    }
    // The size equals the number of targets, not of grid rows. Other methods rely on this to tell
    // real rows from the blank one: with no targets the size is 0, so row 1 is refused.
    changed_.assign(targets.size(), false);
}

// Grid row 1 belongs to changed_[0]. The test for row >= 1 comes first because a negative row
// would turn into a huge number in the conversion to size_t.
bool TfrmEditObjectOfTS::IsRowChanged(int row) const
{
    return row >= 1 && size_t(row) <= changed_.size() && changed_[size_t(row - 1)];
}

// The kind is not kept separately but looked up from the text in the cell, with -1 for the blank
// row. The notes in the table must therefore differ from one another.
int TfrmEditObjectOfTS::KindOfRow(int row) const
{
    const QString text = strgrdMember->Cells(MemberKindColumn, row);
    if (text.isEmpty())
        return -1;
    return GetIDFrmNote(PublicQuery1, QStringLiteral("defGroupMemberType"), text);
}

// Gives the position of the cell's text in the list, which is the control type, or -1 when the
// list does not hold it.
int TfrmEditObjectOfTS::ControlTypeOfRow(int row) const
{
    return cboPanelControl->findText(CellValue(strgrdMember->Cells(NumberColumn, row)));
}

void TfrmEditObjectOfTS::HideEditors()
{
    for (QWidget* editor : std::initializer_list<QWidget*>{panBright, panRunTime, cboPanelControl, cboCurtainStatus,
                                                           cboAirControlFen, cboAirControlMode, cboAirControlTem,
                                                           editSecond})
        editor->hide();
}

// The old row is committed first, while editorRow_ still points to it and its editors are still
// visible. Hiding them or moving on earlier would lose the edit. A header or blank row gives 0,
// meaning no row is being edited.
void TfrmEditObjectOfTS::SelectRow(int row)
{
    CommitEditors();
    HideEditors();
    editorRow_ = row >= 1 && size_t(row) <= changed_.size() ? row : 0;
    PlaceEditors(editorRow_);
}

void TfrmEditObjectOfTS::PlaceEditors(int row)
{
    if (row < 1)
        return;
    // Loading the editors sets their values, and the handlers would take that for input. They
    // would mark the row as changed and, with a box checked, copy its values to the other rows of
    // that kind.
    placing_ = true;
    const int kind = KindOfRow(row);
    if (kind == LampKind) {
        scrbarBright->setValue(std::min(100, CellNumber(strgrdMember->Cells(LevelColumn, row)).value_or(0)));
        // Set here as well because the scroll bar sends no signal when the new row has the same
        // level as the last one.
        panShowValue->setText(QString::number(scrbarBright->value()));
        const TRunTime time = ParseRunTime(strgrdMember->Cells(RunTimeColumn, row));
        spineditMinute->setValue(time.Minutes);
        spineditSecond->setValue(time.Seconds);
        PlaceOverCell(panBright, strgrdMember, LevelColumn, row);
        PlaceOverCell(panRunTime, strgrdMember, RunTimeColumn, row);
        const int w = panBright->width();
        panShowValue->setGeometry(0, 0, w / 5, panBright->height());
        scrbarBright->setGeometry(w / 5, 0, w - w / 5, panBright->height());
        // The spin boxes take two fifths each and the colon what remains, including the rounding.
        // A width of 103 gives 41, 21 and 41.
        const int part = panRunTime->width() * 2 / 5;
        spineditMinute->setGeometry(0, 0, part, panRunTime->height());
        lblColon->setGeometry(part, 0, panRunTime->width() - 2 * part, panRunTime->height());
        spineditSecond->setGeometry(panRunTime->width() - part, 0, part, panRunTime->height());
        panBright->show();
        panRunTime->show();
    } else if (kind == CurtainKind) {
        cboCurtainStatus->setCurrentIndex(cboCurtainStatus->findText(strgrdMember->Cells(ValueColumn, row)));
        PlaceOverCell(cboCurtainStatus, strgrdMember, ValueColumn, row);
        cboCurtainStatus->show();
    } else if (kind == AirConditionerKind) {
        // A control type the list does not hold stays unchosen: nothing is written for it until one is chosen.
        cboPanelControl->setCurrentIndex(ControlTypeOfRow(row));
        PlaceOverCell(cboPanelControl, strgrdMember, NumberColumn, row);
        cboPanelControl->show();
        ShowValueEditor(cboPanelControl->currentIndex(), CellValue(strgrdMember->Cells(ValueColumn, row)));
    }
    placing_ = false;
}

// Shows the one value editor that suits the control type, and none for type 0 or an unchosen type.
// A text not found in the chosen list selects its first item. PlaceOverCell uses editorRow_, so
// that must already be the row being edited.
void TfrmEditObjectOfTS::ShowValueEditor(int controlType, const QString& value)
{
    for (QWidget* editor : std::initializer_list<QWidget*>{cboCurtainStatus, cboAirControlFen, cboAirControlMode,
                                                           cboAirControlTem, editSecond})
        editor->hide();
    QWidget* editor = nullptr;
    if (IsTemperatureControl(controlType)) {
        cboAirControlTem->setCurrentIndex(std::max(0, cboAirControlTem->findText(value)));
        editor = cboAirControlTem;
    } else if (controlType == 5) {
        cboAirControlFen->setCurrentIndex(std::max(0, cboAirControlFen->findText(value)));
        editor = cboAirControlFen;
    } else if (controlType == 6) {
        cboAirControlMode->setCurrentIndex(std::max(0, cboAirControlMode->findText(value)));
        editor = cboAirControlMode;
    } else if (controlType == 9 || controlType == 10) {
        const int number = value.toInt();
        // Only 1 to 5 is accepted from the cell. A 7, or a text left from another control type,
        // which reads as 0, becomes 1.
        editSecond->setText(number >= 1 && number <= 5 ? QString::number(number) : QStringLiteral("1"));
        editor = editSecond;
    } else if (controlType > 0) {
        cboCurtainStatus->setCurrentIndex(std::max(0, cboCurtainStatus->findText(value)));
        editor = cboCurtainStatus;
    }
    if (!editor)
        return;
    PlaceOverCell(editor, strgrdMember, ValueColumn, editorRow_);
    editor->show();
}

void TfrmEditObjectOfTS::cboPanelControlChange()
{
    const int type = cboPanelControl->currentIndex();
    if (type < 0 || editorRow_ < 1)
        return;
    bitbtnModify->setEnabled(true);
    SetCell(editorRow_, NumberColumn, cboPanelControl->currentText());
    if (type == 0)
        SetCell(editorRow_, ValueColumn, NotApplicable);
    // The old value may mean nothing for the new type, so the matching editor is set up first and
    // the commit then writes what it shows. After a change to type 9, for example, a text that is
    // no number is replaced by 1.
    ShowValueEditor(type, CellValue(strgrdMember->Cells(ValueColumn, editorRow_)));
    CommitEditors();
}

void TfrmEditObjectOfTS::scrbarBrightChange()
{
    panShowValue->setText(QString::number(scrbarBright->value()));
    if (placing_)
        return;
    bitbtnModify->setEnabled(true);
    SetCell(editorRow_, LevelColumn, QString::number(scrbarBright->value()), chkIsSynModifyBright->isChecked());
}

void TfrmEditObjectOfTS::RunTimeChange()
{
    if (placing_)
        return;
    bitbtnModify->setEnabled(true);
    // At 60 minutes only 0 seconds are allowed, so 60:15 brings the message and becomes 60:00. The
    // signal is blocked while the seconds are reset, or this handler would run again inside
    // itself.
    if (spineditMinute->value() == MaxRunMinutes && spineditSecond->value() != 0) {
        ShowMessageBox(GetLanguageText("frmEditQueBright", "01812").replace('%', QString::number(MaxRunMinutes)),
                       windowTitle());
        const QSignalBlocker quiet(spineditSecond);
        spineditSecond->setValue(0);
    }
    SetCell(editorRow_, RunTimeColumn,
            RunTimeText({quint8(spineditMinute->value()), quint8(spineditSecond->value())}),
            chkSynModifyRunTime->isChecked());
}

// The one place where an edit reaches the grid and sets changed_. A cell that already holds the
// text is skipped and not marked, so committing an untouched editor saves nothing. With allOfKind,
// a level of 70 set on one lamp goes to each row with the same kind text.
void TfrmEditObjectOfTS::SetCell(int row, int col, const QString& text, bool allOfKind)
{
    if (row < 1 || size_t(row) > changed_.size())
        return;
    const QString kind = strgrdMember->Cells(MemberKindColumn, row);
    for (int r = 1; r <= int(changed_.size()); ++r) {
        const bool wanted = r == row || (allOfKind && strgrdMember->Cells(MemberKindColumn, r) == kind);
        if (!wanted || strgrdMember->Cells(col, r) == text)
            continue;
        strgrdMember->SetCells(col, r, text);
        changed_[size_t(r - 1)] = true;
    }
}

// Visibility tells which editors belong to the current row, so this must run before they are
// hidden. A combo without a choice and an empty text field leave the cell as it was.
void TfrmEditObjectOfTS::CommitEditors()
{
    if (editorRow_ < 1 || placing_)
        return;
    if (panBright->isVisible())
        SetCell(editorRow_, LevelColumn, QString::number(scrbarBright->value()));
    if (panRunTime->isVisible())
        SetCell(editorRow_, RunTimeColumn,
                RunTimeText({quint8(spineditMinute->value()), quint8(spineditSecond->value())}));
    if (cboPanelControl->isVisible() && cboPanelControl->currentIndex() >= 0)
        SetCell(editorRow_, NumberColumn, cboPanelControl->currentText());
    for (QComboBox* combo : {cboCurtainStatus, cboAirControlFen, cboAirControlMode, cboAirControlTem}) {
        // The status list's text goes into the cell as it is. For the other air conditioner lists
        // a number is formed first, from the temperature text without its last character or else
        // from the index, and AirConditionerValueText turns it into the cell's text.
        if (combo->isVisible() && combo->currentIndex() >= 0)
            SetCell(editorRow_, ValueColumn,
                    KindOfRow(editorRow_) == AirConditionerKind && combo != cboCurtainStatus
                        ? AirConditionerValueText(cboPanelControl->currentIndex(),
                                                  combo == cboAirControlTem
                                                      ? combo->currentText().chopped(1).toInt()
                                                      : combo->currentIndex())
                        : combo->currentText());
    }
    if (editSecond->isVisible() && !editSecond->text().trimmed().isEmpty())
        SetCell(editorRow_, ValueColumn, editSecond->text().trimmed());
}

// Reverses what ShowOwnObjectsOfQue and the editors wrote, from cell text to stored numbers. An
// empty result means that the row was refused and the user has been told.
std::optional<TOwnTargetValues> TfrmEditObjectOfTS::RowValues(int row) const
{
    TOwnTargetValues v;
    v.ObjectID = strgrdMember->Cells(MemberIDColumn, row).toInt();
    v.Kind = KindOfRow(row);
    const QString value = CellValue(strgrdMember->Cells(ValueColumn, row));
    int second = -1;   // -1: the cells do not read back
    if (v.Kind == LampKind) {
        second = CellNumber(strgrdMember->Cells(LevelColumn, row)).value_or(-1);
        // A level above 100 counts as unreadable here, although the scroll bar shows it as 100.
        if (second > 100)
            second = -1;
        const TRunTime time = ParseRunTime(strgrdMember->Cells(RunTimeColumn, row));
        v.RunTimeMinute = time.Minutes;
        v.RunTimeSecond = time.Seconds;
    } else if (v.Kind == CurtainKind) {
        const int index = cboCurtainStatus->findText(value);
        second = index >= 0 ? index + 1 : -1;   // the list holds the states from ID 1
    } else if (v.Kind == AirConditionerKind) {
        v.FirstParameter = ControlTypeOfRow(row);
        // An unknown control type leaves second at -1, so the row is refused below without trying
        // to read its value.
        if (v.FirstParameter >= 0)
            second = AirConditionerValueFromText(v.FirstParameter, value).value_or(-1);
    } else {
        return v;   // other kinds have no value here and are not written
    }
    if (second < 0) {
        // A control type or value that does not read back is not guessed: the row is refused.
        ShowMessageBox(GetLanguageText("other", "00564").replace('%', QString::number(v.ObjectID)), windowTitle());
        return std::nullopt;
    }
    v.SecondParameter = second;
    return v;
}

// All marked rows are read before anything is saved, so one refused row stops the whole save. If
// saving fails, the marks stay and the button remains enabled, so the user can try again.
void TfrmEditObjectOfTS::bitbtnModifyClick()
{
    // Takes in an editor that is still open, whose value may not have reached its cell yet.
    CommitEditors();
    QList<TOwnTargetValues> rows;
    for (int row = 1; row <= int(changed_.size()); ++row) {
        if (!IsRowChanged(row))
            continue;
        const std::optional<TOwnTargetValues> values = RowValues(row);
        if (!values)
            return;
        rows << *values;
    }
    if (!rows.isEmpty() && !SceneStore::SaveOwnTargetValues(roomID_, queID_, rows))
        return;
    // Stays true once rows have been saved, even if a later press finds nothing to save.
    saved_ = saved_ || !rows.isEmpty();
    std::fill(changed_.begin(), changed_.end(), false);
    bitbtnModify->setEnabled(false);
}
