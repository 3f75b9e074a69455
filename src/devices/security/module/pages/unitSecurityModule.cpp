/*
 * Builds the tabbed editor of one security module and steers its pages. The pages held in pages_
 * are handled alike in loops for captions, device lists and enabling, while the device page and
 * its history group are handled by name. Opening a device goes through ReceiveValueFrmSrcForm,
 * which refills the lists, chooses the module and returns to the first tab. From then on each tab
 * change runs pageQueControlChange, which passes the device page's module and the area page's area
 * to the page being opened.
 */
#include "devices/security/module/pages/unitSecurityModule.h"

#include "devices/security/module/pages/unitSecurityDevicePage.h"
#include "devices/security/module/pages/unitSecurityHistoryBox.h"
#include "devices/security/module/pages/unitSecurityAreaPage.h"
#include "devices/security/module/pages/unitSecurityAdvancedPage.h"
#include "devices/security/module/pages/unitSecurityAlarmPage.h"
#include "devices/security/module/pages/unitSecurityArmingPage.h"
#include "devices/security/module/pages/unitSecurityBypassPage.h"
#include "devices/security/module/pages/unitSecurityDialPage.h"
#include "devices/security/module/pages/unitSecurityVacationPage.h"
#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanFormRegistry.h"

#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>

TfrmsecurityModule::TfrmsecurityModule(QWidget* owner) : TSecurityEditorWindow(owner, SecurityModuleFormName)
{
    // The pages are made in tab order, which is not the order of their numbers: TabSheet2 follows
    // TabSheet6. The device page comes first because index 0 stands for it below.
    tabsheetDevice = new TSecurityDevicePage(*this, pageQueControl);
    TabSheet1 = new TSecurityAreaPage(*this, pageQueControl);
    AddPage(TabSheet1);
    TabSheet3 = new TSecurityDialPage(*this, pageQueControl);
    AddPage(TabSheet3);
    TabSheet4 = new TSecurityArmingPage(*this, pageQueControl);
    AddPage(TabSheet4);
    TabSheet5 = new TSecurityAlarmPage(*this, pageQueControl);
    AddPage(TabSheet5);
    TabSheet6 = new TSecurityVacationPage(*this, pageQueControl);
    AddPage(TabSheet6);
    TabSheet2 = new TSecurityBypassPage(*this, pageQueControl);
    AddPage(TabSheet2);
    TabSheet7 = new TSecurityAdvancedPage(*this, pageQueControl);
    AddPage(TabSheet7);
    grpHistory = new TSecurityHistoryBox(*this, tabsheetDevice);
    // The arming view's mode choices and the disarming view's mode lists take turns in the same place.
    for (int row = 0; row < TSecurityArmingPage::DisarmRows; ++row)
        DeclareOverlap(TabSheet4->rbtnModeSelect[row], TabSheet4->chbDisArm[row]);
    // SetFormCaptions walks all pages and the history group, so they have to exist by the time the
    // captions are set.
    CreateForm();
    SetFormIcon(this, DeviceArea::Security);
    FillDeviceLists();
    pageQueControl->setCurrentIndex(0);
    tabsheetDevice->SetControlsEnabled(true);
    for (TSecurityPage* page : pages_)
        page->SetControlsEnabled(true);
    grpHistory->SetControlsEnabled(true);
    // Connected last, so that adding tabs and choosing index 0 above do not run the page change on
    // a half-built window.
    connect(pageQueControl, &QTabWidget::currentChanged, this, [this](int index) { pageQueControlChange(index); });
}

void TfrmsecurityModule::AddPage(TSecurityPage* page)
{
    // The list does not own the page. A page left out of it would get no captions, no device items
    // and no enabling.
    pages_.push_back(page);
}


TfrmsecurityModule::~TfrmsecurityModule() = default;

void TfrmsecurityModule::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmsecurityModule", "00120"));
    pageQueControl->setTabText(pageQueControl->indexOf(tabsheetDevice),
                               GetLanguageText("frmsecurityModule", "00121"));
    tabsheetDevice->SetCaptions();
    grpHistory->SetCaptions();
    for (TSecurityPage* page : pages_)
        page->SetCaptions();
}

void TfrmsecurityModule::FillDeviceLists()
{
    std::vector<QComboBox*> lists;
    for (TSecurityPage* page : pages_)
        lists.push_back(page->DeviceCombo());
    // The class name is needed: this class's FillDeviceLists without parameters hides the base
    // one, and an unqualified call with the lists would not compile.
    TSecurityEditorWindow::FillDeviceLists(lists);
}

void TfrmsecurityModule::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16, const QString& model)
{
    // While a page is waiting for the module, refilling the lists would change the device under
    // its running handler.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), Caption());
        return;
    }
    try {
        // The lists are refilled before the choice, because ChooseModule picks its item from them.
        FillDeviceLists();
        ChooseModule(subNetID, deviceID, model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmsecurityModule.ReceiveValueFrmSrcForm)"));
    }
    // Outside the try, so the first tab is shown even after an error. If another tab was open,
    // this also runs pageQueControlChange, which takes over the newly chosen module.
    pageQueControl->setCurrentIndex(0);
}

void TfrmsecurityModule::pageQueControlChange(int index)
{
    // Done before the page is looked at, so the shared device is also renewed when the device page
    // itself is opened.
    const QString deviceText = TakeDevicePageModule();
    // Null for an index of -1 and for a tab that is no TSecurityPage; neither has anything to
    // enter.
    auto* page = dynamic_cast<TSecurityPage*>(pageQueControl->widget(index));
    if (!page)
        return;
    page->DeviceCombo()->setCurrentIndex(GetItemIndexIncboCtrl(page->DeviceCombo(), deviceText, true, 0));
    // Tested before the area, or a page of this kind could not open while no area is chosen.
    if (page->Kind() == TSecurityPageKind::Basic) {
        page->Enter(QString());
        return;
    }
    const QString areaText = TabSheet1->cboAreaNo->currentText().trimmed();
    if (areaText.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmsecurityModule", "00122"));
        // The dial-out and arming pages cannot stand without an area: the area page is shown instead.
        if (page->Kind() == TSecurityPageKind::Dial || page->Kind() == TSecurityPageKind::Arming)
            pageQueControl->setCurrentWidget(TabSheet1);
        // For the dial-out and arming kinds the switch above has already run this method again for
        // the area page. Other kinds stay in front without Enter being called.
        return;
    }
    page->Enter(areaText);
}

void RegisterSecurityModuleEditor()
{
    RegisterFormFactory(SecurityModuleFormName,
                        [](QWidget* owner) -> QWidget* { return new TfrmsecurityModule(owner); });
    // The form name links this entry to the factory above, so both must use the same constant. The
    // designated initializers have to keep the order in which the struct declares its fields.
    RegisterDeviceEditor({DeviceArea::Security},
                         {.FormName = SecurityModuleFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // The registry hands over a plain QWidget, so a window of
                                  // another type is left alone.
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
