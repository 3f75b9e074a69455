/*
 * Checks that no two backup rows claim the same place and words the refusals about such rows and
 * missing ones. A table's key columns serve twice: SQL groups by them to find a repeated place,
 * and their ranges become field checks, which borrow the row key of the caller's own field list.
 * An empty text means nothing to refuse; nothing here catches a database error, so it reaches the
 * caller.
 */
#include "backup/zanRestoreRowPlaces.h"

#include "backup/zanDownloadRows.h"
#include "backup/zanRefusalText.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/text/zanLanguage.h"

namespace {

QStringList KeyColumnsOf(const TBackupRowPlaces& places)
{
    QStringList columns;
    for (const char* column : places.Key)
        columns << QString::fromLatin1(column);
    return columns;
}

} // namespace

QString BackupRowKeyName(const TBackupRowKey& key)
{
    QStringList parts;
    for (const auto& [column, value] : key)
        parts << column + QLatin1Char('=') + value.toString();
    return parts.join(QStringLiteral(", "));
}

QString RowTwiceRefusal(QSqlDatabase backup, const QString& checked, const QVariantList& values,
                        const TBackupRowPlaces& places)
{
    const QStringList columns = KeyColumnsOf(places);
    const QString grouped = columns.join(QLatin1Char(','));
    // Grouping by all key columns gives one result row a place, the key values first and the count
    // last: three rows with A=1 and B=3 come back as 1, 3, 3, so with two key columns the count is
    // at index 2. Null keys fall into one group too, as SQLite's group by takes nulls as equal.
    const auto rows = BackupRows(backup,
                                 QStringLiteral("select %1, count(*) from %2 where %3 group by %1 "
                                                "having count(*)>1 order by min(rowid) limit 1")
                                     .arg(grouped, QLatin1String(places.Table), checked),
                                 values);
    if (rows.empty())
        return {};
    TBackupRowKey row;
    for (int i = 0; i < columns.size(); ++i)
        row.emplace_back(columns[i], rows.front().value(i));
    return FillRefusal(GetLanguageText(QStringLiteral("other"), QStringLiteral("00430")),
                      {{QLatin1Char('%'), QLatin1String(places.Table)},
                       {QLatin1Char('#'), BackupRowKeyName(row)},
                       {QLatin1Char('$'), rows.front().value(int(columns.size())).toString()},
                       {QLatin1Char('&'), columns.join(QStringLiteral(", "))}});
}

QString RowsTwiceRefusal(QSqlDatabase backup, const QString& rows, const QVariantList& values,
                         const std::vector<TBackupRowPlaces>& places)
{
    for (const TBackupRowPlaces& table : places)
        if (QString refusal = RowTwiceRefusal(backup, rows, values, table); !refusal.isEmpty())
            return refusal;
    return {};
}

std::vector<TBackupTableRanges> PlaceFields(const std::vector<TBackupRowPlaces>& places,
                                            const std::vector<TBackupTableRanges>& fields)
{
    std::vector<TBackupTableRanges> placeFields;
    for (const TBackupRowPlaces& table : places) {
        TBackupTableRanges field{table.Table, table.Ranges};
        // The first entry of the same table that has a row key wins; entries without one are
        // passed over, and with no match RowKey stays as it was made.
        for (const TBackupTableRanges& named : fields)
            if (QLatin1String(named.Table) == QLatin1String(table.Table) && !named.RowKey.empty()) {
                field.RowKey = named.RowKey;
                break;
            }
        placeFields.push_back(std::move(field));
    }
    return placeFields;
}

QString BackupRowMissing(const QString& table, const TBackupRowKey& row)
{
    QStringList keyColumns;
    for (const auto& [column, value] : row)
        keyColumns << column;
    return FillRefusal(GetLanguageText(QStringLiteral("other"), QStringLiteral("00431")),
                       {{QLatin1Char('%'), table}, {QLatin1Char('#'), BackupRowKeyName(row)},
                        {QLatin1Char('&'), keyColumns.join(QStringLiteral(", "))}});
}

std::set<int> BackupNumbersHeld(QSqlDatabase backup, const QString& select, const QVariantList& values)
{
    std::set<int> held;
    // toInt turns a null or a text that is no number into 0, so the select must leave such rows
    // out where 0 is a place of its own.
    for (const QSqlRecord& row : BackupRows(backup, select, values))
        held.insert(row.value(0).toInt());
    return held;
}
