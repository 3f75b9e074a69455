#pragma once
// Something done while a run is under way, at a point the run cannot foresee: just before its first frame goes
// out, as another program could change a file the run reads. The transport in use stays the one that sends.

#include "comm/transport/zanBusTransport.h"

#include <functional>
#include <utility>

class TBeforeFirstFrame final : public IBusTransport {
public:
    explicit TBeforeFirstFrame(std::function<void()> step) : next_(BusTransport()), step_(std::move(step))
    {
        SetBusTransport(this);
    }
    ~TBeforeFirstFrame() override { SetBusTransport(next_); }
    TBeforeFirstFrame(const TBeforeFirstFrame&) = delete;
    TBeforeFirstFrame& operator=(const TBeforeFirstFrame&) = delete;

    void SendFrame(const QByteArray& frame) override
    {
        if (const std::function<void()> step = std::exchange(step_, {}))
            step();
        if (next_)
            next_->SendFrame(frame);
    }

    bool Done() const { return !step_; }

private:
    IBusTransport* next_;
    std::function<void()> step_;
};
