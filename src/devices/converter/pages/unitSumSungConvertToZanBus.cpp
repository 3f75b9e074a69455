/*
 * Builds a tab window whose pages work on one shared converter choice, converter_, and decides
 * which tabs are visible. ShowPagesOfType sets tabs and captions by the converter's type;
 * ShowPagesByMode then corrects them by the working mode reported into CurRS232ToBUSMode, so it
 * has to run second. On a tab change pagelChange takes the device text from the page left, lays
 * out the grids of the registered pages and enters the new page with that text. While a page holds
 * the window busy, closing, opening for another device and refreshing targets are refused. Replies
 * and target rows are passed on to the page that owns the controls.
 */
#include "devices/converter/pages/unitSumSungConvertToZanBus.h"

#include "devices/converter/cbus/zanConverterLists.h"
#include "devices/converter/cbus/zanConverterPageRules.h"
#include "devices/converter/cbus/zanConverterResets.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/pages/unitSumSung485ToBusPage.h"
#include "devices/converter/pages/unitSumSungBusTo485Page.h"
#include "devices/converter/pages/unitSumSungBusToRs232Page.h"
#include "devices/converter/pages/unitSumSungCommandPage.h"
#include "devices/converter/pages/unitSumSungDevicePage.h"
#include "devices/converter/pages/zanAreaCaption.h"
#include "devices/converter/pages/zanBusToSerialPage.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/forms/zanWindowStatusBar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace {

constexpr int ConverterStatusPanelWidth = 300;
constexpr int ConverterGaugeWidth = 200;
// In mode 2 the 1008 has no command page: the device page's converter is the window's.
constexpr quint16 MusicModeType = 1008;
constexpr quint8 BusToRs232OnlyMode = 2;

} // namespace

// Fills in only what the entry's text holds: DeviceType and MaxValue stay 0, so a caller has to
// look up the type before using any rule that depends on it.
std::optional<TConverterChoice> ConverterOfEntry(const QString& entry)
{
    // The default -1 makes a missing or non-numeric part fail the range test below. The numbers
    // are tested as int before they are narrowed: "1-300-X" is refused here, where a bare quint8
    // cast would have turned 300 into device 44.
    const int subNetID = StrToIntDef(GetSubString(entry, 1, QStringLiteral("-")), -1);
    const int deviceID = StrToIntDef(GetSubString(entry, 2, QStringLiteral("-")), -1);
    if (subNetID < 0 || subNetID > 255 || deviceID < 0 || deviceID > 255)
        return std::nullopt;
    TConverterChoice choice;
    choice.SubNetID = quint8(subNetID);
    choice.DeviceID = quint8(deviceID);
    choice.Model = GetSubString(entry, 3, QStringLiteral("-"), true);
    choice.DeviceText = entry;
    return choice;
}

TfrmSumSungConvertToZanBus::TfrmSumSungConvertToZanBus(QWidget* owner)
    : TZanFormOf<QWidget>(owner, ConverterWindowFormName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    CurContextCode = 0;
    ResetCommandTables();
    pagel = NewControl<QTabWidget>("pagel", this);
    // The pages get the window as their host while it is still being built, so their constructors
    // may only store it or use members that exist by now. Creation order is also tab order, which
    // makes the device page index 0.
    tabsheetPanel = new TSumSungDevicePage(*this, pagel);
    AddPage(tabsheetPanel);
    tabsheetKeyFun = new TSumSungCommandPage(*this, pagel);
    AddPage(tabsheetKeyFun);
    tabRs232To485 = new TSumSungBusToRs232Page(*this, pagel);
    AddPage(tabRs232To485);
    tab485Tobus = new TSumSung485ToBusPage(*this, pagel);
    AddPage(tab485Tobus);
    tabBusTo485 = new TSumSungBusTo485Page(*this, pagel);
    AddPage(tabBusTo485);
    // One panel only, index 0, which SetStatusText writes; the gauge beside it is what Gauge()
    // hands to the pages for long reads.
    stabar = new TWindowStatusBar(this, "stabar", {ConverterStatusPanelWidth}, ConverterGaugeWidth);
    LoadConverterLists();
    CreateForm();
    LoadFormIcon(this, QStringLiteral("SAMSUNG TO ZAN BUS.ico"));
    FillAreaDeviceLists({tabsheetPanel->cboDeviceInDevice, tabsheetKeyFun->cboDeviceInConfig, tab485Tobus->cboDevice485Bus},
                       ConverterArea);
    pagel->setCurrentIndex(0);
    // Connected last, so building the tabs and choosing the first one do not run pagelChange on a
    // half-built window. Index 0 agrees with the initial shownIndex_, so the first real change
    // finds the device page as the one left.
    connect(pagel, &QTabWidget::currentChanged, this, [this](int index) { pagelChange(index); });
}

void TfrmSumSungConvertToZanBus::SetFormCaptions()
{
    // Until a converter is chosen, whose type then titles the window.
    if (!converter_.DeviceType)
        ShowAreaCaption(this, ConverterArea);
    pagel->setTabText(pagel->indexOf(tabsheetPanel), GetLanguageText("frmPanel", "00230"));
    pagel->setTabText(pagel->indexOf(tabsheetKeyFun), GetLanguageText("frmSensorTouchPoint", "03301"));
    tabsheetPanel->SetCaptions();
    tabsheetKeyFun->SetCaptions();
    tabRs232To485->SetCaptions();
    tab485Tobus->SetCaptions();
    tabBusTo485->SetCaptions();
    // Comes after the tab texts above, because ShowPagesOfType replaces the command tab's text for
    // the types whose command page is RS232. With the order reversed, a caption refresh would put
    // the general text back on such a converter.
    if (converter_.DeviceType)
        ShowPagesOfType(converter_.DeviceType);
}

void TfrmSumSungConvertToZanBus::AddPage(QWidget* page)
{
    // A widget that does not implement IConverterPage is silently not registered: it gets no grid
    // layout, no EnterPage call and no showing by role. The list keeps plain pointers and does not
    // own the pages.
    if (auto* role = dynamic_cast<IConverterPage*>(page))
        pages_.emplace_back(page, role);
}

// The first page added with the role wins. Null means that the window has no such page, which
// callers treat as nothing to show or hide.
QWidget* TfrmSumSungConvertToZanBus::Page(TConverterPageRole role) const
{
    for (const auto& [widget, page] : pages_)
        if (page->Role() == role)
            return widget;
    return nullptr;
}

// Goes from tab index to widget to interface, since the order of pages_ need not match the tabs.
// An index outside the tabs, such as -1, gives a null widget, which matches no registered page, so
// the result is null.
IConverterPage* TfrmSumSungConvertToZanBus::PageAt(int index) const
{
    const QWidget* shown = pagel->widget(index);
    for (const auto& [widget, page] : pages_)
        if (widget == shown)
            return page;
    return nullptr;
}

bool TfrmSumSungConvertToZanBus::IsPageShown(TConverterPageRole role) const
{
    QWidget* page = Page(role);
    // Asks whether the tab can be chosen, not whether it is the one in front.
    return page && pagel->isTabVisible(pagel->indexOf(page));
}

void TfrmSumSungConvertToZanBus::SetPageShown(TConverterPageRole role, bool shown)
{
    // No page is entered on the way: a page hidden while shown leaves the window on its device page, which the
    // caller enters once the window has taken the converter.
    if (QWidget* page = Page(role))
        ShowModelPages(*pagel, {{page, shown}});
}

// Changes only what the type's rules decide. BusToRs232Page and Rs485Pages are optional: when
// unset, those tabs keep the state they had, while a set value shows or hides them. The two RS485
// pages share one value and so appear and vanish together.
void TfrmSumSungConvertToZanBus::ShowPagesOfType(quint16 deviceType)
{
    const TConverterTypeControls controls = ConverterTypeControls(deviceType);
    pagel->setTabText(pagel->indexOf(tabsheetKeyFun), controls.CommandPageIsRs232
                                                          ? QStringLiteral("RS232->BUS")
                                                          : GetLanguageText("frmSensorTouchPoint", "03301"));
    if (QWidget* busToRs232 = Page(TConverterPageRole::BusToRs232); busToRs232 && controls.CommandPageIsRs232)
        pagel->setTabText(pagel->indexOf(busToRs232), QStringLiteral("BUS->RS232"));
    if (controls.BusToRs232Page)
        SetPageShown(TConverterPageRole::BusToRs232, *controls.BusToRs232Page);
    if (controls.Rs485Pages) {
        SetPageShown(TConverterPageRole::Rs485ToBus, *controls.Rs485Pages);
        SetPageShown(TConverterPageRole::BusToRs485, *controls.Rs485Pages);
    }
    tabsheetPanel->ShowControlsOfType(deviceType);
    tabsheetKeyFun->ShowControlsOfType(deviceType);
}

// When there is no rule for this type and mode the method changes nothing, and the tabs stay as
// ShowPagesOfType left them. An unset Rs485 likewise leaves both RS485 tabs alone.
void TfrmSumSungConvertToZanBus::ShowPagesByMode(quint8 mode, quint16 deviceType)
{
    const std::optional<TConverterModePages> pages = ConverterPagesByMode(deviceType, mode);
    if (!pages)
        return;
    SetPageShown(TConverterPageRole::Commands, pages->Commands);
    SetPageShown(TConverterPageRole::BusToRs232, pages->BusToRs232);
    if (pages->Rs485) {
        SetPageShown(TConverterPageRole::Rs485ToBus, *pages->Rs485);
        SetPageShown(TConverterPageRole::BusToRs485, *pages->Rs485);
    }
}

// Applies the new type first and then tests whether the page survived, by type and, where the type
// has a mode table, by mode. Otherwise it moves to the device page. Setting the current tab to the
// one already in front emits no currentChanged, so in that case EnterShownPage enters the page
// directly; in the other case the tab change does it through pagelChange.
bool TfrmSumSungConvertToZanBus::KeepsPageForType(QWidget* shownPage, quint16 typeBefore)
{
    const quint16 type = converter_.DeviceType;
    // The command page can remain visible and still be wrong, because one widget serves both
    // command kinds. If the flag is false for the old type and true for the new one, the page is
    // not kept although its tab is shown.
    const bool otherCommands =
        ConverterTypeControls(type).CommandPageIsRs232 != ConverterTypeControls(typeBefore).CommandPageIsRs232;
    setWindowTitle(GetDescribeFrmDeviceType2(type));
    ShowPagesOfType(type);
    bool kept = IsShownPage(shownPage) && !(shownPage == tabsheetKeyFun && otherCommands);
    // Whether its mode leaves the page is asked only when the page would stay.
    if (kept && !ConverterModeTable(type).isEmpty()) {
        // Without an answer CurRS232ToBUSMode does not describe this converter, so the mode rules
        // are not applied. The window stays where it is, with the tabs of the type.
        if (!zanReadRS232ToBUSMode(converter_.SubNetID, converter_.DeviceID))
            return false;
        ShowPagesByMode(CurRS232ToBUSMode, type);
        kept = IsShownPage(shownPage);
    }
    if (kept)
        return true;
    // The device page, entered as a click enters it, takes the converter from the list of the page left (the
    // page's tab may be gone already, its list is still there).
    if (pagel->currentWidget() == tabsheetPanel)
        EnterShownPage(*pagel);
    else
        pagel->setCurrentWidget(tabsheetPanel);
    return false;
}

void TfrmSumSungConvertToZanBus::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model,
                                                        quint16 deviceType)
{
    if (IsBusy())
        return;
    try {
        // Set before the tab change below, because pagelChange lays out the grids by this type.
        // With an empty model the method ends after the title and the tab, and no device is chosen
        // or read.
        converter_.DeviceType = deviceType;
        setWindowTitle(deviceType == 1005 ? GetLanguageText("frmSumSungConvertToZanBus", "00070")
                                           : GetLanguageText("frmSumSungConvertToZanBus", "00071"));
        pagel->setCurrentWidget(tabsheetPanel);
        if (model.isEmpty())
            return;
        // The list's entry of that address (its model as the list names it) is chosen and read.
        tabsheetPanel->ChooseDevice(subNetID, deviceID);
    } catch (const std::exception&) {
        // A failed read has said why; the window stays open on the device page.
    }
}

void TfrmSumSungConvertToZanBus::pagelChange(int index)
{
    try {
        // The page left hands its converter on; in mode 2 the 1008's is the device page's.
        if (converter_.DeviceType == MusicModeType && CurRS232ToBUSMode == BusToRs232OnlyMode)
            converter_.DeviceText = tabsheetPanel->cboDeviceInDevice->currentText().trimmed();
        else if (const IConverterPage* left = PageAt(shownIndex_))
            if (const std::optional<QString> text = left->LeftDeviceText())
                converter_.DeviceText = *text;
        // Moved on only after the page left has been asked for its text, and before the new page
        // is entered. An EnterPage that changes the tab again through KeepsPageForType runs this
        // method a second time, which then has to find the page being left here.
        shownIndex_ = index;
        for (const auto& [widget, page] : pages_)
            page->LayOutGrids(converter_.DeviceType);
        if (IConverterPage* shown = PageAt(index))
            shown->EnterPage(converter_.DeviceText);
    } catch (const std::exception&) {
        // A failed read never stops a page change.
    }
}

// Each call needs its LeaveBusy, or the window could not be closed again. Pages use TConverterBusy
// for this, whose destructor releases the hold on an early return or an exception too.
void TfrmSumSungConvertToZanBus::EnterBusy()
{
    busy_.Enter(pagel);
}

void TfrmSumSungConvertToZanBus::LeaveBusy()
{
    busy_.Leave(pagel);
}

void TfrmSumSungConvertToZanBus::SetStatusText(const QString& text)
{
    stabar->SetPanelText(0, text);
}

TGauge* TfrmSumSungConvertToZanBus::Gauge() const
{
    return stabar->Gauge();
}

void TfrmSumSungConvertToZanBus::closeEvent(QCloseEvent* event)
{
    // Decides the event first, so that the read flags below are reset only for a close that really
    // happens. A refused close leaves them as they are for the read still in progress.
    CloseUnlessBusy(this, event, IsBusy(), Caption());
    // The next opening reads from the converter again.
    if (event->isAccepted())
        ResetReadFlags(converter_.DeviceType);
}

// Like the three methods after it, this hands the reply to the device page whichever tab is in
// front, as a reply need not belong to the visible page.
void TfrmSumSungConvertToZanBus::ShowDeviceRemark(const QString& remark)
{
    tabsheetPanel->ShowDeviceRemark(remark);
}

void TfrmSumSungConvertToZanBus::ShowDeviceMAC(const QString& mac)
{
    tabsheetPanel->ShowDeviceMAC(mac);
}

void TfrmSumSungConvertToZanBus::ShowDeviceNetInfo(const TDeviceNetInfo& info)
{
    tabsheetPanel->ShowDeviceNetInfo(info);
}

void TfrmSumSungConvertToZanBus::ShowReportedMode(const QString& modeText)
{
    tabsheetPanel->ShowReportedMode(modeText);
}

QList<int> TfrmSumSungConvertToZanBus::BusToSerialCommandsShown(quint8 page) const
{
    // Page 0 is the bus-to-RS232 page; any other number gives the bus-to-RS485 page.
    const TBusToSerialPage* shown = page == 0 ? tabRs232To485 : tabBusTo485;
    return shown->CommandsShown();
}

// Single place that maps the editor's grid names to grids. Null stands for a grid this window does
// not have; then TargetGridRows returns no rows and TakeTargetGridRows writes nothing.
TZanStringGrid* TfrmSumSungConvertToZanBus::TargetGrid(TTargetCallerGrid grid) const
{
    if (grid == TTargetCallerGrid::Objects)
        return tabsheetKeyFun->strgrdObject;
    if (grid == TTargetCallerGrid::CommandObjects)
        return tab485Tobus->strgridCMDs4b;
    return nullptr;
}

TTargetGridRows TfrmSumSungConvertToZanBus::TargetGridRows(TTargetCallerGrid grid) const
{
    const TZanStringGrid* targets = TargetGrid(grid);
    return targets ? GridRowTexts(targets) : TTargetGridRows{};
}

void TfrmSumSungConvertToZanBus::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows,
                                                    const QList<int>& columns)
{
    if (TZanStringGrid* targets = TargetGrid(grid))
        TakeGridRowTexts(targets, rows, columns);
}

void TfrmSumSungConvertToZanBus::RefreshTargets(TTargetCallerGrid grid)
{
    // The objects written are in the command tables already: showing them again asks the converter nothing.
    if (IsBusy())
        return;
    // Runs the same handler as the OK button of the page that owns the grid. A refresh that
    // arrives while the window is busy is dropped, not repeated later.
    if (grid == TTargetCallerGrid::Objects)
        tabsheetKeyFun->bitbtnOKInObjectClick();
    else if (grid == TTargetCallerGrid::CommandObjects)
        tab485Tobus->bibtnCMDsOKClick();
}

// The factory and the editor entry use the same form name, which ties the window created to the
// function that passes it the device.
void RegisterSumSungConverterEditor()
{
    RegisterFormFactory(ConverterWindowFormName,
                        [](QWidget* owner) -> QWidget* { return new TfrmSumSungConvertToZanBus(owner); });
    RegisterDeviceEditor({ConverterArea},
                         {.FormName = ConverterWindowFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // A window of another class is left alone, since only this class
                                  // can take the device.
                                  if (auto* editor = dynamic_cast<TfrmSumSungConvertToZanBus*>(window))
                                      editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID, device.Model,
                                                                     device.DeviceType);
                              },
                          .ShowNormal = true,
                          .BringToFront = true});
}
