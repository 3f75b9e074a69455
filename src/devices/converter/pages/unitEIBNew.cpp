/*
 * Builds the converter window and steers which page talks to the device. The device text held by
 * the window links the pages: the on-line list or a page sets it, and a tab change hands it to the
 * page shown, which may then read. One entry grid serves two pages, so a tab change hides its
 * editors and empties it before the next page takes it over. The registration at the end makes the
 * window reachable by form name and by device area.
 */
#include "devices/converter/pages/unitEIBNew.h"

#include "devices/converter/eib/zanEibNewRequests.h"
#include "devices/converter/pages/unitEIBNewDevicePage.h"
#include "devices/converter/pages/unitEIBNewEntryGrid.h"
#include "devices/converter/pages/unitEIBNewEntryPage.h"
#include "devices/converter/pages/unitEIBNewScenePage.h"
#include "devices/converter/pages/zanAreaCaption.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

constexpr quint8 EIBNewConverterArea = 27;

} // namespace

TfrmEibNew::TfrmEibNew(QWidget* owner) : TEIBHostForm(owner, EIBNewFormName)
{
    // Closing the window destroys it together with its pages, so a pointer to it must not be kept
    // past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    PageEIB = NewControl<QTabWidget>("PageEIB", this);
    tabsheetDevice = new TEIBNewDevicePage(*this, PageEIB);
    // This window has no status bar: a page's status text is dropped and Gauge() returns null
    // here.
    SetHostParts(PageEIB, tabsheetDevice, nullptr);
    tabsheetLighting = new TEIBNewEntryPage(*this, PageEIB, EibNewLightingKind);
    tabsheetCurtain = new TEIBNewEntryPage(*this, PageEIB, EibNewCurtainKind);
    tabsheetScene = new TEIBNewScenePage(*this, PageEIB);
    // The lighting page is only the first parent; Enter of either entry page moves the grid to
    // itself.
    strData = new TEIBNewEntryGrid(tabsheetLighting);
    CreateForm();
    // The grids' columns share the widths their layouts give them.
    strData->SetTitles(false);
    tabsheetScene->SetCaptions();
    strData->FillValidList();
    SetFormIcon(this, EIBNewConverterArea);
    FillAreaDeviceLists({tabsheetDevice->cboDeviceInDevice, tabsheetLighting->cboDevice, tabsheetCurtain->cboDevice,
                         tabsheetScene->cboScene},
                        EIBNewConverterArea);
    // The first tab is selected before the signal is connected, so building the window does not
    // run PageEIBChange and starts no read.
    PageEIB->setCurrentIndex(0);
    connect(PageEIB, &QTabWidget::currentChanged, this, [this](int index) { PageEIBChange(index); });
}

TfrmEibNew::~TfrmEibNew() = default;

void TfrmEibNew::SetFormCaptions()
{
    ShowAreaCaption(this, EIBNewConverterArea);
    PageEIB->setTabText(PageEIB->indexOf(tabsheetDevice), GetLanguageText("public", "99800"));
    PageEIB->setTabText(PageEIB->indexOf(tabsheetLighting), GetLanguageText("frmEIBNew", "00000"));
    PageEIB->setTabText(PageEIB->indexOf(tabsheetCurtain), GetLanguageText("frmEIBNew", "00001"));
    PageEIB->setTabText(PageEIB->indexOf(tabsheetScene), GetLanguageText("frmEIBNew", "00002"));
    tabsheetDevice->SetCaptions();
    tabsheetScene->SetCaptions();
    // The grid's parent tells which page has it now, so new captions keep the curtain wording
    // while the grid lies on the curtain page.
    strData->SetTitles(strData->parentWidget() == tabsheetCurtain);
}

void TfrmEibNew::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model)
{
    // A request arriving while a page waits for the device is dropped, not queued; the device text
    // and the tab stay as they were.
    if (IsBusy())
        return;
    try {
        // Sub-net 1 and device 30 give "1-30-" followed by the model. The text must be set before
        // the tab changes, because setCurrentWidget can run PageEIBChange at once and that passes
        // it to the device page. If the device page is already shown no signal comes, and
        // ChooseDevice below does the work alone.
        CurDeviceText = QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
        PageEIB->setCurrentWidget(tabsheetDevice);
        tabsheetDevice->ChooseDevice(subNetID, deviceID);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEibNew.ReceiveValueFrmSrcForm)"));
    }
}

void TfrmEibNew::PageEIBChange(int index)
{
    try {
        // Done for the device page too, which returns below without emptying the grid; the grid is
        // emptied when a data page is entered next.
        strData->HideEditors();
        const QWidget* shown = PageEIB->widget(index);
        if (shown == tabsheetDevice) {
            tabsheetDevice->Enter(CurDeviceText);
            return;
        }
        // Every data page starts from empty grids and reads the window's device.
        strData->ClearEntries();
        tabsheetScene->ClearTargets();
        if (shown == tabsheetLighting)
            tabsheetLighting->Enter(strData, CurDeviceText);
        else if (shown == tabsheetCurtain)
            tabsheetCurtain->Enter(strData, CurDeviceText);
        else if (shown == tabsheetScene)
            tabsheetScene->Enter(CurDeviceText);
    } catch (const std::exception&) {
        // A failed read never stops a page change.
    }
}

TTargetGridRows TfrmEibNew::TargetGridRows(TTargetCallerGrid grid) const
{
    // Another caller grid gets an empty result, and rows offered for one are ignored in
    // TakeTargetGridRows.
    return grid == TTargetCallerGrid::VacationTargets ? GridRowTexts(tabsheetScene->strVacation) : TTargetGridRows{};
}

void TfrmEibNew::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns)
{
    if (grid == TTargetCallerGrid::VacationTargets)
        TakeGridRowTexts(tabsheetScene->strVacation, rows, columns);
}

void RegisterEibNewEditor()
{
    RegisterFormFactory(QLatin1String(EIBNewFormName), [](QWidget* owner) -> QWidget* { return new TfrmEibNew(owner); });
    RegisterDeviceEditor({EIBNewConverterArea},
                         {.FormName = QLatin1String(EIBNewFormName),
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // The window arrives as a plain QWidget; one of another type is
                                  // left alone.
                                  if (auto* editor = dynamic_cast<TfrmEibNew*>(window))
                                      editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID, device.Model);
                              },
                          .BringToFront = true});
}
