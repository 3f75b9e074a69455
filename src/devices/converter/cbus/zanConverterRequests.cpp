#include "devices/converter/cbus/zanConverterRequests.h"

#include "comm/zanDeviceRequestForm.h"
#include "comm/zanFrame.h"
#include "comm/zanWriteConfirmation.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanReplyState.h"

namespace {

constexpr int ConverterTimeoutMs = 1999;

bool IsCBusType(quint16 type)
{
    return (type >= 1006 && type <= 1009) || type == 1013 || type == 1016;
}

// The run time's two bytes: kinds 93 and 96 carry a value of their own in the first.
bool CarriesThirdAlone(quint8 kind)
{
    return kind == 93 || kind == 96;
}

template <std::size_t N>
void Store(TArray1<TSumSungObject, N>& objects, const TConverterObject& o)
{
    if (o.ObjectNo < 1 || o.ObjectNo > N)
        return;
    TSumSungObject& target = objects[o.ObjectNo];
    target = {o.ObjectNo, o.Kind, o.SubNetID, o.DeviceID, o.First, o.Second, o.Third, o.Fourth, 1};
}

template <typename TTable>
void StoreInCommand(TTable& table, const TConverterObject& o)
{
    if (o.CommandNo >= 1 && o.CommandNo <= table.size())
        Store(table[o.CommandNo].Objects, o);
}

} // namespace

quint16 SumSungObjectOp(quint16 deviceType, quint8 gridSel)
{
    if (deviceType == 1005)
        return 0xE407;
    if (IsCBusType(deviceType))
        return gridSel == 3 ? 0xDA57 : 0xE416;
    return 0;
}

QByteArray SumSungObjectPayload(const TConverterObject& o)
{
    QByteArray payload;
    for (const quint8 byte : {o.CommandNo, o.ObjectNo, o.Kind, o.SubNetID, o.DeviceID, o.First, o.Second})
        payload.append(char(byte));
    if (CarriesThirdAlone(o.Kind)) {
        payload.append(char(o.Third));
        payload.append('\0');
    } else {
        const quint16 seconds = quint16(o.Third * 60 + o.Fourth);
        payload.append(char(seconds >> 8));
        payload.append(char(seconds & 0xFF));
    }
    return payload;
}

bool ModifySumSungObject(quint8 subNetID, quint8 deviceID, const TConverterObject& object)
{
    // A type without an object write would go out as operation 0: nothing is sent.
    if (SumSungObjectOp(object.DeviceType, object.GridSel) == 0)
        return false;
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, SumSungObjectOp(object.DeviceType, object.GridSel),
                                                SumSungObjectPayload(object));
            request.TimeoutMs = ConverterTimeoutMs;
            request.StopOnReplyFail = true;
            request.BeforeEachSend = [object] {
                CurObjNo = object.CommandNo;
                CurSubObjNo = object.ObjectNo;
            };
            return request;
        },
        {.Name = QStringLiteral("ModifySumSungObject"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00984")),
         .MainCaption = false,
         .ErrorTag = QStringLiteral("(ModifySumSungObject)")});
}

void StoreConverterObject(const TConverterObject& object)
{
    if (object.DeviceType == 1005)
        StoreInCommand(SumSungCommands, object);
    else if (IsCBusType(object.DeviceType) && object.GridSel == 3)
        StoreInCommand(CBUSTable2, object);
    else if (IsCBusType(object.DeviceType))
        StoreInCommand(CBUSTable, object);
}

void ReceiveUDPOfSumSung(const QByteArray& frame, quint16 op, quint16)
{
    switch (op) {
    case 0xE408:
    case 0xE417:
    case 0xDA58:
        ConfirmWrite(frame, op,
                     [](const TFrameView& f) { return f.Payload(1) == CurObjNo && f.Payload(2) == CurSubObjNo; });
        break;
    default:
        break;
    }
}
