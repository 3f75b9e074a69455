/*
 * Builds the window from four tab pages and acts as the host they share, so that they work on one
 * device. Opening a converter stores its text in CurDeviceText, brings the device page to the
 * front and chooses the device there. The other pages catch up when their tab is shown:
 * pagelChange hands them CurDeviceText through Enter. The target editor's calls take another
 * route, through PageOf to the target grid of the units or the scenes page.
 */
#include "devices/converter/pages/unitHaiToBus.h"

#include "devices/converter/eib/zanHaiCmRequests.h"
#include "devices/converter/pages/unitHaiToBusButtonPage.h"
#include "devices/converter/pages/unitHaiToBusCommandPage.h"
#include "devices/converter/pages/zanHaiCmDevicePage.h"
#include "devices/converter/pages/zanAreaCaption.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/forms/zanWindowStatusBar.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

constexpr quint8 HaiArea = 34;
constexpr int HaiStatusPanelWidth = 300;
constexpr int HaiGaugeWidth = 200;

} // namespace

TfrmHaiToBus::TfrmHaiToBus(QWidget* owner) : TEIBHostForm(owner, HaiToBusFormName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    pagel = NewControl<QTabWidget>("pagel", this);
    tabsheetPanel = new THaiCmDevicePage(*this, pagel, HaiArea);
    tabsheetKeyFun = new THaiCommandPage(*this, pagel, HaiUnits);
    tabRs232To485 = new THaiCommandPage(*this, pagel, HaiScenes);
    TabSheet1 = new THaiButtonPage(*this, pagel);
    stabar = new TWindowStatusBar(this, "stabar", {HaiStatusPanelWidth}, HaiGaugeWidth);
    SetHostParts(pagel, tabsheetPanel, stabar);
    // SetFormCaptions dereferences all four pages, so they are created before the form is set up.
    CreateForm();
    tabsheetKeyFun->LayOutGrids();
    tabRs232To485->LayOutGrids();
    TabSheet1->LayOutGrids();
    SetFormIcon(this, HaiArea);
    // Filling the lists starts no read on the unit, scene and button pages: they listen to
    // activated, which Qt emits for a choice by the user, not for changes from code.
    FillAreaDeviceLists({tabsheetPanel->cboDeviceInDevice, tabsheetKeyFun->cboDevice, tabRs232To485->cboDevice,
                         TabSheet1->cboDevBtn},
                        HaiArea);
    pagel->setCurrentIndex(0);
    // Connected last: adding the first tab and setting the index can also emit currentChanged, and
    // pagelChange must not start a page's read while the window is being built.
    connect(pagel, &QTabWidget::currentChanged, this, [this](int index) { pagelChange(index); });
}

void TfrmHaiToBus::SetFormCaptions()
{
    // Until a converter is chosen, whose type's description then titles the window.
    ShowAreaCaption(this, HaiArea);
    pagel->setTabText(pagel->indexOf(tabsheetPanel), GetLanguageText("frmHaiToBus", "00000"));
    pagel->setTabText(pagel->indexOf(tabsheetKeyFun), GetLanguageText("frmHaiToBus", "00001"));
    pagel->setTabText(pagel->indexOf(tabRs232To485), GetLanguageText("frmHaiToBus", "00002"));
    pagel->setTabText(pagel->indexOf(TabSheet1), GetLanguageText("frmHaiToBus", "00003"));
    tabsheetPanel->SetCaptions();
    tabsheetKeyFun->SetCaptions();
    tabRs232To485->SetCaptions();
    TabSheet1->SetCaptions();
}

void TfrmHaiToBus::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16, const QString& model)
{
    // A request that comes while a page waits for an answer is dropped, so the shared device does
    // not change under a running read.
    if (IsBusy())
        return;
    try {
        // Must match a list entry, e.g. 1, 20 and model M give 1-20-M. It is stored before the
        // page changes, since setCurrentWidget emits currentChanged at once and pagelChange passes
        // this text on.
        CurDeviceText = QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
        pagel->setCurrentWidget(tabsheetPanel);
        tabsheetPanel->ChooseDevice(subNetID, deviceID);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmHaiToBus.ReceiveValueFrmSrcForm)"));
    }
}

void TfrmHaiToBus::pagelChange(int index)
{
    SetStatusText(pagel->tabText(index));
    try {
        // Pages are matched by pointer, so their tab order can change without touching this.
        const QWidget* shown = pagel->widget(index);
        if (shown == tabsheetPanel)
            tabsheetPanel->Enter(CurDeviceText);
        else if (shown == tabsheetKeyFun)
            tabsheetKeyFun->Enter(CurDeviceText);
        else if (shown == tabRs232To485)
            tabRs232To485->Enter(CurDeviceText);
        else if (shown == TabSheet1)
            TabSheet1->Enter(CurDeviceText);
    } catch (const std::exception&) {
        // A failed read never stops a page change.
    }
}

THaiCommandPage* TfrmHaiToBus::PageOf(TTargetCallerGrid grid) const
{
    if (grid == TTargetCallerGrid::Objects)
        return tabsheetKeyFun;
    if (grid == TTargetCallerGrid::CommandObjects)
        return tabRs232To485;
    // Grids of other kinds have no page here; callers get null and must check for it.
    return nullptr;
}

TTargetGridRows TfrmHaiToBus::TargetGridRows(TTargetCallerGrid grid) const
{
    const THaiCommandPage* page = PageOf(grid);
    return page ? GridRowTexts(page->strgrdTarget) : TTargetGridRows{};
}

void TfrmHaiToBus::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns)
{
    if (THaiCommandPage* page = PageOf(grid))
        TakeGridRowTexts(page->strgrdTarget, rows, columns);
}

void TfrmHaiToBus::RefreshTargets(TTargetCallerGrid)
{
    // The editor copies its rows back itself; nothing to read again.
}

QString TfrmHaiToBus::TargetCallerText(TTargetCallerText which) const
{
    return which == TTargetCallerText::ControlPage ? pagel->tabText(pagel->currentIndex()) : QString();
}

void RegisterHaiToBusEditor()
{
    RegisterFormFactory(QLatin1String(HaiToBusFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmHaiToBus(owner); });
    RegisterDeviceEditor({HaiArea}, {.FormName = QLatin1String(HaiToBusFormName),
                                     .Entry =
                                         [](QWidget* window, const TDeviceToOpen& device) {
                                             // The cast gives null for a window of another class,
                                             // which is then left alone.
                                             if (auto* editor = dynamic_cast<TfrmHaiToBus*>(window))
                                                 editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID,
                                                                                device.DeviceType, device.Model);
                                         },
                                     .ShowNormal = true,
                                     .BringToFront = true});
}
