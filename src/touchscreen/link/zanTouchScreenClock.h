#pragma once
// The timers of the touch-screen link: the version probe's two ticks, the pauses after "ChangeTimer", "Reset"
// and "AddRoom", and the time limits of the connection and of each reply. They run on the GUI thread as
// single-shot callbacks, never as a blocking sleep; tests install a fake that fires them when the test advances
// its time.

#include <QString>
#include <functional>

class ITouchScreenClock {
public:
    virtual ~ITouchScreenClock() = default;
    // Calls `fire` once, `ms` milliseconds from now, on the GUI thread, unless cancelled first. The id is > 0.
    virtual int Schedule(int ms, std::function<void()> fire) = 0;
    // Forgets a scheduled call; an id that already fired or was never given is ignored.
    virtual void Cancel(int id) = 0;
};

// The real clock (QTimer single shots).
ITouchScreenClock& RealTouchScreenClock();

// Cancels the call of `id` when one is scheduled and sets `id` to 0.
void CancelScheduled(ITouchScreenClock& clock, int& id);
// A time limit as the links' messages show it: seconds with up to three digits ("2.5" for 2500 ms).
QString TimeLimitSeconds(int ms);
