/*
 * Answers the status, security record and remark requests of the simulated sensors from the
 * device's memory. Each builder checks the length of the request first and returns nothing when it
 * is too short; the write builders look at RefuseWrites next, so a refused write leaves memory as
 * it was. Records and remarks are kept under a slot name with the item byte appended, which is how
 * a read finds what a write of the same item left.
 */
#include "tools/busim/sim/zanSimSensorSecurity.h"

#include "tools/busim/sim/zanSimItems.h"

namespace {

const QByteArray StatusSlot = QByteArrayLiteral("sensorstatus");
const QByteArray SecurityRecordSlot = QByteArrayLiteral("securityrecord");
const QByteArray RemarkItemSlot = QByteArrayLiteral("securityremark");
constexpr int StatusBytes = 8;
constexpr int PresenceByte = 3;
constexpr int RecordBytes = 9;

std::optional<QByteArray> StatusReply(TSimDevice& device, const TFrameView& request)
{
    if (PayloadOf(request).isEmpty())
        return std::nullopt;
    return SimStoredOr(device, StatusSlot, QByteArray(StatusBytes, '\0'));
}

std::optional<QByteArray> RecordWriteReply(TSimDevice& device, const TFrameView& request)
{
    // Bytes past the ninth are dropped. The item stays in front of the kept record, so the read
    // can return the slot unchanged.
    const QByteArray record = PayloadOf(request).left(RecordBytes);
    if (record.size() < RecordBytes)
        return std::nullopt;
    if (device.RefuseWrites)
        return record.left(1) + char(SimRefused);
    device.Memory[SecurityRecordSlot + record[0]] = record;
    return record;
}

std::optional<QByteArray> RecordReadReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray item = PayloadOf(request).left(1);
    if (item.isEmpty())
        return std::nullopt;
    return SimStoredOr(device, SecurityRecordSlot + item, item + QByteArray(RecordBytes - 1, '\0'));
}

std::optional<QByteArray> RemarkWriteReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.size() < RemarkBusBytes + 1)
        return std::nullopt;
    // The item follows the text here, while the security record has it in front. Only the text is
    // kept, and RemarkReadReply appends the item again.
    const QByteArray item = payload.mid(RemarkBusBytes, 1);
    if (device.RefuseWrites)
        return item + char(SimRefused);
    device.Memory[RemarkItemSlot + item] = payload.left(RemarkBusBytes);
    return item + char(SimDone);
}

std::optional<QByteArray> RemarkReadReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray item = PayloadOf(request).left(1);
    if (item.isEmpty())
        return std::nullopt;
    return SimStoredOr(device, RemarkItemSlot + item, QByteArray(RemarkBusBytes, ' ')) + item;
}

} // namespace

const std::vector<quint16>& SimStatusSensorTypes()
{
    static const std::vector<quint16> types{126, 127, 132, 133};
    return types;
}

const std::vector<quint16>& SimSecuritySensorTypes()
{
    static const std::vector<quint16> types{132, 133};
    return types;
}

std::vector<TSimRule> SensorStatusSimRules()
{
    return {{.Request = 0xDB00, .Reply = 0xDB01, .Build = StatusReply}};
}

std::vector<TSimRule> SensorSecuritySimRules()
{
    return {
        {.Request = 0xDB04, .Reply = 0xDB05, .Build = RecordWriteReply},
        {.Request = 0xDB06, .Reply = 0xDB07, .Build = RecordReadReply},
        {.Request = 0xDB08, .Reply = 0xDB09, .Build = RemarkWriteReply},
        {.Request = 0xDB0A, .Reply = 0xDB0B, .Build = RemarkReadReply},
    };
}

void PresetSimSensorPresence(TSimDevice& device, bool present)
{
    // Starts from the kept status so that only the presence byte changes; a sensor without one
    // starts from eight zeros.
    QByteArray status = SimStoredOr(device, StatusSlot, QByteArray(StatusBytes, '\0'));
    status[PresenceByte] = char(present ? 1 : 0);
    device.Memory[StatusSlot] = status;
}
