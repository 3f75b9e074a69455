/*
 * Sorts failed SQLite statements into disk failures and others by result code, and words the
 * reason, preferring a recorded write failure to SQLite's message.
 */
#include "foundation/database/zanDiskFailure.h"

#include "foundation/database/zanSqliteFiles.h"

#include <QSqlError>
#include <sqlite3.h>

QString SqliteReason(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

bool IsDiskFailure(const QSqlError& error)
{
    // The driver gives SQLite's result code; an extended one keeps the primary code in its low byte.
    bool isNumber = false;
    // Extended code 778, a failed write, & 0xFF gives 10, SQLITE_IOERR, so one case covers the I/O
    // variants.
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xFF;
    if (!isNumber)
        return false;
    switch (code) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
        return true;
    default:
        return false;
    }
}

QString DiskFailureReason(const QString& file, const QSqlError& error, quint64 mark)
{
    if (const std::optional<TSqliteWriteFailureOn> write = SqliteWriteFailureOn(file, mark))
        return write->Reason;
    return SqliteReason(error);
}
