#pragma once
// The simulated bus: a set of devices that answer the frames put on it. Transport-free, so the same bus
// serves the UDP link, the serial link and plain tests.

#include "tools/busim/sim/zanSimDevice.h"

#include <QByteArray>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class TSimBus {
public:
    // Adds a device with the rules of its kind; the reference stays valid while the bus lives.
    TSimDevice& AddDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QByteArray& remark = {},
                          const QByteArray& mac = {});
    TSimDevice* FindDevice(quint8 subNetID, quint8 deviceID);
    const std::deque<TSimDevice>& Devices() const { return devices_; }

    // The whole reply frames (start bytes through CRC) of every device that a request addresses. A frame
    // that fails its CRC, or that one of the devices sent, gets no answer.
    std::vector<QByteArray> Answer(const QByteArray& frame);
    // The frames the devices send on their own after the requests answered so far, each with its delay from
    // its request (whole frames like the answers). A link sends each when its time has come; taking them
    // empties the list.
    struct TTimedFrame {
        int DelayMs = 0;
        QByteArray Frame;
    };
    std::vector<TTimedFrame> TakeLaterFrames();
    // The answers a late device (TSimDevice::Late) owes, in the order it took the requests, as whole frames; it
    // answers in time again from now on.
    std::vector<QByteArray> AnswerLate(TSimDevice& device);

    // Requests the bus has seen (frames from their length byte on, as received), for tests to inspect.
    std::vector<QByteArray> Requests;
    // One request a device took: the device as it was before and as it is after, and its answer (none: it stayed
    // silent).
    struct TExchange {
        const TFrameView& Request;
        const TSimDevice& Before;
        const TSimDevice& After;
        const std::optional<TSimAnswer>& Answer;
    };
    // Told of every request each device takes, once it has answered; while it is empty no device is copied.
    std::function<void(const TExchange&)> Watch;
    // The payloads of the requests with this operation code, in the order they came.
    std::vector<QByteArray> PayloadsOf(quint16 op) const;

private:
    // The device's answer to the request, and what it sends later, as whole frames.
    void AnswerAsDevice(TSimDevice& device, const TFrameView& request, std::vector<QByteArray>& replies);

    std::deque<TSimDevice> devices_;
    std::vector<TTimedFrame> later_;
};
