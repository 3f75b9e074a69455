/*
 * Writes one bus object of a converter command to the device and files a written object in the
 * window's tables. The converter type and the table kind together choose the operation for the
 * write and the table for the store, so the two choices have to stay in step. Operation 0 marks a
 * type without such a write and ends in a message instead of a send. ModifySumSungObject does not
 * touch the tables; storing the object is left to its caller.
 */
#include "devices/converter/cbus/zanConverterRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"

namespace {

constexpr int ConverterTimeoutMs = 1999;

// The run time's two bytes: kinds 93 and 96 carry a value of their own in the first.
bool CarriesThirdAlone(quint8 kind)
{
    return kind == 93 || kind == 96;
}

template <std::size_t N>
void Store(TArray1<TSumSungObject, N>& objects, const TConverterObject& o)
{
    // Numbers run from 1 to N; 0 or anything higher is dropped silently, which keeps the index
    // below inside the table.
    if (o.ObjectNo < 1 || o.ObjectNo > N)
        return;
    TSumSungObject& target = objects[o.ObjectNo];
    // The closing 1 is the read flag, so the readers do not ask the device for this object again.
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
    if (deviceType == SamsungConverterType)
        return 0xE407;
    if (IsCBusConverterType(deviceType))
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
        // Two minutes and 30 seconds give 150, sent as 0x00 0x96. The largest input, 255 and 255,
        // gives 15555 and still fits 16 bits.
        const quint16 seconds = quint16(o.Third * 60 + o.Fourth);
        payload.append(char(seconds >> 8));
        payload.append(char(seconds & 0xFF));
    }
    return payload;
}

bool ModifySumSungObject(quint8 subNetID, quint8 deviceID, const TConverterObject& object)
{
    // A type without an object write would go out as operation 0: nothing is sent.
    if (SumSungObjectOp(object.DeviceType, object.GridSel) == 0) {
        ShowNoSuchConverterRequest();
        return false;
    }
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, SumSungObjectOp(object.DeviceType, object.GridSel),
                                                SumSungObjectPayload(object));
            request.TimeoutMs = ConverterTimeoutMs;
            request.StopOnReplyFail = true;
            // The answer is matched against these two globals, so they are set anew before each
            // try; the object is captured by copy for that.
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
    // Table kind 3 is tested before the general C-BUS case, which takes the remaining kinds;
    // another type stores nothing.
    if (object.DeviceType == SamsungConverterType)
        StoreInCommand(SumSungCommands, object);
    else if (IsCBusConverterType(object.DeviceType) && object.GridSel == 3)
        StoreInCommand(CBUSTable2, object);
    else if (IsCBusConverterType(object.DeviceType))
        StoreInCommand(CBUSTable, object);
}

void ShowNoSuchConverterRequest()
{
    ShowMessageBox(GetLanguageText(QStringLiteral("other"), QStringLiteral("00440")));
}
