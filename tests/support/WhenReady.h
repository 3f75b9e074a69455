#pragma once
// A step a test takes from inside one of the program's waits (a request waiting for its answer, a transfer): taken
// as soon as the state it needs holds, however busy the machine is, never after a fixed time.

#include "comm/requests/zanReplyWait.h"

#include <QObject>
#include <QTimer>
#include <functional>

// Runs `act` once, the first time `ready` holds while the event loop runs (looked at every few milliseconds), as
// long as `context` lives.
inline void WhenReady(QObject* context, std::function<bool()> ready, std::function<void()> act)
{
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, ready = std::move(ready), act = std::move(act)] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start(5);
}

// Runs `act` once while a request waits for its answer.
inline void WhileARequestWaits(QObject* context, std::function<void()> act)
{
    WhenReady(context, IsRequestPending, std::move(act));
}
