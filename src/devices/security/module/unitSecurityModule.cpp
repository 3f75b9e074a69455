/*
 * Runs the editor window for device type 3055: a tab widget with a device page, and the services
 * that page calls back for. An opening request passes from the registered entry to
 * ReceiveValueFrmSrcForm, which refills the device list, chooses the module and has the page read
 * it. The chosen module comes back through TakeDevice, and waits are counted by EnterBusy and
 * LeaveBusy. While that count is above zero the tab bar is off, and both closing and a new opening
 * request are refused. Grids registered here supply the control-target editor with rows and take
 * its changes back.
 */
#include "devices/security/module/unitSecurityModule.h"

#include "devices/security/module/unitSecurityDevicePage.h"
#include "foundation/zanConvert.h"
#include "foundation/zanLookup.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanBusyClose.h"
#include "ui/zanGridHelpers.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicConnection.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/zanComboHelpers.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanFormRegistry.h"
#include "ui/zanWaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr quint8 SecurityDeviceArea = 9;

} // namespace

TfrmsecurityModule::TfrmsecurityModule(QWidget* owner) : TZanFormOf<QWidget>(owner, SecurityModuleFormName)
{
    // An accepted close also deletes the window, so a pointer kept to it must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    pageQueControl = NewControl<QTabWidget>("pageQueControl", this);
    // The tab widget and the page are built before CreateForm, because SetFormCaptions uses both
    // pointers without a null check.
    tabsheetDevice = new TSecurityDevicePage(*this, pageQueControl);
    CreateForm();
    SetFormIcon(this, SecurityDeviceArea);
    FillDeviceLists();
    pageQueControl->setCurrentIndex(0);
    tabsheetDevice->SetControlsEnabled(true);
}

TfrmsecurityModule::~TfrmsecurityModule() = default;

void TfrmsecurityModule::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmsecurityModule", "00120"));
    pageQueControl->setTabText(pageQueControl->indexOf(tabsheetDevice),
                               GetLanguageText("frmsecurityModule", "00121"));
    tabsheetDevice->SetCaptions();
}

// Callers get no sign of a failure: with the connection closed nothing is touched, and an
// exception while reading is swallowed, so the list may still hold older items.
void TfrmsecurityModule::FillDeviceLists()
{
    if (!PublicConnection.isOpen())
        return;
    try {
        TCachedQuery query;
        FillDeviceComboByAreaOnQuery(query, tabsheetDevice->cboDeviceInDevice, SecurityDeviceArea, QString());
        // The refill drops any earlier choice, so a caller that needs a module has to choose it
        // after this call.
        tabsheetDevice->cboDeviceInDevice->setCurrentIndex(-1);
    } catch (...) {
        // A list that cannot be read stays as it is.
    }
}

void TfrmsecurityModule::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16, const QString& model)
{
    // A wait in progress still belongs to the current module, so a second request is turned away
    // before the labels or the list change under it.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), Caption());
        return;
    }
    try {
        FillDeviceLists();
        QComboBox* devices = tabsheetDevice->cboDeviceInDevice;
        tabsheetDevice->lblSubNetIDValue->setText(QString::number(subNetID));
        tabsheetDevice->lblDeviceIDValue->setText(QString::number(deviceID));
        tabsheetDevice->ModelValue->setText(model);
        // The list is searched for the text address-address-model: subnet 1, device 20 and model
        // AB give "1-20-AB". The model is filled in last, so a percent sign in it cannot be taken
        // for another placeholder.
        devices->setCurrentIndex(
            GetItemIndexIncboCtrl(devices, QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model), true, 0));
        // Called directly after the index is set, since the handler works on the item now chosen.
        tabsheetDevice->cboDeviceInDeviceClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmsecurityModule.ReceiveValueFrmSrcForm)"));
    }
    // Runs after a failure too, so the user ends on the device page either way.
    pageQueControl->setCurrentIndex(0);
}

// The text and the two address bytes are stored as given, without a check that they agree; the
// caller must pass values of one and the same module.
void TfrmsecurityModule::TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID)
{
    curDeviceText_ = deviceText;
    securitySubNetID_ = subNetID;
    securityDeviceID_ = deviceID;
}

// The map keeps a plain pointer and does not own the grid. Registering a list a second time
// replaces its earlier grid.
void TfrmsecurityModule::RegisterTargetGrid(TTargetCallerGrid list, TZanStringGrid* grid)
{
    targetGrids_[list] = grid;
}

TTargetGridRows TfrmsecurityModule::TargetGridRows(TTargetCallerGrid grid) const
{
    const auto found = targetGrids_.find(grid);
    return found == targetGrids_.end() ? TTargetGridRows() : GridRowTexts(found->second);
}

void TfrmsecurityModule::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows,
                                            const QList<int>& columns)
{
    const auto found = targetGrids_.find(grid);
    if (found != targetGrids_.end())
        TakeGridRowTexts(found->second, rows, columns);
}

// Rebuilds the module's address from the item text and opens the control-target editor on the
// given list. An empty item, a text with fewer than three parts, an address that is no number or a
// missing modify right ends the call silently.
void TfrmsecurityModule::OpenTargetEditorFor(const TSecurityTargetList& list)
{
    const QStringList fields = list.DeviceText.trimmed().split(u'-');
    if (fields.size() < 3 || !CanModify())
        return;
    const std::optional<int> subNetID = TextToInt(fields[0]);
    const std::optional<int> deviceID = TextToInt(fields[1]);
    // Checked while the values are still int: narrowed first, 256 would turn into 0 and address
    // another module.
    if (!subNetID || !deviceID || *subNetID < 0 || *subNetID > 255 || *deviceID < 0 || *deviceID > 255)
        return;
    // A model may contain hyphens itself, so the parts from the third on are joined again:
    // "1-20-AB-C" splits into four parts and gives the model "AB-C".
    const QString model = fields.mid(2).join(u'-');
    TTargetEditorEntry entry;
    entry.WayOfData = TWayOfData::Device;
    entry.ModelText = model;
    entry.SubNetID = quint8(*subNetID);
    entry.DeviceID = quint8(*deviceID);
    entry.DeviceType = GetDeviceTypeFrmModel(model, entry.SubNetID, entry.DeviceID, true);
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

// Holds may nest, so they are counted. With two nested holds the depth goes 0, 1, 2, 1, 0: the tab
// bar goes off at the first step and comes back at the last.
void TfrmsecurityModule::EnterBusy()
{
    if (busyDepth_++ == 0)
        pageQueControl->tabBar()->setEnabled(false);
}

// The test for a positive depth comes first, so a surplus call leaves the count at zero instead of
// driving it negative.
void TfrmsecurityModule::LeaveBusy()
{
    if (busyDepth_ > 0 && --busyDepth_ == 0)
        pageQueControl->tabBar()->setEnabled(true);
}

void TfrmsecurityModule::closeEvent(QCloseEvent* event)
{
    // Every page's wait runs inside one of its handlers: the window must not be freed under it.
    CloseUnlessBusy(this, event, IsBusy(), Caption());
}

void TfrmsecurityModule::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TfrmsecurityModule::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

void TfrmsecurityModule::ShowSecurityDateTime(const TSecurityDateTime& clock)
{
    tabsheetDevice->ShowSecurityDateTime(clock);
}

void RegisterSecurityModuleEditor()
{
    RegisterFormFactory(SecurityModuleFormName,
                        [](QWidget* owner) -> QWidget* { return new TfrmsecurityModule(owner); });
    RegisterDeviceEditor({SecurityDeviceArea},
                         {.FormName = SecurityModuleFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // A window of another class gives a null pointer here and the
                                  // request is dropped.
                                  if (auto* editor = dynamic_cast<TfrmsecurityModule*>(window))
                                      editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID,
                                                                     device.DeviceType, device.Model);
                              },
                          .DeviceTypes = {SecurityModuleType},
                          // The module is read on line only: the stored list opens none.
                          .Prepare = [](const TDeviceToOpen& device) { return device.FromDevice; },
                          .ShowNormal = true,
                          .BringToFront = true});
}
