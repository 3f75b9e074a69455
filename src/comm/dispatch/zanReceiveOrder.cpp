#include "comm/dispatch/zanReceiveOrder.h"

#include "comm/dispatch/zanCommWindows.h"
#include "comm/frames/zanFrame.h"
#include "comm/requests/zanPendingRequest.h"
#include "comm/transport/zanBusTransport.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/state/zanUserBox.h"
#include "foundation/text/zanLanguage.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QTime>

#include <algorithm>
#include <bitset>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

Q_LOGGING_CATEGORY(lcHeldFrames, "tavix.comm.heldframes", QtWarningMsg)

namespace {

quint16 DeviceKey(quint8 subNetID, quint8 deviceID)
{
    return quint16(subNetID << 8 | deviceID);
}

bool Has(const std::vector<quint32>& subjects, quint32 subject)
{
    return std::find(subjects.begin(), subjects.end(), subject) != subjects.end();
}

bool SharesASubject(const TFrameSubjects& a, const TFrameSubjects& b)
{
    return std::any_of(a.Items.begin(), a.Items.end(), [&b](quint32 subject) { return Has(b.Items, subject); });
}

// The event loops that run now on the application's thread, one inside the other: each exec of a QEventLoop (a box's,
// a dialog's, a menu's) is one. A pass of a wait or a pause runs the events of the loop it is in and opens none. Every
// frame is received and handled on that thread (which is looked up once: each frame in hand asks).
int EventLoopLevel()
{
    static QThread* const receiving =
        QCoreApplication::instance() ? QCoreApplication::instance()->thread() : QThread::currentThread();
    return receiving->loopLevel();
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
    int Named = 0;     // of them, the frames with a subject
    int Reports = 0;   // and those that report on theirs (they may go on before the frames ahead of them)
    TDrops Drops;
};

// A frame being handled; the loops above it (TLoop::Owner) say what its handling opened that is open now.
struct THandling {
    quint16 Device = 0;
    TFrameSubjects Subjects;
    std::size_t LoopsBelow = 0;   // the loops open when it began: those opened later run above it
    int Level = 0;                // the event loop level it began at (EventLoopLevel)
};

// A loop that lets the window messages in (a pass of a wait or a pause, a box), and the handling it belongs to.
struct TLoop {
    std::optional<std::size_t> Owner;   // the handling (its place among those in hand); none: the installer's
    int Level = 0;                      // the event loop level it opened at
    bool IsBox = false;                 // a box runs one event loop of its own (its exec), a pass none
};

// A held frame that may go on now: its sender, and its place in its sender's queue.
struct TNextFrame {
    quint16 Device = 0;
    std::size_t At = 0;
};

// A reporting frame of a subject that waits.
struct TSubjectFrame {
    quint64 Arrival = 0;
};

struct TSubjectRules {
    std::bitset<65536> Ops;       // the codes a rule is registered for
    std::bitset<65536> Reports;   // those whose frames report on their subjects
    std::vector<std::pair<quint16, TFrameSubjectRule>> Rules;
};

// Set by the dispatcher as the program starts (a static initialiser of its own): a constant-initialised pointer, so
// that it stands whichever initialiser runs first.
THeldFrameHandOn heldFrameHandOn = nullptr;

class TReceiveOrder {
public:
    TSubjectRules Rules;
    quint64 Arrived = 0;

    void Reset()
    {
        devices_.clear();
        heads_.clear();
        subjects_.clear();
        held_ = 0;
        takingIn_ = false;
        releaseScheduled_ = false;
    }

    // ---- Handlings and loops ----

    void BeginHandling(quint16 device, TFrameSubjects subjects)
    {
        inHand_.push_back({device, std::move(subjects), loops_.size(), EventLoopLevel()});
    }
    // Frames in hand live on the stack of the handling: the innermost ends first.
    void EndHandling() { inHand_.pop_back(); }
    bool IsFrameInHand() const { return !inHand_.empty(); }
    int FramesInHandOf(quint16 device) const
    {
        return int(std::count_if(inHand_.begin(), inHand_.end(),
                                 [device](const THandling& h) { return h.Device == device; }));
    }
    // The handling whose own code runs now: no loop opened since it began, announced or not.
    std::optional<std::size_t> OwnTurn() const
    {
        if (inHand_.empty() || inHand_.back().LoopsBelow != loops_.size() || inHand_.back().Level != EventLoopLevel())
            return std::nullopt;
        return inHand_.size() - 1;
    }
    void OpenLoop(bool isBox) { loops_.push_back({OwnTurn(), EventLoopLevel(), isBox}); }
    void CloseLoop()
    {
        if (!loops_.empty())
            loops_.pop_back();
    }

    // ---- Holding ----

    bool Hold(const QByteArray& frame, int len, bool isLong, quint64 arrival, TFrameSubjects& subjects)
    {
        const TFrameView view(frame);
        const quint8 subNetID = view.SourceSubNetID();
        const quint8 deviceID = view.SourceDeviceID();
        const quint16 device = DeviceKey(subNetID, deviceID);
        if (!takingIn_ && !IsBehindAWaitingOne(view, device, subjects) && !MustWait(subNetID, deviceID, subjects))
            return false;
        WatchEventLoops();
        const QTime now = QTime::currentTime();
        if (HeldOf(device) >= MaxHeldFramesOfDevice)
            DropFirst(device, now);
        TDeviceQueue& queue = devices_[device];
        if (queue.Frames.empty())
            heads_.emplace(arrival, device);
        if (subjects.Reports) {
            ++queue.Reports;
            for (const quint32 subject : subjects.Items)
                subjects_[subject].push_back({arrival});
        }
        if (!subjects.empty())
            ++queue.Named;
        queue.Frames.push_back({frame, len, isLong, arrival, now, std::move(subjects)});
        ++held_;
        return true;
    }

    void Release()
    {
        releaseScheduled_ = false;
        // A frame handed on here may run the event loop (a search answer does), in which more frames are held and other
        // loops release some: each turn looks again for the earliest one that may go on.
        for (;;) {
            const std::optional<TNextFrame> next = NextToGoOn();
            if (!next)
                return;
            THeldFrame frame = Take(next->Device, next->At);
            TellDropsOnceGoneOn(next->Device);
            if (heldFrameHandOn)
                heldFrameHandOn(frame.Frame, frame.Len, frame.IsLong, frame.ArrivedAt, frame.Arrival,
                                std::move(frame.Subjects));
        }
    }

    void ScheduleRelease()
    {
        if (held_ == 0 || releaseScheduled_ || !QCoreApplication::instance())
            return;
        releaseScheduled_ = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { Release(); }, Qt::QueuedConnection);
    }

    int Held() const { return held_; }
    // Nothing held, in hand or being taken in: a frame waits only behind a reply taken.
    bool IsIdle() const { return held_ == 0 && inHand_.empty() && !takingIn_; }

    void TakeIn()
    {
        IBusTransport* transport = BusTransport();
        if (!transport)
            return;
        const struct TTakingIn {
            bool& Flag;
            bool Outer = std::exchange(Flag, true);
            ~TTakingIn() { Flag = Outer; }
        } takingIn{takingIn_};
        transport->ReceivePending();
    }

private:
    int HeldOf(quint16 device) const
    {
        const auto queue = devices_.find(device);
        return queue == devices_.end() ? 0 : int(queue->second.Frames.size());
    }

    // Whether the handling holds what waits for it: every loop open above it is its own. A loop a helper announced (a
    // pass, a box) has its owner; one that none did (a window's or a menu's exec) is told by the event loop level:
    // one level directly above a handling's own code is that handling's (its code opened it), any other the
    // installer's (a click or a timer opened it in a pass, a box or such a loop).
    bool Holds(std::size_t handling) const
    {
        const THandling& held = inHand_[handling];
        std::size_t loop = std::min(held.LoopsBelow, loops_.size());
        if (!std::all_of(loops_.begin() + std::ptrdiff_t(loop), loops_.end(),
                         [handling](const TLoop& open) { return open.Owner == handling; }))
            return false;
        // The handlings and loops above it in the order they began, each against the one below: the level below runs
        // its own events (a box one level up, in its exec), a level beyond opened a loop nobody announced.
        struct TBelow {
            int Level = 0;
            bool Handlings = false;   // the handling's own: an unannounced loop directly above it is its own
        } below{held.Level, true};
        const auto opensAnothersLoop = [&below](int level) {
            return level > below.Level && !(below.Handlings && level == below.Level + 1);
        };
        for (std::size_t next = handling + 1;;) {
            int level = 0;
            if (next < inHand_.size() && inHand_[next].LoopsBelow <= loop) {
                level = inHand_[next++].Level;
                if (opensAnothersLoop(level))
                    return false;
                below = {level, false};   // another handling: any loop of its own is not this one's
            } else if (loop < loops_.size()) {
                const TLoop& open = loops_[loop++];
                if (opensAnothersLoop(open.Level))
                    return false;
                below = {open.Level + (open.IsBox ? 1 : 0), false};
            } else {
                return !opensAnothersLoop(EventLoopLevel());
            }
        }
    }

    // Whether a frame of this sender with these subjects must wait now for a handling or a reply taken.
    bool MustWait(quint8 subNetID, quint8 deviceID, const TFrameSubjects& subjects) const
    {
        if (MayUndoTakenReply(subNetID, deviceID))
            return true;
        const quint16 device = DeviceKey(subNetID, deviceID);
        for (std::size_t i = 0; i < inHand_.size(); ++i) {
            const THandling& handling = inHand_[i];
            const bool sameDevicesOrder =
                !subjects.Reports && handling.Device == device && !PendingMayAnswerFrom(subNetID, deviceID);
            const bool sameSubject = handling.Subjects.Reports && SharesASubject(subjects, handling.Subjects);
            if ((sameDevicesOrder || sameSubject) && Holds(i))
                return true;
        }
        return false;
    }

    // Whether a frame waits behind a held frame: of its device, or a report of a subject it reports on or asks about.
    bool IsBehindAWaitingOne(const TFrameView& frame, quint16 device, const TFrameSubjects& subjects) const
    {
        if (held_ == 0)
            return false;
        const auto queue = devices_.find(device);
        if (queue != devices_.end() && !queue->second.Frames.empty()
            && WaitsForItsDevice(frame, queue->second, subjects))
            return true;
        return std::any_of(subjects.Items.begin(), subjects.Items.end(),
                           [this](quint32 subject) { return subjects_.count(subject) != 0; });
    }

    // Whether a frame waits behind the held frames of its device: a report only behind one that asks about or reports
    // on a subject of its own (it keeps its subjects' order instead); the answer the waiting request waits for, from a
    // device that may give it, behind none (once it is taken, that device's frames wait for the wait to return).
    static bool WaitsForItsDevice(const TFrameView& frame, const TDeviceQueue& queue, const TFrameSubjects& subjects)
    {
        if (!subjects.Reports)
            return !IsAnswerOfPendingRequest(frame);
        return queue.Named > 0
               && std::any_of(queue.Frames.begin(), queue.Frames.end(),
                              [&subjects](const THeldFrame& held) { return SharesASubject(held.Subjects, subjects); });
    }

    // Whether a waiting frame of the sender may go on: nothing it waits for is being handled, and no reporting frame of
    // a subject it has came before it and still waits.
    bool MayGoOn(quint16 device, const THeldFrame& frame) const
    {
        if (MustWait(quint8(device >> 8), quint8(device), frame.Subjects))
            return false;
        return std::none_of(frame.Subjects.Items.begin(), frame.Subjects.Items.end(), [this, &frame](quint32 subject) {
            const auto frames = subjects_.find(subject);
            return frames != subjects_.end() && frames->second.front().Arrival < frame.Arrival;
        });
    }

    // The earliest held frame that may go on: the first of a sender's queue, or a report further back that goes on
    // before the frames ahead of it.
    std::optional<TNextFrame> NextToGoOn() const
    {
        std::optional<TNextFrame> next;
        quint64 nextArrival = std::numeric_limits<quint64>::max();
        for (const auto& [arrival, device] : heads_) {
            if (arrival > nextArrival)
                break;
            const TDeviceQueue& queue = devices_.at(device);
            if (MayGoOn(device, queue.Frames.front()))
                return TNextFrame{device, 0};
            if (queue.Reports == 0)
                continue;
            if (const std::optional<std::size_t> at = ReportThatGoesFirst(device, queue, nextArrival)) {
                next = TNextFrame{device, *at};
                nextArrival = queue.Frames[*at].Arrival;
            }
        }
        return next;
    }

    // A report behind the first frame of its sender's queue that may go on now, before the frames ahead of it: none of
    // them asks about or reports on a subject of its own. Only one that came before `before`.
    std::optional<std::size_t> ReportThatGoesFirst(quint16 device, const TDeviceQueue& queue, quint64 before) const
    {
        std::vector<quint32> ahead = queue.Frames.front().Subjects.Items;
        for (std::size_t at = 1; at < queue.Frames.size() && queue.Frames[at].Arrival < before; ++at) {
            const THeldFrame& frame = queue.Frames[at];
            const std::vector<quint32>& items = frame.Subjects.Items;
            if (frame.Subjects.Reports
                && std::none_of(items.begin(), items.end(), [&ahead](quint32 subject) { return Has(ahead, subject); })
                && MayGoOn(device, frame))
                return at;
            ahead.insert(ahead.end(), items.begin(), items.end());
        }
        return std::nullopt;
    }

    // A loop that no helper announces (a window's or a menu's exec) may lift holds as it opens: what it lifts goes on
    // once it waits for its events, as the event dispatcher says before it sleeps, in whatever loop.
    void WatchEventLoops()
    {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application || QThread::currentThread() != application->thread())
            return;
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher || dispatcher == watched_)
            return;
        watched_ = dispatcher;
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [this] {
            if (held_ > 0 && !releaseScheduled_ && NextToGoOn())
                ScheduleRelease();
        });
    }

    // Tells once which device lost how many frames, when its queue has gone on.
    static void TellDrops(quint16 device, const TDrops& drops)
    {
        const QString format = QStringLiteral("hh:mm:ss.zzz");
        const QString address = QStringLiteral("%1/%2").arg(device >> 8).arg(device & 0xFF);
        qCWarning(lcHeldFrames).noquote()
            << QStringLiteral("%1 frames of %2 dropped from %3 to %4: more than %5 of its frames waited")
                   .arg(drops.Count)
                   .arg(address, drops.First.toString(format), drops.Last.toString(format))
                   .arg(MaxHeldFramesOfDevice);
        if (IMainWindowLink* main = MainWindowLink())
            main->SetStatusPanel(1, GetLanguageText(QStringLiteral("other"), QStringLiteral("00082"))
                                        .replace('%', QString::number(drops.Count))
                                        .replace('&', address)
                                        .replace('*', QString::number(MaxHeldFramesOfDevice)));
    }

    // Takes a waiting frame of the sender out of the hold. A sender whose queue is empty is forgotten, unless it has
    // dropped frames not yet told.
    THeldFrame Take(quint16 device, std::size_t at)
    {
        TDeviceQueue& queue = devices_.at(device);
        THeldFrame frame = std::move(queue.Frames[at]);
        queue.Frames.erase(queue.Frames.begin() + std::ptrdiff_t(at));
        --held_;
        if (at == 0) {
            heads_.erase(frame.Arrival);
            if (!queue.Frames.empty())
                heads_.emplace(queue.Frames.front().Arrival, device);
        }
        if (!frame.Subjects.empty())
            --queue.Named;
        if (frame.Subjects.Reports) {
            --queue.Reports;
            for (const quint32 subject : frame.Subjects.Items) {
                std::deque<TSubjectFrame>& frames = subjects_.at(subject);
                frames.erase(std::find_if(frames.begin(), frames.end(),
                                          [&frame](const TSubjectFrame& f) { return f.Arrival == frame.Arrival; }));
                if (frames.empty())
                    subjects_.erase(subject);
            }
        }
        if (queue.Frames.empty() && queue.Drops.Count == 0)
            devices_.erase(device);
        return frame;
    }

    // Once a sender's queue has gone on, what it dropped is told.
    void TellDropsOnceGoneOn(quint16 device)
    {
        const auto queue = devices_.find(device);
        if (queue == devices_.end() || !queue->second.Frames.empty())
            return;
        const TDrops drops = queue->second.Drops;
        devices_.erase(queue);
        TellDrops(device, drops);
    }

    // A full queue makes room for the newest frame: its oldest is dropped.
    void DropFirst(quint16 device, const QTime& now)
    {
        TDrops& drops = devices_.at(device).Drops;
        if (drops.Count++ == 0)
            drops.First = now;
        drops.Last = now;
        Take(device, 0);
    }

    std::unordered_map<quint16, TDeviceQueue> devices_;   // the senders with waiting frames
    std::map<quint64, quint16> heads_;                     // the arrival of each sender's first waiting frame -> sender
    std::unordered_map<quint32, std::deque<TSubjectFrame>> subjects_;   // each subject's waiting reports, in order
    std::vector<THandling> inHand_;                        // the frames being handled, innermost last
    std::vector<TLoop> loops_;                             // the loops open now, innermost last
    QPointer<QAbstractEventDispatcher> watched_;           // whose sleeps release what a loop lifted
    int held_ = 0;
    bool takingIn_ = false;
    bool releaseScheduled_ = false;
};

TReceiveOrder order;

const bool receiveOrderResetRegistered = RegisterStateReset([] { order.Reset(); });

// A box is a loop of whose turn it is as it opens; what waited for a handling below it that did not open it may go
// on in its loop.
void NoteUserBox(bool opened, TUserBoxKind)
{
    if (opened) {
        order.OpenLoop(true);
        order.ScheduleRelease();
    } else {
        order.CloseLoop();
    }
}

const bool userBoxesWatched = (WatchUserBoxes(NoteUserBox), true);

} // namespace

void RegisterFrameSubjectRule(std::initializer_list<quint16> ops, TSubjectRole role, TFrameSubjectRule rule)
{
    for (const quint16 op : ops) {
        order.Rules.Ops.set(op);
        if (role == TSubjectRole::Reports)
            order.Rules.Reports.set(op);
        order.Rules.Rules.emplace_back(op, rule);
    }
}

TFrameSubjects FrameSubjectsOf(const TFrameView& frame)
{
    TFrameSubjects subjects;
    const quint16 op = frame.OperationCode();
    if (!order.Rules.Ops.test(op))
        return subjects;
    for (const auto& [ruleOp, rule] : order.Rules.Rules)
        if (ruleOp == op)
            rule(frame, subjects.Items);
    if (subjects.Items.size() > 1) {
        std::sort(subjects.Items.begin(), subjects.Items.end());
        subjects.Items.erase(std::unique(subjects.Items.begin(), subjects.Items.end()), subjects.Items.end());
    }
    subjects.Reports = !subjects.Items.empty() && order.Rules.Reports.test(op);
    return subjects;
}

void ClearFrameSubjectRules()
{
    order.Rules = {};
}

quint64 FramesArrived()
{
    return order.Arrived;
}

quint64 NoteFrameArrival()
{
    return order.Arrived++;
}

bool HoldReceivedFrame(const QByteArray& frame, int len, bool isLong, quint64 arrival, TFrameSubjects& subjects)
{
    if (order.IsIdle() && !IsPendingReplyTaken())
        return false;   // most frames: nothing for them to wait for
    return order.Hold(frame, len, isLong, arrival, subjects);
}

void ReleaseHeldFrames()
{
    order.Release();
}

void ScheduleHeldFramesRelease()
{
    order.ScheduleRelease();
}

int HeldFrameCount()
{
    return order.Held();
}

void TakeInReceivedFrames()
{
    order.TakeIn();
}

void SetHeldFrameHandOn(THeldFrameHandOn handOn)
{
    heldFrameHandOn = handOn;
}

TFrameInHand::TFrameInHand(quint8 subNetID, quint8 deviceID, TFrameSubjects subjects)
{
    order.BeginHandling(DeviceKey(subNetID, deviceID), std::move(subjects));
}

TFrameInHand::~TFrameInHand()
{
    order.EndHandling();
}

bool IsFrameInHand()
{
    return order.IsFrameInHand();
}

int FramesInHandOf(quint8 subNetID, quint8 deviceID)
{
    return order.FramesInHandOf(DeviceKey(subNetID, deviceID));
}

bool IsHandlingsOwnTurn()
{
    return order.OwnTurn().has_value();
}

TReceiveLoop::TReceiveLoop()
{
    order.OpenLoop(false);
}

TReceiveLoop::~TReceiveLoop()
{
    order.CloseLoop();
}
