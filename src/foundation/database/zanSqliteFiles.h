#pragma once
// Every file SQLite opens, whichever database it is for (the project, a backup, the designer's, a template): the
// database, its journal, log and shared memory, and the folder it syncs. SQLite opens each by its name, blocking: a
// FIFO swapped into a file's place after the program looked at it would hold the thread for good. So SQLite's own
// open is replaced, once, by the checked open (OpenCheckedDescriptor in zanChosenFile.h): only a regular file or a
// folder is opened (and the system's random source, which SQLite reads for its seed), without waiting, and what was
// opened is looked at once more. A connection is added through here, so that no database is opened before.

#include <QSqlDatabase>
#include <QString>

// A new connection of the SQLite driver under `connectionName` (QSqlDatabase::addDatabase), with SQLite's opens
// checked from the first.
QSqlDatabase AddSqliteConnection(const QString& connectionName);
