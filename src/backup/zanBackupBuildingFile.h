#pragma once
// A backup is built in a hidden file of its own beside its target and put in the target's place only when it is
// complete, so a backup that fails, or a run killed at any point, leaves the target as it was (no file, or the
// previous one).

#include <QString>
#include <functional>

class QSqlDatabase;

// The name of the file a backup of `target` is built in: hidden, beside the target, its own for each run.
QString BuildingFileFor(const QString& target);
// Removes what killed runs for the same target left behind. A folder that cannot be read is named in the log: the
// leftovers in it stay, and the backup is built and put in place whole all the same.
void RemoveLeftoverBuildingFiles(const QString& target);
// Puts the complete backup in the target's place in one step.
bool MoveIntoPlace(const QString& building, const QString& target);
// Removes a building file that is not going to be used, with its journal.
void DiscardBuildingFile(const QString& building);
// Ends a build: a `complete` building file takes the target's place, else (or when the move fails, with the target
// named and the reason in *why) it is discarded. Whether the target now holds the new backup.
bool FinishBuildingFile(const QString& building, const QString& target, bool complete, QString* why);

// Builds the backup database `target` so: a copy of the backup template beside it, which `write` fills (in its own
// transaction, ended by CommitBackup), put in the target's place once whole. False when the copy, the fill or the
// move fails, the target then as it was; when a file could not be written (a full disk, say), why, naming it, in
// *why.
bool BuildBackupDatabase(const QString& target, const std::function<bool(QSqlDatabase db)>& write,
                         QString* why = nullptr);
// Commits the backup's transaction; when the database refuses it (a full disk), rolls it back and says why, naming the
// backup's target, in *why.
bool CommitBackup(QSqlDatabase db, const QString& target, QString* why);
