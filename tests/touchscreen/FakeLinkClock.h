#pragma once
// The touch-screen links' clock for tests: nothing fires until the test advances the time, so probes, pauses and
// time limits are exact whatever the machine's speed.

#include "touchscreen/link/zanTouchScreenClock.h"

#include <QtGlobal>
#include <map>
#include <utility>

// Scheduled calls fire in time order when the test advances the time, also those scheduled while firing.
class TFakeLinkClock final : public ITouchScreenClock {
public:
    int Schedule(int ms, std::function<void()> fire) override
    {
        const int id = ++lastId_;
        due_.emplace(std::make_pair(now_ + ms, id), std::move(fire));
        return id;
    }
    void Cancel(int id) override
    {
        for (auto it = due_.begin(); it != due_.end(); ++it)
            if (it->first.second == id) {
                due_.erase(it);
                return;
            }
    }
    void Advance(qint64 ms)
    {
        const qint64 until = now_ + ms;
        while (!due_.empty() && due_.begin()->first.first <= until) {
            auto first = due_.begin();
            now_ = first->first.first;
            auto fire = std::move(first->second);
            due_.erase(first);
            fire();
        }
        now_ = until;
    }
    qint64 Now() const { return now_; }

private:
    qint64 now_ = 0;
    int lastId_ = 0;
    std::map<std::pair<qint64, int>, std::function<void()>> due_;
};
