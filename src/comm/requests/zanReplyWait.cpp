#include "comm/requests/zanReplyWait.h"

#include "comm/requests/zanReplyStoreFailure.h"
#include "comm/requests/zanRequestFailureWatch.h"
#include "comm/requests/zanRequestKind.h"
#include "comm/requests/zanUserJob.h"

#include "comm/dispatch/zanReceiveOrder.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/text/zanReadName.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanReplyState.h"
#include "comm/transport/zanLineLoss.h"
#include "comm/transport/zanSendAddBuf.h"

#include <algorithm>
#include <vector>

namespace {

TRequestStopScope* innermostStopScope = nullptr;
int unstoppableDepth = 0;   // TUnstoppableRequests living

// A request or pause of the installer that runs, for its life (the installer's job ends once neither runs).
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
        : interrupted_(PendingRequest())
    {
        if (interrupted_.Active)
            interrupted_.GaveWay = true;
        PendingRequest() = {.Active = true,
                            .Request = &request,
                            .ReplyOp = replyOp,
                            .AwaitsAnswer = request.AwaitsAnswer,
                            .GivesWay = request.GivesWay,
                            .RefusalEcho = request.RefusalEcho,
                            .StatusPlace = request.StatusPlace,
                            .Payload = request.Payload,
                            .IsReplied = std::move(isReplied),
                            .WatchesRefusal = request.StopOnReplyFail || request.RefusalEcho.has_value()};
    }
    ~TPendingGuard()
    {
        PendingRequest() = interrupted_;
        ScheduleHeldFramesRelease();
    }
    TPendingGuard(const TPendingGuard&) = delete;
    TPendingGuard& operator=(const TPendingGuard&) = delete;

private:
    TPendingRequest interrupted_;
};

// Whose a request is, as it starts (zanReceiveOrder): the installer's requests make the installer's job.
struct TRequestOwner {
    bool Handlings = IsHandlingsOwnTurn();   // a frame's handling's own code starts it
    bool Installers(const TBusRequest& request) const { return !Handlings && request.Busy == TBusyPolicy::Refuse; }
};

// An installer's read of one device is shown once its job has waited a second (zanUserJob), and ends with its first
// time-out told, unless it runs under a notice or a cancel of its own (a stop scope, an unstoppable run, its own
// cancel, a search) or asks many devices. Scopes live on the stack: what holds as a request begins holds for it.
bool IsShownAsUserJob(const TBusRequest& request, const TRequestOwner& owner)
{
    return owner.Installers(request)
           && !(innermostStopScope != nullptr || unstoppableDepth > 0 || request.IsCancelled
                || request.StopOnStopSearch || !TBusAddress{request.SubNetID, request.DeviceID}.NamesOneDevice());
}

TWaitOutcome WaitAfterSend(const TBusRequest& request, const std::function<bool()>& isReplied,
                           const TRequestOwner& owner)
{
    IReplyWaitClock& clock = ReplyWaitClock();
    const qint64 sentAt = clock.NowMs();
    const qint64 deadline = sentAt + request.TimeoutMs;
    // The wait wakes for the notice of an installer's read.
    const bool shownAsJob = IsShownAsUserJob(request, owner);
    std::optional<TUserReadWait> userRead;   // Esc stops it, before its notice shows too
    if (shownAsJob)
        userRead.emplace();
    const TPendingRequest& pending = PendingRequest();
    for (;;) {
        {
            // The pass's loop opens first: what a handling below held back and this loop lifts (it is the
            // installer's, or another handling's) goes on now, with the frames held behind an earlier request's
            // reply, as they would from the socket.
            const TReceiveLoop loop;
            ReleaseHeldFrames();
            // An answer the project could not store is no answer taken: the disk's failure ends the wait.
            if (pending.StoreFailure)
                return TWaitOutcome::StoreFailed;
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
        }
        if (shownAsJob)
            NoteUserRequestWaited(request.SubNetID, request.DeviceID, clock.NowMs());
        // A device that keeps the program waiting does not keep a read's stores uncommitted meanwhile.
        if (clock.NowMs() - sentAt >= StoreBatchWaitMs)
            CommitStoreBatch();
        if (pending.StoreFailure)
            return TWaitOutcome::StoreFailed;
        if (pending.GaveWay)
            return TWaitOutcome::Cancelled;
        if (!owner.Handlings && IsRequestJobStopped())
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

void PauseOnWaitClock(int ms)
{
    CommitStoreBatch();
    std::optional<TRunning> installers;
    if (!IsHandlingsOwnTurn())
        installers.emplace();
    IReplyWaitClock& clock = ReplyWaitClock();
    const qint64 until = clock.NowMs() + ms;
    while (!IsAppClosing && clock.NowMs() < until) {
        const TReceiveLoop loop;   // open before the release, as a wait's pass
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

void HandOnAsBeforeSend(const std::function<void()>& handle)
{
    TPendingRequest& pending = PendingRequest();
    const TBusRequest* request = pending.Request;
    const bool sent = std::exchange(pending.Sent, false);
    handle();
    if (pending.Active && pending.Request == request)
        ResetForSend(*request);
    pending.Sent = sent;
}

bool RequestWrites(const TBusRequest& request)
{
    return request.Writes.value_or(IsWriteOperation(request.Op));
}

TWaitOutcome RunBusRequest(const TBusRequest& request)
{
    const TRequestOwner owner;
    const bool installers = owner.Installers(request);
    TPendingRequest& pending = PendingRequest();
    if (pending.Active && !pending.GivesWayTo(request.Busy == TBusyPolicy::Refuse, ReplyWaitClock().NowMs())) {
        if (installers)
            ShowMessageBox(GetLanguageText(QStringLiteral("public"), QStringLiteral("99950")));
        return TWaitOutcome::Busy;
    }
    ListenForReplyStoreFailures();
    std::optional<TRunning> running;
    if (!owner.Handlings)
        running.emplace();
    if (installers)
        NoteUserRequestBegins(request.SubNetID, request.DeviceID, RequestWrites(request));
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
        if (!owner.Handlings && IsRequestJobStopped()) {
            outcome = TWaitOutcome::Abandoned;
            break;
        }
        pending.Sent = false;
        pending.FirstArrivalAfterSend.reset();
        pending.OverAtMs.reset();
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
        const qint64 sendsAtMs = ReplyWaitClock().NowMs();
        SendAddBuf(request.PayloadOfEachSend ? request.PayloadOfEachSend() : request.Payload, request.Op,
                   request.SubNetID, request.DeviceID, request.IsLong);
        pending.Sent = true;
        if (!request.AwaitsAnswer && attempt + 1 == request.Tries)
            pending.OverAtMs = sendsAtMs + request.TimeoutMs;   // its time counts from the send
        if (request.AfterEachSend)
            request.AfterEachSend();
        outcome = WaitAfterSend(request, isReplied, owner);
    }
    if (outcome == TWaitOutcome::LineLost && installers)
        ReportLineLostOnce();
    if (outcome == TWaitOutcome::StoreFailed)
        TellReplyStoreFailure(*pending.StoreFailure, installers);
    if (!owner.Handlings)
        NoteRequestOutcome(request.Op, outcome);
    // A request nobody answers by design (a broadcast left to settle) times out as it should.
    if (outcome == TWaitOutcome::TimedOut && request.AwaitsAnswer && IsShownAsUserJob(request, owner))
        NoteUserRequestTimedOut();
    if (outcome == TWaitOutcome::Refused && installers)
        NoteUserRequestRefused();
    if (installers)
        NoteUserRequestEnded(outcome == TWaitOutcome::Replied || outcome == TWaitOutcome::Closing);
    return outcome;
}

bool SendAndWaitReply(quint8 subNetID, quint8 deviceID, const QByteArray& data, int count, quint16 op,
                      bool isLong, const QString& text, const QString& caption, int extraTimeout,
                      std::optional<bool> writes)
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
        request.Writes = writes;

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
        case TWaitOutcome::StoreFailed:
            return false;
        }
        return false;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), caption);
        return false;
    }
}
