/*
 * Converts logic condition blocks between wire bytes and an editable record, supplies the lists
 * that offer range values, and builds the write payloads. A block read from the device is decoded,
 * changed through the record, encoded and wrapped by MultiSensorConditionsPayload. Apart from
 * MultiSensorValidPayload, which reads the shared SensorLogics, the functions work only on what
 * they are given.
 */
#include "devices/sensor/area30/protocol/zanMultiSensorLogic.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "devices/sensor/area30/protocol/zanSensorHBlockWords.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"

namespace {

// The default is an empty range, High below Low. RangeOf returns it for conditions without a value
// list, which gives no items and the index -1.
struct TRange {
    int Low = 0;
    int High = -1;
};

TRange RangeOf(MultiSensorCondition condition)
{
    switch (condition) {
    case MultiSensorCondition::Temperature: return {0, MultiSensorTemperatureMax};
    case MultiSensorCondition::Brightness: return {0, MultiSensorBrightnessMax};
    case MultiSensorCondition::Humidity: return {MultiSensorHumidityMin, MultiSensorHumidityMax};
    case MultiSensorCondition::Gas: return {0, MultiSensorGasMax};
    default: return {};
    }
}

quint8 MultiSensorSwitchOrFirst(quint8 number)
{
    return number == 0 ? 1 : number;
}

} // namespace

void TMultiSensorConditions::SetUsed(MultiSensorCondition condition, bool used)
{
    // An invalid mask is cleared before the bit is changed, or its high bits would stay and the
    // decoder would later discard the whole mask. With 512 stored, switching Brightness on gives
    // 2.
    if (Mask >= MultiSensorMaskLimit)
        Mask = 0;
    const quint16 bit = quint16(1u << int(condition));
    Mask = used ? quint16(Mask | bit) : quint16(Mask & ~bit);
}

TMultiSensorConditions DecodeMultiSensorConditions(const TMultiSensorConditionBlock& b)
{
    TMultiSensorConditions c;
    c.Relation = b[0] >= MultiSensorRelations ? 0 : b[0];
    // One bit too high voids the whole mask: 0x0201 reads as 0, not as Temperature alone.
    c.Mask = WordAt(b, 1) >= MultiSensorMaskLimit ? 0 : WordAt(b, 1);
    c.Delay = WordAt(b, 3) > LogicDelayMaxSeconds ? 0 : WordAt(b, 3);
    c.TemperatureFrom = b[5];
    c.TemperatureTo = b[6];
    c.BrightnessFrom = WordAt(b, 7);
    c.BrightnessTo = WordAt(b, 9);
    c.HumidityFrom = b[11];
    c.HumidityTo = b[12];
    c.AirFrom = b[13];
    c.AirTo = b[14];
    c.GasFrom = b[15];
    c.GasTo = b[16];
    c.DryContact1 = b[17];
    c.DryContact2 = b[18];
    c.Switch1 = MultiSensorSwitchOrFirst(b[19]);
    c.Switch1Condition = b[20];
    c.Switch2 = MultiSensorSwitchOrFirst(b[21]);
    c.Switch2Condition = b[22];
    return c;
}

// Only the switch numbers and byte 14 are corrected here; relation, mask, delay and ranges go out
// as the record holds them.
TMultiSensorConditionBlock EncodeMultiSensorConditions(const TMultiSensorConditions& c)
{
    TMultiSensorConditionBlock b{};
    b[0] = c.Relation;
    PutWord(b, 1, c.Mask);
    PutWord(b, 3, c.Delay);
    b[5] = c.TemperatureFrom;
    b[6] = c.TemperatureTo;
    PutWord(b, 7, c.BrightnessFrom);
    PutWord(b, 9, c.BrightnessTo);
    b[11] = c.HumidityFrom;
    b[12] = c.HumidityTo;
    b[13] = c.AirFrom;
    b[14] = MultiSensorAirToByte;
    b[15] = c.GasFrom;
    b[16] = c.GasTo;
    b[17] = c.DryContact1;
    b[18] = c.DryContact2;
    b[19] = MultiSensorSwitchOrFirst(c.Switch1);
    b[20] = c.Switch1Condition;
    b[21] = MultiSensorSwitchOrFirst(c.Switch2);
    b[22] = c.Switch2Condition;
    return b;
}

// Equal ends are accepted. The mask is not consulted, so a reversed range is reported even when
// its condition is not in use.
std::optional<MultiSensorCondition> FirstReversedRange(const TMultiSensorConditions& c)
{
    if (c.TemperatureFrom > c.TemperatureTo)
        return MultiSensorCondition::Temperature;
    if (c.BrightnessFrom > c.BrightnessTo)
        return MultiSensorCondition::Brightness;
    if (c.HumidityFrom > c.HumidityTo)
        return MultiSensorCondition::Humidity;
    if (c.GasFrom > c.GasTo)
        return MultiSensorCondition::Gas;
    return std::nullopt;
}

QStringList MultiSensorRangeItems(MultiSensorCondition condition)
{
    const TRange range = RangeOf(condition);
    QStringList items;
    for (int value = range.Low; value <= range.High; ++value)
        items << QString::number(value);
    return items;
}

int MultiSensorRangeIndex(MultiSensorCondition condition, int value, bool toList)
{
    const TRange range = RangeOf(condition);
    if (range.High < range.Low)
        return -1;
    // The index is the distance from the lowest value: humidity 45 is item 25, since that list
    // starts at 20.
    if (value >= range.Low && value <= range.High)
        return value - range.Low;
    // For a humidity of 10 this gives item 0 in a from-list and item 75, the value 95, in a
    // to-list.
    return toList ? range.High - range.Low : 0;
}

QByteArray MultiSensorConditionsPayload(quint8 block, const TMultiSensorConditionBlock& conditions)
{
    QByteArray payload(1, char(block));
    for (const quint8 byte : conditions)
        payload += char(byte);
    return payload;
}

QByteArray MultiSensorNumberedRemarkPayload(quint8 number, const QString& remark)
{
    return QByteArray(1, char(number)) + RemarkField(remark);
}

QByteArray MultiSensorValidPayload()
{
    QByteArray payload;
    // Block numbers index SensorLogics directly, starting at 1. The comparison comes before the
    // access, so no entry past SensorLogicBlocks is read.
    for (int block = 1; block <= MultiSensorBlocks; ++block)
        payload += char(block <= SensorLogicBlocks ? SensorLogics[std::size_t(block)].Valid : 0);
    return payload;
}
