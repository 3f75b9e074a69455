/*
 * Builds the history group and runs its three actions against the module named by the host's
 * current device text. Each action resolves that address first and returns silently without one,
 * then marks the host busy and disables its own button before it talks to the module. The data of
 * the answers arrives in shared state: the reading uses SecurityHistoryCount,
 * SecurityHistoryFirstNo and HistoryContexts, the clear uses SecurityReplyByte and one byte of
 * RecBuf. HistoryContexts is therefore sized, and the clear's two bytes are reset, before the
 * requests that fill them.
 */
#include "devices/security/newer/pages/unitNewSecuHistoryBox.h"

#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/module/pages/unitSecurityHistoryBox.h"
#include "devices/security/newer/pages/unitNewSecuPasswords.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanReadName.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "ui/controls/zanSecretInput.h"
#include "ui/events/zanWaitCursor.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr quint16 HistoryEntryRead = 0x013A;
constexpr quint16 HistoryClear = 0x014A;
constexpr quint16 PasswordChange = 0x0278;
// The clear counts as finished once its progress byte reaches this value, and the gauge is capped
// at it.
constexpr int ProgressDone = 100;

// Three bytes: the years past SecurityYearBase, the month and the day. The year has one byte, so
// it can lie at most 255 past the base.
QByteArray DateBytes(const QDate& date)
{
    return QByteArray(1, char(date.year() - SecurityYearBase)) + char(date.month()) + char(date.day());
}

} // namespace

TNewSecuHistoryBox::TNewSecuHistoryBox(ISecurityModuleHost& host, QWidget* page, TGauge* gauge)
    : QGroupBox(page), host_(host), gauge_(gauge)
{
    setObjectName(QStringLiteral("grpHistory"));
    NewControl<QLabel>("lblDateStart", this);
    DateStart = NewControl<QDateEdit>("DateStart", this);
    NewControl<QLabel>("lblDateEnd", this);
    DateEnd = NewControl<QDateEdit>("DateEnd", this);
    SetUpHistoryDates(DateStart, DateEnd);
    BitBtnReadHistory = NewControl<QPushButton>("BitBtnReadHistory", this);
    NewControl<QLabel>("lblPassword", this);
    Edit1 = NewControl<QLineEdit>("Edit1", this);
    Edit1->setEchoMode(QLineEdit::Password);
    // Typing stops at the length of the module's field, so what is left for AcceptNewSecuPassword
    // to catch here is a character outside printable ASCII.
    Edit1->setMaxLength(NewSecuPasswordLength);
    BitBtnClearAll = NewControl<QPushButton>("BitBtnClearAll", this);
    BitBtnNewPassword = NewControl<QPushButton>("BitBtnNewPassword", this);
    listHistory = NewHistoryList(this);
    connect(BitBtnReadHistory, &QPushButton::clicked, this, [this] { BitBtnReadHistoryClick(); });
    connect(BitBtnClearAll, &QPushButton::clicked, this, [this] { BitBtnClearAllClick(); });
    connect(BitBtnNewPassword, &QPushButton::clicked, this, [this] { BitBtnNewPasswordClick(); });
}

void TNewSecuHistoryBox::SetCaptions()
{
    // Eight headings, the first left blank, match the eight width shares below, which add up to 1.
    // A column added to one list needs its entry in the other.
    listHistory->setHeaderLabels({QString(), GetLanguageText("frmNewSecu", "00110"),
                                  GetLanguageText("frmNewSecu", "00111"), GetLanguageText("frmNewSecu", "00112"),
                                  GetLanguageText("frmNewSecu", "00113"), GetLanguageText("frmNewSecu", "00114"),
                                  GetLanguageText("frmNewSecu", "00115"), GetLanguageText("frmNewSecu", "00116")});
    KeepListColumnsFitted(listHistory, {0.02, 0.06, 0.1, 0.1, 0.1, 0.08, 0.2, 0.34});
}

void TNewSecuHistoryBox::SetControlsEnabled(bool enabled)
{
    BitBtnReadHistory->setEnabled(enabled);
    // The two changing actions need the user's right as well. Their click handlers ask CanModify()
    // again, since they are public and can be called without the button.
    BitBtnClearAll->setEnabled(enabled && CanModify());
    BitBtnNewPassword->setEnabled(enabled && CanModify());
}

QByteArray TNewSecuHistoryBox::PeriodBytes() const
{
    return DateBytes(DateStart->date()) + DateBytes(DateEnd->date());
}

void TNewSecuHistoryBox::BitBtnReadHistoryClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOfText(host_.CurDeviceText());
    if (!module)
        return;
    listHistory->clear();
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(BitBtnReadHistory);
    // Taken once, so the count and every entry request name the same six bytes even if a date edit
    // changes while the entries are being read.
    const QByteArray period = PeriodBytes();
    const auto at = [&](int i) { return quint8(period[i]); };
    if (!ReadHistoryCount(module->SubNetID, module->DeviceID, at(0), at(1), at(2), at(3), at(4), at(5), 0))
        return;
    if (SecurityHistoryCount == 0) {
        ShowMessageBox(QStringLiteral("Nothing happens in this period!"), host_.Caption());
        return;
    }
    // Held in locals, so the loop's bound and the first number sent with each request stay those
    // of this count answer, whatever later replies do to the shared values.
    const int count = SecurityHistoryCount;
    const int first = SecurityHistoryFirstNo;
    // One empty slot for each entry, made before the first request because the replies are filed
    // into these slots by position.
    HistoryContexts.assign(std::size_t(count), {});
    // Each entry is asked by its place in the period; the reply entry files it by the same place.
    for (int position = 1; position <= count; ++position) {
        // The period's six bytes, the first number from the count answer, then the position from
        // 1. With three entries the positions sent are 1, 2 and 3, read back from slots 0, 1 and
        // 2. A request that fails ends the loop and leaves the rows already added.
        const QByteArray payload = period + WordBytes(quint16(first)) + WordBytes(quint16(position));
        if (!SendAndWaitReply(module->SubNetID, module->DeviceID, payload, int(payload.size()), HistoryEntryRead,
                              false, QString(), host_.Caption(), 0))
            return;
        // The list numbers the entries from place 0.
        AddHistoryRow(listHistory, position - 1, HistoryContexts[std::size_t(position - 1)]);
    }
}

void TNewSecuHistoryBox::BitBtnClearAllClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOfText(host_.CurDeviceText());
    if (!module || !CanModify())
        return;
    const QString password = Edit1->text();
    if (password.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmLogIn", "00209"), host_.Caption());
        return;
    }
    if (!AcceptNewSecuPassword(password, host_.Caption()))
        return;
    // The password lives on only in the local copy. The edit is emptied after the checks, so a
    // refused password stays there to be corrected.
    Edit1->clear();
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(BitBtnClearAll);
    ShowGauge(gauge_, true);
    // Both bytes may still hold the end of an earlier clear. Left as they were, an old 100 or an
    // old refusal would end this wait before the module had answered.
    SecurityReplyByte = 0;
    RecBuf[SecurityHistoryClearStatusAt] = 0;
    qint64 lastProgressAt = ReplyWaitClock().NowMs();
    int progress = 0;
    const auto refused = [] { return RecBuf[SecurityHistoryClearStatusAt] == SecurityFlagOff; };
    TBusRequest clear;
    clear.SubNetID = module->SubNetID;
    clear.DeviceID = module->DeviceID;
    clear.Op = HistoryClear;
    clear.Payload = NewSecuClearPayload(password);
    clear.Tries = 1;   // the module clears on the first frame; a second would start it again
    // About twelve days, so in practice the quiet limit in IsCancelled decides when to give up,
    // not the length of the whole clear.
    clear.TimeoutMs = std::numeric_limits<int>::max() / 2;
    // Polled during the wait. Only a changed progress byte restarts the quiet time: a module that
    // keeps repeating 40 is treated as silent. A refusal ends the wait through this same test, so
    // its outcome is Replied too.
    clear.IsReplied = [&] {
        if (SecurityReplyByte != progress) {
            progress = SecurityReplyByte;
            lastProgressAt = ReplyWaitClock().NowMs();
            if (gauge_)
                gauge_->SetProgress(std::min<int>(progress, ProgressDone));
        }
        return progress >= ProgressDone || refused();
    };
    // Sleeps no further than the moment the quiet limit runs out, so the cancel test is not
    // delayed by a longer pause. With the last progress at 5000 ms, a pause asked until 20000 ends
    // at 15000.
    clear.Pass = [&](qint64 untilMs) { ReplyWaitClock().PassUntil(std::min(untilMs, lastProgressAt + NewSecuClearQuietMs)); };
    clear.IsCancelled = [&] { return ReplyWaitClock().NowMs() - lastProgressAt >= NewSecuClearQuietMs; };
    const TWaitOutcome outcome = RunBusRequest(clear);
    ShowGauge(gauge_, false);
    if (outcome == TWaitOutcome::Cancelled)
        ShowMessageBox(GenericTimeoutText(QString()), host_.Caption());
    // Replied covers a refusal as well, hence the second test: the list is emptied only when the
    // clear went through, and a refused or silent module leaves the rows on show.
    if (outcome == TWaitOutcome::Replied && !refused())
        listHistory->clear();
}

std::optional<QString> TNewSecuHistoryBox::AskNewPassword()
{
    const QString caption = GetLanguageText("frmModifyUserPassword", "03050");
    const QString prompt = GetLanguageText("frmModifyUserPassword", "03053");
    const std::optional<QString> first = AskSecret(host_.Window(), caption, prompt);
    if (!first)
        return std::nullopt;
    if (first->isEmpty()) {
        ShowMessageBox(GetLanguageText("frmLogIn", "00209"), host_.Caption());
        return std::nullopt;
    }
    // Checked before the second question, so the user does not repeat a password that cannot be
    // used. The second answer needs no such check, as it must equal this one.
    if (!AcceptNewSecuPassword(*first, host_.Caption()))
        return std::nullopt;
    const std::optional<QString> second = AskSecret(host_.Window(), caption, prompt);
    if (!second)
        return std::nullopt;
    if (second->isEmpty()) {
        ShowMessageBox(GetLanguageText("frmLogIn", "00209"), host_.Caption());
        return std::nullopt;
    }
    // Exactly as typed: the module tells "abcd" from "ABCD", so a confirmation differing in case is no match.
    if (*second != *first) {
        ShowMessageBox(GetLanguageText("frmModifyUserPassword", "03056"), host_.Caption());
        return std::nullopt;
    }
    return first;
}

void TNewSecuHistoryBox::BitBtnNewPasswordClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOfText(host_.CurDeviceText());
    if (!module || !CanModify())
        return;
    const QString current = Edit1->text();
    if (current.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmModifyUserPassword", "03057"), host_.Caption());
        return;
    }
    if (!AcceptNewSecuPassword(current, host_.Caption()))
        return;
    const std::optional<QString> next = AskNewPassword();
    if (!next)
        return;
    // Emptied only now that a new password is agreed, so cancelling the questions keeps the
    // current one typed. It is gone after the request whether or not the module accepts the
    // change.
    Edit1->clear();
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(BitBtnNewPassword);
    const QByteArray payload = NewSecuPasswordChangePayload(current, *next);
    // A refusal (a wrong current password) is told by the reply entry.
    SendAndWaitReply(module->SubNetID, module->DeviceID, payload, int(payload.size()), PasswordChange, false,
                     QString(), host_.Caption(), 0);
}
