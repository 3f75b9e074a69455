/*
 * Asks one device whether it is on the bus and sorts the outcome of the wait into answered, silent
 * or unknown. CheckDeviceOnLine reduces that to a flag.
 */
#include "comm/requests/zanOnLineCheck.h"

#include "foundation/text/zanError.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanReplyState.h"
#include "comm/requests/zanReplyWait.h"

TOnLineAnswer AskDeviceOnLine(quint8 subNetID, quint8 deviceID, bool retry)
{
    try {
        // Both must be set before the send, since the dispatcher compares the answer's sender with
        // them. They are overwritten even when the question is then skipped as busy.
        CheckSubNetID = subNetID;
        CheckDeviceID = deviceID;
        TBusRequest request;
        request.SubNetID = subNetID;
        request.DeviceID = deviceID;
        request.Op = 0xF065;
        // The dispatcher takes the answer from CheckSubNetID/CheckDeviceID; the user's expected source stays.
        request.SourceRule = TBusRequest::TSource::Unchanged;
        request.Tries = retry ? RequestTries : 1;
        request.IsCancelled = [] { return IsOnLineListBusy; };
        request.Busy = TBusyPolicy::Skip;
        request.GivesWay = true;
        const TWaitOutcome outcome = RunBusRequest(request);
        if (outcome == TWaitOutcome::Busy)
            return TOnLineAnswer::Interrupted;   // the waiting request's reply state is not ours to reset
        ResetReplyState();
        switch (outcome) {
        case TWaitOutcome::Replied:
        // Closing counts as an answer, so a device is not taken for missing just because the
        // program ends.
        case TWaitOutcome::Closing:
            return TOnLineAnswer::Answered;
        case TWaitOutcome::TimedOut:
            return TOnLineAnswer::Silent;
        default:
            // A cancelled wait or a lost line, for example, says nothing about the device, so it
            // must not count as silent.
            return TOnLineAnswer::Interrupted;
        }
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.CheckDeviceOnLine)"));
        return TOnLineAnswer::Interrupted;
    }
}

bool CheckDeviceOnLine(quint8 subNetID, quint8 deviceID, bool retry)
{
    // Silent and Interrupted both become false here; a caller that must tell them apart needs
    // AskDeviceOnLine.
    return AskDeviceOnLine(subNetID, deviceID, retry) == TOnLineAnswer::Answered;
}
