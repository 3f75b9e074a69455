#pragma once
// A page that reads its device again by itself (a status poll, a monitor) asks before each turn whether the
// installer stopped a read in its window: a read stopped there stops the window's refreshing too, until the
// installer begins a read in the window again (a page entered or a device chosen that reads, a button) or enters a
// page of the window again. The main window's watch of the user's reads (zanPageReadNotice) holds and releases it.
// While it is held, each page that refreshes by itself says so on its tab ("Control (paused)"; a window without
// pages in its caption), so that what it shows is not taken for what the device holds now.
//
// A device that does not answer such a page is told once: the first turn that gets no answer may show its box (the
// page's read times out as a read the installer began), after which `noAnswer`, the page's own line, says that the
// device does not answer and the turns ask quietly (no box, no notice: IsSilenceTold), as the energy meter's do,
// until the device answers (the line goes) or the installer leaves the page.

class QLabel;
class QWidget;

bool IsRefreshHeld(const QWidget* window);
void HoldRefresh(QWidget* window);
void ReleaseRefresh(QWidget* window);
// The page (or a window without pages) refreshes by itself: it shows when its window's refreshing is held, and shows
// `noAnswer` (a line of its own, hidden here) while its device does not answer.
void RefreshesByItself(QWidget* page, QLabel* noAnswer);
bool IsRefreshingByItself(const QWidget* page);
// A turn of the page's refreshing (or its read as it is entered) got an answer from its device, or none.
void NoteRefreshAnswered(QWidget* page, bool answered);
// Whether the page has said that its device does not answer: its next turns ask quietly.
bool IsSilenceTold(const QWidget* page);
