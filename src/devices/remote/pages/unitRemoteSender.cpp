/*
 * Hosts five pages in one tab window and passes a device from page to page. The device arrives
 * through ReceiveValueFrmSrcForm or from a page's own list; its address and type are kept in
 * shared CurIR variables that the pages' requests use, and its text travels in CurIRDeviceText
 * when the tab changes. The device type decides which tabs are offered. While a request waits, a
 * nested busy count locks the tab bar and closing is refused. Most of the remaining methods hand
 * values from replies and dialogs to the page that shows them, so callers need not know the pages.
 */
#include "devices/remote/pages/unitRemoteSender.h"

#include "familylinks/zanRemoteDialogLinks.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/remote/protocol/zanRemoteDeviceTypes.h"
#include "devices/remote/protocol/zanRemoteObjectRows.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/pages/unitRemoteDevicePage.h"
#include "devices/remote/pages/unitRemoteLogicPage.h"
#include "devices/remote/pages/unitRemoteSecurityPage.h"
#include "devices/remote/pages/unitRemoteReceiverPage.h"
#include "devices/remote/pages/unitRemoteCodeUpload.h"
#include "devices/remote/pages/unitRemoteSenderPage.h"
#include "devices/remote/pages/zanRemotePageDevice.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Where a batch reply's key numbers start in RecBuf, which keeps the frame from its length byte on (payload byte
// n at 9 + n): after status, -, first key and count.
constexpr int BatchKeysInRecBuf = 9 + 4;

// Used only for the choice of the logic page, where these two types hide it explicitly.
bool IsReceiverType(quint16 type)
{
    return type == 303 || type == 304;
}

} // namespace

// The pages must exist before CreateForm runs, and the device page is created first because index
// 0 is taken to be that page here and in ReceiveValueFrmSrcForm.
TfrmRemoteSender::TfrmRemoteSender(QWidget* owner) : TZanFormOf<QWidget>(owner, RemoteSenderFormName)
{
    // Closing frees the window, so closeEvent has to refuse while a handler is still waiting.
    setAttribute(Qt::WA_DeleteOnClose);
    pageRemote = NewControl<QTabWidget>("pageRemote", this);
    tabsheetDevice = new TRemoteDevicePage(*this, pageRemote);
    tabsheetSender = new TRemoteSenderPage(*this, pageRemote);
    tabsheetReveiver = new TRemoteReceiverPage(*this, pageRemote);
    tabLogicInfo = new TRemoteLogicPage(*this, pageRemote);
    TabSecuritySet = new TRemoteSecurityPage(*this, pageRemote);
    pages_ = {tabsheetDevice, tabsheetSender, tabsheetReveiver, tabLogicInfo, TabSecuritySet};
    // All pages count as shown until ShowPagesByDeviceType knows a type.
    shownPages_ = {TRemotePage::Device, TRemotePage::Sender, TRemotePage::Receiver, TRemotePage::Logic,
                   TRemotePage::Security};

    // The key-group editor's rows and the key list belong to one device: every opening starts without them.
    for (const char* table : {"tmpRemoteEditGroup", "tmpRemoteGroupTime", "tmpRemoteKeyInfo"})
        ClearTable(QLatin1String(table));
    // The security item shows either its 24-hour zone type or its levels, on one rectangle.
    DeclareOverlap(TabSecuritySet->rgp24securityMode.Box, TabSecuritySet->grpOtherSet);
    CreateForm();
    tabsheetReveiver->PlaceProgressBar();
    SetFormIcon(this, RemoteDeviceArea);
    FillDeviceList();
    pageRemote->setCurrentIndex(0);
    // Set by hand, because the signal that keeps currentPage_ up to date is connected only at the
    // end. Adding tabs and choosing the first one would otherwise enter pages before the window is
    // ready.
    currentPage_ = PageAt(0);
    tabsheetDevice->SetControlsEnabled(true);

    connect(pageRemote, &QTabWidget::currentChanged, this, [this](int index) { pageRemoteChange(index); });
}

TfrmRemoteSender::~TfrmRemoteSender() = default;

// Tabs are found by their widget and not by a fixed number, so the texts stay right if the order
// of the pages changes. Each page then sets its own captions.
void TfrmRemoteSender::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmRemoteSender", "00000"));
    pageRemote->setTabText(pageRemote->indexOf(tabsheetDevice), GetLanguageText("frmSensorTouchPoint", "03318"));
    pageRemote->setTabText(pageRemote->indexOf(tabsheetSender), GetLanguageText("frmRemoteSender", "00090"));
    pageRemote->setTabText(pageRemote->indexOf(tabsheetReveiver), GetLanguageText("frmRemoteSender", "00028"));
    pageRemote->setTabText(pageRemote->indexOf(tabLogicInfo), GetLanguageText("frmRemoteEditGroup", "00031"));
    pageRemote->setTabText(pageRemote->indexOf(TabSecuritySet), GetLanguageText("frmRemoteSender", "00089"));
    for (IRemotePage* page : pages_)
        page->SetCaptions();
}

// Translates a tab index into the page interface by comparing widgets. An index without a tab,
// such as -1, gives nullptr, and callers must expect that.
IRemotePage* TfrmRemoteSender::PageAt(int index) const
{
    QWidget* widget = pageRemote->widget(index);
    for (IRemotePage* page : pages_)
        if (page->Widget() == widget)
            return page;
    return nullptr;
}

// Fills the device page's list and leaves it with no device chosen. Callers that want one selected
// do so afterwards.
void TfrmRemoteSender::FillDeviceList()
{
    if (!PublicConnection.isOpen())
        return;
    try {
        TCachedQuery query;
        FillDeviceComboByAreaOnQuery(query, tabsheetDevice->cboDeviceInDevice, RemoteDeviceArea, QString());
        tabsheetDevice->cboDeviceInDevice->setCurrentIndex(-1);
    } catch (...) {
        // A list that cannot be read stays as it is.
    }
}

// ---- Entry ------------------------------------------------------------------------------------------------------

void TfrmRemoteSender::ReceiveValueFrmSrcForm(quint8 flag, quint8 subNetID, quint8 deviceID, const QString& model)
{
    // A request in progress still relies on the shared address, so a new device is refused before
    // anything is changed.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), Caption());
        return;
    }
    const TWaitCursor hourglass;
    try {
        // Address and type are set before the list is filled and the page's handler runs, since
        // the requests that follow work on them.
        CurIRSubNetID = subNetID;
        CurIRDeviceID = deviceID;
        IsSettingIREnable = flag;
        CurIRDeviceType = GetDeviceTypeFrmModel(model, subNetID, deviceID, true);
        FillDeviceList();
        QComboBox* devices = tabsheetDevice->cboDeviceInDevice;
        // The entry is looked up by its text, for example "1-20-" followed by the model for subnet
        // 1, device 20. The list must have been filled just before.
        devices->setCurrentIndex(
            GetItemIndexIncboCtrl(devices, QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model), true, 0));
        pageRemote->setCurrentIndex(0);
        // Only sensors have their key list read here. The busy section ends with this block,
        // before the device page's own handler starts its reads.
        if (IsRemoteSensorType(CurIRDeviceType)) {
            const TRemoteHostBusy busy(*this);
            // The request that failed has said why; nothing else is read.
            if (!ReadKeyList(subNetID, deviceID, CurIRDeviceType))
                return;
        }
        tabsheetDevice->cboDeviceInDeviceClick();
        IsRemoteKeyListValid = true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmRemoteSender.ReceiveValueFrmSrcForm)"));
    }
}

// Asks for the number of keys, then fetches the key numbers batch by batch. RemoteKeyList gets one
// entry per key plus a last entry with the count: 3 keys make 4 entries, the last being 3. Any
// failed request returns false and leaves the previous list untouched.
bool TfrmRemoteSender::ReadKeyList(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    if (!ReadRemoteHowManyKeysD914(subNetID, deviceID, deviceType, IRKeyListContext))
        return false;
    // A local copy keeps the list size and the loop bounds fixed while further replies come in.
    const int keyCount = IRSenderKeyCount;
    // A device without keys is not a failure, so the caller goes on.
    if (keyCount == 0)
        return true;
    TRemoteKeyList keys(keyCount + 1, 0);
    keys.back() = quint8(keyCount);
    // A count that is a multiple of the batch size ends with a full batch, never with an empty one.
    const int batches = (keyCount + IRKeyBatchSize - 1) / IRKeyBatchSize;
    for (int batch = 0; batch < batches; ++batch) {
        // The first batch starts at FirstKeyNo. Later ones take their start from
        // IRSenderKeyCount2, which is looked up anew on each pass.
        const quint8 from = batch == 0 ? FirstKeyNo : IRSenderKeyCount2;
        // The last batch asks only for what is left. With a batch size of 10, 25 keys would go as
        // 10, 10 and 5.
        const int size = std::min(IRKeyBatchSize, keyCount - batch * IRKeyBatchSize);
        if (!ReadRemoteHowManyKeys(subNetID, deviceID, deviceType, from, quint8(size)))
            return false;
        // Must run before the next request, as each reply is taken from the same RecBuf. The first
        // key of a batch is at RecBuf[13], the third at RecBuf[15].
        for (int n = 0; n < size; ++n)
            keys[batch * IRKeyBatchSize + n] = RecBuf[std::size_t(BatchKeysInRecBuf + n)];
    }
    // Stored only when every batch has arrived, so a partly read list is never seen.
    RemoteKeyList = keys;
    return true;
}

// ---- Pages ------------------------------------------------------------------------------------------------------

void TfrmRemoteSender::ShowPagesByDeviceType()
{
    // Switches the receiver, security and logic tabs by type; the device and sender tabs are not
    // touched. A type 303, for example, loses the logic tab.
    const quint16 type = CurIRDeviceType;
    const auto show = [this](TRemotePage page, bool shown) {
        if (shown)
            shownPages_.insert(page);
        else
            shownPages_.erase(page);
    };
    show(TRemotePage::Receiver, !IsRemoteSenderType(type));
    show(TRemotePage::Security, IsRemoteSensorType(type));
    // Any other type of the area leaves the logic page as it was.
    if (IsRemoteSenderType(type) || IsReceiverType(type) || IsRemoteSensorType(type))
        show(TRemotePage::Logic, IsRemoteSensorType(type));
    hintShown_ = IsRemoteSensorType(type);
    ApplyShownPages();
}

void TfrmRemoteSender::ApplyShownPages()
{
    // Every page is listed with its flag, hidden ones too, so that a tab can also come back when
    // the type changes.
    QList<std::pair<QWidget*, bool>> shown;
    for (IRemotePage* page : pages_)
        shown.append({page->Widget(), shownPages_.contains(page->Role())});
    // A page's own list chose a device without that page: the page the window shows instead shows that device.
    if (ShowModelPages(*pageRemote, shown))
        EnterShownPage(*pageRemote);
}

// Runs on each change of the current tab. The page being left hands over the device text of its
// list, and the page entered receives it.
void TfrmRemoteSender::pageRemoteChange(int index)
{
    IRemotePage* entered = PageAt(index);
    // When the same page is entered again its list is not consulted, and the text stored last is
    // used.
    if (currentPage_ && currentPage_ != entered)
        CurIRDeviceText = currentPage_->DeviceList()->currentText().trimmed();
    // Stored before Enter, so that it is right even when the page's read throws.
    currentPage_ = entered;
    if (!entered)
        return;
    try {
        entered->Enter(CurIRDeviceText);
    } catch (const std::exception&) {
        // A page change never stops on a failed read: the page shows what it could read.
    }
}

// Busy sections can be nested, as when a page loads its rows and then reads one item: the depth
// goes 1, 2, 1, 0. Only the first one locks the tab bar, which keeps the user from starting
// another page's reads during a wait.
void TfrmRemoteSender::EnterBusy()
{
    if (busyDepth_++ == 0)
        pageRemote->tabBar()->setEnabled(false);
}

// Only the outermost section frees the tab bar again. The test for a positive depth keeps an extra
// call from driving the count below zero.
void TfrmRemoteSender::LeaveBusy()
{
    if (busyDepth_ > 0 && --busyDepth_ == 0)
        pageRemote->tabBar()->setEnabled(true);
}

void TfrmRemoteSender::closeEvent(QCloseEvent* event)
{
    // Every page's wait runs inside one of its handlers: the window must not be freed under it.
    if (IsBusy() || IsRemoteFormBusy) {
        // Tells the user why and ignores the event, which keeps the window open and therefore
        // alive.
        ShowMessageBox(GetLanguageText("public", "99908"), Caption());
        event->ignore();
        return;
    }
    // The receiver keys' targets read here are of no use once the window is gone; the sensors' rows stay.
    ClearRemoteObjectRows();
    QWidget::closeEvent(event);
}

// ---- What the replies hand the window ---------------------------------------------------------------------------

void TfrmRemoteSender::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

// Like the other Show methods below, this only passes the value on to the page that owns the
// control.
void TfrmRemoteSender::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

void TfrmRemoteSender::ShowFunctionEnabled(bool enabled)
{
    tabsheetSender->ShowFunctionEnabled(enabled);
}

void TfrmRemoteSender::ShowMemoryUse(const QString& percentText)
{
    tabsheetSender->ShowMemoryUse(percentText);
}

void TfrmRemoteSender::ShowReceiverKeyMode(int row, const QString& modeText)
{
    tabsheetReveiver->ShowKeyMode(row, modeText);
}

// The key number serves directly as the grid row, because keys count from 1 and row 0 holds the
// headings.
void TfrmRemoteSender::ShowRemoterKeyRemark(int keyNo, const QString& remark)
{
    tabsheetReveiver->ShowKeyRemark(keyNo, remark);
}

// Runs the handler of the receiver page's device list, so the keys are read just as if the device
// had been chosen again.
void TfrmRemoteSender::ReadReceiverKeysAgain()
{
    tabsheetReveiver->cboDeviceInReceiverClick();
}

std::vector<TRemoterKeyRow> TfrmRemoteSender::RemoterKeyRows() const
{
    return tabsheetReveiver->RemoterKeyRows();
}

void TfrmRemoteSender::SetRemoterKeyRemarks(const QStringList& remarks)
{
    tabsheetReveiver->SetRemoterKeyRemarks(remarks);
}

void TfrmRemoteSender::SetRemoterKeyRows(const std::vector<TRemoterKeyRow>& rows)
{
    tabsheetReveiver->SetRemoterKeyRows(rows);
}

// Only the object grid lives in this window. For any other grid the caller gets an empty list.
TTargetGridRows TfrmRemoteSender::TargetGridRows(TTargetCallerGrid grid) const
{
    return grid == TTargetCallerGrid::Objects ? tabsheetReveiver->ObjectRows() : TTargetGridRows{};
}

// The counterpart of TargetGridRows: edited rows come back with the columns they concern, and rows
// meant for another grid are ignored.
void TfrmRemoteSender::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows,
                                          const QList<int>& columns)
{
    if (grid == TTargetCallerGrid::Objects)
        tabsheetReveiver->TakeObjectRows(rows, columns);
}

void TfrmRemoteSender::ShowDepartTime(int seconds)
{
    tabLogicInfo->ShowDepartTime(seconds);
}

void TfrmRemoteSender::ShowSensitivity(int sensitivity)
{
    tabLogicInfo->ShowSensitivity(sensitivity);
}

void TfrmRemoteSender::ShowCurrentLight(int level)
{
    tabLogicInfo->ShowCurrentLight(level);
}

void TfrmRemoteSender::ShowEnvironRemark(int row, const QString& remark)
{
    tabLogicInfo->ShowEnvironRemark(row, remark);
}

// The text is taken from the button itself, so it follows the language last set there.
QString TfrmRemoteSender::KeyRemarkButtonCaption() const
{
    return tabsheetReveiver->bitbtnEditKeyRemarkInReceiver->text();
}

// ---- Registration -----------------------------------------------------------------------------------------------

void RegisterRemoteEditor()
{
    // The factory and the editor entry share one form name, which ties the device area to this
    // window.
    RegisterFormFactory(RemoteSenderFormName, [](QWidget* owner) -> QWidget* { return new TfrmRemoteSender(owner); });
    RegisterDeviceEditor({RemoteDeviceArea},
                         {.FormName = RemoteSenderFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // The entry receives a plain QWidget. A window of another class
                                  // gives a null pointer here and is left alone. The 1 becomes
                                  // IsSettingIREnable.
                                  if (auto* editor = dynamic_cast<TfrmRemoteSender*>(window))
                                      editor->ReceiveValueFrmSrcForm(1, device.SubNetID, device.DeviceID,
                                                                     device.Model);
                              },
                          // The window reads IR devices on line only: the stored list opens none.
                          .Prepare = [](const TDeviceToOpen& device) { return device.FromDevice; },
                          .ShowNormal = true,
                          .BringToFront = true});
}

// The download group sits inside the sender page; this and the next method let callers reach it
// through the window.
void TfrmRemoteSender::FillRemoteDeviceCombo()
{
    tabsheetSender->grpDownload->FillRemoteDeviceCombo();
}

void TfrmRemoteSender::cboDeviceForRemoteClick()
{
    tabsheetSender->grpDownload->cboDeviceForRemoteClick();
}
