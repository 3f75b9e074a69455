// The common row editors' rules: checks while they change (with the sync boxes' copies) and the write of their
// cell on exit, only when the composed text differs from the cell.

#include "devices/targets/pages/unitEditGroupMember.h"

#include "foundation/database/zanTargetCells.h"
#include "devices/targets/pages/zanTargetGridLayout.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <algorithm>

namespace {

// Makes an address part fit for its cell when the editor is left: "" or blanks become "0", " 12 "
// becomes "12". AddressPartChange lets an emptied editor stand while the user types, so the exit
// handlers need this step to keep a blank out of the grid.
QString OrZero(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("0") : text.trimmed();
}

// Minutes and seconds joined without padding, so 1 and 5 give "1:5". The sync copy and the exit
// handler both compose the cell here, so the two ways of writing a run time agree.
QString RunTimeOf(const QSpinBox* minutes, const QSpinBox* seconds)
{
    return QString::number(minutes->value()) + ":" + QString::number(seconds->value());
}

} // namespace

// An empty combo yields 0 without a lookup. 0 is also a kind in its own right, so callers for whom
// "no kind" matters test the combo's text first, as editFirstChange does.
quint8 TfrmEditGroupMember::ComboKindCode() const
{
    const QString text = cboKind->currentText().trimmed();
    return text.isEmpty() ? quint8(0) : KindCodeOfText(text);
}

// isVisibleTo(this) asks whether the list would show once the form does, so the answer holds even
// while the form itself is hidden. The state is passed on to the range lookups of both parameters.
TPlayListState TfrmEditGroupMember::PlayListState() const
{
    return {cboPlayList->isVisibleTo(this), cboPlayList->currentIndex()};
}

// Copies one text down a column and marks every row it writes, equal or not. Row 0 is the heading
// and is skipped. With sameKindOnly the current row's Kind cell is the measure, not the combo, so
// a kind chosen but not yet written has no say here.
void TfrmEditGroupMember::SyncColumn(int col, const QString& text, bool sameKindOnly)
{
    const QString kind = strgrdMember->Cells(TargetCol::Kind, curRow_);
    for (int row = 1; row < strgrdMember->RowCount(); ++row) {
        if (sameKindOnly && strgrdMember->Cells(TargetCol::Kind, row) != kind)
            continue;
        strgrdMember->SetCells(col, row, text);
        MarkRow(row);
    }
}

// ---- Sub-net and device -----------------------------------------------------------------------------------

namespace {

// An address part typed: 0..254, anything else becomes "0"; true when the text is a valid part.
bool AcceptAddressPart(QLineEdit* edit)
{
    const QString text = edit->text();
    // Empty text is refused but left alone; replacing it with "0" would stop the user from
    // clearing the editor to type a new number.
    if (text.isEmpty())
        return false;
    if (IsNumeric(text.trimmed(), true, 0, 254, false))
        return true;
    edit->setText(QStringLiteral("0"));
    return false;
}

} // namespace

void TfrmEditGroupMember::AddressPartChange(QLineEdit* edit, QCheckBox* sync, int col)
{
    // While a row loads, a stored part outside the range, say 300, is flagged and stays in the
    // editor. Without this branch AcceptAddressPart would turn it into "0" and the user would
    // never see what is stored.
    if (loadingRow_ && !edit->text().isEmpty() && !IsNumeric(edit->text().trimmed(), true, 0, 254, false)) {
        FlagStoredValue(edit, edit->text().trimmed(), 0, 254);
        return;
    }
    if (!AcceptAddressPart(edit))
        return;
    UnflagStoredValue(edit);
    const QString text = edit->text().trimmed();
    // With the sync box on, the column is written at once for rows of every kind, since an address
    // does not depend on the kind. Without it only the Save button reacts here, and the cell waits
    // for the exit handler.
    if (sync->isChecked()) {
        SyncColumn(col, text, false);
        UpdateSaveButton();
    } else if (strgrdMember->Cells(col, curRow_) != text) {
        UpdateSaveButton();
    }
}

void TfrmEditGroupMember::editSubNetIDChange()
{
    AddressPartChange(editSubNetID, chkIsSynSubNetID, TargetCol::SubNet);
}

void TfrmEditGroupMember::editDeviceIDChange()
{
    AddressPartChange(editDeviceID, chkSynDeviceID, TargetCol::Device);
}

void TfrmEditGroupMember::editSubNetIDExit()
{
    WriteCellIfChanged(TargetCol::SubNet, OrZero(editSubNetID->text()));
}

void TfrmEditGroupMember::editDeviceIDExit()
{
    WriteCellIfChanged(TargetCol::Device, OrZero(editDeviceID->text()));
}

// ---- Kind -------------------------------------------------------------------------------------------------

void TfrmEditGroupMember::cboKindChange()
{
    // An empty combo leaves the grid and the parameter editors as they are, so a passing blank
    // cannot wipe the kinds of all rows when sync is on.
    const QString text = cboKind->currentText().trimmed();
    if (text.isEmpty())
        return;
    const quint8 code = KindCodeOfText(text);
    const bool key = Catalogue() == TTargetCatalogue::KeyFunction;
    // The broadcast kinds' first cell is a fixed text.
    QString fixedFirst;
    // The same two broadcast kinds have other codes in the key catalogue: 100 and 101 instead of 5
    // and 6. For any other code fixedFirst stays empty, which below means "leave the first cell
    // alone".
    if (code == (key ? 100 : 5))
        fixedFirst = TargetText(TTargetText::AllZones);
    else if (code == (key ? 101 : 6))
        fixedFirst = TargetText(TTargetText::AllChannels);
    ShowParamWidgets(code);
    if (chkSynKind->isChecked()) {
        // The synced kind goes to all rows, each marked for saving. NormaliseRowsForKind runs
        // after the loop, once every row already carries the new kind.
        for (int row = 1; row < strgrdMember->RowCount(); ++row) {
            strgrdMember->SetCells(TargetCol::Kind, row, text);
            MarkRow(row);
            if (!fixedFirst.isEmpty())
                strgrdMember->SetCells(TargetCol::First, row, fixedFirst);
        }
        NormaliseRowsForKind(code);
        UpdateSaveButton();
    } else {
        // Without sync the Kind cell is only compared, not written: cboKindExit writes it and
        // marks the row. The fixed first cell and the third cell are set right away.
        if (strgrdMember->Cells(TargetCol::Kind, curRow_) != text)
            UpdateSaveButton();
        if (!fixedFirst.isEmpty())
            strgrdMember->SetCells(TargetCol::First, curRow_, fixedFirst);
        if (code != 4)
            strgrdMember->SetCells(TargetCol::Third, curRow_, NotApplicable);
    }
    SetParamHints(code);
}

void TfrmEditGroupMember::cboKindExit()
{
    // Nothing is committed when there are no row flags or the user has not edited the row, so
    // tabbing through the combo raises no message about an empty kind.
    if (state_.RowModified.empty() || !rowTouched_)
        return;
    const QString text = cboKind->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03327"), windowTitle());
        return;
    }
    // The Kind cell must be written before editFirstExit runs, because that handler reads the kind
    // from the cell and picks the unit and the column by it.
    WriteCellIfChanged(TargetCol::Kind, text);
    // The parameters follow the kind: the group-member code of the note decides which editors are committed.
    const int code = GetGroupMemberFrmGroupMemberNote(text);
    editFirstExit();
    if (code == 2) {
        cboSwitchStatusExit();
    } else if (code == 4) {
        scrbarBrightExit();
        spineditMinuteExit();
    } else {
        // Each exit handler called here returns at once if its own editor or panel is hidden, so
        // the branch decides which are tried and visibility decides which take effect.
        editSecondExit();
    }
}

// ---- First and second parameter ----------------------------------------------------------------------------

namespace {

// A typed parameter checked against its range; a refused one takes the reset text. False when refused.
// (A stored one is only flagged: FlagIfOutside.)
bool AcceptParam(QLineEdit* edit, const std::optional<TParamRange>& range)
{
    // A kind without a range accepts any text. The range carries its own message setting and reset
    // text, so the reset value can differ from kind to kind.
    if (!range || IsNumeric(edit->text().trimmed(), true, range->Min, range->Max, range->Message))
        return true;
    edit->setText(QString::fromLatin1(range->Reset));
    return false;
}

} // namespace

// Used while a row loads. It never replaces the text, unlike AcceptParam, so a stored value
// outside the range remains in the editor; without a range nothing is flagged.
void TfrmEditGroupMember::FlagIfOutside(QLineEdit* edit, const std::optional<TParamRange>& range)
{
    const QString text = edit->text().trimmed();
    if (range && !IsNumericOrNA(text, true, range->Min, range->Max, false))
        FlagStoredValue(edit, text, range->Min, range->Max);
}

void TfrmEditGroupMember::FlagStoredValue(QWidget* editor, const QString& value, int minimum, int maximum)
{
    editor->setStyleSheet(QStringLiteral("color: #b00000;"));
    editor->setToolTip(GetLanguageText("public", "99905") + QStringLiteral("%1-%2").arg(minimum).arg(maximum));
    QString text = GetLanguageText("frmEditGroupMember", "00020");
    // The language text has two placeholders: "%" takes the value and "*" the range. A value of
    // 300 with limits 0 and 254 puts in "300" and "0-254".
    text.replace(QLatin1Char('%'), value).replace(QLatin1Char('*'), QStringLiteral("%1-%2").arg(minimum).arg(maximum));
    UnflagStoredValue(editor);
    // The list pairs an editor with its finished note, and the label below is built from the list
    // alone, so a change to it must be followed by ShowStoredValueNotes.
    flaggedEditors_.append({editor, text});
    ShowStoredValueNotes();
}

void TfrmEditGroupMember::UnflagStoredValue(QWidget* editor)
{
    const auto flagged = std::find_if(flaggedEditors_.begin(), flaggedEditors_.end(),
                                      [editor](const auto& entry) { return entry.first == editor; });
    // An editor that is not flagged returns here untouched, so the change handlers can call this
    // after every accepted input without first asking whether a flag exists.
    if (flagged == flaggedEditors_.end())
        return;
    editor->setStyleSheet(QString());
    editor->setToolTip(QString());
    flaggedEditors_.erase(flagged);
    ShowStoredValueNotes();
}

void TfrmEditGroupMember::ClearStoredValueFlags()
{
    // UnflagStoredValue erases the entry it is given, so the list shrinks by each pass and the
    // loop ends. An index loop would skip entries as they move up.
    while (!flaggedEditors_.isEmpty())
        UnflagStoredValue(flaggedEditors_.first().first);
}

void TfrmEditGroupMember::ShowStoredValueNotes()
{
    // The label is rebuilt from the whole list, in the order of flagging; with no entries left the
    // joined text is empty and the label clears.
    QStringList notes;
    for (const auto& entry : std::as_const(flaggedEditors_))
        notes << entry.second;
    lblOutOfRange->setText(notes.join(QLatin1Char(' ')));
}

void TfrmEditGroupMember::NoteEditorChange()
{
    // Filling the editors from a row is no edit. rowTouched_ is what WriteCellIfChanged,
    // cboKindExit and cboValidExit ask for before they write, so setting it during a load would
    // let untouched rows be rewritten.
    if (loadingRow_)
        return;
    rowTouched_ = true;
}

void TfrmEditGroupMember::editFirstChange()
{
    const QString text = editFirst->text();
    if (text.isEmpty() || cboKind->currentText().isEmpty())
        return;
    // The range depends on the catalogue, the kind in the combo and the play list's state, so it
    // is fetched anew at each change instead of being kept.
    const std::optional<TParamRange> range = FirstParamRange(Catalogue(), ComboKindCode(), PlayListState());
    // Loading must be handled before AcceptParam, which would overwrite a stored value outside the
    // range with the reset text.
    if (loadingRow_) {
        FlagIfOutside(editFirst, range);
        return;
    }
    if (!AcceptParam(editFirst, range))
        return;
    UnflagStoredValue(editFirst);
    // The cell holds the value together with its unit, as editFirstExit writes it, so CellValue's
    // result is compared with the bare text of the editor.
    if (CellValue(strgrdMember->Cells(TargetCol::First, curRow_)) != text.trimmed())
        UpdateSaveButton();
}

void TfrmEditGroupMember::editSecondChange()
{
    const QString text = editSecond->text();
    if (text.isEmpty() || cboKind->currentText().isEmpty())
        return;
    // Follows the same order as editFirstChange, with the second parameter's range: flag during a
    // load, otherwise check, clear the flag and compare. The cell itself is written by
    // editSecondExit.
    const std::optional<TParamRange> range = SecondParamRange(Catalogue(), ComboKindCode(), PlayListState());
    if (loadingRow_) {
        FlagIfOutside(editSecond, range);
        return;
    }
    if (!AcceptParam(editSecond, range))
        return;
    UnflagStoredValue(editSecond);
    if (CellValue(strgrdMember->Cells(TargetCol::Second, curRow_)) != text.trimmed())
        UpdateSaveButton();
}

void TfrmEditGroupMember::editFirstExit()
{
    if (state_.RowModified.empty() || !editFirst->isVisibleTo(this))
        return;
    // An emptied first parameter becomes "1" after a message. The value is read only after this,
    // so the replacement is what reaches the cell.
    if (editFirst->text().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03328"), windowTitle());
        editFirst->setText(QStringLiteral("1"));
    }
    const QString value = editFirst->text().trimmed();
    const QString kindText = strgrdMember->Cells(TargetCol::Kind, curRow_).trimmed();
    const TTargetCatalogue catalogue = Catalogue();
    // The kind comes from the cell, not the combo, and an empty Kind cell counts as code 3.
    const quint8 code = kindText.isEmpty() ? quint8(3) : KindCodeOfText(kindText);
    const bool key = catalogue == TTargetCatalogue::KeyFunction;
    // For key code 103 the parameters sit one column further right: this editor fills the second
    // cell and editSecondExit the third. For key code 95 the first cell takes the panel-control
    // combo's text, and the editor's own value is not written.
    if (key && code == 103)
        WriteCellIfChanged(TargetCol::Second, value + GetLanguageText("frmtuvaudio", "00001"));
    else if (key && code == 95)
        WriteCellIfChanged(TargetCol::First, cboPanelControl->currentText());
    else
        WriteCellIfChanged(TargetCol::First, WithUnit(value, FirstParamUnit(catalogue, code)));
    // Brightness and run time are committed along with the first parameter for these kinds.
    // cboKindExit may commit them again for code 4; WriteCellIfChanged then finds the cell equal
    // and does nothing.
    if (!key && (code == 4 || code == 6)) {
        scrbarBrightExit();
        spineditMinuteExit();
    }
}

void TfrmEditGroupMember::editSecondExit()
{
    if (state_.RowModified.empty() || !editSecond->isVisibleTo(this))
        return;
    // Unlike the first parameter, an empty second one becomes "0" without a message.
    if (editSecond->text().trimmed().isEmpty())
        editSecond->setText(QStringLiteral("0"));
    const TTargetCatalogue catalogue = Catalogue();
    const bool key = catalogue == TTargetCatalogue::KeyFunction;
    const quint8 code = ComboKindCode();
    const QString value = editSecond->text().trimmed();
    if (key && code == 103) {
        WriteCellIfChanged(TargetCol::Third, value + GetLanguageText("frmtuvaudio", "00002"));
        return;
    }
    if (key && code == 95) {
        // A key's panel-control value: 1..the item's maximum, or 255 for all.
        const int item = cboPanelControl->currentIndex();
        const int maximum = PanelControlMaximum(item);
        bool accepted = false;
        // Item 18 is held to 1..maximum by IsNumeric alone; the 255 exception belongs to the other
        // items. With a maximum of 30, those take 30 and 255 but refuse 0, 31 and "abc".
        if (item == 18) {
            accepted = IsNumeric(value, true, 1, maximum, true);
        } else {
            bool isNumber = false;
            const int number = value.toInt(&isNumber);
            accepted = (isNumber && number >= 1 && number <= maximum) || value == QLatin1String("255");
            if (!accepted)
                ShowMessageBox(PanelControlRangeMessage(maximum), windowTitle());
        }
        // A refused value is replaced by "1" and still written, so the text is read from the
        // editor again below rather than from value, which holds the refused input.
        if (!accepted)
            editSecond->setText(QStringLiteral("1"));
        WriteCellIfChanged(TargetCol::Second, editSecond->text().trimmed());
        return;
    }
    WriteCellIfChanged(TargetCol::Second, WithUnit(value, SecondParamUnit(catalogue, code)));
}

// ---- Brightness and run time -------------------------------------------------------------------------------

void TfrmEditGroupMember::scrbarBrightChange()
{
    // The scroll bar holds the level and the text box mirrors it. Setting the text can lead back
    // through editBrightChange to setValue, but with an equal value, for which Qt emits no change,
    // so the two settle.
    const int position = scrbarBright->value();
    editBright->setText(QString::number(position));
    if (!loadingRow_)
        UnflagStoredValue(editBright);
    UpdateSaveButton();
    // Only rows of the current row's kind take the level, since the second cell of another kind
    // holds something else, such as a scene or a status.
    if (chkSynBright->isChecked())
        SyncColumn(TargetCol::Second, WithUnit(QString::number(position), TTargetText::Level), true);
}

void TfrmEditGroupMember::editBrightChange()
{
    const QString text = editBright->text();
    // Empty text is ignored so that the box can be cleared for typing; the scroll bar then keeps
    // its last level, and that level is what scrbarBrightExit writes.
    if (text.isEmpty() || loadingRow_)
        return;
    if (!IsNumericOrNA(text, true, 0, 100, true)) {
        editBright->setText(QStringLiteral("0"));
        return;
    }
    bool isNumber = false;
    const int level = text.trimmed().toInt(&isNumber);
    // Text that passes the check but is no integer does not move the scroll bar.
    if (isNumber)
        scrbarBright->setValue(level);
}

void TfrmEditGroupMember::scrbarBrightExit()
{
    if (state_.RowModified.empty() || !panBright->isVisibleTo(this))
        return;
    // The level is taken from the scroll bar, not the text box, so half-typed text never reaches
    // the cell.
    WriteCellIfChanged(TargetCol::Second, WithUnit(QString::number(scrbarBright->value()), TTargetText::Level));
}

bool TfrmEditGroupMember::CheckRunTime(bool brightnessKind)
{
    const int minutes = spineditMinute->value();
    const int seconds = spineditSecond->value();
    const auto sayLimit = [this](QString text) {
        ShowMessageBox(text.replace('%', QStringLiteral("60")), windowTitle());
    };
    // Brightness kinds correct one fault per call and return false, so a caller must not use the
    // values of that call.
    if (brightnessKind) {
        if (minutes < 0 || minutes > 60) {
            sayLimit(GetLanguageText("frmEditQueBright", "01812"));
            spineditMinute->setValue(60);
            return false;
        }
        if (seconds < 0 || seconds > 59) {
            sayLimit(GetLanguageText("frmEditQueBright", "01813"));
            spineditSecond->setValue(59);
            return false;
        }
        // The longest run time is 60:00. Both parts of 60:30 pass their own limits, so the pair is
        // tested too: the seconds go to 0 and the minutes stay.
        if (minutes == 60 && seconds != 0) {
            sayLimit(GetLanguageText("frmEditQueBright", "01812"));
            spineditSecond->setValue(0);
            return false;
        }
        return true;
    }
    // Other kinds keep what a save can send: minutes 0..60, seconds 0..59.
    for (auto [spin, maximum] : {std::pair{spineditMinute, 60}, std::pair{spineditSecond, 59}}) {
        if (IsNumericOrNA(spin->text(), true, 0, maximum, true))
            continue;
        // The first box that fails is set to 1 and given the focus with its text selected, ready
        // to be overtyped. The loop stops there, so a second bad box waits for the next check.
        spin->setValue(1);
        spin->selectAll();
        spin->setFocus();
        return false;
    }
    return true;
}

void TfrmEditGroupMember::spineditMinuteChange()
{
    UpdateSaveButton();
    // The copy to other rows comes after the check, so a run time that was just refused is not
    // spread over the column.
    if (!CheckRunTime(IsBrightnessKindText(cboKind->currentText())))
        return;
    if (chkSynRunTime->isChecked())
        SyncColumn(TargetCol::Third, RunTimeOf(spineditMinute, spineditSecond), true);
}

void TfrmEditGroupMember::spineditMinuteExit()
{
    if (state_.RowModified.empty() || !panRunTime->isVisibleTo(this))
        return;
    // Minutes and seconds share one cell, so both are written together whichever of them changed.
    WriteCellIfChanged(TargetCol::Third, RunTimeOf(spineditMinute, spineditSecond));
}

// ---- ON/OFF, curtain and valid -----------------------------------------------------------------------------

void TfrmEditGroupMember::cboSwitchStatusChange()
{
    // Choosing a status only enables Save; the cell is written by the exit handler, or by
    // CommitCellEditors as part of the save.
    UpdateSaveButton();
}

void TfrmEditGroupMember::cboCurtainStatusChange()
{
    UpdateSaveButton();
}

namespace {

// An empty status combo takes item 0 and the focus goes back to the start of the row.
void TakeFirstIfEmpty(QComboBox* combo, QLineEdit* start)
{
    // A combo without items is left alone, as there is no item 0 to select.
    if (combo->currentIndex() >= 0 || combo->count() == 0)
        return;
    combo->setCurrentIndex(0);
    start->setFocus();
}

} // namespace

void TfrmEditGroupMember::cboSwitchStatusExit()
{
    if (state_.RowModified.empty() || !cboSwitchStatus->isVisibleTo(this))
        return;
    // The default must be taken before the text is read, or an unselected combo would write an
    // empty status with its unit.
    TakeFirstIfEmpty(cboSwitchStatus, editSubNetID);
    WriteCellIfChanged(TargetCol::Second, WithUnit(cboSwitchStatus->currentText(), TTargetText::Status));
}

void TfrmEditGroupMember::cboCurtainStatusExit()
{
    if (state_.RowModified.empty() || !cboCurtainStatus->isVisibleTo(this))
        return;
    TakeFirstIfEmpty(cboCurtainStatus, editSubNetID);
    // Curtain and switch status share the second column. The visibility test above keeps the combo
    // that is not in use from overwriting the other's text.
    WriteCellIfChanged(TargetCol::Second, WithUnit(cboCurtainStatus->currentText(), TTargetText::Status));
}

void TfrmEditGroupMember::cboValidChange()
{
    UpdateSaveButton();
    const QString text = cboValid->currentText();
    if (text.isEmpty())
        return;
    // Synced valid flags are written at once, and only rows that differ are touched. They are
    // marked in ValidModified, apart from RowModified, so a row whose flag alone changed does not
    // count as a changed target. Without sync the cell waits for cboValidExit.
    if (chkSynModifyValid->isChecked()) {
        for (int row = 1; row < strgrdMember->RowCount(); ++row) {
            if (strgrdMember->Cells(TargetCol::Valid, row) == text)
                continue;
            strgrdMember->SetCells(TargetCol::Valid, row, text);
            if (size_t(row - 1) < state_.ValidModified.size())
                state_.ValidModified[size_t(row - 1)] = 1;
        }
    }
}

void TfrmEditGroupMember::cboValidExit()
{
    // This handler writes the grid directly, so it repeats the guards of WriteCellIfChanged. The
    // test for row 1 or more also protects the index below, which would wrap to a huge number for
    // row 0.
    if (state_.RowModified.empty() || !cboValid->isVisibleTo(this) || curRow_ < 1 || !rowTouched_)
        return;
    const QString text = cboValid->currentText();
    const size_t index = size_t(curRow_ - 1);
    // The source device type decides where the flag lives: in the third cell, saved as part of the
    // row, or in the Valid cell with its own mark.
    if (HasValidInThirdColumn(state_.SourceDeviceType)) {
        // The combo edits the valid flag of a panel-control value.
        if (strgrdMember->Cells(TargetCol::Third, curRow_).compare(text, Qt::CaseInsensitive) == 0)
            return;
        strgrdMember->SetCells(TargetCol::Third, curRow_, text);
        MarkRow(curRow_);
    } else {
        if (strgrdMember->Cells(TargetCol::Valid, curRow_) == text)
            return;
        strgrdMember->SetCells(TargetCol::Valid, curRow_, text);
        // Where no valid flag is kept for this row, the whole row is marked instead, so the change
        // is not lost to the save.
        if (!state_.ValidModified.empty() && index < state_.ValidModified.size())
            state_.ValidModified[index] = 1;
        else
            MarkRow(curRow_);
    }
    UpdateSaveButton();
}
