#pragma once
// The pacing of a load monitor's refresh: one refresh, then a pause of the monitor's interval, then the next,
// for as long as the monitor runs. A single-shot timer on the GUI thread (no thread, no busy loop): a refresh
// that waits for the module keeps the next one back until it has returned, and an interval changed meanwhile
// applies from the next pause on.

#include <QObject>
#include <QTimer>
#include <functional>

class TLoadAutoCheck final : public QObject {
public:
    // `refresh` runs one refresh; `intervalMs` is asked after each one; `mayGoOn` is false once the monitor stops.
    TLoadAutoCheck(QObject* parent, std::function<void()> refresh, std::function<int()> intervalMs,
                   std::function<bool()> mayGoOn);

    void Start();   // the first refresh comes at once
    void Stop();    // no further refresh
    bool IsRunning() const { return timer_.isActive() || inTick_; }
    // The pause before the next refresh (while running).
    int PendingMs() const { return timer_.interval(); }

    // One turn: a refresh, then the next one is planned. The timer calls it; tests call it as the timer would.
    void Execute();

private:
    QTimer timer_{this};   // a child: one of its window's timers
    std::function<void()> refresh_;
    std::function<int()> intervalMs_;
    std::function<bool()> mayGoOn_;
    bool running_ = false;
    bool inTick_ = false;
};
