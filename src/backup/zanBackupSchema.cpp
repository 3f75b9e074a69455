#include "backup/zanBackupSchema.h"

#include "backup/zanDownloadRows.h"
#include "backup/zanRefusalText.h"
#include "backup/zanSchemaStatement.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"

#include <QSqlRecord>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace {

// A row of sqlite_master as the file holds it.
struct TSchemaEntry {
    QString Type;
    QString Name;
    QString Sql;
};

// The words of other/00471 to 00478 that name what an entry holds, its names cut as a refusal shows them.
QString Held(const QString& words, const QString& name, const QString& column = {})
{
    return FillRefusal(words, {{QLatin1Char('%'), CutForRefusal(name)}, {QLatin1Char('&'), CutForRefusal(column)}});
}

// An entry of no kind this program writes, named as the file names it.
QString OddEntry(const QString& name)
{
    return Held(GetLanguageText(QStringLiteral("other"), QStringLiteral("00478")), name);
}

// The refusal of a file holding code of its own (other/00470). Never empty, so that no caller takes it for a pass,
// whatever texts are open.
QString HoldsCode(const QString& held, const QString& name)
{
    const QString refusal =
        FillRefusal(GetLanguageText(QStringLiteral("other"), QStringLiteral("00470")), {{QLatin1Char('%'), held}});
    return refusal.isEmpty() ? QStringLiteral("The backup file holds code of its own: ") + CutForRefusal(name)
                             : refusal;
}

// The first value of `column` among the rows of the pragma on the table or index `name` that `wanted` takes;
// empty for none. The pragma runs as a statement of its own with the name quoted (as a table-valued function
// it would take time growing with the whole schema, each time). Throws EZanError when it fails.
QString FirstOfPragma(QSqlDatabase backup, const char* pragma, const QString& name,
                      const std::function<bool(const QSqlRecord&)>& wanted, const char* column)
{
    for (const QSqlRecord& row : BackupRows(
             backup, QStringLiteral("pragma %1(%2)").arg(QLatin1String(pragma), QuotedSqlName(name)), {}))
        if (wanted(row))
            return row.value(QLatin1String(column)).toString();
    return {};
}

// What a table's statement holds that runs, if anything: a CHECK constraint (its word, which no name or text can
// hide) or a generated column (as SQLite itself read the statement; a generated column needs the word AS, so only
// a table whose statement holds it is asked about).
std::optional<QString> TableCode(QSqlDatabase backup, const TSchemaStatement& table)
{
    if (table.Words.contains(QLatin1String("CHECK")))
        return Held(GetLanguageText(QStringLiteral("other"), QStringLiteral("00475")), table.Name);
    if (!table.Words.contains(QLatin1String("AS")))
        return std::nullopt;
    const QString generated = FirstOfPragma(
        backup, "table_xinfo", table.Name,
        [](const QSqlRecord& column) {
            const int hidden = column.value(QStringLiteral("hidden")).toInt();
            return hidden == 2 || hidden == 3;
        },
        "name");
    if (generated.isEmpty())
        return std::nullopt;
    return Held(GetLanguageText(QStringLiteral("other"), QStringLiteral("00474")), table.Name, generated);
}

// What an index's statement holds that runs, if anything: a condition (a partial index) or an expression among its
// keys (SQLite is asked only when the statement's keys are not plainly column names).
std::optional<QString> IndexCode(QSqlDatabase backup, const TSchemaStatement& index)
{
    if (index.Words.contains(QLatin1String("WHERE")))
        return Held(GetLanguageText(QStringLiteral("other"), QStringLiteral("00477")), index.Name);
    if (index.PlainKeys)
        return std::nullopt;
    const QString expression = FirstOfPragma(
        backup, "index_xinfo", index.Name,
        [](const QSqlRecord& key) {
            return key.value(QStringLiteral("key")).toInt() == 1 && key.value(QStringLiteral("cid")).toInt() == -2;
        },
        "key");
    if (expression.isEmpty())
        return std::nullopt;
    return Held(GetLanguageText(QStringLiteral("other"), QStringLiteral("00476")), index.Name);
}

// What the entry holds that runs when the file is read or checked, worded for the refusal; nothing for a plain
// table or an index of plain columns. SQLite itself refuses a schema whose entry's type or name is not what its
// statement makes (a damaged file), so the program's lookups by type and name see what SQLite made.
std::optional<QString> RunnableCode(QSqlDatabase backup, const TSchemaEntry& entry)
{
    // An index SQLite made for a table's key or "unique": the table's statement says what it holds.
    if (entry.Sql.trimmed().isEmpty())
        return entry.Type == QLatin1String("index") ? std::nullopt : std::optional(OddEntry(entry.Name));
    const TSchemaStatement statement = ReadSchemaStatement(entry.Sql);
    switch (statement.Kind) {
    case TSchemaStatementKind::View:
        return Held(GetLanguageText(QStringLiteral("other"), QStringLiteral("00471")), statement.Name);
    case TSchemaStatementKind::Trigger:
        return Held(GetLanguageText(QStringLiteral("other"), QStringLiteral("00472")), statement.Name);
    case TSchemaStatementKind::VirtualTable:
        return Held(GetLanguageText(QStringLiteral("other"), QStringLiteral("00473")), statement.Name);
    case TSchemaStatementKind::Table:
        return TableCode(backup, statement);
    case TSchemaStatementKind::Index:
        return IndexCode(backup, statement);
    case TSchemaStatementKind::Other:
        break;
    }
    // Nothing this program writes, and nothing this reading understands: refused rather than guessed at.
    return OddEntry(entry.Name);
}

} // namespace

QString BackupSchemaRefusal(QSqlDatabase backup)
{
    try {
        for (const QSqlRecord& row :
             BackupRows(backup, QStringLiteral("select type, name, sql from sqlite_master order by rowid"), {})) {
            const TSchemaEntry entry{row.value(0).toString(), row.value(1).toString(), row.value(2).toString()};
            if (const std::optional<QString> held = RunnableCode(backup, entry))
                return HoldsCode(*held, entry.Name);
        }
    } catch (const std::exception& error) {
        // A schema SQLite cannot read (or a pragma that fails on it) is a damaged file.
        return GetLanguageText(QStringLiteral("other"), QStringLiteral("00394"))
            .replace(QLatin1Char('%'), ExceptionMessage(error));
    }
    return {};
}
