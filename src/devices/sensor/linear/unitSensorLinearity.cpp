/*
 * Runs the linear sensor editor, a window with a device page and a configuration page, and
 * registers it together with its four dialogs. The opener hands over a device; the device page
 * chooses it, and on a tab change the page that comes up is entered with CurLinearSensorDevice, so
 * both pages follow one choice. Replies, dialogs and the target editor reach the window through
 * small methods that pass their data to the page concerned. A nested busy count guards the waits:
 * while it is up, tab changes, refreshing, closing and a new entry are held back.
 */
#include "devices/sensor/linear/unitSensorLinearity.h"

#include "devices/sensor/linear/unitEditJumpinessValue.h"
#include "devices/sensor/linear/unitEditSensorChangeValue.h"
#include "devices/sensor/linear/unitEditSensorLinearityLevel.h"
#include "devices/sensor/linear/unitEditSensorMaxLevel.h"
#include "devices/sensor/linear/unitSensorLinearityConfigPage.h"
#include "devices/sensor/linear/unitSensorLinearityDevicePage.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/linear/zanSensorLinearityRows.h"
#include "devices/sensor/linear/zanSensorLinearityState.h"
#include "devices/sensor/protocol/zanSensorRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QShowEvent>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>

TfrmSensorLinearity::TfrmSensorLinearity(QWidget* owner) : TZanFormOf<QWidget>(owner, SensorLinearityFormName)
{
    // Closing frees the window, so closeEvent has to refuse while a handler is still running, and
    // no pointer to the window may be kept past its closing.
    setAttribute(Qt::WA_DeleteOnClose);
    pageSensor = NewControl<QTabWidget>("pageSensor", this);
    tabsheetDeviceInfo = new TSensorLinearityDevicePage(*this, pageSensor);
    tabsheetConfig = new TSensorLinearityConfigPage(*this, pageSensor);

    pomnuDevice = NewControl<QMenu>("pomnuDevice", this);
    pomnuitemRefleshDevice = pomnuDevice->addAction(QString());
    pomnuitemRefleshDevice->setObjectName(QStringLiteral("pomnuitemRefleshDevice"));
    actRefresh = new QAction(this);
    actRefresh->setShortcut(QKeySequence(Qt::Key_F5));
    actRefresh->setShortcutContext(Qt::WindowShortcut);
    addAction(actRefresh);
    // Runs after both pages are built, so it reaches the buttons inside them as well.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    CreateForm();
    tabsheetConfig->LayOutGrids();
    SetFormIcon(this, LinearSensorDeviceArea);
    FillDeviceLists();
    SetPageEnabled(TLinearPage::Device, true);
    SetPageEnabled(TLinearPage::Config, true);

    // Connected only after the pages are built and the lists filled, so that nothing in the set-up
    // enters a page.
    connect(pageSensor, &QTabWidget::currentChanged, this, [this] { pageSensorChange(); });
    PopUpOnRightClick(tabsheetDeviceInfo, pomnuDevice);
    connect(pomnuitemRefleshDevice, &QAction::triggered, this, [this] {
        // The menu opens on a right click even during a wait, so the action tests for it; a second
        // refresh would otherwise start inside the first.
        if (!IsBusy())
            tabsheetDeviceInfo->pomnuitemRefleshDeviceClick();
    });
    connect(actRefresh, &QAction::triggered, this, [this] { RefreshPageShown(); });
}

TfrmSensorLinearity::~TfrmSensorLinearity() = default;

void TfrmSensorLinearity::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSensorLinearity", "03400"));
    pageSensor->setTabText(pageSensor->indexOf(tabsheetDeviceInfo), GetLanguageText("frmSensorTouchPoint", "03318"));
    pageSensor->setTabText(pageSensor->indexOf(tabsheetConfig), GetLanguageText("frmSensorTouchPoint", "03301"));
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
    tabsheetConfig->SetCaptions();
}

void TfrmSensorLinearity::showEvent(QShowEvent* event)
{
    // The skin's header font is known once the window is shown: the columns are fitted to it then.
    TZanFormOf<QWidget>::showEvent(event);
    tabsheetConfig->LayOutGrids();
}

void TfrmSensorLinearity::closeEvent(QCloseEvent* event)
{
    // A page's wait runs inside one of its handlers: the window must not be freed under it.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99908"), windowTitle());
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TfrmSensorLinearity::FillDeviceLists()
{
    // Without an open database the lists stay empty and the window still opens.
    if (!PublicConnection.isOpen())
        return;
    for (QComboBox* list : {tabsheetDeviceInfo->cboDeviceInDevice, tabsheetConfig->cboDeviceInSetup}) {
        TCachedQuery query;
        FillDeviceComboByAreaOnQuery(query, list, LinearSensorDeviceArea, QString());
        // No device is chosen by the filling itself; that is left to the user or to
        // ReceiveValueFrmSrcForm.
        list->setCurrentIndex(-1);
    }
}

// ---- Entry and device ---------------------------------------------------------------------------------------------

void TfrmSensorLinearity::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                 quint8 deviceID, quint16 deviceType)
{
    // A new device may not be taken during a wait: the running handler would go on with the shared
    // way and device type of another device.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), windowTitle());
        return;
    }
    try {
        // Both shared values are set before ChooseDevice, so whatever the choice sets off already
        // sees those of the new device.
        CurLinearWayOfData = wayOfData;
        CurLinearDeviceType = deviceType;
        // Only an on-line device with a model is chosen; otherwise the window just shows its
        // device page with the choice it had.
        if (wayOfData == DialogWayOf(TWayOfData::Device) && !model.trimmed().isEmpty())
            tabsheetDeviceInfo->ChooseDevice(subNetID, deviceID);
        // If the configuration page was in front, this switch also runs pageSensorChange; if the
        // device page is already shown, QTabWidget sends no signal.
        pageSensor->setCurrentWidget(tabsheetDeviceInfo);
        SetPageEnabled(TLinearPage::Device, true);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmSensorLinearity.ReceiveValueFrmSrcForm)"));
    }
}

bool TfrmSensorLinearity::TakeDevice(const QString& entry)
{
    const TSensorsHDevice device = ParseSensorsHDevice(entry);
    // Nothing is assigned before this test, so an entry that cannot be parsed leaves the former
    // device in place as a whole.
    if (!device.Valid)
        return false;
    devText_ = device.Text;
    devSubNetID_ = device.SubNetID;
    devDeviceID_ = device.DeviceID;
    devType_ = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
    return true;
}

void TfrmSensorLinearity::EnterBusy()
{
    // Waits can nest, so they are counted: two EnterBusy calls raise the depth to 2, the first
    // LeaveBusy brings it to 1 and the tab bar stays off, and the second brings it to 0 and turns
    // it on. Every EnterBusy needs its LeaveBusy, on error paths too, or the tabs stay locked.
    if (busyDepth_++ == 0)
        pageSensor->tabBar()->setEnabled(false);
}

void TfrmSensorLinearity::LeaveBusy()
{
    // A LeaveBusy without its EnterBusy is ignored, so the depth cannot fall below 0 and spoil the
    // next count.
    if (busyDepth_ > 0 && --busyDepth_ == 0)
        pageSensor->tabBar()->setEnabled(true);
}

void TfrmSensorLinearity::SetPageEnabled(TLinearPage page, bool on)
{
    // The tab widget holds both pages, so disabling either one blocks the other as well, and
    // enabling either one opens the widget again.
    pageSensor->setEnabled(on);
    if (page == TLinearPage::Device)
        tabsheetDeviceInfo->SetEnabled(on);
    else
        tabsheetConfig->SetEnabled(on);
}

// ---- Pages --------------------------------------------------------------------------------------------------------

void TfrmSensorLinearity::pageSensorChange()
{
    // Each page follows the device last chosen on either page.
    ISensorsHPage* page = nullptr;
    // With no known page in front, page stays null and nothing is entered.
    if (pageSensor->currentWidget() == tabsheetDeviceInfo)
        page = tabsheetDeviceInfo;
    else if (pageSensor->currentWidget() == tabsheetConfig)
        page = tabsheetConfig;
    if (page)
        EnterSensorsHPage(*page, CurLinearSensorDevice);
}

void TfrmSensorLinearity::RefreshPageShown()
{
    // F5 works in the whole window, even while a page waits for its device; the key press is then
    // dropped, not kept for later.
    if (IsBusy())
        return;
    if (pageSensor->currentWidget() == tabsheetDeviceInfo)
        tabsheetDeviceInfo->pomnuitemRefleshDeviceClick();
    else
        tabsheetConfig->pomnuitemRefreshInConfigClick();
}

// ---- What the replies, the dialogs and the target editor hand the window ---------------------------------------

void TfrmSensorLinearity::SelectDeviceEnable(const QString& note)
{
    tabsheetDeviceInfo->SelectDeviceEnable(note);
}

void TfrmSensorLinearity::ShowDeviceRemark(const QString& remark)
{
    tabsheetDeviceInfo->ShowDeviceRemark(remark);
}

void TfrmSensorLinearity::ShowDeviceMAC(const QString& mac)
{
    tabsheetDeviceInfo->ShowDeviceMAC(mac);
}

void TfrmSensorLinearity::SetLastBlockRange(const QString& range)
{
    tabsheetConfig->SetLastBlockRange(range);
}

TTargetGridRows TfrmSensorLinearity::TargetGridRows(TTargetCallerGrid grid) const
{
    // The window lends out the object grid only; a request for another grid gets an empty set of
    // rows.
    return grid == TTargetCallerGrid::Objects ? GridRowTexts(tabsheetConfig->strgrdObject) : TTargetGridRows();
}

void TfrmSensorLinearity::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows,
                                             const QList<int>& columns)
{
    // The counterpart of TargetGridRows: rows for a grid that this window does not lend out are
    // dropped.
    if (grid == TTargetCallerGrid::Objects)
        TakeGridRowTexts(tabsheetConfig->strgrdObject, rows, columns);
}

// ---- Registration -----------------------------------------------------------------------------------------------

namespace {

// The sensor's type rows are read again: the working rows are emptied before the window opens, and when no type is
// left the shown window reads block 0 first, so that it knows the sensor type; a device that does not answer
// closes it again.
bool PrepareLinearSensor(const TDeviceToOpen& device)
{
    // The window reads its devices on line only: the stored list opens none.
    if (!device.FromDevice || device.DIndex.isEmpty())
        return false;
    // Prepare runs before the window opens, so the pages find no rows left over from an earlier
    // reading of this device.
    return ClearSensorTmpTables(false, false, device.DIndex, false);
}

bool ReadLinearSensorType(const TDeviceToOpen& device)
{
    // A row whose SensorType is still null counts as no type, so block 0 is read in that case too.
    // With a known type no request is sent.
    if (IsExsitData(QStringLiteral("select DIndex from tmpSensorTypeInfo where DIndex=? and SensorType is not null"),
                    {device.DIndex.toInt()}))
        return true;
    return ReadSensorBlockInfo(device.SubNetID, device.DeviceID, 0, 0, true);
}

} // namespace

void RegisterSensorLinearityEditor()
{
    // The dialogs are registered along with the editor, so this one call makes all five forms
    // available by name.
    RegisterEditSensorLinearityLevelDialog();
    RegisterEditSensorMaxLevelDialog();
    RegisterEditSensorChangeValueDialog();
    RegisterEditJumpinessValueDialog();
    RegisterFormFactory(SensorLinearityFormName, [](QWidget* owner) -> QWidget* { return new TfrmSensorLinearity(owner); });
    RegisterDeviceEditor(
        {LinearSensorDeviceArea},
        {.FormName = SensorLinearityFormName,
         .Entry =
             [](QWidget* window, const TDeviceToOpen& device) {
                 // The registry hands over a plain QWidget; a window of another class fails the
                 // cast and is left untouched.
                 if (auto* editor = dynamic_cast<TfrmSensorLinearity*>(window))
                     editor->ReceiveValueFrmSrcForm(DialogWayOf(device.FromDevice ? TWayOfData::Device
                                                                                  : TWayOfData::Database),
                                                    device.Model, device.SubNetID, device.DeviceID,
                                                    device.DeviceType);
             },
         .NeedsDIndex = true,
         .Prepare = PrepareLinearSensor,
         .ReadFirst = ReadLinearSensorType,
         .BringToFront = true});
}
