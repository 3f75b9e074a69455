#include "comm/transport/zanSerialAssembler.h"

#include "comm/transport/zanCommState.h"
#include "comm/dispatch/zanDispatcher.h"
#include "foundation/state/zanTransportState.h"

#include <algorithm>

TSerialFrameAssembler::TSerialFrameAssembler(TFrameSink sink) : sink_(std::move(sink)) {}

void TSerialFrameAssembler::Reset()
{
    ForgetFrame();
    queued_.clear();
    next_ = 0;
}

void TSerialFrameAssembler::ForgetFrame()
{
    inFrame_ = false;
    firstStartSeen_ = false;
    position_ = 0;
    length_ = 0;
}

void TSerialFrameAssembler::Feed(const quint8* data, int count)
{
    queued_.append(reinterpret_cast<const char*>(data), count);
    // Taking a frame's last byte hands the frame on; its handler may feed more bytes (and take them, and the rest
    // of these) before it returns.
    while (next_ < queued_.size()) {
        const quint8 b = quint8(queued_[next_++]);
        if (inFrame_)
            Take(b);
        else
            SeekStart(b);
    }
    // Every byte queued is taken (an outer feed finds nothing left), so a handler that waits long under a busy
    // line keeps no bytes.
    queued_.clear();
    next_ = 0;
}

void TSerialFrameAssembler::Take(quint8 b)
{
    buffer_[std::size_t(position_++)] = b;
    if (position_ == 1) {
        length_ = b;
        if (length_ > MaxSerialFrameLength || length_ < MinSerialFrameLength) {
            ForgetFrame();
            return;
        }
    }
    if (position_ >= length_) {
        const QByteArray frame(reinterpret_cast<const char*>(buffer_.data()), length_);
        ForgetFrame();
        sink_(frame);
    }
}

void TSerialFrameAssembler::SeekStart(quint8 b)
{
    const bool isStart = b == 0xAA || (b == 0x55 && firstStartSeen_);
    if (!isStart) {
        ForgetFrame();
        return;
    }
    if (!firstStartSeen_) {
        firstStartSeen_ = true;
        return;
    }
    firstStartSeen_ = false;
    inFrame_ = true;
    position_ = 0;
}

namespace {
TSerialFrameAssembler& MainAssembler()
{
    static TSerialFrameAssembler assembler([](const QByteArray& frame) {
        std::fill(SerRecBuf.begin(), SerRecBuf.end(), 0);
        std::copy(frame.begin(), frame.end(), SerRecBuf.begin());
        ++AllFrameCount;
        DispatchFrame(frame, int(frame.size()), false);
    });
    return assembler;
}
} // namespace

void SerDataProcess(int count, const quint8* data)
{
    MainAssembler().Feed(data, count);
}

void ResetSerDataProcess()
{
    MainAssembler().Reset();
}

bool SerDataUntaken()
{
    return MainAssembler().HoldsUntakenBytes();
}
