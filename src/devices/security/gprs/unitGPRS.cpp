/*
 * The GPRS editor window holds six pages that work on one current device, kept here as its text,
 * addresses and type. ReceiveValueFrmSrcForm sets that device from outside and TakeDevice replaces
 * it; when another page comes to the front, its device list is brought to the same device and its
 * read handler is run. Refresh runs the handler of the page in front. Values from replies pass
 * through the window to the page that shows them, and the busy state holds off refreshing, opening
 * another device and closing during a wait.
 */
#include "devices/security/gprs/unitGPRS.h"

#include "devices/security/gprs/unitGPRSBasicPage.h"
#include "devices/security/gprs/unitGPRSControlPage.h"
#include "devices/security/gprs/unitGPRSReportPage.h"
#include "devices/security/gprs/unitGPRSSimplePage.h"
#include "devices/security/gprs/unitGPRSTempPage.h"
#include "devices/security/gprs/unitGPRSTransferPage.h"
#include "devices/security/pages/unitSecurityStatusBar.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/forms/zanWindowStatusBar.h"
#include "foundation/catalogue/zanLookup.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace {

constexpr quint8 GPRSDeviceArea = 33;
constexpr int CaptionPanelWidth = 120;
constexpr int PagePanelWidth = 200;

} // namespace

TfrmGPRS::TfrmGPRS(QWidget* owner) : TZanFormOf<QWidget>(owner, GPRSFormName)
{
    // Closing frees the window, which is why closeEvent has to hold it open while a page is
    // waiting.
    setAttribute(Qt::WA_DeleteOnClose);
    pageQueControl = NewControl<QTabWidget>("pageQueControl", this);
    tabsheetDevice = new TGPRSBasicPage(*this, pageQueControl);
    tabphone = new TGPRSControlPage(*this, pageQueControl);
    tabSimple = new TGPRSSimplePage(*this, pageQueControl);
    tabDevice = new TGPRSReportPage(*this, pageQueControl);
    TabSheet1 = new TGPRSTempPage(*this, pageQueControl);
    TabSheet4 = new TGPRSTransferPage(*this, pageQueControl);
    Refresh = new QAction(pageQueControl);
    Refresh->setObjectName(QStringLiteral("Refresh"));
    // With this policy Qt builds the context menu from the control's own actions, so adding
    // Refresh to it is enough.
    pageQueControl->setContextMenuPolicy(Qt::ActionsContextMenu);
    pageQueControl->addAction(Refresh);
    connect(Refresh, &QAction::triggered, this, [this] { RefreshClick(); });
    stabar = new TWindowStatusBar(this, "stabar", {CaptionPanelWidth, PagePanelWidth}, SecurityStatusGaugeWidth);
    CreateForm();
    SetFormIcon(this, GPRSDeviceArea);
    FillDeviceLists();
    // The first page is chosen before currentChanged is connected; otherwise the change could
    // start a read while no device has been set.
    pageQueControl->setCurrentIndex(0);
    connect(pageQueControl, &QTabWidget::currentChanged, this, [this] { pageQueControlChange(); });
    tabsheetDevice->SetControlsEnabled(true);
    tabphone->SetControlsEnabled(true);
    tabSimple->SetControlsEnabled(true);
    tabDevice->SetControlsEnabled(true);
    TabSheet1->SetControlsEnabled(true);
    TabSheet4->SetControlsEnabled(true);
}

TfrmGPRS::~TfrmGPRS() = default;

// Uses the pages, Refresh and the status bar, so it can run only once they exist. Tabs are found
// by their page through indexOf, so the texts do not depend on the tab order.
void TfrmGPRS::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmGPRS", "00100"));
    pageQueControl->setTabText(pageQueControl->indexOf(tabsheetDevice), GetLanguageText("frmGPRS", "00000"));
    pageQueControl->setTabText(pageQueControl->indexOf(TabSheet1), GetLanguageText("frmGPRS", "00004"));
    pageQueControl->setTabText(pageQueControl->indexOf(TabSheet4), GetLanguageText("frmGPRS", "00005"));
    pageQueControl->setTabText(pageQueControl->indexOf(tabphone), GetLanguageText("frmGPRS", "00001"));
    pageQueControl->setTabText(pageQueControl->indexOf(tabSimple), GetLanguageText("frmGPRS", "00002"));
    pageQueControl->setTabText(pageQueControl->indexOf(tabDevice), GetLanguageText("frmGPRS", "00003"));
    tabphone->SetCaptions();
    tabSimple->SetCaptions();
    tabDevice->SetCaptions();
    TabSheet1->SetCaptions();
    TabSheet4->SetCaptions();
    Refresh->setText(GetLanguageText("public", "99830"));
    stabar->SetPanelText(0, GetLanguageText("frmRemoteSender", "00021"));
    // Comes after the tab texts are set, because the status panel copies the current one.
    ShowActivePageCaption();
}

void TfrmGPRS::ShowActivePageCaption()
{
    stabar->SetPanelText(1, pageQueControl->tabText(pageQueControl->currentIndex()));
}

TGauge* TfrmGPRS::Gauge()
{
    return stabar->Gauge();
}

// Replaces the general title from SetFormCaptions, which puts that one back when it runs again.
void TfrmGPRS::ShowDeviceKind(quint16 deviceType)
{
    setWindowTitle(GetDescribeFrmDeviceType(deviceType));
}

void TfrmGPRS::FillDeviceLists()
{
    // Without an open database the lists keep their entries and selections.
    if (!PublicConnection.isOpen())
        return;
    for (QComboBox* list : {tabsheetDevice->cboDeviceInDevice, tabphone->cboDevIncontrol, tabSimple->cboDevInsimcon,
                              tabDevice->cboDevReport, TabSheet1->cboDevIntemp, TabSheet4->cboDevSwitch}) {
        // The try stands inside the loop so that one failing list does not keep the remaining ones
        // from being filled.
        try {
            TCachedQuery query;
            FillDeviceComboByAreaOnQuery(query, list, GPRSDeviceArea, QString());
            // Clearing the selection makes the list differ from the current device, so its page
            // selects and reads the device when it is next shown.
            list->setCurrentIndex(-1);
        } catch (...) {
            // A list that cannot be read stays as it is.
        }
    }
}

void TfrmGPRS::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model)
{
    // A running wait still belongs to the old device, so the request to open another one is turned
    // down with a message before any field changes.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), Caption());
        return;
    }
    try {
        FillDeviceLists();
        subNetID_ = subNetID;
        deviceID_ = deviceID;
        deviceType_ = deviceType;
        // This text is the key by which the pages' lists are searched: sub-net 1, device 20 and
        // model "X" give "1-20-X".
        deviceText_ = QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
        QComboBox* devices = tabsheetDevice->cboDeviceInDevice;
        tabsheetDevice->lblSubNetIDValue->setText(QString::number(subNetID));
        tabsheetDevice->lblDeviceIDValue->setText(QString::number(deviceID));
        tabsheetDevice->ModelValue->setText(model);
        devices->setCurrentIndex(GetItemIndexIncboCtrl(devices, deviceText_, true, 0));
        tabsheetDevice->cboDeviceInDeviceClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmGPRS.ReceiveValueFrmSrcForm)"));
    }
    // Runs after an error too. If another page was in front, this fires pageQueControlChange; when
    // the first page's list has found the device, the comparison there matches and the device is
    // not read a second time.
    pageQueControl->setCurrentIndex(0);
}

// Replaces the four values together, since the text and the addresses must name the same device.
// Nothing is read here; other pages follow when they are shown and find their list differing from
// the new text.
void TfrmGPRS::TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    deviceText_ = deviceText;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    deviceType_ = deviceType;
}

// Calls the same handler as choosing a device on the page in front, so a refresh repeats that
// page's read. During a wait it does nothing and shows no message.
void TfrmGPRS::RefreshClick()
{
    if (IsBusy())
        return;
    if (pageQueControl->currentWidget() == tabsheetDevice)
        tabsheetDevice->cboDeviceInDeviceClick();
    else if (pageQueControl->currentWidget() == tabphone)
        tabphone->cboDevIncontrolClick();
    else if (pageQueControl->currentWidget() == tabSimple)
        tabSimple->cboDevInsimconClick();
    else if (pageQueControl->currentWidget() == tabDevice)
        tabDevice->cboDevReportClick();
    else if (pageQueControl->currentWidget() == TabSheet1)
        TabSheet1->cboDevIntempClick();
    else if (pageQueControl->currentWidget() == TabSheet4)
        TabSheet4->cboDevSwitchClick();
}

// Must pair each page with the list whose handler RefreshClick calls; otherwise a page change
// would select the device in one list and read through another. The first page's list is the
// fallback.
QComboBox* TfrmGPRS::ShownDeviceList() const
{
    if (pageQueControl->currentWidget() == tabphone)
        return tabphone->cboDevIncontrol;
    if (pageQueControl->currentWidget() == tabSimple)
        return tabSimple->cboDevInsimcon;
    if (pageQueControl->currentWidget() == tabDevice)
        return tabDevice->cboDevReport;
    if (pageQueControl->currentWidget() == TabSheet1)
        return TabSheet1->cboDevIntemp;
    if (pageQueControl->currentWidget() == TabSheet4)
        return TabSheet4->cboDevSwitch;
    return tabsheetDevice->cboDeviceInDevice;
}

void TfrmGPRS::pageQueControlChange()
{
    ShowActivePageCaption();
    QComboBox* list = ShownDeviceList();
    // A page that already shows the current device is not read again, which spares requests when
    // switching back and forth. Outer spaces and case are ignored, so " 1-20-x" matches "1-20-X".
    if (list->currentText().trimmed().compare(deviceText_, Qt::CaseInsensitive) == 0)
        return;
    // The selection is set before the refresh so that the page's handler finds the current device
    // in its list.
    list->setCurrentIndex(GetItemIndexIncboCtrl(list, deviceText_, true, 0));
    RefreshClick();
}

// Each call needs a matching LeaveBusy on the same control, also when the wait ends in an error.
void TfrmGPRS::EnterBusy()
{
    busy_.Enter(pageQueControl);
}

void TfrmGPRS::LeaveBusy()
{
    busy_.Leave(pageQueControl);
}

void TfrmGPRS::closeEvent(QCloseEvent* event)
{
    // Every page's wait runs inside one of its handlers: the window must not be freed under it.
    CloseUnlessBusy(this, event, IsBusy(), Caption());
}

// Reply values go to the page that owns the fields whether or not it is in front, so a reply
// arriving after a page change still lands in the right place.
void TfrmGPRS::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TfrmGPRS::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

void TfrmGPRS::ShowDeviceNetInfo(const TDeviceNetInfo& info)
{
    tabsheetDevice->ShowDeviceNetInfo(info);
}

void TfrmGPRS::ShowGPRSMessageCentre(const QString& centre)
{
    tabsheetDevice->ShowMessageCentre(centre);
}

void TfrmGPRS::ShowGPRSDateTime(const TSecurityDateTime& clock)
{
    tabsheetDevice->ShowDateTime(clock);
}

void TfrmGPRS::ShowGPRSAreaCode(const QString& areaCode)
{
    tabsheetDevice->ShowAreaCode(areaCode);
}

void TfrmGPRS::ShowGPRSFirstChars(const std::array<QChar, 6>& chars)
{
    tabSimple->ShowFirstChars(chars);
}

void TfrmGPRS::ShowGPRSQueryWords(const std::array<QString, 4>& words)
{
    tabSimple->ShowQueryWords(words);
}

void TfrmGPRS::ShowGPRSTransferFlags(bool broadcast, bool verifyPhone)
{
    TabSheet4->ShowTransferFlags(broadcast, verifyPhone);
}

// Objects is the one target grid this window has, on the control page; any other grid gives an
// empty set of rows.
TTargetGridRows TfrmGPRS::TargetGridRows(TTargetCallerGrid grid) const
{
    return grid == TTargetCallerGrid::Objects ? tabphone->TargetRows() : TTargetGridRows{};
}

// Counterpart of TargetGridRows: the rows go back to the control page, and rows for another grid
// are dropped without notice.
void TfrmGPRS::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns)
{
    if (grid == TTargetCallerGrid::Objects)
        tabphone->TakeTargetRows(rows, columns);
}

// Takes the control page's title from its tab, so it follows the language set by SetFormCaptions;
// other texts come back empty.
QString TfrmGPRS::TargetCallerText(TTargetCallerText which) const
{
    return which == TTargetCallerText::ControlPage ? pageQueControl->tabText(pageQueControl->indexOf(tabphone))
                                                    : QString();
}

// The factory and the editor entry share GPRSFormName, which ties the window created under that
// name to the entry that hands it a device.
void RegisterGPRSEditor()
{
    RegisterFormFactory(GPRSFormName, [](QWidget* owner) -> QWidget* { return new TfrmGPRS(owner); });
    RegisterDeviceEditor({GPRSDeviceArea},
                         {.FormName = GPRSFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // The entry receives a plain QWidget, so a window of another
                                  // class is passed over instead of being used as this editor.
                                  if (auto* editor = dynamic_cast<TfrmGPRS*>(window))
                                      editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID,
                                                                     device.DeviceType, device.Model);
                              },
                          .ShowNormal = true,
                          .BringToFront = true});
}
