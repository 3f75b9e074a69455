#pragma once
// A window opened from another, its opener, takes the focus from it, stays above it (the window system keeps a
// transient window over the window it belongs to, so a click on a maximised opener does not hide it; X does so for
// windows of the dialog kind, which every window but the main window is) and hands the focus back to it when it
// closes. A window with an owner has the owner's window as its opener (Qt makes it the transient parent); a window
// built without one (an editor the device lists open, a window of the menus) takes the window that was active when
// it was shown. The program's main window has no opener. Nothing here makes a window modal.

class QWidget;

// Keeps the window above its opener from its next showing on (once per window; every form of the program has it).
void KeepAboveOpener(QWidget* window);
