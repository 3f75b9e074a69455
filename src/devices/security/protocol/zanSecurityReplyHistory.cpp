// The handlers of the security module's alarm history and clock replies.
#include "familylinks/zanSecurityWindowLinks.h"
#include "devices/security/protocol/zanSecurityReplyFrame.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/state/zanOpenWindows.h"
#include "foundation/text/zanClockText.h"
#include "foundation/text/zanConvert.h"

#include <span>

namespace {

constexpr int HistoryRecordLast = 33;   // payload bytes 0..33: status, number (2), extra, date, time, ...

quint16 WordAt(const TSecurityReply& r, int i)
{
    return quint16(r.P(i) << 8 | r.P(i + 1));
}

// [count (2), first number (2), last number (2)], no status byte.
void ShowCount(const TSecurityReply& r, quint16& count, quint16& first, quint16& last)
{
    if (!r.Has(5))
        return;
    count = WordAt(r, 0);
    first = WordAt(r, 2);
    last = WordAt(r, 4);
    r.Mark();
}

THistoryContext DecodeHistoryRecord(const TSecurityReply& r)
{
    THistoryContext entry;
    entry.Index = WordAt(r, 1);
    entry.Extra = r.P(3);
    entry.Date = QStringLiteral("%1-%2-%3").arg(SecurityYearBase + r.P(4)).arg(r.P(5)).arg(r.P(6));
    entry.Time = ClockText(r.P(7), r.P(8), r.P(9));
    entry.Address = QStringLiteral("%1-%2").arg(r.P(10)).arg(r.P(11));
    entry.Type = r.P(12);
    entry.Channel = r.P(13);
    entry.Remark = GetRemark(std::span(reinterpret_cast<const quint8*>(r.Frame.constData()), std::size_t(r.Frame.size())),
                             14, 20);
    return entry;
}

// A record numbered within the counted range first..last, at `base` + its place in that range of
// HistoryContexts, which the history reader sized. The module numbers the records of a period from the first
// number it counted, not from 1: a place taken from the number alone would miss every record of a period that
// does not start the log. A number outside the range (or an array not sized yet) is dropped unmarked.
void StoreHistoryRecord(const TSecurityReply& r, qint64 base, quint16 first, quint16 last)
{
    if (!r.Has(HistoryRecordLast))
        return;
    const quint16 number = WordAt(r, 1);
    const qint64 position = base + qint64(number) - first;
    if (number < first || number > last || position < 0 || position >= qint64(HistoryContexts.size()))
        return;
    HistoryContexts[std::size_t(position)] = DecodeHistoryRecord(r);
    r.Mark();
}

} // namespace

void ShowHistoryCount(const TSecurityReply& r)
{
    ShowCount(r, SecurityHistoryCount, SecurityHistoryFirstNo, SecurityHistoryLastNo);
}

void ShowHistoryCount2(const TSecurityReply& r)
{
    ShowCount(r, SecurityHistoryCount2, SecurityHistoryFirstNo2, SecurityHistoryLastNo2);
}

// 0x013B: the alarm history's records first.
void ShowHistoryRecord(const TSecurityReply& r)
{
    StoreHistoryRecord(r, 0, SecurityHistoryFirstNo, SecurityHistoryLastNo);
}

// 0x0177: the second history's records behind the alarm history's.
void ShowHistoryRecord2(const TSecurityReply& r)
{
    StoreHistoryRecord(r, SecurityHistoryCount, SecurityHistoryFirstNo2, SecurityHistoryLastNo2);
}

// 0xDA01: [status, year - 2000, month, day, hour, minute, second] into the date and time of the editor of the
// module's type, when it is open; a date that does not exist shows nothing. Marked whatever it showed.
void ShowSecurityDateTime(const TSecurityReply& r)
{
    if (r.IsRefused()) {
        r.Fail();
        return;
    }
    if (!r.IsDone() || !r.Has(6))
        return;
    const QString formName = r.IsOlderModule() ? SecurityModuleFormName : NewSecurityFormName;
    if (ISecurityEditorLink* editor = FindOpenWindowAs<ISecurityEditorLink>(formName)) {
        int month = r.P(2);
        int day = r.P(3);
        if (month > 12 || day > 31) {
            month = 1;
            day = 1;
        }
        const QDate date(SecurityYearBase + r.P(1), month, day);
        if (date.isValid())
            editor->ShowSecurityDateTime({.Date = date,
                                          .Hour = r.P(4) > 23 ? 0 : r.P(4),
                                          .Minute = r.P(5) > 59 ? 0 : r.P(5),
                                          .Second = r.P(6) > 59 ? 0 : r.P(6)});
    }
    r.Mark();
}
