#pragma once
// The flushes to the disk the program's own code asks for (fsync, fdatasync, syncfs), counted outside it: this file
// defines those calls for the test program, which the program's code linked into it calls, and hands each on to the
// system's. A test compares the count before and after the work it looks at.

#include <QtGlobal>

// Flushes asked for by this process so far.
qint64 SyncCount();
