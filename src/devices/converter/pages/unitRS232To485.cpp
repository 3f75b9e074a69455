/*
 * Runs the converter window: it builds the three pages and keeps the two things they share, the
 * text of the chosen converter and whether the switch and group pages are offered. A choice on the
 * device page comes back through TakeDevice and a saved transform type through AllowSwitchPages,
 * and both show or hide those two pages. A tab change hands the kept text to the page entered.
 * Waits for the device are counted in busy_, which turns away a new entry and a close while one is
 * running. The registration at the end ties the window to its device area.
 */
#include "devices/converter/pages/unitRS232To485.h"

#include "devices/converter/dialogs/unit485To232GroupEntry.h"
#include "devices/converter/pages/unitRS232To485DevicePage.h"
#include "devices/converter/pages/unitRS232To485GroupPage.h"
#include "devices/converter/pages/unitRS232To485SwitchPage.h"
#include "devices/converter/pages/unitSumSungConvertHost.h"
#include "devices/converter/rs485/zan485To232Codes.h"
#include "devices/converter/rs485/zan485To232Requests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QTabWidget>
#include <vector>

namespace {

// The switch converters whose transform type the window asks for at each entry.
std::vector<TDeviceAddress> SwitchConverters()
{
    // The rows are copied out before the caller sends its first request, so no query stays open
    // while a converter is waited for. A failed statement gives an empty list, and nothing is
    // asked.
    std::vector<TDeviceAddress> converters;
    TCachedQuery query;
    if (RunStatement(query, QStringLiteral("select SubNetID, DeviceID from tmpDevice where DeviceType=? "
                                           "order by SubNetID, DeviceID"),
                     {SwitchConverterDeviceType}))
        while (query.next())
            converters.push_back({quint8(query.value(0).toUInt()), quint8(query.value(1).toUInt())});
    return converters;
}

// Answers from the stored row, not from the converter. A row whose BusTo232TransType is null does
// not match, because a comparison with null is not true in SQL.
bool IsSwitchConverterOn(quint8 subNetID, quint8 deviceID)
{
    return HasRows(QStringLiteral("select 1 from tmpDevice where SubNetID=? and DeviceID=? and DeviceType=? "
                                  "and BusTo232TransType=?"),
                   {subNetID, deviceID, SwitchConverterDeviceType, Rs485SwitchesOn});
}

} // namespace

TfrmRS232To485::TfrmRS232To485(QWidget* owner) : TZanFormOf<QWidget>(owner, QLatin1String(Rs485FormName))
{
    setAttribute(Qt::WA_DeleteOnClose);
    pageTransfor = NewControl<QTabWidget>("pageTransfor", this);
    // The pages come before CreateForm and the layout calls: the page pointers have no initial
    // value, and SetFormCaptions uses all three.
    tabsheetDevice = new TRs485DevicePage(*this, pageTransfor);
    tabsheetConfig = new TRs485SwitchPage(*this, pageTransfor);
    tabsheetGroup = new TRs485GroupPage(*this, pageTransfor);
    CreateForm();
    tabsheetConfig->FinishLayout();
    tabsheetGroup->FitColumns();
    // The progress panel lies over the grid while a range is read.
    DeclareOverlap(tabsheetConfig->panShowProcess, tabsheetConfig->strgrdUniversalSwitch);
    LoadFormIcon(this, QStringLiteral("RS232.ico"));
    FillAreaDeviceLists({tabsheetDevice->cboDeviceInDevice}, Rs485ConverterArea);
    FillSwitchDeviceLists();
    // Hidden to agree with the initial false of IsSwitchPagesAllowed. TakeDevice returns early
    // when its answer equals that flag, so the flag and the tabs must match from the start.
    ShowSwitchPages(false);
    pageTransfor->setCurrentIndex(0);
    // Connected last, so the tab changes made while the window is being built do not enter a page
    // through pageTransforChange.
    connect(pageTransfor, &QTabWidget::currentChanged, this, [this](int index) { pageTransforChange(index); });
}

void TfrmRS232To485::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmRS232To485", "00000"));
    pageTransfor->setTabText(pageTransfor->indexOf(tabsheetDevice), GetLanguageText("frmSensorTouchPoint", "03318"));
    pageTransfor->setTabText(pageTransfor->indexOf(tabsheetConfig), GetLanguageText("frmRS232To485", "00003"));
    pageTransfor->setTabText(pageTransfor->indexOf(tabsheetGroup), GetLanguageText("frmRS232To485", "00021"));
    tabsheetDevice->SetCaptions();
    tabsheetConfig->SetCaptions();
    tabsheetGroup->SetCaptions();
}

// Both lists take the same filter. The selection is kept by position: with index 2 chosen, a
// refill that leaves two entries ends at -1, nothing chosen.
void TfrmRS232To485::FillSwitchDeviceLists()
{
    for (QComboBox* list : {tabsheetConfig->cboDeviceInConfig, tabsheetGroup->cboDeviceInGroup}) {
        const int chosen = list->currentIndex();
        list->clear();
        FillDeviceComboByArea(list, Rs485ConverterArea, true,
                              QStringLiteral(" and defDeviceType.DeviceType=? and tmpDevice.BusTo232TransType=?"),
                              {SwitchConverterDeviceType, Rs485SwitchesOn});
        list->setCurrentIndex(chosen < list->count() ? chosen : -1);
    }
}

void TfrmRS232To485::ShowSwitchPages(bool shown)
{
    if (ShowModelPages(*pageTransfor, {{tabsheetConfig, shown}, {tabsheetGroup, shown}}))
        EnterShownPage(*pageTransfor);
}

void TfrmRS232To485::TakeDevice(const QString& deviceText)
{
    // Kept before the tabs change, because a page entered from here on is handed CurDeviceText by
    // pageTransforChange.
    CurDeviceText = deviceText;
    // The switch and group pages are a switch converter's with its switches on: they follow the converter chosen.
    const std::optional<TConverterChoice> converter = ConverterOfEntry(deviceText);
    // A text that yields no converter hides both pages, like a converter of another type.
    const bool allowed = converter && IsSwitchConverterOn(converter->SubNetID, converter->DeviceID);
    if (allowed == IsSwitchPagesAllowed)
        return;
    IsSwitchPagesAllowed = allowed;
    ShowSwitchPages(allowed);
}

void TfrmRS232To485::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model)
{
    // An entry made during a wait is dropped whole: neither its address nor its model is kept.
    if (IsBusy())
        return;
    // The transform types are read before a converter is chosen: the window is busy from the first of them on.
    const TRs485Busy busy(*this);
    try {
        // The first converter that fails ends the round, so the others are not waited for; the
        // entry still goes on with the types stored in tmpDevice.
        for (const TDeviceAddress& converter : SwitchConverters())
            if (!Read485ToRS232Type(converter.SubNetID, converter.DeviceID, false))
                break;
        IsSwitchPagesAllowed = IsSwitchConverterOn(subNetID, deviceID);
        // From the menu (no model) no converter is chosen.
        CurDeviceText = model.isEmpty() ? QString() : QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
        tabsheetDevice->cboDeviceInDevice->clear();
        FillAreaDeviceLists({tabsheetDevice->cboDeviceInDevice}, Rs485ConverterArea);
        FillSwitchDeviceLists();
        ShowSwitchPages(IsSwitchPagesAllowed);
        pageTransfor->setCurrentWidget(tabsheetDevice);
        // Called explicitly because setCurrentWidget emits no change when the device page is
        // already the current one, so pageTransforChange would not run.
        tabsheetDevice->ChooseDevice(subNetID, deviceID);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmRS232To485.ReceiveValueFrmSrcForm)"));
    }
}

// Unlike TakeDevice, there is no early return for an unchanged flag: the lists filter on the
// stored transform type, so a saved type can add or remove an entry either way. The caller must
// have updated tmpDevice first.
void TfrmRS232To485::AllowSwitchPages(bool allowed)
{
    IsSwitchPagesAllowed = allowed;
    ShowSwitchPages(allowed);
    FillSwitchDeviceLists();
}

void TfrmRS232To485::SwitchesSaved()
{
    if (tabsheetGroup->HasDevice())
        tabsheetGroup->mnuitemRefreshInGroupClick();
}

void TfrmRS232To485::pageTransforChange(int index)
{
    try {
        // With no tab left the index is -1 and widget gives null, which matches none of the pages.
        const QWidget* shown = pageTransfor->widget(index);
        if (shown == tabsheetDevice)
            tabsheetDevice->Enter(CurDeviceText);
        else if (shown == tabsheetConfig)
            tabsheetConfig->Enter(CurDeviceText);
        else if (shown == tabsheetGroup)
            tabsheetGroup->Enter(CurDeviceText);
    } catch (const std::exception&) {
        // A failed read never stops a page change.
    }
}

void TfrmRS232To485::EnterBusy()
{
    busy_.Enter(pageTransfor);
}

void TfrmRS232To485::LeaveBusy()
{
    busy_.Leave(pageTransfor);
}

void TfrmRS232To485::closeEvent(QCloseEvent* event)
{
    // The window deletes itself on close, so closing during a wait would destroy the pages while
    // their own methods are still running.
    CloseUnlessBusy(this, event, IsBusy(), Caption());
}

void TfrmRS232To485::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TfrmRS232To485::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

void RegisterRs485Editor()
{
    RegisterFormFactory(QLatin1String(Rs485FormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmRS232To485(owner); });
    RegisterDeviceEditor({Rs485ConverterArea},
                         {.FormName = QLatin1String(Rs485FormName),
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // The entry receives a plain QWidget; a window of another class
                                  // is left alone.
                                  if (auto* editor = dynamic_cast<TfrmRS232To485*>(window))
                                      editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID, device.Model);
                              },
                          .ShowNormal = true,
                          .BringToFront = true});
}
