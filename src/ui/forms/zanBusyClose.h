#pragma once
// Closing an editor window whose page may be waiting for a device inside one of its handlers.

#include <QString>

class QCloseEvent;
class QWidget;

// While the program ends every wait returns at once: the close is accepted, and a busy window keeps its object
// until the program has gone. Otherwise a busy window refuses with public/99908 under `caption`. Any other close
// is accepted.
void CloseUnlessBusy(QWidget* window, QCloseEvent* event, bool busy, const QString& caption);
