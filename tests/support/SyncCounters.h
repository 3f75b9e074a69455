#pragma once
// The flushes to the disk the program asks for (fsync, fdatasync, syncfs), counted outside its code: this file defines
// those calls for the test program, which the program's code linked into it calls (and SQLite, which the program
// links), and hands each on to the system's. A test compares the count before and after the work it looks at, and
// what each flush was of.

#include <QStringList>
#include <QtGlobal>

// Flushes asked for by this process so far.
qint64 SyncCount();
// What each flush since the last ForgetSyncedFiles was of, in order: the file's path as the system names it (an
// unnamed file's path ends in " (deleted)"); a flush of a whole file system is "syncfs".
QStringList SyncedFiles();
void ForgetSyncedFiles();
