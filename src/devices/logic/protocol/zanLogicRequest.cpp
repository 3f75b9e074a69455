/*
 * Turns one logic request description into a device request, runs it and reports the outcome as a
 * bool. The short overload only fills a TLogicRequest for the full one, and the two Echo helpers
 * supply the object numbers its reply has to match.
 */
#include "devices/logic/protocol/zanLogicRequest.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

bool RunLogicRequest(quint8 subNetID, quint8 deviceID, const TLogicRequest& r)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = r.Context ? DeviceRequestWithContext(subNetID, deviceID, r.Op, *r.Context, r.Payload())
                                            : DeviceRequest(subNetID, deviceID, r.Op, r.Payload());
            request.BeforeEachSend = r.Echo;
            request.StopOnReplyFail = true;
            // The item's own bytes are cut from the payload just built: with OpenItemBytes 2, its
            // first two bytes name the item in the answer. With 0 the request stays as it was.
            if (r.OpenItemBytes > 0)
                request = RefusableWrite(request, request.Payload.left(r.OpenItemBytes), TStatusPlace::Open);
            return request;
        },
        {.Name = QString(),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
         .MainCaption = false,
         .ErrorTag = QString::fromLatin1(r.ErrorTag)});
}

bool RunLogicRequest(quint8 subNetID, quint8 deviceID, quint16 op, std::function<QByteArray()> payload,
                     const char* errorTag, std::function<void()> echo)
{
    return RunLogicRequest(subNetID, deviceID,
                           {.Op = op, .Payload = std::move(payload), .ErrorTag = errorTag, .Echo = std::move(echo)});
}

std::function<void()> EchoLogicObj(quint16 objNo)
{
    // The number is captured by value, because the function runs before each send, long after this
    // call has returned.
    return [objNo] { CurObjNo = objNo; };
}

std::function<void()> EchoLogicObjAndSub(quint16 objNo, quint16 subObjNo)
{
    return [objNo, subObjNo] {
        CurObjNo = objNo;
        CurSubObjNo = subObjNo;
    };
}

void RefuseLogicRequest(const QString& message)
{
    throw EZanError(message);
}
