// The check of a backup before the restore writes anything: a backup file comes from outside, and a value that
// does not fit where it goes would be cut to a byte or laid outside a table.
#include "backup/zanDownload.h"

#include "backup/zanBackupHandlers.h"
#include "backup/zanDownloadRows.h"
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

bool CountsRows(QSqlDatabase backup, const TCheckedRows& rows, const QString& table, const QString& condition)
{
    const auto found = BackupRows(backup, QStringLiteral("select count(*) from %1 where %2(%3)")
                                              .arg(table, rows.Where(), condition),
                                  rows.Values());
    return !found.empty() && found.front().value(0).toInt() > 0;
}

// The condition narrowed to the rows the restore sends the column from.
QString OnSentRows(const TBackupColumnRange& range, const QString& condition)
{
    return range.SentRows.isEmpty() ? condition : QStringLiteral("(%1) and (%2)").arg(range.SentRows, condition);
}

// The rows of the table whose column holds no number or one outside the range.
bool HasValueOutside(QSqlDatabase backup, const TCheckedRows& rows, const QString& table,
                     const TBackupColumnRange& range)
{
    const QString column = QString::fromLatin1(range.Column);
    return CountsRows(backup, rows, table,
                      OnSentRows(range, QStringLiteral("%1 is not null and (typeof(%1) not in ('integer', 'real') or "
                                                       "%1 < %2 or %1 > %3)")
                                            .arg(column)
                                            .arg(range.Minimum)
                                            .arg(QString::number(range.Maximum))));
}

// The rows whose column holds no value where the restore needs one: it would send a 0 the device never held.
bool HasNullWhereNeeded(QSqlDatabase backup, const TCheckedRows& rows, const QString& table,
                        const TBackupColumnRange& range)
{
    return range.Null == TBackupNull::Refused
           && CountsRows(backup, rows, table,
                         OnSentRows(range, QStringLiteral("%1 is null").arg(QString::fromLatin1(range.Column))));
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

QString OutOfRange(const QString& table)
{
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00393")).replace(QLatin1Char('%'), table);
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
        for (const TBackupColumnRange& range : table.Ranges) {
            const QString name = QString::fromLatin1(table.Table);
            if (HasValueOutside(backup, rows, name, range))
                return OutOfRange(name);
            if (HasNullWhereNeeded(backup, rows, name, range))
                return BackupLacksValue(name, QString::fromLatin1(range.Column));
        }
    const QString key = rows.Key.value_or(QString());
    if (checks.OutOfRangeTable)
        if (const QString table = checks.OutOfRangeTable(backup, key, deviceType); !table.isEmpty())
            return OutOfRange(table);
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
    return CheckedRefusal(backup, {key}, handler->RestoreChecks(channelCount, deviceType), deviceType);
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
