/*
 * Packs one HAI control target into a fixed 10-byte record and sends it, waiting for the answer.
 */
#include "devices/converter/eib/zanHaiRequests.h"

#include "comm/requests/zanReplyWait.h"

namespace {

constexpr quint16 HaiObjectWriteOp = 0x023A;
constexpr int HaiObjectBytes = 10;

} // namespace

QByteArray HaiObjectPayload(const THaiObject& object)
{
    // Starting from zeros leaves byte 2, which is not set below, at 0.
    QByteArray record(HaiObjectBytes, '\0');
    record[0] = char(object.Page);
    record[1] = char(object.KeyNo);
    record[3] = char(object.Kind);
    record[4] = char(object.SubNetID);
    record[5] = char(object.DeviceID);
    record[6] = char(object.First);
    record[7] = char(object.Second);
    // High byte first: 300 seconds become 1 and 44.
    record[8] = char(object.Seconds / 256);
    record[9] = char(object.Seconds % 256);
    return record;
}

bool ModifyHaiObject(quint8 subNetID, quint8 deviceID, const THaiObject& object, const QString& caption)
{
    const QByteArray record = HaiObjectPayload(object);
    return SendAndWaitReply(subNetID, deviceID, record, int(record.size()), HaiObjectWriteOp, false, caption, caption,
                            0);
}
