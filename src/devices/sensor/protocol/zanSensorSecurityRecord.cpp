/*
 * Converts between the nine-byte security record and TSensorSecurity. Decoding takes the mode from
 * the level byte, since the record has no mode field of its own; encoding goes by Mode and leaves
 * the other mode's bytes at 0. List items count from 0, while the record holds an area number from
 * 1 or a single set bit.
 */
#include "devices/sensor/protocol/zanSensorSecurityRecord.h"

namespace {

constexpr quint8 FunctionOn = 2;
constexpr quint8 DelayFlag = 0x80;
constexpr quint8 FixedLastByte = 18;
constexpr int DelayFactors = 3;

quint8 ByteAt(std::span<const quint8> record, std::size_t index)
{
    return index < record.size() ? record[index] : 0;
}

// The item of a one-bit value among `count` bits; -1 for any other value.
int ItemOfBit(quint8 value, int count)
{
    // With count 3, value 4 gives item 2, while 0, 3 and 8 give -1.
    for (int item = 0; item < count; ++item)
        if (value == (1 << item))
            return item;
    return -1;
}

} // namespace

TSensorSecurity DecodeSensorSecurity(std::span<const quint8> record)
{
    TSensorSecurity security;
    // Any nonzero byte reads as on, though the encoder writes only 2.
    security.Enabled = ByteAt(record, 1) != 0;
    security.SubNetID = ByteAt(record, 2);
    security.DeviceID = ByteAt(record, 3);
    const int area = ByteAt(record, 4);
    security.AreaItem = area >= 1 && area <= 8 ? area - 1 : -1;
    security.Levels = ByteAt(record, 6);
    if (security.Levels != 0) {
        security.Mode = 1;
        const quint8 delay = ByteAt(record, 7);
        // The flag must be set and exactly one factor bit left: 0x82 leaves 2 and gives item 1,
        // while 0x83 leaves 3 and gives -1, hence no delay.
        security.DelayItem = (delay & DelayFlag) != 0 ? ItemOfBit(quint8(delay & ~DelayFlag), DelayFactors) : -1;
        security.Delay = security.DelayItem >= 0;
    } else {
        security.Mode = 0;
        security.ZoneKindItem = ItemOfBit(ByteAt(record, 5), SensorSecurityZoneKinds);
    }
    return security;
}

QByteArray EncodeSensorSecurity(const TSensorSecurity& security)
{
    QByteArray record(SensorSecurityRecordBytes, '\0');
    record[0] = char(SensorSecurityItem);
    record[1] = char(security.Enabled ? FunctionOn : 0);
    record[2] = char(security.SubNetID);
    record[3] = char(security.DeviceID);
    // No area (-1) becomes 0, which the decoder turns back into -1.
    record[4] = char(security.AreaItem + 1);
    if (security.Mode == 0) {
        if (security.ZoneKindItem >= 0 && security.ZoneKindItem < SensorSecurityZoneKinds)
            record[5] = char(1 << security.ZoneKindItem);
    } else {
        record[6] = char(security.Levels);
        if (security.Delay && security.DelayItem >= 0 && security.DelayItem < DelayFactors)
            record[7] = char(DelayFlag | (1 << security.DelayItem));
    }
    record[8] = char(FixedLastByte);
    return record;
}
