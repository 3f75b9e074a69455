#pragma once
// The files the program has in use while it runs, which no file it writes may replace: every file it holds open for
// writing (the project database and the designer's with the log and index SQLite keeps beside each, the data
// folder's lock), what SQLite may make beside such a database (its -journal, -wal and -shm, there yet or not), and
// the backup template every backup is copied from, open or not. Replaced, the project would be lost under its live
// connection, and the template would carry one device's rows into every later backup. A file a writer of this
// process is building (zanWholeFile.h) is none of them: replacing it harms no one.
//
// A file is told by what it is, not by how its path is spelt: what stands at a path (through its links) is compared
// by device and inode, so a hard or symbolic link to a file in use, or another spelling of its path, is that file
// too. One that is not there yet is compared by its folder's device and inode and its name.

#include <QString>

// other/06120 when `target` is one of the files the program has in use, naming the target and that file; empty when
// it is none. Opens nothing.
QString FileInUseRefusal(const QString& target);
