#pragma once
// A page that reads its device again by itself (a status poll, a monitor) asks before each turn whether the
// installer stopped a read in its window: a read stopped there stops the window's refreshing too, until the
// installer begins a read in the window again (a page entered or a device chosen that reads, a button) or enters a
// page of the window again. The main window's watch of the user's reads (zanPageReadNotice) holds and releases it.
// While it is held, each page that refreshes by itself says so on its tab ("Control (paused)"; a window without
// pages in its caption), so that what it shows is not taken for what the device holds now.

class QWidget;

bool IsRefreshHeld(const QWidget* window);
void HoldRefresh(QWidget* window);
void ReleaseRefresh(QWidget* window);
// The page (or a window without pages) refreshes by itself: it shows when its window's refreshing is held.
void RefreshesByItself(QWidget* page);
bool IsRefreshingByItself(const QWidget* page);
