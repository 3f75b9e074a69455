/*
 * Sends the entry and curtain-mode reads and the curtain mode's write, and hands out what the
 * reads brought back. Each request is built inside a lambda given to RunDeviceRequest, whose bool
 * result goes straight to the caller. The data itself travels through shared state: an entry
 * answer lies in RecBuf, a curtain mode in EibNewReplyByte. Call each getter right after its read,
 * before another answer overwrites that state.
 */
#include "devices/converter/eib/zanEibNewRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

namespace {

constexpr int EibNewPayloadStart = 9;
constexpr int EibNewFrameOverhead = 11;       // the length byte counts the payload and 11 bytes around it
constexpr int EibNewLightingReplyBytes = 9;
constexpr int EibNewSceneReplyBytes = 12;

QByteArray EibNewRecBufPayload()
{
    // A length byte of 20 gives 20 - 11 = 9 payload bytes. The bounds turn a length below 11 into
    // an empty payload and keep the copy inside RecBuf.
    const int payloadBytes = qBound(0, int(RecBuf[0]) - EibNewFrameOverhead, int(RecBuf.size()) - EibNewPayloadStart);
    return QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + EibNewPayloadStart, payloadBytes);
}

// The answer the read asked for: its entry echoed and every byte the page reads there.
bool IsAskedEibNewEntry(quint8 pageKind, quint8 zone, quint8 entryNo, quint8 sceneNo)
{
    if (LastReplyCommand != 0x0155)
        return false;
    const QByteArray p = EibNewRecBufPayload();
    // The size is tested first, so the indexes after it stay in range. A scene answer has the
    // scene at 3 and the entry at 4; the other kinds have the entry at 3.
    if (pageKind == EibNewSceneKind)
        return p.size() >= EibNewSceneReplyBytes && quint8(p[2]) == zone && quint8(p[3]) == sceneNo
               && quint8(p[4]) == entryNo;
    return p.size() >= EibNewLightingReplyBytes && quint8(p[2]) == zone && quint8(p[3]) == entryNo;
}

} // namespace

TDeviceRequestReport EibNewReport(const QString& request, TEibNewTimeOut timeOut)
{
    // The bare words of no answer let the read or the button under way name it; an entry's write names itself.
    const QString text = timeOut == TEibNewTimeOut::EntryWrite
                             ? GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("99915"))
                             : GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"));
    return {.TimeoutText = text,
            .MainCaption = false,
            .ErrorTag = QStringLiteral("(TfrmEibNew.%1)").arg(request)};
}

bool ReadEIBObject(quint8 subNetID, quint8 deviceID, quint8 pageKind, quint8 zone, quint8 entryNo, quint8 sceneNo)
{
    return RunDeviceRequest(
        [&] {
            // Scene 3, entry 5 of zone 1 goes out as 2, 1, 3, 5; the other kinds leave the scene
            // out.
            const QByteArray payload = pageKind == EibNewSceneKind ? BytesOf({pageKind, zone, sceneNo, entryNo})
                                                                   : BytesOf({pageKind, zone, entryNo});
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0x0154, payload);
            // The test captures copies because it is kept in the request and runs after this
            // lambda has returned.
            request.IsReplied = [=] { return IsAskedEibNewEntry(pageKind, zone, entryNo, sceneNo); };
            return request;
        },
        EibNewReport(QStringLiteral("ReadEIBObject"), TEibNewTimeOut::Named));
}

QByteArray EibNewEntryReply()
{
    return EibNewRecBufPayload();
}

bool ReadCurtainMode(quint8 subNetID, quint8 deviceID, quint8 zone)
{
    return RunDeviceRequest([&] { return DeviceRequest(subNetID, deviceID, 0x0192, BytesOf({zone})); },
                            EibNewReport(QStringLiteral("ReadCurtainMode"), TEibNewTimeOut::Named));
}

quint8 EibNewCurtainMode()
{
    return EibNewReplyByte;
}

bool ModifyCurtainMode(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 mode)
{
    return RunDeviceRequest(
        [&] { return StopOnRefusal(DeviceRequest(subNetID, deviceID, 0x0194, BytesOf({zone, mode}))); },
        EibNewReport(QStringLiteral("ModifyCurtainMode"), TEibNewTimeOut::Named));
}
