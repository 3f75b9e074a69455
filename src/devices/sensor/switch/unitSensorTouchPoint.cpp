/*
 * Hosts the editor's three pages and holds what they share: the current device, the busy depth and
 * the cancel flag. A page takes a device through TakeDevice, and pageSensorChange hands that
 * device to the next page shown. Long reads are bracketed by EnterBusy and LeaveBusy; meanwhile
 * closing, reopening and refreshing are refused, because events still arrive during a wait.
 * Replies and the target editor reach the pages through short forwarding methods. Closing empties
 * the working rows, and the registration at the end makes the window available for its device
 * area.
 */
#include "devices/sensor/switch/unitSensorTouchPoint.h"

#include "devices/sensor/switch/unitSensorTouchPointConfigPage.h"
#include "devices/sensor/switch/unitSensorTouchPointDevicePage.h"
#include "devices/sensor/switch/unitSensorTouchPointSecurityPage.h"
#include "devices/sensor/switch/unitSensorTouchPointTargets.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/pages/zanSensorWindowLayout.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "ui/controls/zanOwnerDrawPanel.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The status bar's three panels.
constexpr int Panel0Width = 200;
constexpr int Panel1Width = 200;
constexpr int Panel2Width = 50;
// Taken from panel 1's width: of its 200 pixels the gauge keeps 140.
constexpr int CancelButtonWidth = 60;

} // namespace

TfrmSensorTouchPoint::TfrmSensorTouchPoint(QWidget* owner) : TZanFormOf<QWidget>(owner, SensorTouchPointFormName)
{
    // An accepted close deletes the window, which is why closeEvent has to refuse while a handler
    // is still running.
    setAttribute(Qt::WA_DeleteOnClose);
    pageSensor = NewControl<QTabWidget>("pageSensor", this);
    tabsheetDeviceInfo = new TSensorTouchPointDevicePage(*this, pageSensor);
    tabsheetConfig = new TSensorTouchPointConfigPage(*this, pageSensor);
    // The targets move up into the room of the delay and status boxes when those are not shown.
    for (QWidget* box : {static_cast<QWidget*>(tabsheetConfig->grpSetDelay), static_cast<QWidget*>(tabsheetConfig->grpSetReportDelay),
                         static_cast<QWidget*>(tabsheetConfig->grpStatus)})
        DeclareOverlap(tabsheetConfig->grpObject, box);
    tabSecu = new TSensorTouchPointSecurityPage(*this, pageSensor);
    // FillDeviceLists and PageAt walk this list, so it must hold all the pages before either is
    // called.
    pages_ = {tabsheetDeviceInfo, tabsheetConfig, tabSecu};

    stabar = NewControl<QStatusBar>("stabar", this);
    stabar->setSizeGripEnabled(false);
    stabarPanel0 = new QLabel(stabar);
    stabarPanel0->setMinimumWidth(Panel0Width);
    // The stretch of 1 lets this panel take the width the two fixed panels on the right leave
    // over.
    stabar->addWidget(stabarPanel0, 1);
    // Panel 1 is drawn by the window: the gauge with the cancel button on its right.
    stabarPanel1 = new TOwnerDrawPanel(stabar, [this](const QRect& rect) { stabarDrawPanel(rect); });
    stabarPanel1->setFixedWidth(Panel1Width);
    stabar->addPermanentWidget(stabarPanel1);
    stabarPanel2 = new QLabel(stabar);
    stabarPanel2->setFixedWidth(Panel2Width);
    stabar->addPermanentWidget(stabarPanel2);
    // Gauge and button are children of panel 1, so stabarDrawPanel can place them in that panel's
    // coordinates. Both stay hidden until ShowProgress(true).
    gauge = NewControl<TGauge>("gauge", stabarPanel1);
    bitbtnCancel = NewControl<QPushButton>("bitbtnCancel", stabarPanel1);
    bitbtnCancel->resize(CancelButtonWidth, SensorEditorStatusBarHeight);
    bitbtnCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    gauge->hide();
    bitbtnCancel->hide();

    pomnuDevice = NewControl<QMenu>("pomnuDevice", this);
    pomnuitemRefreshInDevice = pomnuDevice->addAction(QString());
    pomnuitemRefreshInDevice->setObjectName(QStringLiteral("pomnuitemRefreshInDevice"));
    pomnuitemRefreshInDevice->setShortcut(QKeySequence(Qt::Key_F5));
    pomnuitemRefreshInDevice->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the window as well lets F5 work while the pop-up menu is closed.
    addAction(pomnuitemRefreshInDevice);
    // Reaches only the buttons that exist by now, so it has to follow the creation of the pages
    // and the cancel button.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    CreateForm();
    // The target grid's columns take their parts of the width the layout file gave it.
    tabsheetConfig->grpObject->LayOutGrid(state_.CurDeviceType);
    SetFormIcon(this, SensorTouchPointDeviceArea);
    FillDeviceLists();
    ApplyRights();
    // No device has been taken yet, so the pages are first set up for type 0; TakeDevice sets them
    // again for the real type.
    ShowPagesOfType(0);

    // Connected last, so that tab changes made while the window is being built do not run
    // pageSensorChange.
    connect(pageSensor, &QTabWidget::currentChanged, this, [this] { pageSensorChange(); });
    PopUpOnRightClick(pageSensor, pomnuDevice);
    connect(pomnuitemRefreshInDevice, &QAction::triggered, this, [this] { pomnuitemRefreshInDeviceClick(); });
    connect(bitbtnCancel, &QPushButton::clicked, this, [this] { bitbtnCancelClick(); });
}

TfrmSensorTouchPoint::~TfrmSensorTouchPoint() = default;

void TfrmSensorTouchPoint::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSensorTouchPoint", "03300"));
    // Tabs are found by their page widget rather than by a fixed number, so each caption stays
    // with its page whatever the tab order.
    pageSensor->setTabText(pageSensor->indexOf(tabsheetDeviceInfo), GetLanguageText("frmSensorTouchPoint", "03318"));
    pageSensor->setTabText(pageSensor->indexOf(tabsheetConfig), GetLanguageText("frmSensorTouchPoint", "03421"));
    pageSensor->setTabText(pageSensor->indexOf(tabSecu), GetLanguageText("frmSensorTouchPoint", "03422"));
    tabSecu->FillLists();
    tabsheetConfig->SetTexts();
    pomnuitemRefreshInDevice->setText(GetLanguageText("public", "99830"));
}

void TfrmSensorTouchPoint::ApplyRights()
{
    tabsheetDeviceInfo->ApplyRights();
    tabsheetConfig->ApplyRights();
    tabSecu->ApplyRights();
}

void TfrmSensorTouchPoint::ShowPagesOfType(quint16 deviceType)
{
    if (ShowModelPages(*pageSensor, {{tabSecu, HasSensorSecurityPage(deviceType)}}))
        EnterShownPage(*pageSensor);
}

void TfrmSensorTouchPoint::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar is placed by hand along the bottom edge; without this it would keep its old position
    // and width when the window is resized.
    stabar->setGeometry(0, height() - SensorEditorStatusBarHeight, width(), SensorEditorStatusBarHeight);
}

void TfrmSensorTouchPoint::closeEvent(QCloseEvent* event)
{
    // A page's wait runs inside one of its handlers: the window must not be freed under it.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99908"), windowTitle());
        event->ignore();
        return;
    }
    // The result is not looked at, so a database error does not keep the window open.
    ClearSwitchSensorWorkingRows();
    QWidget::closeEvent(event);
}

// ---- Entry and device ---------------------------------------------------------------------------------------------

void TfrmSensorTouchPoint::ReceiveValueFrmSrcForm(TWayOfData way, const QString& model, quint8 subNetID,
                                                  quint8 deviceID, const QString&)
{
    // A new device must not replace the current one while a page is still waiting for replies
    // about it.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), windowTitle());
        return;
    }
    try {
        // Stored before a device is chosen, so that the pages already find the new way of data in
        // the shared state during that choice.
        state_.WayOfGetData = way;
        // The lists name the devices found until now.
        FillDeviceLists();
        // With the Database way or a blank model no device is chosen here; the window just opens
        // on the basic page.
        if (way == TWayOfData::Device && !model.trimmed().isEmpty())
            tabsheetDeviceInfo->ChooseDevice(subNetID, deviceID);
        // Emits currentChanged, and so runs pageSensorChange, only if another page was in front.
        pageSensor->setCurrentWidget(tabsheetDeviceInfo);
        pageSensor->setEnabled(true);
        ApplyRights();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmSensorTouchPoint.ReceiveValueFrmSrcForm)"));
    }
}

bool TfrmSensorTouchPoint::TakeDevice(const QString& entry)
{
    // An entry that cannot be parsed is refused before anything is changed, so the previous device
    // stays current.
    const TSensorsHDevice device = ParseSensorsHDevice(entry);
    if (!device.Valid)
        return false;
    // Compared before CurDeviceText is overwritten in the next step; afterwards the two texts
    // would always be equal. Case is ignored, so a mere difference in case does not count as
    // another device.
    const bool another = device.Text.compare(state_.CurDeviceText, Qt::CaseInsensitive) != 0;
    state_.CurDeviceText = device.Text;
    state_.CurDeviceType = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
    devSubNetID_ = device.SubNetID;
    devDeviceID_ = device.DeviceID;
    tabsheetDeviceInfo->lblSubNetIDValue->setText(QString::number(device.SubNetID));
    tabsheetDeviceInfo->lblDeviceIDValue->setText(QString::number(device.DeviceID));
    // The same device taken again (a save, a refresh) keeps the caption a page gave it.
    if (another) {
        setWindowTitle(GetDescribeFrmDeviceType(state_.CurDeviceType));
        ShowPagesOfType(state_.CurDeviceType);
    }
    return true;
}

void TfrmSensorTouchPoint::DeviceMoved(const QString& newEntry)
{
    // The lists go first, while CurDeviceText still holds the old entry by which they recognise
    // the moved device. TakeDevice then replaces that text.
    FillDeviceLists(state_.CurDeviceText, newEntry);
    TakeDevice(newEntry);
}

void TfrmSensorTouchPoint::FillDeviceLists(const QString& movedFrom, const QString& movedTo)
{
    for (ISensorsHPage* page : pages_) {
        QComboBox* list = page->DeviceList();
        // Read before the refill, which may change the list's current text.
        const QString shown = list->currentText().trimmed();
        // The test for empty matters when the method is called without arguments: a list showing
        // nothing would otherwise match the empty `movedFrom`.
        const bool moved = !shown.isEmpty() && shown.compare(movedFrom, Qt::CaseInsensitive) == 0;
        // With the connection closed the entries are not refilled, but the selection is still set
        // again below.
        if (PublicConnection.isOpen()) {
            TCachedQuery query;
            FillDeviceComboByAreaOnQuery(query, list, SensorTouchPointDeviceArea, QString());
        }
        ShowSensorsHDevice(list, moved ? movedTo : shown);
    }
}

// ---- Busy state and status bar --------------------------------------------------------------------------------

void TfrmSensorTouchPoint::EnterBusy()
{
    // Calls may nest: with two pairs the depth runs 1, 2, 1, 0, and only the outermost pair
    // switches the tab bar. Each call needs its LeaveBusy, since a depth left above zero keeps the
    // window from closing.
    if (busyDepth_++ == 0)
        pageSensor->tabBar()->setEnabled(false);
}

void TfrmSensorTouchPoint::LeaveBusy()
{
    // A surplus call at depth 0 stops at the first test, so the counter cannot go negative.
    if (busyDepth_ > 0 && --busyDepth_ == 0)
        pageSensor->tabBar()->setEnabled(true);
}

void TfrmSensorTouchPoint::stabarDrawPanel(const QRect& rect)
{
    gauge->setGeometry(rect.left(), rect.top(), rect.width() - bitbtnCancel->width(), rect.height());
    // QRect::right() is the last pixel inside the rectangle, hence the + 1. In a rect 200 wide
    // starting at 0 the gauge covers 0 to 139 and the button starts at 140.
    bitbtnCancel->setGeometry(gauge->geometry().right() + 1, rect.top(), bitbtnCancel->width(), rect.height());
}

void TfrmSensorTouchPoint::SetStatusText(const QString& text)
{
    stabarPanel0->setText(text);
}

void TfrmSensorTouchPoint::ShowProgress(bool show)
{
    if (show) {
        // A cancel from an earlier read must not stop the new one. Hiding leaves the flag as it
        // is, so the read can still see afterwards that it was cancelled.
        state_.IsCancelTargetRead = false;
        gauge->SetProgress(0);
    }
    gauge->setVisible(show);
    bitbtnCancel->setVisible(show);
}

void TfrmSensorTouchPoint::SetProgress(int done, int total)
{
    // A percentage in whole numbers, rounded down: 2 of 3 gives 66. A total of zero or less shows
    // 0 instead of dividing by it.
    gauge->SetProgress(total <= 0 ? 0 : done * 100 / total);
}

void TfrmSensorTouchPoint::bitbtnCancelClick()
{
    if (!AskYesNo(this, GetLanguageText("other", "00083"), windowTitle()))
        return;
    QCoreApplication::processEvents();
    // This is only a request: the running read ends when it looks at the flag, and the next
    // ShowProgress(true) clears it.
    state_.IsCancelTargetRead = true;
}

// ---- Pages --------------------------------------------------------------------------------------------------------

ISensorsHPage* TfrmSensorTouchPoint::PageAt(int index) const
{
    // The interface is not itself a widget type, so a dynamic_cast crosses over to the page's
    // QWidget side, which indexOf needs. An index that belongs to no page gives null, and the
    // callers must test for it.
    for (ISensorsHPage* page : pages_)
        if (pageSensor->indexOf(dynamic_cast<QWidget*>(page)) == index)
            return page;
    return nullptr;
}

void TfrmSensorTouchPoint::pageSensorChange()
{
    // Passes on the device the window holds, so that a page entered later works on the one chosen
    // earlier.
    if (ISensorsHPage* page = PageAt(pageSensor->currentIndex()))
        EnterSensorsHPage(*page, state_.CurDeviceText);
}

void TfrmSensorTouchPoint::pomnuitemRefreshInDeviceClick()
{
    // F5 is valid in the whole window and can arrive during a page's wait; a second read must not
    // start inside the first.
    if (IsBusy())
        return;
    if (pageSensor->currentWidget() == tabsheetDeviceInfo)
        tabsheetDeviceInfo->Refresh();
    else if (pageSensor->currentWidget() == tabsheetConfig)
        tabsheetConfig->Refresh();
    else if (pageSensor->currentWidget() == tabSecu)
        tabSecu->cboSelectDevClick();
}

// ---- What the replies hand the window ---------------------------------------------------------------------------

void TfrmSensorTouchPoint::SelectDeviceEnable(const QString& note)
{
    tabsheetDeviceInfo->SelectDeviceEnable(note);
}

void TfrmSensorTouchPoint::SelectTouchOffAgain(const QString& note)
{
    tabsheetDeviceInfo->SelectTouchOffAgain(note);
}

void TfrmSensorTouchPoint::ShowDelay(int seconds)
{
    tabsheetConfig->ShowDelay(seconds);
}

void TfrmSensorTouchPoint::ShowDelayParts(int hours, int minutes, int seconds)
{
    tabsheetConfig->ShowDelayParts(hours, minutes, seconds);
}

void TfrmSensorTouchPoint::ShowReportDelay(int seconds)
{
    tabsheetConfig->ShowReportDelay(seconds);
}

void TfrmSensorTouchPoint::ShowStatus(const QString& text)
{
    tabsheetConfig->ShowStatus(text);
}

void TfrmSensorTouchPoint::ShowDeviceRemark(const QString& remark)
{
    tabsheetDeviceInfo->ShowDeviceRemark(remark);
}

void TfrmSensorTouchPoint::ShowDeviceMAC(const QString& mac)
{
    tabsheetDeviceInfo->ShowDeviceMAC(mac);
}

// ---- The control-target editor -----------------------------------------------------------------------------------

TTargetGridRows TfrmSensorTouchPoint::TargetGridRows(TTargetCallerGrid grid) const
{
    // Only the Objects grid exists in this window; a request for another grid gets an empty set of
    // rows, and TakeTargetGridRows ignores one.
    return grid == TTargetCallerGrid::Objects ? tabsheetConfig->grpObject->TargetGridRows() : TTargetGridRows();
}

void TfrmSensorTouchPoint::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows,
                                              const QList<int>& columns)
{
    if (grid == TTargetCallerGrid::Objects)
        tabsheetConfig->grpObject->TakeTargetGridRows(rows, columns);
}

QString TfrmSensorTouchPoint::TargetCallerText(TTargetCallerText which) const
{
    // Another kind of text than the action type is answered with an empty string.
    return which == TTargetCallerText::ActionType ? tabsheetConfig->cboActionType->currentText() : QString();
}

bool TfrmSensorTouchPoint::HasDelay() const
{
    return tabsheetConfig->HasDelay();
}

void TfrmSensorTouchPoint::SetObjectValid(int objectNo, quint8 valid)
{
    tabsheetConfig->grpObject->SetObjectValid(objectNo, valid);
}

// ---- Closing and registration -----------------------------------------------------------------------------------

bool ClearSwitchSensorWorkingRows()
{
    // The device's area is found through its type in tmpDevice, so the device rows must still be
    // there when this runs. Rows whose DIndex has no tmpDevice row are not matched.
    const QString ofArea8 = QStringLiteral(
        " where DIndex in (select tmpDevice.DIndex from tmpDevice, defDeviceType"
        " where tmpDevice.DeviceType=defDeviceType.DeviceType and defDeviceType.DeviceArea=%1)")
                                .arg(SensorTouchPointDeviceArea);
    try {
        return RunInTransaction([&] {
            // The second delete runs only if the first succeeded, and the pair's result is handed
            // to RunInTransaction.
            return ExecSQL(QStringLiteral("delete from tmpSensorTypeInfo") + ofArea8)
                   && ExecSQL(QStringLiteral("delete from tmpSensorObjectInfo") + ofArea8);
        });
    } catch (const std::exception&) {
        // Exceptions end here as false because closeEvent calls this, and Qt does not support
        // exceptions leaving an event handler.
        return false;
    }
}

void RegisterSensorTouchPointEditor()
{
    RegisterFormFactory(SensorTouchPointFormName,
                        [](QWidget* owner) -> QWidget* { return new TfrmSensorTouchPoint(owner); });
    // Ties the device area to the form name registered above, so both calls must use the same
    // name. Prepare clears the stored rows by the device's DIndex, which is why NeedsDIndex is
    // set.
    RegisterDeviceEditor(
        {SensorTouchPointDeviceArea},
        {.FormName = SensorTouchPointFormName,
         .Entry =
             [](QWidget* window, const TDeviceToOpen& device) {
                 // A window of another class gives null here and is left alone.
                 if (auto* editor = dynamic_cast<TfrmSensorTouchPoint*>(window))
                     editor->ReceiveValueFrmSrcForm(device.FromDevice ? TWayOfData::Device : TWayOfData::Database,
                                                    device.Model, device.SubNetID, device.DeviceID, device.Remark);
             },
         .NeedsDIndex = true,
         // The editor reads the device's delays and targets afresh; the device's own row stays.
         .Prepare = [](const TDeviceToOpen& device) { return ClearSensorTmpTables(false, false, device.DIndex, false); },
         .ShowNormal = true});
}
