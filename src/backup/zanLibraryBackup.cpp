/*
 * Copies a library page's tables from the project's database into a backup file and back, and
 * checks a file before it is restored. The handler registered for the page names the kind and its
 * tables; backup, check and restore each look it up first and fail without one. A backup writes
 * its kind row and then the tables in one transaction on the file being built. A restore checks
 * the snapshot, then empties and refills the project's tables in one transaction on
 * PublicConnection, so a failed step is rolled back.
 */
#include "backup/zanLibraryBackup.h"

#include "backup/zanBackupBuildingFile.h"
#include "backup/zanBackupDatabase.h"
#include "backup/zanBackupSnapshot.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/program/zanWholeFile.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <map>

namespace {

// The map is built on the first call, so a registration that runs during static initialisation
// finds it constructed.
std::map<TLibraryPage, TLibraryBackupHandler>& LibraryHandlers()
{
    static std::map<TLibraryPage, TLibraryBackupHandler> handlers;
    return handlers;
}

// The result is false whatever the reason, so a caller can return the call directly or put it on
// the right of an ||. A null `error` drops the reason.
bool FailLibraryCopy(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// The columns of the table on that connection, in their order; empty when there is no such table.
QStringList LibraryColumnsOf(QSqlDatabase db, const QString& table)
{
    const QSqlRecord record = db.record(table);
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    return columns;
}

// The destination decides the columns: one the source lacks makes the select fail, one only the
// source has is left behind. The select and the insert share one column list, so values can be
// bound by position: columns A and B give "insert into T (A,B) values (?,?)". Rows inserted before
// a failure stay until the caller rolls back.
bool CopyOneWholeTable(QSqlDatabase from, QSqlDatabase to, const QString& table, QString* error)
{
    const QStringList columns = LibraryColumnsOf(to, table);
    if (columns.isEmpty())
        return FailLibraryCopy(error, QStringLiteral("no table %1").arg(table));
    QSqlQuery select(from);
    // The rows are read once from first to last, so the result need not be kept for moving back.
    select.setForwardOnly(true);
    if (!select.exec(QStringLiteral("select %1 from %2").arg(columns.join(QLatin1Char(',')), table)))
        return FailLibraryCopy(error, table + QStringLiteral(": ") + select.lastError().text());
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery insert(to);
    if (!insert.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))))
        return FailLibraryCopy(error, table + QStringLiteral(": ") + insert.lastError().text());
    while (select.next()) {
        for (int i = 0; i < columns.size(); ++i)
            insert.bindValue(i, select.value(i));
        if (!insert.exec())
            return FailLibraryCopy(error, table + QStringLiteral(": ") + insert.lastError().text());
    }
    return true;
}

// IsLibraryBackupOf accepts exactly one row here, so this may run only once for each backup.
bool RecordLibraryKind(QSqlDatabase backup, const TLibraryBackupHandler& handler, QString* error)
{
    QSqlQuery insert(backup);
    insert.prepare(QStringLiteral("insert into BackupKind (Kind) values (?)"));
    insert.addBindValue(handler.KindName);
    return insert.exec() || FailLibraryCopy(error, insert.lastError().text());
}

// A backup of the kind, on the restore's checked copy (readable as a whole, no code of its own): its one
// BackupKind row naming the kind, and every column the project's tables of the kind have, each a table. Only
// reads.
bool IsLibraryBackupOf(QSqlDatabase backup, const TLibraryBackupHandler& handler, QString* error)
{
    QSqlQuery query(backup);
    if (!query.exec(QStringLiteral("select Kind from BackupKind")))
        return FailLibraryCopy(error, QStringLiteral("the file records no kind of backup"));
    QStringList kinds;
    while (query.next())
        kinds << query.value(0).toString();
    // The whole list is compared: no row, a second row or another name refuses the file. The name
    // must match in case too, unlike the table and column names below.
    if (kinds != QStringList{handler.KindName})
        return FailLibraryCopy(error, QStringLiteral("the file is a backup of %1").arg(kinds.join(QLatin1Char(','))));
    const QStringList tables = backup.tables(QSql::Tables);
    for (const QString& table : handler.Tables) {
        if (!tables.contains(table, Qt::CaseInsensitive))
            return FailLibraryCopy(error, QStringLiteral("the file holds no table %1").arg(table));
        const QStringList have = LibraryColumnsOf(backup, table);
        // Only columns the project has are required; further ones in the backup pass, as the copy
        // doesn't select them.
        for (const QString& column : LibraryColumnsOf(PublicConnection, table))
            if (!have.contains(column, Qt::CaseInsensitive))
                return FailLibraryCopy(error, QStringLiteral("%1 lacks %2").arg(table, column));
    }
    return true;
}

// The page's handler, or the reason there is none in *error.
const TLibraryBackupHandler* HandlerOrFail(TLibraryPage page, QString* error)
{
    const TLibraryBackupHandler* handler = BackupHandlerOf(page);
    if (!handler)
        FailLibraryCopy(error, QStringLiteral("no backup is registered for library page %1").arg(int(page)));
    return handler;
}

} // namespace

// A later registration overwrites the handler in place, so a pointer from BackupHandlerOf stays
// valid but then shows the new content.
void RegisterBackupHandler(TLibraryPage page, const TLibraryBackupHandler& handler)
{
    LibraryHandlers()[page] = handler;
}

const TLibraryBackupHandler* BackupHandlerOf(TLibraryPage page)
{
    const auto found = LibraryHandlers().find(page);
    return found == LibraryHandlers().end() ? nullptr : &found->second;
}

const QStringList& LibraryTablesOf(TLibraryPage page)
{
    // Gives the returned reference something lasting to refer to when the page has no handler.
    static const QStringList none;
    const TLibraryBackupHandler* handler = BackupHandlerOf(page);
    return handler ? handler->Tables : none;
}

// Tables are filled in list order, stopping at the first failure. `step` may be empty; otherwise
// it runs after each finished table, so three tables give three calls. The transaction is the
// caller's.
bool CopyWholeTables(QSqlDatabase from, QSqlDatabase to, const QStringList& tables, const TLibraryStep& step,
                     QString* error)
{
    for (const QString& table : tables) {
        if (!CopyOneWholeTable(from, to, table, error))
            return false;
        if (step)
            step();
    }
    return true;
}

// `backup` must be open and already hold BackupKind and the kind's tables, since only rows are
// written here.
bool FillLibraryBackup(TLibraryPage page, QSqlDatabase backup, const QString& target, const TLibraryStep& step,
                       QString* error)
{
    const TLibraryBackupHandler* handler = HandlerOrFail(page, error);
    if (!handler)
        return false;
    if (!backup.transaction())
        return FailLibraryCopy(error, CannotWriteFile(target, backup.lastError().text()));
    if (RecordLibraryKind(backup, *handler, error)
        && CopyWholeTables(PublicConnection, backup, handler->Tables, step, error))
        return CommitBackup(backup, target, error);
    // Reached when the kind row or a table failed; a failed commit has already returned through
    // CommitBackup.
    backup.rollback();
    return false;
}

bool RunLibraryBackup(TLibraryPage page, const QString& path, const TLibraryStep& step, QString* error)
{
    // Looking the handler up first keeps a page without one from starting a building file.
    return HandlerOrFail(page, error)
           && BuildBackupDatabase(
               path, [&](QSqlDatabase backup) { return FillLibraryBackup(page, backup, path, step, error); }, error);
}

bool IsLibraryBackupFile(TLibraryPage page, const QString& path, QString* error)
{
    // The temporary snapshot lives until the call returns, so it outlasts the check that reads it.
    return IsLibraryBackupFile(page, TBackupSnapshot(path), error);
}

bool IsLibraryBackupFile(TLibraryPage page, const TBackupSnapshot& backup, QString* error)
{
    const TLibraryBackupHandler* handler = HandlerOrFail(page, error);
    if (!handler)
        return false;
    if (!backup.IsSound())
        return FailLibraryCopy(error, backup.NotSoundReason());
    TBackupConnection copy(backup.Path(), QStringLiteral("library-check:") + backup.Path(), TBackupAccess::ReadOnly);
    return copy.Open(error) && IsLibraryBackupOf(copy.Database(), *handler, error);
}

TLibraryRestoreResult RunLibraryRestore(TLibraryPage page, const QString& path, const TLibraryStep& step,
                                        const std::function<bool()>& beforeCommit, QString* error)
{
    return RunLibraryRestore(page, TBackupSnapshot(path), step, beforeCommit, error);
}

// NotThisKind is returned before anything in the project is touched; Failed means the transaction
// couldn't start or was rolled back.
TLibraryRestoreResult RunLibraryRestore(TLibraryPage page, const TBackupSnapshot& snapshot, const TLibraryStep& step,
                                        const std::function<bool()>& beforeCommit, QString* error)
{
    if (!IsLibraryBackupFile(page, snapshot, error))
        return TLibraryRestoreResult::NotThisKind;
    // Can't be null here: the check above succeeds only for a page with a handler.
    const TLibraryBackupHandler& handler = *BackupHandlerOf(page);
    TBackupConnection backup(snapshot.Path(), QStringLiteral("library-restore:") + snapshot.Path(),
                             TBackupAccess::ReadOnly);
    if (!backup.Open(error))
        return TLibraryRestoreResult::NotThisKind;
    if (!PublicConnection.transaction()) {
        FailLibraryCopy(error, PublicConnection.lastError().text());
        return TLibraryRestoreResult::Failed;
    }
    bool done = true;
    // Deleting may need another order than inserting: with Tables A, B and DeleteOrder B, A, B is
    // emptied first but A is filled first. A table missing from a non-empty DeleteOrder would keep
    // its old rows beside the restored ones.
    for (const QString& table : handler.DeleteOrder.isEmpty() ? handler.Tables : handler.DeleteOrder) {
        QSqlQuery clear(PublicConnection);
        done = clear.exec(QStringLiteral("delete from %1").arg(table))
               || FailLibraryCopy(error, table + QStringLiteral(": ") + clear.lastError().text());
        if (!done)
            break;
    }
    // `beforeCommit` runs once every table is refilled but while the change can still be undone;
    // returning false from it rolls the restore back.
    done = done && CopyWholeTables(backup.Database(), PublicConnection, handler.Tables, step, error)
           && (!beforeCommit || beforeCommit()) && PublicConnection.commit();
    if (!done) {
        PublicConnection.rollback();
        return TLibraryRestoreResult::Failed;
    }
    return TLibraryRestoreResult::Succeeded;
}
