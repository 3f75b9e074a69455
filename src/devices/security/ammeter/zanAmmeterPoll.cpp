#include "devices/security/ammeter/zanAmmeterPoll.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"

bool PollAmmeterReading(quint8 subNetID, quint8 deviceID, quint16 op)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, op, 0);
            request.Tries = 1;
            request.Busy = TBusyPolicy::Skip;
            return request;
        },
        {.Name = QString(), .TimeoutText = QString(), .ExceptionIsSuccess = false});
}

bool PollAmmeterPeriodEnergy(quint8 subNetID, quint8 deviceID, quint8 period)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0xDB04, BytesOf({period}));
            request.Tries = 1;
            request.Busy = TBusyPolicy::Skip;
            return request;
        },
        {.Name = QString(), .TimeoutText = QString(), .ExceptionIsSuccess = false});
}

int RunAmmeterStatusPoll(quint8 subNetID, quint8 deviceID, const std::function<bool()>& goOn)
{
    int answered = 0;
    for (const quint16 op : AmmeterPollOrder) {
        if (!goOn() || !PollAmmeterReading(subNetID, deviceID, op))
            break;
        ++answered;
    }
    return answered;
}
