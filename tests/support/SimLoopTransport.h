#pragma once
// The simulated bus as the program's transport in the same process, on the fake wait clock: no sockets, so
// tests of whole device conversations run on fake time.

#include "tests/support/CommTestSupport.h"
#include "comm/transport/zanBusTransport.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/transport/zanUDPDatagram.h"
#include "tools/busim/sim/zanSimBus.h"

#include <vector>

// Requests go to the simulated bus; each answer reaches the dispatcher, as the UDP receive path would hand it
// over, `LatencyMs` later on the fake clock.
class TSimLoopTransport final : public IBusTransport {
public:
    TSimLoopTransport(TSimBus& bus, TFakeWaitClock& clock) : bus_(bus), clock_(clock) { }
    void SendFrame(const QByteArray& frame) override
    {
        Frames.push_back(frame);
        SentAt.push_back(clock_.now);
        for (const QByteArray& answer : bus_.Answer(frame.mid(2)))
            DeliverAt(clock_.now + LatencyMs, answer);
        for (const TSimBus::TTimedFrame& later : bus_.TakeLaterFrames())
            DeliverAt(clock_.now + LatencyMs + later.DelayMs, later.Frame);
    }
    int LatencyMs = 1;
    std::vector<QByteArray> Frames; // start bytes through CRC
    std::vector<qint64> SentAt;

private:
    void DeliverAt(qint64 ms, const QByteArray& frame)
    {
        const std::optional<TReceivedFrame> received = FrameFromDatagram(BuildDatagram({127, 0, 0, 2}, frame));
        if (received)
            clock_.At(ms, [r = *received] { DispatchFrame(r.Bytes, r.Len, r.IsLong); });
    }

    TSimBus& bus_;
    TFakeWaitClock& clock_;
};
