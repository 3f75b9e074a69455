/*
 * Passes a request frame to the simulated devices and gathers their reply frames. Answer checks
 * and records the frame; a device that takes it replies through AnswerAsDevice or, while late,
 * keeps the frame until AnswerLate plays it back. What a device sends on its own moves from its
 * Outbox to later_, which TakeLaterFrames hands out and empties.
 */
#include "tools/busim/sim/zanSimBus.h"

#include <utility>

TSimDevice& TSimBus::AddDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QByteArray& remark,
                               const QByteArray& mac)
{
    // A deque does not move its elements when it grows at the end, so references handed out
    // earlier stay valid.
    TSimDevice& device = devices_.emplace_back(subNetID, deviceID, deviceType);
    device.SetRemark(remark);
    if (!mac.isEmpty())
        device.SetMAC(mac);
    return device;
}

TSimDevice* TSimBus::FindDevice(quint8 subNetID, quint8 deviceID)
{
    for (TSimDevice& device : devices_)
        if (device.SubNetID == subNetID && device.DeviceID == deviceID)
            return &device;
    return nullptr;
}

std::vector<QByteArray> TSimBus::Answer(const QByteArray& frame)
{
    const TFrameView request(frame);
    // Long frames pass without a CRC check; for the others the size test keeps the length given to
    // CheckCRC from going negative.
    const bool crcOk = request.IsLong()
                       || (frame.size() >= 2
                           && CheckCRC(reinterpret_cast<const quint8*>(frame.constData()), int(frame.size()) - 2));
    // Dropping frames whose source is a device of this bus keeps it from answering its own
    // replies; they are not recorded in Requests either.
    if (!crcOk || FindDevice(request.SourceSubNetID(), request.SourceDeviceID()))
        return {};
    Requests.push_back(frame);
    std::vector<QByteArray> replies;
    for (TSimDevice& device : devices_) {
        if (!device.TakesRequest(request))
            continue;
        if (device.Late)
            device.KeptForLate.push_back(frame);
        else
            AnswerAsDevice(device, request, replies);
    }
    return replies;
}

void TSimBus::AnswerAsDevice(TSimDevice& device, const TFrameView& request, std::vector<QByteArray>& replies)
{
    std::optional<TSimDevice> before;
    // Copied first, because answering may change the device.
    if (Watch)
        before.emplace(device);
    const std::optional<TSimAnswer> answer = device.Answer(request);
    if (Watch)
        Watch({request, *before, device, answer});
    // Built after the answer: a device that has just taken a new address answers from it.
    const auto frameFrom = [&](quint16 op, QByteArray payload, bool isLong) {
        if (isLong)
            payload = LongPayloadOf(payload);
        return BuildFrameFrom({device.SubNetID, device.DeviceID, device.DeviceType},
                              reinterpret_cast<const quint8*>(payload.constData()), int(payload.size()), op,
                              request.SourceSubNetID(), request.SourceDeviceID(), isLong);
    };
    if (answer)
        replies.push_back(frameFrom(answer->Op, answer->Payload, answer->IsLong));
    // The exchange empties the Outbox, so a message is queued once; like the answer, it is
    // addressed to the requester.
    for (const TSimLater& message : std::exchange(device.Outbox, {}))
        later_.push_back({message.DelayMs, frameFrom(message.Op, message.Payload, false)});
}

std::vector<QByteArray> TSimBus::AnswerLate(TSimDevice& device)
{
    device.Late = false;
    std::vector<QByteArray> replies;
    for (const QByteArray& frame : std::exchange(device.KeptForLate, {}))
        AnswerAsDevice(device, TFrameView(frame), replies);
    return replies;
}

std::vector<TSimBus::TTimedFrame> TSimBus::TakeLaterFrames()
{
    return std::exchange(later_, {});
}

std::vector<QByteArray> TSimBus::PayloadsOf(quint16 op) const
{
    std::vector<QByteArray> payloads;
    for (const QByteArray& frame : Requests) {
        const TFrameView request(frame);
        if (request.OperationCode() == op)
            payloads.push_back(PayloadOf(request));
    }
    return payloads;
}
