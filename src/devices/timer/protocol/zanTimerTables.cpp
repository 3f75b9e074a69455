/*
 * Stores single rows in the timer working tables and clears those tables for one device or all. A
 * store checks the names, makes sure that the device is known, and then runs one upsert whose
 * column list and bound values are built in the same order, key first. Clearing runs as one
 * transaction and either deletes the device and channel rows or resets their flags, after which
 * the table store's read tests answer "not read".
 */
#include "devices/timer/protocol/zanTimerTables.h"

#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanFamilyTmpData.h"

#include <QStringList>
#include <algorithm>
#include <exception>

namespace {

// Names cannot be bound and go into the statement as text, so each has to pass this check first.
// An empty list passes, which allows a store without values.
bool AllPlain(const TTimerColumns& columns)
{
    return std::all_of(columns.begin(), columns.end(),
                       [](const TTimerColumn& column) { return IsPlainSqlName(column.Name); });
}

// The name is compared without regard to case, as SQL does. The result is empty only when the
// column is absent; a null value under that name is still returned.
std::optional<QVariant> DIndexIn(const TTimerColumns& key)
{
    for (const TTimerColumn& column : key)
        if (column.Name.compare(QLatin1String("DIndex"), Qt::CaseInsensitive) == 0)
            return column.Value;
    return std::nullopt;
}

// insert into T (k..., v...) values (?, ...) on conflict (k...) do update set v=excluded.v, ...
QString UpsertStatement(const QString& table, const TTimerColumns& key, const TTimerColumns& values)
{
    // For tmpGroup with key DIndex, GroupName and value Remark this gives "insert into tmpGroup
    // (DIndex,GroupName,Remark) values (?,?,?) on conflict (DIndex,GroupName) do update set
    // Remark=excluded.Remark". The conflict columns must match a unique key of the table, so
    // callers have to pass the full key.
    QStringList keyNames;
    QStringList allNames;
    QStringList updates;
    for (const TTimerColumn& column : key)
        keyNames << column.Name;
    allNames = keyNames;
    for (const TTimerColumn& column : values) {
        allNames << column.Name;
        updates << QStringLiteral("%1=excluded.%1").arg(column.Name);
    }
    const QString marks = QStringList(allNames.size(), QStringLiteral("?")).join(QLatin1Char(','));
    // "do update set" needs at least one assignment. With no values the statement only makes sure
    // that the row exists and leaves a present one as it is.
    const QString onConflict = updates.isEmpty() ? QStringLiteral("do nothing")
                                                 : QStringLiteral("do update set ") + updates.join(QLatin1Char(','));
    return QStringLiteral("insert into %1 (%2) values (%3) on conflict (%4) %5")
        .arg(table, allNames.join(QLatin1Char(',')), marks, keyNames.join(QLatin1Char(',')), onConflict);
}

} // namespace

bool StoreTimerRow(const QString& table, const TTimerColumns& key, const TTimerColumns& values)
{
    const std::optional<QVariant> dIndex = DIndexIn(key);
    if (!dIndex || !IsPlainSqlName(table) || !AllPlain(key) || !AllPlain(values))
        return false;
    try {
        // Keeps the upsert from creating rows for a DIndex that has no device, for instance after
        // its tmpDevice row was deleted.
        if (!HasRows(QStringLiteral("select DIndex from tmpDevice where DIndex=?"), {*dIndex}))
            return false;
        // Same order as the column names: key, then values. Each value is bound once, since the
        // update part takes it from the excluded row.
        TSqlParams params;
        for (const TTimerColumn& column : key)
            params << column.Value;
        for (const TTimerColumn& column : values)
            params << column.Value;
        return ExecSQL(UpsertStatement(table, key, values), params);
    } catch (const std::exception&) {
        return false;
    }
}

void ClearTimerTmpData(bool keepDeviceRows, bool oneDevice, const QString& dIndex)
{
    // The condition is appended straight after a table name or a set list, so its text has to
    // bring its own leading blank. All statements share it and so touch the same device.
    const TWorkingRowFilter filter = WorkingRowFilter(oneDevice, dIndex);
    try {
        RunInTransaction([&] {
            if (!DeleteWorkingRows({"tmpGroupMember", "tmpGroup", "tmpGroupInDayMode", "tmpCondition",
                                    "tmpSensorGroup", "tmpDayMode", "tmpDayDtl", "tmpDay", "tmpSeason",
                                    "tmpFeastTable", "tmpFeast", "tmpRestDayTable", "tmpTimerInfo"},
                                   filter)
                || !ExecSQL(QStringLiteral("delete from tmpOverDayTable") + filter.Where, filter.Params))
                return false;
            // tmpDevice goes only after the detail tables, in the same transaction, so a failure
            // cannot leave rows behind without their device.
            if (!keepDeviceRows)
                return DeleteWorkingRows({"tmpChannel", "tmpDevice"}, filter);
            // The values themselves stay in the rows; with the flags at 0 GetChannelEnable answers
            // 0 and the read tests fail until the device has answered again.
            return ExecSQL(QStringLiteral("update tmpChannel set IsHadUpdatedEnable=0,IshadUpdatedRemark=0")
                               + filter.Where,
                           filter.Params)
                   && ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedCountGroup=0") + filter.Where,
                              filter.Params);
        });
    } catch (const std::exception&) {
        // Working tables that cannot be cleared are read again on the next refresh.
    }
}
