#pragma once
// A converter window's title before a converter is chosen: its device area's note.

#include <QtGlobal>

class QWidget;

// The window titled with the note of its device area in the language in use, read quietly: a window built without
// an open project keeps the title it has.
void ShowAreaCaption(QWidget* window, quint8 deviceArea);
