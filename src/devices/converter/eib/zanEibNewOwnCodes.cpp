/*
 * Checks the source of two converter answers first; a foreign frame goes on to routing untouched,
 * an accepted one ends here.
 */
#include "devices/converter/eib/zanEibNewOwnCodes.h"

#include "comm/dispatch/zanDispatchFrame.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/catalogue/zanBusConstants.h"

namespace {

constexpr int CurtainModeAt = 2;   // payload byte of the mode, after the status and the zone

} // namespace

TOwnCodeResult TakeEibNewConfirmation(const TDispatchFrame& frame)
{
    if (!frame.FromExpectedSource())
        return TOwnCodeResult::Route;
    TakeConfirmation(frame);
    return TOwnCodeResult::End;
}

TOwnCodeResult TakeEibNewCurtainMode(const TDispatchFrame& frame)
{
    if (!frame.FromExpectedSource() || frame.P(0) != ReplyDone || !frame.View().HasPayload(CurtainModeAt))
        return TOwnCodeResult::Route;
    // The mode is stored before the mark, so it is already there when the request counts as
    // answered.
    EibNewReplyByte = frame.P(CurtainModeAt);
    frame.Mark();
    return TOwnCodeResult::End;
}
