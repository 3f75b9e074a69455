/*
 * Shows the settings of a room's objects in a grid and edits them through real controls laid over
 * the selected row. ReceiveValueFrmSrcForm takes the room and fills the grid; selecting a row runs
 * strgrdSelectCell, which commits the old row, hides the editors and places those of the new row's
 * kind. Values go back into the grid through SetCell alone, which marks each row it changes in
 * changed_. Saving turns the marked rows into records and hands them to the store in one call. The
 * handlers share editorRow_ (0 means no row) and placing_, which blocks writing while editors are
 * being filled, so an editor must be committed before it is hidden or moved.
 */
#include "touchscreen/design/unitEditAllLamp.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "touchscreen/design/zanAirConditionerText.h"
#include "touchscreen/design/zanCodeTableTexts.h"
#include "touchscreen/design/zanObjectPropertyCells.h"
#include "touchscreen/scenes/zanSceneRules.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <functional>

namespace {

using namespace ObjectPropertyCol;

// Upper bound for a typed subnet, device or channel number; ConnectEditors sets the lower bounds,
// 0 for the first two and 1 for the channel.
constexpr int MaxPropertyAddress = 254;
// The switch column has two limits, chosen by the row's kind each time a number is typed: this one
// for curtains, the next for the rest.
constexpr int MaxCurtainSwitch = 2;
constexpr int MaxApplianceSwitch = 255;
// Upper bound of the number that control types 9 and 10 take as their value; it counts from 1.
constexpr int MaxPanelNumber = 5;
// Together with 0 seconds this is the longest run time. The seconds box alone would still allow
// 60:59, so the handler in ConnectEditors sets the seconds back to 0.
constexpr int MaxPropertyRunMinutes = 60;

// The order of the items matters: several lists are read by index and not by text, so an item
// added or moved changes what is stored.
QComboBox* NewPropertyList(const char* name, QWidget* parent, const QStringList& items)
{
    auto* combo = NewControl<QComboBox>(name, parent);
    combo->addItems(items);
    return combo;
}

// A run-time panel: minutes, a colon and seconds side by side.
QWidget* NewRunTimePanel(const char* name, QWidget* parent, QSpinBox*& minutes, QLabel*& colon, QSpinBox*& seconds,
                         const char* minuteName, const char* colonName, const char* secondName)
{
    // The three inner controls come back through the reference parameters, because the caller
    // fills, reads and arranges them separately, while only the panel is shown, hidden and laid
    // over a cell.
    auto* panel = NewControl<QWidget>(name, parent);
    minutes = NewControl<QSpinBox>(minuteName, panel);
    minutes->setRange(0, MaxPropertyRunMinutes);
    colon = NewControl<QLabel>(colonName, panel);
    colon->setText(QStringLiteral(":"));
    colon->setAlignment(Qt::AlignCenter);
    seconds = NewControl<QSpinBox>(secondName, panel);
    seconds->setRange(0, 59);
    return panel;
}

// Minutes and seconds take two fifths of the width each and the colon takes what is left, so
// rounding leaves no gap: a width of 101 gives 40, 21 and 40, with the seconds starting at 61.
void ArrangeRunTimePanel(QWidget* panel, QSpinBox* minutes, QLabel* colon, QSpinBox* seconds)
{
    const int part = panel->width() * 2 / 5;
    minutes->setGeometry(0, 0, part, panel->height());
    colon->setGeometry(part, 0, panel->width() - 2 * part, panel->height());
    seconds->setGeometry(panel->width() - part, 0, part, panel->height());
}

// The casts lose nothing, since the spin boxes hold at most 60 and 59. CommitEditors compares this
// text with the cell, so it has to be written in the same form as the cells are.
QString RunTimeOfPanel(const QSpinBox* minutes, const QSpinBox* seconds)
{
    return RunTimeText({quint8(minutes->value()), quint8(seconds->value())});
}

// The type is the index of the chosen item in cboPanelControl; these three types take their value
// from the temperature list.
bool IsTemperatureType(int type)
{
    return type == 4 || type == 7 || type == 8;
}

// A header title made of a text's part before ":" and the run time's unit.
QString RunTimeTitle(const QString& text)
{
    return GetSubString(text, 1, QStringLiteral(":")).trimmed() + QStringLiteral("(mm:ss)");
}

} // namespace

// Builds the grid before the editors, which become children of its viewport, and connects the
// handlers last, when the controls they capture exist.
TfrmEditAllLamp::TfrmEditAllLamp(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmEditAllLamp"))
{
    const auto label = [this](const char* name) { return NewControl<QLabel>(name, this); };
    lblCurRoomID = label("lblCurRoomID");
    lblCurRoomIDValue = label("lblCurRoomIDValue");
    lblCurRoomRemark = label("lblCurRoomRemark");
    lblCurRoomRemarkValue = label("lblCurRoomRemarkValue");
    lblLampTotal = label("lblLampTotal");
    lblLampTotalValue = label("lblLampTotalValue");
    grpModifyLamp = NewControl<QGroupBox>("grpModifyLamp", this);
    strgrd = NewControl<TZanStringGrid>("strgrd", grpModifyLamp);
    strgrd->SetColCount(Count);
    strgrd->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrd->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BuildEditors();
    const auto box = [this](const char* name) { return NewControl<QCheckBox>(name, grpModifyLamp); };
    chkSynSubNetID = box("chkSynSubNetID");
    chkSynDeviceID = box("chkSynDeviceID");
    chkSynBright = box("chkSynBright");
    chkSynTurnonTime = box("chkSynTurnonTime");
    chkSynTurnOffTime = box("chkSynTurnOffTime");
    chkSynIsShowRemark = box("chkSynIsShowRemark");
    chkSynSwitchID = box("chkSynSwitchID");
    chkSynSwitchStatus = box("chkSynSwitchStatus");
    bitbtnSave = NewDialogButton("bitbtnSave", this);
    bitbtnClose = NewCloseButton(this);
    CreateForm();
    LoadFormIcon(this, QStringLiteral("TS.ico"));
    ConnectEditors();
}

// The editors are children of the grid's viewport, so they share the coordinates of the cells and
// are clipped with them. They must all exist before HideEditors runs at the end, as it goes
// through the whole set.
void TfrmEditAllLamp::BuildEditors()
{
    // In column order, so that Tab goes from one editor of the row to the next.
    QWidget* cells = strgrd->viewport();
    editRemark = NewControl<QLineEdit>("editRemark", cells);
    editRemark->setMaxLength(MaxObjectRemarkBytes);
    // setMaxLength counts characters, so by itself it cannot keep a limit in bytes, where one
    // character may take several.
    FitRemarkWhileTyping(editRemark, MaxObjectRemarkBytes);
    editSubNetID = NewControl<QLineEdit>("editSubNetID", cells);
    editDeviceID = NewControl<QLineEdit>("editDeviceID", cells);
    editChns = NewControl<QLineEdit>("editChns", cells);
    spineditBright = NewControl<QSpinBox>("spineditBright", cells);
    spineditBright->setRange(0, 100);
    panTurnOnTime = NewRunTimePanel("panTurnOnTime", cells, spineditMinute1, lblColon1, spineditSecond1,
                                    "spineditMinute1", "lblColon1", "spineditSecond1");
    panTurnOffTime = NewRunTimePanel("panTurnOffTime", cells, spineditMinute2, lblColon2, spineditSecond2,
                                     "spineditMinute2", "lblColon2", "spineditSecond2");
    editSwitchID = NewControl<QLineEdit>("editSwitchID", cells);
    // The index of an item is used as the control type itself, so the table has to deliver its
    // rows in ID order from 0 and without gaps; otherwise ShowValueEditor would offer the wrong
    // value list.
    cboPanelControl =
        NewPropertyList("cboPanelControl", cells,
                        CodeTableTexts(QStringLiteral("tmpAirControlTypeForPanelControl"),
                                       QStringLiteral(" where ID<=%1").arg(LastObjectControlType)));
    // Without the row of ID 0, index 0 is the first real state. An air conditioner's on/off value
    // is read from the same list, with index 0 as on and index 1 as off.
    cboCurtainStatus = NewPropertyList("cboCurtainStatus", cells,
                                       CodeTableTexts(QStringLiteral("defCurtainStatus"), QStringLiteral(" where ID<>0")));
    cboAirControlTem = NewPropertyList("cboAirControlTem", cells, TemperatureItems());
    cboAirControlFen = NewPropertyList("cboAirControlFen", cells, CodeTableTexts(QStringLiteral("tmpAirControlMode2")));
    cboAirControlMode =
        NewPropertyList("cboAirControlMode", cells, CodeTableTexts(QStringLiteral("tmpAirControlMode1")));
    editSecond = NewControl<QLineEdit>("editSecond", cells);
    cboIsShowRemark = NewPropertyList("cboIsShowRemark", cells, CodeTableTexts(QStringLiteral("defYesNo")));
    HideEditors();
}

// The title of column col is titles[col - 1], because column 0 has no title here. A new column
// needs its title in the same place of this array, or the loop reads past its end.
void TfrmEditAllLamp::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("TouchScreen", "00004"));
    const QString titles[] = {QStringLiteral("ID"),
                              GetLanguageText("TouchScreen", "00012"),
                              GetLanguageText("public", "99821"),
                              GetLanguageText("public", "99826"),
                              GetLanguageText("public", "99827"),
                              GetLanguageText("public", "99912"),
                              GetLanguageText("frmEditQueBright", "01814"),
                              RunTimeTitle(GetLanguageText("frmEditGraphicsLamp", "05440")),
                              RunTimeTitle(GetLanguageText("frmEditGraphicsLamp", "05443")),
                              GetLanguageText("TouchScreen", "00013"),
                              GetLanguageText("TouchScreen", "00014"),
                              GetLanguageText("frmEditGraphicsLamp", "05446")};
    for (int col = ID; col < Count; ++col)
        strgrd->SetCells(col, 0, titles[col - 1]);
}

void TfrmEditAllLamp::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The parts leave every English title whole at 1024 x 768.
    LayOutGridColumns(strgrd, {0.03, 0.09, 0.08, 0.072, 0.072, 0.066, 0.07, 0.115, 0.115, 0.095, 0.095, 0.1});
    // A caption wider than its part keeps its width: the grid scrolls sideways rather than cut it.
    WidenColumnsToCaptions(strgrd);
    // PlaceEditors fills the editors from the cells again, so what was typed but not yet written
    // must be committed first or the resize would discard it.
    if (editorRow_ > 0) {
        CommitEditors();
        PlaceEditors();
    }
}

void TfrmEditAllLamp::mousePressEvent(QMouseEvent* event)
{
    // A click on the window beside the grid puts the editors away, with what they hold in their row.
    CommitEditors();
    // Comes after the commit, because CommitEditors skips hidden editors and does nothing once
    // editorRow_ is 0.
    HideEditors();
    editorRow_ = 0;
    {
        // Clearing the selection would otherwise run strgrdSelectCell. With the selection gone, a
        // later click on the same row counts as a change again and brings its editors back.
        const QSignalBlocker quiet(strgrd);
        strgrd->clearSelection();
        strgrd->setCurrentCell(-1, -1);
    }
    QDialog::mousePressEvent(event);
}

// textEdited and activated fire only for the user's own input, so filling the editors does not
// reach those handlers. valueChanged of a spin box also fires on setValue, which is why the spin
// box handlers test placing_.
void TfrmEditAllLamp::ConnectEditors()
{
    connect(strgrd, &QTableWidget::itemSelectionChanged, this, [this] { strgrdSelectCell(strgrd->Row()); });
    // A number typed is checked as it changes; with its apply-to-all box it goes to the other rows at once.
    const auto typedNumber = [this](QLineEdit* edit, int col, std::function<int()> maximum, int minimum,
                                    QCheckBox* sync, TSyncRows rows) {
        // The maximum is a function called at each change, as the switch limit depends on the row
        // being edited. Without a box the number is only checked here and reaches its cell in
        // CommitEditors; with one it is written at once, to the edited row alone while the box is
        // unchecked. A rejected or empty text writes nothing.
        connect(edit, &QLineEdit::textEdited, this, [=, this] {
            if (CheckTypedNumber(edit, minimum, maximum()) && sync && !edit->text().trimmed().isEmpty())
                SetCell(col, edit->text().trimmed(), SyncBy(sync, rows));
        });
    };
    const auto fixed = [](int maximum) { return [maximum] { return maximum; }; };
    typedNumber(editSubNetID, SubNet, fixed(MaxPropertyAddress), 0, chkSynSubNetID, TSyncRows::Every);
    typedNumber(editDeviceID, Device, fixed(MaxPropertyAddress), 0, chkSynDeviceID, TSyncRows::Every);
    typedNumber(editChns, Channel, fixed(MaxPropertyAddress), 1, nullptr, TSyncRows::None);
    typedNumber(editSwitchID, Switch,
                [this] {
                    // A kind text that is not recognised compares unequal to Curtain and so gets
                    // the larger limit.
                    return ObjectKindOfText(strgrd->Cells(Kind, editorRow_)) == TObjectKind::Curtain
                               ? MaxCurtainSwitch
                               : MaxApplianceSwitch;
                },
                1, chkSynSwitchID, TSyncRows::SameKind);
    typedNumber(editSecond, Status, fixed(MaxPanelNumber), 1, nullptr, TSyncRows::None);

    connect(spineditBright, &QSpinBox::valueChanged, this, [this] {
        // With the box unchecked nothing is written yet; the level reaches its own row in
        // CommitEditors.
        if (!placing_ && chkSynBright->isChecked())
            SetCell(Bright, QString::number(spineditBright->value()), TSyncRows::SameKind);
    });
    const auto runTime = [this](QSpinBox* minutes, QSpinBox* seconds, int col, QCheckBox* sync) {
        // Both boxes share one handler, as a change of either can break the limit of one hour or
        // alter the text to copy.
        for (QSpinBox* spin : {minutes, seconds})
            connect(spin, &QSpinBox::valueChanged, this, [=, this] {
                if (placing_)
                    return;
                // At most an hour: 60 minutes take 0 seconds.
                if (minutes->value() == MaxPropertyRunMinutes && seconds->value() != 0) {
                    // Setting the seconds would call this same handler again. Blocked, it runs
                    // once and goes on with the corrected pair: 60 minutes chosen beside 30
                    // seconds becomes 60 and 0.
                    const QSignalBlocker quiet(seconds);
                    seconds->setValue(0);
                }
                if (sync->isChecked())
                    SetCell(col, RunTimeOfPanel(minutes, seconds), TSyncRows::SameKind);
            });
    };
    runTime(spineditMinute1, spineditSecond1, OnTime, chkSynTurnonTime);
    runTime(spineditMinute2, spineditSecond2, OffTime, chkSynTurnOffTime);

    connect(cboPanelControl, &QComboBox::activated, this, &TfrmEditAllLamp::cboPanelControlChange);
    connect(cboCurtainStatus, &QComboBox::activated, this, [this] {
        // Only curtains share their state: an air conditioner's on/off value belongs to its own control type.
        const bool curtain = ObjectKindOfText(strgrd->Cells(Kind, editorRow_)) == TObjectKind::Curtain;
        SetCell(Status, StatusOfEditors(),
                curtain ? SyncBy(chkSynSwitchStatus, TSyncRows::SameKind) : TSyncRows::None);
    });
    // These lists write to the edited row only, since SetCell copies to no other row unless told
    // to.
    for (QComboBox* combo : {cboAirControlTem, cboAirControlFen, cboAirControlMode})
        connect(combo, &QComboBox::activated, this, [this] { SetCell(Status, StatusOfEditors()); });
    connect(cboIsShowRemark, &QComboBox::activated, this, [this] {
        SetCell(ShowRemark, cboIsShowRemark->currentText(), SyncBy(chkSynIsShowRemark, TSyncRows::Every));
    });

    // The spin boxes stand here in place of their two panels, because a plain QWidget takes no
    // keyboard focus that could be left.
    for (QWidget* editor : std::initializer_list<QWidget*>{
             editRemark, editSubNetID, editDeviceID, editChns, spineditBright, spineditMinute1, spineditSecond1,
             spineditMinute2, spineditSecond2, editSwitchID, cboPanelControl, cboCurtainStatus, cboAirControlTem,
             cboAirControlFen, cboAirControlMode, editSecond, cboIsShowRemark})
        new TEditorExitFilter(editor, [this] { CommitEditors(); });
    connect(bitbtnSave, &QPushButton::clicked, this, &TfrmEditAllLamp::bitbtnSaveClick);
}

// Entry point for the caller. The room and object numbers have to be stored before ShowObjects
// reads them; lampID counts only when oneObject is true.
void TfrmEditAllLamp::ReceiveValueFrmSrcForm(int roomID, const QString& roomName, bool oneObject, int lampID)
{
    roomID_ = roomID;
    oneObject_ = oneObject;
    lampID_ = lampID;
    lblCurRoomIDValue->setText(QString::number(roomID));
    lblCurRoomRemarkValue->setText(roomName);
    const QString caption = oneObject ? GetLanguageText("TouchScreen", "00011") : GetLanguageText("TouchScreen", "00004");
    setWindowTitle(caption);
    grpModifyLamp->setTitle(caption);
    // Only a user with the modify right saves: without it the dialog shows the settings.
    bitbtnSave->setEnabled(CanModify());
    ShowObjects();
}

// Loads the room afresh, or one object of it, and drops whatever the editors still held. Object i
// stands in grid row i + 1 and its mark in changed_[i]; the length of changed_ is from then on the
// number of object rows.
void TfrmEditAllLamp::ShowObjects()
{
    const QList<TObjectProperties> objects =
        ObjectPropertyStore::Read(roomID_, oneObject_ ? std::optional<int>(lampID_) : std::nullopt);
    // Changing the number of rows can change the selection, and strgrdSelectCell would then run on
    // a half-filled grid.
    const QSignalBlocker quiet(strgrd);
    HideEditors();
    editorRow_ = 0;
    strgrd->SetRowCount(int(objects.size()) + 1);
    for (int i = 0; i < objects.size(); ++i) {
        const QStringList cells = ObjectPropertyCells(objects[i]);
        for (int col = ID; col < Count; ++col)
            strgrd->SetCells(col, i + 1, cells[col - 1]);
    }
    lblLampTotalValue->setText(QString::number(objects.size()));
    changed_.assign(size_t(objects.size()), false);
}

// Takes the grid's row number, where 1 is the first object. The title row and rows past the last
// object count as unchanged and never index the vector.
bool TfrmEditAllLamp::IsRowChanged(int row) const
{
    return row >= 1 && size_t(row) <= changed_.size() && changed_[size_t(row - 1)];
}

// Hiding is more than display: CommitEditors and StatusOfEditors take a hidden editor as not
// belonging to the row and ignore its value.
void TfrmEditAllLamp::HideEditors()
{
    for (QWidget* editor : std::initializer_list<QWidget*>{
             editRemark, editSubNetID, editDeviceID, editChns, spineditBright, panTurnOnTime, panTurnOffTime,
             editSwitchID, cboPanelControl, cboCurtainStatus, cboAirControlTem, cboAirControlFen, cboAirControlMode,
             editSecond, cboIsShowRemark})
        editor->hide();
}

void TfrmEditAllLamp::strgrdSelectCell(int row)
{
    // Must run while editorRow_ still names the old row, since SetCell writes to that row; after
    // the next lines the old values would be lost.
    CommitEditors();
    HideEditors();
    // A row without a kind text holds no object. It gets row 0, for which PlaceEditors shows
    // nothing.
    const bool objectRow = row >= 1 && size_t(row) <= changed_.size() && !strgrd->Cells(Kind, row).isEmpty();
    editorRow_ = objectRow ? row : 0;
    PlaceEditors();
}

// Fills and shows the editors that the row's kind uses. HideEditors must have run first when the
// row changes, because editors of another kind are not hidden here.
void TfrmEditAllLamp::PlaceEditors()
{
    if (editorRow_ < 1)
        return;
    // While this is set, SetCell, CommitEditors and the spin box handlers return at once, so
    // filling an editor cannot write to the grid or mark the row. There must be no return before
    // it is cleared, or editing would stop working.
    placing_ = true;
    const int row = editorRow_;
    const auto show = [this, row](QWidget* editor, int col) {
        PlaceOverCell(editor, strgrd, col, row);
        editor->show();
    };
    const auto showText = [&](QLineEdit* edit, int col) {
        edit->setText(strgrd->Cells(col, row).trimmed());
        show(edit, col);
    };
    const auto choose = [this, row](QComboBox* combo, int col) {
        // findText gives -1 for a text that is not in the list, which leaves the list unchosen;
        // CommitEditors then keeps the cell as it is.
        combo->setCurrentIndex(combo->findText(strgrd->Cells(col, row)));
    };
    showText(editRemark, Remark);
    showText(editSubNetID, SubNet);
    showText(editDeviceID, Device);
    // An unknown kind text is given the editors of a lamp.
    switch (ObjectKindOfText(strgrd->Cells(Kind, row)).value_or(TObjectKind::Lamp)) {
    case TObjectKind::Lamp: {
        showText(editChns, Channel);
        spineditBright->setValue(CellNumber(strgrd->Cells(Bright, row)).value_or(0));
        show(spineditBright, Bright);
        const TRunTime on = ParseRunTime(strgrd->Cells(OnTime, row));
        const TRunTime off = ParseRunTime(strgrd->Cells(OffTime, row));
        spineditMinute1->setValue(on.Minutes);
        spineditSecond1->setValue(on.Seconds);
        spineditMinute2->setValue(off.Minutes);
        spineditSecond2->setValue(off.Seconds);
        show(panTurnOnTime, OnTime);
        show(panTurnOffTime, OffTime);
        // The inner controls are sized from the panel's width, so they are arranged after the
        // panel has been laid over its cell.
        ArrangeRunTimePanel(panTurnOnTime, spineditMinute1, lblColon1, spineditSecond1);
        ArrangeRunTimePanel(panTurnOffTime, spineditMinute2, lblColon2, spineditSecond2);
        break;
    }
    case TObjectKind::Curtain:
        showText(editSwitchID, Switch);
        choose(cboCurtainStatus, Status);
        show(cboCurtainStatus, Status);
        break;
    case TObjectKind::Appliance:
        showText(editSwitchID, Switch);
        break;
    case TObjectKind::AirConditioner:
        // A control type beyond the list stays unchosen, and so unchanged, until the installer chooses one.
        choose(cboPanelControl, Switch);
        show(cboPanelControl, Switch);
        // Runs with placing_ still set, so a value missing from its list stays unchosen here and
        // is not replaced by the first item.
        ShowValueEditor(cboPanelControl->currentIndex());
        break;
    }
    choose(cboIsShowRemark, ShowRemark);
    show(cboIsShowRemark, ShowRemark);
    placing_ = false;
}

// Shows the one editor that fits the control type, over the state cell. The other candidates are
// hidden first, because StatusOfEditors finds out which list is in use by seeing which one is not
// hidden.
void TfrmEditAllLamp::ShowValueEditor(int controlType)
{
    for (QWidget* editor : std::initializer_list<QWidget*>{cboCurtainStatus, cboAirControlTem, cboAirControlFen,
                                                           cboAirControlMode, editSecond})
        editor->hide();
    if (controlType <= 0 || controlType > LastObjectControlType)
        return;   // no value (type 0), or a type the list does not offer
    const QString value = CellValue(strgrd->Cells(Status, editorRow_));
    QWidget* editor = nullptr;
    QComboBox* list = nullptr;
    if (IsTemperatureType(controlType)) {
        list = cboAirControlTem;
    } else if (controlType == 5) {
        list = cboAirControlFen;
    } else if (controlType == 6) {
        list = cboAirControlMode;
    } else if (controlType == 9 || controlType == 10) {
        // Types 9 and 10 take a typed number from 1 to 5: a cell value of 3 is shown as 3, while 7
        // or a text without a number is shown as 1.
        const std::optional<int> number = CellNumber(value);
        editSecond->setText(number && *number >= 1 && *number <= MaxPanelNumber ? QString::number(*number)
                                                                                : QStringLiteral("1"));
        editor = editSecond;
    } else {
        // The remaining types are on/off controls and borrow the curtain's list of two states.
        list = cboCurtainStatus;
    }
    if (list) {
        // While the row is only shown, a value its list does not hold stays unchosen; a control type the
        // installer chose starts at the first item.
        const int index = list->findText(value);
        list->setCurrentIndex(index >= 0 || placing_ ? index : 0);
        editor = list;
    }
    PlaceOverCell(editor, strgrd, Status, editorRow_);
    editor->show();
}

// Writes the new control type, then swaps the value editor. Type 0 has no value editor, so its
// state cell is set here; otherwise it would keep the value of the type before.
void TfrmEditAllLamp::cboPanelControlChange()
{
    const int type = cboPanelControl->currentIndex();
    if (type < 0 || editorRow_ < 1)
        return;
    SetCell(Switch, cboPanelControl->currentText());
    if (type == 0)
        SetCell(Status, NotApplicable);
    ShowValueEditor(type);
    // ShowValueEditor may have chosen a first item that the user never touched; this commit brings
    // it into the state cell, so that the type and its value match.
    CommitEditors();
}

// Gives the text for the state cell from the list in use. The number of types 9 and 10 does not
// pass through here; CommitEditors takes it from editSecond.
QString TfrmEditAllLamp::StatusOfEditors() const
{
    const bool airConditioner =
        ObjectKindOfText(strgrd->Cells(Kind, editorRow_)) == TObjectKind::AirConditioner;
    if (!airConditioner)
        return cboCurtainStatus->currentText();
    const int type = cboPanelControl->currentIndex();
    // isHidden reports only whether this widget itself was hidden, whereas isVisible would also be
    // false while the dialog is not on screen. The last character of the item is cut off so that
    // the rest reads as a number; a text that is none gives 0.
    if (!cboAirControlTem->isHidden())
        return AirConditionerValueText(type, CellNumber(cboAirControlTem->currentText().chopped(1)).value_or(0));
    if (!cboAirControlFen->isHidden())
        return AirConditionerValueText(type, cboAirControlFen->currentIndex());
    if (!cboAirControlMode->isHidden())
        return AirConditionerValueText(type, cboAirControlMode->currentIndex());
    // An on/off control: the first state is on (1), the second off (0).
    const int index = cboCurtainStatus->currentIndex();
    return AirConditionerValueText(type, index == 0 ? 1 : index == 1 ? 0 : index);
}

// An empty text passes, because the user may be clearing the field to type another number;
// CommitEditors then keeps the old cell.
bool TfrmEditAllLamp::CheckTypedNumber(QLineEdit* edit, int minimum, int maximum)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty() || IsNumericOrNA(text, true, minimum, maximum, true))
        return true;
    // setText does not emit textEdited, so this replacement does not run the check again. The 1 is
    // selected, and the next key typed replaces it.
    edit->setText(QStringLiteral("1"));
    edit->setFocus();
    edit->selectAll();
    return false;
}

TfrmEditAllLamp::TSyncRows TfrmEditAllLamp::SyncBy(const QCheckBox* box, TSyncRows rows) const
{
    return box->isChecked() ? rows : TSyncRows::None;
}

// The edited row takes the text whatever its cell holds; other rows of the same kind take it only
// where their cell is in use. With a lamp in rows 1 and 3 and a curtain in row 2, a level of 80
// typed in row 1 goes to rows 1 and 3.
void TfrmEditAllLamp::SetCell(int col, const QString& text, TSyncRows sync)
{
    if (editorRow_ < 1 || placing_)
        return;
    const QString kind = strgrd->Cells(Kind, editorRow_);
    for (int row = 1; row <= int(changed_.size()); ++row) {
        const bool takes = row == editorRow_ || sync == TSyncRows::Every
                           || (sync == TSyncRows::SameKind && strgrd->Cells(Kind, row) == kind
                               && strgrd->Cells(col, row) != NotApplicable);
        // A cell that already holds the text does not mark its row. CommitEditors relies on this,
        // as it writes values that nobody changed.
        if (!takes || strgrd->Cells(col, row) == text)
            continue;
        strgrd->SetCells(col, row, text);
        changed_[size_t(row - 1)] = true;
    }
}

// Runs often and also for untouched rows, so it must leave no mark when nothing changed: it
// compares the texts itself or leaves that to SetCell.
void TfrmEditAllLamp::CommitEditors()
{
    if (editorRow_ < 1 || placing_)
        return;
    // A text left empty keeps the cell; the remark as shown (trimmed) changes nothing.
    const auto commitText = [this](QLineEdit* edit, int col) {
        const QString text = edit->text().trimmed();
        if (!edit->isHidden() && !text.isEmpty() && text != strgrd->Cells(col, editorRow_).trimmed())
            SetCell(col, text);
    };
    // Unlike the number fields, the remark may be emptied, so an empty text is written too.
    if (!editRemark->isHidden() && editRemark->text().trimmed() != strgrd->Cells(Remark, editorRow_).trimmed())
        SetCell(Remark, editRemark->text().trimmed());
    commitText(editSubNetID, SubNet);
    commitText(editDeviceID, Device);
    commitText(editChns, Channel);
    if (!spineditBright->isHidden())
        SetCell(Bright, QString::number(spineditBright->value()));
    if (!panTurnOnTime->isHidden())
        SetCell(OnTime, RunTimeOfPanel(spineditMinute1, spineditSecond1));
    if (!panTurnOffTime->isHidden())
        SetCell(OffTime, RunTimeOfPanel(spineditMinute2, spineditSecond2));
    commitText(editSwitchID, Switch);
    if (!cboPanelControl->isHidden() && cboPanelControl->currentIndex() >= 0)
        SetCell(Switch, cboPanelControl->currentText());
    // The four lists share the state cell. Only those placed for this row are not hidden, and an
    // index of -1 means the cell's value is not in the list and must stay.
    for (QComboBox* list : {cboCurtainStatus, cboAirControlTem, cboAirControlFen, cboAirControlMode}) {
        if (!list->isHidden() && list->currentIndex() >= 0)
            SetCell(Status, StatusOfEditors());
    }
    commitText(editSecond, Status);
    if (!cboIsShowRemark->isHidden() && cboIsShowRemark->currentIndex() >= 0)
        SetCell(ShowRemark, cboIsShowRemark->currentText());
}

// Collects all marked rows before anything is stored. If one of them cannot be converted, the
// method stops with a message that names its ID, nothing is stored, and the marks stay for another
// attempt.
bool TfrmEditAllLamp::SaveMarkedRows()
{
    CommitEditors();
    QList<TObjectProperties> rows;
    for (int row = 1; row <= int(changed_.size()); ++row) {
        if (!IsRowChanged(row))
            continue;
        // The room file separates its values by commas and quotes its texts: a remark keeps neither.
        const QString remark = strgrd->Cells(Remark, row);
        bool hadComma = false;
        const QString cleaned = CleanSceneRemark(remark, &hadComma);
        if (hadComma)
            ShowMessageBox(GetLanguageText("frmPCToTouchScreen", "05619"), windowTitle());
        // The cleaned remark goes back into the grid before the row is read, so the grid shows the
        // same text that is stored.
        strgrd->SetCells(Remark, row, cleaned);
        QStringList cells;
        for (int col = ID; col < Count; ++col)
            cells << strgrd->Cells(col, row);
        const std::optional<TObjectProperties> values = ObjectPropertiesFromCells(cells);
        if (!values) {
            ShowMessageBox(GetLanguageText("other", "00840").replace('%', strgrd->Cells(ID, row)), windowTitle());
            return false;
        }
        rows << *values;
    }
    // With no marked rows the store is not called, and the user still gets the closing message.
    if (!rows.isEmpty() && !ObjectPropertyStore::Save(roomID_, rows))
        return false;
    // The marks are cleared only after the store has accepted the rows; after a failure they still
    // show what is unsaved.
    std::fill(changed_.begin(), changed_.end(), false);
    ShowMessageBox(GetLanguageText("other", "00842"), windowTitle());
    return true;
}

void TfrmEditAllLamp::bitbtnSaveClick()
{
    // Tests the right again, although the button is disabled without it, since this handler is
    // public and can be called directly.
    if (!CanModify())
        return;
    const TDisabledWhile<QPushButton> busy(bitbtnSave);
    const TWaitCursor hourglass;
    SaveMarkedRows();
    // The editors show what the row now holds (a remark without its commas).
    PlaceEditors();
}

// accept, reject and the window's close button all end here, so this is the one place to ask about
// unsaved rows.
void TfrmEditAllLamp::done(int result)
{
    if (!closing_) {
        // Set before the question is asked, so a second call while the message box is open goes
        // straight to QDialog::done and does not ask again.
        closing_ = true;
        Quietly([this] {
            // Comes before the search for marks, because a value still standing in an editor marks
            // its row only when it is committed.
            CommitEditors();
            const bool marked = std::find(changed_.begin(), changed_.end(), true) != changed_.end();
            if (marked && CanModify() && AskYesNo(this, GetLanguageText("public", "99910"), windowTitle()))
                SaveMarkedRows();
        });
    }
    QDialog::done(result);
}

void RegisterEditAllLampWindow()
{
    RegisterFormOf<TfrmEditAllLamp>(QStringLiteral("frmEditAllLamp"));
}
