#pragma once
// Reading a backup for the restore: the rows of one select on the backup's connection, every value bound, and
// the whole numbers of a row. A select that fails throws EZanError with the database's text.

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <vector>

std::vector<QSqlRecord> BackupRows(QSqlDatabase backup, const QString& sql, const QVariantList& values);
// The column as a whole number; 0 for a null or a text that is no number.
int IntOf(const QSqlRecord& row, const char* column);
// The column's value as one byte (the low byte).
quint8 ByteOf(const QSqlRecord& row, const char* column);
