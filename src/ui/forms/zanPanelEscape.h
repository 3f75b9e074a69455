#pragma once
// A panel a window lays over part of itself for a moment (a chooser in front of a page's fields) is a level of its
// own: Esc anywhere in the window closes that panel, as its own button does, and leaves the window open.

#include <functional>

class QWidget;

// Esc in the panel's window closes the panel through `close` while the panel is shown.
void ClosePanelOnEscape(QWidget* panel, std::function<void()> close);
