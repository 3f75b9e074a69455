/*
 * Builds a bus request from one table entry and runs it. RunIRRequest hands RunDeviceRequest a
 * builder, which composes the payload first and then adds the entry's expectations, limits and
 * context, so a payload that throws leaves no request to send.
 */
#include "devices/remote/protocol/zanIRRequestForm.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanError.h"

int NumberInRange(const QString& text, int low, int high)
{
    const std::optional<int> number = TextToInt(text.trimmed());
    if (!number || *number < low || *number > high)
        throw EZanError(QStringLiteral("'%1' is not a whole number from %2 to %3").arg(text).arg(low).arg(high));
    return *number;
}

void AlsoBeforeEachSend(TBusRequest& request, std::function<void()> values)
{
    // Each call wraps the callback set so far, so the setters run in the order they were added,
    // and the later one wins where two write the same variable. The check below is needed because
    // calling an empty std::function throws.
    request.BeforeEachSend = [earlier = std::move(request.BeforeEachSend), values = std::move(values)] {
        if (earlier)
            earlier();
        values();
    };
}

bool RunIRRequest(quint8 subNetID, quint8 deviceID, const TIRRequest& ir)
{
    return RunDeviceRequest(
        [&] {
            const QByteArray payload = ir.Payload ? ir.Payload() : QByteArray();
            TBusRequest request = DeviceRequest(subNetID, deviceID, ir.Op, payload);
            if (ir.ItemBytes > 0)
                request = RefusableWrite(request, payload.left(ir.ItemBytes), TStatusPlace::Open);
            request.BeforeEachSend = ir.Expect;
            request.StopOnReplyFail = ir.WatchRefusal;
            request.TimeoutMs = ir.TimeoutMs;
            // The field is an int so that 0 stays a usable context; a negative value leaves the
            // context alone.
            if (ir.ContextCode >= 0) {
                request.SetContext = true;
                request.ContextCode = quint16(ir.ContextCode);
            }
            if (ir.Writes)
                request.Writes = ir.Writes;
            return request;
        },
        {.Name = {}, .TimeoutText = ir.TimeoutText,
            .ResetAfter = ir.ResetAfter,
            .ClosingIsSuccess = ir.ClosingIsSuccess,
            .ErrorTag = ir.ErrorTag});
}
