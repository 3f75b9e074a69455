/*
 * Settles a write from its confirmation frame, reporting only through the shared reply state.
 */
#include "comm/zanWriteConfirmation.h"

#include "comm/zanFrame.h"
#include "foundation/zanReplyState.h"

namespace {
constexpr quint8 Done = 0xF8;
constexpr quint8 Refused = 0xF5;
} // namespace

void ConfirmWrite(const QByteArray& frame, quint16 op, const std::function<bool(const TFrameView& frame)>& echoMatches)
{
    const TFrameView view(frame);
    // The payload test comes first, so a frame without a status byte is dropped before Payload(0)
    // reads it.
    if (!view.HasPayload(0) || view.SourceSubNetID() != CurSubNetID || view.SourceDeviceID() != CurDeviceID)
        return;
    const quint8 status = view.Payload(0);
    if (status == Refused)
        IsReplyFail = true;
    else if (status == Done && (!echoMatches || echoMatches(view)))
        LastReplyCommand = op;
}
