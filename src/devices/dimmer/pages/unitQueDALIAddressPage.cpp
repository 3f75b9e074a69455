/*
 * Shows which DALI addresses of a module are in use and starts the jobs that assign, change or
 * delete them, with the memo as the place for results. Choosing a module loads its zones into the
 * working table if they are not there yet, fills the flash box's zone list and then lists the
 * addresses. Address jobs share one course: a request is sent, then a wait loop watches shared
 * flags that are set elsewhere while events run. The flags must be cleared before the request, and
 * the page may be gone when the wait returns. Deleting or changing a single address needs just a
 * request and its reply.
 */
#include "devices/dimmer/pages/unitQueDALIAddressPage.h"

#include "devices/dimmer/pages/unitQueContextTable.h"
#include "devices/dimmer/pages/unitQueDALIFlashBox.h"
#include "devices/dimmer/pages/unitQueDALITable.h"
#include "devices/dimmer/pages/unitQueDALIWiringCopy.h"
#include "devices/dimmer/pages/unitQuePageKit.h"

#include "devices/dimmer/protocol/unitRecQueZone.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueDALI.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/text/zanCheck.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanComboFill.h"
#include "foundation/database/zanDBAccess.h"
#include "comm/requests/zanDeviceRequests.h"
#include "comm/frames/zanFrame.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "comm/requests/zanReplyWait.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

namespace {

// A state byte of the address table. Addresses in this state are listed on a line of their own and
// not among those in use.
constexpr quint8 AddressUsedTwice = 128;
// Sent in place of a new address, it turns a change request into a deletion.
constexpr quint8 DeleteAddress = 255;
constexpr int AddressesPerLine = 8;

// Pads to two digits and adds four blanks, so that the columns of the memo line up: 7 becomes "07"
// and 12 stays "12", each followed by the blanks.
QString AddressText(int address)
{
    return QStringLiteral("%1    ").arg(address, 2, 10, QLatin1Char('0'));
}

// Restores a button when the handler leaves, however it leaves.
class TButtonDisabled {
public:
    explicit TButtonDisabled(QPushButton* button) : button_(button) { button_->setEnabled(false); }
    // The guarded pointer turns null when the button is destroyed. That can happen while a handler
    // waits and events run, and the button must then not be touched.
    ~TButtonDisabled()
    {
        if (button_)
            button_->setEnabled(true);
    }
    // A copy would enable the button when it ends, while the first object still needs it off.
    TButtonDisabled(const TButtonDisabled&) = delete;
    TButtonDisabled& operator=(const TButtonDisabled&) = delete;

private:
    QPointer<QPushButton> button_;
};

QLabel* NewHint(const char* name, QWidget* parent)
{
    auto* label = NewControl<QLabel>(name, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

TQueDALIAddressPage::TQueDALIAddressPage(IQueEditorHost& host, QTabWidget* pages) : host_(host)
{
    AddQuePage(pages, this, "tabNewDALI");
    lblDevDaliNew = NewControl<QLabel>("lblDevDaliNew", this);
    cboDevDaliNew = NewControl<QComboBox>("cboDevDaliNew", this);
    gbDALIAddrNew = NewControl<QGroupBox>("gbDALIAddrNew", this);
    lbHintNew = NewHint("lbHintNew", gbDALIAddrNew);
    bibtnNewDl = NewControl<QPushButton>("bibtnNewDl", gbDALIAddrNew);
    lbDlNewAddr = NewHint("lbDlNewAddr", gbDALIAddrNew);
    bibtnDLNewAddr = NewControl<QPushButton>("bibtnDLNewAddr", gbDALIAddrNew);
    lbNewDl = NewHint("lbNewDl", gbDALIAddrNew);
    lblRDLAddr = NewControl<QLabel>("lblRDLAddr", gbDALIAddrNew);
    edtRDLAddr = NewControl<QLineEdit>("edtRDLAddr", gbDALIAddrNew);
    bibtnRDLAddr = NewControl<QPushButton>("bibtnRDLAddr", gbDALIAddrNew);
    lblAddrDLNew = NewControl<QLabel>("lblAddrDLNew", gbDALIAddrNew);
    edtAddrDLNew = NewControl<QLineEdit>("edtAddrDLNew", gbDALIAddrNew);
    bibtnDLDel = NewControl<QPushButton>("bibtnDLDel", gbDALIAddrNew);
    lblOldDLAddr = NewControl<QLabel>("lblOldDLAddr", gbDALIAddrNew);
    edtOldDLAddr = NewControl<QLineEdit>("edtOldDLAddr", gbDALIAddrNew);
    lblNewAddrDL = NewControl<QLabel>("lblNewAddrDL", gbDALIAddrNew);
    edtNewAddrDL = NewControl<QLineEdit>("edtNewAddrDL", gbDALIAddrNew);
    bitbtnModifyDL = NewControl<QPushButton>("bitbtnModifyDL", gbDALIAddrNew);
    // The addresses the tools act on: no read fills them.
    ReadsLeaveAlone({edtRDLAddr, edtAddrDLNew, edtOldDLAddr, edtNewAddrDL});
    // The delete and change buttons share one handler, and the tag tells it which was pressed: 0
    // deletes, 1 changes.
    bibtnDLDel->setProperty("Tag", 0);
    bitbtnModifyDL->setProperty("Tag", 1);

    bibtnViewNew = NewControl<QPushButton>("bibtnViewNew", this);
    BitBtn1 = NewControl<QPushButton>("BitBtn1", this);
    bitbtnCloseInNewDALI = NewCloseButton(host_.Window(), this, "bitbtnCloseInNewDALI");
    MemoNew = NewControl<QPlainTextEdit>("MemoNew", this);
    MemoNew->setReadOnly(true);
    gbFlashNew = new TQueDALIFlashBox(host, *this, this);
    gbWireNew = new TQueDALIWiringBox(host, *this, this);
    gbCopyNew = new TQueDALICopyBox(host, *this, this);

    connect(cboDevDaliNew, &QComboBox::activated, this, [this] { cboDevDaliNewChange(); });
    connect(bibtnViewNew, &QPushButton::clicked, this, [this] { bibtnViewNewClick(); });
    connect(bibtnNewDl, &QPushButton::clicked, this, [this] { bibtnNewDlClick(); });
    connect(bibtnDLNewAddr, &QPushButton::clicked, this, [this] { bibtnDLNewAddrClick(); });
    connect(bibtnRDLAddr, &QPushButton::clicked, this, [this] { bibtnRDLAddrClick(); });
    // The lambda captures the button itself, since the shared handler reads its tag and disables
    // it during the request.
    for (QPushButton* button : {bibtnDLDel, bitbtnModifyDL})
        connect(button, &QPushButton::clicked, this, [this, button] { bibtnDLDelClick(button); });
    // The textEdited signal comes from the user's typing and not from setText, so a correction
    // written into the box by the check does not start the check again.
    for (QLineEdit* edit : {edtAddrDLNew, edtOldDLAddr, edtNewAddrDL, edtRDLAddr})
        connect(edit, &QLineEdit::textEdited, this, [edit] { CheckDALIAddressBox(edit); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TQueDALIAddressPage::Init()
{
    for (QLabel* label : {lbNewDl, lbDlNewAddr, lbHintNew})
        label->setFont(font());
    gbFlashNew->Init();
}

void TQueDALIAddressPage::ListModules()
{
    host_.FillModuleCombo(cboDevDaliNew, QString());
}

void TQueDALIAddressPage::Enter(const QString& deviceText)
{
    // Without a device text the page keeps the module it shows.
    if (!deviceText.isEmpty())
        ChooseModuleOnPage(cboDevDaliNew, deviceText);
}

void TQueDALIAddressPage::ReloadModule(const QString& deviceText)
{
    // Reloads when this page is on show and has just that module chosen. Raising the signal runs
    // cboDevDaliNewChange, so the reload takes the same path as a user's choice.
    if (host_.IsPageShown(this) && cboDevDaliNew->currentText() == deviceText)
        emit cboDevDaliNew->activated(cboDevDaliNew->currentIndex());
}

void TQueDALIAddressPage::AddMemoLine(const QString& line)
{
    MemoNew->appendPlainText(line);
}

QString TQueDALIAddressPage::ModuleText() const
{
    return cboDevDaliNew->currentText().trimmed();
}

bool TQueDALIAddressPage::IsModuleChosen()
{
    // Tells the user itself when no module is chosen, so callers simply return. Handlers with
    // address boxes ask it last, after the boxes have passed.
    if (!cboDevDaliNew->currentText().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
    return false;
}

// ---- Device, view and memo ---------------------------------------------------------------------------------------

void TQueDALIAddressPage::cboDevDaliNewChange()
{
    const QString text = cboDevDaliNew->currentText().trimmed();
    // Waiting for a reply lets events through, so the user's choice can arrive during another
    // transfer. It is dropped then, because both would use the same reply buffer.
    if (text.isEmpty() || host_.IsBusy())
        return;
    try {
        // The list holds the on-line modules: their working-table row.
        module_ = host_.TakeDevice(text);

        const TWaitCursor hourglass;
        const TQueHostBusy busy(host_);
        MemoNew->clear();
        // Emptied before the reads, so a read that fails leaves an empty list and not the zones of
        // the former module.
        gbFlashNew->cboNewDLArea->clear();
        const QVariant device = module_.DIndex.toInt();
        bool read = true;
        // The module is asked for its configuration when the working table holds no zone of it.
        // Choosing a known module again costs no transfer here.
        if (!IsExsitData(QStringLiteral("select 1 from tmpZone where DIndex=? limit 1"), {device})) {
            read = ReadDeviceConfig(module_.SubNetID, module_.DeviceID, StoreOnlyContext, false, module_.MaxValue);
            // Stores the zones out of the reply buffer, so it must follow its read directly and is
            // skipped when that read failed.
            read = read && ShowQueCtrlConfig(RecBuf, StoreOnlyContext);
        }
        // One zone with an updated remark counts as proof that the remarks have been read. If
        // there is none, they are all read again, and the number of zones is counted from the rows
        // stored above.
        if (read && !IsExsitData(QStringLiteral("select 1 from tmpZone where DIndex=? and IsUpdatedRemark=1 limit 1"),
                                 {device})) {
            const int zones = GetIntFrmSQL(QStringLiteral("select count(*) as RowCount from tmpZone where DIndex=?"),
                                           QStringLiteral("RowCount"), {device});
            read = ReadAllZoneRemark(quint8(zones), module_.SubNetID, module_.DeviceID, StoreOnlyContext);
        }
        if (!read)
            return;
        // Filled from the working table and not from the replies, so it must come after both
        // reads. The zones appear in the order of their index.
        cboAddItem(gbFlashNew->cboNewDLArea,
                   QStringLiteral("select ZoneIndex, Remark from tmpZone where DIndex=? order by ZoneIndex"),
                   QStringLiteral("ZoneIndex"), QStringLiteral("Remark"), QString(), false, {device});
        bibtnViewNewClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboDevDaliNewChange)"));
    }
}

void TQueDALIAddressPage::bibtnViewNewClick()
{
    const QString text = cboDevDaliNew->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TButtonDisabled disabled(bibtnViewNew);
    const TWaitCursor hourglass;
    const TQueHostBusy busy(host_);
    // The module is taken from the list's text and not from module_, so the view button works on
    // what the list shows now.
    const TQueModule module = ParseQueModule(text);
    // The list is built after the reply has come, because ListDALIAddresses reads the table that
    // the reply leaves behind. A failed request leaves the memo as it is.
    if (!SendAndWaitReply(module.SubNetID, module.DeviceID, BytesOf({1}), 1, 0xA008, false, QString(), host_.Caption(), 0))
        return;
    ListDALIAddresses();
}

// The addresses in use, eight to a line, then those used twice, each under its title.
void TQueDALIAddressPage::ListDALIAddresses()
{
    MemoNew->appendPlainText(GetLanguageText("DALI", "00080"));
    QString line;
    QString duplicates;
    int listed = 0;
    for (int address = 1; address <= QueDALIAddresses; ++address) {
        // Addresses count from 1 and table bytes from 0, so address 1 is byte 0.
        const quint8 state = QueDALITableByte(address - 1);
        if (state == QueDALIAddressInUse) {
            line += AddressText(address);
            // A line is written out after each eighth address. With 10 in use, the first line
            // takes 8 and the remaining 2 are written after the loop; with 16, nothing is left
            // over and no blank line is added.
            if (++listed % AddressesPerLine == 0) {
                MemoNew->appendPlainText(line);
                line.clear();
            }
        } else if (state == AddressUsedTwice) {
            duplicates += AddressText(address);
        }
    }
    if (!line.isEmpty())
        MemoNew->appendPlainText(line);
    if (!duplicates.isEmpty())
        MemoNew->appendPlainText(GetLanguageText("DALI", "00081") + duplicates);
}

void TQueDALIAddressPage::BitBtn1Click()
{
    MemoNew->clear();
}

// ---- Address jobs ---------------------------------------------------------------------------------------------

void TQueDALIAddressPage::timTimeoutInFormTimer()
{
    // Two ticks make a time-out: the first clears the flag, the second finds it clear. If the flag
    // is set again in between, the job gains one more tick.
    if (IsTimeoutArmed)
        IsTimeoutArmed = false;
    else
        IsTimeout = true;
}

// Watches the shared flags until the job ends, and tells the caller how. The order of the tests
// matters: closing comes first because the page may no longer exist, and the end message comes
// before failure, refusal and time-out.
TQueDALIAddressPage::TDALIJobEnd TQueDALIAddressPage::WaitForDALIJob()
{
    IReplyWaitClock& clock = ReplyWaitClock();
    // The time-out timer: the first tick only disarms it, the second ends the job.
    IsTimeoutArmed = true;
    IsTimeout = false;
    qint64 nextTick = clock.NowMs() + DALIJobTickMs;
    // Events run while the clock passes time and may destroy this page. The pointer is a local, so
    // it can still be asked when the members can't.
    const QPointer<TQueDALIAddressPage> window(this);
    while (!IsDALIReplied) {
        clock.PassUntil(nextTick);
        // Must come directly after the wait, before a member is read.
        if (IsAppClosing || window.isNull())
            return TDALIJobEnd::Closing;
        // An end message wins over a failure that arrives with it. The caller then gets Finished
        // and reads IsReplyFail itself to choose the message.
        if (IsDALIReplied)
            break;
        if (IsReplyFail)
            return TDALIJobEnd::Refused;
        if (IsStopChnsRead)
            return TDALIJobEnd::Cancelled;
        // Catches up on ticks missed during a long wait. With a tick of T and no sign from the
        // module, the flag is cleared at T and the job times out at 2T.
        while (clock.NowMs() >= nextTick && !IsTimeout) {
            timTimeoutInFormTimer();
            nextTick += DALIJobTickMs;
        }
        if (IsTimeout)
            return TDALIJobEnd::TimedOut;
    }
    return TDALIJobEnd::Finished;
}

// A job's common course: the memo's title, the gauge with the cancel button, the request, the wait for the
// module's end message and what its end says. The all-devices job starts through its own request and reports
// how it ended; the other two are sent as generic requests and report only a time-out.
void TQueDALIAddressPage::RunDALIAddressJob(QPushButton* button, const QByteArray& payload, bool allDevices)
{
    const TButtonDisabled disabled(button);
    const TWaitCursor hourglass;
    host_.ShowProgress(true);
    host_.SetGaugeMaximum(QueDALIAddresses);
    MemoNew->appendPlainText(button->text() + QStringLiteral(":"));
    // The memo counter and the unfinished line are shared with the code that takes the module's
    // messages, so they start empty for each job.
    DALIMemoCount = 0;
    DALIMemoLine.clear();
    // A job that ended earlier (or an end message of another module) must not end this one before it began.
    IsDALIReplied = false;
    // A cancel left from an earlier job would otherwise end this one at the first pass of the wait
    // loop.
    IsStopChnsRead = false;
    // Held in an optional so that the busy state can end before the message boxes below. On the
    // early return it ends with the method.
    std::optional<TQueHostBusy> busy(std::in_place, host_);
    const TQueModule module = ParseQueModule(ModuleText());
    // The all-devices request takes its three bytes one by one, so its payload must hold at least
    // three. The other jobs send theirs whole, with its own length.
    const bool accepted = allDevices ? ReadDALIAutoSetAddr(module.SubNetID, module.DeviceID, quint8(payload.at(0)),
                                                           quint8(payload.at(1)), quint8(payload.at(2)), {})
                                     : SendAndWaitReply(module.SubNetID, module.DeviceID, payload,
                                                        int(payload.size()), 0xA006, false, QString(), host_.Caption(), 0);
    // Without an accepted request no end message will come, so the wait is left out.
    const TDALIJobEnd end = accepted ? WaitForDALIJob() : TDALIJobEnd::Refused;
    if (end == TDALIJobEnd::Closing)
        return;   // the program ends: nothing is shown any more
    // Ends the busy state before the result is shown, so the editor is not held as busy while a
    // message box waits for the user.
    busy.reset();
    StopQueDALIJobProgress(host_);
    // Cleared again after the job, so that its end message is not left standing for later code
    // that reads the flag.
    IsDALIReplied = false;
    if (!accepted)
        return;   // the request said why
    switch (end) {
    case TDALIJobEnd::TimedOut:
        ShowMessageBox(GetLanguageText("DALI", "00044"), host_.Caption());
        break;
    case TDALIJobEnd::Finished:
        // The end message says just that the job is over. IsReplyFail decides whether the user
        // reads of failure or success.
        if (allDevices)
            ShowMessageBox(IsReplyFail ? GetLanguageText("DALI", "00045") : GetLanguageText("DALI", "00046"),
                           host_.Caption());
        break;
    default:
        break;   // a refusal during the job or the user's cancel ends it silently
    }
}

void TQueDALIAddressPage::bibtnNewDlClick()
{
    if (!IsModuleChosen())
        return;
    // Asked before the request, because this job concerns all devices of the module and not one
    // address.
    if (!AskYesNo(host_.Window(), GetLanguageText("DALI", "00043"), host_.Caption()))
        return;
    RunDALIAddressJob(bibtnNewDl, BytesOf({0, 0, 0}), true);
}

void TQueDALIAddressPage::bibtnDLNewAddrClick()
{
    if (!IsModuleChosen())
        return;
    // The second byte tells the two generic jobs apart: 1 here, 2 for the job that starts from an
    // address in the first byte. No address is needed here, so the first byte is 0.
    RunDALIAddressJob(bibtnDLNewAddr, BytesOf({0, 1}), false);
}

void TQueDALIAddressPage::bibtnRDLAddrClick()
{
    // A box the check had to correct is not sent: "1" was not the address the user meant.
    if (edtRDLAddr->text().isEmpty() || !CheckDALIAddressBox(edtRDLAddr) || !IsModuleChosen())
        return;
    QPalette red = MemoNew->palette();
    red.setColor(QPalette::Text, QColor(255, 0, 0));
    MemoNew->setPalette(red);
    // An entry of 12 is sent as the bytes 12 and 2. The conversion comes after the box has passed
    // its check, so it meets a valid number.
    RunDALIAddressJob(bibtnRDLAddr, BytesOf({quint8(edtRDLAddr->text().toInt()), 2}), false);
}

// ---- Delete or change one address ------------------------------------------------------------------------------

void TQueDALIAddressPage::bibtnDLDelClick(QPushButton* sender)
{
    QByteArray payload;
    if (sender->property("Tag").toInt() == 0) {
        // An empty box ends the call without a message, and so does one that the check had to
        // correct; the user sees the corrected value and can press again.
        if (edtAddrDLNew->text().isEmpty() || !CheckDALIAddressBox(edtAddrDLNew))
            return;
        // Deleting address 5 sends the bytes 5 and 255.
        payload = BytesOf({quint8(edtAddrDLNew->text().toInt()), DeleteAddress});
    } else {
        if (edtOldDLAddr->text().isEmpty() || edtNewAddrDL->text().isEmpty())
            return;
        if (!CheckDALIAddressBox(edtOldDLAddr) || !CheckDALIAddressBox(edtNewAddrDL))
            return;
        // The old address comes first: changing 5 to 9 sends the bytes 5 and 9.
        payload = BytesOf({quint8(edtOldDLAddr->text().toInt()), quint8(edtNewAddrDL->text().toInt())});
    }
    if (!IsModuleChosen())
        return;
    const TWaitCursor hourglass;
    const TButtonDisabled disabled(sender);
    // Local objects end in reverse order, so the busy state is lifted first, then the button comes
    // back, then the cursor.
    const TQueHostBusy busy(host_);
    const TQueModule module = ParseQueModule(ModuleText());
    // The result is not used and the memo is not refreshed here. To see the addresses after the
    // change, the user presses the view button, which asks the module again.
    SendAndWaitReply(module.SubNetID, module.DeviceID, payload, int(payload.size()), 0xA020, false, QString(), host_.Caption(),
                     0);
}
