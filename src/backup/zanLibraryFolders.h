#pragma once
// The backups of a library page whose handler carries folders of the user's data beside its tables: a folder
// <dir>/<name>/ holding <name>.db (the page's library backup) and a copy of each folder under its name in the
// backup. Folder copies follow no symbolic link and take only plain names, so they stay inside the backup folder
// and the user's data folder. Both runs stage the folder copies beside their targets and put them in place only
// when everything else succeeded: a failed backup leaves the earlier one, a failed restore leaves the tables and
// the folders as they were. A restore puts its copies in place through the handler's journal
// (TLibraryFolderJournal), which records the moves in the tables' transaction and does them after its commit, so
// that a restore stopped anywhere leaves, after the program's next start, the tables and folders all old or all
// restored.

#include "backup/zanLibraryBackup.h"

#include <QString>

// A name usable as one component of a path: not empty, no separator, not "." or "..", no control character.
bool IsPlainFileName(const QString& name);

// Backs the page's data up into the folder <dir>/<name>/ (made with its parents); an existing <name>.db and
// copies of the folders there are replaced. `step` runs after each folder and each table.
bool RunLibraryFolderBackup(TLibraryPage page, const QString& dir, const QString& name, const TLibraryStep& step = {},
                            QString* error = nullptr);

// Restores the page's tables from the backup database `databasePath` and merges the folders beside it into the
// user's folders (files of the backup replace those of the same name, others stay).
TLibraryRestoreResult RunLibraryFolderRestore(TLibraryPage page, const QString& databasePath,
                                              const TLibraryStep& step = {}, QString* error = nullptr);
