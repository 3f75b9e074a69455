#include "tools/busim/sim/zanSimDirectLink.h"

#include "comm/dispatch/zanDispatcher.h"
#include "comm/transport/zanUDPDatagram.h"

#include <utility>

void TSimDirectLink::SendFrame(const QByteArray& frame)
{
    for (QByteArray& answer : bus_.Answer(frame.mid(2)))
        answers_.push_back(std::move(answer));
    // Whole-bus work on fake time has no use for the devices' pacing: their later frames come with the answers.
    for (TSimBus::TTimedFrame& later : bus_.TakeLaterFrames())
        answers_.push_back(std::move(later.Frame));
}

int TSimDirectLink::DeliverAnswers()
{
    const std::vector<QByteArray> due = std::exchange(answers_, {});
    const TIPv4Bytes simulator{127, 0, 0, 2};
    for (const QByteArray& answer : due) {
        if (const std::optional<TReceivedFrame> frame = FrameFromDatagram(BuildDatagram(simulator, answer)))
            DispatchFrame(frame->Bytes, frame->Len, frame->IsLong);
    }
    return int(due.size());
}
