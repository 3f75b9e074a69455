/*
 * Hosts the two tab pages of an EIB converter and carries the chosen device between them.
 * ReceiveValueFrmSrcForm stores it as CurDeviceText and brings up the device page; later tab
 * changes pass through pagelChange, which hands that text to the page now shown. Physical
 * addresses arrive by a callback that the constructor sets and the destructor takes away.
 * RegisterEibEditor makes the window known to the form registry and to the list of device editors.
 */
#include "devices/converter/pages/unitEIB.h"

#include "devices/converter/eib/zanEibReplies.h"
#include "devices/converter/eib/zanEibTable.h"
#include "devices/converter/pages/unitEIBDevicePage.h"
#include "devices/converter/pages/unitEIBTablePage.h"
#include "devices/converter/pages/zanAreaCaption.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/forms/zanWindowStatusBar.h"

#include <QComboBox>
#include <QPointer>
#include <QTabWidget>

namespace {

constexpr int EIBStatusPanelWidth = 300;
constexpr int EIBGaugeWidth = 200;

// The data types of model 1000 (defEIBType), which the table page names; kept when the table has none.
void LoadEIBTypes()
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select ID, NoteInChn, NoteInEng from defEIBType order by ID"), {}))
        return;
    // Rows are gathered in a local list and moved over at the end, so EIBTypes is never seen half
    // filled.
    std::vector<TEIBType> types;
    while (query.next())
        types.push_back({quint8(query.value(0).toUInt()), query.value(1).toString().trimmed(),
                         query.value(2).toString().trimmed()});
    if (!types.empty())
        EIBTypes = std::move(types);
}

} // namespace

TfrmEIB::TfrmEIB(QWidget* owner) : TEIBHostForm(owner, EIBFormName)
{
    // Qt deletes the window once it is closed, which also runs the destructor and removes the
    // address callback.
    setAttribute(Qt::WA_DeleteOnClose);
    pagel = NewControl<QTabWidget>("pagel", this);
    tabsheetDevice = new TEIBDevicePage(*this, pagel);
    tabsheetConfig = new TEIBTablePage(*this, pagel);
    stabar = new TWindowStatusBar(this, "stabar", {EIBStatusPanelWidth}, EIBGaugeWidth);
    SetHostParts(pagel, tabsheetDevice, stabar);
    LoadEIBTypes();
    CreateForm();
    // The grid's columns share the width its layout gives it.
    tabsheetConfig->LayOutGrid(EIB1000Type);
    LoadFormIcon(this, QStringLiteral("EIB.ico"));
    FillAreaDeviceLists({tabsheetDevice->cboDeviceInDevice, tabsheetConfig->cboDeviceInConfig}, EIBConverterArea);
    pagel->setCurrentIndex(0);
    // Connected only after the first tab is set, so that building the window does not enter a page
    // and start a read.
    connect(pagel, &QTabWidget::currentChanged, this, [this](int index) { pagelChange(index); });
    // The physical address a read brings is shown while this window is open.
    QPointer<TfrmEIB> self(this);
    // The callback holds a QPointer, which turns null when the window is destroyed, so a late
    // answer is dropped.
    SetEIBPhysicalAddressShow([self](quint8 zone, quint8 line, quint8 deviceAddress) {
        if (self)
            self->tabsheetDevice->ShowPhysicalAddress(zone, line, deviceAddress);
    });
}

TfrmEIB::~TfrmEIB()
{
    SetEIBPhysicalAddressShow({});
}

void TfrmEIB::SetFormCaptions()
{
    ShowAreaCaption(this, EIBConverterArea);
    pagel->setTabText(pagel->indexOf(tabsheetDevice), GetLanguageText("frmPanel", "00230"));
    pagel->setTabText(pagel->indexOf(tabsheetConfig), GetLanguageText("frmSensorTouchPoint", "03301"));
    tabsheetDevice->SetCaptions();
    tabsheetConfig->SetCaptions();
}

void TfrmEIB::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model)
{
    // While a page waits for the device, a call for another one is ignored and the current device
    // stays.
    if (IsBusy())
        return;
    try {
        // Subnet 1, device 20 and model "X" give "1-20-X", the form the pages look up in their
        // lists. It must be set before the tab changes below, since pagelChange reads it at once.
        CurDeviceText = model.isEmpty() ? QString() : QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
        // A device type of 0 means none was given, and the grid falls back to the layout of
        // EIB1000Type.
        tabsheetConfig->LayOutGrid(deviceType ? deviceType : EIB1000Type);
        // If this tab is already in front, no change signal comes, so the device is also chosen
        // explicitly below.
        pagel->setCurrentWidget(tabsheetDevice);
        if (!model.isEmpty())
            tabsheetDevice->ChooseDevice(subNetID, deviceID);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEIB.ReceiveValueFrmSrcForm)"));
    }
}

void TfrmEIB::pagelChange(int index)
{
    try {
        const QWidget* shown = pagel->widget(index);
        if (shown == tabsheetDevice)
            tabsheetDevice->Enter(CurDeviceText);
        else if (shown == tabsheetConfig)
            tabsheetConfig->Enter(CurDeviceText);
    } catch (const std::exception&) {
        // A failed read never stops a page change.
    }
}

void RegisterEibEditor()
{
    RegisterFormFactory(QLatin1String(EIBFormName), [](QWidget* owner) -> QWidget* { return new TfrmEIB(owner); });
    RegisterDeviceEditor({EIBConverterArea},
                         {.FormName = QLatin1String(EIBFormName),
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // A window of another class gives null here and is left alone.
                                  if (auto* editor = dynamic_cast<TfrmEIB*>(window))
                                      editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID,
                                                                     device.DeviceType, device.Model);
                              },
                          .ShowNormal = true,
                          .BringToFront = true});
}
