/*
 * Takes dimmer answers ahead of the routing by device area. Each handler checks the source, marks
 * the answer for the waiting request, and returns Route to pass the frame on or End to stop it
 * there. The power-on answers are also handed to the store with the current context code.
 */
#include "devices/dimmer/protocol/zanDimmerOwnCodes.h"

#include "comm/dispatch/zanDispatchFrame.h"
#include "devices/dimmer/load/zanViewLoadPstLink.h"
#include "devices/dimmer/protocol/zanPowerOnResumeStore.h"
#include "foundation/text/zanConvert.h"
#include "foundation/state/zanOpenWindows.h"

namespace {

constexpr int LoadViewRemarkFirst = 1;   // payload byte of the remark, after the channel
constexpr int LoadViewRemarkBytes = 20;

} // namespace

TOwnCodeResult TakeLoadViewChannelRemark(const TDispatchFrame& frame)
{
    IViewLoadPstLink* window = FindOpenWindowAs<IViewLoadPstLink>(ViewLoadPstFormName);
    if (!frame.FromExpectedSource() || !window)
        return TOwnCodeResult::Route;
    const quint8 channel = frame.P(0);
    bool isNumber = false;
    const int shown = window->ChannelText().trimmed().toInt(&isNumber);
    // The answer's channel is a single byte, so a field text such as 300 could never match it.
    // This exit comes before Mark, so the answer stays unmarked.
    if (!isNumber || shown < 1 || shown > 255)
        return TOwnCodeResult::End;
    if (shown == channel) {
        window->ShowChannelRemark(GetRemark(FrameBytes(frame.Frame), LoadViewRemarkFirst, LoadViewRemarkBytes));
    }
    // Marked even when the window shows another channel: with 5 in the field and an answer for 7,
    // the window is unchanged, but QueReplyChnsNo becomes 7.
    frame.Mark();
    QueReplyChnsNo = channel;
    return TOwnCodeResult::Route;
}

TOwnCodeResult TakeLoadViewRemarkWrite(const TDispatchFrame& frame)
{
    return MarkFromExpected(frame, IsWindowOpen(ViewLoadPstFormName));
}

TOwnCodeResult TakePowerOnResumeType(const TDispatchFrame& frame)
{
    if (!frame.FromExpectedSource())
        return TOwnCodeResult::Route;
    frame.Mark();
    SavePowerOnResumeType(frame.Frame, CurContextCode);
    return TOwnCodeResult::End;
}

TOwnCodeResult TakePowerOnResumeQue(const TDispatchFrame& frame)
{
    if (!frame.FromExpectedSource())
        return TOwnCodeResult::Route;
    frame.Mark();
    SavePowerOnResumeQue(frame.Frame, CurContextCode);
    return TOwnCodeResult::End;
}
