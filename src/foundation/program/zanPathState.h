#pragma once
// What stands at a path, looked at without following a link (lstat): something (a file, a folder, a link, even one
// naming nothing, a FIFO), nothing, or a state that cannot be told, when the look fails for another reason than
// the path's absence: a folder on the way that may be listed but not searched (EACCES), a loop of links, an I/O
// error. That last one is a failure to be said with its reason, never taken for nothing: a folder whose entries
// cannot be searched would otherwise read as one whose folders are all missing, and a backup of it as a whole one
// that holds nothing.

#include <QString>

enum class TPathState {
    Absent,    // nothing stands there (nor, for a path below a file, can anything)
    Present,   // something stands there
    Untold,    // what stands there cannot be told: *untold says why
};

// What stands at `path` (nothing at an empty one); for Untold, other/00487 naming the path and the reason goes into
// *untold.
TPathState WhatStandsAt(const QString& path, QString* untold);

// other/00487: what stands at `path` cannot be told, for the reason `error` (an errno).
QString CannotTellWhatStands(const QString& path, int error);
