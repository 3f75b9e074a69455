#pragma once
// Qt's own dialogs as the program opens them, in both languages, on the gallery's screen: the file dialog
// (ui/forms/zanFileDialog) on a folder of project files (QtFileDialog-<language>.png) and an input box
// (QtInputBox-<language>.png).

#include "tools/gallery/lib/zanGallery.h"

// The name that asks the gallery for them.
inline const QString QtDialogsName = QStringLiteral("QtDialogs");

TGalleryResult RenderQtDialogs(const QString& outDir);
