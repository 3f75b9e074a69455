#include "comm/dispatch/zanHeldFrames.h"

#include "comm/dispatch/zanDispatcher.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/state/zanPublicVariant.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <deque>

namespace {

// A wait returns within a pass of the event loop of its reply; more than this many frames behind one reply means
// the program is stuck in a dialog, and the newest are dropped as a full socket buffer would drop them.
constexpr std::size_t MaxHeldFrames = 4096;

struct THeldFrame {
    QByteArray Frame;
    int Len = 0;
    bool IsLong = false;
};

std::deque<THeldFrame> held;
bool releaseScheduled = false;

const bool heldFramesResetRegistered = RegisterStateReset([] {
    held.clear();
    releaseScheduled = false;
});

} // namespace

bool HoldBehindTakenReply(const QByteArray& frame, int len, bool isLong)
{
    if (held.empty() && !IsPendingReplyTaken())
        return false;
    if (held.size() < MaxHeldFrames)
        held.push_back({frame, len, isLong});
    return true;
}

void ReleaseHeldFrames()
{
    releaseScheduled = false;
    // A frame handled here may run the event loop (a search answer does), which may hold more frames behind this
    // one: they join the end of the queue and go on in this loop.
    while (!held.empty() && !IsPendingReplyTaken()) {
        const THeldFrame next = std::move(held.front());
        held.pop_front();
        DispatchHeldFrame(next.Frame, next.Len, next.IsLong);
    }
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
