#pragma once
// The level box of the level editors laid over a grid's level cell (the scene levels dialog, the material
// builder): a typed level taken over by the scroll bar beside it.

class QLineEdit;
class QScrollBar;

// Checks the box's text against 0..maxLevel (IsNumericOrNA with its message; a text that does not fit becomes
// "0", focused and selected) and moves the scroll bar to it without its change signal.
void TakeTypedLevel(QLineEdit* edit, QScrollBar* bar, int maxLevel);
