#pragma once
// Every file SQLite opens, whichever database it is for (the project, a backup, the designer's, a template): the
// database, its journal, log and shared memory, and the folder it syncs. SQLite opens each by its name, blocking: a
// FIFO swapped into a file's place after the program looked at it would hold the thread for good. So SQLite's own
// open is replaced, once, by the checked open (OpenCheckedDescriptor in zanChosenFile.h): only a regular file or a
// folder is opened (and the system's random source, which SQLite reads for its seed), without waiting, and what was
// opened is looked at once more. A connection is added through here, so that no database is opened before.
// SQLite's writes are watched too: where one fails (a full disk), SQLite says only "database or disk is full", so
// the work that fills a file being built (FillBuildingDatabase) names the file and the system's reason instead.

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

class TWholeFileWriter;

// A new connection of the SQLite driver under `connectionName` (QSqlDatabase::addDatabase), with SQLite's opens
// checked from the first.
QSqlDatabase AddSqliteConnection(const QString& connectionName);

// Has SQLite fill the database file `building` builds (zanWholeFile.h): `fill` is given the file's name, and says why
// it failed in *error. Where a write of that file, or of what SQLite keeps beside it, failed meanwhile (a full disk),
// *error is other/06100 naming the writer's target and the system's reason instead. False when the file cannot be
// made or `fill` fails; the caller puts the file in place.
bool FillBuildingDatabase(TWholeFileWriter& building, const std::function<bool(const QString& path)>& fill,
                          QString* error);

// How many writes of SQLite's files failed so far on this thread: a mark to ask about the failures after it.
quint64 SqliteWriteFailureCount();
// A write of SQLite's files that failed: the file, and the system's reason.
struct TSqliteWriteFailureOn {
    QString Path;
    QString Reason;
};
// The last failed write since `mark` (SqliteWriteFailureCount) when it was one of the database `file` or of what
// SQLite keeps beside it (its journal, log or shared memory); nothing otherwise.
std::optional<TSqliteWriteFailureOn> SqliteWriteFailureOn(const QString& file, quint64 mark);
