#pragma once
// Requests and their replies. A device answers asynchronously: the reply arrives as a frame that the
// dispatcher or a family's reply unit handles while the request waits, processing window messages. The two
// meet in the reply state (zanPublicVariant): the request names the expected source and context, resets the
// bookkeeping before every send and sleeps in the event loop; every event that wakes it (a datagram, serial
// bytes, a click, a timer) may have changed the reply state, so after each one it checks LastReplyCommand (or
// an echo value) until the handler has recorded the reply, a refusal is seen, the time is up or the program
// closes. Nothing wakes it while nothing happens: a silent device costs no processor time.
//
// One request waits at a time. A second request started meanwhile (a click or a timer tick handled inside the
// wait) is refused with the busy message, or skipped quietly for periodic pollers; it never touches the reply
// state of the waiting one. The one exception is a background check that gives way: a user's request started
// during its wait runs, and the check's wait then ends as cancelled, so that the user is never kept waiting by
// it and the check never takes the user's reply state for its own.

#include "comm/requests/zanWriteAnswer.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

constexpr int RequestTries = 4;
constexpr int ReplyTimeoutMs = 2000;
// A read's store batch (zanDBAccess) keeps its transaction open across waits for replies that come promptly; a
// wait that lasts longer than this commits it, so no transaction stays open while a slow or silent device keeps
// the program waiting.
constexpr int StoreBatchWaitMs = 100;

// Clears the bookkeeping of the last reply before a send: LastReplyCommand -1, no refusal, no search mode,
// the channel-remark echo, the two reset marks and the echoes the families registered. The expected source,
// the context code and the request's item numbers stay as the request set them.
void ResetReplyState();
// A family whose requests wait for an echo of their own (a zone, a scene, a key) has it cleared before every
// send, so that an answer to an earlier request cannot end the wait: its state file registers the clearing,
// which ResetReplyState() runs. Returns true.
bool RegisterReplyEchoReset(void (*reset)());

// The time and the message pump of the wait loop; tests install a fake that advances time.
class IReplyWaitClock {
public:
    virtual ~IReplyWaitClock() = default;
    virtual qint64 NowMs() = 0;   // monotonic milliseconds
    // Lets the window messages that wait now run (socket and serial events included), without sleeping.
    virtual void Pass() = 0;
    // Sleeps in the event loop until an event arrives and has run, or until NowMs() reaches untilMs. A loop
    // that waits for something uses this one: it costs nothing while nothing happens. Fakes may keep the
    // default, one Pass().
    virtual void PassUntil(qint64 untilMs) { Pass(); }
};
void SetReplyWaitClock(IReplyWaitClock* clock);   // nullptr: the real clock
IReplyWaitClock& ReplyWaitClock();
// Lets the program run for `ms` milliseconds of the wait clock (a device's pause between two writes); a closing
// program ends it at once.
void PauseOnWaitClock(int ms);

enum class TWaitOutcome {
    Replied,    // the reply (or the echoed item number) was recorded
    Closing,    // the program began closing; requests count this as success and show nothing
    TimedOut,   // every try ran out of time
    Refused,    // IsReplyFail was set while the request watched it
    Cancelled,  // IsCancelRead or IsStopSearch was set while the request watched it
    Busy,       // another request was waiting; nothing was sent
    LineLost,   // the line went away before or during the wait (zanLineLoss); nothing more was sent
    Abandoned,  // the job that sent it was stopped by its user (TRequestStopScope); nothing more was sent
};

// How a request behaves when another one is waiting.
enum class TBusyPolicy {
    Refuse,   // show the busy message (requests started by the user)
    Skip,     // say nothing (periodic pollers try again on their next tick)
};

// One request: its frame, what counts as its reply, and its limits.
struct TBusRequest {
    quint8 SubNetID = 0;             // target
    quint8 DeviceID = 0;
    quint16 Op = 0;
    QByteArray Payload;
    bool IsLong = false;

    // The expected reply source is the target unless the request says otherwise (address changes expect the
    // new address; broadcast questions leave it alone).
    enum class TSource { Target, Given, Unchanged } SourceRule = TSource::Target;
    quint8 ExpectedSubNetID = 0;     // with TSource::Given
    quint8 ExpectedDeviceID = 0;
    bool SetContext = false;         // set CurContextCode before the first send
    quint16 ContextCode = 0;

    int ReplyOp = -1;                // the reply's operation code; -1: Op + 1
    std::function<bool()> IsReplied; // default: LastReplyCommand equals ReplyOp
    std::function<void()> BeforeEachSend;   // after the reset, before each send (echo values to clear)
    bool ResetOnlyLastReply = false; // before each send only LastReplyCommand := -1 (the timer monitor's poll
                                     // leaves the rest of the reply state as it is)
    std::function<void(qint64 untilMs)> Pass;   // replaces the clock's PassUntil (a wait that also reads the
                                                // socket itself)
    bool AwaitsAnswer = true;        // false: nobody answers (a broadcast the devices only take in); the wait lets
                                     // them take it, and no device's frame is kept from waiting behind the frame
                                     // being handled

    int Tries = RequestTries;
    int TimeoutMs = ReplyTimeoutMs;  // per try, from just after the send
    bool StopOnReplyFail = false;
    // A write whose refusal the dispatcher reads itself (its reply unit may take any reply as done, or may take
    // none from the device asked): set, a reply of ReplyOp from the expected source or from the device asked,
    // whose payload is these bytes (the item the write named, as the device repeats it) followed by the refusal
    // status 0xF5, or that status alone, is a refusal. The dispatcher keeps it from the reply unit and the wait
    // ends as Refused, as with StopOnReplyFail. A reply that repeats other bytes before a status answers the write
    // of another item: the dispatcher keeps it from the reply unit too.
    std::optional<QByteArray> RefusalEcho;
    // Where the reply keeps the status beside that echo: behind it, or (where the reply's layout does not say) also
    // in front of it (zanWriteAnswer).
    TStatusPlace StatusPlace = TStatusPlace::AfterItem;
    bool StopOnCancelRead = false;
    bool StopOnStopSearch = false;
    std::function<bool()> IsCancelled;   // ends the wait as Cancelled when it says so (checked after each pass)
    TBusyPolicy Busy = TBusyPolicy::Refuse;
    // A background check: a request with the Refuse policy (the user's) that starts during this one's wait
    // runs, and this wait then ends as Cancelled.
    bool GivesWay = false;
};

// While it lives, every request ends as Abandoned as soon as `stopped` says so: before its next send and, checked
// after each pass of the event loop, during its wait. A window that runs a long job of many requests (a backup,
// a restore) runs it in one, so that its cancel is acted on at once even while a silent device is waited for,
// not after the request's last try. Scopes nest; the inner one is asked first, then the outer ones.
class TRequestStopScope {
public:
    explicit TRequestStopScope(std::function<bool()> stopped);
    ~TRequestStopScope();
    TRequestStopScope(const TRequestStopScope&) = delete;
    TRequestStopScope& operator=(const TRequestStopScope&) = delete;

private:
    TRequestStopScope* outer_;
    std::function<bool()> stopped_;
    friend bool IsRequestJobStopped();
    friend class TUnstoppableRequests;
};
// Whether a living scope says its job was stopped.
bool IsRequestJobStopped();

// The requests that close what a stopped job had begun on a device (the end step of a transfer, the drop of a
// part sent) go out all the same: while it lives, no stop scope stops a request.
class TUnstoppableRequests {
public:
    TUnstoppableRequests();
    ~TUnstoppableRequests();
    TUnstoppableRequests(const TUnstoppableRequests&) = delete;
    TUnstoppableRequests& operator=(const TUnstoppableRequests&) = delete;

private:
    TRequestStopScope* suspended_;
};

// Sets the expected source and context, then up to Tries times: takes in what the line holds (TakeInReceivedFrames),
// ResetReplyState, send (SendAddBuf), wait. What reached the program before a send is handled after it, first, as it
// would have been before it: whatever it marks is forgotten (HandOnAsBeforeSend). So a request sent while a frame is
// being handled (from its handler, a box it opens, a timer in the loop its wait runs) takes only what came after its
// send, and the frames behind that frame are still handled after it.
// Shows no message except the busy one and, for the user's requests, the lost line's (once per loss); each
// request shows its own failure text.
TWaitOutcome RunBusRequest(const TBusRequest& request);

// Whether a request is waiting now, and whether it waits for this reply code. The dispatcher accepts the
// replies that change the PC's own settings only from such a wait.
bool IsRequestPending();
bool IsAwaitingReply(quint16 replyOp);
// Whether the waiting request, after its send, already has what ends its wait (its reply, or the refusal it
// watches for) and has not yet returned: the dispatcher then holds back the frames that could undo it
// (MayUndoTakenReply, zanHeldFrames), so that nothing marks over the reply or the bytes it left before the request
// reads them.
bool IsPendingReplyTaken();
// Whether the waiting request has taken its reply and a frame of this sender could undo it: the sender is the
// device the request went to or the one it expects its answer from; where either has a part 255 (a question to
// every device, or to every device of a sub-net), the device whose frame the reply was taken with. Such a frame is
// held until the wait has returned; every other sender's frames go on at once.
bool MayUndoTakenReply(quint8 subNetID, quint8 deviceID);
// The dispatcher, after each frame it has handled: the first frame after the send with which the waiting request
// has what ends its wait names the device that answered.
void NoteFrameHandled(quint8 subNetID, quint8 deviceID);
// Whether the waiting request may take its answer from this device: the one it asked or the expected source it set (a
// part 255 standing for any; a request that leaves the expected source as it was, the on-line check, takes its answer
// only from the device it asked), unless it awaits no answer.
bool PendingMayAnswerFrom(quint8 subNetID, quint8 deviceID);
// Whether the frame that arrived as number `arrival` (zanHeldFrames) came before the waiting request's last send.
bool CameBeforePendingSend(quint64 arrival);
// Handles such a frame as it would have been handled before the send: the waiting request does not see its reply
// taken meanwhile, and afterwards its reply state is reset again as before the send, so that nothing the frame marked
// counts as the answer. (A handler that runs the event loop meanwhile lets later frames in; a reply among them is
// forgotten too, and the request sends again.)
void HandOnAsBeforeSend(const std::function<void()>& handle);

class TFrameView;
// The dispatcher's test of every frame while a write that declares a RefusalEcho waits, for its reply from the
// expected source or from the device it asked (which refuses from the address it keeps where the write expects its
// confirmation from another, an address change): the refusal (0xF5 beside the echo where StatusPlace allows, or
// alone) sets IsReplyFail; an answer that names another item beside its status (0xF8 or 0xF5) is another write's.
// Either goes no further (true). A confirmation goes on to the reply units, which take it from the expected source
// only.
bool StopsAtPendingWrite(const TFrameView& frame);

// The generic request: sends Op with the first Count bytes of Data (behind the two-byte long-frame count of
// the data bytes when IsLong) to the device and waits for Op + 1. True on the reply or when the program
// began closing; false on a refusal (public/99917 at once), after four time-outs (Text + " Time out!" under
// Caption), when another request is waiting, or on an error.
bool SendAndWaitReply(quint8 subNetID, quint8 deviceID, const QByteArray& data, int count, quint16 op,
                      bool isLong, const QString& text, const QString& caption, int extraTimeout);
