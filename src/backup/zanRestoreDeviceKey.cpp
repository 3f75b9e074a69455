/*
 * Refuses a backup whose rows do not all belong to one device. A repeated device row is looked for
 * first, then the given tables are searched in list order, and the first fault found ends the
 * check with its text. A table is asked for its key column before its rows are selected, because
 * the row query names that column and would fail without it.
 */
#include "backup/zanRestoreDeviceKey.h"

#include "backup/zanDownload.h"
#include "backup/zanDownloadRows.h"
#include "backup/zanRestoreRowPlaces.h"
#include "backup/zanRefusalText.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"

#include <optional>

namespace {

const QString DeviceKeyColumn = QStringLiteral("DIndex");

// The first row of the table (rowid order) whose key is not the device's: that key, and the row named as the
// other refusals name it; none when every row carries the device's key.
struct TForeignRow {
    QVariant Key;
    QString Name;
};

// SQLite's "is not" also matches a NULL key, which "<>" would pass over, so a row without a key
// counts as foreign. The table needs a rowid, since the row is named by it.
std::optional<TForeignRow> ForeignRow(QSqlDatabase backup, const QString& key, const QString& table)
{
    const auto rows = BackupRows(backup,
                                 QStringLiteral("select rowid, %1 from %2 where %1 is not ? order by rowid limit 1")
                                     .arg(QuotedSqlName(DeviceKeyColumn), table),
                                 {DIndexParam(key)});
    if (rows.empty())
        return std::nullopt;
    return TForeignRow{rows.front().value(1), BackupRowNamed(backup, table, rows.front().value(0).toLongLong())};
}

bool HasDeviceKey(QSqlDatabase backup, const QString& table)
{
    // SQLite matches column names without regard to case, hence nocase. A table the file lacks
    // yields no rows here and so counts as having no key.
    return !BackupRows(backup, QStringLiteral("select 1 from pragma_table_info(?) where name=? collate nocase"),
                       {table, DeviceKeyColumn})
                .empty();
}

} // namespace

QString ForeignDeviceRowsRefusal(QSqlDatabase backup, const QString& key, const QStringList& tables)
{
    // The condition limits this check to rows carrying `key`; a device row with another key is
    // found by the loop below, if `tables` lists tmpDevice.
    const TBackupRowPlaces deviceRow{"tmpDevice", {"DIndex"}};
    if (QString twice = RowTwiceRefusal(backup, QStringLiteral("DIndex=?"), {DIndexParam(key)}, deviceRow);
        !twice.isEmpty())
        return twice;
    for (const QString& table : tables) {
        if (!HasDeviceKey(backup, table))
            continue;
        if (const std::optional<TForeignRow> row = ForeignRow(backup, key, table))
            return FillRefusal(GetLanguageText(QStringLiteral("other"), QStringLiteral("00432")),
                              {{QLatin1Char('%'), table},
                               {QLatin1Char('#'), row->Name},
                               {QLatin1Char('&'), DeviceKeyColumn},
                               {QLatin1Char('*'), row->Key.toString()},
                               {QLatin1Char('$'), key}});
    }
    return {};
}
