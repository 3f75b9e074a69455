#include "devices/remote/protocol/zanIRRequestForm.h"

#include "comm/zanDeviceRequestForm.h"
#include "foundation/zanConvert.h"
#include "foundation/zanError.h"

int NumberInRange(const QString& text, int low, int high)
{
    const std::optional<int> number = TextToInt(text.trimmed());
    if (!number || *number < low || *number > high)
        throw EZanError(QStringLiteral("'%1' is not a whole number from %2 to %3").arg(text).arg(low).arg(high));
    return *number;
}

void AlsoBeforeEachSend(TBusRequest& request, std::function<void()> values)
{
    request.BeforeEachSend = [earlier = std::move(request.BeforeEachSend), values = std::move(values)] {
        if (earlier)
            earlier();
        values();
    };
}

bool RunIRRequest(quint8 subNetID, quint8 deviceID, const TIRRequest& spec)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request
                = DeviceRequest(subNetID, deviceID, spec.Op, spec.Payload ? spec.Payload() : QByteArray());
            request.BeforeEachSend = spec.Expect;
            request.StopOnReplyFail = spec.WatchRefusal;
            request.TimeoutMs = spec.TimeoutMs;
            if (spec.ContextCode >= 0) {
                request.SetContext = true;
                request.ContextCode = quint16(spec.ContextCode);
            }
            return request;
        },
        {.TimeoutText = spec.TimeoutText,
            .ResetAfter = spec.ResetAfter,
            .ClosingIsSuccess = spec.ClosingIsSuccess,
            .ErrorTag = spec.ErrorTag});
}
