/*
 * Builds one entry's record and writes it to the converter; the payload is made inside the request
 * lambda from the caller's target.
 */
#include "devices/converter/eib/zanEibRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/converter/eib/zanEibNewRequests.h"

namespace {

constexpr quint8 SceneMode = 2;
constexpr int ShortEntryBytes = 8;

} // namespace

QByteArray EIBObjectPayload(quint8 mode, const TListTarget& l)
{
    const TTargetBytes& t = l.Target;
    // Third and Fourth become one count of seconds: 2 and 30 give 150, sent as 0, 150.
    const QByteArray record = BytesOf({mode, l.ListNo, l.Status, l.ObjectIndex, t.Kind, t.SubNetID, t.DeviceID,
                                       t.First, t.Second})
                              + WordBytes(quint16(t.Third * 60 + t.Fourth));
    // The cut at 8 bytes ends the record after First, dropping Second and the run time.
    return mode == SceneMode ? record : record.left(ShortEntryBytes);
}

bool ModifyEIBObject(quint8 subNetID, quint8 deviceID, quint8 mode, const TListTarget& target)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0x0156, EIBObjectPayload(mode, target));
            request.StopOnReplyFail = true;   // the converter answers 0xF5 when it keeps its old object
            return request;
        },
        EibNewReport(QStringLiteral("ModifyEIBObject"), TEibNewTimeOut::EntryWrite));
}
