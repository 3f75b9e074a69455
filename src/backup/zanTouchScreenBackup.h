#pragma once
// The touch-screen data backup: a folder <dir>/<name>/ holding <name>.db (the designer's tables, a library backup
// of its own kind) and copies of the designer's folders CFG, RoomPic and Timer. Folder copies follow no symbolic
// link and take only plain names, so they stay inside the backup folder and the user's data folder. Both runs
// stage the folder copies beside their targets and put them in place only when everything else succeeded: a
// failed backup leaves the earlier one, a failed restore leaves the tables and the designer's folders as they
// were.

#include "backup/zanLibraryBackup.h"

#include <QString>

// A name usable as one component of a path: not empty, no separator, not "." or "..", no control character.
bool IsPlainFileName(const QString& name);

// Backs the designer's data up into the folder <dir>/<name>/ (made with its parents); an existing <name>.db and
// copies of the folders there are replaced. `step` runs after each folder and each table.
bool RunTouchScreenBackup(const QString& dir, const QString& name, const TLibraryStep& step = {},
                          QString* error = nullptr);

// Restores the designer's tables from the backup database `databasePath` and merges the folders beside it into
// the designer's folders (files of the backup replace those of the same name, others stay).
TLibraryRestoreResult RunTouchScreenRestore(const QString& databasePath, const TLibraryStep& step = {},
                                            QString* error = nullptr);
