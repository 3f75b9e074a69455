/*
 * Runs one select with its values bound in order and hands back its rows in memory, and turns a
 * column into a whole number or a byte.
 */
#include "backup/zanDownloadRows.h"

#include "foundation/text/zanError.h"

#include <QSqlError>
#include <QSqlQuery>

std::vector<QSqlRecord> BackupRows(QSqlDatabase backup, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(backup);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw EZanError(query.lastError().text());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw EZanError(query.lastError().text());
    std::vector<QSqlRecord> rows;
    while (query.next())
        rows.push_back(query.record());
    return rows;
}

int IntOf(const QSqlRecord& row, const char* column)
{
    const QVariant value = row.value(QString::fromLatin1(column));
    bool ok = false;
    // Read as a double, so that 2.9 becomes 2: the fraction is cut, not rounded.
    const double number = value.toDouble(&ok);
    return ok ? int(number) : 0;
}

quint8 ByteOf(const QSqlRecord& row, const char* column)
{
    // 300 gives 44 and -1 gives 255.
    return quint8(IntOf(row, column) & 0xFF);
}
