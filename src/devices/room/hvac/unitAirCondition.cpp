/*
 * Builds a window with a device tab and a control tab and passes calls between them, the status
 * poll and the shared editor helpers. The device text chosen last is kept in lastDevice_, written
 * through TakeDevice and KeepsPageForDevice and handed on at a page change. The poll timer starts
 * in the constructor, and IsPollWanted decides at each tick whether anything is read.
 * RegisterAirConditionEditor ties the window to its form name and device area.
 */
#include "devices/room/hvac/unitAirCondition.h"

#include "devices/room/hvac/unitAirConditionControlPage.h"
#include "devices/room/hvac/unitAirConditionDevicePage.h"
#include "devices/room/pages/zanRoomEditorEntry.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "mainwindow/zanPageRefresh.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanFormRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QTabWidget>

TfrmAirCondition::TfrmAirCondition(QWidget* owner) : TZanFormOf<QWidget>(owner, AirConditionFormName)
{
    // Closing deletes the window together with its pages and its poll, so code that waits for a
    // reply without a busy hold must check that its object still exists.
    setAttribute(Qt::WA_DeleteOnClose);
    page = NewControl<QTabWidget>("page", this);
    tabsheetDevice = new TAirConditionDevicePage(*this, page);
    tabsheetGroup = new TAirConditionControlPage(*this, page);
    RefreshesByItself(tabsheetGroup, tabsheetGroup->lblNoAnswer);
    CreateForm();
    SetFormIcon(this, AirConditionDeviceArea);
    FillDeviceLists();
    // The first page is chosen before currentChanged is connected, so building the window does not
    // run pageChange.
    page->setCurrentIndex(0);
    connect(page, &QTabWidget::currentChanged, this, [this](int index) { pageChange(index); });
    // The poll runs from the start; each tick reads only while this window is active on its control page.
    poll_.Start();
}

TfrmAirCondition::~TfrmAirCondition()
{
    // Covers a window deleted without a close event, where the stop in closeEvent never ran.
    poll_.Stop();
}

void TfrmAirCondition::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("WindowCaptions", "00044"));
    page->setTabText(page->indexOf(tabsheetDevice), GetLanguageText("frmPanel", "00230"));
    page->setTabText(page->indexOf(tabsheetGroup), GetLanguageText("frmAirCondition", "00000"));
    tabsheetDevice->SetCaptions();
}

void TfrmAirCondition::FillDeviceLists()
{
    FillAreaDeviceLists({tabsheetDevice->cboDeviceInDevice, tabsheetGroup->cboDeviceInConfig}, AirConditionDeviceArea);
}

void TfrmAirCondition::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16, const QString& model)
{
    EnterRoomEditorDevice({.Caption = Caption(),
                           .Pages = page,
                           .DevicePage = tabsheetDevice,
                           .FillDeviceLists = [this] { FillDeviceLists(); },
                           .ErrorTag = QStringLiteral("(TfrmAirCondition.ReceiveValueFrmSrcForm)")},
                          IsBusy(), subNetID, deviceID, model);
}

void TfrmAirCondition::TakeDevice(const QString& deviceText, quint16)
{
    lastDevice_ = deviceText;
}

void TfrmAirCondition::ShowControlPage(bool shown)
{
    ShowModelPages(*page, {{tabsheetGroup, shown}});
}

// Tells the calling page whether it is still the shown one after the tabs were fitted to the
// device's type. For the broadcast type the control page is taken away, the answer to that page is
// false, and it must not go on with the device.
bool TfrmAirCondition::KeepsPageForDevice(QWidget* shownPage, const QString& deviceText)
{
    const quint16 type = ListedDeviceType(deviceText);
    // Set before the tabs change, because a page change passes lastDevice_ to the page being
    // entered.
    lastDevice_ = deviceText.trimmed();
    if (type != 0)
        setWindowTitle(GetDescribeFrmDeviceType(type));
    // The device page, entered as a click enters it, takes the device chosen last.
    if (ShowModelPages(*page, {{tabsheetGroup, type != AirConditionBroadcastType}}))
        EnterShownPage(*page);
    return IsShownPage(shownPage);
}

void TfrmAirCondition::pageChange(int index)
{
    EnterRoomEditorPage(page, index, lastDevice_, tabsheetDevice, tabsheetGroup);
}

// Each call needs its LeaveBusy. While the hold lasts, IsBusy() keeps the poll from reading and
// goes into the check made on closing.
void TfrmAirCondition::EnterBusy()
{
    busy_.Enter(page);
}

void TfrmAirCondition::LeaveBusy()
{
    busy_.Leave(page);
}

void TfrmAirCondition::closeEvent(QCloseEvent* event)
{
    CloseUnlessBusy(this, event, IsBusy(), Caption());
    // A refused close must leave the poll running, so the event is looked at only after
    // CloseUnlessBusy has decided. After an accepted one, a tick still waiting in its read finds
    // the poll stopped and does not arm the timer again.
    if (event->isAccepted())
        poll_.Stop();
}

QString TfrmAirCondition::ControlPageDeviceText() const
{
    return tabsheetGroup->cboDeviceInConfig->currentText().trimmed();
}

void TfrmAirCondition::ShowRealTemperature(const QString& text)
{
    tabsheetGroup->ShowRealTemperature(text);
}

// All four conditions must hold at the moment of the tick. When another window is active the timer
// still runs on, so reading resumes at a later tick without a restart.
bool TfrmAirCondition::IsPollWanted() const
{
    // A read the installer stopped here ends the polling too, until he reads again.
    return QApplication::activeWindow() == this && page->currentWidget() == tabsheetGroup && !IsBusy()
           && !IsRefreshHeld(this);
}

int TfrmAirCondition::PollIntervalSeconds() const
{
    return tabsheetGroup->PollInterval();
}

// Goes to PollStatus and not to the page's own refresh, because a poll may have to read without
// the busy hold that a refresh takes.
void TfrmAirCondition::RefreshAirConditionStatus()
{
    tabsheetGroup->PollStatus();
}

void TfrmAirCondition::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TfrmAirCondition::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

void RegisterAirConditionEditor()
{
    RegisterFormFactory(AirConditionFormName, [](QWidget* owner) -> QWidget* { return new TfrmAirCondition(owner); });
    RegisterDeviceEditor({AirConditionDeviceArea},
                         {.FormName = AirConditionFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // The entry gets a plain QWidget; a window of another class
                                  // fails the cast and is left alone.
                                  if (auto* editor = dynamic_cast<TfrmAirCondition*>(window))
                                      editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID,
                                                                     device.DeviceType, device.Model);
                              },
                          .Prepare = [](const TDeviceToOpen& device) { return device.FromDevice; },
                          .ShowNormal = true,
                          .BringToFront = true});
}
