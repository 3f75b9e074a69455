/*
 * Shows a converter's switch groups and, for the selected group, its on-only switches. Choosing a
 * converter empties both grids and fills the group grid from the working table, asking the
 * converter first when the table holds no groups for it. Selecting a group then loads the switches
 * that belong to it and lists them. The refresh, and an edit dialog that saved groups, delete the
 * stored groups and go down the same path again. The host carries the chosen converter from page
 * to page, and a TRs485Busy guard is held around the reads.
 */
#include "devices/converter/pages/unitRS232To485GroupPage.h"

#include "devices/converter/dialogs/unit485To232GroupEntry.h"
#include "devices/converter/rs485/zan485To232Requests.h"
#include "devices/converter/rs485/zan485To232Store.h"
#include "devices/converter/rs485/zan485To232Switches.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QSignalBlocker>
#include <optional>
#include <vector>

namespace {

QTableWidget* NewRs485Grid(const char* name, QWidget* parent, int columns)
{
    auto* grid = NewControl<QTableWidget>(name, parent);
    grid->setColumnCount(columns);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

// The row must exist already, so callers insert it first. The grid takes ownership of the new item
// and deletes the one it replaces.
void SetRs485Cell(QTableWidget* grid, int row, int column, const QString& text)
{
    grid->setItem(row, column, new QTableWidgetItem(text));
}

} // namespace

TRs485GroupPage::TRs485GroupPage(IRs485EditorHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabsheetGroup"));
    pages->addTab(this, QString());
    grpSelDeviceInGroup = NewControl<QGroupBox>("grpSelDeviceInGroup", this);
    cboDeviceInGroup = NewControl<QComboBox>("cboDeviceInGroup", grpSelDeviceInGroup);
    strgrdGroup = NewRs485Grid("strgrdGroup", this, 2);
    strgrdSwitchInfoOfCurGroup = NewRs485Grid("strgrdSwitchInfoOfCurGroup", this, 6);
    btnEditGroup = NewControl<QPushButton>("btnEditGroup", this);
    btnCloseInGroup = NewCloseButton(host.Window(), this, "btnCloseInGroup");
    mnuitemRefreshInGroup = NewRs485RefreshAction(this, "mnuitemRefreshInGroup");

    // QComboBox::activated comes from the user's choice and not from setCurrentIndex, so filling
    // or presetting the list by code starts no read.
    connect(cboDeviceInGroup, &QComboBox::activated, this, [this] { cboDeviceInGroupClick(); });
    connect(strgrdGroup, &QTableWidget::currentCellChanged, this, [this] { strgrdGroupSelectCell(); });
    connect(btnEditGroup, &QPushButton::clicked, this, [this] { btnEditGroupClick(); });
    connect(mnuitemRefreshInGroup, &QAction::triggered, this, [this] { mnuitemRefreshInGroupClick(); });
}

void TRs485GroupPage::SetCaptions()
{
    strgrdGroup->setHorizontalHeaderLabels({GetLanguageText("frmRS232To485", "00047"), GetLanguageText("public", "99821")});
    strgrdSwitchInfoOfCurGroup->setHorizontalHeaderLabels(
        {GetLanguageText("frmRS232To485", "00049"), GetLanguageText("public", "99821"),
         GetLanguageText("frmRS232To485", "00048"), GetLanguageText("frmRS232To485", "00044"),
         GetLanguageText("frmRS232To485", "00045"), GetLanguageText("frmRS232To485", "00046")});
    mnuitemRefreshInGroup->setText(GetLanguageText("public", "99830"));
    FitColumns();
}

void TRs485GroupPage::FitColumns()
{
    // The parts of each grid add up to 1, one part per column in column order. A new column needs
    // its own part here and its own caption in SetCaptions.
    FitTableColumns(strgrdGroup, {0.3, 0.7});
    FitTableColumns(strgrdSwitchInfoOfCurGroup, {0.1, 0.2, 0.1, 0.16, 0.22, 0.22});
}

void TRs485GroupPage::Enter(const QString& deviceText)
{
    // Selecting by code does not emit activated, so the handler is called by hand, and only when
    // SelectRs485Device returns true. Otherwise the rows already shown stay as they are.
    if (SelectRs485Device(cboDeviceInGroup, deviceText))
        cboDeviceInGroupClick();
}

std::optional<TRs485ListedConverter> TRs485GroupPage::ChosenDevice(bool show) const
{
    std::optional<TRs485ListedConverter> converter = Rs485ListedConverter(cboDeviceInGroup);
    if (!converter && show)
        ShowMessageBox(GetLanguageText("frmRS232To485", "00035"), host_.Caption());
    return converter;
}

// Ends early, with both grids empty, when the list shows no converter with a working row. It asks
// with show=false, so that case brings up no message.
void TRs485GroupPage::cboDeviceInGroupClick()
{
    const TWaitCursor hourglass;
    {
        // Removing the rows moves the current cell, which would run strgrdGroupSelectCell in the
        // middle of the clearing and could bring up its "no device" message. The blocker covers
        // just this block.
        const QSignalBlocker quiet(strgrdGroup);
        strgrdGroup->setRowCount(0);
        strgrdSwitchInfoOfCurGroup->setRowCount(0);
    }
    const std::optional<TRs485ListedConverter> device = ChosenDevice(false);
    if (!device)
        return;
    host_.TakeDevice(cboDeviceInGroup->currentText().trimmed());
    const TRs485Busy busy(host_);
    try {
        if (!Create485To232SwitchRows(device->DIndex))
            return;
        // The converter is asked only when the working table has no group for this DIndex. That is
        // why the refresh deletes the stored rows before it comes here.
        if (HasRows(QStringLiteral("select 1 from tmp485To232GroupInfo where DIndex=? limit 1"), {device->DIndex})
            || Read485ToRS232Group(device->SubNetID, device->DeviceID, 0))
            FillGroups(device->DIndex);
    } catch (const std::exception&) {
        // What could not be read stays empty; the refresh tries again.
    }
}

void TRs485GroupPage::FillGroups(const QString& dIndex)
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select GroupID, Remark from tmp485To232GroupInfo where DIndex=? "
                                            "order by GroupID"),
                      {dIndex}))
        return;
    // Stays in force to the end of the method, so neither the inserted rows nor setCurrentCell
    // start a read of a group's switches. The one call of strgrdGroupSelectCell below does that
    // once, after the group grid is complete.
    const QSignalBlocker quiet(strgrdGroup);
    while (query.next()) {
        const int row = strgrdGroup->rowCount();
        strgrdGroup->insertRow(row);
        SetRs485Cell(strgrdGroup, row, 0, query.value(0).toString());
        SetRs485Cell(strgrdGroup, row, 1, query.value(1).toString());
    }
    query.finish();
    if (strgrdGroup->rowCount() > 0)
        strgrdGroup->setCurrentCell(0, 0);
    // Called with an empty group grid too: the current row is then -1, and the call just empties
    // the switch grid.
    strgrdGroupSelectCell();
    FitColumns();
}

void TRs485GroupPage::strgrdGroupSelectCell()
{
    strgrdSwitchInfoOfCurGroup->setRowCount(0);
    const std::optional<TRs485ListedConverter> device = ChosenDevice(true);
    const int row = strgrdGroup->currentRow();
    if (!device || row < 0 || !strgrdGroup->item(row, 0))
        return;
    const int group = strgrdGroup->item(row, 0)->text().toInt();
    // When called from FillGroups, the caller already holds a guard, so EnterBusy and LeaveBusy
    // come in nested pairs. The host may not treat the first LeaveBusy as the end of the work.
    const TRs485Busy busy(host_);
    // The switch numbers are copied out and the query goes out of scope before the loads below
    // begin, so no result set is open while the converter is asked.
    std::vector<int> members;
    {
        TCachedQuery query;
        if (!RunStatement(query, QStringLiteral("select SwitchID from tmp485To232SwitchOfGroupInfo where DIndex=? "
                                                "and GroupID=? order by SwitchID"),
                          {device->DIndex, group}))
            return;
        while (query.next())
            members.push_back(query.value(0).toInt());
    }
    // The values of the group's switches not read yet come from the converter first.
    for (const int switchNo : members)
        if (!Load485To232Switch(device->SubNetID, device->DeviceID, device->DIndex, switchNo))
            break;
    TCachedQuery notes;
    for (const int switchNo : members) {
        const std::optional<TRs485Switch> row = Rs485SwitchRow(device->DIndex, switchNo);
        if (!row || !row->HasStatus || row->Status != 1)
            continue;   // on-only switches alone are grouped
        const int line = strgrdSwitchInfoOfCurGroup->rowCount();
        strgrdSwitchInfoOfCurGroup->insertRow(line);
        SetRs485Cell(strgrdSwitchInfoOfCurGroup, line, 0, QString::number(switchNo));
        SetRs485Cell(strgrdSwitchInfoOfCurGroup, line, 1, row->Remark);
        SetRs485Cell(strgrdSwitchInfoOfCurGroup, line, 2, row->StatusNote);
        SetRs485Cell(strgrdSwitchInfoOfCurGroup, line, 3, GetNoteFrmID(notes, "def485To232ShowStyle", row->ShowStyle));
        SetRs485Cell(strgrdSwitchInfoOfCurGroup, line, 4,
                     Rs485SwitchCommandText(device->DIndex, switchNo, true, row->ShowStyle));
        // The status test above lets only on-only switches through, so the Off column holds the
        // fixed "no Off command" text in each row.
        SetRs485Cell(strgrdSwitchInfoOfCurGroup, line, 5, QString::fromLatin1(Rs485NoOffCommand));
    }
    FitColumns();
}

void TRs485GroupPage::btnEditGroupClick()
{
    const std::optional<TRs485ListedConverter> device = ChosenDevice(true);
    if (!device)
        return;
    // Keeps a second click from opening another dialog while this one is being prepared or shown.
    btnEditGroup->setEnabled(false);
    auto [dialog, entry] = OpenFamilyDialog<I485To232GroupEntry>(Rs485GroupFormName, host_.Window());
    bool shown = false;
    {
        // The dialog reads the switches it lacks before it shows: the window, which owns it, stays open meanwhile.
        const TRs485Busy busy(host_);
        // ReceiveIntoDialog is not reached when the dialog offers no group entry. The guard ends
        // with this block, before exec, so the window is not held busy while the user works in the
        // dialog.
        shown = entry && ReceiveIntoDialog(*dialog, *entry, [&](I485To232GroupEntry& group) {
                    return group.ReceiveValueFrmSrcForm(device->Model, device->SubNetID, device->DeviceID, device->DIndex);
                });
    }
    if (shown) {
        dialog->exec();
        // Groups the dialog wrote are read back from the converter.
        if (entry->IsGroupSaved())
            mnuitemRefreshInGroupClick();
    }
    btnEditGroup->setEnabled(true);
}

void TRs485GroupPage::mnuitemRefreshInGroupClick()
{
    const std::optional<TRs485ListedConverter> device = ChosenDevice(true);
    if (!device)
        return;
    try {
        // With the stored groups gone, the HasRows test in cboDeviceInGroupClick finds nothing and
        // the converter is read again. If the delete fails, the grids keep what they show.
        if (Delete485To232GroupRows(device->DIndex))
            cboDeviceInGroupClick();
    } catch (const std::exception&) {
    }
}
