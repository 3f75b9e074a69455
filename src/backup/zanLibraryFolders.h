#pragma once
// The backups of a library page whose handler carries folders of the user's data beside its tables: a folder
// <dir>/<name>/ holding <name>.db (the page's library backup) and a copy of each folder under its name in the
// backup. Folder copies follow no symbolic link, copy regular files only and take only plain names, so they stay
// inside the backup folder and the user's data folder. Both runs stage their copies beside their targets and put
// them in place through the handler's journal (TLibraryFolderJournal) only when everything else succeeded: a
// restore records the moves in the tables' transaction, a backup records its staged copies before it makes them
// and their moves once all are made, and the journal does the moves, replacing what stood in each place as it
// stood (a link as a link). So a restore stopped anywhere leaves, after the program's next start, the tables and
// folders all old or all restored, and a backup stopped anywhere the earlier backup or the new one, whole, after
// the next start or the next backup to that place.

#include "backup/zanLibraryBackup.h"

#include <QString>

// A name usable as one component of a path: not empty, no separator, not "." or "..", no control character.
bool IsPlainFileName(const QString& name);

// Backs the page's data up into the folder <dir>/<name>/ (made with its parents; a link or anything but a folder
// in its place is refused); an existing <name>.db and copies of the folders there are replaced. `step` runs after
// each folder and each table. False when anything failed, or when the copies could not all take their places.
bool RunLibraryFolderBackup(TLibraryPage page, const QString& dir, const QString& name, const TLibraryStep& step = {},
                            QString* error = nullptr);

// Restores the page's tables from the backup database `databasePath` and merges the folders beside it into the
// user's folders (files of the backup replace those of the same name, others stay). Failed, the tables restored,
// when the folders could not all take their places (they wait for the next start).
TLibraryRestoreResult RunLibraryFolderRestore(TLibraryPage page, const QString& databasePath,
                                              const TLibraryStep& step = {}, QString* error = nullptr);
