#include "comm/requests/zanPendingRequest.h"

#include "comm/frames/zanFrame.h"
#include "foundation/state/zanReplyState.h"

namespace {

constexpr quint8 AnyAddress = 0xFF;

TPendingRequest pending;

// The answer to the waiting write that declares a RefusalEcho, from a device that may answer it; nothing for any other
// frame. The device asked answers a refusal from the address it keeps, also where the write expects its confirmation
// from elsewhere (an address change is confirmed from the new address): the refusal counts from both, a confirmation
// only from the expected source (the reply units see to that).
std::optional<TWriteAnswer> PendingWriteAnswer(const TFrameView& frame)
{
    if (!pending.Active || !pending.RefusalEcho || frame.OperationCode() != pending.ReplyOp
        || !pending.MayAnswerFrom(frame.SourceSubNetID(), frame.SourceDeviceID()))
        return std::nullopt;
    return ReadWriteAnswer(frame, *pending.RefusalEcho, pending.StatusPlace);
}

} // namespace

bool TBusAddress::Covers(quint8 subNetID, quint8 deviceID) const
{
    return (SubNetID == AnyAddress || SubNetID == subNetID) && (DeviceID == AnyAddress || DeviceID == deviceID);
}

bool TBusAddress::NamesOneDevice() const
{
    return SubNetID != AnyAddress && DeviceID != AnyAddress;
}

bool TPendingRequest::MayAnswerFrom(quint8 subNetID, quint8 deviceID) const
{
    return Active && AwaitsAnswer
           && (Target.Covers(subNetID, deviceID) || (AnsweredByExpected && Expected.Covers(subNetID, deviceID)));
}

bool TPendingRequest::IsReplyTaken() const
{
    if (!Active || !Sent)
        return false;
    return (IsReplied && IsReplied()) || (WatchesRefusal && IsReplyFail);
}

bool TPendingRequest::GivesWayTo(bool refuses, qint64 nowMs) const
{
    return (GivesWay && refuses) || (OverAtMs && nowMs >= *OverAtMs);
}

bool TPendingRequest::CouldUndoTakenReply(quint8 subNetID, quint8 deviceID) const
{
    // An address that stands for several devices is, once one of them answered, that one.
    const auto covers = [&](const TBusAddress& asked) {
        return asked.NamesOneDevice() || !AnsweredBy ? asked.Covers(subNetID, deviceID)
                                                     : AnsweredBy->Covers(subNetID, deviceID);
    };
    return covers(Target) || covers(Expected);
}

TPendingRequest& PendingRequest()
{
    return pending;
}

bool IsRequestPending()
{
    return pending.Active;
}

bool IsAwaitingReply(quint16 replyOp)
{
    return pending.Active && pending.ReplyOp == replyOp;
}

bool IsAnswerOfPendingRequest(const TFrameView& frame)
{
    return IsAwaitingReply(frame.OperationCode())
           && pending.MayAnswerFrom(frame.SourceSubNetID(), frame.SourceDeviceID());
}

bool IsPendingReplyTaken()
{
    return pending.IsReplyTaken();
}

bool MayUndoTakenReply(quint8 subNetID, quint8 deviceID)
{
    return pending.IsReplyTaken() && pending.CouldUndoTakenReply(subNetID, deviceID);
}

void NoteFrameHandled(quint8 subNetID, quint8 deviceID)
{
    if (pending.Active && pending.Sent && !pending.AnsweredBy && pending.IsReplyTaken())
        pending.AnsweredBy = TBusAddress{subNetID, deviceID};
}

bool PendingMayAnswerFrom(quint8 subNetID, quint8 deviceID)
{
    return pending.MayAnswerFrom(subNetID, deviceID);
}

bool CameBeforePendingSend(quint64 arrival)
{
    return pending.Active && pending.FirstArrivalAfterSend && arrival < *pending.FirstArrivalAfterSend;
}

QByteArray PendingRequestPayload()
{
    return pending.Active ? pending.Payload : QByteArray();
}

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
