/*
 * Converts a sensor group between its table row and the timer's 18-byte record, in both
 * directions. Encoding and decoding use the same offsets, the same pair count and the same tests
 * for which limits are present, so a change to one side must be made to the other. What the pairs
 * and limits mean depends on the sensor kind and on `newLayout`, which the caller must choose to
 * suit the timer.
 */
#include "devices/timer/protocol/zanTimerSensorGroupRecord.h"

#include <algorithm>

namespace {

constexpr int PairsAt = 3;
constexpr int RelationAt = 13;
constexpr int LowAt = 14;
constexpr int HighAt = 16;

bool IsTimeKind(int type)
{
    return type == SensorKindTimePoint || type == SensorKindTimeSegment;
}

bool IsValueKind(int type)
{
    return type == SensorKindSwitch || type == SensorKindNumeric;
}

// A limit's two bytes: hour and minute for the time kinds, the 16-bit value (high byte first) otherwise.
void PutLimit(QByteArray& record, int at, int type, int value)
{
    if (IsTimeKind(type)) {
        // Minutes of the day are split: 450 becomes 7 and 30, which LimitAt joins again as 7 * 60
        // + 30.
        record[at] = char(value / 60);
        record[at + 1] = char(value % 60);
    } else if (IsValueKind(type)) {
        record[at] = char((value >> 8) & 0xFF);
        record[at + 1] = char(value & 0xFF);
    }
}

int LimitAt(const QByteArray& record, int at, int type)
{
    // The cast to quint8 matters where char is signed: a byte of 200 would otherwise read as -56.
    const int first = quint8(record[at]);
    const int second = quint8(record[at + 1]);
    if (IsTimeKind(type))
        return first * 60 + second;
    return IsValueKind(type) ? first * 256 + second : 0;
}

} // namespace

int SensorGroupPairsInUse(const TTimerSensorGroupRow& row, bool newLayout)
{
    const int count = std::clamp(row.Count, 0, SensorGroupSensors);
    if (IsValueKind(row.Type))
        return count;
    if (!newLayout)
        return 0;
    if (row.Type == SensorKindTimePoint)
        return count;
    // A count of 3 gives four pairs, not six, as the third segment lies in the limits.
    return row.Type == SensorKindTimeSegment ? 2 * std::min(count, 2) : 0;
}

QByteArray EncodeSensorGroupRecord(const TTimerSensorGroupRow& row, bool newLayout)
{
    QByteArray record(SensorGroupRecordSize, '\0');
    // The kind fills the high four bits and the subtype the low four: kind 5 with subtype 2 gives
    // 0x52. A subtype above 15 would spill into the kind.
    record[0] = char((row.Type << 4) + row.SubType);
    record[1] = char(row.Valid);
    const bool counted = IsValueKind(row.Type) || (newLayout && IsTimeKind(row.Type));
    record[2] = char(counted ? row.Count : 0);
    const int pairs = SensorGroupPairsInUse(row, newLayout);
    for (int k = 0; k < pairs; ++k) {
        record[PairsAt + 2 * k] = char(row.SubNetIDs[size_t(k)]);
        record[PairsAt + 2 * k + 1] = char(row.DeviceIDs[size_t(k)]);
    }
    record[RelationAt] = char(row.Relation);
    // Newer time points carry no limits; a newer segment 3 and the older time kinds do.
    if (!(newLayout && row.Type == SensorKindTimePoint))
        PutLimit(record, LowAt, row.Type, row.Low);
    if (row.Type != SensorKindTimePoint)
        PutLimit(record, HighAt, row.Type, row.High);
    return record;
}

TTimerSensorGroupRow DecodeSensorGroupRecord(const QByteArray& record, bool newLayout)
{
    TTimerSensorGroupRow row;
    if (record.size() < SensorGroupRecordSize)
        return row;
    row.Type = quint8(record[0]) >> 4;
    row.SubType = quint8(record[0]) & 0x0F;
    row.Valid = quint8(record[1]);
    row.Count = quint8(record[2]);
    // The pair count depends on Type and Count, so both must be decoded first. It is clamped to
    // five, which keeps a larger count byte from running past the arrays.
    const int pairs = SensorGroupPairsInUse(row, newLayout);
    for (int k = 0; k < pairs; ++k) {
        row.SubNetIDs[size_t(k)] = quint8(record[PairsAt + 2 * k]);
        row.DeviceIDs[size_t(k)] = quint8(record[PairsAt + 2 * k + 1]);
    }
    row.Relation = quint8(record[RelationAt]);
    if (!(newLayout && row.Type == SensorKindTimePoint))
        row.Low = LimitAt(record, LowAt, row.Type);
    if (row.Type != SensorKindTimePoint)
        row.High = LimitAt(record, HighAt, row.Type);
    return row;
}
