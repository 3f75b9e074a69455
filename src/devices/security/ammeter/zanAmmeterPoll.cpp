#include "devices/security/ammeter/zanAmmeterPoll.h"

#include "comm/frames/zanFrame.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/text/zanMessage.h"

#include <exception>

namespace {

TAmmeterPollRead RunPollRead(TBusRequest request)
{
    request.Tries = 1;
    request.Busy = TBusyPolicy::Skip;
    request.GivesWay = true;   // a page the user enters meanwhile reads at once, never refused as busy
    try {
        switch (RunBusRequest(request)) {
        case TWaitOutcome::Replied:
            ResetReplyState();
            return TAmmeterPollRead::Answered;
        case TWaitOutcome::TimedOut:
            ResetReplyState();
            return TAmmeterPollRead::Silent;
        case TWaitOutcome::LineLost:
            return TAmmeterPollRead::Silent;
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
    return TAmmeterPollRead::Interrupted;
}

} // namespace

TAmmeterPollRead PollAmmeterReading(quint8 subNetID, quint8 deviceID, quint16 op)
{
    return RunPollRead(DeviceRequestWithContext(subNetID, deviceID, op, 0));
}

TAmmeterPollRead PollAmmeterPeriodEnergy(quint8 subNetID, quint8 deviceID, quint8 period)
{
    return RunPollRead(DeviceRequest(subNetID, deviceID, 0xDB04, BytesOf({period})));
}

TAmmeterPollRead RunAmmeterStatusPoll(quint8 subNetID, quint8 deviceID, const std::function<bool()>& goOn)
{
    for (const quint16 op : AmmeterPollOrder) {
        if (!goOn())
            return TAmmeterPollRead::Interrupted;
        if (const TAmmeterPollRead read = PollAmmeterReading(subNetID, deviceID, op);
            read != TAmmeterPollRead::Answered)
            return read;
    }
    return TAmmeterPollRead::Answered;
}
