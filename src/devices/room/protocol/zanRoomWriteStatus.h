#pragma once
// The status that opens a room device's answer to a write, as the HVAC and curtain reply entries read it.

#include "comm/frames/zanFrame.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/state/zanReplyState.h"

// A status in payload byte 0: true when done; a refusal is recorded as one.
inline bool IsWriteDone(const TFrameView& view)
{
    if (!view.HasPayload(0))
        return false;
    if (view.Payload(0) == ReplyRefused)
        IsReplyFail = true;
    return view.Payload(0) == ReplyDone;
}
