#include "comm/requests/zanPollRead.h"

#include "foundation/text/zanMessage.h"

#include <exception>

TPollRead RunPollRead(TBusRequest request)
{
    request.Tries = 1;
    request.Busy = TBusyPolicy::Skip;
    request.GivesWay = true;   // a page the user enters meanwhile reads at once, never refused as busy
    try {
        switch (RunBusRequest(request)) {
        case TWaitOutcome::Replied:
            ResetReplyState();
            return TPollRead::Answered;
        case TWaitOutcome::TimedOut:
            ResetReplyState();
            return TPollRead::Silent;
        case TWaitOutcome::LineLost:
            return TPollRead::Silent;
        case TWaitOutcome::StoreFailed:   // it answered, but what it said could not be kept
            ResetReplyState();
            break;
        case TWaitOutcome::Closing:
        case TWaitOutcome::Refused:
        case TWaitOutcome::Cancelled:
        case TWaitOutcome::Busy:
        case TWaitOutcome::Abandoned:
            break;
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QString());
    }
    return TPollRead::Interrupted;
}
