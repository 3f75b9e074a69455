/*
 * Hosts the logic editor's four pages in one window and keeps them on one device. TakeDevice turns
 * a list entry such as "1-20-model" into the shared CurLogic... values, and pageChange brings that
 * entry to the page being shown. A page brackets each wait with a TLogicBusy, which drives the
 * EnterBusy and LeaveBusy count; while it is above zero the tab bar is disabled and closing or a
 * new entry is refused. Replies are passed straight on to the page that shows them.
 */
#include "devices/logic/pages/unitLogicDevice.h"

#include "familylinks/zanLogicWindowLinks.h"
#include "devices/logic/pages/unitLogicConfigPage.h"
#include "devices/logic/pages/unitLogicDevicePage.h"
#include "devices/logic/pages/unitLogicGroupPage.h"
#include "devices/logic/pages/unitLogicSysSetupPage.h"
#include "devices/logic/pages/unitLogicCityPanel.h"
#include "devices/logic/pages/zanLogicControlledGroups.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/protocol/zanLogicWorkData.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int StatusBarHeight = 22;
constexpr int GaugeWidth = 240;

} // namespace

// ---- Busy hold --------------------------------------------------------------------------------------------------

TLogicBusy::TLogicBusy(ILogicEditorHost& host, QWidget* control) : host_(host), control_(control)
{
    host_.EnterBusy();
    // The state is remembered before disabling, so a control that was already disabled stays so
    // afterwards, and nested holds on one control unwind to the outermost state.
    if (control_) {
        wasEnabled_ = control_->isEnabled();
        control_->setEnabled(false);
    }
}

TLogicBusy::~TLogicBusy()
{
    // Puts back the remembered state, overwriting any setEnabled made on the control during the
    // hold. As a destructor it also runs on early returns and exceptions, so the busy count stays
    // balanced.
    if (control_)
        control_->setEnabled(wasEnabled_);
    host_.LeaveBusy();
}

// ---- Window -----------------------------------------------------------------------------------------------------

TfrmLogicDevice::TfrmLogicDevice(QWidget* owner) : TZanFormOf<QWidget>(owner, LogicDeviceFormName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // These values are not members of the window and would carry over from an earlier one, so they
    // are reset before a page is built.
    CurHolidayKind = 0;
    CurHolidayIndex = 0;
    ResetLogicWorkData();

    page = NewControl<QTabWidget>("page", this);
    // The pages are created in the order of the tab indexes SetFormCaptions uses: 0 device, 1
    // logic table, 2 system setup, 3 controlled groups. ReceiveValueFrmSrcForm relies on index 0
    // too.
    tabsheetDevice = new TLogicDevicePage(*this, page);

    stabar = NewControl<QStatusBar>("stabar", this);
    stabar->setSizeGripEnabled(false);
    stabarPanel0 = new QLabel(stabar);
    stabar->addWidget(stabarPanel0, 1);
    stabarPanel1 = new QLabel(stabar);
    stabar->addWidget(stabarPanel1, 1);
    stabarPanel2 = new QLabel(stabar);
    stabar->addWidget(stabarPanel2, 1);
    gamy = NewControl<TGauge>("gamy", stabar);
    gamy->setFixedWidth(GaugeWidth);
    stabar->addPermanentWidget(gamy);
    gamy->hide();
    tabsheetConfig = new TLogicConfigPage(*this, page);
    tabsheetSysSetup = new TLogicSysSetupPage(*this, page);
    TabControlledGroup = new TLogicGroupPage(*this, page);

    CreateForm();
    DeclareOverlap(tabsheetConfig->scrbox, tabsheetConfig->lsvMember);
    // The city panel is shown in front of the location; the angle lists sit in the gaps of their methods' texts.
    for (QWidget* covered : {static_cast<QWidget*>(tabsheetSysSetup->grpLatitudeAndLongitudeSetup),
                             static_cast<QWidget*>(tabsheetSysSetup->gbBroadCaseTime)})
        DeclareOverlap(tabsheetSysSetup->panelCityInfo, covered);
    for (int i = 0; i < 4; ++i)
        for (int method : {5, 6})
            DeclareOverlap(tabsheetSysSetup->seditAtan[std::size_t(i)],
                           tabsheetSysSetup->rgroupMethodItems[std::size_t(method)]);
    SetFormIcon(this, TLogicDevicePage::LogicDeviceArea);
    // findChildren sees only buttons that already exist, so this loop has to stay after the pages
    // are built.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    tabsheetDevice->FillDeviceList(QString());
    tabsheetDevice->ApplyRights();
    tabsheetConfig->FillDeviceList(QString());
    tabsheetConfig->ApplyRights();
    tabsheetSysSetup->FillDeviceList(QString());
    tabsheetSysSetup->ApplyRights();
    TabControlledGroup->FillDeviceList(QString());
    // Connected last because QTabWidget emits currentChanged when its first tab is added, at a
    // time when the page pointers pageChange compares are not yet set.
    connect(page, &QTabWidget::currentChanged, this, [this] { pageChange(); });
}

TfrmLogicDevice::~TfrmLogicDevice() = default;

void TfrmLogicDevice::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmLogicDevice", "09114"));
    page->setTabText(0, GetLanguageText("frmLogicDevice", "09115"));
    page->setTabText(1, GetLanguageText("frmLogicDevice", "09120"));
    tabsheetConfig->SetCaptions();
    page->setTabText(2, GetLanguageText("frmTimer", "04706"));
    page->setTabText(3, GetLanguageText("frmLogicDevice", "09128"));
}

void TfrmLogicDevice::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar is placed by hand on each resize: in a window 600 high it starts at y = 578.
    stabar->setGeometry(0, height() - StatusBarHeight, width(), StatusBarHeight);
}

void TfrmLogicDevice::closeEvent(QCloseEvent* event)
{
    // A page's wait runs inside one of its handlers: the window must not be freed under it.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99908"), windowTitle());
        event->ignore();
        return;
    }
    // Only an accepted close gets here, so a refused one leaves the records and flags to the page
    // that is still waiting. With WA_DeleteOnClose the accepted close also frees the window.
    ClearLogicDrawingRecords();
    ClearHolidayReadFlags();
    QWidget::closeEvent(event);
}

void TfrmLogicDevice::RefuseWhileBusy()
{
    ShowMessageBox(GetLanguageText("public", "99950"), windowTitle());
}

// ---- Entry and device -------------------------------------------------------------------------------------------

void TfrmLogicDevice::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model,
                                             quint16 deviceType)
{
    // Taking another device now would change the CurLogic... values under the handler that is
    // still waiting for its reply.
    if (IsBusy()) {
        RefuseWhileBusy();
        return;
    }
    try {
        // A provisional type, which ApplyRights below already consults; once the entry is taken,
        // TakeDevice replaces it with the type found from the model.
        CurLogicDeviceType = deviceType;
        page->setCurrentIndex(0);
        tabsheetDevice->FillDeviceList(QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model.trimmed()));
        tabsheetDevice->ApplyRights();
        tabsheetDevice->cboDeviceInDeviceClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmLogicDevice.ReceiveValueFrmSrcForm)"));
    }
}

bool TfrmLogicDevice::TakeDevice(const QString& entry)
{
    // The first two fields are the address and the rest is the model, joined again because it may
    // contain hyphens: "1-20-AB-C" gives 1, 20 and "AB-C". A missing field reads as empty text and
    // fails toInt, so "1-20" is refused. Ranges are checked before the casts, since 256 would wrap
    // to 0 in a quint8. On refusal no CurLogic... value has changed.
    const QStringList fields = entry.trimmed().split(QLatin1Char('-'));
    bool subOk = false;
    bool deviceOk = false;
    const int subNetID = fields.value(0).toInt(&subOk);
    const int deviceID = fields.value(1).toInt(&deviceOk);
    if (fields.size() < 3 || !subOk || !deviceOk || subNetID < 0 || subNetID > 255 || deviceID < 0 || deviceID > 255)
        return false;
    const QString model = fields.mid(2).join(QLatin1Char('-'));
    CurLogicSubNetID = quint8(subNetID);
    CurLogicDeviceID = quint8(deviceID);
    CurLogicModel = model;
    CurLogicDeviceType = GetDeviceTypeFrmModel(model, CurLogicSubNetID, CurLogicDeviceID, true);
    // The trimmed text doubles as the sign that a device is taken and as the key pageChange
    // compares with the other pages' lists.
    CurLogicDeviceText = entry.trimmed();
    setWindowTitle(GetDescribeFrmDeviceType(CurLogicDeviceType));
    return true;
}

void TfrmLogicDevice::DeviceMoved(const QString& newEntry)
{
    // After the list shows the new address, TakeDevice updates the shared values, so later writes
    // go there and pageChange notices that other pages still show the old entry.
    tabsheetDevice->FillDeviceList(newEntry);
    TakeDevice(newEntry);
}

void TfrmLogicDevice::pageChange()
{
    // The logic-table page takes the window's device when its list shows another one; the controlled-group page
    // only shows it.
    if (CurLogicDeviceText.isEmpty())
        return;
    if (page->currentWidget() == TabControlledGroup) {
        TabControlledGroup->FillDeviceList(CurLogicDeviceText);
        return;
    }
    if (page->currentWidget() == tabsheetSysSetup) {
        // An equal entry means the page already shows this device and is not read again. Otherwise
        // the list gets the entry before the click handler is called.
        if (tabsheetSysSetup->cboDeviceInSys->currentText().trimmed() == CurLogicDeviceText)
            return;
        tabsheetSysSetup->FillDeviceList(CurLogicDeviceText);
        tabsheetSysSetup->cboDeviceInSysClick();
        return;
    }
    // The device page leaves here as well, so returning to it neither refills its list nor reads
    // the device.
    if (page->currentWidget() != tabsheetConfig)
        return;
    if (tabsheetConfig->cboDeviceInConfig->currentText().trimmed() == CurLogicDeviceText)
        return;
    tabsheetConfig->FillDeviceList(CurLogicDeviceText);
    tabsheetConfig->cboDeviceInConfigClick();
}

void TfrmLogicDevice::ShowStatus(int panel, const QString& text)
{
    QLabel* const panels[] = {stabarPanel0, stabarPanel1, stabarPanel2};
    if (panel >= 0 && panel < 3)
        panels[panel]->setText(text);
}

// ---- Busy state -------------------------------------------------------------------------------------------------

void TfrmLogicDevice::EnterBusy()
{
    // Holds may nest: with two of them the count goes 0, 1, 2, 1, 0, and the tab bar changes only
    // on the first step up and the last step down.
    if (busyDepth_++ == 0)
        page->tabBar()->setEnabled(false);
}

void TfrmLogicDevice::LeaveBusy()
{
    // The guard ignores a leave without an enter; a count of -1 would make the next EnterBusy miss
    // its zero and leave the tabs enabled during a wait.
    if (busyDepth_ > 0 && --busyDepth_ == 0)
        page->tabBar()->setEnabled(true);
}

// ---- Replies ----------------------------------------------------------------------------------------------------

void TfrmLogicDevice::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TfrmLogicDevice::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

void TfrmLogicDevice::ShowDeviceNetInfo(const TDeviceNetInfo& info)
{
    tabsheetDevice->ShowDeviceNetInfo(info);
}

void TfrmLogicDevice::ShowDeviceClock(const TLogicDeviceClock& clock)
{
    tabsheetSysSetup->ShowDeviceClock(clock);
}

void TfrmLogicDevice::ShowLocation(const TLogicLocationView& location)
{
    tabsheetSysSetup->ShowLocation(location);
}

// The logic-table page reads the flag from LogicDeviceEnableFlag after its request: keep it there too.
void TfrmLogicDevice::ShowDeviceEnable(bool enabled)
{
    LogicDeviceEnableFlag = enabled ? 1 : 0;
    tabsheetConfig->chkDeviceEnable->setChecked(enabled);
}

// ---- Controlled groups ------------------------------------------------------------------------------------------

bool TfrmLogicDevice::ReadControlledGroupMembers(quint16 groupNo)
{
    return ReadLogicGroupMembers(groupNo);
}

TLogicGroupMembers TfrmLogicDevice::ControlledGroupMembers() const
{
    return LogicGroupMembersInWork();
}

QString TfrmLogicDevice::GetLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo)
{
    return ReadLogicGroupRemarkText(subNetID, deviceID, groupNo);
}

void TfrmLogicDevice::SetControlledGroupMember(const TLogicGroupMemberRecord& member)
{
    KeepWrittenLogicGroupMember(member);
}

// ---- Registration -----------------------------------------------------------------------------------------------

void RegisterLogicEditor()
{
    RegisterFormFactory(LogicDeviceFormName, [](QWidget* owner) -> QWidget* { return new TfrmLogicDevice(owner); });
    RegisterDeviceEditor({TLogicDevicePage::LogicDeviceArea},
                         {.FormName = LogicDeviceFormName,
                          .Entry = [](QWidget* window, const TDeviceToOpen& device) {
                              // A window of another class gives null here and the entry is
                              // dropped.
                              if (auto* editor = dynamic_cast<TfrmLogicDevice*>(window))
                                  editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID, device.Model,
                                                                 device.DeviceType);
                          }});
}
