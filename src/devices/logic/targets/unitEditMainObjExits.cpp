// The editors' rules: checks while typing (a value out of its range is answered and reset at once, so nothing
// unchecked reaches a row), the synchronising boxes, and the exits that write an editor into the row it was
// loaded from.

#include "devices/logic/targets/unitEditMainObj.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanTargetCells.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

// Wires the grid's in-cell editors to their rules and carries their values into the grid. Typing
// runs a change handler, which resets a bad value and, with the matching synchronise box ticked,
// copies the value into other rows; leaving an editor runs its exit, which adds the unit and
// writes the cell. Single-row exits go through WriteCell, which targets curRow_ and marks the row
// only if its text changed, while the valid column keeps marks of its own. The typing checks stand
// back while loading_ is set, so filling the editors from a row is not taken for user input. The
// kind has to be written before the parameters, because editFirstExit reads the kind back from the
// cell to choose its unit.
void TfrmEditMainObj::ConnectEditors()
{
    // Qt tells of a new current row only after it moved: the exits have already written into the row the
    // editors were loaded from (curRow_), so no edit lands in the new row.
    connect(strGrdMianObjInfo, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        // Moving between columns of one row also raises this signal; the comparison keeps that
        // from reloading the editors over what is being typed.
        if (row != previous)
            strGrdMianObjInfoSelectCell(strGrdMianObjInfo->GridRow(row));
    });
    // Clicking the row that is already current raises no currentCellChanged, so this brings the
    // editors back if they were hidden. With the editors already up for that row it does nothing.
    connect(strGrdMianObjInfo, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (strGrdMianObjInfo->GridRow(row) != curRow_ || !editSubNetID->isVisibleTo(this))
            strGrdMianObjInfoSelectCell(strGrdMianObjInfo->GridRow(row));
    });

    connect(editSubNetID, &QLineEdit::textChanged, this, [this] { editSubNetIDChange(); });
    connect(editDeviceID, &QLineEdit::textChanged, this, [this] { editDeviceIDChange(); });
    // activated comes only from a choice by the user, whereas textChanged and valueChanged also
    // follow values set by code. That is why the handlers of the latter need loading_ and signal
    // blockers.
    connect(cboKind, &QComboBox::activated, this, [this] { cboKindChange(); });
    connect(editFirst, &QLineEdit::textChanged, this, [this] { editFirstChange(); });
    connect(editSecond, &QLineEdit::textChanged, this, [this] { editSecondChange(); });
    connect(editBright, &QLineEdit::textChanged, this, [this] { editBrightChange(); });
    connect(editGroupPos, &QLineEdit::textChanged, this, [this] { editGroupPosChange(); });
    connect(scrbarBright, &QScrollBar::valueChanged, this, [this] { scrbarBrightChange(); });
    for (QSpinBox* spin : {spineditMinute, spineditSecond})
        connect(spin, &QSpinBox::valueChanged, this, [this] { RunTimeChange(); });
    connect(cboPanelControl, &QComboBox::activated, this, [this] { cboPanelControlChange(); });

    // A hidden editor still holds the value of an earlier row or kind, and its exit would write
    // that into curRow_. The widget tested may differ from the editor: parts of a panel are judged
    // by the panel, which is what gets shown or hidden.
    const auto onExit = [this](QWidget* editor, QWidget* shown, std::function<void()> exit) {
        new TEditorExitFilter(editor, [this, shown, exit = std::move(exit)] {
            if (shown->isVisibleTo(this))
                exit();
        });
    };
    onExit(editSubNetID, editSubNetID, [this] { editSubNetIDExit(); });
    onExit(editDeviceID, editDeviceID, [this] { editDeviceIDExit(); });
    onExit(cboKind, cboKind, [this] { cboKindExit(); });
    onExit(editFirst, editFirst, [this] { editFirstExit(); });
    onExit(editSecond, editSecond, [this] { editSecondExit(); });
    onExit(editBright, panBright, [this] { scrbarBrightExit(); });
    onExit(scrbarBright, panBright, [this] { scrbarBrightExit(); });
    onExit(spineditMinute, panRunTime, [this] { RunTimeExit(); });
    onExit(spineditSecond, panRunTime, [this] { RunTimeExit(); });
    onExit(editGroupPos, editGroupPos, [this] { editGroupPosExit(); });
    onExit(cboValid, cboValid, [this] { cboValidExit(); });
    for (QComboBox* list : {cboSwitchStatus, cboCurtainStatus, cboAirControlFen, cboAirControlMode, cboAirControlTem,
                            cboHeatingTEM, cboModeForSecurityModule})
        onExit(list, list, [this, list] { ListExit(list); });
    onExit(cboReSentCount, cboReSentCount,
           [this] { TextListExit(cboReSentCount, TargetCol::Third, TMainObjText::ReSentCount); });
    onExit(cboAirControlGPRS, cboAirControlGPRS,
           [this] { TextListExit(cboAirControlGPRS, TargetCol::First, TMainObjText::None); });
    onExit(cboPanelControl, cboPanelControl,
           [this] { TextListExit(cboPanelControl, TargetCol::First, TMainObjText::None); });
}

// ---- Writing into the edited row ---------------------------------------------------------------------------------

void TfrmEditMainObj::MarkRow(int row)
{
    // Grid row 0 is the header, so row 1 maps to index 0 and row 20 to index 19. Rows outside that
    // range are ignored, which lets callers loop over the grid's whole row count.
    if (row >= 1 && row <= MainObjTargetCount)
        rowChanged_[row - 1] = 1;
}

void TfrmEditMainObj::WriteCell(int col, const QString& text)
{
    // curRow_ is 0 while no row is loaded, and the grid may have been given fewer rows since the
    // editors were filled.
    if (curRow_ < 1 || curRow_ >= strGrdMianObjInfo->RowCount())
        return;
    // Exits run whenever the user passes through a row, so an equal text must leave the row
    // unmarked or untouched targets would be sent on saving.
    if (strGrdMianObjInfo->Cells(col, curRow_) == text)
        return;
    strGrdMianObjInfo->SetCells(col, curRow_, text);
    MarkRow(curRow_);
}

void TfrmEditMainObj::ResetEdit(QLineEdit* edit, const char* text)
{
    // Without the blocker setText would raise textChanged and re-enter the change handler that
    // asked for the reset. The handler goes on by itself and reads the new text.
    const QSignalBlocker quiet(edit);
    edit->setText(QString::fromLatin1(text));
}

void TfrmEditMainObj::ExitVisibleEditors()
{
    if (curRow_ < 1)
        return;
    // isVisibleTo asks whether the editor would show if the form did, so the answer does not
    // depend on the form itself being on screen.
    const auto shown = [this](QWidget* editor) { return editor->isVisibleTo(this); };
    if (shown(editSubNetID))
        editSubNetIDExit();
    if (shown(editDeviceID))
        editDeviceIDExit();
    // Ahead of the parameters, since their units depend on the kind. cboKindExit runs some of the
    // exits below as well; their second run finds equal cells and writes nothing.
    if (shown(cboKind))
        cboKindExit();
    if (shown(editFirst))
        editFirstExit();
    if (shown(editSecond))
        editSecondExit();
    for (QComboBox* list : {cboSwitchStatus, cboCurtainStatus, cboAirControlFen, cboAirControlMode, cboAirControlTem,
                            cboHeatingTEM, cboModeForSecurityModule})
        if (shown(list))
            ListExit(list);
    // The resend count, the group position and the running time all go into the Third column. If
    // two of their editors were visible together, the later one here would win.
    if (shown(cboReSentCount))
        TextListExit(cboReSentCount, TargetCol::Third, TMainObjText::ReSentCount);
    if (shown(cboAirControlGPRS))
        TextListExit(cboAirControlGPRS, TargetCol::First, TMainObjText::None);
    if (shown(cboPanelControl))
        TextListExit(cboPanelControl, TargetCol::First, TMainObjText::None);
    if (shown(editGroupPos))
        editGroupPosExit();
    if (shown(panBright))
        scrbarBrightExit();
    if (shown(panRunTime))
        RunTimeExit();
    if (shown(cboValid))
        cboValidExit();
}

// ---- Checks while typing -----------------------------------------------------------------------------------------

namespace {

// A typed value outside its range: the range message, then the edit's reset text. An empty edit waits for its
// exit, which answers it with a message of its own.
bool HoldToRange(QLineEdit* edit, int min, int max)
{
    const QString text = edit->text().trimmed();
    return text.isEmpty() || IsNumeric(text, true, min, max, true);
}

} // namespace

// The check comes before the copying, so a rejected number never spreads: typing 255 turns the
// edit into 0, and with the box ticked every row receives 0. Copying follows each keystroke, so
// typing 12 gives the rows 1 and then 12. It marks each row it writes, even where the cell already
// held that number, unlike WriteCell.
void TfrmEditMainObj::editSubNetIDChange()
{
    if (loading_)
        return;
    if (!editSubNetID->text().trimmed().isEmpty() && !IsNumeric(editSubNetID->text().trimmed(), true, 0, 254, false))
        ResetEdit(editSubNetID, "0");
    if (chkIsSynSubNetID->isChecked())
        for (int row = 1; row < strGrdMianObjInfo->RowCount(); ++row) {
            strGrdMianObjInfo->SetCells(TargetCol::SubNet, row, editSubNetID->text().trimmed());
            MarkRow(row);
        }
}

// Follows the same steps as editSubNetIDChange, for the device column: values outside 0 to 254
// fall back to 0 before they are copied.
void TfrmEditMainObj::editDeviceIDChange()
{
    if (loading_)
        return;
    if (!editDeviceID->text().trimmed().isEmpty() && !IsNumeric(editDeviceID->text().trimmed(), true, 0, 254, false))
        ResetEdit(editDeviceID, "0");
    if (chkSynDeviceID->isChecked())
        for (int row = 1; row < strGrdMianObjInfo->RowCount(); ++row) {
            strGrdMianObjInfo->SetCells(TargetCol::Device, row, editDeviceID->text().trimmed());
            MarkRow(row);
        }
}

void TfrmEditMainObj::editFirstChange()
{
    if (loading_)
        return;
    // The range depends on the kind of the edited row. A kind without a range leaves the text
    // unchecked here.
    if (const auto range = FirstParameterRange(EditedKind()); range && !HoldToRange(editFirst, range->Min, range->Max))
        ResetEdit(editFirst, range->Reset);
}

void TfrmEditMainObj::editSecondChange()
{
    if (loading_)
        return;
    if (const auto range = SecondParameterRange(EditedKind());
        range && !HoldToRange(editSecond, range->Min, range->Max))
        ResetEdit(editSecond, range->Reset);
}

// The scroll bar holds the level that is finally stored, so typed text is passed on to it. If the
// bar's value changes, scrbarBrightChange writes the number back into the edit and does the
// synchronising. Clearing a 40, for instance, moves the bar to 0 and the edit then reads 0; typing
// 150 is reset to 0 first.
void TfrmEditMainObj::editBrightChange()
{
    if (loading_)
        return;
    if (!HoldToRange(editBright, 0, 100))
        ResetEdit(editBright, "0");
    const QSignalBlocker quiet(editBright);
    scrbarBright->setValue(editBright->text().trimmed().toInt());
}

// An empty edit passes, and editGroupPosExit then leaves the cell as it was.
void TfrmEditMainObj::editGroupPosChange()
{
    if (!loading_ && !HoldToRange(editGroupPos, 1, 250))
        ResetEdit(editGroupPos, "1");
}

void TfrmEditMainObj::scrbarBrightChange()
{
    {
        // Done before the loading_ test, so the edit also follows the bar while a row is being
        // loaded. The blocker stops editBrightChange from answering this setText.
        const QSignalBlocker quiet(editBright);
        editBright->setText(QString::number(scrbarBright->value()));
    }
    if (loading_ || !chkSynBright->isChecked() || curRow_ < 1)
        return;
    // Only rows of the same kind have a level in their second parameter.
    const QString kindText = strGrdMianObjInfo->Cells(TargetCol::Kind, curRow_);
    const QString level = WithUnitText(QString::number(scrbarBright->value()), TMainObjText::Level);
    for (int row = 1; row < strGrdMianObjInfo->RowCount(); ++row)
        if (strGrdMianObjInfo->Cells(TargetCol::Kind, row) == kindText) {
            // WriteCell reaches only the edited row, so copying to other rows sets the cell and
            // the mark directly.
            strGrdMianObjInfo->SetCells(TargetCol::Second, row, level);
            MarkRow(row);
        }
}

// Holds the running time to at most 60:00 and then copies it to rows of the same kind if asked.
// The corrections run in sequence: 61:30 first becomes 60:30 with one message, then 60:00 with a
// second; 5:80 becomes 5:59.
void TfrmEditMainObj::RunTimeChange()
{
    if (loading_)
        return;
    // Correcting a spin box with its signal on would start this method again in the middle of its
    // own checks.
    const auto set = [](QSpinBox* spin, int value) {
        const QSignalBlocker quiet(spin);
        spin->setValue(value);
    };
    const QString limit = GetLanguageText("frmEditQueBright", "01812").replace('%', QStringLiteral("60"));
    if (spineditMinute->value() > 60) {
        ShowMessageBox(limit, windowTitle());
        set(spineditMinute, 60);
    } else if (spineditSecond->value() > 59) {
        ShowMessageBox(GetLanguageText("frmEditQueBright", "01813").replace('%', QStringLiteral("60")), windowTitle());
        set(spineditSecond, 59);
    }
    // Tested after the minutes were cut, because that cut can itself produce a 60 with seconds
    // left over.
    if (spineditMinute->value() == 60 && spineditSecond->value() != 0) {
        ShowMessageBox(limit, windowTitle());
        set(spineditSecond, 0);
    }
    if (!chkSynRunTime->isChecked() || curRow_ < 1)
        return;
    const QString kindText = strGrdMianObjInfo->Cells(TargetCol::Kind, curRow_);
    const QString time = RunTimeText({quint8(spineditMinute->value()), quint8(spineditSecond->value())});
    // Restricted to the same kind because the Third column holds something else for others, such
    // as a resend count or a group position.
    for (int row = 1; row < strGrdMianObjInfo->RowCount(); ++row)
        if (strGrdMianObjInfo->Cells(TargetCol::Kind, row) == kindText) {
            strGrdMianObjInfo->SetCells(TargetCol::Third, row, time);
            MarkRow(row);
        }
}

// ---- Exits ---------------------------------------------------------------------------------------------------------

void TfrmEditMainObj::editSubNetIDExit()
{
    const QString text = editSubNetID->text().trimmed();
    // An emptied edit is stored as 0. The range needs no test here because editSubNetIDChange has
    // already enforced it during typing.
    WriteCell(TargetCol::SubNet, text.isEmpty() ? QStringLiteral("0") : text);
}

void TfrmEditMainObj::editDeviceIDExit()
{
    const QString text = editDeviceID->text().trimmed();
    WriteCell(TargetCol::Device, text.isEmpty() ? QStringLiteral("0") : text);
}

void TfrmEditMainObj::cboKindExit()
{
    const QString text = cboKind->currentText().trimmed();
    // With no kind chosen nothing is written, and the dependent exits below are skipped, since
    // their units could not be chosen.
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03327"), windowTitle());
        return;
    }
    // Must come before editFirstExit, which looks up the kind from this cell. The parameters are
    // then written again so that their units match the kind just stored.
    WriteCell(TargetCol::Kind, text);
    if (editFirst->isVisibleTo(this))
        editFirstExit();
    // Kind 2 takes its second parameter from the switch status list, kind 4 from the brightness
    // panel along with a running time, and the others from the plain edit, if that is visible.
    switch (GetGroupMemberFrmGroupMemberNote(text)) {
    case 2:
        if (cboSwitchStatus->isVisibleTo(this))
            ListExit(cboSwitchStatus);
        break;
    case 4:
        if (panBright->isVisibleTo(this))
            scrbarBrightExit();
        if (panRunTime->isVisibleTo(this))
            RunTimeExit();
        break;
    default:
        if (editSecond->isVisibleTo(this))
            editSecondExit();
        break;
    }
}

void TfrmEditMainObj::editFirstExit()
{
    // Clearing the edit is allowed while typing, so the empty case is settled here: a message,
    // then 1 as the value.
    if (editFirst->text().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03328"), windowTitle());
        ResetEdit(editFirst, "1");
    }
    // Read from the cell rather than from cboKind, so the unit agrees with what the row holds.
    // Without a loaded row the kind is 0 and WriteCell drops the text anyway.
    const quint8 kind = curRow_ >= 1 ? GetKindFrmNote(strGrdMianObjInfo->Cells(TargetCol::Kind, curRow_).trimmed()) : 0;
    WriteCell(TargetCol::First, WithUnitText(editFirst->text().trimmed(), FirstParameterUnit(kind)));
    // For these kinds the level and running time are written together with the first parameter, so
    // leaving this one edit brings the whole target up to date.
    if (kind == 4 || kind == 6) {
        if (panBright->isVisibleTo(this))
            scrbarBrightExit();
        if (panRunTime->isVisibleTo(this))
            RunTimeExit();
    }
}

// An empty second parameter is answered with a message and becomes 0, where the first one becomes
// 1.
void TfrmEditMainObj::editSecondExit()
{
    if (editSecond->text().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03329"), windowTitle());
        ResetEdit(editSecond, "0");
    }
    WriteCell(TargetCol::Second, WithUnitText(editSecond->text().trimmed(), SecondParameterUnit(EditedKind())));
}

// Serves the lists whose choice is the second parameter. A list with nothing chosen falls back to
// its first entry, so the cell gets a value; TextListExit leaves the cell alone instead.
void TfrmEditMainObj::ListExit(QComboBox* list)
{
    if (list->currentText().trimmed().isEmpty() && list->count() > 0)
        list->setCurrentIndex(0);
    // The unit follows from which list is leaving. For the air conditioner's temperature list it
    // depends on the chosen entry as well, hence the index; the security mode list keeps None.
    TMainObjText unit = TMainObjText::None;
    if (list == cboSwitchStatus || list == cboCurtainStatus)
        unit = TMainObjText::Status;
    else if (list == cboAirControlFen)
        unit = TMainObjText::FanSpeed;
    else if (list == cboAirControlMode)
        unit = TMainObjText::HVACMode;
    else if (list == cboAirControlTem)
        unit = TemperatureItemUnit(list->currentIndex());
    else if (list == cboHeatingTEM)
        unit = TMainObjText::Temperature;
    WriteCell(TargetCol::Second, WithUnitText(list->currentText().trimmed(), unit));
}

void TfrmEditMainObj::TextListExit(QComboBox* list, int col, TMainObjText unit)
{
    const QString text = list->currentText().trimmed();
    if (!text.isEmpty())
        WriteCell(col, WithUnitText(text, unit));
}

// Bypasses WriteCell on purpose of the separate marks: a changed valid flag sets validChanged_
// only, so the target itself is not marked for sending.
void TfrmEditMainObj::cboValidExit()
{
    if (curRow_ < 1 || curRow_ >= strGrdMianObjInfo->RowCount())
        return;
    const QString text = cboValid->currentText().trimmed();
    if (strGrdMianObjInfo->Cells(TargetCol::Valid, curRow_) == text)
        return;
    strGrdMianObjInfo->SetCells(TargetCol::Valid, curRow_, text);
    if (curRow_ <= MainObjTargetCount)
        validChanged_[curRow_ - 1] = 1;
}

void TfrmEditMainObj::editGroupPosExit()
{
    const QString text = editGroupPos->text().trimmed();
    if (!text.isEmpty())
        WriteCell(TargetCol::Third, WithUnitText(text, TMainObjText::GroupPosition));
}

// Takes the level from the bar, which always holds a number, so an emptied brightness edit needs
// no case of its own.
void TfrmEditMainObj::scrbarBrightExit()
{
    WriteCell(TargetCol::Second, WithUnitText(QString::number(scrbarBright->value()), TMainObjText::Level));
}

void TfrmEditMainObj::RunTimeExit()
{
    // The casts lose nothing, as RunTimeChange keeps the minutes to 60 and the seconds to 59.
    const TRunTime time{quint8(spineditMinute->value()), quint8(spineditSecond->value())};
    WriteCell(TargetCol::Third, WithUnitText(RunTimeText(time), TMainObjText::RunTime));
}
