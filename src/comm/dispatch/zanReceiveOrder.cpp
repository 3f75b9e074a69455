#include "comm/dispatch/zanReceiveOrder.h"

#include "comm/dispatch/zanCommWindows.h"
#include "comm/frames/zanFrame.h"
#include "comm/requests/zanPendingRequest.h"
#include "comm/transport/zanBusTransport.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/state/zanUserBox.h"
#include "foundation/text/zanLanguage.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QTime>

#include <algorithm>
#include <bitset>
#include <deque>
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

// A frame being handled; the loops above it (TLoop::Owner) say what its handling opened that is open now.
struct THandling {
    quint16 Device = 0;
    TFrameSubjects Subjects;
    std::size_t LoopsBelow = 0;   // the loops open when it began: those opened later run above it
};

// A loop that lets the window messages in (a pass of a wait or a pause, a box), and the handling it belongs to.
struct TLoop {
    std::optional<std::size_t> Owner;   // the handling (its place among those in hand); none: the installer's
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
        inHand_.push_back({device, std::move(subjects), loops_.size()});
    }
    // Frames in hand live on the stack of the handling: the innermost ends first.
    void EndHandling() { inHand_.pop_back(); }
    bool IsFrameInHand() const { return !inHand_.empty(); }
    int FramesInHandOf(quint16 device) const
    {
        return int(std::count_if(inHand_.begin(), inHand_.end(),
                                 [device](const THandling& h) { return h.Device == device; }));
    }
    // The handling whose own code runs now.
    std::optional<std::size_t> OwnTurn() const
    {
        if (inHand_.empty() || inHand_.back().LoopsBelow != loops_.size())
            return std::nullopt;
        return inHand_.size() - 1;
    }
    void OpenLoop() { loops_.push_back({OwnTurn()}); }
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
        if (!takingIn_ && !IsBehindAWaitingOne(device, subjects) && !MustWait(subNetID, deviceID, subjects))
            return false;
        const QTime now = QTime::currentTime();
        if (HeldOf(device) >= MaxHeldFramesOfDevice)
            DropFirst(device, now);
        TDeviceQueue& queue = devices_[device];
        if (queue.Frames.empty())
            heads_.emplace(arrival, device);
        if (subjects.Reports)
            for (const quint32 subject : subjects.Items)
                subjects_[subject].push_back({arrival});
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
            const auto next =
                std::find_if(heads_.begin(), heads_.end(), [this](const auto& head) { return MayGoOn(head.second); });
            if (next == heads_.end())
                return;
            const quint16 device = next->second;
            THeldFrame frame = TakeFirst(device);
            TellDropsOnceGoneOn(device);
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

    // Whether the handling holds what waits for it: no loop that someone else opened runs above it.
    bool Holds(std::size_t handling) const
    {
        return std::all_of(loops_.begin() + std::ptrdiff_t(std::min(inHand_[handling].LoopsBelow, loops_.size())),
                           loops_.end(), [handling](const TLoop& loop) { return loop.Owner == handling; });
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
            const bool sameSubject = handling.Subjects.Reports
                                     && std::any_of(subjects.Items.begin(), subjects.Items.end(),
                                                    [&handling](quint32 subject) {
                                                        return Has(handling.Subjects.Items, subject);
                                                    });
            if ((sameDevicesOrder || sameSubject) && Holds(i))
                return true;
        }
        return false;
    }

    // Whether a frame waits behind a held frame of its device or of a subject it reports on or asks about.
    bool IsBehindAWaitingOne(quint16 device, const TFrameSubjects& subjects) const
    {
        if (held_ == 0)
            return false;
        return HeldOf(device) > 0 || std::any_of(subjects.Items.begin(), subjects.Items.end(), [this](quint32 subject) {
                   return subjects_.count(subject) != 0;
               });
    }

    // Whether the first waiting frame of the sender may go on: nothing it waits for is being handled, and no reporting
    // frame of a subject it has came before it and still waits.
    bool MayGoOn(quint16 device) const
    {
        const THeldFrame& first = devices_.at(device).Frames.front();
        if (MustWait(quint8(device >> 8), quint8(device), first.Subjects))
            return false;
        return std::none_of(first.Subjects.Items.begin(), first.Subjects.Items.end(), [this, &first](quint32 subject) {
            const auto frames = subjects_.find(subject);
            return frames != subjects_.end() && frames->second.front().Arrival < first.Arrival;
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

    // Takes the first waiting frame of the sender out of the hold. A sender whose queue is empty is forgotten, unless
    // it has dropped frames not yet told.
    THeldFrame TakeFirst(quint16 device)
    {
        TDeviceQueue& queue = devices_.at(device);
        THeldFrame frame = std::move(queue.Frames.front());
        queue.Frames.pop_front();
        --held_;
        heads_.erase(frame.Arrival);
        if (!queue.Frames.empty())
            heads_.emplace(queue.Frames.front().Arrival, device);
        if (frame.Subjects.Reports)
            for (const quint32 subject : frame.Subjects.Items) {
                std::deque<TSubjectFrame>& frames = subjects_.at(subject);
                frames.erase(std::find_if(frames.begin(), frames.end(),
                                          [&frame](const TSubjectFrame& f) { return f.Arrival == frame.Arrival; }));
                if (frames.empty())
                    subjects_.erase(subject);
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
        TakeFirst(device);
    }

    std::unordered_map<quint16, TDeviceQueue> devices_;   // the senders with waiting frames
    std::map<quint64, quint16> heads_;                     // the arrival of each sender's first waiting frame -> sender
    std::unordered_map<quint32, std::deque<TSubjectFrame>> subjects_;   // each subject's waiting reports, in order
    std::vector<THandling> inHand_;                        // the frames being handled, innermost last
    std::vector<TLoop> loops_;                             // the loops open now, innermost last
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
        order.OpenLoop();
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
    order.OpenLoop();
}

TReceiveLoop::~TReceiveLoop()
{
    order.CloseLoop();
}
