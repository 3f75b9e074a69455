#pragma once
// The checks of a device backup before the restore writes anything into a device: the file is readable as a
// whole, and everything the kind's writes read is there and in range. Each kind's writes live in its family
// (devices/<family>/backup) and reach the restore through its handler (zanBackupHandlers.h).

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

struct TBackupTableRanges;
struct TRestoreChecks;

// Why the backup file cannot be read as a whole, or an empty text: it holds code of its own, which reading it
// would run (BackupSchemaRefusal of zanBackupSchema.h, checked first), or it is damaged (other/00394 with SQLite's
// words: a damaged, truncated or zeroed file). Reads every page of the file and writes nothing; a restore's own copy
// that was checked so when it was taken (IsCheckedBackupCopy of zanBackupSnapshot.h) is not read again.
QString BackupFileDamage(QSqlDatabase backup);

// Why the backup cannot be restored into a device of this kind, or an empty text: the checks the kind's handler
// gives (zanBackupHandlers.h, zanRestoreChecks.h): every table and column the restore reads is present
// (other/00395), every value it sends fits the field it is written to and the kind's own checks passed
// (other/00403 naming table, row, column and what the field takes), a value wherever the restore sends one
// (other/00399 naming table, row and column); a select that fails gives other/00396 with the database's words. Only
// reads the backup, and no table of a file that holds code of its own (BackupSchemaRefusal, the first refusal, but
// on a restore's own copy, whose schema was checked when it was taken); a kind without checks passes.
QString BackupRestoreRefusal(QSqlDatabase backup, const QString& key, int channelCount, quint8 deviceArea,
                             quint16 deviceType);

// The same checks for a backup whose tables hold the rows of one device and no DIndex (a logic controller's day
// type): every row of each table is checked, and every table named in `checks` must be readable from its first
// row to its last (other/00396 otherwise). `key` handed to the kind's own checks is empty.
QString WholeBackupRefusal(QSqlDatabase backup, const TRestoreChecks& checks, quint16 deviceType);

// other/00399: the column of the row (named by its key, "ChnsIndex=3") holds no value where the restore needs
// one, or the row the restore reads it from is not there (for the kinds' own checks).
QString BackupLacksValue(const QString& table, const QString& column, const QString& row);
// other/00403: the column of the row (named by its key, "ChnsIndex=3") holds a value its field cannot take as it
// is; `allowed` says what it takes (BackupFieldForm of zanRestoreFields.h, or the kind's own words).
QString BackupValueOutside(const QString& table, const QString& column, const QString& row, const QString& allowed);

// How the refusals name the table's row of that rowid: its key columns in the file (without DIndex) with their
// values, "ChnsIndex=3". May throw EZanError when a select fails.
QString BackupRowNamed(QSqlDatabase backup, const QString& table, qint64 rowID);

// The fields of the table checked on the device's rows as BackupRestoreRefusal checks them, for a kind's own
// checks whose limits the file itself sets (a module's zone count): the refusal, or an empty text. May throw
// EZanError when a select fails.
QString BackupFieldRefusal(QSqlDatabase backup, const QString& key, const TBackupTableRanges& table);
