#pragma once
// A panel a window lays over part of itself for a moment (a chooser in front of a page's fields) is a level of its
// own: Esc anywhere in the window closes that overlay, as its own button does, and leaves the window open.

#include <functional>

class QWidget;

// Esc in the overlay's window closes the overlay through `close` while the overlay is shown.
void CloseOverlayOnEscape(QWidget* overlay, std::function<void()> close);
