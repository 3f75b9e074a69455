/*
 * Shows and saves one area's bypass switch and its 32 device entries in an editable grid. Entering
 * the page, choosing an area and refreshing all end in cboAreaNobypassClick, which empties the
 * rows, reads the switch as entry 0 and then reads the entries one by one through the shared
 * SecurityBypass buffer. btnSaveBypassClick goes the other way: it turns the whole grid into byte
 * records first and sends them afterwards, switch before entries. Grid row n holds entry n
 * throughout, with row 0 as the header.
 */
#include "devices/security/newer/pages/unitNewSecuBypassPage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/protocol/zanNewSecurityRequests.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Numbering starts at 1, which leaves grid column 0 unused here and makes ColumnCount 6. The last
// three columns follow the byte order of an entry, on which both the read and the save rely.
enum BypassColumn { NumberCol = 1, EnableCol, SubNetCol, DeviceCol, SwitchCol, ColumnCount };

} // namespace

TNewSecuBypassPage::TNewSecuBypassPage(ISecurityModuleHost& host, QTabWidget* pages)
    : TNewSecuPage(host, pages, "TabSheet2")
{
    grpDeviceInbypass = NewControl<QGroupBox>("grpDeviceInbypass", this);
    NewControl<QLabel>("lblDeviceInbypass", grpDeviceInbypass);
    cboDeviceInbypass = NewControl<QComboBox>("cboDeviceInbypass", grpDeviceInbypass);
    cboDeviceInbypass->setEnabled(false);   // set by the page change only
    grpAreaBypass = NewControl<QGroupBox>("grpAreaBypass", this);
    NewControl<QLabel>("lblAreaNobypass", grpAreaBypass);
    cboAreaNobypass = NewSecurityAreaCombo("cboAreaNobypass", grpAreaBypass, false);
    chbBypassEnable = NewControl<QCheckBox>("chbBypassEnable", grpAreaBypass);
    listBypassSet = NewControl<TZanStringGrid>("listBypassSet", this);
    btnRefreshBypass = NewControl<QPushButton>("btnRefreshBypass", this);
    btnSaveBypass = NewControl<QPushButton>("btnSaveBypass", this);
    InitGrid();

    // The activated signal comes from the user's choice and not from an index set in code, so
    // Enter has to start the read itself. Choosing the same area again reads it again.
    connect(cboAreaNobypass, &QComboBox::activated, this, [this] { cboAreaNobypassClick(); });
    connect(btnRefreshBypass, &QPushButton::clicked, this, [this] { cboAreaNobypassClick(); });
    connect(btnSaveBypass, &QPushButton::clicked, this, [this] { btnSaveBypassClick(); });
}

void TNewSecuBypassPage::InitGrid()
{
    listBypassSet->SetColCount(ColumnCount);
    listBypassSet->SetFixedRows(1);
    listBypassSet->SetRowCount(Entries + 1);
    for (int entry = 1; entry <= Entries; ++entry) {
        listBypassSet->SetCells(NumberCol, entry, QString::number(entry));
        // The cell is written before SetEntryEnabled runs, because that method does nothing for a
        // cell without an item.
        listBypassSet->SetCells(EnableCol, entry, QString());
        // The grid as a whole becomes editable below, so the entry numbers are locked cell by
        // cell.
        if (QTableWidgetItem* number = listBypassSet->item(listBypassSet->TableRow(entry),
                                                           listBypassSet->TableCol(NumberCol)))
            number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        SetEntryEnabled(entry, false);
    }
    listBypassSet->SetEditing(true);
}

void TNewSecuBypassPage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmNewSecu", "00006"));
    listBypassSet->SetCells(NumberCol, 0, GetLanguageText("frmGPRS", "00012"));
    listBypassSet->SetCells(EnableCol, 0, GetLanguageText("frmNewSecu", "00130"));
    listBypassSet->SetCells(SubNetCol, 0, GetLanguageText("frmSensorTouchPoint", "03313"));
    listBypassSet->SetCells(DeviceCol, 0, GetLanguageText("frmSensorTouchPoint", "03314"));
    listBypassSet->SetCells(SwitchCol, 0, GetLanguageText("frmSensorTouchPoint", "03316"));
}

// Refreshing needs no right to modify; saving does, and btnSaveBypassClick tests that right again.
void TNewSecuBypassPage::SetControlsEnabled(bool enabled)
{
    btnRefreshBypass->setEnabled(enabled);
    btnSaveBypass->setEnabled(enabled && CanModify());
}

// The check state is the only store of an entry's enable flag. A cell without an item counts as
// disabled.
bool TNewSecuBypassPage::IsEntryEnabled(int entry) const
{
    const QTableWidgetItem* cell =
        listBypassSet->item(listBypassSet->TableRow(entry), listBypassSet->TableCol(EnableCol));
    return cell && cell->checkState() == Qt::Checked;
}

void TNewSecuBypassPage::SetEntryEnabled(int entry, bool enabled)
{
    QTableWidgetItem* cell = listBypassSet->item(listBypassSet->TableRow(entry), listBypassSet->TableCol(EnableCol));
    if (!cell)
        return;
    // The cell can be ticked but not typed into, so its state stays a plain yes or no.
    cell->setFlags((cell->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    cell->setCheckState(enabled ? Qt::Checked : Qt::Unchecked);
}

void TNewSecuBypassPage::Enter()
{
    ChooseFirstSecurityAreaIfNone(cboAreaNobypass);
    cboAreaNobypassClick();
}

// Reads the area with 33 requests, number 0 for the switch and 1 to 32 for the entries, and stops
// at the first that fails.
void TNewSecuBypassPage::cboAreaNobypassClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInbypass);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNobypass);
    if (!module || !area)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QComboBox> off(cboAreaNobypass);
    NewSecuAreaNo = *area;
    // The rows are emptied before the first request, so after a failed read they do not show
    // another area's entries. If entry 10 fails, rows 1 to 9 are filled and 10 to 32 stay blank.
    for (int entry = 1; entry <= Entries; ++entry) {
        for (int col : {SubNetCol, DeviceCol, SwitchCol})
            listBypassSet->SetCells(col, entry, QString());
        SetEntryEnabled(entry, false);
    }
    if (!ReadSecurity012E(module->SubNetID, module->DeviceID, *area, 0))
        return;
    chbBypassEnable->setChecked(SecurityBypass[SecurityBypassFlagAt] == 1);
    for (int entry = 1; entry <= Entries; ++entry) {
        if (!ReadSecurity012E(module->SubNetID, module->DeviceID, *area, quint8(entry)))
            return;
        // Four bytes in a row belong to an entry: 1, 1, 20, 3 tick the box and show sub-net 1,
        // device 20 and switch 3.
        const std::size_t at = SecurityBypassEntryAt(entry);
        SetEntryEnabled(entry, SecurityBypass[at] == 1);
        listBypassSet->SetCells(SubNetCol, entry, QString::number(SecurityBypass[at + 1]));
        listBypassSet->SetCells(DeviceCol, entry, QString::number(SecurityBypass[at + 2]));
        listBypassSet->SetCells(SwitchCol, entry, QString::number(SecurityBypass[at + 3]));
    }
}

void TNewSecuBypassPage::btnSaveBypassClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInbypass);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNobypass);
    if (!module || !area || !CanModify())
        return;
    // Every cell is checked before the first write, so a typing error leaves the module as it was.
    std::vector<QByteArray> entries;
    for (int entry = 1; entry <= Entries; ++entry) {
        // Area 2, entry 5, ticked, with cells 1, 20 and 3 gives the bytes 2, 5, 1, 1, 20, 3.
        QByteArray bytes = QByteArray(1, char(*area)) + char(entry) + char(IsEntryEnabled(entry) ? 1 : 0);
        for (int col : {SubNetCol, DeviceCol, SwitchCol}) {
            const QString text = listBypassSet->Cells(col, entry).trimmed();
            // An empty cell is sent as 0, so unused entries need not be filled in.
            const QString number = text.isEmpty() ? QStringLiteral("0") : text;
            // Each value must fit one byte. The first cell that fails becomes the current one, so
            // the user sees where to correct it, and nothing is sent.
            if (!IsNumericInRange(number, true, 0, 255, true)) {
                listBypassSet->SetCol(col);
                listBypassSet->SetRow(entry);
                return;
            }
            bytes += char(number.toInt());
        }
        entries.push_back(bytes);
    }
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(btnSaveBypass);
    NewSecuAreaNo = *area;
    // Number 0 in the second byte marks the switch; the entries use 1 to 32 there.
    const QByteArray flag = QByteArray(1, char(*area)) + char(0) + char(chbBypassEnable->isChecked() ? 1 : 0);
    if (!SendNewSecurityBypass(module->SubNetID, module->DeviceID, flag, host_.Caption()))
        return;
    // A failed request ends the save; the switch and the entries sent before it are not taken
    // back.
    for (const QByteArray& bytes : entries)
        if (!SendNewSecurityBypass(module->SubNetID, module->DeviceID, bytes, host_.Caption()))
            return;
}
