#pragma once
// Backups of the PC's own data (no device): the IR code library, the DMX lamp library and the touch-screen
// designer's tables. A backup is a copy of the template holding every row of the kind's project tables and one
// BackupKind row naming the kind; it is built beside its target and put in place only when complete. A restore
// takes only a sound backup of its own kind and replaces the kind's project tables in one transaction, so a
// failure leaves them as they were. Values travel bound, never in statement text.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

enum class TLibraryKind { RemoteCodes, LampLibrary, TouchScreen };

// The kind's project tables in the order they are copied (parents before the rows that name them).
const QStringList& LibraryTablesOf(TLibraryKind kind);
// The same tables in the order a restore empties them.
const QStringList& LibraryDeleteOrderOf(TLibraryKind kind);

// Called after each table, for the window's progress.
using TLibraryStep = std::function<void()>;

// Every row of each table of `from` inserted into the same table of `to`, with the columns of `to`'s table
// (all of them must exist in `from`). False at the first failed select or insert, with the reason in *error.
// The caller owns the transaction.
bool CopyWholeTables(QSqlDatabase from, QSqlDatabase to, const QStringList& tables, const TLibraryStep& step = {},
                     QString* error = nullptr);

// Backs the kind's tables up into the file `path` (an existing file is replaced only when the new backup is
// complete). False when anything failed: the target is then as it was.
bool RunLibraryBackup(TLibraryKind kind, const QString& path, const TLibraryStep& step = {},
                      QString* error = nullptr);

// True when the file is a sound backup of this kind: an SQLite database readable as a whole, its one BackupKind
// row naming the kind, every column of the kind's project tables present. The reason in *error otherwise.
bool IsLibraryBackupFile(TLibraryKind kind, const QString& path, QString* error = nullptr);

enum class TLibraryRestoreResult { Succeeded, Failed, NotThisKind };

// Replaces the kind's project tables by the backup's rows. A file that is no sound backup of this kind (another
// library's, a device backup, a damaged file, one that lacks a table or column) is NotThisKind and nothing is
// deleted. `beforeCommit` runs inside the transaction after the copies; its false rolls everything back.
TLibraryRestoreResult RunLibraryRestore(TLibraryKind kind, const QString& path, const TLibraryStep& step = {},
                                        const std::function<bool()>& beforeCommit = {}, QString* error = nullptr);
