#pragma once
// A level bar laid over a grid cell opens under the pointer of the click that chose the cell. On a real window
// system the end of that click (or the next one of a double click) can reach the bar and page it, so the level
// changes although the user only chose the cell. Such a bar takes only what says the user means the level: a
// drag of its handle and the keys. Clicks on its groove or arrows and the wheel change nothing.

class QScrollBar;

void TakeOnlyDragsAndKeys(QScrollBar* bar);
