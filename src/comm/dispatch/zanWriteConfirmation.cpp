/*
 * Turns a device's answer to a write into the shared reply state: LastReplyCommand for done,
 * IsReplyFail for refused. ConfirmWrite and ConfirmWriteAt check the sender and want an explicit
 * done status, while MarkUnlessRefused leaves the sender to its caller and takes anything but a
 * refusal as done.
 */
#include "comm/dispatch/zanWriteConfirmation.h"

#include "comm/frames/zanFrame.h"
#include "comm/requests/zanPendingRequest.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/state/zanReplyState.h"

void ConfirmWrite(const QByteArray& frame, quint16 op, const std::function<bool(const TFrameView& frame)>& echoMatches)
{
    ConfirmWriteAt(frame, op, 0, echoMatches);
}

void ConfirmWriteAt(const QByteArray& frame, quint16 op, int statusIndex,
                    const std::function<bool(const TFrameView& frame)>& echoMatches)
{
    const TFrameView view(frame);
    if (!view.HasPayload(statusIndex) || view.SourceSubNetID() != CurSubNetID || view.SourceDeviceID() != CurDeviceID)
        return;
    const quint8 status = view.Payload(statusIndex);
    // The refusal is tested before the echo, so it counts whatever item the frame names.
    if (status == ReplyRefused)
        IsReplyFail = true;
    else if (status == ReplyDone && (!echoMatches || echoMatches(view)))
        LastReplyCommand = op;
}

void MarkUnlessRefused(const TFrameView& frame, quint16 op)
{
    if (frame.HasPayload(0) && frame.Payload(0) == ReplyRefused && !ConfirmsPendingWrite(frame))
        IsReplyFail = true;
    else
        LastReplyCommand = op;
}
