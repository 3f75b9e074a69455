#include "comm/requests/zanReplyWait.h"

#include "comm/requests/zanPendingRequest.h"
#include "comm/requests/zanRequestFailureWatch.h"
#include "comm/requests/zanUserJob.h"

#include "comm/dispatch/zanHeldFrames.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/text/zanReadName.h"
#include "comm/frames/zanFrame.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanReplyState.h"
#include "comm/transport/zanLineLoss.h"
#include "comm/transport/zanSendAddBuf.h"
#include "comm/requests/zanWaitPaintHold.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr int DrainMs = 5;

class TRealWaitClock final : public IReplyWaitClock {
public:
    TRealWaitClock() { timer_.start(); }
    qint64 NowMs() override { return timer_.elapsed(); }
    void Pass() override
    {
        const TWaitPaintHold hold;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    void PassUntil(qint64 untilMs) override
    {
        const qint64 left = untilMs - NowMs();
        if (left <= 0) {
            Pass();
            return;
        }
        const TWaitPaintHold hold;
        // The timer only ends the sleep at the time-out; any other event ends it earlier.
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start(int(std::min<qint64>(left, std::numeric_limits<int>::max())));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Then whatever else is ready (for a few milliseconds at most): the event loop gives timers a lower rank
        // after they ran once, so under a stream of datagrams one pass per wake would leave them behind.
        QCoreApplication::processEvents(QEventLoop::AllEvents, DrainMs);
    }

private:
    QElapsedTimer timer_;   // monotonic: a clock change during a wait neither ends nor stretches it
};

IReplyWaitClock* installedClock = nullptr;
TRequestStopScope* innermostStopScope = nullptr;
int unstoppableDepth = 0;   // TUnstoppableRequests living

// A request or pause that runs, for its life (the user's job ends once neither runs).
class TRunning {
public:
    TRunning() { NoteRequestOrPause(true); }
    ~TRunning() { NoteRequestOrPause(false); }
    TRunning(const TRunning&) = delete;
    TRunning& operator=(const TRunning&) = delete;
};

std::vector<void (*)()>& FamilyEchoResets()
{
    static std::vector<void (*)()> resets;
    return resets;
}

// A bus address; a part 255 stands for any.
struct TBusAddress {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
};

// The one request that waits now.
struct TPending {
    bool Active = false;
    const TBusRequest* Request = nullptr;   // lives while it waits (RunBusRequest)
    int ReplyOp = -1;
    bool GivesWay = false;
    bool GaveWay = false;   // a user's request ran during this wait
    std::optional<QByteArray> RefusalEcho;
    QByteArray Payload;     // what the request asked, so that an answer for another item can be told apart
    std::function<bool()> IsReplied;
    bool WatchesRefusal = false;
    bool Sent = false;      // from its send until its wait returns, but while a frame that came before it is handled
    // The arrival number (zanHeldFrames) of the first frame after the last send: an earlier one came before it.
    std::optional<quint64> FirstArrivalAfterSend;
    // The device the request went to and the expected source (a part 255 stands for any): the only senders whose
    // frames could mark over its reply once it is taken.
    TBusAddress Target;
    TBusAddress Expected;
    // Whether its answer comes from the expected source too: not when it leaves the expected source as it was (the
    // on-line check, whose answer the dispatcher takes from the device it asks, keeps the user's).
    bool AnsweredByExpected = true;
    // The sender of the frame with which the reply was taken, since the send: of a question to several devices (a
    // part 255), the one device whose frames could mark over it.
    std::optional<TBusAddress> AnsweredBy;
} pending;

constexpr quint8 AnyAddress = 0xFF;

bool Covers(const TBusAddress& asked, quint8 subNetID, quint8 deviceID)
{
    return (asked.SubNetID == AnyAddress || asked.SubNetID == subNetID)
           && (asked.DeviceID == AnyAddress || asked.DeviceID == deviceID);
}

bool NamesOneDevice(const TBusAddress& asked)
{
    return asked.SubNetID != AnyAddress && asked.DeviceID != AnyAddress;
}

// Whether a frame of this sender could undo the reply the pending request has taken: the sender is the device the
// request went to or the one it expects its answer from; where either stands for several devices, the one of them
// that answered.
bool CouldUndoTakenReply(quint8 subNetID, quint8 deviceID)
{
    const auto covers = [&](const TBusAddress& asked) {
        if (NamesOneDevice(asked) || !pending.AnsweredBy)
            return Covers(asked, subNetID, deviceID);
        return Covers(*pending.AnsweredBy, subNetID, deviceID);
    };
    return covers(pending.Target) || covers(pending.Expected);
}

// What a request forgets before each send.
void ResetForSend(const TBusRequest& request)
{
    if (request.ResetOnlyLastReply)
        LastReplyCommand = -1;
    else
        ResetReplyState();
    if (request.BeforeEachSend)
        request.BeforeEachSend();
}

// Makes a request the pending one for its life and then puts back the one it interrupted (a background check
// that gave way), which learns so from its GaveWay mark.
class TPendingGuard {
public:
    TPendingGuard(const TBusRequest& request, int replyOp, std::function<bool()> isReplied)
        : interrupted_(pending)
    {
        if (interrupted_.Active)
            interrupted_.GaveWay = true;
        pending = {.Active = true,
                   .Request = &request,
                   .ReplyOp = replyOp,
                   .GivesWay = request.GivesWay,
                   .RefusalEcho = request.RefusalEcho,
                   .Payload = request.Payload,
                   .IsReplied = std::move(isReplied),
                   .WatchesRefusal = request.StopOnReplyFail || request.RefusalEcho.has_value()};
    }
    ~TPendingGuard()
    {
        pending = interrupted_;
        ScheduleHeldFramesRelease();
    }
    TPendingGuard(const TPendingGuard&) = delete;
    TPendingGuard& operator=(const TPendingGuard&) = delete;

private:
    TPending interrupted_;
};

// A user's read of one device is shown once its job has waited a second (zanUserJob), and ends with its first
// time-out told, unless it runs under a notice or a cancel of its own (a stop scope, an unstoppable run, its own
// cancel, a search) or asks many devices. Scopes live on the stack: what holds as a request begins holds for it.
bool IsShownAsUserJob(const TBusRequest& request)
{
    return request.Busy == TBusyPolicy::Refuse
           && !(innermostStopScope != nullptr || unstoppableDepth > 0 || request.IsCancelled
                || request.StopOnStopSearch || !NamesOneDevice({request.SubNetID, request.DeviceID}));
}

TWaitOutcome WaitAfterSend(const TBusRequest& request, const std::function<bool()>& isReplied)
{
    IReplyWaitClock& clock = ReplyWaitClock();
    const qint64 sentAt = clock.NowMs();
    const qint64 deadline = sentAt + request.TimeoutMs;
    // The wait wakes for the notice of a user's read.
    const bool shownAsJob = IsShownAsUserJob(request);
    std::optional<TUserReadWait> userRead;   // Esc stops it, before its notice shows too
    if (shownAsJob)
        userRead.emplace();
    for (;;) {
        // Frames held behind an earlier request's reply come first, as they would from the socket.
        ReleaseHeldFrames();
        if (isReplied())
            return TWaitOutcome::Replied;
        if (IsAppClosing)
            return TWaitOutcome::Closing;
        if (IsLineLost())
            return TWaitOutcome::LineLost;   // no reply can come: end now rather than at the time-out
        const qint64 wakeAt = shownAsJob ? std::min(deadline, UserJobNoticeDueMs()) : deadline;
        if (request.Pass)
            request.Pass(wakeAt);
        else
            clock.PassUntil(wakeAt);
        if (shownAsJob)
            NoteUserRequestWaited(request.SubNetID, request.DeviceID, clock.NowMs());
        // A device that keeps the program waiting does not keep a read's stores uncommitted meanwhile.
        if (clock.NowMs() - sentAt >= StoreBatchWaitMs)
            CommitStoreBatch();
        if (pending.GaveWay)
            return TWaitOutcome::Cancelled;
        if (IsRequestJobStopped())
            return TWaitOutcome::Abandoned;
        // A stop the user asked for during the wait wins over the time running out meanwhile (the question may
        // have stayed on screen past the time-out): the user stopped the request, it did not time out.
        if ((request.StopOnCancelRead && IsCancelRead) || (request.StopOnStopSearch && IsStopSearch)
            || (request.IsCancelled && request.IsCancelled()))
            return TWaitOutcome::Cancelled;
        // An answer handled in the pass that reached the time-out still counts: on a busy machine the program
        // may only get to run again after the time-out, with the answer waiting for it.
        if (isReplied())
            return TWaitOutcome::Replied;
        if ((request.StopOnReplyFail || request.RefusalEcho) && IsReplyFail)
            return TWaitOutcome::Refused;
        if (clock.NowMs() - sentAt >= request.TimeoutMs)
            return TWaitOutcome::TimedOut;
    }
}

} // namespace

void ResetReplyState()
{
    ReplyResetMark = true;
    IsAutoCheckReset = true;
    QueReplyChnsNo = 0;
    for (void (*reset)() : FamilyEchoResets())
        reset();
    IsSearchMode = false;
    IsReplyFail = false;
    LastReplyCommand = -1;
}

bool RegisterReplyEchoReset(void (*reset)())
{
    FamilyEchoResets().push_back(reset);
    return true;
}

void SetReplyWaitClock(IReplyWaitClock* clock)
{
    installedClock = clock;
}

IReplyWaitClock& ReplyWaitClock()
{
    static TRealWaitClock realClock;
    return installedClock ? *installedClock : realClock;
}

void PauseOnWaitClock(int ms)
{
    CommitStoreBatch();
    const TRunning pause;
    IReplyWaitClock& clock = ReplyWaitClock();
    const qint64 until = clock.NowMs() + ms;
    while (!IsAppClosing && clock.NowMs() < until) {
        ReleaseHeldFrames();
        clock.PassUntil(until);
    }
}

TRequestStopScope::TRequestStopScope(std::function<bool()> stopped)
    : outer_(innermostStopScope), stopped_(std::move(stopped))
{
    innermostStopScope = this;
}

TRequestStopScope::~TRequestStopScope()
{
    innermostStopScope = outer_;
}

TUnstoppableRequests::TUnstoppableRequests() : suspended_(innermostStopScope)
{
    innermostStopScope = nullptr;
    ++unstoppableDepth;
}

TUnstoppableRequests::~TUnstoppableRequests()
{
    innermostStopScope = suspended_;
    --unstoppableDepth;
}

bool IsRequestJobStopped()
{
    for (const TRequestStopScope* scope = innermostStopScope; scope; scope = scope->outer_)
        if (scope->stopped_ && scope->stopped_())
            return true;
    return unstoppableDepth == 0 && IsUserJobStopped();
}

bool IsRequestPending()
{
    return pending.Active;
}

bool IsPendingReplyTaken()
{
    if (!pending.Active || !pending.Sent)
        return false;
    return (pending.IsReplied && pending.IsReplied()) || (pending.WatchesRefusal && IsReplyFail);
}

bool MayUndoTakenReply(quint8 subNetID, quint8 deviceID)
{
    return IsPendingReplyTaken() && CouldUndoTakenReply(subNetID, deviceID);
}

void NoteFrameHandled(quint8 subNetID, quint8 deviceID)
{
    if (pending.Active && pending.Sent && !pending.AnsweredBy && IsPendingReplyTaken())
        pending.AnsweredBy = TBusAddress{subNetID, deviceID};
}

bool PendingMayAnswerFrom(quint8 subNetID, quint8 deviceID)
{
    return pending.Active && pending.Request->AwaitsAnswer
           && (Covers(pending.Target, subNetID, deviceID)
               || (pending.AnsweredByExpected && Covers(pending.Expected, subNetID, deviceID)));
}

bool CameBeforePendingSend(quint64 arrival)
{
    return pending.Active && pending.FirstArrivalAfterSend && arrival < *pending.FirstArrivalAfterSend;
}

void HandOnAsBeforeSend(const std::function<void()>& handle)
{
    const TBusRequest* request = pending.Request;
    const bool sent = std::exchange(pending.Sent, false);
    handle();
    if (pending.Active && pending.Request == request)
        ResetForSend(*request);
    pending.Sent = sent;
}

bool IsAwaitingReply(quint16 replyOp)
{
    return pending.Active && pending.ReplyOp == replyOp;
}

QByteArray PendingRequestPayload()
{
    return pending.Active ? pending.Payload : QByteArray();
}

namespace {

// The answer to the waiting write that declares a RefusalEcho, from the expected source or from the device it asked;
// nothing for any other frame.
std::optional<TWriteAnswer> PendingWriteAnswer(const TFrameView& frame)
{
    if (!pending.Active || !pending.RefusalEcho || frame.OperationCode() != pending.ReplyOp)
        return std::nullopt;
    // The device asked answers a refusal from the address it keeps, also where the write expects its confirmation
    // from elsewhere (an address change is confirmed from the new address): the refusal counts from both, a
    // confirmation only from the expected source (the reply units see to that).
    const quint8 subNetID = frame.SourceSubNetID();
    const quint8 deviceID = frame.SourceDeviceID();
    const bool fromExpected = subNetID == CurSubNetID && deviceID == CurDeviceID;
    const bool fromAsked = NamesOneDevice(pending.Target) && Covers(pending.Target, subNetID, deviceID);
    if (!fromExpected && !fromAsked)
        return std::nullopt;
    return ReadWriteAnswer(frame, *pending.RefusalEcho, pending.Request->StatusPlace);
}

} // namespace

bool StopsAtPendingWrite(const TFrameView& frame)
{
    const std::optional<TWriteAnswer> answer = PendingWriteAnswer(frame);
    if (answer == TWriteAnswer::Refused)
        IsReplyFail = true;
    // The same code answers the writes of the other items (the other limit table, another zone's remark): an
    // answer that names another item beside its status is another write's, of this program or another.
    return answer == TWriteAnswer::Refused || answer == TWriteAnswer::OtherItem;
}

bool ConfirmsPendingWrite(const TFrameView& frame)
{
    return PendingWriteAnswer(frame) == TWriteAnswer::Done;
}

TWaitOutcome RunBusRequest(const TBusRequest& request)
{
    const bool userRequest = request.Busy == TBusyPolicy::Refuse;
    if (pending.Active && !(pending.GivesWay && userRequest)) {
        if (userRequest)
            ShowMessageBox(GetLanguageText(QStringLiteral("public"), QStringLiteral("99950")));
        return TWaitOutcome::Busy;
    }
    const TRunning running;
    if (userRequest)
        NoteUserRequestBegins(request.SubNetID, request.DeviceID, request.Op);
    const int replyOp = request.ReplyOp >= 0 ? request.ReplyOp : (request.Op + 1) & 0xFFFF;
    const std::function<bool()> isReplied =
        request.IsReplied ? request.IsReplied : [replyOp] { return LastReplyCommand == replyOp; };
    const TPendingGuard guard(request, replyOp, isReplied);

    switch (request.SourceRule) {
    case TBusRequest::TSource::Target:
        CurSubNetID = request.SubNetID;
        CurDeviceID = request.DeviceID;
        break;
    case TBusRequest::TSource::Given:
        CurSubNetID = request.ExpectedSubNetID;
        CurDeviceID = request.ExpectedDeviceID;
        break;
    case TBusRequest::TSource::Unchanged:
        break;
    }
    if (request.SetContext)
        CurContextCode = request.ContextCode;

    TWaitOutcome outcome = TWaitOutcome::TimedOut;
    for (int attempt = 0; attempt < request.Tries && outcome == TWaitOutcome::TimedOut; ++attempt) {
        if (IsLineLost()) {
            outcome = TWaitOutcome::LineLost;
            break;
        }
        if (IsRequestJobStopped()) {
            outcome = TWaitOutcome::Abandoned;
            break;
        }
        pending.Sent = false;
        pending.FirstArrivalAfterSend.reset();
        // A frame that reached the program before this send cannot be its answer (a copy of the last reply, the
        // answer to another program's question, the rest of the block whose frame's handler sends it): what the line
        // holds is taken in now and handled after the send, before anything later, as if before the send.
        TakeInReceivedFrames();
        ResetForSend(request);
        pending.Target = {request.SubNetID, request.DeviceID};
        pending.Expected = {CurSubNetID, CurDeviceID};
        pending.AnsweredByExpected = request.SourceRule != TBusRequest::TSource::Unchanged;
        pending.AnsweredBy.reset();
        pending.FirstArrivalAfterSend = FramesArrived();
        SendAddBuf(request.Payload, request.Op, request.SubNetID, request.DeviceID, request.IsLong);
        pending.Sent = true;
        outcome = WaitAfterSend(request, isReplied);
    }
    if (outcome == TWaitOutcome::LineLost && userRequest)
        ReportLineLostOnce();
    NoteRequestOutcome(request.Op, outcome);
    // A request nobody answers by design (a broadcast left to settle) times out as it should.
    if (outcome == TWaitOutcome::TimedOut && request.AwaitsAnswer && IsShownAsUserJob(request))
        NoteUserRequestTimedOut();
    if (outcome == TWaitOutcome::Refused && userRequest)
        NoteUserRequestRefused();
    if (userRequest)
        NoteUserRequestEnded(outcome == TWaitOutcome::Replied || outcome == TWaitOutcome::Closing);
    return outcome;
}

bool SendAndWaitReply(quint8 subNetID, quint8 deviceID, const QByteArray& data, int count, quint16 op,
                      bool isLong, const QString& text, const QString& caption, int extraTimeout)
{
    try {
        if (count < 0 || count > data.size())
            throw EZanError(QStringLiteral("%1 data bytes asked for, %2 given").arg(count).arg(data.size()));
        TBusRequest request;
        request.SubNetID = subNetID;
        request.DeviceID = deviceID;
        request.Op = op;
        if (isLong) {
            request.Payload.append(char(count / 256));
            request.Payload.append(char(count % 256));
        }
        request.Payload.append(data.left(count));
        request.IsLong = isLong;
        request.TimeoutMs = ReplyTimeoutMs + extraTimeout;
        request.StopOnReplyFail = true;

        switch (RunBusRequest(request)) {
        case TWaitOutcome::Replied:
        case TWaitOutcome::Closing:
            return true;
        case TWaitOutcome::Refused:
            ShowMessageBox(GetLanguageText(QStringLiteral("public"), QStringLiteral("99917")), QString());
            return false;
        case TWaitOutcome::TimedOut:
            ShowMessageBox(GenericTimeoutText(text), caption);
            return false;
        case TWaitOutcome::Cancelled:
        case TWaitOutcome::Busy:
        case TWaitOutcome::LineLost:
        case TWaitOutcome::Abandoned:
            return false;
        }
        return false;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), caption);
        return false;
    }
}
