/*
 * Edits the appliances of the IR code library, with the grid serving as a copy of what the library
 * holds. Each change goes to the library first; only when that succeeds does ShowRemoteDevices
 * read the list again and the changed flag go up. ShowRow copies the selected row into the ID
 * label and the name field, and renaming and deleting take their ID from that label. The window
 * that opened the dialog reads the flag after it has closed.
 */
#include "devices/remote/learner/unitSetUSBDevice.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanLearnedCodeLibrary.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/grids/zanStringGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

constexpr int NameBytes = 20;
// Column 0 is the narrow fixed one at the left edge, so the data starts at 1.
constexpr int ColID = 1;
constexpr int ColRemark = 2;

} // namespace

TfrmSetUSBDevice::TfrmSetUSBDevice(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(SetUSBDeviceFormName))
{
    strgrdDevice = NewControl<TZanStringGrid>("strgrdDevice", this);
    strgrdDevice->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdDevice->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdDevice->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblAddNewDevice = NewControl<QLabel>("lblAddNewDevice", this);
    editAddNewDevice = NewControl<QLineEdit>("editAddNewDevice", this);
    bitbtnAddNewDevice = NewControl<QPushButton>("bitbtnAddNewDevice", this);
    lblCurDeviceID = NewControl<QLabel>("lblCurDeviceID", this);
    lblCurDeviceIDValue = NewControl<QLabel>("lblCurDeviceIDValue", this);
    lblDeviceRemark = NewControl<QLabel>("lblDeviceRemark", this);
    editDeviceRemark = NewControl<QLineEdit>("editDeviceRemark", this);
    bitbtnModify = NewControl<QPushButton>("bitbtnModify", this);
    bitbtnDeleteDevice = NewControl<QPushButton>("bitbtnDeleteDevice", this);
    bitbtnClose = NewCloseButton(this, this);
    lblAddNewDevice->setBuddy(editAddNewDevice);
    lblDeviceRemark->setBuddy(editDeviceRemark);
    // An appliance's name goes into the IR sender's 20-byte key remark: it is cut at 20 bus bytes while typed.
    FitRemarkWhileTyping(editAddNewDevice, NameBytes);
    FitRemarkWhileTyping(editDeviceRemark, NameBytes);
    CreateForm();
    strgrdDevice->SetColCount(3);
    strgrdDevice->SetFixedCols(1);
    strgrdDevice->SetFixedRows(1);
    strgrdDevice->SetColWidths(0, 12);
    // Measured after CreateForm. A grid 516 wide leaves 500, of which the ID column gets 100 and
    // the stretched last column the remainder; the max keeps a very narrow grid from giving a
    // negative width.
    const int rest = std::max(0, strgrdDevice->width() - 12 - 4);
    strgrdDevice->SetColWidths(ColID, int(std::lround(rest * 0.2)));
    strgrdDevice->horizontalHeader()->setStretchLastSection(true);
    SetFormCaptions();
    ShowRemoteDevices();
    IsDeviceListChanged = false;

    // The signal carries the table's own row, which GridRow turns into the numbering used here,
    // where row 0 holds the captions. It is connected after the first filling, which calls ShowRow
    // itself.
    connect(strgrdDevice, &QTableWidget::currentCellChanged, this,
            [this](int row) { ShowRow(strgrdDevice->GridRow(row)); });
    connect(bitbtnAddNewDevice, &QPushButton::clicked, this, [this] { bitbtnAddNewDeviceClick(); });
    connect(editAddNewDevice, &QLineEdit::textChanged, this, [this] { bitbtnAddNewDevice->setEnabled(true); });
    connect(bitbtnModify, &QPushButton::clicked, this, [this] { bitbtnModifyClick(); });
    // textEdited comes from typing only, so ShowRow can fill the field without enabling the
    // button. The add field uses textChanged, which also answers changes made by code.
    connect(editDeviceRemark, &QLineEdit::textEdited, this, [this] { bitbtnModify->setEnabled(true); });
    connect(bitbtnDeleteDevice, &QPushButton::clicked, this, [this] { bitbtnDeleteDeviceClick(); });
}

void TfrmSetUSBDevice::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("other", "00058"));
    strgrdDevice->SetCells(ColID, 0, QStringLiteral("ID"));
    strgrdDevice->SetCells(ColRemark, 0, GetLanguageText("public", "99821"));
}

// Reads the library again and keeps the selected row number where it still exists.
void TfrmSetUSBDevice::ShowRemoteDevices()
{
    const int current = strgrdDevice->Row();
    const std::vector<TIRLibraryEntry> appliances = IRLibraryEquipment();
    // One caption row plus the appliances, but at least two rows: three appliances give 4 rows,
    // none gives 2. Row 1 is blanked next, so an empty library leaves an empty ID, which renaming
    // and deleting take as nothing selected.
    strgrdDevice->SetRowCount(std::max<int>(2, int(appliances.size()) + 1));
    strgrdDevice->SetCells(ColID, 1, QString());
    strgrdDevice->SetCells(ColRemark, 1, QString());
    for (size_t i = 0; i < appliances.size(); ++i) {
        strgrdDevice->SetCells(ColID, int(i) + 1, QString::number(appliances[i].ID));
        strgrdDevice->SetCells(ColRemark, int(i) + 1, appliances[i].Remark);
    }
    // With row 3 selected and the last of three appliances deleted, 3 rows remain and the
    // selection moves to 2. The two-row minimum keeps the upper bound at 1 or more, as clamp
    // requires.
    const int row = std::clamp(current, 1, strgrdDevice->RowCount() - 1);
    strgrdDevice->SetRow(row);
    // Called directly because the row number may be unchanged and then no signal comes, although
    // the row's contents may differ.
    ShowRow(row);
}

void TfrmSetUSBDevice::ShowRow(int row)
{
    // The caption row and a row outside the grid leave the shown appliance as it is.
    if (row < 1 || row >= strgrdDevice->RowCount())
        return;
    lblCurDeviceIDValue->setText(strgrdDevice->Cells(ColID, row));
    editDeviceRemark->setText(strgrdDevice->Cells(ColRemark, row));
}

void TfrmSetUSBDevice::LocateDevice(const QString& name)
{
    for (int row = 1; row < strgrdDevice->RowCount(); ++row) {
        // The empty name is excluded because it would match the blank row of an empty library.
        if (!name.isEmpty() && strgrdDevice->Cells(ColRemark, row) == name) {
            strgrdDevice->SetRow(row);
            ShowRow(row);
            return;
        }
    }
}

// Shows the message itself, so on true the callers only have to stop.
bool TfrmSetUSBDevice::IsDeviceRemarkUsed(const QString& name)
{
    if (!IsIRApplianceNameUsed(name))
        return false;
    ShowMessageBox(GetLanguageText("other", "00062"), windowTitle());
    return true;
}

void TfrmSetUSBDevice::bitbtnAddNewDeviceClick()
{
    const QString name = editAddNewDevice->text().trimmed();
    if (name.isEmpty()) {
        ShowMessageBox(GetLanguageText("public", "99839"), windowTitle());
        return;
    }
    // A used name is not passed to the library. After either failure the typed text stays in the
    // field for correction.
    if (IsDeviceRemarkUsed(name) || !AddIRLibraryAppliance(name))
        return;
    ShowRemoteDevices();
    editAddNewDevice->clear();
    IsDeviceListChanged = true;
    // Must follow the clear above, whose textChanged signal enables the button again.
    bitbtnAddNewDevice->setEnabled(false);
}

void TfrmSetUSBDevice::bitbtnModifyClick()
{
    if (lblCurDeviceIDValue->text().isEmpty()) {
        ShowMessageBox(GetLanguageText("other", "00063"), windowTitle());
        return;
    }
    const QString name = editDeviceRemark->text().trimmed();
    if (name.isEmpty()) {
        ShowMessageBox(GetLanguageText("other", "00062"), windowTitle());
        return;
    }
    // The row's own name is no other appliance's: keeping it changes nothing and is not refused.
    if (name == strgrdDevice->Cells(ColRemark, strgrdDevice->Row()))
        return;
    // The ID comes from the label and not from the grid; ShowRow keeps both on the same row.
    if (IsDeviceRemarkUsed(name) || !RenameIRLibraryAppliance(lblCurDeviceIDValue->text().toInt(), name))
        return;
    ShowRemoteDevices();
    bitbtnModify->setEnabled(false);
    IsDeviceListChanged = true;
}

void TfrmSetUSBDevice::bitbtnDeleteDeviceClick()
{
    if (lblCurDeviceIDValue->text().isEmpty()) {
        ShowMessageBox(GetLanguageText("other", "00063"), windowTitle());
        return;
    }
    if (!AskYesNo(this, GetLanguageText("other", "00064"), windowTitle()))
        return;
    if (!DeleteIRLibraryAppliance(lblCurDeviceIDValue->text().toInt()))
        return;
    // The row number stays, so the appliance that moved up into it is shown next, or the new last
    // one when the last was deleted.
    ShowRemoteDevices();
    IsDeviceListChanged = true;
}

// Ties the form's name to its constructor; the learner window opens the dialog by the same name.
void RegisterSetUSBDeviceDialog()
{
    RegisterFormFactory(QString::fromLatin1(SetUSBDeviceFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmSetUSBDevice(owner); });
}
