/*
 * Holds the sensor editor's pages together around the one device they share. TakeDevice puts a
 * chosen entry into the shared state, ApplyDeviceType shows the pages that fit a type, and a page
 * change hands the remembered device to the page entered. While a page waits for the device, a
 * depth counter locks the tabs and makes closing, entry and refresh refuse. Texts, rights, replies
 * and grid requests are passed on to the page that owns the controls. The last function registers
 * the dialogs and the editor, which has to happen before they can be opened by name.
 */
#include "devices/sensor/twelve/unit12ChannelSensor.h"

#include "devices/sensor/area30/dialogs/UnitEnableHighLow.h"
#include "devices/sensor/twelve/unit12ChannelSensorAnalogPage.h"
#include "devices/sensor/twelve/unit12ChannelSensorDevicePage.h"
#include "devices/sensor/twelve/unit12ChannelSensorInputsPage.h"
#include "devices/sensor/twelve/unit12ChannelSensorKeySettings.h"
#include "devices/sensor/twelve/unit12ChannelSensorSecurityPage.h"
#include "devices/sensor/twelve/unitEdit12SensorOffDelay.h"
#include "devices/sensor/twelve/unitEdit12SensorOnOffRemark.h"
#include "devices/sensor/area30/dialogs/unitEditPoweronResumeMultiSensor.h"
#include "devices/sensor/switch/unitEditSensorMode.h"
#include "devices/sensor/area30/dialogs/unitEditSwitchTypeOfMultiSensor.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>

bool Is12SensorPageOfType(T12ChannelSensorPage page, quint16 deviceType)
{
    // Types 114 and 115 get the security page, 94 and 116 the analog test page, so no type has
    // both. The return after the switch serves a value outside the four pages.
    switch (page) {
    case T12ChannelSensorPage::Device:
    case T12ChannelSensorPage::Inputs: return true;
    case T12ChannelSensorPage::Security: return deviceType == 114 || deviceType == 115;
    case T12ChannelSensorPage::AnalogTest: return deviceType == 94 || deviceType == 116;
    }
    return false;
}

bool Has12SensorAnalogKinds(quint16 deviceType)
{
    // Type 94 has the analog test page as well but does not count here.
    return deviceType == 116;
}

Tfrm12ChannelSensor::Tfrm12ChannelSensor(QWidget* owner) : TZanFormOf<QWidget>(owner, TwelveChannelSensorFormName)
{
    // Closing frees the window together with its pages, which is why closeEvent refuses while a
    // wait is running.
    setAttribute(Qt::WA_DeleteOnClose);
    pageSensor = NewControl<QTabWidget>("pageSensor", this);
    tabsheetDevice = new T12ChannelSensorDevicePage(*this, pageSensor);
    tabsheetConfig = new T12ChannelSensorInputsPage(*this, pageSensor);
    tabsheetSetsecurityModule = new T12ChannelSensorSecurityPage(*this, pageSensor);
    tabTestModule = new T12ChannelSensorAnalogPage(*this, pageSensor);
    // The key settings take the inputs page as their parent, so that page has to exist first.
    KeySettings = new T12SensorKeySettings(*this, tabsheetConfig);
    // The key settings panel lies over the targets until it is closed, or until an input is chosen: its targets
    // are shown then.
    DeclareOverlap(KeySettings->panelMS04, tabsheetConfig->grpEditObject);
    connect(tabsheetConfig->strgrdOnOffInfo, &QTableWidget::cellClicked, this,
            [this] { KeySettings->btnKeyExitClick(); });
    // The two zone levels share one place, one shown at a time.
    DeclareOverlap(tabsheetSetsecurityModule->rgp24securityMode, tabsheetSetsecurityModule->grpOtherSet);
    // The order must be that of T12ChannelSensorPage: ApplyDeviceType turns an index of this array
    // into the page value, and two swapped entries would show the wrong pages for a type.
    tabs_ = {tabsheetDevice, tabsheetConfig, tabsheetSetsecurityModule, tabTestModule};

    pomnuDevice = NewControl<QMenu>("pomnuDevice", this);
    // The text stays empty until SetFormCaptions fills it in from the language file.
    pomnuitemRefleshDevice = pomnuDevice->addAction(QString());
    pomnuitemRefleshDevice->setObjectName(QStringLiteral("pomnuitemRefleshDevice"));
    pomnuitemRefleshDevice->setShortcut(QKeySequence(Qt::Key_F5));
    pomnuitemRefleshDevice->setShortcutContext(Qt::WindowShortcut);
    // An action that sits only in a closed pop-up menu does not answer its shortcut; adding it to
    // the window makes F5 work there too.
    addAction(pomnuitemRefleshDevice);
    // findChildren sees only the buttons that exist by now, so this loop has to follow the
    // building of the pages and the key settings.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    CreateForm();
    LoadFormIconIfExists(this, QStringLiteral("Mutl-sensor.ico"));
    tabsheetConfig->LayOutGrids();
    tabTestModule->LayOutGrids();
    // The language file, not the layout file, names the security page's items.
    tabsheetSetsecurityModule->SetTexts();
    FillDeviceLists();
    ApplyRights();

    // Connected after the pages are built and filled, so that tab changes during the steps above
    // do not run pageSensorChange on an unfinished window.
    connect(pageSensor, &QTabWidget::currentChanged, this, [this] { pageSensorChange(); });
    PopUpOnRightClick(pageSensor, pomnuDevice);
    connect(pomnuitemRefleshDevice, &QAction::triggered, this, [this] { pomnuitemRefleshDeviceClick(); });
}

Tfrm12ChannelSensor::~Tfrm12ChannelSensor() = default;

void Tfrm12ChannelSensor::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frm12ChannelSensor", "00000"));
    // Each tab is found by its widget, because the index of a page depends on which tabs stand
    // before it.
    pageSensor->setTabText(pageSensor->indexOf(tabsheetDevice), GetLanguageText("frmSensorTouchPoint", "03318"));
    pageSensor->setTabText(pageSensor->indexOf(tabsheetConfig), GetLanguageText("frm12ChannelSensor", "00018"));
    pageSensor->setTabText(pageSensor->indexOf(tabsheetSetsecurityModule),
                           GetLanguageText("frmRemoteSender", "00089"));
    pageSensor->setTabText(pageSensor->indexOf(tabTestModule), GetLanguageText("frm12ChannelSensor", "00063"));
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
    tabsheetDevice->SetTexts();
    tabsheetConfig->SetTexts();
    tabsheetSetsecurityModule->SetTexts();
    tabTestModule->SetTexts();
}

void Tfrm12ChannelSensor::ApplyRights()
{
    tabsheetDevice->ApplyRights();
    tabsheetConfig->ApplyRights();
    tabsheetSetsecurityModule->ApplyRights();
    tabTestModule->ApplyRights();
    KeySettings->ApplyRights();
}

void Tfrm12ChannelSensor::closeEvent(QCloseEvent* event)
{
    // A page's wait runs inside one of its handlers: the window must not be freed under it.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99908"), windowTitle());
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// ---- Entry and device ---------------------------------------------------------------------------------------------

void Tfrm12ChannelSensor::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, const QString&,
                                                 quint8 deviceID, quint8 subNetID)
{
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), windowTitle());
        return;
    }
    try {
        // Kept before a device is chosen; the analog test page, for one, hands this value on to
        // the dialogs it opens.
        Cur12SensorWayOfData = wayOfData;
        // The lists name the devices found until now.
        FillDeviceLists();
        // Only a device from the on-line list is chosen here, and only after the refill, so that
        // one found since the window was built can already be listed. Opened from the menu, the
        // window shows the device page without a new choice.
        if (wayOfData == 0 && !model.trimmed().isEmpty())
            tabsheetDevice->ChooseDevice(subNetID, deviceID);
        pageSensor->setCurrentWidget(tabsheetDevice);
        ApplyRights();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(Tfrm12ChannelSensor.ReceiveValueFrmSrcForm)"));
    }
}

QString Tfrm12ChannelSensor::DevText() const
{
    // The text and the type are read from the shared state, the two address parts from members of
    // the window; TakeDevice writes all four together.
    return Cur12SensorDevice;
}

quint16 Tfrm12ChannelSensor::DevType() const
{
    return Cur12SensorType;
}

bool Tfrm12ChannelSensor::TakeDevice(const QString& entry)
{
    // Nothing is written until the entry is known to be valid, so a text that cannot be parsed
    // leaves the device taken before fully in place.
    const TSensorsHDevice device = ParseSensorsHDevice(entry);
    if (!device.Valid)
        return false;
    Cur12SensorDevice = device.Text;
    Cur12SensorType = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
    devSubNetID_ = device.SubNetID;
    devDeviceID_ = device.DeviceID;
    tabsheetDevice->lblSubNetIDValue->setText(QString::number(device.SubNetID));
    tabsheetDevice->lblDeviceIDValue->setText(QString::number(device.DeviceID));
    return true;
}

void Tfrm12ChannelSensor::DeviceMoved(const QString& newEntry)
{
    // The lists are refilled first because they are compared with the old entry. TakeDevice
    // overwrites Cur12SensorDevice, and a list still showing the old address would then no longer
    // be recognised as moved.
    FillDeviceLists(Cur12SensorDevice, newEntry);
    TakeDevice(newEntry);
}

void Tfrm12ChannelSensor::FillDeviceLists(const QString& movedFrom, const QString& movedTo)
{
    for (QComboBox* list : {tabsheetDevice->DeviceList(), tabsheetConfig->DeviceList(), tabTestModule->DeviceList()}) {
        // Read before the refill, which can replace the entries this text comes from.
        const QString shown = list->currentText().trimmed();
        // By default movedFrom is empty and would equal an empty text, so a blank list has to be
        // ruled out before the comparison.
        const bool moved = !shown.isEmpty() && shown.compare(movedFrom, Qt::CaseInsensitive) == 0;
        // Without an open connection the list keeps its old entries and only the device shown is
        // set again.
        if (PublicConnection.isOpen()) {
            TCachedQuery query;
            FillDeviceComboByAreaOnQuery(query, list, TwelveChannelSensorDeviceArea, QString());
        }
        ShowSensorsHDevice(list, moved ? movedTo : shown);
    }
}

void Tfrm12ChannelSensor::ApplyDeviceType(quint16 deviceType)
{
    QList<std::pair<QWidget*, bool>> shown;
    // For type 116 the flags become true, true, false, true in the order of tabs_; for type 114
    // they become true, true, true, false.
    for (std::size_t page = 0; page < tabs_.size(); ++page)
        shown.append({tabs_[page], Is12SensorPageOfType(T12ChannelSensorPage(page), deviceType)});
    const bool pageLeft = ShowModelPages(*pageSensor, shown);
    KeySettings->ApplyDeviceType(deviceType);
    // A page's own list chose a module without that page: the device page shows that module instead.
    if (pageLeft)
        EnterShownPage(*pageSensor);
}

// ---- Busy state, pages and refresh --------------------------------------------------------------------------------

void Tfrm12ChannelSensor::EnterBusy()
{
    // Waits can nest, so only the step from 0 to 1 locks the tabs and only the step from 1 to 0 in
    // LeaveBusy frees them. With two waits open, the first LeaveBusy leaves them locked.
    if (busyDepth_++ == 0)
        pageSensor->tabBar()->setEnabled(false);
}

void Tfrm12ChannelSensor::LeaveBusy()
{
    // A call without a matching EnterBusy stops at the first test. The depth therefore cannot fall
    // below 0, where the next EnterBusy would fail to lock the tabs.
    if (busyDepth_ > 0 && --busyDepth_ == 0)
        pageSensor->tabBar()->setEnabled(true);
}

void Tfrm12ChannelSensor::pageSensorChange()
{
    // The page is known by its widget, whichever pages the device type hides before it.
    if (pageSensor->currentWidget() == tabsheetSetsecurityModule)
        tabsheetSetsecurityModule->EnterPage();
    else if (auto* page = dynamic_cast<ISensorsHPage*>(pageSensor->currentWidget()))
        EnterSensorsHPage(*page, Cur12SensorDevice);
    // Each page change locks the MAC field and its button again, whichever page is entered.
    tabsheetDevice->maskeditMAC->setEnabled(false);
    tabsheetDevice->bitbtnModifyMAC->setEnabled(false);
}

void Tfrm12ChannelSensor::pomnuitemRefleshDeviceClick()
{
    // The locked tab bar does not stop F5, so the wait is checked here too; otherwise a second
    // read could start inside the first.
    if (IsBusy())
        return;
    if (pageSensor->currentWidget() == tabsheetConfig) {
        tabsheetConfig->pomnuitemRefreshConfigClick();
        return;
    }
    if (pageSensor->currentWidget() == tabsheetSetsecurityModule) {
        tabsheetSetsecurityModule->N1Click();
        return;
    }
    if (pageSensor->currentWidget() == tabTestModule) {
        tabTestModule->popAnalogClick();
        return;
    }
    // The other three pages have run their own refresh and returned by now. What remains is the
    // device page, which needs a device in its list.
    if (pageSensor->currentWidget() != tabsheetDevice)
        return;
    if (tabsheetDevice->cboDeviceInDevice->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("public", "99839"), windowTitle());
        return;
    }
    tabsheetDevice->Refresh();
}

// ---- What the replies hand the window ---------------------------------------------------------------------------

void Tfrm12ChannelSensor::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void Tfrm12ChannelSensor::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

void Tfrm12ChannelSensor::RedrawTarget(bool analogGrid, quint8 input, quint8 state, quint8 object)
{
    // Both pages name a target by input, state and object, so the flag has to say whose grid is
    // meant.
    if (analogGrid)
        tabTestModule->RedrawTarget(input, state, object);
    else
        tabsheetConfig->RedrawTarget(input, state, object);
}

TTargetGridRows Tfrm12ChannelSensor::TargetGridRows(TTargetCallerGrid grid) const
{
    // A grid that belongs to neither page gives empty rows here, and TakeTargetGridRows ignores it
    // in the same way.
    if (grid == TTargetCallerGrid::TestObjects)
        return tabTestModule->ObjectGridRows();
    return grid == TTargetCallerGrid::Objects ? tabsheetConfig->ObjectGridRows() : TTargetGridRows();
}

void Tfrm12ChannelSensor::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows,
                                             const QList<int>& columns)
{
    if (grid == TTargetCallerGrid::Objects)
        tabsheetConfig->TakeObjectGridRows(rows, columns);
    else if (grid == TTargetCallerGrid::TestObjects)
        tabTestModule->TakeObjectGridRows(rows, columns);
}

int Tfrm12ChannelSensor::ListMode() const
{
    // The analog test page sets this flag to 1 while its target editor or remarks dialog is open
    // and puts it back to 0 afterwards.
    return Is12SensorAnalogCaller;
}

QList<QStringList> Tfrm12ChannelSensor::InputGridRows() const
{
    return tabsheetConfig->InputGridRows();
}

void Tfrm12ChannelSensor::SetInputGridCell(int col, int row, const QString& text)
{
    tabsheetConfig->SetInputGridCell(col, row, text);
}

void Tfrm12ChannelSensor::ReadInputsAgain()
{
    // Takes the same path as a choice in the inputs page's own device list, so the device listed
    // there is read again.
    tabsheetConfig->cboDeviceInConfigClick();
}

QList<QStringList> Tfrm12ChannelSensor::AnalogGridRows() const
{
    return tabTestModule->AnalogGridRows();
}

void Tfrm12ChannelSensor::SetAnalogGridCell(int col, int row, const QString& text)
{
    tabTestModule->SetAnalogGridCell(col, row, text);
}

// ---- Registration -----------------------------------------------------------------------------------------------

void Register12ChannelSensorEditor()
{
    // The inputs page opens its dialogs by these names.
    RegisterFormFactory(QLatin1String(Edit12SensorOnOffRemarkFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEdit12SensorOnOffRemark(owner); });
    RegisterFormFactory(QLatin1String(Edit12SensorOffDelayFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEdit12SensorOffDelay(owner); });
    RegisterFormFactory(QLatin1String(EditPoweronResumeMultiSensorFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditPoweronResumeMultiSensor(owner); });
    RegisterFormFactory(QLatin1String(EditSwitchTypeOfMultiSensorFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditSwitchTypeOfMultiSensor(owner); });
    RegisterFormFactory(QLatin1String(EditSensorModeFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditSensorMode(owner); });
    RegisterFormFactory(QLatin1String(EnableHighLowFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEnableHighLow(owner); });
    // The editor entry below names this same form, so the two names must stay equal for its window
    // to be created.
    RegisterFormFactory(TwelveChannelSensorFormName,
                        [](QWidget* owner) -> QWidget* { return new Tfrm12ChannelSensor(owner); });
    RegisterDeviceEditor(
        {TwelveChannelSensorDeviceArea},
        {.FormName = TwelveChannelSensorFormName,
         .Entry =
             [](QWidget* window, const TDeviceToOpen& device) {
                 // The window arrives as a plain QWidget, and one of another class is left alone.
                 // A device from the on-line list is passed as way 0 and any other as 1, and only
                 // way 0 lets ReceiveValueFrmSrcForm choose it.
                 if (auto* editor = dynamic_cast<Tfrm12ChannelSensor*>(window))
                     editor->ReceiveValueFrmSrcForm(device.FromDevice ? 0 : 1, device.Model, device.Remark,
                                                    device.DeviceID, device.SubNetID);
             },
         // The editor reads its devices on line only: the stored list opens none.
         .Prepare = [](const TDeviceToOpen& device) { return device.FromDevice; },
         .ShowNormal = true});
}
