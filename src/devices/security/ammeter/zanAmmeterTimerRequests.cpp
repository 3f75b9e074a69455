/*
 * Builds the payload of each timer request and passes it with its op code to one helper, whose
 * RunDeviceRequest result goes back to the caller unchanged. Reads send nothing or just a period
 * number, while both writes are marked refusable. A period write takes its bytes from the shared
 * table AmmeterPeriods, so the record must be filled in there before the call.
 */
#include "devices/security/ammeter/zanAmmeterTimerRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanLanguage.h"

namespace {

constexpr quint8 ReadPeriod = 0;
constexpr quint8 WritePeriod = 1;

// `refusable`: the meter answers the write with 0xF5 alone when it refuses it; that ends the request at once
// (public/99917) instead of being waited out as silence.
bool MeterTimerRequest(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload, const char* errorTag,
                       bool refusable = false)
{
    // The lambda holds payload and the other arguments by reference, so it must not be kept beyond
    // this call.
    return RunDeviceRequest(
        [&] {
            const TBusRequest request = DeviceRequest(subNetID, deviceID, op, payload);
            return refusable ? RefusableWrite(request) : request;
        },
        {.Name = QString(),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
         .MainCaption = false,
         .ErrorTag = QString::fromLatin1(errorTag)});
}

} // namespace

bool ReadAmmeterTimer(quint8 subNetID, quint8 deviceID)
{
    return MeterTimerRequest(subNetID, deviceID, 0xD99A, {}, "(TfrmMain.zanReadLogicTimer)");
}

bool ReadAmmeterTimer2(quint8 subNetID, quint8 deviceID)
{
    return MeterTimerRequest(subNetID, deviceID, 0xD99E, {}, "(TfrmMain.zanReadLogicTimer)");
}

bool ReadOrModifyAmmeterPeriod(quint8 subNetID, quint8 deviceID, quint8 mode, quint8 periodNo)
{
    if (mode == ReadPeriod)
        return MeterTimerRequest(subNetID, deviceID, 0xD996, BytesOf({periodNo}), "(TfrmMain.zanReadLogicTimer)");
    // The range test has to come before the table is indexed: periodNo equal to size() is already
    // one past the last record.
    if (mode != WritePeriod || periodNo >= AmmeterPeriods.size())
        return false;
    const TAmmeterPeriod& period = AmmeterPeriods[periodNo];
    // size() counts elements, so it is the byte length only while the record's elements are one
    // byte wide.
    return MeterTimerRequest(subNetID, deviceID, 0xD994,
                             QByteArray(reinterpret_cast<const char*>(period.data()), qsizetype(period.size())),
                             "(TfrmMain.zanReadLogicTimer)", true);
}

bool ModifyAmmeterTimer(quint8 subNetID, quint8 deviceID, quint8 value1, quint8 value2)
{
    return MeterTimerRequest(subNetID, deviceID, 0xD998, BytesOf({value1, value2}), "(TfrmMain.zanModifyLogicTimer)",
                             true);
}
