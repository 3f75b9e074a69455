#include "comm/dispatch/zanHeldFrames.h"

#include "comm/dispatch/zanCommWindows.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "comm/transport/zanBusTransport.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/state/zanUserBox.h"
#include "foundation/text/zanLanguage.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QTime>

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>
#include <utility>

Q_LOGGING_CATEGORY(lcHeldFrames, "tavix.comm.heldframes", QtWarningMsg)

namespace {

quint16 DeviceKey(quint8 subNetID, quint8 deviceID)
{
    return quint16(subNetID << 8 | deviceID);
}

struct THeldFrame {
    QByteArray Frame;
    int Len = 0;
    bool IsLong = false;
    quint64 Arrival = 0;
    QTime ArrivedAt;
    TFrameSubjects Subjects;
};

// The frames of a device dropped since its queue last went on, for the log and the status line.
struct TDrops {
    int Count = 0;
    QTime First;
    QTime Last;
};

// One sender's waiting frames, in the order they came.
struct TDeviceQueue {
    std::deque<THeldFrame> Frames;
    TDrops Drops;
};

struct TInHand {
    quint16 Device = 0;
    TFrameSubjects Subjects;
};

// A frame of a subject that waits, and its sender.
struct TSubjectFrame {
    quint64 Arrival = 0;
    quint16 Device = 0;
};

struct THold {
    std::unordered_map<quint16, TDeviceQueue> Devices;   // the senders with waiting frames
    std::map<quint64, quint16> Heads;                     // the arrival of each sender's first waiting frame -> sender
    std::unordered_map<quint32, std::deque<TSubjectFrame>> Subjects;   // each subject's waiting frames, in order
    std::vector<TInHand> InHand;                          // the frames being handled, innermost last
    // For each box open now, innermost last: how many frames were being handled when it opened. Their subjects hold
    // nothing while it is open; their devices still do.
    std::vector<std::size_t> Boxes;
    int Held = 0;
    quint64 Arrived = 0;
    bool TakingIn = false;
    bool ReleaseScheduled = false;

    int HeldOf(quint16 device) const
    {
        const auto queue = Devices.find(device);
        return queue == Devices.end() ? 0 : int(queue->second.Frames.size());
    }
    bool IsDeviceInHand(quint16 device) const
    {
        return std::any_of(InHand.begin(), InHand.end(), [device](const TInHand& h) { return h.Device == device; });
    }
    // Whether a frame with the subject is being handled, not under a box its handling opened.
    bool IsSubjectInHand(quint32 subject) const
    {
        const std::size_t boxed = Boxes.empty() ? 0 : Boxes.back();
        return std::any_of(InHand.begin() + std::ptrdiff_t(std::min(boxed, InHand.size())), InHand.end(),
                           [subject](const TInHand& h) {
                               return std::find(h.Subjects.begin(), h.Subjects.end(), subject) != h.Subjects.end();
                           });
    }
    bool IsSubjectHeld(quint32 subject) const { return Subjects.count(subject) != 0; }
    // Whether a waiting frame of the subject comes from a device the waiting request may take its answer from.
    bool AnswerWaitsBehind(quint32 subject) const
    {
        const auto frames = Subjects.find(subject);
        return frames != Subjects.end()
               && std::any_of(frames->second.begin(), frames->second.end(), [](const TSubjectFrame& f) {
                      return PendingMayAnswerFrom(quint8(f.Device >> 8), quint8(f.Device));
                  });
    }
    // Whether the handling of a frame keeps the later frames of the subject back: not while a box it opened is open,
    // nor while a frame of the subject from a device the waiting request may take its answer from waits (that one
    // goes on, and the subject's frames before it go on first, in their order).
    bool HoldsSubjectBack(quint32 subject) const { return IsSubjectInHand(subject) && !AnswerWaitsBehind(subject); }
};

THold hold;

const bool heldFramesResetRegistered = RegisterStateReset([] {
    hold.Devices.clear();
    hold.Heads.clear();
    hold.Subjects.clear();
    hold.Boxes.clear();
    hold.Held = 0;
    hold.TakingIn = false;
    hold.ReleaseScheduled = false;
});

// A box opened inside a frame's handling keeps back only that device's own later frames: what waited only for the
// subjects of the frames being handled goes on in the box's loop, and what comes while it is open goes on at once.
void NoteUserBox(bool opened, TUserBoxKind)
{
    if (opened) {
        hold.Boxes.push_back(hold.InHand.size());
        ScheduleHeldFramesRelease();
    } else if (!hold.Boxes.empty()) {
        hold.Boxes.pop_back();
    }
}

const bool userBoxesWatched = (WatchUserBoxes(NoteUserBox), true);

// Whether a frame of this sender with these subjects must wait now for what is being handled or a reply taken.
bool MustWait(quint8 subNetID, quint8 deviceID, const TFrameSubjects& subjects)
{
    if (MayUndoTakenReply(subNetID, deviceID))
        return true;
    const bool inHand = hold.IsDeviceInHand(DeviceKey(subNetID, deviceID))
                        || std::any_of(subjects.begin(), subjects.end(),
                                       [](quint32 subject) { return hold.HoldsSubjectBack(subject); });
    return inHand && !PendingMayAnswerFrom(subNetID, deviceID);
}

// Whether the first waiting frame of the sender may go on: nothing it waits for is being handled, and it came first
// of every subject it has.
bool MayGoOn(quint16 device)
{
    const THeldFrame& first = hold.Devices.at(device).Frames.front();
    if (MustWait(quint8(device >> 8), quint8(device), first.Subjects))
        return false;
    return std::all_of(first.Subjects.begin(), first.Subjects.end(),
                       [&first](quint32 subject) { return hold.Subjects.at(subject).front().Arrival == first.Arrival; });
}

// Tells once which device lost how many frames, when its queue has gone on.
void TellDrops(quint16 device, const TDrops& drops)
{
    const QString format = QStringLiteral("hh:mm:ss.zzz");
    const QString address = QStringLiteral("%1/%2").arg(device >> 8).arg(device & 0xFF);
    qCWarning(lcHeldFrames).noquote() << QStringLiteral(
                                             "%1 frames of %2 dropped from %3 to %4: more than %5 of its frames waited")
                                             .arg(drops.Count)
                                             .arg(address, drops.First.toString(format), drops.Last.toString(format))
                                             .arg(MaxHeldFramesOfDevice);
    if (IMainWindowLink* main = MainWindowLink())
        main->SetStatusPanel(1, GetLanguageText(QStringLiteral("other"), QStringLiteral("00082"))
                                    .replace('%', QString::number(drops.Count))
                                    .replace('&', address)
                                    .replace('*', QString::number(MaxHeldFramesOfDevice)));
}

// Takes the first waiting frame of the sender out of the hold. A sender whose queue is empty is forgotten, unless
// it has dropped frames not yet told.
THeldFrame TakeFirst(quint16 device)
{
    TDeviceQueue& queue = hold.Devices.at(device);
    THeldFrame frame = std::move(queue.Frames.front());
    queue.Frames.pop_front();
    --hold.Held;
    hold.Heads.erase(frame.Arrival);
    if (!queue.Frames.empty())
        hold.Heads.emplace(queue.Frames.front().Arrival, device);
    for (const quint32 subject : frame.Subjects) {
        std::deque<TSubjectFrame>& frames = hold.Subjects.at(subject);
        frames.erase(std::find_if(frames.begin(), frames.end(),
                                  [&frame](const TSubjectFrame& f) { return f.Arrival == frame.Arrival; }));
        if (frames.empty())
            hold.Subjects.erase(subject);
    }
    if (queue.Frames.empty() && queue.Drops.Count == 0)
        hold.Devices.erase(device);
    return frame;
}

// Once a sender's queue has gone on, what it dropped is told.
void TellDropsOnceGoneOn(quint16 device)
{
    const auto queue = hold.Devices.find(device);
    if (queue == hold.Devices.end() || !queue->second.Frames.empty())
        return;
    const TDrops drops = queue->second.Drops;
    hold.Devices.erase(queue);
    TellDrops(device, drops);
}

// A full queue makes room for the newest frame: its oldest is dropped.
void DropFirst(quint16 device, const QTime& now)
{
    TDrops& drops = hold.Devices.at(device).Drops;
    if (drops.Count++ == 0)
        drops.First = now;
    drops.Last = now;
    TakeFirst(device);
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

bool HoldReceivedFrame(const QByteArray& frame, int len, bool isLong, quint64 arrival, const TFrameSubjects& subjects)
{
    const TFrameView view(frame);
    const quint8 subNetID = view.SourceSubNetID();
    const quint8 deviceID = view.SourceDeviceID();
    const quint16 device = DeviceKey(subNetID, deviceID);
    const bool behindAWaitingOne = hold.Held > 0
                                   && (hold.HeldOf(device) > 0
                                       || std::any_of(subjects.begin(), subjects.end(),
                                                      [](quint32 subject) { return hold.IsSubjectHeld(subject); }));
    if (!hold.TakingIn && !behindAWaitingOne && !MustWait(subNetID, deviceID, subjects))
        return false;
    const QTime now = QTime::currentTime();
    if (hold.HeldOf(device) >= MaxHeldFramesOfDevice)
        DropFirst(device, now);
    TDeviceQueue& queue = hold.Devices[device];
    if (queue.Frames.empty())
        hold.Heads.emplace(arrival, device);
    queue.Frames.push_back({frame, len, isLong, arrival, now, subjects});
    for (const quint32 subject : subjects)
        hold.Subjects[subject].push_back({arrival, device});
    ++hold.Held;
    return true;
}

void ReleaseHeldFrames()
{
    hold.ReleaseScheduled = false;
    // A frame handled here may run the event loop (a search answer does), in which more frames are held and other
    // loops release some: each turn looks again for the earliest one that may go on.
    for (;;) {
        const auto next =
            std::find_if(hold.Heads.begin(), hold.Heads.end(), [](const auto& head) { return MayGoOn(head.second); });
        if (next == hold.Heads.end())
            return;
        const quint16 device = next->second;
        const THeldFrame frame = TakeFirst(device);
        TellDropsOnceGoneOn(device);
        DispatchHeldFrame(frame.Frame, frame.Len, frame.IsLong, frame.ArrivedAt, frame.Arrival, frame.Subjects);
    }
}

void ScheduleHeldFramesRelease()
{
    if (hold.Held == 0 || hold.ReleaseScheduled || !QCoreApplication::instance())
        return;
    hold.ReleaseScheduled = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { ReleaseHeldFrames(); }, Qt::QueuedConnection);
}

int HeldFrameCount()
{
    return hold.Held;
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

TFrameInHand::TFrameInHand(quint8 subNetID, quint8 deviceID, TFrameSubjects subjects)
{
    hold.InHand.push_back({DeviceKey(subNetID, deviceID), std::move(subjects)});
}

TFrameInHand::~TFrameInHand()
{
    // Frames in hand live on the stack of the handling: the innermost, this one, ends first.
    hold.InHand.pop_back();
}

bool IsFrameInHand()
{
    return !hold.InHand.empty();
}

int FramesInHandOf(quint8 subNetID, quint8 deviceID)
{
    const quint16 device = DeviceKey(subNetID, deviceID);
    return int(std::count_if(hold.InHand.begin(), hold.InHand.end(),
                             [device](const TInHand& h) { return h.Device == device; }));
}
