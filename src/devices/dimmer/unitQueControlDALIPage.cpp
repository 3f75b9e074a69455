// The DALI address page: which addresses of the module's DALI line are in use, the module's address jobs (all
// ballasts anew, new ballasts only, one duplicated address) with their progress in the memo, and the deletion
// or change of one address.
//
// An address job is confirmed at once and then runs in the module for up to several minutes, reporting each
// address it hands out (0xA022, 0xA0FE) and its end (0xA003, which sets IsDALIReplied). The page waits for the
// end with the window busy (no close, no page change, the job's button disabled) and the gauge and the cancel
// button shown; every job's wait ends after two ticks of the time-out timer (6 minutes), on the cancel button,
// on a refusal and when the program closes.

#include "devices/dimmer/unitQueControl.h"

#include "devices/dimmer/unitRecQueZone.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQueDALI.h"
#include "foundation/zanCheck.h"
#include "ui/zanComboFill.h"
#include "foundation/zanDBAccess.h"
#include "comm/zanDeviceRequests.h"
#include "comm/zanFrame.h"
#include "ui/zanGauge.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicVariant.h"
#include "comm/zanReplyWait.h"
#include "ui/zanWaitCursor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

namespace {

constexpr quint8 AddressUsedTwice = 128;
constexpr quint8 DeleteAddress = 255;
constexpr int AddressesPerLine = 8;
constexpr quint16 StoreOnlyContext = 0;   // the configuration and remarks go into the working tables only

QString AddressText(int address)
{
    return QStringLiteral("%1    ").arg(address, 2, 10, QLatin1Char('0'));
}

// Restores a button when the handler leaves, however it leaves.
class TButtonDisabled {
public:
    explicit TButtonDisabled(QPushButton* button) : button_(button) { button_->setEnabled(false); }
    ~TButtonDisabled()
    {
        if (button_)
            button_->setEnabled(true);
    }
    TButtonDisabled(const TButtonDisabled&) = delete;
    TButtonDisabled& operator=(const TButtonDisabled&) = delete;

private:
    QPointer<QPushButton> button_;
};

} // namespace

quint8 TfrmQueControl::DALITableByte(int index)
{
    return index >= 0 && std::size_t(index) < QueReplyBytes.size() ? QueReplyBytes[std::size_t(index)] : 0;
}

// ---- Device, view and memo ---------------------------------------------------------------------------------------

void TfrmQueControl::cboDevDaliNewChange()
{
    const QString text = cboDevDaliNew->currentText().trimmed();
    if (text.isEmpty() || IsTransferring)
        return;
    try {
        // The list holds the on-line modules: their working-table row.
        const TChosenDevice module = TakePageDevice(text, false);
        SelDIndex = WorkingDIndex(module);

        const TWaitCursor hourglass;
        const TDALIBusy busy(*this);
        MemoNew->clear();
        cboNewDLArea->clear();
        const QVariant device = SelDIndex.toInt();
        bool read = true;
        if (!IsExsitData(QStringLiteral("select 1 from tmpZone where DIndex=? limit 1"), {device})) {
            read = ReadDeviceConfig(SelSubNetID, SelDeviceID, StoreOnlyContext, false, CurMaxValue);
            if (read)
                ShowQueCtrlConfig(RecBuf, StoreOnlyContext);
        }
        if (read && !IsExsitData(QStringLiteral("select 1 from tmpZone where DIndex=? and IsUpdatedRemark=1 limit 1"),
                                 {device})) {
            const int zones = GetIntFrmSQL(QStringLiteral("select count(*) as RowCount from tmpZone where DIndex=?"),
                                           QStringLiteral("RowCount"), {device});
            read = ReadAllZoneRemark(quint8(zones), SelSubNetID, SelDeviceID, StoreOnlyContext);
        }
        if (!read)
            return;
        cboAddItem(cboNewDLArea, QStringLiteral("select ZoneIndex, Remark from tmpZone where DIndex=? order by ZoneIndex"),
                   QStringLiteral("ZoneIndex"), QStringLiteral("Remark"), QString(), false, {device});
        bibtnViewNewClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboDevDaliNewChange)"));
    }
}

void TfrmQueControl::bibtnViewNewClick()
{
    const QString text = cboDevDaliNew->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TButtonDisabled disabled(bibtnViewNew);
    const TWaitCursor hourglass;
    const TDALIBusy busy(*this);
    const TChosenDevice module = ChosenDevice(text);
    SelSubNetID = module.SubNetID;
    SelDeviceID = module.DeviceID;
    if (!SendAndWaitReply(module.SubNetID, module.DeviceID, BytesOf({1}), 1, 0xA008, false, QString(), windowTitle(), 0))
        return;
    ListDALIAddresses(bibtnViewNew->text());
}

// The addresses in use, eight to a line, then those used twice.
void TfrmQueControl::ListDALIAddresses(const QString& title)
{
    MemoNew->appendPlainText(title);
    QString line;
    QString duplicates;
    int listed = 0;
    for (int address = 1; address <= DALIAddresses; ++address) {
        const quint8 state = DALITableByte(address - 1);
        if (state == DALIAddressInUse) {
            line += AddressText(address);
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
        MemoNew->appendPlainText(QStringLiteral("Duplicate address:") + duplicates);
}

void TfrmQueControl::BitBtn1Click()
{
    MemoNew->clear();
}

bool TfrmQueControl::edtAddrDLNewChange(QLineEdit* edit)
{
    // An emptied box waits for the user's next key; the buttons refuse an empty box.
    if (edit->text().isEmpty() || IsNumeric(edit->text(), true, 1, DALIAddresses, true))
        return true;
    edit->setText(QStringLiteral("1"));
    edit->selectAll();
    return false;
}

// ---- Address jobs ---------------------------------------------------------------------------------------------

TfrmQueControl::TDALIBusy::TDALIBusy(TfrmQueControl& window) : window_(&window), wasBusy_(window.IsTransferring)
{
    window.IsTransferring = true;
    window.pageQueControl->setEnabled(false);
}

TfrmQueControl::TDALIBusy::~TDALIBusy()
{
    if (window_.isNull() || IsAppClosing)
        return;
    window_->IsTransferring = wasBusy_;
    window_->pageQueControl->setEnabled(!wasBusy_);
}

void TfrmQueControl::timTimeoutInFormTimer()
{
    if (IsTimeoutArmed)
        IsTimeoutArmed = false;
    else
        IsTimeout = true;
}

TfrmQueControl::TDALIJobEnd TfrmQueControl::WaitForDALIJob()
{
    IReplyWaitClock& clock = ReplyWaitClock();
    // The time-out timer: the first tick only disarms it, the second ends the job.
    IsTimeoutArmed = true;
    IsTimeout = false;
    qint64 nextTick = clock.NowMs() + DALIJobTickMs;
    const QPointer<TfrmQueControl> window(this);
    while (!IsDALIReplied) {
        clock.PassUntil(nextTick);
        if (IsAppClosing || window.isNull())
            return TDALIJobEnd::Closing;
        if (IsDALIReplied)
            break;
        if (IsReplyFail)
            return TDALIJobEnd::Refused;
        if (IsStopChnsRead)
            return TDALIJobEnd::Cancelled;
        while (clock.NowMs() >= nextTick && !IsTimeout) {
            timTimeoutInFormTimer();
            nextTick += DALIJobTickMs;
        }
        if (IsTimeout)
            return TDALIJobEnd::TimedOut;
    }
    return TDALIJobEnd::Finished;
}

void TfrmQueControl::StopDALIJobProgress()
{
    ShowProgress(false);
    gauge->setRange(0, 100);
}

// A job's common course: the memo's title, the gauge with the cancel button, the request, the wait for the
// module's end message and what its end says. The all-devices job starts through its own request and reports
// how it ended; the other two are sent as generic requests and report only a time-out.
void TfrmQueControl::RunDALIAddressJob(QPushButton* button, const QByteArray& payload, bool allDevices)
{
    const TButtonDisabled disabled(button);
    const TWaitCursor hourglass;
    ShowProgress(true);
    gauge->setRange(0, DALIAddresses);
    MemoNew->appendPlainText(button->text() + QStringLiteral(":"));
    DALIMemoCount = 0;
    DALIMemoLine.clear();
    // A job that ended earlier (or an end message of another module) must not end this one before it began.
    IsDALIReplied = false;
    IsStopChnsRead = false;
    std::optional<TDALIBusy> busy(std::in_place, *this);
    const TChosenDevice module = ChosenDevice(cboDevDaliNew->currentText());
    const bool accepted = allDevices ? ReadDALIAutoSetAddr(module.SubNetID, module.DeviceID, quint8(payload.at(0)),
                                                           quint8(payload.at(1)), quint8(payload.at(2)), {})
                                     : SendAndWaitReply(module.SubNetID, module.DeviceID, payload,
                                                        int(payload.size()), 0xA006, false, QString(), windowTitle(), 0);
    const TDALIJobEnd end = accepted ? WaitForDALIJob() : TDALIJobEnd::Refused;
    if (end == TDALIJobEnd::Closing)
        return;   // the program ends: nothing is shown any more
    busy.reset();
    StopDALIJobProgress();
    IsDALIReplied = false;
    if (!accepted)
        return;   // the request said why
    switch (end) {
    case TDALIJobEnd::TimedOut:
        ShowMessageBox(GetLanguageText("DALI", "00044"), windowTitle());
        break;
    case TDALIJobEnd::Finished:
        if (allDevices)
            ShowMessageBox(IsReplyFail ? GetLanguageText("DALI", "00045") : GetLanguageText("DALI", "00046"),
                           windowTitle());
        break;
    default:
        break;   // a refusal during the job or the user's cancel ends it silently
    }
}

void TfrmQueControl::bibtnNewDlClick()
{
    if (!IsDeviceChosen(cboDevDaliNew))
        return;
    if (!AskYesNo(this, GetLanguageText("DALI", "00043"), windowTitle()))
        return;
    RunDALIAddressJob(bibtnNewDl, BytesOf({0, 0, 0}), true);
}

void TfrmQueControl::bibtnDLNewAddrClick()
{
    if (!IsDeviceChosen(cboDevDaliNew))
        return;
    RunDALIAddressJob(bibtnDLNewAddr, BytesOf({0, 1}), false);
}

void TfrmQueControl::bibtnRDLAddrClick()
{
    // A box the check had to correct is not sent: "1" was not the address the user meant.
    if (edtRDLAddr->text().isEmpty() || !edtAddrDLNewChange(edtRDLAddr) || !IsDeviceChosen(cboDevDaliNew))
        return;
    QPalette red = MemoNew->palette();
    red.setColor(QPalette::Text, QColor(255, 0, 0));
    MemoNew->setPalette(red);
    RunDALIAddressJob(bibtnRDLAddr, BytesOf({quint8(edtRDLAddr->text().toInt()), 2}), false);
}

// ---- Delete or change one address ------------------------------------------------------------------------------

void TfrmQueControl::bibtnDLDelClick(QPushButton* sender)
{
    QByteArray payload;
    if (sender->property("Tag").toInt() == 0) {
        if (edtAddrDLNew->text().isEmpty() || !edtAddrDLNewChange(edtAddrDLNew))
            return;
        payload = BytesOf({quint8(edtAddrDLNew->text().toInt()), DeleteAddress});
    } else {
        if (edtOldDLAddr->text().isEmpty() || edtNewAddrDL->text().isEmpty())
            return;
        if (!edtAddrDLNewChange(edtOldDLAddr) || !edtAddrDLNewChange(edtNewAddrDL))
            return;
        payload = BytesOf({quint8(edtOldDLAddr->text().toInt()), quint8(edtNewAddrDL->text().toInt())});
    }
    if (!IsDeviceChosen(cboDevDaliNew))
        return;
    const TWaitCursor hourglass;
    const TButtonDisabled disabled(sender);
    const TDALIBusy busy(*this);
    const TChosenDevice module = ChosenDevice(cboDevDaliNew->currentText());
    SendAndWaitReply(module.SubNetID, module.DeviceID, payload, int(payload.size()), 0xA020, false, QString(), windowTitle(),
                     0);
}
