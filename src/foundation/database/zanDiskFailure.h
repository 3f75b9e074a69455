#pragma once
// A database write that failed for the disk it is on rather than for the statement: the disk is full, it gave an I/O
// error, or a file SQLite keeps (the database, its journal, log or shared memory) cannot be opened or written. Such a
// failure is said as a failure of the disk, naming the system's reason where one write of the files told it
// (zanSqliteFiles), never as a damaged file or a silent device.

#include <QString>

class QSqlError;

// SQLite's own words for a failed statement (Qt's text adds its driver's).
QString SqliteReason(const QSqlError& error);
// Whether the statement failed for the disk: SQLite's code says full, I/O error, cannot open, or read-only. A
// statement's own fault (a constraint, a bad statement, a busy database) is none.
bool IsDiskFailure(const QSqlError& error);
// Why a write of the database `file` failed for the disk: the system's reason for the last write of its files that
// failed since `mark` (SqliteWriteFailureCount), else SQLite's.
QString DiskFailureReason(const QString& file, const QSqlError& error, quint64 mark);
