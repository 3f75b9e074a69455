// The EIB table dialog's editors as the installer types into them and leaves them: the limits, the
// apply-to-all boxes and the row marks.
#include "devices/converter/dialogs/unitEditEIB.h"

#include "devices/converter/dialogs/zanEibEditRules.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

QString EditEIBLevelLabel()
{
    return GetLanguageText("frmQueControl", "00647");
}

} // namespace

// ---- Typing and leaving ---------------------------------------------------------------------------------------

void TfrmEditEIB::editAddressChange(int editor)
{
    const TAddressEditor& address = addressEditors_[std::size_t(editor)];
    EnableSave();
    QString text = address.Edit->text().trimmed();
    // Checked at each keystroke. A main group of 16 is replaced by 1, which lies in all five
    // ranges, and is selected so that the next key overwrites it.
    if (!text.isEmpty() && !IsNumeric(text, true, address.Low, address.High, false)) {
        text = QStringLiteral("1");
        address.Edit->setText(text);
        address.Edit->setFocus();
        address.Edit->selectAll();
    }
    // With the box clear the cell waits for editAddressExit. With it ticked each keystroke goes
    // into every data row, so typing 12 writes 1 and then 12.
    if (text.isEmpty() || !address.Sync->isChecked())
        return;
    for (const int row : RowsOf(address.Sync))
        SetRowCell(address.Col, row, text);
}

void TfrmEditEIB::editAddressExit(int editor)
{
    const TAddressEditor& address = addressEditors_[std::size_t(editor)];
    const QString text = address.Edit->text().trimmed();
    // A hidden editor still holds the text of the row it was last over, which must not go into
    // another row. An empty or out-of-range text leaves the cell unchanged.
    if (address.Edit->isHidden() || text.isEmpty() || !IsNumeric(text, true, address.Low, address.High, false))
        return;
    SetRowCell(address.Col, EditorRow(), text);
}

void TfrmEditEIB::cboKindChange()
{
    EnableSave();
    const QString text = cboKind->currentText().trimmed();
    if (text.isEmpty())
        return;
    const int kind = EIBKindOfText(IsModel1000(), text);
    bool currentChanged = false;
    for (const int row : RowsOf(chkSynKind)) {
        const int tableNo = StrToIntDef(strgrdEIB->Cells(EIBCol::TableNo, row).trimmed(), 0);
        // When the string conversion is applied to all rows, those past the last string table
        // number keep their kind and parameters.
        if (kind == EIBStringKind && !IsModel1000() && tableNo > EIBLastStringTableNo)
            continue;
        // A row that did not take the new text keeps its parameter cells as they are.
        if (!SetRowCell(EIBCol::Kind, row, text))
            continue;
        const TEIBParamCells cells = RelabelEIBParams({strgrdEIB->Cells(EIBCol::FirstPara, row),
                                                       strgrdEIB->Cells(EIBCol::SecondPara, row),
                                                       strgrdEIB->Cells(EIBCol::RunTime, row)},
                                                      IsModel1000(), kind);
        strgrdEIB->SetCells(EIBCol::FirstPara, row, cells.First);
        strgrdEIB->SetCells(EIBCol::SecondPara, row, cells.Second);
        strgrdEIB->SetCells(EIBCol::RunTime, row, cells.RunTime);
        currentChanged = currentChanged || row == EditorRow();
    }
    // The parameter editors still show the old kind's values; without the refill, leaving one
    // could write its old text into the relabelled cell.
    if (currentChanged)
        ShowKindEditors();
}

void TfrmEditEIB::cboKindExit()
{
    const int row = EditorRow();
    if (cboKind->isHidden() || row < 1 || cboKind->currentText().trimmed().isEmpty()
        || cboKind->currentText().trimmed() == strgrdEIB->Cells(EIBCol::Kind, row).trimmed())
        return;
    // Only the current row takes a kind left in the list without being chosen.
    const QSignalBlocker quiet(chkSynKind);
    // cboKindChange gets its rows from RowsOf, which reads this box, so clearing it for the call
    // narrows the change to the current row. Its state is put back afterwards.
    const bool synced = chkSynKind->isChecked();
    chkSynKind->setChecked(false);
    cboKindChange();
    chkSynKind->setChecked(synced);
}

void TfrmEditEIB::editFirstParaChange()
{
    if (editFirstPara->isHidden())
        return;
    EnableSave();
    const QString text = editFirstPara->text().trimmed();
    // A limit of 0 means the kind's first parameter is not checked; otherwise 1 to the limit is
    // accepted and anything else becomes 1.
    const int limit = EIBFirstParaLimit(IsModel1000(), KindOfRow(EditorRow()));
    if (text.isEmpty() || limit == 0 || IsNumeric(text, true, 1, limit, true))
        return;
    editFirstPara->setText(QStringLiteral("1"));
    editFirstPara->setFocus();
    editFirstPara->selectAll();
}

void TfrmEditEIB::editSecondParaChange()
{
    if (editSecondPara->isHidden())
        return;
    EnableSave();
    const QString text = editSecondPara->text().trimmed();
    if (text.isEmpty() || !EIBSecondParaChecked(IsModel1000(), KindOfRow(EditorRow()))
        || IsNumeric(text, true, 0, EIBTopSecondPara, true))
        return;
    editSecondPara->setText(QStringLiteral("1"));
    editSecondPara->setFocus();
    editSecondPara->selectAll();
}

void TfrmEditEIB::editParaExit(QLineEdit* edit, int col)
{
    const int row = EditorRow();
    const QString text = edit->text().trimmed();
    // Compared with the cell's value without its label, so leaving an untouched editor neither
    // rewrites the cell nor marks the row.
    if (edit->isHidden() || row < 1 || text.isEmpty()
        || text == EIBCellValue(strgrdEIB->Cells(col, row)))
        return;
    const QString label = EIBParaLabel(IsModel1000(), KindOfRow(row), col == EIBCol::FirstPara ? 1 : 2);
    strgrdEIB->SetCells(col, row, EIBLabelled(text, label));
    MarkRow(row);
}

void TfrmEditEIB::editBrightChange()
{
    EnableSave();
    const QString text = editBright->text().trimmed();
    // An emptied box leaves the bar where it was, and scrbarBrightExit stores the bar's level, so
    // the last level stays.
    if (text.isEmpty())
        return;
    if (!IsNumeric(text, true, 0, EIBTopLevel, true)) {
        editBright->setText(QStringLiteral("0"));
        editBright->selectAll();
    }
    // Without the block the bar would call scrbarBrightChange, which writes the number back into
    // the box while it is being typed in.
    const QSignalBlocker quiet(scrbarBright);
    scrbarBright->setValue(editBright->text().toInt());
}

void TfrmEditEIB::scrbarBrightChange()
{
    EnableSave();
    editBright->setText(QString::number(scrbarBright->value()));
}

void TfrmEditEIB::scrbarBrightExit(bool leftByUser)
{
    const int row = EditorRow();
    if (panBright->isHidden() || row < 1 || row > LastDataRow())
        return;
    const QString level = QString::number(scrbarBright->value());
    const QString cell = strgrdEIB->Cells(EIBCol::SecondPara, row);
    // A cell with a label differs from the bare number, so leaving the bar counts as a change even
    // at the same level; otherwise only the numbers are compared.
    const bool changed = leftByUser ? cell.trimmed() != level : EIBCellValue(cell) != level;
    if (!changed)
        return;
    strgrdEIB->SetCells(EIBCol::SecondPara, row, EIBLabelled(level, EditEIBLevelLabel()));
    MarkRow(row);
}

void TfrmEditEIB::spineditMinuteExit()
{
    const int row = EditorRow();
    if (panRunTime->isHidden() || row < 1 || row > LastDataRow())
        return;
    // The cell holds both boxes' values without padding: 2 minutes and 5 seconds give "2:5".
    SetRowCell(EIBCol::RunTime, row,
               QStringLiteral("%1:%2").arg(spineditMinute->value()).arg(spineditSecond->value()));
}

void TfrmEditEIB::cboIsValidChange()
{
    EnableSave();
    const QString text = cboIsValid->currentText().trimmed();
    if (text.isEmpty())
        return;
    // Unlike a typed address, a choice goes into the current row at once, even with the box clear.
    for (const int row : RowsOf(chkSynValid))
        SetRowCell(ValidCol(), row, text);
}

void TfrmEditEIB::cboIsValidExit()
{
    const QString text = cboIsValid->currentText().trimmed();
    // A box left blank because the cell's text matched no item does not overwrite that cell.
    if (!cboIsValid->isHidden() && !text.isEmpty())
        SetRowCell(ValidCol(), EditorRow(), text);
}

void TfrmEditEIB::CommitCellEdits()
{
    if (placing_ || EditorRow() < 1)
        return;
    for (std::size_t i = 0; i < addressEditors_.size(); ++i)
        editAddressExit(int(i));
    // The parameters go before the kind. They are labelled by the kind still in the cell, and
    // cboKindExit then relabels them; the other way round, its refill of the editors would lose
    // text typed but not yet stored.
    editParaExit(editFirstPara, EIBCol::FirstPara);
    editParaExit(editSecondPara, EIBCol::SecondPara);
    scrbarBrightExit(false);
    spineditMinuteExit();
    cboKindExit();
    cboIsValidExit();
}
