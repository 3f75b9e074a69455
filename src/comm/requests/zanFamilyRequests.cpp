/*
 * Puts two questions to the bus switches through RunBusRequest, one try each, and turns the
 * outcome into a flag. When another request is already waiting, both return before
 * ResetReplyState, because the reply state then belongs to that request.
 */
#include "comm/requests/zanFamilyRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanMessage.h"

bool ReadSwitchConfig(quint8 deviceID, quint16 contextCode)
{
    try {
        TBusRequest request = DeviceRequestWithContext(255, deviceID, 0xFF02, contextCode);
        request.Tries = 1;
        request.IsReplied = [] { return false; };   // every switch answers: collect for the whole time
        const TWaitOutcome outcome = RunBusRequest(request);
        if (outcome == TWaitOutcome::Busy)
            return false;
        ResetReplyState();
        // With IsReplied never true, running out of time is the normal end, so the outcome is not
        // looked at.
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.ReadSwitchConfig)"));
        return false;
    }
}

bool ReadSwitchCurPortInfo()
{
    try {
        TBusRequest request = DeviceRequest(0, 0, 0xFF00);
        request.SourceRule = TBusRequest::TSource::Unchanged;   // any bus switch may answer
        request.Tries = 1;
        request.Busy = TBusyPolicy::Skip;
        const TWaitOutcome outcome = RunBusRequest(request);
        if (outcome == TWaitOutcome::Busy)
            return false;
        ResetReplyState();
        // Uses the outcome kept from the wait, as the reply state has just been cleared.
        return outcome == TWaitOutcome::Replied || outcome == TWaitOutcome::Closing;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.ReadSwitchCurPortInfo)"));
        return false;
    }
}
