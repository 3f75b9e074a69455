#include "backup/zanRestoreRowPlaces.h"

#include "backup/zanDownloadRows.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/text/zanLanguage.h"

#include <algorithm>

namespace {

QStringList KeyColumnsOf(const TBackupRowPlaces& places)
{
    QStringList columns;
    for (const char* column : places.Key)
        columns << QString::fromLatin1(column);
    return columns;
}

} // namespace

QString FilledText(const QString& text, const std::vector<std::pair<QChar, QString>>& values)
{
    QString filled;
    for (const QChar c : text) {
        const auto value = std::find_if(values.begin(), values.end(), [c](const auto& v) { return v.first == c; });
        filled += value == values.end() ? QString(c) : value->second;
    }
    return filled;
}

QString BackupRowKeyName(const std::vector<std::pair<QString, QVariant>>& key)
{
    QStringList parts;
    for (const auto& [column, value] : key)
        parts << column + QLatin1Char('=') + value.toString();
    return parts.join(QStringLiteral(", "));
}

QString RowTwiceRefusal(QSqlDatabase backup, const QString& key, const TBackupRowPlaces& places)
{
    const QStringList columns = KeyColumnsOf(places);
    const QString grouped = columns.join(QLatin1Char(','));
    const auto rows = BackupRows(backup,
                                 QStringLiteral("select %1, count(*) from %2 where DIndex=? group by %1 "
                                                "having count(*)>1 order by min(rowid) limit 1")
                                     .arg(grouped, QLatin1String(places.Table)),
                                 {DIndexParam(key)});
    if (rows.empty())
        return {};
    std::vector<std::pair<QString, QVariant>> row;
    for (int i = 0; i < columns.size(); ++i)
        row.emplace_back(columns[i], rows.front().value(i));
    return FilledText(GetLanguageText(QStringLiteral("other"), QStringLiteral("00430")),
                      {{QLatin1Char('%'), QLatin1String(places.Table)},
                       {QLatin1Char('#'), BackupRowKeyName(row)},
                       {QLatin1Char('$'), rows.front().value(int(columns.size())).toString()},
                       {QLatin1Char('&'), columns.join(QStringLiteral(", "))}});
}

QString RowsTwiceRefusal(QSqlDatabase backup, const QString& key, const std::vector<TBackupRowPlaces>& places)
{
    for (const TBackupRowPlaces& table : places)
        if (QString refusal = RowTwiceRefusal(backup, key, table); !refusal.isEmpty())
            return refusal;
    return {};
}

QString BackupRowMissing(const QString& table, const QString& row, const QStringList& keyColumns)
{
    return FilledText(GetLanguageText(QStringLiteral("other"), QStringLiteral("00431")),
                      {{QLatin1Char('%'), table}, {QLatin1Char('#'), row},
                       {QLatin1Char('&'), keyColumns.join(QStringLiteral(", "))}});
}
