/*
 * Shared endings for reply handlers: they mark a reply as arrived or leave the frame to further
 * routing.
 */
#include "comm/dispatch/zanDispatchFrame.h"

#include "comm/dispatch/zanDispatchSteps.h"
#include "foundation/catalogue/zanBusConstants.h"

TOwnCodeResult MarkFromExpected(const TDispatchFrame& frame, bool condition)
{
    if (!frame.FromExpectedSource() || !condition)
        return TOwnCodeResult::Route;
    frame.Mark();
    return TOwnCodeResult::End;
}

TOwnCodeResult CopyWholeFrame(const TDispatchFrame& frame)
{
    if (!frame.FromExpectedSource())
        return TOwnCodeResult::Route;
    // Copied before the mark is set, so code that sees the mark finds the bytes, cut to RecBuf's
    // size.
    CopyToRecBuf(frame.Frame, 0, int(frame.Frame.size()));
    frame.Mark();
    return TOwnCodeResult::End;
}

void TakeConfirmation(const TDispatchFrame& frame)
{
    if (frame.P(0) == ReplyDone)
        frame.Mark();
    else if (frame.P(0) == ReplyRefused)
        IsReplyFail = true;
}
