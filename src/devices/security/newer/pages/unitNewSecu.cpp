/*
 * Runs the editor window for the newer security modules: a device page with a history box, seven
 * further pages and a status bar. An opening request sets the module type, renames the window,
 * refills the device lists and chooses the module on the device page. From then on a tab change
 * drives the reading: the device page's module is taken over, chosen in the new page's own list,
 * and the page's Enter is called. Pages share their module through those lists, so the choice has
 * to come before Enter.
 */
#include "devices/security/newer/pages/unitNewSecu.h"

#include "devices/security/module/pages/unitSecurityDevicePage.h"
#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/newer/pages/unitNewSecuAlarmPage.h"
#include "devices/security/newer/pages/unitNewSecuAreaPage.h"
#include "devices/security/newer/pages/unitNewSecuArmingPage.h"
#include "devices/security/newer/pages/unitNewSecuBypassPage.h"
#include "devices/security/newer/pages/unitNewSecuDefencePage.h"
#include "devices/security/newer/pages/unitNewSecuDialPage.h"
#include "devices/security/newer/pages/unitNewSecuVacationPage.h"
#include "devices/security/newer/pages/unitNewSecuHistoryBox.h"
#include "devices/security/pages/unitSecurityStatusBar.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/forms/zanWindowStatusBar.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>

namespace {

// The newer modules' daylight-saving flag is 1 for on and 0 for off (the 3055 uses 0xF8/0xF5).
constexpr TDaylightSavingFlags NewerDaylightSaving{.On = 1, .Off = 0};
constexpr int StatusPanelWidth = 120;
constexpr int SparePanelWidth = 200;

} // namespace

// The order of construction matters, as later parts take pointers from earlier ones. Controls must
// also exist before CreateForm and the first fill of the lists, since the captions and the lists
// are set by walking through them.
TfrmNewSecu::TfrmNewSecu(QWidget* owner) : TSecurityEditorWindow(owner, NewSecurityFormName)
{
    tabsheetDevice = new TSecurityDevicePage(*this, pageQueControl, NewerDaylightSaving);
    // Built before the history box, which is handed this bar's gauge, and after the device page,
    // on which that box sits.
    stabar = new TWindowStatusBar(this, "stabar", {StatusPanelWidth, SparePanelWidth}, SecurityStatusGaugeWidth);
    grpHistory = new TNewSecuHistoryBox(*this, tabsheetDevice, stabar->Gauge());
    TabSheet1 = new TNewSecuAreaPage(*this, pageQueControl);
    TabSheet3 = new TNewSecuDialPage(*this, pageQueControl);
    TabSheet4 = new TNewSecuArmingPage(*this, pageQueControl);
    TabSheet5 = new TNewSecuAlarmPage(*this, pageQueControl);
    TabSheet6 = new TNewSecuVacationPage(*this, pageQueControl);
    TabSheet2 = new TNewSecuBypassPage(*this, pageQueControl);
    // This page is also given the area page's area list, so TabSheet1 must already exist.
    TabSheet7 = new TNewSecuDefencePage(*this, pageQueControl, TabSheet1->cboAreaNo);
    // The device page is left out because it is no TNewSecuPage. Captions, device lists and
    // enabling run over this vector, so a new page has to be added here to take part in them.
    pages_ = {TabSheet1, TabSheet3, TabSheet4, TabSheet5, TabSheet6, TabSheet2, TabSheet7};
    // A slot shows its arming mode or its disarming modes in the same place, one at a time.
    for (int row = 0; row < TNewSecuArmingPage::AutoSlots; ++row)
        DeclareOverlap(TabSheet4->rbtnMode[row], TabSheet4->chbDisArm[row]);
    Refresh = new QAction(pageQueControl);
    Refresh->setObjectName(QStringLiteral("Refresh"));
    // With this policy Qt builds the context menu from the widget's own actions, so adding Refresh
    // to the tab widget is enough to show it.
    pageQueControl->setContextMenuPolicy(Qt::ActionsContextMenu);
    pageQueControl->addAction(Refresh);
    connect(Refresh, &QAction::triggered, this, [this] { RefreshClick(); });
    CreateForm();
    SetFormIcon(this, DeviceArea::Security);
    FillDeviceLists();
    pageQueControl->setCurrentIndex(0);
    tabsheetDevice->SetControlsEnabled(true);
    grpHistory->SetControlsEnabled(true);
    for (TNewSecuPage* page : pages_)
        page->SetControlsEnabled(true);
    // Connected last, because adding tabs and setting the index above can emit currentChanged, and
    // a page change must not run while the window is still being built.
    connect(pageQueControl, &QTabWidget::currentChanged, this, [this](int index) { pageQueControlChange(index); });
}

TfrmNewSecu::~TfrmNewSecu() = default;

// Also called on each accepted entry, once deviceType_ is known, so it must stay fit to run
// repeatedly. A type without a description falls back to the same text as the device page's tab.
void TfrmNewSecu::SetFormCaptions()
{
    // The window is named after the module it was opened for; before any entry it keeps the page's name.
    const QString description = deviceType_ ? GetDescribeFrmDeviceType(deviceType_) : QString();
    setWindowTitle(description.isEmpty() ? GetLanguageText("frmNewSecu", "00000") : description);
    pageQueControl->setTabText(pageQueControl->indexOf(tabsheetDevice), GetLanguageText("frmNewSecu", "00000"));
    tabsheetDevice->SetCaptions();
    grpHistory->SetCaptions();
    for (TNewSecuPage* page : pages_)
        page->SetCaptions();
    Refresh->setText(GetLanguageText("public", "99830"));
    stabar->SetPanelText(0, GetLanguageText("frmRemoteSender", "00056"));
}

TGauge* TfrmNewSecu::Gauge() const
{
    return stabar->Gauge();
}

// Collects the device lists of the seven pages and hands them to the base class. The device page's
// own list is not among them here.
void TfrmNewSecu::FillDeviceLists()
{
    std::vector<QComboBox*> lists;
    for (TNewSecuPage* page : pages_)
        lists.push_back(page->DeviceCombo());
    TSecurityEditorWindow::FillDeviceLists(lists);
}

void TfrmNewSecu::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model)
{
    // Refused before deviceType_ is touched, so the title and the module of the running wait stay
    // as they are.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), Caption());
        return;
    }
    try {
        // Set before SetFormCaptions, which takes the window title from it; the other way round
        // the title would name the previous module's type.
        deviceType_ = deviceType;
        SetFormCaptions();
        FillDeviceLists();
        ChooseModule(subNetID, deviceID, model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmNewSecu.ReceiveValueFrmSrcForm)"));
    }
    // Coming from another page this fires pageQueControlChange(0), which stops at the cast because
    // the device page is no TNewSecuPage. If the device page is already shown, no signal is
    // emitted.
    pageQueControl->setCurrentIndex(0);
}

// Passes the device page's module on to the page now shown and lets that page read. The module is
// taken over first, even when the new page is the device page itself. An index of -1 gives no
// widget, so the cast fails and nothing more happens.
void TfrmNewSecu::pageQueControlChange(int index)
{
    const QString deviceText = TakeDevicePageModule();
    auto* page = dynamic_cast<TNewSecuPage*>(pageQueControl->widget(index));
    if (!page)
        return;
    // The page's handlers find their module in this list, so it is set before Enter; otherwise
    // Enter would work with the module of an earlier visit.
    page->DeviceCombo()->setCurrentIndex(GetItemIndexIncbo(page->DeviceCombo(), deviceText, true, 0));
    page->Enter();
}

// The busy guard switches off the tab bar but not this menu action, so a refresh during a wait has
// to be stopped here. On the device page the module is read again through the list's click
// handler.
void TfrmNewSecu::RefreshClick()
{
    if (IsBusy())
        return;
    if (auto* page = dynamic_cast<TNewSecuPage*>(pageQueControl->currentWidget()))
        page->Refresh();
    else
        tabsheetDevice->cboDeviceInDeviceClick();
}

void TfrmNewSecu::OpenTargetEditorFor(const TSecurityTargetList& list)
{
    // The newer modules' lists all belong to an area: without one the editor would open on nothing.
    if (list.Area == 0)
        return;
    TSecurityEditorWindow::OpenTargetEditorFor(list);
}

void RegisterNewSecurityEditor()
{
    RegisterFormFactory(NewSecurityFormName, [](QWidget* owner) -> QWidget* { return new TfrmNewSecu(owner); });
    // No device types named: every area-9 type the 3055's own editor does not claim opens here.
    RegisterDeviceEditor({DeviceArea::Security},
                         {.FormName = NewSecurityFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // A window of another class yields null and the request is
                                  // dropped without a message.
                                  if (auto* editor = dynamic_cast<TfrmNewSecu*>(window))
                                      editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID,
                                                                     device.DeviceType, device.Model);
                              },
                          // The module is read on line only: the stored list opens none.
                          .Prepare = [](const TDeviceToOpen& device) { return device.FromDevice; },
                          .ShowNormal = true,
                          .BringToFront = true});
}
