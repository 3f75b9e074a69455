#pragma once
// A project whose disk is full, in the test's own process and without privileges: while a TFullProjectDisk lives,
// every write SQLite makes to one database's files (the file, its journal, log and shared memory) fails as a full disk
// fails it (ENOSPC), wherever they are; every other file is written as ever. The refusing write sits in SQLite's own
// system-call table below the program's watch of SQLite's writes (zanSqliteFiles), put there as the test program
// starts, before any database is opened: the program meets, and names, exactly what a full disk gives it.

#include <QString>

class TFullProjectDisk {
public:
    explicit TFullProjectDisk(const QString& database);
    ~TFullProjectDisk();
    TFullProjectDisk(const TFullProjectDisk&) = delete;
    TFullProjectDisk& operator=(const TFullProjectDisk&) = delete;

    // Whether the refusing write is in place (it is not when a database was opened before the program started).
    bool IsFull() const { return full_; }
    // The system's text for what a write meets ("No space left on device").
    static QString Reason();

private:
    bool full_ = false;
};
