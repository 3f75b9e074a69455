/*
 * Writes one sensor row into a working table, updating it if the key exists and inserting it
 * otherwise. Columns come as name and value pairs: names are checked and built into the SQL text,
 * values are bound to placeholders. The key must begin with DIndex, and that device must be listed
 * in tmpDevice. SensorDeviceIndex gives the matching index for a bus address, or a null value that
 * the device check turns down.
 */
#include "devices/sensor/protocol/zanSensorTables.h"

#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanWorkTable.h"

#include <QStringList>
#include <algorithm>

namespace {

QStringList ColumnNames(const TSensorColumns& columns)
{
    QStringList names;
    for (const TSensorColumn& column : columns)
        names << QString::fromLatin1(column.Name);
    return names;
}

TSqlParams ColumnValues(const TSensorColumns& columns)
{
    TSqlParams values;
    for (const TSensorColumn& column : columns)
        values << column.Value;
    return values;
}

bool ArePlainNames(const QStringList& names)
{
    return std::all_of(names.begin(), names.end(), [](const QString& name) { return IsPlainSqlName(name); });
}

// "a=?<joiner>b=?..." for the columns.
QString Assignments(const QStringList& names, const QString& joiner)
{
    QStringList parts;
    for (const QString& name : names)
        parts << name + QStringLiteral("=?");
    return parts.join(joiner);
}

bool DeviceIsListed(const QVariant& dIndex)
{
    return !dIndex.isNull()
           && HasRows(QStringLiteral("select DIndex from tmpDevice where DIndex=? limit 1"), {dIndex});
}

} // namespace

bool UpsertSensorRow(const char* table, const TSensorColumns& key, const TSensorColumns& values,
                     const char* updatedFlag)
{
    const QString tableName = QString::fromLatin1(table);
    const QStringList keyNames = ColumnNames(key);
    QStringList valueNames = ColumnNames(values);
    TSqlParams valueParams = ColumnValues(values);
    // The flag joins the value columns, so it is set to 1 on insert as well as on update, and an
    // update with no other values still writes it.
    if (updatedFlag) {
        valueNames << QString::fromLatin1(updatedFlag);
        valueParams << 1;
    }
    // Table and column names cannot be bound as parameters, so each must pass IsPlainSqlName
    // before it enters the SQL text. The empty-key test has to stand before keyNames.first().
    if (IsAppClosing || key.empty() || keyNames.first() != QStringLiteral("DIndex") || !IsPlainSqlName(tableName)
        || !ArePlainNames(keyNames) || !ArePlainNames(valueNames))
        return false;
    const TSqlParams keyParams = ColumnValues(key);
    try {
        if (!DeviceIsListed(keyParams.first()))
            return false;
        const QString where = Assignments(keyNames, QStringLiteral(" and "));
        if (HasRows(QStringLiteral("select DIndex from %1 where %2 limit 1").arg(tableName, where), keyParams)) {
            // The row exists and there is nothing to set; an update with an empty set list would
            // not be valid SQL.
            if (valueNames.isEmpty())
                return true;
            return ExecSQL(QStringLiteral("update %1 set %2 where %3")
                               .arg(tableName, Assignments(valueNames, QStringLiteral(",")), where),
                           valueParams + keyParams);
        }
        // Keys come first in both the column list and the parameters of the insert. The update
        // binds values first, because its set clause precedes the where clause.
        const QStringList columns = keyNames + valueNames;
        return ExecSQL(QStringLiteral("insert into %1 (%2) values (%3)")
                           .arg(tableName, columns.join(','),
                                QStringList(columns.size(), QStringLiteral("?")).join(',')),
                       keyParams + valueParams);
    } catch (const std::exception&) {
        // A standard exception from the queries becomes false, the same result as a rejected name
        // or an unlisted device.
        return false;
    }
}

QVariant SensorDeviceIndex(quint8 subNetID, quint8 deviceID)
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
    dIndex = dIndex.trimmed();
    return dIndex.isEmpty() ? QVariant() : DIndexParam(dIndex);
}
