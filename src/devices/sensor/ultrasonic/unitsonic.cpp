/*
 * Assembles the editor window for ultrasonic sensors from eight tab pages and passes data between
 * them. A device arrives through the registered entry function, is made the window's current one,
 * and is then shown on the device page and chosen in its list. Values from replies come in through
 * the window's Show and Set methods, which forward them to the page that displays them, sometimes
 * to two. Dialogs opened from a page talk to the window as well, and it routes their questions to
 * the receive or logic page. The pages also borrow captions from one another through it, so it
 * depends on their order of creation and captioning.
 */
#include "devices/sensor/ultrasonic/unitsonic.h"

#include "devices/sensor/area30/pages/unitSensorsHDevicePage.h"
#include "devices/sensor/area30/pages/unitSensorsHFirePage.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/area30/pages/unitSensorsHSimulationPage.h"
#include "devices/sensor/ultrasonic/unitsonicIRReceivePage.h"
#include "devices/sensor/ultrasonic/unitsonicIRSendPage.h"
#include "devices/sensor/ultrasonic/unitsonicLogicPage.h"
#include "devices/sensor/ultrasonic/unitsonicRelayPage.h"
#include "devices/sensor/ultrasonic/unitsonicSettingsPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>

namespace {

// The dry contacts' remark items, which the settings page shows as well.
constexpr int DryContactItems = 2;

// Every list names the ultrasonic sensors only.
const QString UltrasonicListClause = QStringLiteral(" and defDeviceType.DeviceType=? ");

} // namespace

// Builds the pages first, then the form, and only then the parts that need finished controls. The
// order of the AddPage calls fixes the tab indexes that PageCaption translates, so moving a page
// means changing that switch too.
TfrmUltrasonic::TfrmUltrasonic(QWidget* owner) : TSensorsHEditorWindow(owner, UltrasonicFormName, true)
{
    tabsheetDevice = new TSensorsHDevicePage(*this, pageCurtain);
    AddPage(tabsheetDevice);
    tabIRsend = new TUltrasonicIRSendPage(*this, pageCurtain);
    AddPage(tabIRsend);
    // This page works with the window's KeyModes, the same array that AllKeyModes and
    // SetAllKeyModes expose to the key-mode dialog.
    tabReceive = new TUltrasonicIRReceivePage(*this, KeyModes, gauge, pageCurtain);
    AddPage(tabReceive);
    tabdetail = new TUltrasonicSettingsPage(*this, pageCurtain);
    AddPage(tabdetail);
    tabLogic = new TUltrasonicLogicPage(*this, *this, pageCurtain);
    AddPage(tabLogic);
    // Items 3 and 4 are named as the logic page names the IR and ultrasonic conditions.
    tabsecu = new TSensorsHFirePage(*this, pageCurtain, UltrasonicSensorFireModel([this](int item) {
        // Items count from 1 and the check boxes from 0, so item 3 reads chbLogic[2]. The lambda
        // reads through tabLogic, which is why the logic page is created before the fire page; an
        // item outside the boxes gets an empty name.
        return item >= 1 && item <= int(tabLogic->chbLogic.size()) ? tabLogic->chbLogic[std::size_t(item - 1)]->text()
                                                                  : QString();
    }));
    AddPage(tabsecu);
    tabRelays = new TUltrasonicRelayPage(*this, pageCurtain);
    AddPage(tabRelays);
    tabtest = new TSensorsHSimulationPage(*this, pageCurtain, UltrasonicSensorSimulationModel());
    AddPage(tabtest);

    // The fire page shows one of its two zone kinds at a time, in the same place.
    DeclareOverlap(tabsecu->rgp24securityMode.Group, tabsecu->grpOtherSet);
    // The overlap is declared before the form is created; the bar values, grid layouts and column
    // widths below are set on the created form.
    CreateForm();
    tabdetail->ShowBarValues();
    tabLogic->LayOutGrids();
    tabReceive->LayOutGrids();
    tabRelays->LayOutGrid();
    LayOutGridColumns(tabsecu->strgdetailInsecu, {0.13, 0.37, 0.48});
    // The value labels show the track bars' positions (the layout file gives them no caption).
    for (int tag = 0; tag < tabtest->Sensors(); ++tag)
        tabtest->trbtestChange(tag);
    SetFormIcon(this, SensorsHDeviceArea);
    // An empty entry fills the lists without naming a device to choose; a device comes later
    // through ReceiveValueFrmSrcForm.
    FillDeviceLists(QString());
    ApplyRights();
    stabarPanel0->setText(PageCaption(0));
    FinishFrame();
}

TfrmUltrasonic::~TfrmUltrasonic() = default;

// Gives a tab's title, which serves both as the tab text and as the status bar text. The text keys
// do not follow the tab order: tab 1 uses 00009 and tab 3 uses 00005. An index outside 0 to 7
// gives an empty title.
QString TfrmUltrasonic::PageCaption(int index) const
{
    // By the pages' fixed tab order.
    switch (index) {
    case 0: return GetLanguageText("frmsensorH", "00004");
    case 1: return GetLanguageText("frmsensorH", "00009");
    case 2: return GetLanguageText("frmsensorH", "00010");
    case 3: return GetLanguageText("frmsensorH", "00005");
    case 4: return GetLanguageText("frmsensorH", "00006");
    case 5: return GetLanguageText("frmsensorH", "00007");
    case 6: return GetLanguageText("frmsensorH", "00011");
    case 7: return GetLanguageText("frmsensorH", "00008");
    default: return {};
    }
}

void TfrmUltrasonic::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmUltrasonic", "00001"));
    for (int index = 0; index < pageCurtain->count(); ++index)
        pageCurtain->setTabText(index, PageCaption(index));
    N1->setText(GetLanguageText("public", "99830"));
    tabIRsend->SetCaptions();
    tabReceive->SetCaptions();
    tabLogic->SetCaptions();
    // Captioned after the logic page, because the fire page's model takes item names from the
    // logic page's check boxes; the other way round it could pick up texts of the previous
    // language.
    tabsecu->SetCaptions();
    tabRelays->SetCaptions();
    // The value labels are rewritten from the track bars' positions, which a change of captions
    // leaves alone.
    for (int tag = 0; tag < tabtest->Sensors(); ++tag)
        tabtest->trbtestChange(tag);
}

// ---- Entry and device -------------------------------------------------------------------------------------------

void TfrmUltrasonic::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                            const QString& model)
{
    // A running operation still belongs to the current device, so a new one is refused before
    // anything is changed.
    if (IsBusy()) {
        RefuseWhileBusy();
        return;
    }
    try {
        const TSensorsHDevice device{true, subNetID, deviceID, model.trimmed(),
                                     SensorsHDeviceEntry(subNetID, deviceID, model.trimmed())};
        // The window's device is set before the pages and rights are updated, since DevText below
        // reads it back.
        SetDevice(device.Text, subNetID, deviceID, deviceType);
        tabsheetDevice->ShowDevice(device);
        ApplyRights();
        // The lists name the devices found until now; the entry's device is chosen when it is one of them.
        FillDeviceLists(QString());
        // The click handler runs only if the device is in the list. Setting the list from code is
        // not a user's choice, so the handler has to be called explicitly.
        if (ShowSensorsHDevice(tabsheetDevice->cboDeviceInDevice, DevText()))
            tabsheetDevice->cboDeviceInDeviceClick();
        pageCurtain->setCurrentIndex(0);
    } catch (const std::exception& e) {
        // Errors end here in a message box instead of passing on to whoever opened the editor;
        // steps done before the error stay done.
        ShowErrorBox(e, QStringLiteral("(TfrmUltrasonic.ReceiveValueFrmSrcForm)"));
    }
}

void TfrmUltrasonic::ShowTakenDevice(const TSensorsHDevice& device)
{
    tabsheetDevice->ShowDevice(device);
}

void TfrmUltrasonic::DeviceMoved(const QString& newEntry)
{
    // The lists are refilled first, so that the device's new entry is already in them when it is
    // taken as the current one.
    FillDeviceLists(newEntry);
    TakeDevice(newEntry);
}

void TfrmUltrasonic::FillDeviceLists(const QString& entry)
{
    for (ISensorsHPage* page : Pages()) {
        // Without an open database the lists keep their items, and the entry is still looked for
        // among those.
        if (PublicConnection.isOpen()) {
            TCachedQuery query;
            // The bound type fills the placeholder in UltrasonicListClause and keeps other sensors
            // of the same area out of the lists.
            FillDeviceComboByAreaOnQuery(query, page->DeviceList(), SensorsHDeviceArea, UltrasonicListClause,
                                         {UltrasonicSensorType});
        }
        ShowSensorsHDevice(page->DeviceList(), entry);
    }
}

void TfrmUltrasonic::ApplyRights()
{
    tabsheetDevice->ApplyRights();
    tabIRsend->ApplyRights();
    tabReceive->ApplyRights();
    tabdetail->ApplyRights();
    tabLogic->ApplyRights();
    tabsecu->ApplyRights();
    tabRelays->ApplyRights();
    tabtest->ApplyRights();
}

// ---- Pages ------------------------------------------------------------------------------------------------------

void TfrmUltrasonic::PageShown(int index)
{
    stabarPanel0->setText(PageCaption(index));
}

// ---- What the replies hand the window -------------------------------------------------------------------------

void TfrmUltrasonic::ShowItemRemark(int item, const QString& remark)
{
    // Items 1 and 2 are the dry contacts and go to two pages; the fire page gets the remark for
    // every item number.
    if (item >= 1 && item <= DryContactItems)
        tabdetail->ShowDryContactRemark(item, remark);
    tabsecu->ShowItemRemark(item, remark);
}

void TfrmUltrasonic::ShowEnableFlags(const std::vector<bool>& enabled)
{
    tabdetail->ShowEnableFlags(enabled);
}

void TfrmUltrasonic::ShowCompensation(const TSensorsHCompensation& values)
{
    tabdetail->ShowCompensation(values);
}

void TfrmUltrasonic::ShowLiveStatus(const TUltrasonicLiveStatus& status)
{
    // The status is kept in the window as well as shown, so it remains available after this call.
    LiveStatus = status;
    tabdetail->ShowLiveStatus(status);
    // Two readings a label, a blank line apart, each after the settings page's caption of it.
    const QString apart = QStringLiteral("\r\n\r\n\r\n");
    const QString is = GetLanguageText("Menu", "00006");
    // Three texts are passed on, each with two readings: temperature and brightness, IR and
    // ultrasonic, and the two dry contacts. The first two borrow their captions from the settings
    // page's labels, the third from the logic page's check boxes. UltrasonicCondition values index
    // chbLogic directly, unlike the fire page's items, which count from 1.
    tabLogic->ShowStatusTexts(
        tabdetail->lbcurTemp->text() + status.TemperatureText + apart + tabdetail->lbCurLux->text()
            + status.BrightnessText,
        tabdetail->lbIRsensor->text() + status.IRSensorText + apart + tabdetail->lbUtrasonic->text()
            + status.UltrasonicText,
        tabLogic->chbLogic[std::size_t(UltrasonicCondition::DryContact1)]->text() + is + status.DryContact1Text + apart
            + tabLogic->chbLogic[std::size_t(UltrasonicCondition::DryContact2)]->text() + is
            + status.DryContact2Text);
}

quint8 TfrmUltrasonic::CurCodeIndex() const
{
    // The IR send page holds the current code index; the window keeps no copy that could differ
    // from it.
    return tabIRsend->CurCodeIndex();
}

void TfrmUltrasonic::SetCodeCount(quint8 codeCount, quint8 nextCodeIndex)
{
    tabIRsend->SetCodeCount(codeCount, nextCodeIndex);
}

void TfrmUltrasonic::ShowCodeSpace(const QString& text)
{
    tabIRsend->ShowCodeSpace(text);
}

void TfrmUltrasonic::ShowPowerOnDelay(int seconds)
{
    tabLogic->ShowPowerOnDelay(seconds);
}

void TfrmUltrasonic::ShowSimulation(const TSensorsHSimulation& simulation)
{
    tabtest->ShowSimulation(simulation);
}

quint8 TfrmUltrasonic::CurRelayNo() const
{
    return tabRelays->CurRelayNo();
}

void TfrmUltrasonic::ShowKeyRemark(int row, const QString& remark)
{
    tabReceive->ShowKeyRemark(row, remark);
}

// ---- What the logic page asks of the window ---------------------------------------------------------------------

bool TfrmUltrasonic::IsSensorEnabled(int sensor) const
{
    // Sensors count from 1, so sensor 1 is chbsensor[0]. The answer is the tick as it stands on
    // the settings page, including one the user has just changed; a number outside the boxes
    // counts as not enabled.
    return sensor >= 1 && sensor <= int(tabdetail->chbsensor.size())
           && tabdetail->chbsensor[std::size_t(sensor - 1)]->isChecked();
}

QString TfrmUltrasonic::LiveStatusCaption() const
{
    return tabdetail->grpSceIndetail->title();
}

QString TfrmUltrasonic::EnablesCaption() const
{
    return tabdetail->grpothers->title();
}

QString TfrmUltrasonic::SensorCaption(int sensor) const
{
    // The names come from the simulation page's check boxes, again counted from 1; a number beyond
    // them gives an empty text.
    return sensor >= 1 && sensor <= int(tabtest->chbTest.size()) ? tabtest->chbTest[std::size_t(sensor - 1)]->text()
                                                                  : QString();
}

// ---- The control-target editor's caller ---------------------------------------------------------------------------

TTargetGridRows TfrmUltrasonic::TargetGridRows(TTargetCallerGrid grid) const
{
    // Key targets live on the receive page and the other grids on the logic page.
    // TakeTargetGridRows must split them the same way, or edited rows would return to a different
    // grid than they came from.
    if (grid == TTargetCallerGrid::KeyTargets)
        return tabReceive->TargetRows();
    return tabLogic->TargetGridRows(grid);
}

void TfrmUltrasonic::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns)
{
    if (grid == TTargetCallerGrid::KeyTargets)
        tabReceive->TakeTargetRows(rows, columns);
    else
        tabLogic->TakeTargetGridRows(grid, rows, columns);
}

void TfrmUltrasonic::RefreshTargets(TTargetCallerGrid grid)
{
    tabLogic->RefreshTargets(grid);
}

// Chooses the page by the current tab instead of by a grid argument. The receive page can supply
// only the caption of its target button and answers other requests with an empty text; on any
// other tab the logic page answers.
QString TfrmUltrasonic::TargetCallerText(TTargetCallerText which) const
{
    // The editor is modal: the page shown is the one that opened it.
    if (pageCurtain->currentWidget() == tabReceive)
        return which == TTargetCallerText::TargetButton ? tabReceive->bitbtnEditObjectInReceiver->text() : QString();
    return tabLogic->TargetCallerText(which);
}

// ---- The key-remark and key-mode dialogs' caller ---------------------------------------------------------------

std::vector<TRemoterKeyRow> TfrmUltrasonic::RemoterKeyRows() const
{
    return tabReceive->RemoterKeyRows();
}

void TfrmUltrasonic::SetRemoterKeyRemarks(const QStringList& remarks)
{
    tabReceive->SetRemoterKeyRemarks(remarks);
}

void TfrmUltrasonic::SetRemoterKeyRows(const std::vector<TRemoterKeyRow>& rows)
{
    tabReceive->SetRemoterKeyRows(rows);
}

QString TfrmUltrasonic::KeyRemarkButtonCaption() const
{
    return tabReceive->bitbtnEditKeyRemarkInReceiver->text();
}

QString TfrmUltrasonic::KeyModeButtonCaption() const
{
    return tabReceive->bitbtnSetModeNew->text();
}

QByteArray TfrmUltrasonic::PageKeyModes() const
{
    // These are the modes held by the receive page itself, while AllKeyModes below returns the
    // window's whole KeyModes array.
    return tabReceive->PageKeyModes;
}

QByteArray TfrmUltrasonic::AllKeyModes() const
{
    // This QByteArray constructor copies the bytes, so a dialog can change its array freely;
    // nothing reaches KeyModes until SetAllKeyModes is called.
    return QByteArray(reinterpret_cast<const char*>(KeyModes.data()), int(KeyModes.size()));
}

void TfrmUltrasonic::SetAllKeyModes(const QByteArray& modes)
{
    // Stops at the shorter of the two: a short array leaves the remaining modes as they were, and
    // surplus bytes are ignored. The cast to quint8 keeps values above 127 intact where char is
    // signed.
    for (int i = 0; i < modes.size() && i < int(KeyModes.size()); ++i)
        KeyModes[std::size_t(i)] = quint8(modes[i]);
}

void TfrmUltrasonic::ShowKeyModeTexts(const QStringList& texts)
{
    tabReceive->ShowKeyModeTexts(texts);
}

void TfrmUltrasonic::ReloadKeyPage()
{
    // Runs the page's own handler, so a reload takes the same path as choosing the device there.
    tabReceive->cboDeviceInReceiverClick();
}

void TfrmUltrasonic::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TfrmUltrasonic::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

// ---- Registration -----------------------------------------------------------------------------------------------

void RegisterUltrasonicEditor()
{
    // The factory only builds the window; the device to edit reaches it separately through the
    // entry function registered below.
    RegisterFormFactory(UltrasonicFormName, [](QWidget* owner) -> QWidget* { return new TfrmUltrasonic(owner); });
    // Every area-30 type without an editor of its own: the multi-function sensor registers its type.
    RegisterDeviceEditor({SensorsHDeviceArea},
                         {.FormName = UltrasonicFormName, .Entry = [](QWidget* window, const TDeviceToOpen& device) {
                              // The entry function receives a plain QWidget, so the cast confirms
                              // the window's type; for a window of another class nothing happens.
                              if (auto* editor = dynamic_cast<TfrmUltrasonic*>(window))
                                  editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID, device.DeviceType,
                                                                 device.Model);
                          }});
}
