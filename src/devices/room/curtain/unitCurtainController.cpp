/*
 * Hosts the four curtain pages in one window and keeps the device they share. A page that has
 * found its device calls TakeDevice, which stores list text, address and type; type and auto-run
 * flag together then decide which tabs are shown. When the tab changes, the stored text goes to
 * the list page entered, so it opens on the same device. Replies travel the other way, from the
 * window to the page that displays them. Pages mark their waits with EnterBusy and LeaveBusy, and
 * meanwhile the window takes no new device from the main window.
 */
#include "devices/room/curtain/unitCurtainController.h"

#include "devices/room/curtain/unitCurtainAirPage.h"
#include "devices/room/curtain/unitCurtainChannelPage.h"
#include "devices/room/curtain/unitCurtainDevicePage.h"
#include "devices/room/curtain/unitCurtainModulePage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QTabWidget>

namespace {

// Icon, device lists and registration share this number; if they differed, the window could be
// opened for devices its own lists do not hold.
constexpr quint8 CurtainDeviceArea = 5;

} // namespace

TfrmCurtainController::TfrmCurtainController(QWidget* owner) : TZanFormOf<QWidget>(owner, CurtainControllerFormName)
{
    // An accepted close deletes the window together with its pages, which is why closeEvent has to
    // look at the busy state first.
    setAttribute(Qt::WA_DeleteOnClose);
    pageCurtain = NewControl<QTabWidget>("pageCurtain", this);
    tabsheetDevice = new TCurtainDevicePage(*this, pageCurtain);
    tabsheetConfig = new TCurtainChannelPage(*this, pageCurtain);
    tabAirCon = new TCurtainAirPage(*this, pageCurtain);
    tabACAutoSet = new TCurtainModulePage(*this, pageCurtain);
    CreateForm();
    // The mode time is chosen in minutes or in seconds: one of the two lists is shown at a time.
    DeclareOverlap(tabAirCon->cboModeTime, tabAirCon->cboModeTime1);
    SetFormIcon(this, CurtainDeviceArea);
    FillDeviceLists();
    pageCurtain->setCurrentIndex(0);
    // Set by hand, because the tab signal that normally keeps it up to date is not connected yet.
    currentPage_ = tabsheetDevice;
    tabsheetDevice->SetControlsEnabled(true);
    ShowPagesByDeviceType();
    // Connected last, so that the tab changes made during construction do not run a page's Enter
    // before a device has been chosen.
    connect(pageCurtain, &QTabWidget::currentChanged, this, [this](int index) { pageCurtainChange(index); });
}

TfrmCurtainController::~TfrmCurtainController() = default;

// Needs all four pages to exist. Each tab is found by its page, so the captions do not depend on
// the order of the tabs.
void TfrmCurtainController::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmCurtainController", "00000"));
    pageCurtain->setTabText(pageCurtain->indexOf(tabsheetDevice), GetLanguageText("frmSensorTouchPoint", "03318"));
    pageCurtain->setTabText(pageCurtain->indexOf(tabsheetConfig), GetLanguageText("frmSensorTouchPoint", "03301"));
    pageCurtain->setTabText(pageCurtain->indexOf(tabAirCon), GetLanguageText("frmAirObjInfo", "00017"));
    pageCurtain->setTabText(pageCurtain->indexOf(tabACAutoSet), GetLanguageText("frmCurtainController", "00030"));
    tabsheetDevice->SetCaptions();
    tabsheetConfig->SetCaptions();
    tabAirCon->SetCaptions();
    tabACAutoSet->SetCaptions();
}

// The air page is not among the lists filled here; pageCurtainChange accordingly hands it no
// device text.
void TfrmCurtainController::FillDeviceLists()
{
    FillAreaDeviceLists({tabsheetDevice->cboDeviceInDevice, tabsheetConfig->cboDeviceInConfig, tabACAutoSet->cboDeviceInKey}, CurtainDeviceArea);
}

// ---- Entry ------------------------------------------------------------------------------------------------------

void TfrmCurtainController::ReceiveValueFrmSrcForm(quint8, quint8 subNetID, quint8 deviceID, const QString& model,
                                                   quint16 deviceType)
{
    // The main window can call in while a page is still waiting for its device. Taking another
    // address then would change it under the running read, so the call is refused before any
    // member is touched.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), Caption());
        return;
    }
    const TWaitCursor hourglass;
    try {
        // Stored before the lookup: if the device page finds no device it does not call
        // TakeDevice, and this address is then the one that stays.
        devSubNetID_ = subNetID;
        devDeviceID_ = deviceID;
        FillDeviceLists();
        QComboBox* devices = tabsheetDevice->cboDeviceInDevice;
        ChooseDeviceItem(devices, subNetID, deviceID, model);
        pageCurtain->setCurrentIndex(0);
        tabsheetDevice->cboDeviceInDeviceClick();
        // Runs after the click, so a type given by the caller replaces the one TakeDevice stored.
        // With 0 the caller gives no type and the stored one stays.
        if (deviceType != 0)
            devType_ = deviceType;
        ShowPagesByDeviceType();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmCurtainController.ReceiveValueFrmSrcForm)"));
    }
}

// ---- Pages ------------------------------------------------------------------------------------------------------

void TfrmCurtainController::TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID,
                                       quint16 deviceType)
{
    // Kept as the list shows it, since the other pages get this text to pick the same device in
    // their own lists.
    lastDevice_ = deviceText;
    // Another device's flag says nothing of this one.
    if (subNetID != devSubNetID_ || deviceID != devDeviceID_ || deviceType != devType_)
        autoRunFlag_ = 0;
    // Address and type may be overwritten only after the comparison above, which needs the old
    // values. Taking the same device with the same type again therefore keeps its flag.
    devSubNetID_ = subNetID;
    devDeviceID_ = deviceID;
    devType_ = deviceType;
    // Caption() returns this title, so message boxes opened later carry it as well. Types 109 and
    // 111 share one fixed text, the others get the description of their type.
    setWindowTitle(deviceType == 109 || deviceType == 111 ? GetLanguageText("frmAirObjInfo", "00016")
                                                          : GetDescribeFrmDeviceType(deviceType));
    ShowPagesByDeviceType();
}

void TfrmCurtainController::ShowPagesByDeviceType()
{
    // The result depends on both members, so whatever changes either must call this method again,
    // as TakeDevice and TakeAutoRunFlag do. The device page is not in the list below, so its tab
    // is not subject to the type.
    shownPages_ = CurtainPagesOf(devType_, autoRunFlag_);
    const bool pageLeft = ShowModelPages(*pageCurtain, {{tabsheetConfig, shownPages_.Channels},
                                                        {tabAirCon, shownPages_.FreshAir},
                                                        {tabACAutoSet, shownPages_.ModuleControl}});
    // The relays are a part of the air page and not a tab, so they are switched separately from
    // the page itself.
    tabAirCon->SetRelaysShown(shownPages_.Relays);
    // A page's own list chose a device without that page: the page the window shows instead shows that device.
    if (pageLeft)
        EnterShownPage(*pageCurtain);
}

void TfrmCurtainController::TakeAutoRunFlag(int flag)
{
    // The flag must be stored before the pages are worked out, as ShowPagesByDeviceType reads the
    // member.
    autoRunFlag_ = flag;
    ShowPagesByDeviceType();
}

void TfrmCurtainController::pageCurtainChange(int index)
{
    // An index without a page, such as -1, gives a null pointer, which matches none of the
    // branches below, so nothing is read.
    QWidget* entered = pageCurtain->widget(index);
    currentPage_ = entered;
    try {
        if (entered == tabsheetDevice)
            tabsheetDevice->Enter(lastDevice_);
        else if (entered == tabsheetConfig)
            tabsheetConfig->Enter(lastDevice_);
        else if (entered == tabAirCon)
            tabAirCon->ReadAirConPage();
        else if (entered == tabACAutoSet)
            tabACAutoSet->Enter(lastDevice_);
    } catch (const std::exception&) {
        // A page change never stops on a failed read: the page shows what it could read.
    }
}

// Each call needs its LeaveBusy, also when a read fails; otherwise IsBusy() stays true and the
// window goes on refusing devices.
void TfrmCurtainController::EnterBusy()
{
    busy_.Enter(pageCurtain);
}

void TfrmCurtainController::LeaveBusy()
{
    busy_.Leave(pageCurtain);
}

void TfrmCurtainController::closeEvent(QCloseEvent* event)
{
    // Every page's wait runs inside one of its handlers: the window must not be freed under it.
    CloseUnlessBusy(this, event, IsBusy(), Caption());
}

// ---- What the replies hand the window ---------------------------------------------------------------------------

void TfrmCurtainController::ShowDeviceRemark(const QString& remark)
{
    // The window implements the reply interfaces itself, so the code that delivers a reply needs
    // to know the window but not its pages.
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TfrmCurtainController::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

void TfrmCurtainController::ShowSwitchRemark(int row, const QString& remark)
{
    tabsheetConfig->ShowSwitchRemark(row, remark);
}

void TfrmCurtainController::ShowSwitchTime(int row, int column, const QString& time)
{
    tabsheetConfig->ShowSwitchTime(row, column, time);
}

// ---- Registration -----------------------------------------------------------------------------------------------

void RegisterCurtainEditor()
{
    // The factory and the editor entry below must use the same form name, since the entry refers
    // to the window by that name alone.
    RegisterFormFactory(CurtainControllerFormName,
                        [](QWidget* owner) -> QWidget* { return new TfrmCurtainController(owner); });
    RegisterDeviceEditor({CurtainDeviceArea},
                         {.FormName = CurtainControllerFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // The window arrives as a plain QWidget; if it is of another
                                  // class the cast gives null and nothing is called. The leading 1
                                  // fills a parameter that ReceiveValueFrmSrcForm ignores.
                                  if (auto* editor = dynamic_cast<TfrmCurtainController*>(window))
                                      editor->ReceiveValueFrmSrcForm(1, device.SubNetID, device.DeviceID,
                                                                     device.Model, device.DeviceType);
                              },
                          // The window reads its devices on line only: the stored list opens none.
                          .Prepare = [](const TDeviceToOpen& device) { return device.FromDevice; },
                          .ShowNormal = true,
                          .BringToFront = true});
}
