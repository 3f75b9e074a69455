#pragma once
// The time and the message pump of the request wait (zanReplyWait) and of what counts time with it (a pause, the
// installer's job, zanUserJob). Tests install a fake that advances time.

#include <QtGlobal>

class IReplyWaitClock {
public:
    virtual ~IReplyWaitClock() = default;
    virtual qint64 NowMs() = 0;   // monotonic milliseconds
    // Lets the window messages that wait now run (socket and serial events included), without sleeping.
    virtual void Pass() = 0;
    // Sleeps in the event loop until an event arrives and has run, or until NowMs() reaches untilMs. A loop
    // that waits for something uses this one: it costs nothing while nothing happens. Fakes may keep the
    // default, one Pass().
    virtual void PassUntil(qint64 untilMs) { Pass(); }
};
void SetReplyWaitClock(IReplyWaitClock* clock);   // nullptr: the real clock
IReplyWaitClock& ReplyWaitClock();
