/*
 * Sends the EIB converters' read and write requests and turns table entries into write payloads
 * and back. A write starts as a TEIBEntry, becomes a TEIBWrite in EIBWriteOf and bytes in
 * EIBWritePayload, and goes out through ModifyEIB. StoreEIBWrite, which ModifyEIB does not call
 * itself, puts such a write into EIBTable by running its bytes through the reply decoders. The
 * four requests share RunEibRequest; for table entries the device type chooses the operation code
 * and layout.
 */
#include "devices/converter/eib/zanEibTableRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/converter/eib/zanEibCheckAddend.h"
#include "devices/converter/eib/zanEibTable.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

namespace {

TDeviceRequestReport EibReport(const char* name, const QString& timeoutText)
{
    return {.TimeoutText = timeoutText,
            .MainCaption = false,
            .ErrorTag = QStringLiteral("(%1)").arg(QLatin1String(name))};
}

// A request with the caller's context code that a refusal ends at once; `item` goes to CurObjNo.
bool RunEibRequest(quint8 subNetID, quint8 deviceID, quint16 op, quint16 contextCode, const QByteArray& payload,
                   const TDeviceRequestReport& report, int item = -1)
{
    return RunDeviceRequest(
        [&] {
            // Item -1 leaves CurObjNo as it was, as for the two physical address requests, which
            // name no entry.
            if (item >= 0)
                CurObjNo = quint16(item);
            return StopOnRefusal(DeviceRequestWithContext(subNetID, deviceID, op, contextCode, payload));
        },
        report);
}

// The reads give the context code back when they end.
bool EndEibRead(bool result)
{
    // The request is an argument of this call, so it has ended by the time the code is cleared,
    // whether it succeeded or not.
    CurContextCode = 0;
    return result;
}

} // namespace

TEIBWrite EIBWriteOf(const TEIBEntry& entry, quint16 deviceType)
{
    TEIBWrite write{.EntryNo = entry.EntryNo,
                    .MainGroup = entry.MainGroup,
                    .MiddleGroup = entry.MiddleGroup,
                    .SubGroup = entry.SubGroup,
                    .SubNetID = entry.SubNetID,
                    .DeviceID = entry.DeviceID,
                    .ByteA = entry.Param1,
                    .ByteB = entry.Param2,
                    .Kind = entry.Kind,
                    .Direction = entry.Direction,
                    .RunTimeHi = entry.RunTimeHi,
                    .RunTimeLo = entry.RunTimeLo};
    // Model 1000's payload has no field of its own for the kind or the valid flag, so both travel
    // inside A and B, which replace the plain parameters set above.
    if (IsEIB1000(deviceType))
        std::tie(write.ByteA, write.ByteB) = EIB1000ParamBytes(entry.Kind, entry.Valid, entry.Param1, entry.Param2);
    return write;
}

QByteArray EIBWritePayload(const TEIBWrite& w, quint16 deviceType, quint8 checkAddend)
{
    const quint8 group = EIBGroupByte(w.MainGroup, w.MiddleGroup);
    if (!IsEIB1000(deviceType))
        return BytesOf({w.EntryNo, group, w.SubGroup, w.Direction, w.SubNetID, w.DeviceID, w.Kind, w.ByteA, w.ByteB,
                        w.RunTimeHi, w.RunTimeLo});
    // The check byte covers bytes 1 to 6, so these seven bytes have to be complete before it is
    // computed and appended as the eighth.
    QByteArray payload = BytesOf({w.EntryNo, group, w.SubGroup, w.SubNetID, w.DeviceID, w.ByteA, w.ByteB});
    return payload + char(CalcEIBCheckByte(payload, checkAddend));
}

void StoreEIBWrite(const TEIBWrite& write, quint16 deviceType)
{
    // With 60 entries, number 59 is the last one kept; an empty table keeps none.
    if (write.EntryNo >= EIBTable.size())
        return;
    // The write's payload begins as the read's answer does: the answer's decoder keeps it.
    const QByteArray payload = EIBWritePayload(write, deviceType, 0);
    // The check byte made with addend 0 does not matter here, as DecodeEIB1000Entry reads bytes 0
    // to 6 only.
    const QByteArray frame = BuildFrame(reinterpret_cast<const quint8*>(payload.constData()), int(payload.size()),
                                        IsEIB1000(deviceType) ? 0xF251 : 0xC081, 0, 0, false)
                                 .mid(2);
    // Decoding applies the read's rules too: a model 1000 write of kind 7 is kept with parameters
    // 1, 1 whatever was sent.
    TEIBEntry& entry = EIBTable[write.EntryNo];
    if (IsEIB1000(deviceType))
        DecodeEIB1000Entry(TFrameView(frame), entry);
    else
        DecodeEIBEntry(TFrameView(frame), entry);
}

bool ReadEIB(quint8 subNetID, quint8 deviceID, quint8 entryNo, quint16 deviceType, quint16 contextCode)
{
    const quint16 op = IsEIB1000(deviceType) ? 0xF250 : 0xC080;
    return EndEibRead(RunEibRequest(subNetID, deviceID, op, contextCode, BytesOf({entryNo}),
                                 EibReport("ReadEIB", GetLanguageText("public", "99915")), entryNo));
}

bool ModifyEIB(quint8 subNetID, quint8 deviceID, const TEIBWrite& write, quint16 contextCode, quint16 deviceType)
{
    const bool is1000 = IsEIB1000(deviceType);
    const QByteArray payload = EIBWritePayload(write, deviceType, is1000 ? EIBCheckAddend() : 0);
    return RunEibRequest(subNetID, deviceID, is1000 ? 0xF252 : 0xC082, contextCode, payload,
                         EibReport("ModifyEIB", GetLanguageText("frmMainZanVelmora", "99915")), write.EntryNo);
}

bool ReadEIBPhysicalAddress(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return EndEibRead(RunEibRequest(subNetID, deviceID, 0xF255, contextCode, {},
                                 EibReport("ReadEIBPhysicalAddress", GetLanguageText("public", "99915"))));
}

bool ModifyEIBPhysicalAddress(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 line, quint8 deviceAddress,
                              quint16 contextCode, quint16)
{
    return RunEibRequest(subNetID, deviceID, 0xF257, contextCode,
                         BytesOf({quint8((zone & 0x0F) << 4 | (line & 0x0F)), deviceAddress}),
                         // The write not confirmed, named by the press: the key targets' words the design lends it
                         // name another request.
                         EibReport("ModifyEIBPhysicalAddress", GetLanguageText("public", "99903")));
}
