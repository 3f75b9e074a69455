#pragma once
// A request's wait runs the window messages (replies, clicks, timers), and a window whose contents change with
// every reply would be repainted once per reply: a long read would spend more on painting than on the bus. While a
// hold lives, the repaints that windows ask for are kept back: each window is painted at most once every
// WaitPaintIntervalMs during waits. What was kept back is asked for again when the window's interval is over, also
// while the waits go on (a wait on a silent device shows its status text and gauge as they change), and once the
// message loop runs without a hold, so the event loop paints it as soon as the waits are over. A dialog's own
// message loop opened during a wait paints as usual, and so do window system exposures.

#include <QObject>
#include <QPointer>

constexpr int WaitPaintIntervalMs = 250;

// Held around the wait clock's message passes; holds may nest.
class TWaitPaintHold {
public:
    TWaitPaintHold();
    ~TWaitPaintHold();
    TWaitPaintHold(const TWaitPaintHold&) = delete;
    TWaitPaintHold& operator=(const TWaitPaintHold&) = delete;

private:
    QPointer<QObject> holder_;   // the application's, while it lives
};
