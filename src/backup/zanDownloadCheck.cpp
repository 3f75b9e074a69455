// The check of a backup before the restore writes anything: a backup file comes from outside, and a value that
// does not fit where it goes would be cut to a byte or laid outside a table.
#include "backup/zanDownload.h"

#include "backup/zanBackupHandlers.h"
#include "backup/zanDownloadRows.h"
#include "backup/zanRestoreFields.h"
#include "backup/zanRestoreChecks.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <QStringList>
#include <exception>
#include <optional>

namespace {

// The rows a check reads: those of one device (DIndex = the key), or every row of a backup without DIndex.
struct TCheckedRows {
    std::optional<QString> Key;

    QString Where() const { return Key ? QStringLiteral("DIndex=? and ") : QString(); }
    QVariantList Values() const { return Key ? QVariantList{DIndexParam(*Key)} : QVariantList{}; }
};

// The condition narrowed to the rows the restore sends the column from.
QString OnSentRows(const TBackupColumnRange& range)
{
    return range.SentRows.isEmpty() ? QStringLiteral("1") : QStringLiteral("(%1)").arg(range.SentRows);
}

// The columns that name a row of the table in a refusal: the ones the kind declared, else the table's own key in
// the file (its primary key or first unique index without DIndex, else DIndex or its integer key, else rowid).
QStringList RowKeyColumns(QSqlDatabase backup, const TBackupTableRanges& table)
{
    QStringList key;
    for (const char* column : table.RowKey)
        key << QString::fromLatin1(column);
    if (!key.isEmpty())
        return key;
    const QString name = QString::fromLatin1(table.Table);
    const auto withoutDIndex = [](QStringList columns) {
        columns.removeIf([](const QString& column) { return column.compare(QLatin1String("DIndex"), Qt::CaseInsensitive) == 0; });
        return columns;
    };
    QStringList primary;
    for (const QSqlRecord& row :
         BackupRows(backup, QStringLiteral("select name from pragma_table_info(?) where pk>0 order by pk"), {name}))
        primary << row.value(0).toString();
    if (!withoutDIndex(primary).isEmpty())
        return withoutDIndex(primary);
    for (const QSqlRecord& index : BackupRows(
             backup, QStringLiteral("select name from pragma_index_list(?) where \"unique\"=1 order by seq"), {name})) {
        QStringList columns;
        for (const QSqlRecord& row : BackupRows(
                 backup, QStringLiteral("select name from pragma_index_info(?) order by seqno"), {index.value(0)}))
            columns << row.value(0).toString();
        if (!withoutDIndex(columns).isEmpty())
            return withoutDIndex(columns);
    }
    return primary.isEmpty() ? QStringList{QStringLiteral("rowid")} : primary;
}

// How a refusal names a row: its key columns with their values as SQL writes them (a long text cut short).
QString RowName(QSqlDatabase backup, const TBackupTableRanges& table, qint64 rowID)
{
    constexpr int longestValue = 40;
    const QStringList key = RowKeyColumns(backup, table);
    QStringList quoted;
    for (const QString& column : key)
        quoted << QStringLiteral("quote(%1)").arg(column);
    const auto rows = BackupRows(backup,
                                 QStringLiteral("select %1 from %2 where rowid=?")
                                     .arg(quoted.join(QLatin1Char(',')), QString::fromLatin1(table.Table)),
                                 {rowID});
    QStringList parts;
    for (int i = 0; i < key.size() && !rows.empty(); ++i) {
        QString value = rows.front().value(i).toString();
        if (value.size() > longestValue)
            value = value.left(longestValue) + QStringLiteral("...");
        parts << key[i] + QLatin1Char('=') + value;
    }
    return parts.join(QStringLiteral(", "));
}

// The first row whose value does not fit the column's field (other/00403), else the first row without a value
// where the restore needs one (other/00399); empty when every row the restore sends the column from is sound.
QString FieldRefusal(QSqlDatabase backup, const TCheckedRows& rows, const TBackupTableRanges& table,
                     const TBackupColumnRange& field)
{
    const QString name = QString::fromLatin1(table.Table);
    const QString column = QString::fromLatin1(field.Column);
    const auto outside = [&](const QSqlRecord& row) {
        return BackupValueOutside(name, column, RowName(backup, table, row.value(2).toLongLong()), BackupFieldForm(field));
    };
    bool lacksValue = false;
    for (const QSqlRecord& row :
         BackupRows(backup, QStringLiteral("select typeof(%1), %1, rowid from %2 where %3%4 order by rowid")
                                .arg(column, name, rows.Where(), OnSentRows(field)),
                    rows.Values())) {
        const QString storageClass = row.value(0).toString();
        if (storageClass == QLatin1String("null")) {
            // A joined text that is not there is no list of pieces either.
            if (field.Field == TBackupField::Joined && field.Null == TBackupNull::Refused)
                return outside(row);
            lacksValue = lacksValue || field.Null == TBackupNull::Refused;
            continue;
        }
        if (!FitsBackupField(field, storageClass, row.value(1)))
            return outside(row);
    }
    return lacksValue ? BackupLacksValue(name, column) : QString();
}

// The columns of a table as the backup has them (none when it lacks the table).
QSet<QString> ColumnsOf(QSqlDatabase backup, const QString& table)
{
    QSet<QString> columns;
    for (const QSqlRecord& row : BackupRows(backup, QStringLiteral("select name from pragma_table_info(?)"), {table}))
        columns.insert(row.value(0).toString().toLower());
    return columns;
}

// The first table or column the restore reads that the backup lacks, as other/00395 says it; empty when none.
QString MissingColumn(QSqlDatabase backup, const std::vector<TBackupTableRanges>& tables)
{
    for (const TBackupTableRanges& table : tables) {
        const QString name = QString::fromLatin1(table.Table);
        const QSet<QString> columns = ColumnsOf(backup, name);
        for (const TBackupColumnRange& column : table.Ranges)
            if (!columns.contains(QString::fromLatin1(column.Column).toLower()))
                return GetLanguageText(QStringLiteral("other"), QStringLiteral("00395"))
                    .replace(QLatin1Char('%'), name)
                    .replace(QLatin1Char('&'), QString::fromLatin1(column.Column));
    }
    return {};
}

// The names of the tables the restore reads, each once.
QStringList TablesOf(const TRestoreChecks& checks)
{
    QStringList names;
    for (const auto* tables : {&checks.TextColumns, &checks.Ranges})
        for (const TBackupTableRanges& table : *tables)
            if (const QString name = QString::fromLatin1(table.Table); !names.contains(name))
                names << name;
    return names;
}

// The first table the restore reads with a row whose device key is empty, as other/00399 says it; empty when
// none. Such a row is no device's: the restore would pass over it (a backup whose device row lost its key
// would send zeros), so the file is refused like any other empty cell.
QString EmptyDeviceKey(QSqlDatabase backup, const TRestoreChecks& checks)
{
    const QString key = QStringLiteral("DIndex");
    for (const QString& table : TablesOf(checks))
        if (ColumnsOf(backup, table).contains(key.toLower())
            && !BackupRows(backup, QStringLiteral("select 1 from %1 where %2 is null or trim(%2)='' limit 1").arg(table, key),
                           {})
                    .empty())
            return BackupLacksValue(table, key);
    return {};
}

// Reads every value of the tables as the restore's "select *" will, so a value that cannot be read stops the
// restore here (BackupRows throws) rather than after its first writes.
void ReadWholeTables(QSqlDatabase backup, const TRestoreChecks& checks)
{
    for (const QString& table : TablesOf(checks))
        BackupRows(backup, QStringLiteral("select * from %1").arg(table), {});
}

QString Unreadable(const QString& why)
{
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00396")).replace(QLatin1Char('%'), why);
}

QString RefusalOf(QSqlDatabase backup, const TCheckedRows& rows, const TRestoreChecks& checks, quint16 deviceType)
{
    if (QString missing = MissingColumn(backup, checks.TextColumns); !missing.isEmpty())
        return missing;
    if (QString missing = MissingColumn(backup, checks.Ranges); !missing.isEmpty())
        return missing;
    if (!rows.Key)
        ReadWholeTables(backup, checks);
    else if (QString empty = EmptyDeviceKey(backup, checks); !empty.isEmpty())
        return empty;
    for (const TBackupTableRanges& table : checks.Ranges)
        for (const TBackupColumnRange& field : table.Ranges)
            if (QString refusal = FieldRefusal(backup, rows, table, field); !refusal.isEmpty())
                return refusal;
    const QString key = rows.Key.value_or(QString());
    if (checks.OutOfRange)
        if (QString refusal = checks.OutOfRange(backup, key, deviceType); !refusal.isEmpty())
            return refusal;
    if (checks.OwnRefusal)
        return checks.OwnRefusal(backup, key, deviceType);
    return {};
}

// RefusalOf with a select that fails worded as other/00396.
QString CheckedRefusal(QSqlDatabase backup, const TCheckedRows& rows, const TRestoreChecks& checks,
                       quint16 deviceType)
{
    try {
        return RefusalOf(backup, rows, checks, deviceType);
    } catch (const std::exception& error) {
        return Unreadable(ExceptionMessage(error));
    }
}

} // namespace

QString BackupLacksValue(const QString& table, const QString& column)
{
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00399"))
        .replace(QLatin1Char('%'), table)
        .replace(QLatin1Char('&'), column);
}

QString BackupValueOutside(const QString& table, const QString& column, const QString& row, const QString& allowed)
{
    // The row's values come from the file: put in last, so that nothing in them is taken for a placeholder.
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00403"))
        .replace(QLatin1Char('&'), column)
        .replace(QLatin1Char('*'), allowed)
        .replace(QLatin1Char('%'), table)
        .replace(QLatin1Char('#'), row);
}

QString BackupFieldRefusal(QSqlDatabase backup, const QString& key, const TBackupTableRanges& table)
{
    for (const TBackupColumnRange& field : table.Ranges)
        if (QString refusal = FieldRefusal(backup, {key}, table, field); !refusal.isEmpty())
            return refusal;
    return {};
}

QString BackupFileDamage(QSqlDatabase backup)
{
    // The full check reads every page: a zeroed page or a cut-off file shows here rather than halfway through a
    // restore.
    QSqlQuery check(backup);
    check.setForwardOnly(true);
    QStringList problems;
    if (!check.exec(QStringLiteral("pragma integrity_check(8)")))
        problems << check.lastError().text();
    while (problems.isEmpty() && check.next()) {
        const QString line = check.value(0).toString();
        if (line != QLatin1String("ok"))
            problems << line;
    }
    if (check.lastError().isValid() && problems.isEmpty())
        problems << check.lastError().text();
    if (problems.isEmpty())
        return {};
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00394"))
        .replace(QLatin1Char('%'), problems.join(QStringLiteral("; ")));
}

QString BackupRestoreRefusal(QSqlDatabase backup, const QString& key, int channelCount, quint8 deviceArea,
                             quint16 deviceType)
{
    const TBackupHandler* handler = BackupHandlerOf(deviceArea);
    if (!handler || !handler->RestoreChecks)
        return {};
    TRestoreChecks checks = handler->RestoreChecks(channelCount, deviceType);
    // Every device restore writes the backup's remark first (zanDeviceRestoreRun).
    checks.Ranges.insert(checks.Ranges.begin(), TBackupTableRanges{"tmpDevice", {BackupTextColumn("Remark")}});
    return CheckedRefusal(backup, {key}, checks, deviceType);
}

QString WholeBackupRefusal(QSqlDatabase backup, const TRestoreChecks& checks, quint16 deviceType)
{
    return CheckedRefusal(backup, {std::nullopt}, checks, deviceType);
}

bool CheckBackupForRestore(QSqlDatabase backup, const QString& key, int channelCount, quint8 deviceArea,
                           quint16 deviceType)
{
    const QString refusal = BackupRestoreRefusal(backup, key, channelCount, deviceArea, deviceType);
    if (refusal.isEmpty())
        return true;
    ShowMessageBox(refusal);
    return false;
}
