#pragma once
// Every file SQLite opens, whichever database it is for (the project, a backup, the designer's, a template): the
// database, its journal, log and shared memory, and the folder it syncs. SQLite opens each by its name, blocking: a
// FIFO swapped into a file's place after the program looked at it would hold the thread for good. So SQLite's own
// open is replaced, once, by the checked open (OpenCheckedDescriptor in zanChosenFile.h): only a regular file or a
// folder is opened (and the system's random source, which SQLite reads for its seed), without waiting, and what was
// opened is looked at once more. A connection is added through here, so that no database is opened before.
// SQLite's writes are watched too: where one fails (a full disk), SQLite says only "database or disk is full", so
// the file and the system's reason are kept for the work that meets the failure to name them.

#include <QSqlDatabase>
#include <QString>
#include <optional>

// A new connection of the SQLite driver under `connectionName` (QSqlDatabase::addDatabase), with SQLite's opens
// checked from the first.
QSqlDatabase AddSqliteConnection(const QString& connectionName);

// A write SQLite's files failed on: the file and the system's error (ENOSPC for a write that took nothing).
struct TSqliteWriteFailure {
    QString Path;
    int Error = 0;
};
// The last write failure of this thread since ForgetSqliteWriteFailure; nullopt when none.
std::optional<TSqliteWriteFailure> LastSqliteWriteFailure();
void ForgetSqliteWriteFailure();
// Whether that failure was a write of `file` (a database SQLite fills) or of what SQLite keeps beside it.
bool SqliteWriteFailedOn(const QString& file);
// Why SQLite could not write `file`, as other/06100 naming `shownAs` (the file it becomes): the system's reason where a
// write of it failed since ForgetSqliteWriteFailure (a full disk), else SQLite's own words.
QString CannotWriteDatabase(const QString& file, const QString& shownAs, const QString& sqliteWords);
