#include "comm/transport/zanSerialAssembler.h"

#include "comm/transport/zanCommState.h"
#include "comm/dispatch/zanDispatcher.h"
#include "foundation/state/zanTransportState.h"

#include <algorithm>

TSerialFrameAssembler::TSerialFrameAssembler(TFrameSink sink) : sink_(std::move(sink)) {}

void TSerialFrameAssembler::Reset()
{
    inFrame_ = false;
    firstStartSeen_ = false;
    position_ = 0;
    length_ = 0;
}

void TSerialFrameAssembler::Feed(const quint8* data, int count)
{
    for (int i = 0; i < count; ++i) {
        if (inFrame_)
            Take(data[i]);
        else
            SeekStart(data[i]);
    }
}

void TSerialFrameAssembler::Take(quint8 b)
{
    buffer_[std::size_t(position_++)] = b;
    if (position_ == 1) {
        length_ = b;
        if (length_ > MaxSerialFrameLength || length_ < MinSerialFrameLength) {
            Reset();
            return;
        }
    }
    if (position_ >= length_) {
        const QByteArray frame(reinterpret_cast<const char*>(buffer_.data()), length_);
        Reset();
        sink_(frame);
    }
}

void TSerialFrameAssembler::SeekStart(quint8 b)
{
    const bool isStart = b == 0xAA || (b == 0x55 && firstStartSeen_);
    if (!isStart) {
        Reset();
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
