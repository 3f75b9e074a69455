#pragma once
// A restore's own copy of the backup database the installer chose. The chosen file is only ever read: it is
// copied byte for byte into a temporary folder of the restore's own, with the write-ahead log beside it when there
// is one (the changes committed there are part of the file); the copy takes the log's changes in and is then
// checked whole (BackupFileDamage: nothing in its schema that runs, every page sound). The checks and every read
// of the writes that follow read this one copy, opened read-only, so the bytes checked are the bytes sent and no
// change another program makes to the chosen file meanwhile reaches a device. The copy goes with the object.
//
// A rollback journal beside the chosen file means that a program stopped while changing it: the file may hold
// half of that change. The journal is copied beside the copy and played back there, so the copy holds what was
// committed and the chosen file stays as it is. A journal of a change to several databases at once is refused:
// playing it back would trust its own word about which other file SQLite may delete, and reading the file without
// it could send half a change.
//
// Only regular files are read (zanChosenFile.h): a FIFO, a socket or a device chosen as the backup, or lying beside
// it as its journal or log, is refused with a message and never opened. The copy lies in a folder of the program's own
// that its process holds locked (zanPrivateCopies.h), which the next start removes when a run was stopped before it
// could.

#include "foundation/program/zanPrivateCopies.h"

#include <QString>

class TBackupSnapshot {
public:
    explicit TBackupSnapshot(const QString& chosen);
    ~TBackupSnapshot();
    TBackupSnapshot(const TBackupSnapshot&) = delete;
    TBackupSnapshot& operator=(const TBackupSnapshot&) = delete;

    // The file the installer chose.
    const QString& Chosen() const { return chosen_; }
    // True when the copy was made and passed its checks.
    bool IsSound() const { return !path_.isEmpty(); }
    // The copy, to be opened with TBackupAccess::ReadOnly; empty unless sound.
    const QString& Path() const { return path_; }
    // Why an SQLite file cannot be restored (it holds code of its own, is damaged or was left half changed), in a
    // text that ends by saying nothing was written; empty when sound, and for a file that is missing or no SQLite
    // database at all (the caller says which kind of file it takes).
    const QString& Refusal() const { return refusal_; }
    // Why the copy is not sound, for a caller that takes only one kind of file: the refusal, or for a file that is
    // no SQLite database that it is none.
    QString NotSoundReason() const;

private:
    QString chosen_;
    TPrivateCopyFolder folder_;
    QString path_;
    QString refusal_;
};

// Whether `path` is the copy of a sound snapshot that is still there: its schema and pages were checked once when
// it was taken, and no other program can change it, so the checks of a restore need not read it all again.
bool IsCheckedBackupCopy(const QString& path);
