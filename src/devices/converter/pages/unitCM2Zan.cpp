/*
 * Runs the CM converter's editor window, which joins two pages on one tab control.
 * RegisterCM2ZanEditor ties the window to its device area; opening a device there calls
 * ReceiveValueFrmSrcForm, which records the device in CurDeviceText and selects it on the device
 * page. A later page change hands that text to the page shown, so both pages start from the same
 * device.
 */
#include "devices/converter/pages/unitCM2Zan.h"

#include "devices/converter/pages/unitCM2ZanMapPage.h"
#include "devices/converter/pages/zanHaiCmDevicePage.h"
#include "devices/converter/pages/zanAreaCaption.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/forms/zanWindowStatusBar.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

constexpr quint8 CMArea = 35;
constexpr int CMStatusPanelWidth = 300;
constexpr int CMGaugeWidth = 200;

} // namespace

TfrmCM2Zan::TfrmCM2Zan(QWidget* owner) : TEIBHostForm(owner, CM2ZanFormName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // SetFormCaptions uses pagel and both pages without a null test, so all three are built before
    // CreateForm.
    pagel = NewControl<QTabWidget>("pagel", this);
    tabsheetPanel = new THaiCmDevicePage(*this, pagel, CMArea);
    tabsheetKeyFun = new TCM2ZanMapPage(*this, pagel);
    stabar = new TWindowStatusBar(this, "stabar", {CMStatusPanelWidth}, CMGaugeWidth);
    SetHostParts(pagel, tabsheetPanel, stabar);
    CreateForm();
    tabsheetKeyFun->LayOutGrids();
    SetFormIcon(this, CMArea);
    FillAreaDeviceLists({tabsheetPanel->cboDeviceInDevice, tabsheetKeyFun->cboDeviceInConfig}, CMArea);
    pagel->setCurrentIndex(0);
    // Connected last, so that choosing the first page above does not run pagelChange while the
    // window is still being built.
    connect(pagel, &QTabWidget::currentChanged, this, [this](int index) { pagelChange(index); });
}

void TfrmCM2Zan::SetFormCaptions()
{
    // Until a converter is chosen, whose type's description then titles the window.
    ShowAreaCaption(this, CMArea);
    pagel->setTabText(pagel->indexOf(tabsheetPanel), GetLanguageText("frmHaiToBus", "00000"));
    pagel->setTabText(pagel->indexOf(tabsheetKeyFun), GetLanguageText("frmCM2Zan", "00013"));
    tabsheetPanel->SetCaptions();
    tabsheetKeyFun->SetCaptions();
}

void TfrmCM2Zan::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16, const QString& model)
{
    // A device handed over while the window is busy is dropped, not queued.
    if (IsBusy())
        return;
    try {
        CurDeviceText = QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
        // If the other page was shown, this runs pagelChange at once, so CurDeviceText has to be
        // set before it. If the device page was already shown no signal comes; ChooseDevice is
        // called in both cases.
        pagel->setCurrentWidget(tabsheetPanel);
        tabsheetPanel->ChooseDevice(subNetID, deviceID);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmCM2Zan.ReceiveValueFrmSrcForm)"));
    }
}

void TfrmCM2Zan::pagelChange(int index)
{
    SetStatusText(pagel->tabText(index));
    try {
        const QWidget* shown = pagel->widget(index);
        if (shown == tabsheetPanel)
            tabsheetPanel->Enter(CurDeviceText);
        else if (shown == tabsheetKeyFun)
            tabsheetKeyFun->Enter(CurDeviceText);
    } catch (const std::exception&) {
        // A failed read never stops a page change.
    }
}

void RegisterCM2ZanEditor()
{
    RegisterFormFactory(QLatin1String(CM2ZanFormName), [](QWidget* owner) -> QWidget* { return new TfrmCM2Zan(owner); });
    RegisterDeviceEditor({CMArea}, {.FormName = QLatin1String(CM2ZanFormName),
                                    .Entry =
                                        [](QWidget* window, const TDeviceToOpen& device) {
                                            // A window of another class gives null here and is
                                            // left alone.
                                            if (auto* editor = dynamic_cast<TfrmCM2Zan*>(window))
                                                editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID,
                                                                               device.DeviceType, device.Model);
                                        },
                                    .ShowNormal = true,
                                    .BringToFront = true});
}
