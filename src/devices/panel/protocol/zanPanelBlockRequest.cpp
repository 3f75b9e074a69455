/*
 * Fills a TPanelRequest from the parts its callers give; the data variant builds on the plain one
 * and puts off cutting out its bytes until the request asks for its payload.
 */
#include "devices/panel/protocol/zanPanelBlockRequest.h"

#include "foundation/text/zanError.h"

TPanelRequest PanelBlockRequest(quint8 subNetID, quint8 deviceID, quint16 op, TPanelRequestVariant variant,
                                const char* errorTag, const QByteArray& payload)
{
    const QString tag = QString::fromLatin1(errorTag);
    return {.SubNetID = subNetID,
            .DeviceID = deviceID,
            .Op = op,
            .Payload = payload,
            .Variant = variant,
            // An empty suffix and no name: the error box shows the message alone.
            .ErrorTag = tag};
}

TPanelRequest PanelDataRequest(quint8 subNetID, quint8 deviceID, quint16 op, TPanelRequestVariant variant,
                               const char* errorTag, const QByteArray& data, int first, int count)
{
    TPanelRequest request = PanelBlockRequest(subNetID, deviceID, op, variant, errorTag);
    // The lambda holds its own QByteArray, since it can run after this call has returned. The
    // length is tested because mid() would quietly hand back fewer bytes: first 1 and count 10
    // need 11.
    request.MakePayload = [data, first, count] {
        if (first < 0 || count < 0 || first + count > data.size())
            throw EZanError(QStringLiteral("%1 data bytes asked for, %2 given").arg(first + count).arg(data.size()));
        return data.mid(first, count);
    };
    return request;
}
