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

Q_LOGGING_CATEGORY(lcHeldFrames, "tavix.comm.heldframes", QtWarningMsg)

namespace {

// A wait returns within a pass of the event loop of its reply, so only a dialog opened inside it keeps frames here,
// and only those of the devices it asked. Past this many the newest are dropped, as a full socket buffer would drop
// them, and the log says how many and when.
constexpr std::size_t MaxHeldFrames = 4096;

struct THeldFrame {
    QByteArray Frame;
    int Len = 0;
    bool IsLong = false;
    quint8 SubNetID = 0;   // the sender
    quint8 DeviceID = 0;
    QTime ArrivedAt;
};

// The frames dropped since the last release, for the log.
struct TDrops {
    int Count = 0;
    QTime First;
    QTime Last;
};

std::deque<THeldFrame> held;
TDrops drops;
bool releaseScheduled = false;

const bool heldFramesResetRegistered = RegisterStateReset([] {
    held.clear();
    drops = {};
    releaseScheduled = false;
});

bool MustStayHeld(const THeldFrame& frame)
{
    return MayUndoTakenReply(frame.SubNetID, frame.DeviceID);
}

void Drop(const QTime& now)
{
    if (drops.Count++ == 0)
        drops.First = now;
    drops.Last = now;
}

void LogDrops()
{
    if (drops.Count == 0)
        return;
    const QString format = QStringLiteral("hh:mm:ss.zzz");
    qCWarning(lcHeldFrames).noquote()
        << QStringLiteral("%1 frames dropped from %2 to %3: more than %4 were held behind a reply taken in a wait")
               .arg(drops.Count)
               .arg(drops.First.toString(format), drops.Last.toString(format))
               .arg(MaxHeldFrames);
    drops = {};
}

} // namespace

bool HoldBehindTakenReply(const QByteArray& frame, int len, bool isLong)
{
    const TFrameView view(frame);
    const bool hold = IsPendingReplyTaken() ? MayUndoTakenReply(view.SourceSubNetID(), view.SourceDeviceID())
                                            : !held.empty();
    if (!hold)
        return false;
    const QTime now = QTime::currentTime();
    if (held.size() < MaxHeldFrames)
        held.push_back({frame, len, isLong, view.SourceSubNetID(), view.SourceDeviceID(), now});
    else
        Drop(now);
    return true;
}

void ReleaseHeldFrames()
{
    releaseScheduled = false;
    // A frame handled here may run the event loop (a search answer does), which may hold more frames behind this
    // one: they join the end of the queue and go on in this loop. The frames of a device whose reply a request has
    // taken meanwhile stay, in their order; the others go on.
    for (;;) {
        const auto next = std::find_if(held.begin(), held.end(), [](const THeldFrame& f) { return !MustStayHeld(f); });
        if (next == held.end())
            break;
        const THeldFrame frame = std::move(*next);
        held.erase(next);
        DispatchHeldFrame(frame.Frame, frame.Len, frame.IsLong, frame.ArrivedAt);
    }
    LogDrops();
}

void ScheduleHeldFramesRelease()
{
    if (held.empty() || releaseScheduled || !QCoreApplication::instance())
        return;
    releaseScheduled = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { ReleaseHeldFrames(); }, Qt::QueuedConnection);
}

int HeldFrameCount()
{
    return int(held.size());
}

void HandOnReceivedFrames()
{
    ReleaseHeldFrames();
    if (IBusTransport* transport = BusTransport())
        transport->ReceivePending();
}
