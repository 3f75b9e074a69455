// The master/slave table dialog's editors over the chosen row: where they go, the checks while typing, the
// synchronise boxes that copy an edit into every row, and how each writes its row when it is left.

#include "devices/sensor/switch/unitSetMainSubTable.h"

#include "devices/sensor/protocol/zanSensorBusValues.h"
#include "foundation/text/zanCheck.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>

// Lays three editors over the chosen grid row and carries their text back into the grid. Choosing
// a row stores it in CurRow, then places, fills and shows the editors. Leaving an editor writes
// its value to CurRow, while a ticked synchronise box copies a change to the entry rows at once.
// Both ways end in Commit, which also marks the row as changed.
void TfrmSetMainSubTable::HideEditors()
{
    for (QWidget* editor : std::initializer_list<QWidget*>{cboStatus, editSubNetID, editDeviceID})
        editor->hide();
}

// Equal text returns before the flag is set, so leaving an untouched editor does not mark its row
// as changed.
void TfrmSetMainSubTable::Commit(int col, int row, const QString& text)
{
    if (!IsEntryRow(row) || strgrd->Cells(col, row) == text)
        return;
    strgrd->SetCells(col, row, text);
    // Row 1 owns flag 0. The IsEntryRow test has to come first, because a row of 0 would turn into
    // a huge index here.
    RowChanged[std::size_t(row - 1)] = true;
}

void TfrmSetMainSubTable::strgrdSelectCell(int row)
{
    // Set even when the row gets no editors, since the exit handlers write to CurRow and do not
    // ask the grid.
    CurRow = row;
    if (!IsEntryRow(row) || strgrd->Cells(StatusCol, row).isEmpty()) {
        HideEditors();
        return;
    }
    PlaceOverCell(cboStatus, strgrd, StatusCol, row);
    cboStatus->setCurrentIndex(GetItemIndexIncbo(cboStatus, strgrd->Cells(StatusCol, row), true, 0));
    cboStatus->show();
    PlaceOverCell(editSubNetID, strgrd, SubNetCol, row);
    editSubNetID->setText(strgrd->Cells(SubNetCol, row));
    editSubNetID->show();
    PlaceOverCell(editDeviceID, strgrd, DeviceCol, row);
    editDeviceID->setText(strgrd->Cells(DeviceCol, row));
    editDeviceID->show();
}

void TfrmSetMainSubTable::FormClick()
{
    HideEditors();
}

void TfrmSetMainSubTable::mousePressEvent(QMouseEvent* event)
{
    FormClick();
    TZanFormOf<QDialog>::mousePressEvent(event);
}

// ---- Status -----------------------------------------------------------------------------------------------------

void TfrmSetMainSubTable::cboStatusChange()
{
    // An index below 0 means that nothing is chosen in the combo, so there is no status to copy.
    if (!chkSynModifyStatus->isChecked() || cboStatus->currentIndex() < 0)
        return;
    for (int row = 1; row <= MainSubTableRows; ++row)
        Commit(StatusCol, row, cboStatus->currentText());
}

void TfrmSetMainSubTable::cboStatusExit()
{
    if (cboStatus->currentIndex() >= 0)
        Commit(StatusCol, CurRow, cboStatus->currentText());
}

// ---- Addresses --------------------------------------------------------------------------------------------------

bool TfrmSetMainSubTable::KeepAddress(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    // Empty text is left alone so that a field can be cleared before a new number is typed; false
    // keeps it out of the other rows.
    if (text.isEmpty())
        return false;
    if (!IsNumericOrNA(text, true, 0, LastDeviceAddress, true)) {
        // Refused text gives way to 0, selected whole so that the next key typed replaces it.
        edit->setText(QStringLiteral("0"));
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    return true;
}

void TfrmSetMainSubTable::SynchroniseAddress(QLineEdit* edit, QCheckBox* box, int col)
{
    if (!KeepAddress(edit) || !box->isChecked())
        return;
    for (int row = 1; row <= MainSubTableRows; ++row)
        Commit(col, row, edit->text().trimmed());
}

void TfrmSetMainSubTable::editSubNetIDChange()
{
    SynchroniseAddress(editSubNetID, chkSynModifySubNetID, SubNetCol);
}

void TfrmSetMainSubTable::editDeviceIDChange()
{
    SynchroniseAddress(editDeviceID, chkSynModifyDeviceID, DeviceCol);
}

void TfrmSetMainSubTable::editSubNetIDExit()
{
    // An emptied field leaves the address already in the grid as it was.
    if (!editSubNetID->text().trimmed().isEmpty())
        Commit(SubNetCol, CurRow, editSubNetID->text().trimmed());
}

void TfrmSetMainSubTable::editDeviceIDExit()
{
    if (!editDeviceID->text().trimmed().isEmpty())
        Commit(DeviceCol, CurRow, editDeviceID->text().trimmed());
}
