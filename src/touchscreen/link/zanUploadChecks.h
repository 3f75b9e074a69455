#pragma once
// The checks the upload window runs before it sends anything: the port as the window shows it, and the icon
// library whose pictures an icon upload sends.

#include <QString>

// A port text: an integer from 0 to 65535.
bool IsUploadPortText(const QString& text);

// Every icon of defTouchScreenIcon (icon 0 included) has both picture names, and both files lie in the icon
// folder (the on picture is checked first). The first failure is shown with an empty caption and ends the check:
// no icon at all, an empty picture name, or the missing file's full path.
bool CheckIconFilesInDB();
