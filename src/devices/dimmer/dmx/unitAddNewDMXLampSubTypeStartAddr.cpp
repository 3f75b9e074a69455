// Page 3 of the sub-type dialog: the start addresses of a sub-type, each a channel of the zone that the DMX scene
// editor shows and stored once per sub-type.

#include "devices/dimmer/dmx/unitAddNewDMXLampSubType.h"

#include "devices/dimmer/dmx/unitDMXCellEditors.h"
#include "devices/dimmer/dmx/unitDMXLampLinks.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "ui/forms/zanForm.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "mainwindow/tools/zanBusToolHelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Highest start address that bitbtnAddNewLampClick takes: 240 passes, 241 is refused.
constexpr int MaxStartAddr = 240;

} // namespace

// Builds the controls of page 3. The grid starts with a header and one blank row; column 1 takes a
// running number and column 2 the start address. Cell editing is off, so addresses change only
// through the add and delete buttons, and single selection gives the delete button one row to act
// on.
void TfrmAddNewDMXLampSubType::CreatePage3()
{
    grpSelLampSubTypeInStartAddr = NewControl<QGroupBox>("grpSelLampSubTypeInStartAddr", TabSheet3);
    lblLampSubTypeInStartAddr = NewControl<QLabel>("lblLampSubTypeInStartAddr", grpSelLampSubTypeInStartAddr);
    cboSubTypeInDMX = NewControl<TDropDownCombo>("cboSubTypeInDMX", grpSelLampSubTypeInStartAddr);
    grpAddNewStartAddr = NewControl<QGroupBox>("grpAddNewStartAddr", TabSheet3);
    lblStartChannel = NewControl<QLabel>("lblStartChannel", grpAddNewStartAddr);
    editStartAddr = NewControl<QLineEdit>("editStartAddr", grpAddNewStartAddr);
    bitbtnAddNewLamp = NewDialogButton("bitbtnAddNewLamp", grpAddNewStartAddr);
    grpModifyStartAddr = NewControl<QGroupBox>("grpModifyStartAddr", TabSheet3);
    strgrdDMXStartAddr = NewControl<TZanStringGrid>("strgrdDMXStartAddr", grpModifyStartAddr);
    strgrdDMXStartAddr->SetColCount(3);
    strgrdDMXStartAddr->SetRowCount(2);
    strgrdDMXStartAddr->SetEditing(false);
    strgrdDMXStartAddr->setSelectionMode(QAbstractItemView::SingleSelection);
    bitbtnDelete = NewDialogButton("bitbtnDelete", grpModifyStartAddr);
    bitbtnCloseInStartAddr = NewDialogButton("bitbtnCloseInStartAddr", TabSheet3);
}

// Empties the address box with its signals blocked, so no change handler runs for it, and blanks
// the rows below the header without changing their number.
void TfrmAddNewDMXLampSubType::ClearStartAddrPage()
{
    editStartAddr->blockSignals(true);
    editStartAddr->clear();
    editStartAddr->blockSignals(false);
    for (int row = 1; row < strgrdDMXStartAddr->RowCount(); ++row) {
        strgrdDMXStartAddr->SetCells(1, row, QString());
        strgrdDMXStartAddr->SetCells(2, row, QString());
    }
}

// Reads the addresses of the chosen sub-type afresh and numbers them from 1. Without a choice the
// list counts as empty.
void TfrmAddNewDMXLampSubType::ShowStartAddresses()
{
    const QList<int> addresses =
        startAddrSubType_ ? StartAddressesOf(DMXLampSubTypeState().CurLampType, *startAddrSubType_) : QList<int>();
    // One header row plus at least one row below it: no addresses give 2 rows, three addresses
    // give 4.
    strgrdDMXStartAddr->SetRowCount(int(std::max<qsizetype>(addresses.size(), 1)) + 1);
    // Row 1 is blanked first, so an empty list shows nothing left over. bitbtnDeleteClick
    // recognises the blank row by these empty cells.
    strgrdDMXStartAddr->SetCells(1, 1, QString());
    strgrdDMXStartAddr->SetCells(2, 1, QString());
    for (int i = 0; i < addresses.size(); ++i) {
        strgrdDMXStartAddr->SetCells(1, i + 1, QString::number(i + 1));
        strgrdDMXStartAddr->SetCells(2, i + 1, QString::number(addresses[i]));
    }
}

void TfrmAddNewDMXLampSubType::cboSubTypeInDMXClick()
{
    // When the list cannot be offered, the earlier choice and its addresses stay in place.
    if (!SubTypeListDropDown())
        return;
    startAddrSubType_ = ChosenSubType(cboSubTypeInDMX);
    ShowStartAddresses();
}

// Checks the address while it is typed. An empty box is accepted, so the user can delete the text
// and start again; a refused text is selected whole, and the next keystroke replaces it.
void TfrmAddNewDMXLampSubType::editStartAddrChange()
{
    const QString text = editStartAddr->text().trimmed();
    if (text.isEmpty() || IsNumeric(text, true, 1, 512, true))
        return;
    editStartAddr->setFocus();
    editStartAddr->selectAll();
}

void TfrmAddNewDMXLampSubType::bitbtnAddNewLampClick()
{
    const TWaitCursor wait;
    if (!startAddrSubType_)
        return Say(GetLanguageText("frmAddNewDMXLampSubType", "04140"));
    const QString text = editStartAddr->text().trimmed();
    // Returns without a message of its own, because the last argument asks IsNumeric to show one.
    if (!IsNumeric(text, true, 1, MaxStartAddr, true))
        return;
    // Taking the value without a test relies on the IsNumeric check just passed.
    const int address = *TextToInt(text);
    const TDMXLampSubTypeState& state = DMXLampSubTypeState();
    // The address must be a channel of the zone that the scene editor handed over, on that
    // editor's device; the message names the zone.
    if (!IsZoneChannel(state.CurDIndex, state.CurZoneNo, address))
        return Say(WithFirstPercent(GetLanguageText("frmAddNewDMXLampSubType", "04147"), state.CurZoneNo));
    // Looks only at the chosen sub-type of the current lamp type: if it already has address 17, a
    // second 17 is refused before anything is written.
    if (HasStartAddress(state.CurLampType, *startAddrSubType_, address))
        return Say(GetLanguageText("frmAddNewDMXLampSubType", "04133"));
    if (!MayModifyDevices(windowTitle()) || !AddStartAddress(state.CurLampType, *startAddrSubType_, address))
        return;
    // The list is read again instead of appending a row, so the order and the running numbers come
    // from what is stored. The change flag is set only after a successful write.
    ShowStartAddresses();
    DMXLampSubTypeState().IsLibraryChanged = true;
}

void TfrmAddNewDMXLampSubType::bitbtnDeleteClick()
{
    if (!startAddrSubType_)
        return Say(GetLanguageText("frmAddNewDMXLampSubType", "04141"));
    const int row = strgrdDMXStartAddr->Row();
    const QString address = strgrdDMXStartAddr->Cells(2, row).trimmed();
    // Refuses the header, a missing selection and the blank row that stands for an empty list.
    if (row < 1 || strgrdDMXStartAddr->Cells(1, row).trimmed().isEmpty() || address.isEmpty())
        return Say(GetLanguageText("frmAddNewDMXLampSubType", "04134"));
    // Permission, then the question naming the address, then the deletion. The first that fails
    // ends the method with nothing changed on the page.
    if (!MayModifyDevices(windowTitle())
        || !AskYesNo(this, WithFirstPercent(GetLanguageText("frmAddNewDMXLampSubType", "04135"), address),
                     windowTitle())
        || !DeleteStartAddress(DMXLampSubTypeState().CurLampType, *startAddrSubType_, address.toInt()))
        return;
    ShowStartAddresses();
    DMXLampSubTypeState().IsLibraryChanged = true;
}
