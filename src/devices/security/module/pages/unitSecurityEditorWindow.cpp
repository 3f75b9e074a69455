/*
 * Keeps what the pages of a security editor share: one device, a map of target grids and a busy
 * count over the tab bar. On a page change TakeDevicePageModule reads the device page's item and
 * stores it through TakeDevice, and the pages read it back through the host interface. Grids
 * registered by list are looked up when rows are asked for or handed back. tabsheetDevice is null
 * until the derived editor sets it, so nothing that reaches through it may run earlier.
 */
#include "devices/security/module/pages/unitSecurityEditorWindow.h"

#include "devices/security/module/pages/unitSecurityDevicePage.h"
#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/pages/unitSecurityListedDevice.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/grids/zanGridHelpers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

TSecurityEditorWindow::TSecurityEditorWindow(QWidget* owner, const QString& formName)
    : TZanFormOf<QWidget>(owner, formName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    pageQueControl = NewControl<QTabWidget>("pageQueControl", this);
}

void TSecurityEditorWindow::FillDeviceLists(const std::vector<QComboBox*>& pageLists)
{
    QList<QComboBox*> lists{tabsheetDevice->cboDeviceInDevice};
    lists.append(QList<QComboBox*>(pageLists.begin(), pageLists.end()));
    FillAreaDeviceLists(lists, DeviceArea::Security);
}

void TSecurityEditorWindow::ChooseModule(quint8 subNetID, quint8 deviceID, const QString& model)
{
    tabsheetDevice->lblSubNetIDValue->setText(QString::number(subNetID));
    tabsheetDevice->lblDeviceIDValue->setText(QString::number(deviceID));
    tabsheetDevice->ModelValue->setText(model);
    ChooseDeviceItem(tabsheetDevice->cboDeviceInDevice, subNetID, deviceID, model);
    // The handler is called directly once the item is chosen, because it works on the list's
    // current item.
    tabsheetDevice->cboDeviceInDeviceClick();
}

void TSecurityEditorWindow::TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID)
{
    deviceText_ = deviceText;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
}

QString TSecurityEditorWindow::TakeDevicePageModule()
{
    const QString deviceText = tabsheetDevice->cboDeviceInDevice->currentText().trimmed();
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOfText(deviceText);
    // The text is stored even when it names no module, so a text in CurDeviceText does not prove
    // there is a module; callers parse it again.
    TakeDevice(deviceText, module ? module->SubNetID : 0, module ? module->DeviceID : 0);
    return deviceText;
}

void TSecurityEditorWindow::RegisterTargetGrid(TTargetCallerGrid list, TZanStringGrid* grid)
{
    // The map does not own the grid, and registering a list a second time replaces the earlier
    // one.
    targetGrids_[list] = grid;
}

TTargetGridRows TSecurityEditorWindow::TargetGridRows(TTargetCallerGrid grid) const
{
    // A lookup with find adds no null entry for an unregistered list, which simply gives no rows.
    const auto found = targetGrids_.find(grid);
    return found == targetGrids_.end() ? TTargetGridRows() : GridRowTexts(found->second);
}

void TSecurityEditorWindow::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows,
                                               const QList<int>& columns)
{
    const auto found = targetGrids_.find(grid);
    if (found != targetGrids_.end())
        TakeGridRowTexts(found->second, rows, columns);
}

void TSecurityEditorWindow::OpenTargetEditorFor(const TSecurityTargetList& list)
{
    // The module comes from the list's own item, not from the shared device, since each page has a
    // device list of its own.
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOfText(list.DeviceText);
    if (!module || !CanModify())
        return;
    TTargetEditorEntry entry = ListedDeviceTargetEntry(list.DeviceText, {module->SubNetID, module->DeviceID});
    // For example, the vacation OFF list of area 2 gives ListSelector 4, KeyNo 2 and OnListFlag 1.
    entry.ListSelector = list.ListNo;
    entry.KeyNo = list.Area;
    entry.KeyMode = list.Mode;
    entry.OnListFlag = list.OnList;
    entry.RowToSelect = list.RowToSelect;
    try {
        OpenTargetEditor(this, entry);
    } catch (const std::exception&) {
        // The editor has said what went wrong.
    }
}

void TSecurityEditorWindow::EnterBusy()
{
    // Each call needs its LeaveBusy; TSecurityHostBusy pairs them even on an early return or
    // exception.
    busy_.Enter(pageQueControl);
}

void TSecurityEditorWindow::LeaveBusy()
{
    busy_.Leave(pageQueControl);
}

void TSecurityEditorWindow::closeEvent(QCloseEvent* event)
{
    // Every page's wait runs inside one of its handlers: the window must not be freed under it.
    CloseUnlessBusy(this, event, IsBusy(), Caption());
}

void TSecurityEditorWindow::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TSecurityEditorWindow::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

void TSecurityEditorWindow::ShowSecurityDateTime(const TSecurityDateTime& clock)
{
    tabsheetDevice->ShowSecurityDateTime(clock);
}
