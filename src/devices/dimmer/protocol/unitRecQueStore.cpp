/*
 * Builds the upserts and selects through which the decoders reach the working tables. UpsertText
 * writes the placeholders and BindColumns appends the values, and both must walk the columns in
 * the same order: key, values, insert-only. Failed writes come back as false, whereas a failed
 * select throws, so code that mixes them has to handle both.
 */
#include "devices/dimmer/protocol/unitRecQueStore.h"

#include "foundation/text/zanError.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>

namespace {

// Rows of one upsert statement at most: far below the database's limit of bound values.
constexpr std::size_t MaxRowsAStatement = 100;

// "insert into <table> (<columns>) values (?, ...), ... on conflict (<key>) do ..." for `rows` rows of the columns.
QString UpsertText(const char* table, const TQueColumns& key, const TQueColumns& values, const TQueColumns& insertOnly,
                   std::size_t rows)
{
    // Names go into the text unbound, so they must be column names from the code. Key K, value V
    // and two rows give: insert into t (K,V) values (?,?),(?,?) on conflict (K) do update set
    // V=excluded.V.
    QStringList columns;
    QStringList keyColumns;
    QStringList updates;
    for (const TQueColumns* part : {&key, &values, &insertOnly})
        for (const TQueColumn& column : *part)
            columns << QString::fromLatin1(column.Name);
    for (const TQueColumn& column : key)
        keyColumns << QString::fromLatin1(column.Name);
    // The word excluded stands for the row the insert tried to add. Insert-only columns are
    // missing from this list, which is why an existing row keeps its own.
    for (const TQueColumn& column : values)
        updates << QStringLiteral("%1=excluded.%1").arg(QString::fromLatin1(column.Name));
    const QString marks = QStringLiteral("(") + QStringList(columns.size(), QStringLiteral("?")).join(',') + ')';
    // Without value columns an empty set list would be invalid SQL, so an existing row is simply
    // left alone.
    const QString action = updates.isEmpty() ? QStringLiteral("nothing")
                                             : QStringLiteral("update set ") + updates.join(',');
    return QStringLiteral("insert into %1 (%2) values %3 on conflict (%4) do %5")
        .arg(QString::fromLatin1(table), columns.join(','), QStringList(qsizetype(rows), marks).join(','),
             keyColumns.join(','), action);
}

void BindColumns(TSqlParams& params, const TQueColumns& columns)
{
    for (const TQueColumn& column : columns)
        params << column.Value;
}

} // namespace

bool UpsertQueRow(const char* table, const TQueColumns& key, const TQueColumns& values, const TQueColumns& insertOnly)
{
    TSqlParams params;
    for (const TQueColumns* part : {&key, &values, &insertOnly})
        BindColumns(params, *part);
    return ExecSQL(UpsertText(table, key, values, insertOnly, 1), params);
}

bool UpsertQueRows(const char* table, const std::vector<TQueRow>& rows)
{
    // 250 rows run as three statements of 100, 100 and 50. An empty list runs none and returns
    // true.
    for (std::size_t first = 0; first < rows.size(); first += MaxRowsAStatement) {
        const std::size_t count = std::min(MaxRowsAStatement, rows.size() - first);
        TSqlParams params;
        for (std::size_t r = first; r < first + count; ++r) {
            BindColumns(params, rows[r].Key);
            BindColumns(params, rows[r].Values);
        }
        // The batch's first row names the columns for all of its rows. Every row must list the
        // same columns in the same order, or its values land in the wrong ones.
        if (!ExecSQL(UpsertText(table, rows[first].Key, rows[first].Values, {}, count), params))
            return false;
    }
    return true;
}

std::vector<QSqlRecord> ReadQueRecords(const QString& sql, const TSqlParams& params)
{
    std::vector<QSqlRecord> rows;
    // While closing, the caller gets an empty list, the same as for a select that finds nothing.
    if (IsAppClosing)
        return rows;
    TCachedQuery query;
    QString error;
    if (!RunStatement(query, sql, params, &error))
        throw EZanError(error);
    while (query.next())
        rows.push_back(query.record());
    return rows;
}

std::vector<QVariantList> ReadQueRows(const QString& sql, const TSqlParams& params)
{
    std::vector<QVariantList> rows;
    for (const QSqlRecord& record : ReadQueRecords(sql, params)) {
        QVariantList row;
        for (int i = 0; i < record.count(); ++i)
            row << record.value(i);
        rows.push_back(row);
    }
    return rows;
}

QVariant TmpDeviceIndex(const QString& subNetID, const QString& deviceID, const QString& model)
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(subNetID, deviceID, model, dIndex);
    dIndex = dIndex.trimmed();
    // Blank and 0 both mean that no device was found. They become a null value, which callers test
    // with isNull before they write.
    return dIndex.isEmpty() || dIndex == QStringLiteral("0") ? QVariant() : DIndexParam(dIndex);
}

QVariant TmpDeviceIndex(quint8 subNetID, quint8 deviceID, const QString& model)
{
    return TmpDeviceIndex(QString::number(subNetID), QString::number(deviceID), model);
}

std::vector<int> ZoneChannels(const QVariant& device, int zone)
{
    std::vector<int> channels;
    // A zone without channels gives an empty list. The order is fixed in the select so that
    // callers can rely on ascending channels.
    for (const QVariantList& row :
         ReadQueRows(QStringLiteral("select ChnsIndex from tmpChns where DIndex=? and ZoneIndex=? order by ChnsIndex"),
                     {device, zone}))
        channels.push_back(row.value(0).toInt());
    return channels;
}
