#pragma once
// Tests against the simulator on loopback: the replies travel through the sockets, the program's own transports,
// and the PC on 127.0.0.1. The reply clock is real time, except that a wait with nothing left to happen on the
// simulated bus ends at once (TQuietBusClock).

#include "tests/support/CommTestSupport.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/program/zanLocalAddress.h"
#include "foundation/state/zanTransportState.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

// Real time, but when every simulator of the process has read and answered every datagram sent to it, no delayed
// answer is due, the program has read every datagram sent to it and handled all that followed, the simulated
// devices have said all they will: a wait that goes on waiting then can only end by its time-out, so the clock
// moves on to it instead of sitting it out. A try ends early only when nothing is on its way, so no reply depends
// on how fast the machine is. A test whose own timers act during a wait (a frame sent in from outside the
// simulator, a click) uses the real clock.
class TQuietBusClock final : public IReplyWaitClock {
public:
    // isQuiet: what says the bus is quiet, when it is not the simulator (a peer of the test's own).
    explicit TQuietBusClock(std::function<bool()> isQuiet = &TQuietBusClock::BusIsQuiet)
        : isQuiet_(std::move(isQuiet)), events_(new TEventCounter(QCoreApplication::instance()))
    {
        QCoreApplication::instance()->installEventFilter(events_);
        elapsed_.start();
    }
    ~TQuietBusClock() override { delete events_; }
    TQuietBusClock(const TQuietBusClock&) = delete;
    TQuietBusClock& operator=(const TQuietBusClock&) = delete;

    qint64 NowMs() override { return elapsed_.elapsed() + skipped_; }
    // The time moved on so far without being waited out.
    qint64 SkippedMs() const { return skipped_; }

    // Every simulator of the process has read and answered every datagram sent on the bus port, no delayed answer
    // is due, and the program has read every datagram that reached it.
    static bool BusIsQuiet()
    {
        const std::vector<TSimUdpLink*>& links = TSimUdpLink::Running();
        if (links.empty() || !std::all_of(links.begin(), links.end(), [](auto* link) { return link->IsQuiet(); }))
            return false;
        return !UDPSocket || !UDPSocket->hasPendingDatagrams();
    }
    void Pass() override
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        settled_ = false;
    }
    void PassUntil(qint64 untilMs) override
    {
        // Settled at the end of the last pass, and nothing has happened since: what that pass brought has been
        // looked at by the wait, and it was not what the wait waits for.
        if (settled_ && events_->Count == settledAt_ && isQuiet_())
            skipped_ += std::max<qint64>(0, untilMs - NowMs());
        const qint64 left = untilMs - NowMs();
        if (left <= 0) {
            Pass();
            return;
        }
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(int(std::min<qint64>(left, 60000)));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Then everything that follows from it (a datagram read, what its reply unit posts ...), to the end.
        for (int round = 0; round < 1000; ++round) {
            const quint64 before = events_->Count;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (events_->Count == before)
                break;
        }
        settled_ = isQuiet_();
        settledAt_ = events_->Count;
    }

private:
    // Counts the events the application delivers.
    class TEventCounter final : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject*, QEvent*) override
        {
            ++Count;
            return false;
        }
        quint64 Count = 0;
    };

    std::function<bool()> isQuiet_;
    QElapsedTimer elapsed_;
    qint64 skipped_ = 0;
    TEventCounter* events_;
    bool settled_ = false;
    quint64 settledAt_ = 0;
};

// Waits until the simulated bus is quiet (TQuietBusClock::BusIsQuiet): a frame that was still on its way has
// arrived and been handled by then, so a test can tell that nothing more came.
inline bool WaitUntilBusQuiet()
{
    return QTest::qWaitFor([] { return TQuietBusClock::BusIsQuiet(); }, 30000);
}

class TSimLoopbackTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        SetReplyWaitClock(&quietClock);
        SetBusTransport(nullptr);
        SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });
    }
    void TearDown() override
    {
        CloseCommunicateWay();
        SetLocalAddressProvider({});
        SetReplyWaitClock(nullptr);
        TCommTest::TearDown();
    }
    // For a test that sends frames or clicks from its own timers while the program waits.
    void UseRealClock() { SetReplyWaitClock(nullptr); }

    // Runs a request and tells whether it ended as `expected` (true: on its answer) without running into a
    // reply's time-out on the way. A time-out shows as time the quiet clock moved on, whatever the machine's
    // speed: it moves on the moment the bus is quiet. Pauses between frames move it on too, but by far less.
    ::testing::AssertionResult EndsWithoutATimeOut(const std::function<bool()>& request, bool expected = true)
    {
        const qint64 skippedBefore = quietClock.SkippedMs();
        const bool result = request();
        const qint64 skipped = quietClock.SkippedMs() - skippedBefore;
        if (result != expected)
            return ::testing::AssertionFailure() << "the request returned " << result;
        if (skipped >= ReplyTimeoutMs / 2)
            return ::testing::AssertionFailure() << "a wait ran into its time-out (" << skipped << " ms moved on)";
        return ::testing::AssertionSuccess();
    }

    TQuietBusClock quietClock;
};
