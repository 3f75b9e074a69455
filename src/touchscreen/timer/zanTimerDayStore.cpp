/*
 * Reads the rows behind the timer window's lists and grids and writes changed rows back. The
 * selects go through ForEachTimerRow, which hands each row to a lambda, so a failed read looks the
 * same to the caller as an empty table. Rest days and holidays share one column layout and one row
 * type, built by TimerDayRows. Their saves only update rows that already exist, and a false from
 * the lambda given to RunInTransaction marks the whole save as failed.
 */
#include "touchscreen/timer/zanTimerDayStore.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Runs a bound select and hands each row to `take`; nothing is taken when it fails.
template <typename TTake>
void ForEachTimerRow(const QString& sql, const TSqlParams& params, TTake take)
{
    // A local query keeps this cursor apart from statements that `take` might run.
    QSqlQuery query(PublicConnection);
    if (!RunStatement(query, sql, params))
        return;
    while (query.next())
        take(query);
}

QList<TTimerListItem> TimerListItems(const QString& sql)
{
    QList<TTimerListItem> items;
    ForEachTimerRow(sql, {}, [&](const QSqlQuery& q) { items.append({q.value(0).toInt(), q.value(1).toString()}); });
    return items;
}

// The day rows of a select whose columns are ID, first, second, the mode number and whether that mode exists,
// and its remark.
QList<TTimerDayRow> TimerDayRows(const QString& sql)
{
    QList<TTimerDayRow> rows;
    ForEachTimerRow(sql, {}, [&](const QSqlQuery& q) {
        TTimerDayRow row{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), std::nullopt,
                         q.value(5).toString()};
        // Column 4 comes from the joined mode table and is null when that mode does not exist. A
        // row that stores mode 9 with no mode 9 in the table gets no ModeNumber, although column 3
        // still reads 9, and the day saves refuse it until it has a mode.
        if (!q.value(4).isNull())
            row.ModeNumber = q.value(3).toInt();
        rows.append(row);
    });
    return rows;
}

bool IsWeekday(int weekID)
{
    return weekID >= 0 && weekID <= 6;
}

} // namespace

namespace TimerDayStore {

QStringList CodeTexts(const char* table)
{
    QStringList texts;
    const QString column = LanguageType == 0 ? QStringLiteral("NoteInChn") : QStringLiteral("NoteInEng");
    // Column and table names cannot be bound as parameters, so they go into the text itself;
    // `table` must be a plain table name.
    ForEachTimerRow(QStringLiteral("select %1 from %2 order by ID").arg(column, QLatin1String(table)), {},
                    [&](const QSqlQuery& q) { texts << q.value(0).toString().trimmed(); });
    return texts;
}

QList<TTimerListItem> Modes()
{
    return TimerListItems(QStringLiteral("select NormalID,Remark from tblNormalInfoTS order by NormalID"));
}

QList<TTimerListItem> Groups()
{
    return TimerListItems(QStringLiteral("select GroupID,Remark from tblGraphicsGroup order by GroupID"));
}

QList<TTimerPointRow> Points(int normalID)
{
    QList<TTimerPointRow> rows;
    // The left join keeps a point whose group does not exist in the result; an inner join would
    // hide it from the grid.
    ForEachTimerRow(QStringLiteral("select p.NormalDtlID,p.Remark,p.HourPart,p.MinutePart,p.GroupID,g.Remark,p.Status "
                                   "from tblNormalDtlTS p left join tblGraphicsGroup g on g.GroupID=p.GroupID "
                                   "where p.NormalID=? order by p.NormalDtlID"),
                    {normalID}, [&](const QSqlQuery& q) {
                        // The stored pair becomes a typed time here: 0 and 255 read as Type1, 7
                        // and 5 as the fixed time 7:5.
                        rows.append({q.value(0).toInt(), q.value(1).toString(),
                                     DecodePointTime(q.value(2).toInt(), q.value(3).toInt()), q.value(4).toInt(),
                                     q.value(5).toString(), q.value(6).toInt() == 0 ? 0 : 1});
                    });
    return rows;
}

std::optional<int> WorkingDayMode()
{
    std::optional<int> mode;
    ForEachTimerRow(QStringLiteral("select NormalID from tblWorkingDayTS limit 1"), {},
                    [&](const QSqlQuery& q) { mode = q.value(0).toInt(); });
    return mode;
}

QList<TTimerDayRow> RestDays()
{
    // The constant 0 takes the place of the second value, so the columns line up with those of
    // Holidays for TimerDayRows.
    return TimerDayRows(QStringLiteral("select r.ID,r.WeekID,0,r.NormalID,m.NormalID,m.Remark from tblRestDayTS r "
                                       "left join tblNormalInfoTS m on m.NormalID=r.NormalID order by r.ID"));
}

QList<TTimerDayRow> Holidays()
{
    return TimerDayRows(QStringLiteral("select f.DateID,f.MonthID,f.DayID,f.NormalID,m.NormalID,m.Remark "
                                       "from tblFeastDayTS f left join tblNormalInfoTS m on m.NormalID=f.NormalID "
                                       "order by f.DateID"));
}

bool SavePoints(const QList<TTimerPoint>& points)
{
    return RunInTransaction([&] {
        for (const TTimerPoint& point : points)
            if (!TTimerStore::SavePoint(point))
                return false;
        return true;
    });
}

bool SaveRestDays(const QList<TTimerDayRow>& rows)
{
    return RunInTransaction([&] {
        // The checks stand before the update in one || chain, so *row.ModeNumber is read only when
        // it holds a value. If the first row is written and the second has no mode, the first is
        // undone as well.
        for (const TTimerDayRow& row : rows)
            if (!IsWeekday(row.First) || !row.ModeNumber
                || !ExecSQL(QStringLiteral("update tblRestDayTS set WeekID=?,NormalID=? where ID=?"),
                            {row.First, *row.ModeNumber, row.ID}))
                return false;
        return true;
    });
}

bool SaveHolidays(const QList<TTimerDayRow>& rows)
{
    return RunInTransaction([&] {
        // Month and day are checked separately: 2-30 passes, while 13-1 or 0-5 fails the whole
        // save.
        for (const TTimerDayRow& row : rows)
            if (row.First < 1 || row.First > 12 || row.Second < 1 || row.Second > 31 || !row.ModeNumber
                || !ExecSQL(QStringLiteral("update tblFeastDayTS set MonthID=?,DayID=?,NormalID=? where DateID=?"),
                            {row.First, row.Second, *row.ModeNumber, row.ID}))
                return false;
        return true;
    });
}

bool DeletePoint(int normalID, int normalDtlID)
{
    // Both keys must match, so a point number that belongs to another mode deletes nothing.
    return ExecSQL(QStringLiteral("delete from tblNormalDtlTS where NormalID=? and NormalDtlID=?"),
                   {normalID, normalDtlID});
}

bool DeleteRestDay(int id)
{
    return ExecSQL(QStringLiteral("delete from tblRestDayTS where ID=?"), {id});
}

bool DeleteHoliday(int dateID)
{
    return ExecSQL(QStringLiteral("delete from tblFeastDayTS where DateID=?"), {dateID});
}

} // namespace TimerDayStore
