/*
 * Builds the five pages of the multi-function sensor editor, opens a device in it and carries
 * values between pages that never call each other. Replies enter through the Show... methods and
 * go on to the page or pages that display them. The logic page works the other way round: it asks
 * the window, as its host, for enables and captions that belong to the settings and simulation
 * pages. The device being edited is kept by the base class, so a page takes its target from there.
 * Registration at the end makes the window reachable by form name and by device type.
 */
#include "devices/sensor/area30/pages/UnitsensorsH.h"

#include "devices/sensor/area30/protocol/UnitSenHReShow.h"
#include "devices/sensor/area30/dialogs/UnitairParams.h"
#include "devices/sensor/area30/pages/unitSensorsHDevicePage.h"
#include "devices/sensor/area30/pages/unitSensorsHFirePage.h"
#include "devices/sensor/area30/pages/unitSensorsHLogicPage.h"
#include "devices/sensor/area30/pages/unitSensorsHSimulationPage.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/area30/pages/unitSensorsHSettingsPage.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

// The order of the AddPage calls must equal the order of the tabs: the base class finds a page by
// the current tab index, and SetFormCaptions names the tabs by the same numbers 0 to 4. A page
// inserted in the middle shifts both.
TfrmSensorsH::TfrmSensorsH(QWidget* owner) : TSensorsHEditorWindow(owner, SensorsHFormName, false)
{
    tabsheetDevice = new TSensorsHDevicePage(*this, pageCurtain);
    AddPage(tabsheetDevice);
    tabdetail = new TSensorsHSettingsPage(*this, pageCurtain);
    AddPage(tabdetail);
    tabLogic = new TSensorsHLogicPage(*this, *this, pageCurtain);
    AddPage(tabLogic);
    tabsecu = new TSensorsHFirePage(*this, pageCurtain, MultiFunctionSensorFireModel());
    AddPage(tabsecu);
    tabtest = new TSensorsHSimulationPage(*this, pageCurtain, MultiFunctionSensorSimulationModel());
    AddPage(tabtest);

    // The fire page shows one of its two zone kinds at a time, in the same place.
    DeclareOverlap(tabsecu->rgp24securityMode.Group, tabsecu->grpOtherSet);
    CreateForm();
    tabLogic->LayOutGrids();
    // A sensor switched on or off on the settings page takes its condition box on the logic page with it.
    for (QCheckBox* box : tabdetail->EnableBoxes())
        connect(box, &QCheckBox::toggled, this, [this] { tabLogic->FollowSensorEnables(); });
    // The value labels show the track bars' positions (the layout file gives them no caption).
    for (int tag = 0; tag < TSensorsHSettingsPage::TrackBars; ++tag)
        tabdetail->Trb11Change(tag);
    for (int tag = 0; tag < tabtest->Sensors(); ++tag)
        tabtest->trbtestChange(tag);
    SetFormIcon(this, SensorsHDeviceArea);
    FillDeviceLists();
    ApplyRights();
    // Comes last because it connects the tab change and refresh signals and adjusts the buttons
    // that exist at that moment. Connected earlier, a tab change during set-up could start loading
    // a page.
    FinishFrame();
}

TfrmSensorsH::~TfrmSensorsH() = default;

void TfrmSensorsH::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSensorsH", "00001"));
    pageCurtain->setTabText(0, GetLanguageText("frmsensorH", "00004"));
    pageCurtain->setTabText(1, GetLanguageText("frmsensorH", "00005"));
    pageCurtain->setTabText(2, GetLanguageText("frmsensorH", "00006"));
    pageCurtain->setTabText(3, GetLanguageText("frmsensorH", "00007"));
    pageCurtain->setTabText(4, GetLanguageText("frmsensorH", "00008"));
    tabLogic->SetCaptions();
    tabsecu->SetCaptions();
    N1->setText(GetLanguageText("public", "99830"));
}

// ---- Entry and device ---------------------------------------------------------------------------------------------

void TfrmSensorsH::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model)
{
    // Opening another device now would change the target of the requests a waiting page still has
    // to send. The disabled tab bar does not help here, since this call comes from outside the
    // window.
    if (IsBusy()) {
        RefuseWhileBusy();
        return;
    }
    try {
        // Only the address and type are new here; the old entry text is passed back in. For a
        // listed device the list click below goes through TakeDevice, which sets text, address and
        // type together.
        SetDevice(DevText(), subNetID, deviceID, deviceType);
        TSensorsHDevice device{true, subNetID, deviceID, model.trimmed(), QString()};
        // Fills the address labels directly, so they name the opened device even when no list
        // entry matches it.
        tabsheetDevice->ShowDevice(device);
        ApplyRights();
        // The lists name the devices found until now; the entry's device is chosen when it is one of them.
        FillDeviceLists();
        ShowSensorsHDevice(tabsheetDevice->cboDeviceInDevice, SensorsHDeviceEntry(subNetID, deviceID, device.Model));
        tabsheetDevice->cboDeviceInDeviceClick();
        // Done after the device is taken: if this changes the tab, the tab handler compares the
        // page's list with DevText, and by now the two agree for a listed device, so the page is
        // not read twice.
        pageCurtain->setCurrentIndex(0);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmSensorsH.ReceiveValueFrmSrcForm)"));
    }
}

void TfrmSensorsH::ShowTakenDevice(const TSensorsHDevice& device)
{
    // Called by TakeDevice once the new address and type are stored, whichever page's list the
    // device was chosen on.
    tabsheetDevice->ShowDevice(device);
}

void TfrmSensorsH::DeviceMoved(const QString& newEntry)
{
    // The lists must be filled before TakeDevice, while DevText still holds the old entry to
    // search for. With "1-20-M" moved to "1-35-M", a list showing "1-20-M" changes to the new
    // entry and a list showing "1-7-M" keeps its own.
    FillDeviceLists(DevText(), newEntry);
    TakeDevice(newEntry);
}

void TfrmSensorsH::FillDeviceLists(const QString& movedFrom, const QString& movedTo)
{
    for (ISensorsHPage* page : Pages()) {
        const QString shown = page->DeviceList()->currentText().trimmed();
        // The test for an empty text keeps a list without a choice from matching an empty
        // movedFrom and so picking up movedTo. With both arguments left at their defaults nothing
        // counts as moved, and the list is refilled around its present choice.
        const bool moved = !shown.isEmpty() && shown.compare(movedFrom, Qt::CaseInsensitive) == 0;
        FillSensorsHDeviceList(page->DeviceList(), QString(), moved ? movedTo : shown);
    }
}

void TfrmSensorsH::ApplyRights()
{
    // Runs at construction and again each time a device is opened from outside, so a page's
    // ApplyRights has to bear repeated calls.
    tabsheetDevice->ApplyRights();
    tabdetail->ApplyRights();
    tabLogic->ApplyRights();
    tabsecu->ApplyRights();
    tabtest->ApplyRights();
}

// ---- What the replies hand the window ---------------------------------------------------------------------------

void TfrmSensorsH::ShowItemRemark(int item, const QString& remark)
{
    tabdetail->ShowItemRemark(item, remark);
    tabsecu->ShowItemRemark(item, remark);
}

void TfrmSensorsH::ShowEnableFlags(const std::vector<bool>& enabled)
{
    tabdetail->ShowEnableFlags(enabled);
    // Called explicitly because a check box emits toggled only when its state changes; flags equal
    // to those already shown would otherwise not reach the logic page.
    tabLogic->FollowSensorEnables();
}

void TfrmSensorsH::ShowCompensation(const TSensorsHCompensation& values)
{
    tabdetail->ShowCompensation(values);
}

void TfrmSensorsH::ShowSimulation(const TSensorsHSimulation& simulation)
{
    tabtest->ShowSimulation(simulation);
}

void TfrmSensorsH::ShowLiveStatus(const TSensorsHLiveStatus& status)
{
    tabdetail->ShowLiveStatus(status);
    const QString lineBreak = QStringLiteral("\r\n");
    // Two blocks of text, with captions borrowed from the settings page's labels and the logic
    // page's condition boxes, so they follow the current language. The first has three lines:
    // temperature, brightness and humidity; a temperature of 23 gives the caption followed by "23
    // C ". The second puts air level and gas on one line, then gives each dry contact its own.
    tabLogic->ShowStatusTexts(
        tabdetail->lbcurTemp->text() + QString::number(status.Temperature) + QStringLiteral(" C ") + lineBreak
            + tabdetail->lbCurLux->text() + QString::number(status.Brightness) + lineBreak + tabdetail->lbcurMos->text()
            + QString::number(status.Humidity) + QLatin1Char('%'),
        tabdetail->lbCurair->text() + SensorsHAirLevelText(status.AirLevel) + QStringLiteral("      ")
            + tabdetail->lbcurgas->text() + QString::number(status.Gas) + QStringLiteral(" %") + lineBreak
            + tabLogic->chbLogic[std::size_t(MultiSensorCondition::DryContact1)]->text() + QLatin1Char(':')
            + status.DryContact1Text + lineBreak
            + tabLogic->chbLogic[std::size_t(MultiSensorCondition::DryContact2)]->text() + QLatin1Char(':')
            + status.DryContact2Text);
}

void TfrmSensorsH::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TfrmSensorsH::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

// ---- What the logic page asks of the window ---------------------------------------------------------------------

bool TfrmSensorsH::IsSensorEnabled(int sensor) const
{
    const auto boxes = tabdetail->EnableBoxes();
    // Sensors count from 1 and the boxes from 0, so sensor 1 reads boxes[0]. Zero, a negative
    // number or one past the last box counts as not enabled.
    return sensor >= 1 && sensor <= int(boxes.size()) && boxes[std::size_t(sensor - 1)]->isChecked();
}

QString TfrmSensorsH::LiveStatusCaption() const
{
    return tabdetail->grpSceIndetail->title();
}

QString TfrmSensorsH::EnablesCaption() const
{
    return tabdetail->grpsensorsSet->title();
}

QString TfrmSensorsH::SensorCaption(int sensor) const
{
    // The same numbering from 1 as in IsSensorEnabled; a number out of range gives an empty
    // caption.
    return sensor >= 1 && sensor <= int(tabtest->chbTest.size()) ? tabtest->chbTest[std::size_t(sensor - 1)]->text()
                                                                  : QString();
}

TTargetGridRows TfrmSensorsH::TargetGridRows(TTargetCallerGrid grid) const
{
    return tabLogic->TargetGridRows(grid);
}

void TfrmSensorsH::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns)
{
    tabLogic->TakeTargetGridRows(grid, rows, columns);
}

QString TfrmSensorsH::TargetCallerText(TTargetCallerText which) const
{
    return tabLogic->TargetCallerText(which);
}

// ---- Registration -------------------------------------------------------------------------------------------------

void RegisterSensorsHEditor()
{
    RegisterFormFactory(SensorsHFormName, [](QWidget* owner) -> QWidget* { return new TfrmSensorsH(owner); });
    RegisterAirParamsDialog();
    // The entry handler receives a plain QWidget, hence the cast: a window of another class is
    // left alone. The type list ties the editor to MultiFunctionSensorType, while the area
    // supplies its device group.
    RegisterDeviceEditor({SensorsHDeviceArea},
                         {.FormName = SensorsHFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  if (auto* editor = dynamic_cast<TfrmSensorsH*>(window))
                                      editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID,
                                                                     device.DeviceType, device.Model);
                              },
                          .DeviceTypes = {MultiFunctionSensorType}});
}
