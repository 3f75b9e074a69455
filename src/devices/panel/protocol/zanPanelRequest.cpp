/*
 * Turns a TPanelRequest into the bus request that RunDeviceRequest carries out, and picks the
 * texts shown when it fails. The bus request is built by a callable handed to RunDeviceRequest, so
 * the payload is made inside that call and not before it. The callable only borrows the
 * TPanelRequest, which must stay alive until the call returns.
 */
#include "devices/panel/protocol/zanPanelRequest.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/text/zanLanguage.h"

namespace {

TBusRequest BusRequestOf(const TPanelRequest& panel)
{
    const QByteArray payload = panel.MakePayload ? panel.MakePayload() : panel.Payload;
    // The optional itself is tested, not its value, so a context code of 0 still goes out as a
    // context.
    TBusRequest request = panel.ContextCode
                              ? DeviceRequestWithContext(panel.SubNetID, panel.DeviceID, panel.Op, *panel.ContextCode,
                                                         payload)
                              : DeviceRequest(panel.SubNetID, panel.DeviceID, panel.Op, payload);
    request.ReplyOp = panel.ReplyOp;
    request.BeforeEachSend = panel.BeforeEachSend;
    request.IsReplied = panel.IsReplied;
    // Both refusal variants stop alike; they differ only in the default text RefusalTextOf picks.
    request.StopOnReplyFail = panel.Variant != TPanelRequestVariant::Plain;
    request.StopOnCancelRead = panel.StopOnCancelRead;
    request.RefusalEcho = panel.RefusalEcho;
    request.StatusPlace = panel.StatusPlace;
    // Zero or a negative value keeps the time-out a TBusRequest starts with.
    if (panel.TimeoutMs > 0)
        request.TimeoutMs = panel.TimeoutMs;
    return request;
}

QString RefusalTextOf(const TPanelRequest& request)
{
    if (!request.RefusalText.isEmpty())
        return request.RefusalText;
    return request.Variant == TPanelRequestVariant::WriteWithRefusal
               ? GetLanguageText(QStringLiteral("public"), QStringLiteral("99918"))
               : GetLanguageText(QStringLiteral("public"), QStringLiteral("99917"));
}

} // namespace

bool RunPanelRequest(const TPanelRequest& request)
{
    return RunDeviceRequest([&request] { return BusRequestOf(request); },
                            {.Name = request.Name,
                             .TimeoutText = request.TimeoutText.isEmpty()
                                                ? GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"))
                                                : request.TimeoutText,
                             .ErrorTag = request.ErrorTag,
                             .ExceptionIsSuccess = request.ExceptionIsSuccess,
                             .RefusalText = RefusalTextOf(request)});
}
