// The ready-mode dialog's editors over the chosen row of its grid: where they go, what they show for the row's
// kind, the checks while typing and how each writes its row when it is left.

#include "devices/sensor/area30/dialogs/unitRealyMode.h"

#include "devices/sensor/protocol/zanSensorBusValues.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

namespace {

constexpr int MaxRunMinutes = 60;
constexpr int MaxRunSeconds = 59;
constexpr int MaxValue = 99;
// Used when a row or the kind list has no text, so that the rule lookup still gets a number.
constexpr int UnknownKind = 3;

// Runs a handler's body and drops whatever it throws. Cells already written by then keep their new
// text. A return inside the body leaves only the body.
template <typename TBody>
void Quietly(TBody&& body)
{
    try {
        body();
    } catch (...) {
    }
}

} // namespace

// A row is a target once its subnet cell has text. Rows the device has not filled stay closed to
// the editors, and the range test comes first so that row 0, the state before a row is chosen,
// never reaches the cell lookup.
bool TfrmReadyMode::IsTargetRow(int row) const
{
    return row >= 1 && row <= ReadyModeRows && !strgrd->Cells(SubNetCol, row).trimmed().isEmpty();
}

// The kind as the grid holds it, which the exit handlers go by; ChosenKind gives the kind in the
// list, which the checks while typing go by.
int TfrmReadyMode::RowKind(int row) const
{
    const QString note = CellValue(strgrd->Cells(KindCol, row)).trimmed();
    return note.isEmpty() ? UnknownKind : GetGroupMemberFrmGroupMemberNote(note);
}

int TfrmReadyMode::ChosenKind() const
{
    const QString note = cbKind->currentText().trimmed();
    return note.isEmpty() ? UnknownKind : GetGroupMemberFrmGroupMemberNote(note);
}

// Grid row 1 is mark 0. Nothing is marked before the mode has been read, since marksCreated_ is
// false until then.
void TfrmReadyMode::MarkRow(int row)
{
    if (!marksCreated_ || row < 1 || row > ReadyModeRows)
        return;
    ReadyRowChanged[std::size_t(row - 1)] = true;
    btnSave->setEnabled(CanModify());
}

// An equal text returns early, so leaving an editor without a change neither marks the row nor
// enables the save. This also lets the exit handlers run several times for one edit.
void TfrmReadyMode::Commit(int col, int row, const QString& text)
{
    if (!marksCreated_ || !IsTargetRow(row) || strgrd->Cells(col, row) == text)
        return;
    strgrd->SetCells(col, row, text);
    MarkRow(row);
}

// Being hidden has a meaning beyond looks: the exit handlers take a hidden editor as not in use
// and write nothing. Commit first, then hide.
void TfrmReadyMode::HideEditors()
{
    for (QWidget* editor : std::initializer_list<QWidget*>{editSubNetID, editDeviceID, cbKind, editFirst, editSecond,
                                                           cboSwitchStatus, cboCurtainStatus, panBright, panRunTime,
                                                           editConnNum})
        editor->hide();
}

// ---- Choosing a row ---------------------------------------------------------------------------------------------

void TfrmReadyMode::strgrdSelectCell(int row)
{
    Quietly([&] {
        // Drops the second signal of the same click. Once the editors have been hidden the test
        // fails, and choosing the same row lays them out again.
        if (row == CurReadyRow && cbKind->isVisible())
            return;
        // What the editors hold belongs to the row they leave.
        if (CurReadyRow != row)
            CommitEditors(true);
        // Must follow the commit: the exit handlers write to CurReadyRow, so setting it earlier
        // would put the old row's texts into the new row.
        CurReadyRow = row;
        editConnNum->hide();
        if (row < 1 || row > ReadyModeRows) {
            HideEditors();
            return;
        }
        // The row stays current although it has no target; with its editors hidden, later exits
        // have nothing to write to it.
        if (!IsTargetRow(row)) {
            HideEditors();
            return;
        }
        PlaceOverCell(editSubNetID, strgrd, SubNetCol, row);
        editSubNetID->setText(strgrd->Cells(SubNetCol, row).trimmed());
        editSubNetID->show();
        PlaceOverCell(editDeviceID, strgrd, DeviceCol, row);
        editDeviceID->setText(strgrd->Cells(DeviceCol, row).trimmed());
        editDeviceID->show();
        // The value can be edited only while the ready mode is ticked, and the tick is looked at
        // when the row is chosen.
        if (chkActive->isChecked()) {
            PlaceOverCell(editConnNum, strgrd, ValueCol, row);
            editConnNum->setText(strgrd->Cells(ValueCol, row));
            editConnNum->show();
        }
        PlaceOverCell(cbKind, strgrd, KindCol, row);
        cbKind->setCurrentIndex(GetItemIndexIncboCtrl(cbKind, CellValue(strgrd->Cells(KindCol, row)), true, 0));
        cbKind->show();
        // ShowKindEditors works on CurReadyRow, so the row has to be set by now.
        ShowKindEditors(RowKind(row));
    });
}

void TfrmReadyMode::ShowKindEditors(int kind)
{
    const int row = CurReadyRow;
    // All parameter editors are hidden first, so that only those of the new kind are shown and
    // later committed. One left visible from the former kind would write its text over the second
    // parameter or the run time.
    for (QWidget* editor : std::initializer_list<QWidget*>{editFirst, editSecond, cboSwitchStatus, cboCurtainStatus,
                                                           panBright, panRunTime})
        editor->hide();
    if (!IsTargetRow(row))
        return;
    const TReadyKindRule rule = ReadyKindRule(kind);
    if (rule.HasFirstEditor) {
        PlaceOverCell(editFirst, strgrd, FirstCol, row);
        editFirst->setText(CellValue(strgrd->Cells(FirstCol, row)).trimmed());
        editFirst->show();
    }
    // Editors are filled through CellValue, and the exits put the text back through CellWithUnit
    // with the unit of the kind.
    const QString second = CellValue(strgrd->Cells(SecondCol, row)).trimmed();
    switch (rule.Second) {
    case TReadySecondEditor::Edit:
        PlaceOverCell(editSecond, strgrd, SecondCol, row);
        editSecond->setText(second);
        editSecond->show();
        break;
    case TReadySecondEditor::SwitchStatus:
    case TReadySecondEditor::CurtainStatus: {
        QComboBox* list = rule.Second == TReadySecondEditor::SwitchStatus ? cboSwitchStatus : cboCurtainStatus;
        PlaceOverCell(list, strgrd, SecondCol, row);
        // A text not found in the list selects its first entry, so the editor does not open
        // without a choice.
        list->setCurrentIndex(std::max(0, GetItemIndexIncboCtrl(list, second, true, 0)));
        list->show();
        break;
    }
    case TReadySecondEditor::Brightness: {
        PlaceOverCell(panBright, strgrd, SecondCol, row);
        const int width = panBright->width();
        // The number takes three tenths of the cell and the bar the rest: a cell 200 wide gives 60
        // and 140.
        editBright->setGeometry(0, 0, int(width * 0.3), panBright->height());
        scrbarBright->setGeometry(editBright->width(), 0, width - editBright->width(), panBright->height());
        // Without this, choosing a row would run scrbarBrightChange, which enables the save and,
        // with chkSynBright ticked, copies this row's level to the other rows of its kind. As the
        // signal is held back, the number beside the bar is set by hand, from the bar so that it
        // shows the value after the bar's limits.
        const QSignalBlocker quiet(scrbarBright);
        scrbarBright->setValue(StrToIntDef(second, 0));
        editBright->setText(QString::number(scrbarBright->value()));
        panBright->show();
        break;
    }
    }
    if (rule.HasRunTime) {
        PlaceOverCell(panRunTime, strgrd, RunTimeCol, row);
        // Minutes, colon and seconds share the width as 2:1:2, and the seconds also take what the
        // division drops: 103 gives 40, 20 and 43.
        const int fifth = panRunTime->width() / 5;
        spineditMinute->setGeometry(0, 0, 2 * fifth, panRunTime->height());
        lblColon->setGeometry(2 * fifth, 0, fifth, panRunTime->height());
        spineditSecond->setGeometry(3 * fifth, 0, panRunTime->width() - 3 * fifth, panRunTime->height());
        // A cell with "--" has no run time and opens as 0:0. Otherwise "5:30" splits into 5 and
        // 30, and a part that is not a number counts as 0.
        const QString runTime = CellValue(strgrd->Cells(RunTimeCol, row)).trimmed();
        const QString parts = runTime == QLatin1String("--") ? QStringLiteral("0:0") : runTime;
        // The two boxes are set one after the other. With signals on, CheckRunTime would see the
        // new minutes beside the seconds of the row before: 60 next to an old 30 would raise a
        // message although the cell is valid.
        const QSignalBlocker quietMinutes(spineditMinute);
        const QSignalBlocker quietSeconds(spineditSecond);
        spineditMinute->setValue(StrToIntDef(parts.section(':', 0, 0), 0));
        spineditSecond->setValue(StrToIntDef(parts.section(':', 1, 1), 0));
        panRunTime->show();
    }
}

// ---- Kind -------------------------------------------------------------------------------------------------------

void TfrmReadyMode::cbKindChange()
{
    Quietly([&] {
        const QString note = cbKind->currentText().trimmed();
        if (note.isEmpty() || !marksCreated_ || !IsTargetRow(CurReadyRow))
            return;
        const int kind = ChosenKind();
        const QString fixedFirst = ReadyKindRule(kind).FixedFirst;
        // With chkSynKind ticked, the choice goes into each target row, and each is marked even
        // when it had that kind already, since its parameters may have been altered too.
        if (chkSynKind->isChecked()) {
            for (int row = 1; row <= ReadyModeRows; ++row) {
                if (!IsTargetRow(row))
                    continue;
                strgrd->SetCells(KindCol, row, note);
                if (!fixedFirst.isEmpty())
                    strgrd->SetCells(FirstCol, row, fixedFirst);
                // Runs after the fixed first parameter is in place, so the parameters are brought
                // into line with the new kind as one set.
                const TReadyParamCells cells =
                    NormaliseReadyRow(kind, {strgrd->Cells(FirstCol, row), strgrd->Cells(SecondCol, row),
                                             strgrd->Cells(RunTimeCol, row)});
                strgrd->SetCells(FirstCol, row, cells.First);
                strgrd->SetCells(SecondCol, row, cells.Second);
                strgrd->SetCells(RunTimeCol, row, cells.RunTime);
                MarkRow(row);
            }
        } else {
            if (strgrd->Cells(KindCol, CurReadyRow) != note) {
                strgrd->SetCells(KindCol, CurReadyRow, note);
                MarkRow(CurReadyRow);
            }
            if (!fixedFirst.isEmpty())
                strgrd->SetCells(FirstCol, CurReadyRow, fixedFirst);
            // Only kind 4 keeps its run time; for the others the cell is reset, or the time of the
            // former kind would stay in the row.
            if (kind != 4)
                strgrd->SetCells(RunTimeCol, CurReadyRow, QStringLiteral("--"));
        }
        // Comes last because the editors are filled from the cells changed above.
        ShowKindEditors(kind);
    });
}

void TfrmReadyMode::cbKindExit()
{
    if (!marksCreated_ || cbKind->isHidden() || !IsTargetRow(CurReadyRow))
        return;
    // An empty kind is reported and not written; the row keeps the kind and parameters it had.
    if (cbKind->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03327"), windowTitle());
        return;
    }
    // The kind must be in its cell before the parameters are written, since editFirstExit and
    // editSecondExit look up the unit by the kind in the row.
    Commit(KindCol, CurReadyRow, cbKind->currentText());
    const int kind = ChosenKind();
    // The parameters are written again so that they carry the new kind's units. For kind 4
    // editFirstExit already calls the level and run-time exits; the repeated calls below then find
    // equal cells and change nothing.
    editFirstExit();
    if (kind == 2) {
        cboSwitchStatusExit();
    } else if (kind == 4) {
        scrbarBrightExit();
        RunTimeExit();
    } else {
        editSecondExit();
    }
}

// ---- Addresses --------------------------------------------------------------------------------------------------

namespace {

// A typed address: 0..254 or "0"; the valid one copied into every row when its box says so.
bool KeepAddress(QLineEdit* edit)
{
    // Empty text is refused but left alone, so the user can clear the field and type anew.
    // Something like "300" becomes "0" and is also refused, so that "0" is not copied to other
    // rows. setText does not raise textEdited, so the handler is not entered again.
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return false;
    if (!IsNumeric(text, true, 0, LastDeviceAddress, false)) {
        edit->setText(QStringLiteral("0"));
        return false;
    }
    return true;
}

} // namespace

void TfrmReadyMode::editSubNetIDChange()
{
    if (!KeepAddress(editSubNetID))
        return;
    if (chkIsSynSubNetID->isChecked()) {
        // Copies with each keystroke: typing 12 puts 1 and then 12 into the target rows. Commit
        // passes over rows without a target. Without the tick only the save button reacts, and the
        // cell is written on exit.
        for (int row = 1; row <= ReadyModeRows; ++row)
            Commit(SubNetCol, row, editSubNetID->text().trimmed());
    } else if (editSubNetID->text().trimmed() != strgrd->Cells(SubNetCol, CurReadyRow)) {
        btnSave->setEnabled(CanModify());
    }
}

void TfrmReadyMode::editDeviceIDChange()
{
    if (!KeepAddress(editDeviceID))
        return;
    if (chkSynDeviceID->isChecked()) {
        // Works as for the subnet: target rows follow each keystroke, while a single row waits for
        // editDeviceIDExit.
        for (int row = 1; row <= ReadyModeRows; ++row)
            Commit(DeviceCol, row, editDeviceID->text().trimmed());
    } else if (editDeviceID->text().trimmed() != strgrd->Cells(DeviceCol, CurReadyRow)) {
        btnSave->setEnabled(CanModify());
    }
}

void TfrmReadyMode::editSubNetIDExit()
{
    if (editSubNetID->isHidden())
        return;
    const QString text = editSubNetID->text().trimmed();
    // Empty becomes "0" because an empty subnet cell would make IsTargetRow false, and the row
    // could then no longer be edited.
    Commit(SubNetCol, CurReadyRow, text.isEmpty() ? QStringLiteral("0") : text);
}

void TfrmReadyMode::editDeviceIDExit()
{
    if (editDeviceID->isHidden())
        return;
    const QString text = editDeviceID->text().trimmed();
    Commit(DeviceCol, CurReadyRow, text.isEmpty() ? QStringLiteral("0") : text);
}

// ---- Parameters -------------------------------------------------------------------------------------------------

void TfrmReadyMode::CheckRange(QLineEdit* edit, int minimum, int maximum, const QString& fallback)
{
    // A maximum below the minimum means the kind sets no range, and empty text is let through
    // while typing. With a range of 1 to 10, "12" is reported and replaced by the fallback.
    const QString text = edit->text().trimmed();
    if (maximum >= minimum && !text.isEmpty() && !IsNumeric(text, true, minimum, maximum, true))
        edit->setText(fallback);
}

void TfrmReadyMode::editFirstChange()
{
    const TReadyKindRule rule = ReadyKindRule(ChosenKind());
    // The range follows the kind chosen in the list. The cell is not written yet; that is left to
    // editFirstExit, which adds the unit.
    CheckRange(editFirst, rule.FirstMin, rule.FirstMax, QStringLiteral("1"));
    if (editFirst->text() != CellValue(strgrd->Cells(FirstCol, CurReadyRow)))
        btnSave->setEnabled(CanModify());
}

void TfrmReadyMode::editSecondChange()
{
    const TReadyKindRule rule = ReadyKindRule(ChosenKind());
    CheckRange(editSecond, rule.SecondMin, rule.SecondMax, QStringLiteral("0"));
    if (editSecond->text() != CellValue(strgrd->Cells(SecondCol, CurReadyRow)))
        btnSave->setEnabled(CanModify());
}

void TfrmReadyMode::editFirstExit()
{
    if (!marksCreated_ || editFirst->isHidden())
        return;
    // The replacement is put into the editor before the commit, so the row receives "1" and never
    // an empty first parameter.
    if (editFirst->text().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03328"), windowTitle());
        editFirst->setText(QStringLiteral("1"));
    }
    const int kind = RowKind(CurReadyRow);
    Commit(FirstCol, CurReadyRow, CellWithUnit(editFirst->text().trimmed(), ReadyKindRule(kind).FirstUnit));
    // Kind 4 has a level and a run time besides its first parameter, and leaving any part writes
    // them together.
    if (kind == 4) {
        scrbarBrightExit();
        RunTimeExit();
    }
}

void TfrmReadyMode::editSecondExit()
{
    if (!marksCreated_ || editSecond->isHidden())
        return;
    // As with the first parameter, an empty field is reported and replaced before the commit, here
    // by "0".
    if (editSecond->text().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03329"), windowTitle());
        editSecond->setText(QStringLiteral("0"));
    }
    const QString unit = ReadyKindRule(RowKind(CurReadyRow)).SecondUnit;
    Commit(SecondCol, CurReadyRow, CellWithUnit(editSecond->text().trimmed(), unit));
}

void TfrmReadyMode::scrbarBrightChange()
{
    editBright->setText(QString::number(scrbarBright->value()));
    btnSave->setEnabled(CanModify());
    if (!chkSynBright->isChecked() || !IsTargetRow(CurReadyRow))
        return;
    // The level is copied only to rows whose kind cell has the same text as the current row,
    // because in rows of another kind the second column is not a level. The current row is among
    // them and is written at once.
    const QString kind = strgrd->Cells(KindCol, CurReadyRow);
    const QString cell = CellWithUnit(QString::number(scrbarBright->value()), ReadyKindRule(4).SecondUnit);
    for (int row = 1; row <= ReadyModeRows; ++row)
        if (strgrd->Cells(KindCol, row) == kind)
            Commit(SecondCol, row, cell);
}

void TfrmReadyMode::scrbarBrightExit()
{
    if (!marksCreated_ || panBright->isHidden())
        return;
    // Writes the level to the current row alone; copying to other rows happens while the bar
    // moves.
    Commit(SecondCol, CurReadyRow, CellWithUnit(QString::number(scrbarBright->value()), ReadyKindRule(4).SecondUnit));
}

void TfrmReadyMode::CheckRunTime()
{
    btnSave->setEnabled(CanModify());
    const QString limit = QString::number(MaxRunMinutes);
    // Each setValue that changes a box raises valueChanged and so enters this method again before
    // it returns. That ends by itself, because each correction leads to a permitted value. From
    // 61:30 the minutes become 60, the nested call turns 60:30 into 60:00, and the outer call then
    // finds nothing left to correct.
    if (spineditMinute->value() > MaxRunMinutes) {
        ShowMessageBox(GetLanguageText("frmEditQueBright", "01812").replace('%', limit));
        spineditMinute->setValue(MaxRunMinutes);
    }
    if (spineditSecond->value() > MaxRunSeconds) {
        ShowMessageBox(GetLanguageText("frmEditQueBright", "01813").replace('%', limit));
        spineditSecond->setValue(MaxRunSeconds);
    }
    // The run time is at most 60:00.
    if (spineditMinute->value() == MaxRunMinutes && spineditSecond->value() != 0) {
        ShowMessageBox(GetLanguageText("frmEditQueBright", "01812").replace('%', limit));
        spineditSecond->setValue(0);
    }
}

void TfrmReadyMode::spineditMinuteChange()
{
    CheckRunTime();
}

void TfrmReadyMode::spineditSecondChange()
{
    CheckRunTime();
}

void TfrmReadyMode::RunTimeExit()
{
    if (!marksCreated_ || panRunTime->isHidden())
        return;
    // Minutes and seconds are always written as one cell, so going from one box to the other
    // already commits both.
    Commit(RunTimeCol, CurReadyRow, ReadyRunTimeCell(spineditMinute->value(), spineditSecond->value()));
}

void TfrmReadyMode::cboSwitchStatusExit()
{
    if (!marksCreated_ || cboSwitchStatus->isHidden())
        return;
    // With entries in the list but none chosen, the first is taken so that the cell does not get
    // an empty status, and the focus goes to the subnet field.
    if (cboSwitchStatus->currentIndex() < 0 && cboSwitchStatus->count() > 0) {
        cboSwitchStatus->setCurrentIndex(0);
        editSubNetID->setFocus();
    }
    Commit(SecondCol, CurReadyRow, CellWithUnit(cboSwitchStatus->currentText(), ReadyKindRule(2).SecondUnit));
}

void TfrmReadyMode::cboCurtainStatusExit()
{
    if (!marksCreated_ || cboCurtainStatus->isHidden())
        return;
    // The same rule as for the switch status: no choice means the first entry, provided the list
    // has one.
    if (cboCurtainStatus->currentIndex() < 0 && cboCurtainStatus->count() > 0) {
        cboCurtainStatus->setCurrentIndex(0);
        editSubNetID->setFocus();
    }
    Commit(SecondCol, CurReadyRow, CellWithUnit(cboCurtainStatus->currentText(), ReadyKindRule(7).SecondUnit));
}

// ---- Value, active box, background ----------------------------------------------------------------------------

void TfrmReadyMode::editConnNumChange()
{
    const QString text = editConnNum->text().trimmed();
    if (text.isEmpty())
        return;
    // Rejected text turns into a selected "0", so the next digit replaces it, and the cell is not
    // touched yet. Typing 100 commits 1 and 10, then shows 0 while the cell still holds 10 until
    // the editor is left.
    if (!IsNumericOrNA(text, true, 0, MaxValue, false)) {
        editConnNum->setText(QStringLiteral("0"));
        editConnNum->setFocus();
        editConnNum->selectAll();
        return;
    }
    Commit(ValueCol, CurReadyRow, text);
}

void TfrmReadyMode::editConnNumExit()
{
    if (!marksCreated_ || editConnNum->isHidden())
        return;
    // Puts in what the change handler held back, such as the "0" that replaced a rejected entry or
    // a field left empty.
    Commit(ValueCol, CurReadyRow, editConnNum->text().trimmed());
    editConnNum->hide();
}

void TfrmReadyMode::CommitEditors(bool all)
{
    // All exits can be called whatever the kind, since those whose editors are hidden return at
    // once. CurReadyRow must still be the row being edited.
    editSubNetIDExit();
    editDeviceIDExit();
    editFirstExit();
    editSecondExit();
    RunTimeExit();
    scrbarBrightExit();
    cboSwitchStatusExit();
    cboCurtainStatusExit();
    if (all) {
        // An empty choice is skipped here without the message cbKindExit would show, because this
        // runs while changing rows, saving or clicking the background.
        if (!cbKind->isHidden() && IsTargetRow(CurReadyRow) && !cbKind->currentText().trimmed().isEmpty())
            Commit(KindCol, CurReadyRow, cbKind->currentText());
        editConnNumExit();
    }
}

void TfrmReadyMode::chkActiveClick()
{
    ShowCountdown();
}

void TfrmReadyMode::FormClick()
{
    Quietly([&] {
        // Commit before hiding, or the exits would skip the hidden editors and the last input
        // would be lost. CurReadyRow stays set, and a click on that row opens the editors again.
        CommitEditors(true);
        HideEditors();
    });
}

void TfrmReadyMode::mousePressEvent(QMouseEvent* event)
{
    // Reached by presses that no child control has accepted, so a click on the background finishes
    // the editing of the row.
    FormClick();
    TZanFormOf<QDialog>::mousePressEvent(event);
}
