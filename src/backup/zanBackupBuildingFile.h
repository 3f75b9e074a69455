#pragma once
// A backup is built in a file of its own beside its target (a building file, zanWholeFile.h, held by its run until it
// is in place) and put in the target's place only when it is complete, so a backup that fails, or a run killed at any
// point, leaves the target as it was (no file, or the previous one); two backups of one file each end whole. Every
// failure names the backup (never its building file) and the system's reason.

#include <QString>
#include <functional>

class QSqlDatabase;
class TWholeFileWriter;

// Builds the backup database `target` so: a copy of the backup template in its building file, which `write` fills
// (in its own transaction, ended by CommitBackup), put in the target's place once whole. False when the copy, the
// fill or the move fails, the target then as it was; when a file could not be written (a full disk, say), why,
// naming the target and the system's reason, in *why.
bool BuildBackupDatabase(const QString& target, const std::function<bool(QSqlDatabase db)>& write,
                         QString* why = nullptr);
// Fills the building file of a backup database as BuildBackupDatabase does, without putting it in place: for a backup
// whose journal puts it there (a backup with folders). Failures name the writer's target.
bool BuildBackupInto(TWholeFileWriter& building, const std::function<bool(QSqlDatabase db)>& write,
                     QString* why = nullptr);
// Commits the backup's transaction; when the database refuses it (a full disk), rolls it back and says why, naming the
// backup's target, in *why.
bool CommitBackup(QSqlDatabase db, const QString& target, QString* why);
// Puts a backup database's complete building file in its target's place: a journal the target's previous file left
// goes first, since it would be taken for the new file's own. False with the reason, naming the target, in *why.
bool PutBackupInPlace(TWholeFileWriter& building, QString* why);
