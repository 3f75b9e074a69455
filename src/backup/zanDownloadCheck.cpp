// The check of a backup before the restore writes anything: a backup file comes from outside, and a value that
// does not fit where it goes would be cut to a byte or laid outside a table.
#include "backup/zanDownload.h"

#include "backup/zanBackupHandlers.h"
#include "backup/zanBackupSchema.h"
#include "backup/zanBackupSnapshot.h"
#include "backup/zanDownloadRows.h"
#include "backup/zanRefusalText.h"
#include "backup/zanRestoreFields.h"
#include "backup/zanRestoreChecks.h"
#include "backup/zanRestoreDeviceKey.h"
#include "backup/zanRestoreRowPlaces.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <exception>
#include <map>
#include <optional>

namespace {

// The rows a check reads: those of one device (DIndex = the key), or every row of a backup without DIndex.
struct TCheckedRows {
    std::optional<QString> Key;

    QString Where() const { return Key ? QStringLiteral("DIndex=?") : QStringLiteral("1"); }
    QVariantList Values() const { return Key ? QVariantList{DIndexParam(*Key)} : QVariantList{}; }
};

// Whether a row is one the restore sends the column from, as a value of the row (1 or 0, never null).
QString OnSentRows(const TBackupColumnRange& range)
{
    return range.SentRows.isEmpty() ? QStringLiteral("1") : QStringLiteral("((%1) is true)").arg(range.SentRows);
}

// The columns that name a row of the table in a refusal: the ones the kind declared, else the table's own key in
// the file (its primary key or first unique index without DIndex, else DIndex or its integer key, else rowid).
// Names read from the file: they only ever reach SQL through QuotedSqlName.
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

// How a refusal names a row: its key columns with their values as SQL writes them (a long name or text cut short).
QString RowName(QSqlDatabase backup, const TBackupTableRanges& table, qint64 rowID)
{
    const QStringList key = RowKeyColumns(backup, table);
    QStringList quoted;
    for (const QString& column : key)
        quoted << QStringLiteral("quote(%1)").arg(QuotedSqlName(column));
    const auto rows = BackupRows(backup,
                                 QStringLiteral("select %1 from %2 where rowid=?")
                                     .arg(quoted.join(QLatin1Char(',')), QString::fromLatin1(table.Table)),
                                 {rowID});
    QStringList parts;
    for (int i = 0; i < key.size() && !rows.empty(); ++i)
        parts << CutForRefusal(key[i]) + QLatin1Char('=') + CutForRefusal(rows.front().value(i).toString());
    return parts.join(QStringLiteral(", "));
}

// What the rows of a table hold against one of its fields, each as the first row (in rowid order): a value that
// does not fit it, and a row the restore sends the column from that holds no value where one is needed.
struct TFieldFinding {
    std::optional<qint64> Outside;
    std::optional<qint64> LacksValue;
};

// Every field of the table (declared in one or more parts of the checks) checked on one read of its rows.
class TTableFindings {
public:
    void Add(const TBackupColumnRange& field) { fields_.push_back(&field); }

    // Reads the rows once, each value where it stands in the select rather than as a record of its own. Throws
    // EZanError when the select fails.
    void Read(QSqlDatabase backup, const TCheckedRows& rows, const QString& table)
    {
        QStringList values{QStringLiteral("rowid")};
        for (const TBackupColumnRange* field : fields_)
            values << QStringLiteral("typeof(%1)").arg(QLatin1String(field->Column)) << QLatin1String(field->Column)
                   << OnSentRows(*field);
        QSqlQuery query(backup);
        query.setForwardOnly(true);
        if (!query.prepare(QStringLiteral("select %1 from %2 where %3 order by rowid")
                               .arg(values.join(QLatin1Char(',')), table, rows.Where())))
            throw EZanError(query.lastError().text());
        for (const QVariant& value : rows.Values())
            query.addBindValue(value);
        if (!query.exec())
            throw EZanError(query.lastError().text());
        findings_.assign(fields_.size(), {});
        while (query.next())
            for (std::size_t i = 0; i < fields_.size(); ++i) {
                const int at = 1 + 3 * int(i);
                if (!findings_[i].Outside && query.value(at + 2).toInt() != 0)
                    Check(*fields_[i], query.value(at).toString(), query.value(at + 1), query.value(0).toLongLong(),
                          findings_[i]);
            }
        // A value that cannot be read ends the rows early.
        if (query.lastError().isValid())
            throw EZanError(query.lastError().text());
        read_ = true;
    }

    bool IsRead() const { return read_; }

    const TFieldFinding& Of(const TBackupColumnRange& field) const
    {
        return findings_[std::size_t(std::find(fields_.begin(), fields_.end(), &field) - fields_.begin())];
    }

private:
    static void Check(const TBackupColumnRange& field, const QString& storageClass, const QVariant& value,
                      qint64 rowID, TFieldFinding& finding)
    {
        if (storageClass == QLatin1String("null")) {
            // A joined text that is not there is no list of pieces either.
            if (field.Field == TBackupField::Joined && field.Null == TBackupNull::Refused)
                finding.Outside = rowID;
            if (!finding.LacksValue && field.Null == TBackupNull::Refused)
                finding.LacksValue = rowID;
        } else if (!FitsBackupField(field, storageClass, value)) {
            finding.Outside = rowID;
        }
    }

    std::vector<const TBackupColumnRange*> fields_;
    std::vector<TFieldFinding> findings_;
    bool read_ = false;
};

// The refusal of one field as its table's read found it: the first row whose value does not fit (other/00403),
// else the lack of a value where the restore needs one (other/00399); empty when the field is sound.
QString FieldRefusal(QSqlDatabase backup, const TBackupTableRanges& table, const TBackupColumnRange& field,
                     const TFieldFinding& finding)
{
    const QString name = QString::fromLatin1(table.Table);
    const QString column = QString::fromLatin1(field.Column);
    if (finding.Outside)
        return BackupValueOutside(name, column, RowName(backup, table, *finding.Outside), BackupFieldForm(field));
    return finding.LacksValue ? BackupLacksValue(name, column, RowName(backup, table, *finding.LacksValue)) : QString();
}

// The first field of the parts, in their order, whose values the restore cannot send; each table is read once,
// when a field of it is first reached, for every field the parts declare of it.
QString FieldsRefusal(QSqlDatabase backup, const TCheckedRows& rows, const std::vector<TBackupTableRanges>& parts)
{
    std::map<QString, TTableFindings> tables;
    for (const TBackupTableRanges& part : parts)
        for (const TBackupColumnRange& field : part.Ranges)
            tables[QString::fromLatin1(part.Table)].Add(field);
    for (const TBackupTableRanges& part : parts) {
        const QString name = QString::fromLatin1(part.Table);
        TTableFindings& table = tables[name];
        for (const TBackupColumnRange& field : part.Ranges) {
            if (!table.IsRead())
                table.Read(backup, rows, name);
            if (QString refusal = FieldRefusal(backup, part, field, table.Of(field)); !refusal.isEmpty())
                return refusal;
        }
    }
    return {};
}

// The columns of the tables as the backup has them (none of a table it lacks), each table's read once a check. A
// view of that name is no table: reading it would run the file's own select.
class TTableColumns {
public:
    explicit TTableColumns(QSqlDatabase backup) : backup_(backup) {}

    const QSet<QString>& Of(const QString& table)
    {
        const QString name = table.toLower();
        if (const auto found = columns_.find(name); found != columns_.end())
            return found->second;
        QSet<QString>& columns = columns_[name];
        for (const QSqlRecord& row :
             BackupRows(backup_,
                        QStringLiteral("select name from pragma_table_info(?) where exists (select 1 from sqlite_master "
                                       "where type='table' and name=? collate nocase)"),
                        {table, table}))
            columns.insert(row.value(0).toString().toLower());
        return columns;
    }

private:
    QSqlDatabase backup_;
    std::map<QString, QSet<QString>> columns_;
};

// The first table or column the restore reads that the backup lacks, as other/00395 says it; empty when none.
QString MissingColumn(TTableColumns& columnsOf, const std::vector<TBackupTableRanges>& tables)
{
    for (const TBackupTableRanges& table : tables) {
        const QString name = QString::fromLatin1(table.Table);
        const QSet<QString>& columns = columnsOf.Of(name);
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
    for (const TBackupRowPlaces& table : checks.Places)
        if (const QString name = QString::fromLatin1(table.Table); !names.contains(name))
            names << name;
    return names;
}

// The first table the restore reads with a row whose device key is empty, as other/00399 says it; empty when
// none. Such a row is no device's: the restore would pass over it (a backup whose device row lost its key
// would send zeros), so the file is refused like any other empty cell.
QString EmptyDeviceKey(QSqlDatabase backup, TTableColumns& columnsOf, const TRestoreChecks& checks)
{
    const QString key = QStringLiteral("DIndex");
    for (const QString& table : TablesOf(checks)) {
        if (!columnsOf.Of(table).contains(key.toLower()))
            continue;
        const auto rows = BackupRows(backup,
                                     QStringLiteral("select rowid from %1 where %2 is null or trim(%2)='' "
                                                    "order by rowid limit 1")
                                         .arg(table, key),
                                     {});
        if (!rows.empty())
            return BackupLacksValue(table, key, BackupRowNamed(backup, table, rows.front().value(0).toLongLong()));
    }
    return {};
}

// Reads every value of the tables as the restore's "select *" will, so a value that cannot be read stops the
// restore here (BackupRows throws) rather than after its first writes.
void ReadWholeTables(QSqlDatabase backup, const TRestoreChecks& checks)
{
    for (const QString& table : TablesOf(checks))
        BackupRows(backup, QStringLiteral("select * from %1").arg(table), {});
}

QString RefusalOf(QSqlDatabase backup, const TCheckedRows& rows, const TRestoreChecks& checks, quint16 deviceType)
{
    // The fields of the values first, then the places of the key columns: each table is read once for both.
    std::vector<TBackupTableRanges> fields = checks.Ranges;
    for (TBackupTableRanges& places : PlaceFields(checks.Places, checks.Ranges))
        fields.push_back(std::move(places));
    TTableColumns columnsOf(backup);
    if (QString missing = MissingColumn(columnsOf, checks.TextColumns); !missing.isEmpty())
        return missing;
    if (QString missing = MissingColumn(columnsOf, fields); !missing.isEmpty())
        return missing;
    if (!rows.Key)
        ReadWholeTables(backup, checks);
    else if (QString empty = EmptyDeviceKey(backup, columnsOf, checks); !empty.isEmpty())
        return empty;
    else if (QString foreign = ForeignDeviceRowsRefusal(backup, *rows.Key, TablesOf(checks)); !foreign.isEmpty())
        return foreign;
    if (QString refusal = FieldsRefusal(backup, rows, fields); !refusal.isEmpty())
        return refusal;
    if (QString twice = RowsTwiceRefusal(backup, rows.Where(), rows.Values(), checks.Places); !twice.isEmpty())
        return twice;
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
    // Reading the tables would run what the file's schema holds: a file holding code of its own goes no further
    // (a restore's own copy had its schema checked when it was taken).
    if (!IsCheckedBackupCopy(backup.databaseName()))
        if (QString refusal = BackupSchemaRefusal(backup); !refusal.isEmpty())
            return refusal;
    try {
        return RefusalOf(backup, rows, checks, deviceType);
    } catch (const std::exception& error) {
        return UnreadableBackupText(ExceptionMessage(error));
    }
}

} // namespace

QString BackupLacksValue(const QString& table, const QString& column, const QString& row)
{
    // The row's values come from the file: put in last, so that nothing in them is taken for a placeholder.
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00399"))
        .replace(QLatin1Char('&'), column)
        .replace(QLatin1Char('%'), table)
        .replace(QLatin1Char('#'), row);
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

QString BackupRowNamed(QSqlDatabase backup, const QString& table, qint64 rowID)
{
    const QByteArray name = table.toLatin1();
    return RowName(backup, {name.constData(), {}}, rowID);
}

QString BackupFieldRefusal(QSqlDatabase backup, const QString& key, const TBackupTableRanges& table)
{
    return FieldsRefusal(backup, {key}, {table});
}

QString BackupFileDamage(QSqlDatabase backup)
{
    // A restore's own copy was checked whole when it was taken, and nothing has changed it since.
    if (IsCheckedBackupCopy(backup.databaseName()))
        return {};
    // The full check computes what the file's schema holds: a file holding code of its own is refused before it.
    if (QString refusal = BackupSchemaRefusal(backup); !refusal.isEmpty())
        return refusal;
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

