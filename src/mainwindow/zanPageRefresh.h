#pragma once
// A page that reads its device again by itself (a status poll, a monitor) asks before each turn whether the
// installer stopped a read in its window: a read stopped there stops the window's refreshing too, until the
// installer begins a read in the window again (a page entered or a device chosen that reads, a button). The main
// window's watch of the user's reads (zanPageReadNotice) holds and releases it.

class QWidget;

bool IsRefreshHeld(const QWidget* window);
void HoldRefresh(QWidget* window);
void ReleaseRefresh(QWidget* window);
