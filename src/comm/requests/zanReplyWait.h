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
// state of the waiting one. Two exceptions: a background check that gives way: a user's request started during its
// wait runs, and the check's wait then ends as cancelled, so that the user is never kept waiting by it and the check
// never takes the user's reply state for its own; and a request that awaits no answer (a broadcast left to settle)
// once its last try's time is over: a window the installer opened during its wait keeps that wait from returning as
// long as the window is open, and every request started meanwhile runs (the settle then ends as cancelled).
//
// A request belongs to whoever starts it (zanReceiveOrder): the installer (a click, a key, a window's timer), or a
// frame's handling, when its own code starts it. Only the installer's requests make the installer's job (zanUserJob),
// are stopped with it (TRequestStopScope, a job's stop or told time-out), tell their failures to a failure watch and
// show the busy message: a frame's handling answers the devices whatever the installer does meanwhile.

#include "comm/requests/zanPendingRequest.h"
#include "comm/requests/zanReplyWaitClock.h"
#include "comm/requests/zanWaitOutcome.h"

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

// Lets the program run for `ms` milliseconds of the wait clock (a device's pause between two writes); a closing
// program ends it at once.
void PauseOnWaitClock(int ms);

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
    // When set, the payload of each send in place of Payload: what may change from one try to the next (the state a
    // switch state answer tells is the one the tool shows as it goes out).
    std::function<QByteArray()> PayloadOfEachSend;
    std::function<void()> AfterEachSend;    // right after each send, before its wait (the switch tool shows the state
                                            // it has just passed on while the devices take it)
    bool ResetOnlyLastReply = false; // before each send only LastReplyCommand := -1 (the timer monitor's poll
                                     // leaves the rest of the reply state as it is)
    std::function<void(qint64 untilMs)> Pass;   // replaces the clock's PassUntil (a wait that also reads the
                                                // socket itself)
    // Whether it writes to the device (zanRequestKind): by its operation code unless it says.
    std::optional<bool> Writes;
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

// Whether the request writes to its device: as it says, else as its operation code is registered.
bool RequestWrites(const TBusRequest& request);

// While it lives, every request of the installer ends as Abandoned as soon as `stopped` says so: before its next send
// and, checked after each pass of the event loop, during its wait. A window that runs a long job of many requests (a backup,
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
// Shows no message except, for the installer's requests, the busy one and the lost line's (once per loss); each
// request shows its own failure text.
TWaitOutcome RunBusRequest(const TBusRequest& request);

// Handles a frame that came before the waiting request's last send (CameBeforePendingSend) as it would have been
// handled before the send: the waiting request does not see its reply
// taken meanwhile, and afterwards its reply state is reset again as before the send, so that nothing the frame marked
// counts as the answer. (A handler that runs the event loop meanwhile lets later frames in; a reply among them is
// forgotten too, and the request sends again.)
void HandOnAsBeforeSend(const std::function<void()>& handle);

// The generic request: sends Op with the first Count bytes of Data (behind the two-byte long-frame count of
// the data bytes when IsLong) to the device and waits for Op + 1. True on the reply or when the program
// began closing; false on a refusal (public/99917 at once), after four time-outs (Text + " Time out!" under
// Caption), when another request is waiting, or on an error. `writes`: whether it writes, where its code alone does
// not tell (TBusRequest::Writes).
bool SendAndWaitReply(quint8 subNetID, quint8 deviceID, const QByteArray& data, int count, quint16 op,
                      bool isLong, const QString& text, const QString& caption, int extraTimeout,
                      std::optional<bool> writes = std::nullopt);
