#include "devices/room/division/unitRoomDivision.h"

#include "devices/room/division/unitChangeGroupState.h"
#include "devices/room/division/unitDivisionKeyDialogs.h"
#include "devices/room/division/unitSetupGroup.h"
#include "devices/room/division/unitRoomDivisionDevicePage.h"
#include "devices/room/division/unitRoomDivisionGroupPage.h"
#include "devices/room/division/unitRoomDivisionKeyPage.h"
#include "devices/room/division/zanDivisionState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr quint8 DivisionDeviceArea = 20;

// The combination model's tables, emptied when a device is handed to the window.
const QStringList EntryTables{QStringLiteral("tmpDivisionGroupNEW"), QStringLiteral("tmpDivisionObjectNew"),
                              QStringLiteral("tmpDivisionGroupModeNew")};
// Every table the window's pages fill, emptied when the window closes. The targets read (tmpDivisionObject) go
// too: the next opening reads the groups again, whose answer drops them anyway, and none are left behind.
const QStringList WindowTables{QStringLiteral("tmpDivisionKey"), QStringLiteral("tmpDivisionGroup"),
                               QStringLiteral("tmpDivisionObject"), QStringLiteral("tmpDivisionGroupNEW"),
                               QStringLiteral("tmpDivisionObjectNew"), QStringLiteral("tmpDivisionGroupModeNew")};

bool ClearTables(const QStringList& tables)
{
    if (!PublicConnection.isOpen())
        return true;
    return RunInTransaction([&tables] {
        for (const QString& table : tables)
            if (!ClearTable(table))
                return false;
        return true;
    });
}

} // namespace

TfrmRoomDivision::TfrmRoomDivision(QWidget* owner) : TZanFormOf<QWidget>(owner, RoomDivisionFormName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    page = NewControl<QTabWidget>("page", this);
    tabsheetDevice = new TRoomDivisionDevicePage(*this, page);
    tabsheetGroup = new TRoomDivisionGroupPage(*this, page);
    tabsheetConfig = new TRoomDivisionKeyPage(*this, page);
    pages_ = {{tabsheetDevice, tabsheetDevice}, {tabsheetGroup, tabsheetGroup}, {tabsheetConfig, tabsheetConfig}};
    // The group model's boxes take the place of the combination grid, which it hides.
    for (QWidget* box : {static_cast<QWidget*>(tabsheetGroup->grpCurGroupInfo),
                         static_cast<QWidget*>(tabsheetGroup->grpPanel), static_cast<QWidget*>(tabsheetGroup->grpEdit)})
        DeclareOverlap(tabsheetGroup->gbCombNumber, box);
    DivIsBusy = false;
    DivCombItem = 0;
    DivGroupItem = 0;
    DivKeyRow = 1;
    DivCombRow = 1;
    DivGroupRow = 1;
    CreateForm();
    tabsheetGroup->FitColumns();
    tabsheetConfig->FitColumns();
    tabsheetGroup->ShowVariant(false);
    LoadFormIconIfExists(this, QStringLiteral("RoomDivision.ico"));
    FillDeviceLists();
    page->setCurrentIndex(0);
    currentPage_ = tabsheetDevice;
    tabsheetDevice->SetControlsEnabled(true);
    connect(page, &QTabWidget::currentChanged, this, [this](int index) { pageChange(index); });
}

TfrmRoomDivision::~TfrmRoomDivision()
{
    DivIsBusy = false;
}

void TfrmRoomDivision::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmRoomDivision", "00000"));
    page->setTabText(page->indexOf(tabsheetDevice), GetLanguageText("frmSensorTouchPoint", "03318"));
    page->setTabText(page->indexOf(tabsheetGroup), GetLanguageText("frmRoomDivision", "00004"));
    page->setTabText(page->indexOf(tabsheetConfig), GetLanguageText("frmRoomDivision", "00005"));
    for (const auto& [widget, shown] : pages_)
        shown->SetCaptions();
}

void TfrmRoomDivision::FillDeviceLists()
{
    if (!PublicConnection.isOpen())
        return;
    try {
        for (const auto& [widget, shown] : pages_) {
            TCachedQuery query;
            FillDeviceComboByAreaOnQuery(query, shown->DeviceList(), DivisionDeviceArea, QString());
            shown->DeviceList()->setCurrentIndex(-1);
        }
    } catch (...) {
        // A list that cannot be read stays as it is.
    }
}

// ---- Entry ------------------------------------------------------------------------------------------------------

void TfrmRoomDivision::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                              const QString& model, const QString& dIndex)
{
    // A wait runs inside one of the pages' handlers: its device must not change under it.
    if (DivIsBusy) {
        ShowMessageBox(GetLanguageText("public", "99950"), Caption());
        return;
    }
    try {
        DivSubNetID = subNetID;
        DivDeviceID = deviceID;
        DivDeviceType = deviceType;
        DivModel = model;
        DivDIndex = dIndex;
        DivDeviceText = QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
        FillDeviceLists();
        {
            // The device page is made the current one without carrying the device of the page left.
            const QSignalBlocker quiet(page);
            page->setCurrentWidget(tabsheetDevice);
            currentPage_ = tabsheetDevice;
        }
        QComboBox* devices = tabsheetDevice->cboDeviceInDevice;
        devices->setCurrentIndex(GetItemIndexIncbo(devices, DivDeviceText, true, 0));
        // A device the list does not hold is not shown: what the page showed before is another device's.
        if (devices->currentIndex() < 0)
            tabsheetDevice->ShowNoDevice();
        tabsheetDevice->cboDeviceInDeviceClick();
        ClearTables(EntryTables);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmRoomDivision.ReceiveValueFrmSrcForm)"));
    }
}

// ---- Pages ------------------------------------------------------------------------------------------------------

IRoomDivisionPage* TfrmRoomDivision::PageAt(int index) const
{
    QWidget* widget = page->widget(index);
    for (const auto& [pageWidget, shown] : pages_)
        if (pageWidget == widget)
            return shown;
    return nullptr;
}

void TfrmRoomDivision::pageChange(int index)
{
    if (currentPage_)
        DivDeviceText = currentPage_->DeviceList()->currentText().trimmed();
    IRoomDivisionPage* entered = PageAt(index);
    currentPage_ = entered;
    if (!entered)
        return;
    QComboBox* devices = entered->DeviceList();
    if (devices->currentText().trimmed().compare(DivDeviceText, Qt::CaseInsensitive) == 0)
        return;
    devices->setCurrentIndex(GetItemIndexIncbo(devices, DivDeviceText, true, 0));
    try {
        entered->DeviceListClick();
    } catch (const std::exception&) {
        // A page change never stops on a failed read: the page shows what it could read.
    }
}

void TfrmRoomDivision::EnterBusy()
{
    if (busyDepth_++ == 0) {
        DivIsBusy = true;
        page->tabBar()->setEnabled(false);
    }
}

void TfrmRoomDivision::LeaveBusy()
{
    if (busyDepth_ > 0 && --busyDepth_ == 0) {
        DivIsBusy = false;
        page->tabBar()->setEnabled(true);
    }
}

void TfrmRoomDivision::KeysPageTakesDeviceAgain(const QString& deviceText)
{
    const QString shown = tabsheetConfig->cboDeviceInConfig->currentText().trimmed();
    if (!shown.isEmpty() && shown.compare(deviceText.trimmed(), Qt::CaseInsensitive) == 0)
        tabsheetConfig->cboDeviceInConfigClick();
}

void TfrmRoomDivision::closeEvent(QCloseEvent* event)
{
    // A page's wait runs inside one of its handlers: the window must not be freed under it, and the rows it is
    // storing stay until the window really closes.
    CloseUnlessBusy(this, event, DivIsBusy, Caption());
    if (!event->isAccepted() || DivIsBusy)
        return;
    ClearTables(WindowTables);
}

// ---- What the replies hand the window ---------------------------------------------------------------------------

void TfrmRoomDivision::ShowDeviceValid(bool valid)
{
    tabsheetDevice->ShowDeviceValid(valid);
}

void TfrmRoomDivision::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TfrmRoomDivision::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

// ---- The control-target editor's rows ---------------------------------------------------------------------------

TTargetGridRows TfrmRoomDivision::TargetGridRows(TTargetCallerGrid grid) const
{
    return grid == TTargetCallerGrid::Objects ? GridRowTexts(tabsheetConfig->strgrdObject) : TTargetGridRows{};
}

void TfrmRoomDivision::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns)
{
    if (grid == TTargetCallerGrid::Objects)
        TakeGridRowTexts(tabsheetConfig->strgrdObject, rows, columns);
}

void TfrmRoomDivision::RefreshTargets(TTargetCallerGrid grid)
{
    if (grid == TTargetCallerGrid::Objects && !DivIsBusy)
        tabsheetConfig->bitbtnOKClick();
}

// ---- Registration -----------------------------------------------------------------------------------------------

void RegisterRoomDivisionEditor()
{
    RegisterDivisionKeyDialogs();
    RegisterFormFactory(SetupGroupFormName, [](QWidget* owner) -> QWidget* { return new TfrmSetupGroup(owner); });
    RegisterFormFactory(ChangeGroupStateFormName,
                        [](QWidget* owner) -> QWidget* { return new TfrmChangeGroupState(owner); });
    RegisterFormFactory(RoomDivisionFormName, [](QWidget* owner) -> QWidget* { return new TfrmRoomDivision(owner); });
    RegisterDeviceEditor({DivisionDeviceArea},
                         {.FormName = RoomDivisionFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  if (auto* editor = dynamic_cast<TfrmRoomDivision*>(window))
                                      editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID,
                                                                     device.DeviceType, device.Model, device.DIndex);
                              },
                          .NeedsDIndex = true,
                          // The window reads its devices on line only: the stored list opens none.
                          .Prepare = [](const TDeviceToOpen& device) { return device.FromDevice; },
                          .ShowNormal = true,
                          .BringToFront = true});
}
