#pragma once
// What a test does the moment the program has done all it had to do and waits (for the user, a datagram, a timer):
// the event loop is about to sleep. Acting then, instead of looking every few milliseconds, costs no sleep of its
// own, and on a busy machine the test waits only for the processor, never for a fixed time.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

// While it lives, `look` runs each time the event loop of this thread is about to sleep, a modal window's loop and a
// request's wait too. It runs inside the event dispatcher: it looks, and acts through Post(), which runs its work
// from the event loop right after.
class TWhenTheProgramWaits {
public:
    explicit TWhenTheProgramWaits(std::function<void()> look)
        : connection_(QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                       &context_, std::move(look)))
    {
    }
    ~TWhenTheProgramWaits() { QObject::disconnect(connection_); }
    TWhenTheProgramWaits(const TWhenTheProgramWaits&) = delete;
    TWhenTheProgramWaits& operator=(const TWhenTheProgramWaits&) = delete;

    // Runs `act` from the event loop, once the dispatcher's signal has returned; not after this watch has gone.
    void Post(std::function<void()> act)
    {
        QMetaObject::invokeMethod(&context_, std::move(act), Qt::QueuedConnection);
    }

private:
    QObject context_;
    QMetaObject::Connection connection_;
};

// Runs the event loop until `done` holds, looked at each time the program waits. False when it has not held after a
// minute (a fault that would otherwise hang the test; no passing run comes near it).
inline bool RunEventLoopUntil(const std::function<bool()>& done)
{
    if (done())
        return true;
    QEventLoop loop;
    const TWhenTheProgramWaits look([&] {
        if (done())
            loop.quit();
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(60000);
    loop.exec();
    return done();
}
