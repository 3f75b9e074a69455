#pragma once
// The one request that waits now (RunBusRequest, zanReplyWait runs it), as the receive path and the reply units ask
// about it: what it asked, of whom, whether it has its answer, and who may answer it. The request wait writes it;
// everything else only reads it.

#include "comm/requests/zanWriteAnswer.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

struct TBusRequest;
class TFrameView;

// A bus address; a part 255 stands for any.
struct TBusAddress {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;

    bool Covers(quint8 subNetID, quint8 deviceID) const;
    bool NamesOneDevice() const;
};

struct TPendingRequest {
    bool Active = false;
    const TBusRequest* Request = nullptr;   // lives while it waits (RunBusRequest)
    int ReplyOp = -1;
    bool AwaitsAnswer = true;
    bool GivesWay = false;
    bool GaveWay = false;   // a request ran during this wait (GivesWayTo)
    // A request that awaits no answer (a broadcast left to settle): when its last try's wait is over. It is over then,
    // though a loop above its wait (a window the installer opened meanwhile) may keep it from returning for long.
    std::optional<qint64> OverAtMs;
    std::optional<QByteArray> RefusalEcho;
    TStatusPlace StatusPlace = TStatusPlace::AfterItem;   // where the answer beside that echo keeps its status
    QByteArray Payload;     // what the request asked, so that an answer for another item can be told apart
    std::function<bool()> IsReplied;
    bool WatchesRefusal = false;
    bool Sent = false;      // from its send until its wait returns, but while a frame that came before it is handled
    // The arrival number (zanReceiveOrder) of the first frame after the last send: an earlier one came before it.
    std::optional<quint64> FirstArrivalAfterSend;
    TBusAddress Target;     // the device it went to
    TBusAddress Expected;   // the expected source (CurSubNetID/CurDeviceID) at its send
    // Whether its answer comes from the expected source too: not when it leaves the expected source as it was (the
    // on-line check, whose answer the dispatcher takes from the device it asks, keeps the user's).
    bool AnsweredByExpected = true;
    // The sender of the frame with which the reply was taken, since the send: of a question to several devices (a
    // part 255), the one device whose frames could mark over it.
    std::optional<TBusAddress> AnsweredBy;
    // What a handler of its answer could not store in the project (zanReplyStoreFailure): the wait ends with it.
    std::optional<QString> StoreFailure;

    // Who may answer it, the one rule every place that asks reads: the device it asked or, where it set the expected
    // source, that one (a part 255 standing for any); nobody when it awaits no answer (a broadcast left to settle).
    bool MayAnswerFrom(quint8 subNetID, quint8 deviceID) const;
    // Whether, after its send, it already has what ends its wait (its reply, or the refusal it watches for).
    bool IsReplyTaken() const;
    // Whether a request started during its wait runs at once (the waiting one then ends Cancelled as it returns)
    // instead of meeting the busy box or being skipped: a background check gives way to the installer's requests
    // (`refuses`: the busy box would show), a request that is over (OverAtMs, on the wait clock) to any.
    bool GivesWayTo(bool refuses, qint64 nowMs) const;
    // Whether a frame of this sender could undo the reply it has taken: the device it went to and the expected source
    // (the reply units take the expected source's frames whoever asked); where either stands for several devices,
    // once one of them answered, that one.
    bool CouldUndoTakenReply(quint8 subNetID, quint8 deviceID) const;
};

// The request that waits now (Active false when none does).
TPendingRequest& PendingRequest();

// Whether a request is waiting now, and whether it waits for this reply code. The dispatcher accepts the replies that
// change the PC's own settings only from such a wait.
bool IsRequestPending();
bool IsAwaitingReply(quint16 replyOp);
// Whether the waiting request waits for the frame's code and may take it from the frame's sender (MayAnswerFrom): an
// answer a unit takes whoever is the expected source (a switch state, a confirmation) is taken only so.
bool IsAnswerOfPendingRequest(const TFrameView& frame);
// Whether the waiting request, after its send, already has what ends its wait and has not yet returned: the receive
// order then holds back the frames that could undo it (MayUndoTakenReply), so that nothing marks over the reply or the
// bytes it left before the request reads them.
bool IsPendingReplyTaken();
// Whether the waiting request has taken its reply and a frame of this sender could undo it (CouldUndoTakenReply): such
// a frame is held until the wait has returned; every other sender's frames go on at once.
bool MayUndoTakenReply(quint8 subNetID, quint8 deviceID);
// The dispatcher, after each frame it has handled: the first frame after the send with which the waiting request has
// what ends its wait names the device that answered.
void NoteFrameHandled(quint8 subNetID, quint8 deviceID);
// Whether the waiting request may take its answer from this device (MayAnswerFrom).
bool PendingMayAnswerFrom(quint8 subNetID, quint8 deviceID);
// Whether the frame that arrived as number `arrival` (zanReceiveOrder) came before the waiting request's last send.
bool CameBeforePendingSend(quint64 arrival);
// The payload the waiting request sent; empty when none waits.
QByteArray PendingRequestPayload();
// The dispatcher's test of every frame while a write that declares a RefusalEcho waits, for its reply from a device
// that may answer it (MayAnswerFrom: also the device it asked, which refuses from the address it keeps where the write
// expects its confirmation from another, an address change): the refusal (0xF5 beside the echo where StatusPlace
// allows, or alone) sets IsReplyFail; an answer that names another item beside its status (0xF8 or 0xF5) is another
// write's. Either goes no further (true). A confirmation goes on to the reply units, which take it from the expected
// source only.
bool StopsAtPendingWrite(const TFrameView& frame);
// Whether the frame is the confirmation of the waiting write that declares a RefusalEcho, read as the dispatcher
// reads it (StopsAtPendingWrite): a reply unit that takes 0xF5 in front for a refusal leaves it alone there, since
// the item itself may be 0xF5.
bool ConfirmsPendingWrite(const TFrameView& frame);
