#pragma once
// What the dispatcher makes of a frame whose operation code a family registered a step for: marked (a waiting
// request ends on it), routed on to the entry of the sender's device area, both, or neither. A spy takes the place
// of the area's entry, so that a test sees the routing whatever the family's own entry would make of the frame.

#include "tests/support/CommTestSupport.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/dispatch/zanReplyRegistry.h"

#include <QString>

class TOwnCodeOutcomes {
public:
    // Frames from a device of that type; call it after the family registered itself.
    explicit TOwnCodeOutcomes(quint16 deviceType) : deviceType_(deviceType)
    {
        RegisterReplyEntry({DeviceAreaOf(deviceType)}, [this](const QByteArray&, quint16, quint16) { ++routed_; });
    }

    // "marked", "marked+routed", "routed" or "ignored".
    QString Outcome(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload = {})
    {
        LastReplyCommand = -1;
        routed_ = 0;
        const QByteArray frame = DeviceFrame(subNetID, deviceID, deviceType_, op, payload);
        DispatchFrame(frame, int(frame.size()), false);
        if (LastReplyCommand == op)
            return routed_ > 0 ? QStringLiteral("marked+routed") : QStringLiteral("marked");
        return routed_ > 0 ? QStringLiteral("routed") : QStringLiteral("ignored");
    }

private:
    quint16 deviceType_;
    int routed_ = 0;
};
