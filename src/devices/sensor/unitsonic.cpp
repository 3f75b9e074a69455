/*
 * Hosts the editor pages of one sensor in a tab window and keeps the device they work on. The
 * on-line list enters through ReceiveValueFrmSrcForm and a page's own choice through TakeDevice;
 * both store the device's text, address and type, which pages read back through the host
 * interface. Decoded replies are passed on to a page or kept in fields. The vector pages_ runs
 * parallel to the tabs, so pages are found by tab index. EnterBusy and LeaveBusy must be paired,
 * since closing, refreshing and a new entry are refused while their count is above 0.
 */
#include "devices/sensor/unitsonic.h"

#include "comm/zanReplyWait.h"
#include "devices/sensor/unitSensorsHDevicePage.h"
#include "devices/sensor/unitSensorsHPageKit.h"
#include "devices/sensor/unitsonicSettingsPage.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicVariant.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanFormRegistry.h"
#include "ui/zanGauge.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int StatusBarHeight = 22;
constexpr int GaugeWidth = 240;
// The dry contacts' remark items; items 3 and 4 (the IR and ultrasonic sensors) are the fire page's.
constexpr int DryContactItems = 2;

// Every list names the ultrasonic sensors only.
const QString UltrasonicListClause = QStringLiteral(" and defDeviceType.DeviceType=? ");

} // namespace

// Pages are created in tab order, each with its entry in pages_. The window's signals are
// connected last, so building the tabs does not run the page handlers early.
TfrmUltrasonic::TfrmUltrasonic(QWidget* owner) : TZanFormOf<QWidget>(owner, UltrasonicFormName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    pageCurtain = NewControl<QTabWidget>("pageCurtain", this);
    tabsheetDevice = new TSensorsHDevicePage(*this, pageCurtain);
    pages_.push_back(tabsheetDevice);
    tabIRsend = AddPendingPage("tabIRsend");
    tabReceive = AddPendingPage("tabReceive");
    tabdetail = new TUltrasonicSettingsPage(*this, pageCurtain);
    pages_.push_back(tabdetail);
    tabLogic = AddPendingPage("tabLogic");
    tabsecu = AddPendingPage("tabsecu");
    tabRelays = AddPendingPage("tabRelays");
    tabtest = AddPendingPage("tabtest");

    stabarMain = NewControl<QStatusBar>("stabarMain", this);
    stabarMain->setSizeGripEnabled(false);
    stabarPanel0 = new QLabel(stabarMain);
    stabarMain->addWidget(stabarPanel0, 1);
    // Panel 1 of the status bar is the gauge's place.
    gauge = NewControl<TGauge>("gauge", stabarMain);
    gauge->setFixedWidth(GaugeWidth);
    stabarMain->addPermanentWidget(gauge);
    gauge->hide();

    pomnuPage = NewControl<QMenu>("pomnuPage", this);
    N1 = pomnuPage->addAction(QString());
    N1->setObjectName(QStringLiteral("N1"));
    N1->setShortcut(QKeySequence(Qt::Key_F5));
    N1->setShortcutContext(Qt::WindowShortcut);
    // Added to the window as well, because a shortcut works through the widgets that hold the
    // action, and the pop-up menu is shown only on demand.
    addAction(N1);
    pageCurtain->setContextMenuPolicy(Qt::CustomContextMenu);
    // Has to follow the creation of the pages, since findChildren returns only buttons that
    // already exist.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    CreateForm();
    tabdetail->ShowBarValues();
    SetFormIcon(this, SensorsHDeviceArea);
    FillDeviceLists(QString());
    ApplyRights();
    // Tab 0 is already current, so no currentChanged will come to fill the panel for it.
    stabarPanel0->setText(PageCaption(0));

    connect(pageCurtain, &QTabWidget::currentChanged, this, [this] { pageCurtainChange(); });
    connect(pageCurtain, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pomnuPage->popup(pageCurtain->mapToGlobal(at)); });
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });
}

TfrmUltrasonic::~TfrmUltrasonic() = default;

QWidget* TfrmUltrasonic::AddPendingPage(const char* name)
{
    auto* page = new QWidget;
    AddSensorsHPage(pageCurtain, page, name);
    // A hidden tab keeps its index, so the tabs after it stay where PageCaption and PageAt expect
    // them.
    pageCurtain->setTabVisible(pageCurtain->indexOf(page), false);
    // Null keeps pages_ in step with the tabs; code that walks or indexes pages_ has to test for
    // it.
    pages_.push_back(nullptr);
    return page;
}

// Gives the text for both the tab and status panel 0. An index outside 0 to 7, such as Qt's -1 for
// no current tab, gives an empty text.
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
}

void TfrmUltrasonic::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The status bar is in no layout here, so it is placed by hand on each resize: a window height
    // of 600 puts it at y = 578.
    stabarMain->setGeometry(0, height() - StatusBarHeight, width(), StatusBarHeight);
}

void TfrmUltrasonic::closeEvent(QCloseEvent* event)
{
    // A page's wait runs inside one of its handlers: the window must not be freed under it.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99908"), windowTitle());
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// ---- Entry and device -------------------------------------------------------------------------------------------

void TfrmUltrasonic::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                            const QString& model)
{
    // This tests the busy count, while TakeDevice tests for a waiting request; TakeDevice can thus
    // succeed inside a busy page action once no request is pending.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), windowTitle());
        return;
    }
    try {
        const TSensorsHDevice device{true, subNetID, deviceID, model.trimmed(),
                                     SensorsHDeviceEntry(subNetID, deviceID, model.trimmed())};
        devText_ = device.Text;
        devSubNetID_ = subNetID;
        devDeviceID_ = deviceID;
        devType_ = deviceType;
        tabsheetDevice->ShowDevice(device);
        ApplyRights();
        // The lists name the devices found until now; the entry's device is chosen when it is one of them.
        FillDeviceLists(QString());
        if (ShowSensorsHDevice(tabsheetDevice->cboDeviceInDevice, devText_))
            tabsheetDevice->cboDeviceInDeviceClick();
        // Comes last because leaving another tab runs pageCurtainChange, which enters page 0 with
        // devText_.
        pageCurtain->setCurrentIndex(0);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmUltrasonic.ReceiveValueFrmSrcForm)"));
    }
}

bool TfrmUltrasonic::TakeDevice(const QString& entry)
{
    // A device chosen while a request waits would become the target of the waiting sequence's next request.
    if (IsRequestPending()) {
        ShowMessageBox(GetLanguageText("public", "99950"), windowTitle());
        return false;
    }
    const TSensorsHDevice device = ParseSensorsHDevice(entry);
    // An entry that does not parse leaves the present device untouched.
    if (!device.Valid)
        return false;
    devText_ = device.Text;
    devSubNetID_ = device.SubNetID;
    devDeviceID_ = device.DeviceID;
    // The type is looked up from the entry's model and address, whereas ReceiveValueFrmSrcForm is
    // handed it by its caller.
    devType_ = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
    tabsheetDevice->ShowDevice(device);
    return true;
}

void TfrmUltrasonic::DeviceMoved(const QString& newEntry)
{
    // The lists are filled again first, so that they can show the new entry before the window
    // switches to it.
    FillDeviceLists(newEntry);
    TakeDevice(newEntry);
}

void TfrmUltrasonic::FillDeviceLists(const QString& entry)
{
    for (ISensorsHPage* page : pages_) {
        if (!page)
            continue;
        // With the database closed the lists are not refilled, and the entry is still looked for
        // among the items they have.
        if (PublicConnection.isOpen()) {
            QSqlQuery query(PublicConnection);
            FillDeviceComboByAreaOnQuery(query, page->DeviceList(), SensorsHDeviceArea, UltrasonicListClause,
                                         {UltrasonicSensorType});
        }
        ShowSensorsHDevice(page->DeviceList(), entry);
    }
}

void TfrmUltrasonic::ApplyRights()
{
    // Runs at construction and again at each accepted entry from the on-line list, so the pages
    // follow the rights in force at that moment.
    tabsheetDevice->ApplyRights();
    tabdetail->ApplyRights();
}

// ---- Busy state -------------------------------------------------------------------------------------------------

void TfrmUltrasonic::EnterBusy()
{
    // Calls nest: after two enters and one leave the depth is 1 and the tabs stay disabled. Only
    // the outermost pair switches them.
    if (busyDepth_++ == 0)
        pageCurtain->tabBar()->setEnabled(false);
}

void TfrmUltrasonic::LeaveBusy()
{
    // The first test keeps a leave without an enter from driving the count below 0, where the next
    // enter would no longer disable the tabs.
    if (busyDepth_ > 0 && --busyDepth_ == 0)
        pageCurtain->tabBar()->setEnabled(true);
}

// ---- Pages ------------------------------------------------------------------------------------------------------

ISensorsHPage* TfrmUltrasonic::PageAt(int index) const
{
    // The lower bound is tested before the cast, since -1 as size_t would be a huge index. An
    // index out of range and a placeholder both give null, so callers need one test.
    return index >= 0 && index < int(pages_.size()) ? pages_[std::size_t(index)] : nullptr;
}

void TfrmUltrasonic::pageCurtainChange()
{
    stabarPanel0->setText(PageCaption(pageCurtain->currentIndex()));
    if (ISensorsHPage* page = PageAt(pageCurtain->currentIndex()))
        EnterSensorsHPage(*page, devText_);
}

void TfrmUltrasonic::N1Click()
{
    // Being busy disables only the tab bar, so F5 still arrives here; it is dropped without a
    // message.
    if (IsBusy())
        return;
    if (ISensorsHPage* page = PageAt(pageCurtain->currentIndex()))
        RefreshSensorsHPage(*page);
}

// ---- What the replies hand the window -------------------------------------------------------------------------

void TfrmUltrasonic::ShowItemRemark(int item, const QString& remark)
{
    if (item >= 1 && item <= DryContactItems)
        tabdetail->ShowDryContactRemark(item, remark);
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
    LiveStatus = status;
    tabdetail->ShowLiveStatus(status);
}

void TfrmUltrasonic::SetCodeCount(quint8 codeCount, quint8 nextCodeIndex)
{
    CodeCount = codeCount;
    NextCodeIndex = nextCodeIndex;
}

// The simulation state, the IR receiver's key remarks, the code space and the power-on delay are shown by the
// simulation, IR and logic pages, which this window does not have yet; their replies still complete the request.
void TfrmUltrasonic::ShowSimulation(const TSensorsHSimulation&) {}
void TfrmUltrasonic::ShowKeyRemark(int, const QString&) {}
void TfrmUltrasonic::ShowCodeSpace(const QString&) {}
void TfrmUltrasonic::ShowPowerOnDelay(int) {}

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
    // The window is made with new and is deleted on an accepted close through WA_DeleteOnClose.
    RegisterFormFactory(UltrasonicFormName, [](QWidget* owner) -> QWidget* { return new TfrmUltrasonic(owner); });
    // Every area-30 type without an editor of its own: the multi-function sensor registers its type.
    RegisterDeviceEditor({SensorsHDeviceArea},
                         {.FormName = UltrasonicFormName, .Entry = [](QWidget* window, const TDeviceToOpen& device) {
                              // The window comes in as a plain QWidget; one of another class fails
                              // the cast and is ignored.
                              if (auto* editor = dynamic_cast<TfrmUltrasonic*>(window))
                                  editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID, device.DeviceType,
                                                                 device.Model);
                          }});
}
