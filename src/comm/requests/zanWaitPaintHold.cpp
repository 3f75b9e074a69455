#include "comm/requests/zanWaitPaintHold.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// A widget asks to be repainted with an update request posted to its window; the window paints everything marked
// dirty when the request arrives, and asks again only after that. So a request kept back now and posted again later
// loses nothing, and no second one comes meanwhile: whatever was kept back has to be asked for again by the holder,
// or the window is not painted at all while the waits go on.
class TPaintHolder final : public QObject {
public:
    explicit TPaintHolder(QCoreApplication* app) : QObject(app)
    {
        app->installEventFilter(this);
        clock_.start();
        // A wait passes the messages in many short holds, one after another: what they kept back is asked for
        // once the message loop gets to run without a hold. Asked for at the end of each hold, the request would
        // wake the next hold's pass at once, to be kept back again: the wait would spin instead of sleeping.
        repost_.setSingleShot(true);
        repost_.setInterval(0);
        connect(&repost_, &QTimer::timeout, this, &TPaintHolder::AskAgainForHeldPaints);
        // Inside a long wait (a silent device) a window kept back is asked for again when its interval is over: it
        // shows its progress while the waits go on, and the wait wakes for it at most once an interval.
        due_.setSingleShot(true);
        due_.setTimerType(Qt::PreciseTimer);
        connect(&due_, &QTimer::timeout, this, &TPaintHolder::AskAgainForDuePaints);
    }

    void Begin()
    {
        if (loopLevels_.empty())
            repost_.stop();
        loopLevels_.push_back(QThread::currentThread()->loopLevel());
    }

    void End()
    {
        loopLevels_.pop_back();
        if (loopLevels_.empty() && std::ranges::any_of(windows_, &TWindow::Held))
            repost_.start();
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest || !receiver->isWidgetType())
            return false;
        // Outside a wait, or in a message loop of its own opened during one (a dialog): painted now.
        if (loopLevels_.empty() || QThread::currentThread()->loopLevel() != loopLevels_.back()) {
            std::erase_if(windows_, [receiver](const TWindow& window) { return window.Receiver == receiver; });
            return false;
        }
        const qint64 now = clock_.elapsed();
        auto window = std::find_if(windows_.begin(), windows_.end(),
                                   [receiver](const TWindow& held) { return held.Receiver == receiver; });
        if (window == windows_.end()) {
            windows_.push_back({receiver, now, false});
            window = windows_.end() - 1;
        }
        if (now - window->Since >= WaitPaintIntervalMs) {
            window->Since = now;
            window->Held = false;
            return false;
        }
        window->Held = true;
        ScheduleDuePaints();
        return true;
    }

private:
    struct TWindow {
        QPointer<QObject> Receiver;
        qint64 Since = 0;    // its repaints are kept back from then on (or since it was last painted in a wait)
        bool Held = false;   // a repaint is kept back now
    };

    static void AskAgain(TWindow& window)
    {
        window.Held = false;
        QCoreApplication::postEvent(window.Receiver, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }

    void AskAgainForHeldPaints()
    {
        due_.stop();
        std::erase_if(windows_, [](const TWindow& window) { return window.Receiver.isNull(); });
        for (TWindow& window : windows_)
            if (window.Held)
                AskAgain(window);
    }

    void AskAgainForDuePaints()
    {
        std::erase_if(windows_, [](const TWindow& window) { return window.Receiver.isNull(); });
        const qint64 now = clock_.elapsed();
        for (TWindow& window : windows_)
            if (window.Held && now - window.Since >= WaitPaintIntervalMs)
                AskAgain(window);
        ScheduleDuePaints();
    }

    // The timer runs to the end of the earliest interval of a window kept back.
    void ScheduleDuePaints()
    {
        qint64 earliest = std::numeric_limits<qint64>::max();
        for (const TWindow& window : windows_)
            if (window.Held)
                earliest = std::min(earliest, window.Since + WaitPaintIntervalMs);
        if (earliest == std::numeric_limits<qint64>::max()) {
            due_.stop();
            return;
        }
        const int left = int(std::max<qint64>(0, earliest - clock_.elapsed()));
        if (!due_.isActive() || due_.remainingTime() > left)
            due_.start(left);
    }

    QElapsedTimer clock_;
    QTimer repost_;
    QTimer due_;
    std::vector<int> loopLevels_;   // the message loop level of each hold, innermost last
    std::vector<TWindow> windows_;
};

// The application's holder (it ends with the application); null without one.
TPaintHolder* Holder()
{
    static QPointer<TPaintHolder> holder;
    if (!holder && QCoreApplication::instance())
        holder = new TPaintHolder(QCoreApplication::instance());
    return holder;
}

} // namespace

TWaitPaintHold::TWaitPaintHold() : holder_(Holder())
{
    if (holder_)
        static_cast<TPaintHolder*>(holder_.data())->Begin();
}

TWaitPaintHold::~TWaitPaintHold()
{
    if (holder_)
        static_cast<TPaintHolder*>(holder_.data())->End();
}
