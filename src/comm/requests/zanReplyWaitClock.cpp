#include "comm/requests/zanReplyWaitClock.h"

#include "comm/requests/zanWaitPaintHold.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

constexpr int DrainMs = 5;

class TRealWaitClock final : public IReplyWaitClock {
public:
    TRealWaitClock() { timer_.start(); }
    qint64 NowMs() override { return timer_.elapsed(); }
    void Pass() override
    {
        const TWaitPaintHold hold;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    void PassUntil(qint64 untilMs) override
    {
        const qint64 left = untilMs - NowMs();
        if (left <= 0) {
            Pass();
            return;
        }
        const TWaitPaintHold hold;
        // The timer only ends the sleep at the time-out; any other event ends it earlier.
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start(int(std::min<qint64>(left, std::numeric_limits<int>::max())));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Then whatever else is ready (for a few milliseconds at most): the event loop gives timers a lower rank
        // after they ran once, so under a stream of datagrams one pass per wake would leave them behind.
        QCoreApplication::processEvents(QEventLoop::AllEvents, DrainMs);
    }

private:
    QElapsedTimer timer_;   // monotonic: a clock change during a wait neither ends nor stretches it
};

IReplyWaitClock* installedClock = nullptr;

} // namespace

void SetReplyWaitClock(IReplyWaitClock* clock)
{
    installedClock = clock;
}

IReplyWaitClock& ReplyWaitClock()
{
    static TRealWaitClock realClock;
    return installedClock ? *installedClock : realClock;
}
