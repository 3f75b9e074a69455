#include "touchscreen/link/zanTouchScreenClock.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>

namespace {

// Each scheduled call is a single-shot QTimer owned by the application object, so that it runs on the GUI
// thread and is gone when it fired or was cancelled.
class TRealTouchScreenClock final : public ITouchScreenClock {
public:
    int Schedule(int ms, std::function<void()> fire) override
    {
        const int id = ++lastId_;
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, fire = std::move(fire)] {
            timers_.remove(id);
            timer->deleteLater();
            fire();
        });
        timers_.insert(id, timer);
        timer->start(ms);
        return id;
    }

    void Cancel(int id) override
    {
        if (QTimer* timer = timers_.take(id)) {
            timer->stop();
            timer->deleteLater();
        }
    }

private:
    int lastId_ = 0;
    QHash<int, QTimer*> timers_;
};

} // namespace

ITouchScreenClock& RealTouchScreenClock()
{
    static TRealTouchScreenClock clock;
    return clock;
}

void CancelScheduled(ITouchScreenClock& clock, int& id)
{
    if (id) {
        clock.Cancel(id);
        id = 0;
    }
}

QString TimeLimitSeconds(int ms)
{
    return QString::number(ms / 1000.0, 'g', 3);
}
