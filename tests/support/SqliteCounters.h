#pragma once
// What SQLite itself does for the program, counted outside the program's own code: every statement prepared
// (the Qt driver prepares through one call, which this file interposes) and every transaction committed on the
// project database (its commit hook, which also sees the implicit transaction of a single statement).
//
// The executable that uses it must export its symbols (CMake ENABLE_EXPORTS), so that the driver plugin, which
// is loaded at run time, prepares through the counting function; SqlitePrepareCountWorks() says whether it does.

#include <QtGlobal>

// Statements prepared by the process so far.
qint64 SqlitePrepareCount();
// True when prepares are counted (the executable exports the counting function).
bool SqlitePrepareCountWorks();

// Counts the commits of the project database open now, until it closes; false without an open SQLite project.
bool CountProjectCommits();
// Commits counted since CountProjectCommits().
qint64 SqliteCommitCount();
