#include "devices/security/ammeter/zanAmmeterPoll.h"

#include "comm/frames/zanFrame.h"
#include "comm/requests/zanDeviceRequestForm.h"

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
