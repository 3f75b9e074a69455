#pragma once
// Removing a file or a folder with all it holds without ever following a symbolic link: a link is removed as a
// link, and nothing it names (a folder outside the user's data, say) is touched. QDir::removeRecursively follows a
// link to a folder given to it and deletes what that folder holds.

#include <QString>

// Removes what stands at `path` (a file, a link or a folder with all it holds); true when nothing stands there
// any more (also when nothing did), false with the reason in *error.
bool RemoveTree(const QString& path, QString* error = nullptr);
