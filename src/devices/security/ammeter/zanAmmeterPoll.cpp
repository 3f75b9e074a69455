#include "devices/security/ammeter/zanAmmeterPoll.h"

#include "comm/frames/zanFrame.h"
#include "comm/requests/zanDeviceRequestForm.h"

#include <utility>

namespace {

// The poll's reads say they read: an IR sender or a remote sensor takes some of their codes as writes (0xD904,
// 0xD90E, 0xDB04).
TPollRead RunMeterPollRead(TBusRequest request)
{
    request.Writes = false;
    return RunPollRead(std::move(request));
}

} // namespace

TPollRead PollAmmeterReading(quint8 subNetID, quint8 deviceID, quint16 op)
{
    return RunMeterPollRead(DeviceRequestWithContext(subNetID, deviceID, op, 0));
}

TPollRead PollAmmeterPeriodEnergy(quint8 subNetID, quint8 deviceID, quint8 period)
{
    return RunMeterPollRead(DeviceRequest(subNetID, deviceID, 0xDB04, BytesOf({period})));
}

TPollRead RunAmmeterStatusPoll(quint8 subNetID, quint8 deviceID, const std::function<bool()>& goOn)
{
    for (const quint16 op : AmmeterPollOrder) {
        if (!goOn())
            return TPollRead::Interrupted;
        if (const TPollRead read = PollAmmeterReading(subNetID, deviceID, op);
            read != TPollRead::Answered)
            return read;
    }
    return TPollRead::Answered;
}
