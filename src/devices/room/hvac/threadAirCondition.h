#pragma once
// The HVAC window's status poll. The pacing runs on the GUI thread: a QTimer at the window's poll interval
// whose tick reads the status only while the window is the active one and shows its control page, and skips a
// tick while another request waits (its reply state must not be overwritten). The control page's writes pause
// it so that a poll never interleaves with them; closing the window stops it.

#include <QObject>
#include <QTimer>
#include <functional>

class IAirConditionPollHost {
public:
    virtual ~IAirConditionPollHost() = default;
    virtual bool IsPollWanted() const = 0;   // the window active with its control page shown
    virtual int PollIntervalSeconds() const = 0;
    virtual void RefreshAirConditionStatus() = 0;
};

class TthreadAirCondition final : public QObject {
public:
    explicit TthreadAirCondition(IAirConditionPollHost& host, QObject* parent = nullptr);

    void Start();
    void Stop();
    bool IsRunning() const { return running_; }
    int NextTickMs() const { return timer_.isActive() ? timer_.interval() : -1; }
    // Held around a write: no tick reads the status meanwhile.
    void Pause() { ++paused_; }
    void Resume();
    // One tick: the status read when the window wants it, nothing is waiting and it is not paused. The next
    // tick comes after the interval as it is now (a saved interval takes effect from the next pause on).
    void Tick();

private:
    IAirConditionPollHost& host_;
    QTimer timer_{this};   // a child: one of its window's timers
    int paused_ = 0;
    bool running_ = false;
};
