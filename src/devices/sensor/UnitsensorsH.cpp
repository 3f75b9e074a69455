/*
 * Hosts the pages of the multi-function sensor editor and holds the one device they all work on.
 * The device arrives through ReceiveValueFrmSrcForm or a page's call to TakeDevice, and its entry
 * text is handed to a page when its tab is opened. A nesting counter marks the time a page waits
 * for the device; while it is above zero the window refuses to close, to refresh or to take
 * another device from outside. Values decoded from replies come in through the Show methods and go
 * straight on to the page that displays them.
 */
#include "devices/sensor/UnitsensorsH.h"

#include "devices/sensor/UnitSenHReShow.h"
#include "devices/sensor/UnitairParams.h"
#include "devices/sensor/unitSensorsHDevicePage.h"
#include "devices/sensor/unitSensorsHPageKit.h"
#include "devices/sensor/unitSensorsHSettingsPage.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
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
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int StatusBarHeight = 22;
constexpr int GaugeWidth = 240;

} // namespace

TfrmSensorsH::TfrmSensorsH(QWidget* owner) : TZanFormOf<QWidget>(owner, SensorsHFormName)
{
    // Closing frees the window, which is why closeEvent has to refuse while a page is waiting.
    setAttribute(Qt::WA_DeleteOnClose);
    pageCurtain = NewControl<QTabWidget>("pageCurtain", this);
    tabsheetDevice = new TSensorsHDevicePage(*this, pageCurtain);
    tabdetail = new TSensorsHSettingsPage(*this, pageCurtain);
    // The order must be that of the tabs, because PageAt uses the tab index as the index into this
    // list.
    pages_ = {tabsheetDevice, tabdetail};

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
    // The action is added to the window as well as to the menu, so F5 works while the menu is
    // closed.
    addAction(N1);
    pageCurtain->setContextMenuPolicy(Qt::CustomContextMenu);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    CreateForm();
    // The value labels show the track bars' positions (the layout file gives them no caption).
    for (int tag = 0; tag < TSensorsHSettingsPage::TrackBars; ++tag)
        tabdetail->Trb11Change(tag);
    SetFormIcon(this, SensorsHDeviceArea);
    FillDeviceLists();
    ApplyRights();

    // Connected only now, so that building the tabs and filling the lists above cannot start a
    // page load on a half-built window.
    connect(pageCurtain, &QTabWidget::currentChanged, this, [this] { pageCurtainChange(); });
    connect(pageCurtain, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pomnuPage->popup(pageCurtain->mapToGlobal(at)); });
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });
}

TfrmSensorsH::~TfrmSensorsH() = default;

void TfrmSensorsH::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSensorsH", "00001"));
    pageCurtain->setTabText(0, GetLanguageText("frmsensorH", "00004"));
    pageCurtain->setTabText(1, GetLanguageText("frmsensorH", "00005"));
    N1->setText(GetLanguageText("public", "99830"));
}

void TfrmSensorsH::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar is placed by hand along the bottom edge: in a window 600 high it starts at 578.
    stabarMain->setGeometry(0, height() - StatusBarHeight, width(), StatusBarHeight);
}

void TfrmSensorsH::closeEvent(QCloseEvent* event)
{
    // A page's wait runs inside one of its handlers: the window must not be freed under it.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99908"), windowTitle());
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// ---- Entry and device ---------------------------------------------------------------------------------------------

void TfrmSensorsH::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model)
{
    // The address fields below are the target of the pages' requests, so they must not change
    // while one is still waiting for its answer.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), windowTitle());
        return;
    }
    try {
        devSubNetID_ = subNetID;
        devDeviceID_ = deviceID;
        devType_ = deviceType;
        // Marked valid by hand, with no entry text, since this device comes from the caller and
        // was not parsed from a list entry.
        TSensorsHDevice device{true, subNetID, deviceID, model.trimmed(), QString()};
        tabsheetDevice->ShowDevice(device);
        ApplyRights();
        // The lists name the devices found until now; the entry's device is chosen when it is one of them.
        FillDeviceLists();
        ShowSensorsHDevice(tabsheetDevice->cboDeviceInDevice, SensorsHDeviceEntry(subNetID, deviceID, device.Model));
        tabsheetDevice->cboDeviceInDeviceClick();
        pageCurtain->setCurrentIndex(0);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmSensorsH.ReceiveValueFrmSrcForm)"));
    }
}

bool TfrmSensorsH::TakeDevice(const QString& entry)
{
    // Parsed into a local first: an entry that cannot be read returns false and leaves the current
    // device as it was.
    const TSensorsHDevice device = ParseSensorsHDevice(entry);
    if (!device.Valid)
        return false;
    devText_ = device.Text;
    devSubNetID_ = device.SubNetID;
    devDeviceID_ = device.DeviceID;
    devType_ = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
    tabsheetDevice->ShowDevice(device);
    return true;
}

void TfrmSensorsH::DeviceMoved(const QString& newEntry)
{
    // The lists are refilled first because devText_ still holds the old entry here; TakeDevice
    // replaces it, and the lists showing the old entry could then no longer be recognised.
    FillDeviceLists(devText_, newEntry);
    TakeDevice(newEntry);
}

void TfrmSensorsH::FillDeviceLists(const QString& movedFrom, const QString& movedTo)
{
    for (ISensorsHPage* page : pages_) {
        const QString shown = page->DeviceList()->currentText().trimmed();
        // The test for an empty text matters: without a move, movedFrom is empty too and would
        // match a list that shows nothing. With the default arguments each list therefore keeps
        // its own choice.
        const bool moved = !shown.isEmpty() && shown.compare(movedFrom, Qt::CaseInsensitive) == 0;
        FillSensorsHDeviceList(page->DeviceList(), QString(), moved ? movedTo : shown);
    }
}

void TfrmSensorsH::ApplyRights()
{
    tabsheetDevice->ApplyRights();
    tabdetail->ApplyRights();
}

// ---- Busy state ---------------------------------------------------------------------------------------------------

void TfrmSensorsH::EnterBusy()
{
    // Calls may nest, and only the outermost pair switches the tab bar. After two EnterBusy and
    // one LeaveBusy the depth is 1 and the tabs stay locked.
    if (busyDepth_++ == 0)
        pageCurtain->tabBar()->setEnabled(false);
}

void TfrmSensorsH::LeaveBusy()
{
    // A surplus call at depth zero is ignored, so the counter cannot turn negative and spoil the
    // next EnterBusy.
    if (busyDepth_ > 0 && --busyDepth_ == 0)
        pageCurtain->tabBar()->setEnabled(true);
}

// ---- Pages --------------------------------------------------------------------------------------------------------

ISensorsHPage* TfrmSensorsH::PageAt(int index) const
{
    // Gives null for an index outside the list, including the -1 a tab widget reports when it has
    // no current page; the callers test for it.
    return index >= 0 && index < int(pages_.size()) ? pages_[std::size_t(index)] : nullptr;
}

void TfrmSensorsH::pageCurtainChange()
{
    // Also reached when the program switches tabs, as ReceiveValueFrmSrcForm does; setting the tab
    // that is already current sends no signal and so does not come here.
    if (ISensorsHPage* page = PageAt(pageCurtain->currentIndex()))
        EnterSensorsHPage(*page, devText_);
}

void TfrmSensorsH::N1Click()
{
    // Needed although the tabs are locked while busy: F5 and the pop-up item still get through.
    if (IsBusy())
        return;
    if (ISensorsHPage* page = PageAt(pageCurtain->currentIndex()))
        RefreshSensorsHPage(*page);
}

void TfrmSensorsH::ClearPageCtrls(int pageIndex)
{
    if (ISensorsHPage* page = PageAt(pageIndex))
        page->ClearPage();
}

// ---- What the replies hand the window ---------------------------------------------------------------------------

void TfrmSensorsH::ShowItemRemark(int item, const QString& remark)
{
    tabdetail->ShowItemRemark(item, remark);
}

void TfrmSensorsH::ShowEnableFlags(const std::vector<bool>& enabled)
{
    tabdetail->ShowEnableFlags(enabled);
}

void TfrmSensorsH::ShowCompensation(const TSensorsHCompensation& values)
{
    tabdetail->ShowCompensation(values);
}

void TfrmSensorsH::ShowSimulation(const TSensorsHSimulation&)
{
    // Shown by the simulation page, which this window does not have yet.
}

void TfrmSensorsH::ShowLiveStatus(const TSensorsHLiveStatus& status)
{
    tabdetail->ShowLiveStatus(status);
}

void TfrmSensorsH::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TfrmSensorsH::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

// ---- Registration -------------------------------------------------------------------------------------------------

void RegisterSensorsHEditor()
{
    RegisterFormFactory(SensorsHFormName, [](QWidget* owner) -> QWidget* { return new TfrmSensorsH(owner); });
    RegisterAirParamsDialog();
    RegisterDeviceEditor({SensorsHDeviceArea},
                         {.FormName = SensorsHFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // The registry hands over a plain QWidget; a window of another
                                  // class gives null here and is left alone.
                                  if (auto* editor = dynamic_cast<TfrmSensorsH*>(window))
                                      editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID,
                                                                     device.DeviceType, device.Model);
                              },
                          .DeviceTypes = {MultiFunctionSensorType}});
}
