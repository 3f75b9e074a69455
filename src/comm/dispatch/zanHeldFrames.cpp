#include "comm/dispatch/zanHeldFrames.h"

#include "comm/dispatch/zanDispatcher.h"
#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "comm/transport/zanBusTransport.h"
#include "foundation/state/zanPublicVariant.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QTime>

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <vector>

Q_LOGGING_CATEGORY(lcHeldFrames, "tavix.comm.heldframes", QtWarningMsg)

namespace {

// A wait returns within a pass of the event loop of its reply, so only a dialog opened inside it (or inside a frame's
// handling) keeps frames here, and only those of the devices it concerns. Past this many the newest are dropped, as a
// full socket buffer would drop them, and the log says how many and when.
constexpr std::size_t MaxHeldFrames = 4096;

quint16 DeviceKey(quint8 subNetID, quint8 deviceID)
{
    return quint16(subNetID << 8 | deviceID);
}

struct THeldFrame {
    QByteArray Frame;
    int Len = 0;
    bool IsLong = false;
    quint8 SubNetID = 0;   // the sender
    quint8 DeviceID = 0;
    quint64 Arrival = 0;
    QTime ArrivedAt;
};

// The frames dropped since the last release, for the log.
struct TDrops {
    int Count = 0;
    QTime First;
    QTime Last;
};

struct THold {
    std::deque<THeldFrame> Frames;
    std::unordered_map<quint16, int> PerDevice;   // how many of each sender's frames are held
    std::vector<quint16> InHand;                  // the senders of the frames being handled, innermost last
    quint64 Arrived = 0;
    bool TakingIn = false;
    bool ReleaseScheduled = false;
    TDrops Drops;

    int HeldOf(quint16 device) const
    {
        const auto held = PerDevice.find(device);
        return held == PerDevice.end() ? 0 : held->second;
    }
    bool IsInHand(quint16 device) const { return std::find(InHand.begin(), InHand.end(), device) != InHand.end(); }
};

THold hold;

const bool heldFramesResetRegistered = RegisterStateReset([] {
    hold.Frames.clear();
    hold.PerDevice.clear();
    hold.TakingIn = false;
    hold.ReleaseScheduled = false;
    hold.Drops = {};
});

// Whether a frame of this sender must wait now, whatever waits before it.
bool MustWait(quint8 subNetID, quint8 deviceID)
{
    return MayUndoTakenReply(subNetID, deviceID)
           || (hold.IsInHand(DeviceKey(subNetID, deviceID)) && !PendingMayAnswerFrom(subNetID, deviceID));
}

void Drop(const QTime& now)
{
    if (hold.Drops.Count++ == 0)
        hold.Drops.First = now;
    hold.Drops.Last = now;
}

void LogDrops()
{
    if (hold.Drops.Count == 0)
        return;
    const QString format = QStringLiteral("hh:mm:ss.zzz");
    qCWarning(lcHeldFrames).noquote()
        << QStringLiteral("%1 frames dropped from %2 to %3: more than %4 were held at once")
               .arg(hold.Drops.Count)
               .arg(hold.Drops.First.toString(format), hold.Drops.Last.toString(format))
               .arg(MaxHeldFrames);
    hold.Drops = {};
}

} // namespace

quint64 FramesArrived()
{
    return hold.Arrived;
}

quint64 NoteFrameArrival()
{
    return hold.Arrived++;
}

bool HoldReceivedFrame(const QByteArray& frame, int len, bool isLong, quint64 arrival)
{
    const TFrameView view(frame);
    const quint8 subNetID = view.SourceSubNetID();
    const quint8 deviceID = view.SourceDeviceID();
    const quint16 device = DeviceKey(subNetID, deviceID);
    if (!hold.TakingIn && hold.HeldOf(device) == 0 && !MustWait(subNetID, deviceID))
        return false;
    const QTime now = QTime::currentTime();
    if (hold.Frames.size() < MaxHeldFrames) {
        hold.Frames.push_back({frame, len, isLong, subNetID, deviceID, arrival, now});
        ++hold.PerDevice[device];
    } else {
        Drop(now);
    }
    return true;
}

void ReleaseHeldFrames()
{
    hold.ReleaseScheduled = false;
    // A frame handled here may run the event loop (a search answer does), which may hold more frames behind this
    // one: they join the end of the queue and go on in this loop. The frames of a device that must still wait stay,
    // in their order; the others go on.
    for (;;) {
        const auto next = std::find_if(hold.Frames.begin(), hold.Frames.end(),
                                       [](const THeldFrame& f) { return !MustWait(f.SubNetID, f.DeviceID); });
        if (next == hold.Frames.end())
            break;
        const THeldFrame frame = std::move(*next);
        hold.Frames.erase(next);
        const quint16 device = DeviceKey(frame.SubNetID, frame.DeviceID);
        if (--hold.PerDevice[device] <= 0)
            hold.PerDevice.erase(device);
        DispatchHeldFrame(frame.Frame, frame.Len, frame.IsLong, frame.ArrivedAt, frame.Arrival);
    }
    LogDrops();
}

void ScheduleHeldFramesRelease()
{
    if (hold.Frames.empty() || hold.ReleaseScheduled || !QCoreApplication::instance())
        return;
    hold.ReleaseScheduled = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { ReleaseHeldFrames(); }, Qt::QueuedConnection);
}

int HeldFrameCount()
{
    return int(hold.Frames.size());
}

void TakeInReceivedFrames()
{
    IBusTransport* transport = BusTransport();
    if (!transport)
        return;
    const struct TTakingIn {
        bool Outer = std::exchange(hold.TakingIn, true);
        ~TTakingIn() { hold.TakingIn = Outer; }
    } takingIn;
    transport->ReceivePending();
}

TFrameInHand::TFrameInHand(quint8 subNetID, quint8 deviceID) : device_(DeviceKey(subNetID, deviceID))
{
    hold.InHand.push_back(device_);
}

TFrameInHand::~TFrameInHand()
{
    // Frames in hand live on the stack of the handling: the innermost, this one, ends first.
    hold.InHand.pop_back();
    // The device's frames that waited for this one's handling go on now, before anything the line brings next.
    if (!hold.IsInHand(device_) && hold.HeldOf(device_) > 0)
        ReleaseHeldFrames();
}

bool IsFrameInHand()
{
    return !hold.InHand.empty();
}

int FramesInHandOf(quint8 subNetID, quint8 deviceID)
{
    return int(std::count(hold.InHand.begin(), hold.InHand.end(), DeviceKey(subNetID, deviceID)));
}
