/*
 * Reads and updates the holiday and over-day records of one timer channel in the working tables.
 * Records become row structs by column position, so each select list has to keep the order of the
 * struct's fields. A failed statement looks the same to the caller as no matching record: an empty
 * list, an empty text or no value. A caller can look up the entry for a date with LinkedOverDay,
 * or find a place for a new one with FreeOverDayPosition, and then write it by position.
 */
#include "devices/timer/dialogs/unitTimerDateTableRows.h"

#include "devices/timer/protocol/zanTimerCalendar.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlQuery>

namespace {

// Expects position, month, day, hour and minute in that order. All five are integers, so a select
// list in another order would compile and quietly swap them.
TTimerOverDayRow OverDayOf(const QSqlQuery& q)
{
    return {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()};
}

} // namespace

QList<TTimerFeastRow> TimerFeastRows(const QString& dIndex, int channel)
{
    QList<TTimerFeastRow> rows;
    QSqlQuery q(PublicConnection);
    if (!RunStatement(q,
                      QStringLiteral("select PositionIndex, QtyMonth, QtyDay, FeastIndex from tmpFeastTable where "
                                     "ChannelIndex=? and DIndex=? order by PositionIndex"),
                      {channel, DIndexParam(dIndex)}))
        return rows;
    while (q.next())
        rows << TTimerFeastRow{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
    return rows;
}

QList<TTimerOverDayRow> TimerOverDayRows(const QString& dIndex, int channel)
{
    QList<TTimerOverDayRow> rows;
    QSqlQuery q(PublicConnection);
    if (!RunStatement(q,
                      QStringLiteral("select PositionIndex, QtyMonth, QtyDay, QtyHour, QtyMinute from tmpOverDayTable "
                                     "where ChannelIndex=? and DIndex=? order by PositionIndex"),
                      {channel, DIndexParam(dIndex)}))
        return rows;
    while (q.next())
        rows << OverDayOf(q);
    return rows;
}

QString TimerHolidayRemark(const QString& dIndex, int channel, int season, int feastIndex)
{
    QSqlQuery q(PublicConnection);
    // The flag in the condition keeps out a remark that was not read yet: its record gives an
    // empty text, like a missing one.
    if (RunStatement(q,
                     QStringLiteral("select Remark from tmpDayDtl where DIndex=? and ChannelIndex=? and SeasonIndex=? "
                                    "and DayType=? and DayDtl=? and IsHadUpdatedRemark=1"),
                     {DIndexParam(dIndex), channel, season, TimerDayType::Holiday, feastIndex})
        && q.next())
        return q.value(0).toString();
    return QString();
}

std::optional<TTimerOverDayRow> LinkedOverDay(const QString& dIndex, int channel, int month, int day)
{
    // A zero month or day marks a position without a date, so searching for 0-0 could return an
    // unused position as if it were a linked entry.
    if (month == 0 || day == 0)
        return std::nullopt;
    QSqlQuery q(PublicConnection);
    // If a date occurs more than once, the lowest position wins: the same day at positions 3 and 9
    // gives 3.
    if (RunStatement(q,
                     QStringLiteral("select PositionIndex, QtyMonth, QtyDay, QtyHour, QtyMinute from tmpOverDayTable "
                                    "where DIndex=? and ChannelIndex=? and QtyMonth=? and QtyDay=? and "
                                    "IshadUpdated=1 order by PositionIndex limit 1"),
                     {DIndexParam(dIndex), channel, month, day})
        && q.next())
        return OverDayOf(q);
    return std::nullopt;
}

std::optional<int> FreeOverDayPosition(const QString& dIndex, int channel)
{
    QSqlQuery q(PublicConnection);
    // One zero part is enough to count as free, so month 5 with day 0 qualifies. The search sees
    // existing records only: a channel without over-day records gives nothing, just like a full
    // one.
    if (RunStatement(q,
                     QStringLiteral("select PositionIndex from tmpOverDayTable where DIndex=? and ChannelIndex=? and "
                                    "(QtyMonth=0 or QtyDay=0) order by PositionIndex limit 1"),
                     {DIndexParam(dIndex), channel})
        && q.next())
        return q.value(0).toInt();
    return std::nullopt;
}

bool UpdateTimerFeastRow(const QString& dIndex, int channel, const TTimerFeastRow& row)
{
    // The values are bound by place, so their order must follow the question marks; here the
    // channel comes before the timer index, in the over-day update after it. The read flag is set
    // together with the date.
    return ExecSQL(QStringLiteral("update tmpFeastTable set FeastIndex=?, QtyMonth=?, QtyDay=?, IshadUpdated=1 where "
                                  "PositionIndex=? and ChannelIndex=? and DIndex=?"),
                   {row.FeastIndex, row.Month, row.Day, row.Position, channel, DIndexParam(dIndex)});
}

bool UpdateTimerOverDayRow(const QString& dIndex, int channel, const TTimerOverDayRow& row)
{
    // Changes an existing record only; a position that has none is not added.
    return ExecSQL(QStringLiteral("update tmpOverDayTable set QtyMonth=?, QtyDay=?, QtyHour=?, QtyMinute=? where "
                                  "DIndex=? and ChannelIndex=? and PositionIndex=?"),
                   {row.Month, row.Day, row.Hour, row.Minute, DIndexParam(dIndex), channel, row.Position});
}

QString DateTableFlagText(const char* table, quint8 id)
{
    QString note;
    GetNoteFrmIDInTable(QString::fromLatin1(table), id, note);
    return note.trimmed();
}
