// The simulated timers' day modes: remarks, the content in the model's layout (three group slots on the older
// models, sixteen on the newer), sensor groups, the enables of a day's modes, the content write (kept under the
// mode it names, so that the content read gives it back), and the monitor's polls of the running mode and of a
// sensor group. A holiday's modes are kept under season 4 on every model.
#include "tools/busim/sim/zanSimTimer.h"
#include "tools/busim/sim/zanSimTimerRules.h"

#include <algorithm>

namespace {

constexpr quint8 HolidayDayType = 2;
constexpr int Modes = 12;
constexpr int SensorGroups = 4;
constexpr int Tokens = 20;

struct TModeKey {
    quint8 Channel = 0;
    quint8 Season = 0;
    quint8 DayType = 0;
    quint8 Day = 0;
    quint8 Mode = 0;
    QByteArray Of(const QByteArray& item) const { return SimTimerKey(item, {Channel, Season, DayType, Day, Mode}); }
};

constexpr int SensorRecordBytes = 18;

// The remark and enable requests name season and day as they are: [day type, channel, season, day, mode].
TModeKey PlainModeKey(quint8 dayType, quint8 channel, quint8 season, quint8 day, quint8 mode)
{
    return {.Channel = channel, .Season = dayType == HolidayDayType ? SimTimerHolidaySeason : season, .DayType = dayType,
            .Day = day, .Mode = mode};
}

// The content requests: [day type, channel, season or a holiday's day, day or 0, mode].
TModeKey ModeKeyOfRequest(const QByteArray& p)
{
    TModeKey key{.Channel = SimByte(p, 1), .DayType = SimByte(p, 0), .Mode = SimByte(p, 4)};
    if (key.DayType == HolidayDayType) {
        key.Season = SimTimerHolidaySeason;
        key.Day = SimByte(p, 2);
    } else {
        key.Season = SimByte(p, 2);
        key.Day = SimByte(p, 3);
    }
    return key;
}

// Day type, channel, season and day as the content replies carry them: a holiday's day, then the model's
// holiday season (sensor groups) or 0.
QByteArray KeyTail(const TModeKey& key, quint8 holidaySeason)
{
    if (key.DayType == HolidayDayType)
        return BytesOf({key.DayType, key.Channel, key.Day, holidaySeason});
    return BytesOf({key.DayType, key.Channel, key.Season, key.Day});
}

QByteArray ModeContent(const TSimDevice& d, const TModeKey& key)
{
    const int groupSlots = SimTimerGroupSlots(d.DeviceType);
    const QByteArray empty = BytesOf({0, 0, 0}) + QByteArray(2 * groupSlots, char(0xFF));
    const QByteArray mode = SimTimerItem(d, key.Of(SimTimerMode), empty);
    const QByteArray tokens = SimTimerItem(d, key.Of(SimTimerCondition), QByteArray()).left(Tokens);
    return BytesOf({quint8(tokens.size())}) + tokens.leftJustified(Tokens, '\0') + mode.left(1) + mode.mid(3, 2 * groupSlots)
           + mode.mid(1, 2) + KeyTail(key, 0).left(4) + char(key.Mode);
}

// Kept: valid, type, sub-type, low and high limit (16 bits), count, five sensor pairs, relation. Sent: type and
// sub-type in one byte, valid, count, pairs, relation, limits (hour and minute for the time kinds), key, group.
QByteArray SensorGroupContent(const TSimDevice& d, const TModeKey& key, quint8 group)
{
    const QByteArray item = SimTimerItem(d, SimTimerKey(SimTimerSensorGroup, {key.Channel, key.Season, key.DayType, key.Day, key.Mode, group}),
                                         QByteArray(19, '\0'));
    const quint8 type = SimByte(item, 1);
    QByteArray limits;
    for (int at : {3, 5}) {
        const quint16 value = SimWord(item, at);
        limits += type == 5 || type == 6 ? WordBytes(value) : BytesOf({quint8(value / 60), quint8(value % 60)});
    }
    const quint8 holidaySeason = d.DeviceType == 103 || d.DeviceType == 104 ? 0 : SimTimerHolidaySeason;
    return BytesOf({quint8(type << 4 | (SimByte(item, 2) & 0x0F)), SimByte(item, 0), SimByte(item, 7)}) + item.mid(8, 10)
           + item.mid(18, 1) + limits + KeyTail(key, holidaySeason) + char(key.Mode) + char(group);
}

// One byte a mode: bit 0 its enable, bits 1..4 the valid flags of its sensor groups.
QByteArray ModeBits(const TSimDevice& d, TModeKey key)
{
    QByteArray bits;
    for (int mode = 0; mode < Modes; ++mode) {
        key.Mode = quint8(mode);
        quint8 b = SimByte(SimTimerItem(d, key.Of(SimTimerMode), BytesOf({0})), 0) & 1;
        for (quint8 group = 1; group <= SensorGroups; ++group)
            if (SimByte(SimTimerItem(d, SimTimerKey(SimTimerSensorGroup, {key.Channel, key.Season, key.DayType, key.Day, key.Mode, group}),
                                     BytesOf({0})),
                        0)
                & 1)
                b |= quint8(1 << group);
        bits += char(b);
    }
    return bits;
}

// The mode's content block as the editors write it, in the model's layout: token count, 20 token codes, enable,
// the group slots (16 bits each), start (16 bits). Kept as the condition and the mode item.
bool KeepModeContent(TSimDevice& d, const TModeKey& key, const QByteArray& block)
{
    const int groupSlots = SimTimerGroupSlots(d.DeviceType);
    if (block.size() < 1 + Tokens + 1 + 2 * groupSlots + 2)
        return false;
    const int count = std::min<int>(SimByte(block, 0), Tokens);
    d.Memory[key.Of(SimTimerCondition)] = block.mid(1, count);
    d.Memory[key.Of(SimTimerMode)] = block.mid(1 + Tokens, 1) + block.mid(1 + Tokens + 1 + 2 * groupSlots, 2)
                                     + block.mid(1 + Tokens + 1, 2 * groupSlots);
    return true;
}

// A sensor group as the sensor-group dialog writes it: type and sub-type in one byte, valid, count, five
// sub-net/device pairs, relation, the two limits (hour and minute for the time kinds). Kept in the item's layout.
bool KeepSensorGroup(TSimDevice& d, const TModeKey& key, quint8 group, const QByteArray& record)
{
    if (record.size() < SensorRecordBytes)
        return false;
    const quint8 type = SimByte(record, 0) >> 4;
    QByteArray limits;
    for (int at : {14, 16})
        limits += type == 5 || type == 6 ? record.mid(at, 2)
                                         : WordBytes(quint16(SimByte(record, at) * 60 + SimByte(record, at + 1)));
    d.Memory[SimTimerKey(SimTimerSensorGroup, {key.Channel, key.Season, key.DayType, key.Day, key.Mode, group})] =
        BytesOf({SimByte(record, 1), type, quint8(SimByte(record, 0) & 0x0F)}) + limits + record.mid(2, 1)
        + record.mid(3, 10) + record.mid(13, 1);
    return true;
}

bool KeepContent(TSimDevice& d, const TModeKey& key, quint8 item, const QByteArray& data)
{
    if (item == 0)
        return KeepModeContent(d, key, data);
    return item <= SensorGroups && KeepSensorGroup(d, key, item, data);
}

} // namespace

std::vector<TSimRule> SimTimerModeRules()
{
    return {
        // Mode remark: [day type, channel, season, day, mode] -> [remark, day type, channel, p22, p23, mode]; a
        // holiday answers its day in p22 and the season asked for in p23.
        SimPayloadRule(0xD040, 5,
                       [](TSimDevice& d, const QByteArray& p) {
                           const TModeKey key = PlainModeKey(SimByte(p, 0), SimByte(p, 1), SimByte(p, 2), SimByte(p, 3), SimByte(p, 4));
                           const QByteArray remark = SimTimerItem(d, key.Of(SimTimerModeRemark), QByteArray(RemarkBusBytes, char(0xFF)));
                           const QByteArray day = key.DayType == HolidayDayType ? BytesOf({key.Day, SimByte(p, 2)})
                                                                                : BytesOf({key.Season, key.Day});
                           return remark + BytesOf({key.DayType, key.Channel}) + day + char(key.Mode);
                       }),
        SimConfirmedWrite(0xD042, 25,
                          [](TSimDevice& d, const QByteArray& p) {
                              const TModeKey key = PlainModeKey(SimByte(p, 0), SimByte(p, 1), SimByte(p, 2), SimByte(p, 3), SimByte(p, 4));
                              d.Memory[key.Of(SimTimerModeRemark)] = p.mid(5, RemarkBusBytes);
                          }),
        // Content: item 0 the mode's own content, 1..4 a sensor group.
        SimPayloadRule(0xD044, 6,
                       [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                           const TModeKey key = ModeKeyOfRequest(p);
                           const quint8 item = SimByte(p, 5);
                           if (item > SensorGroups)
                               return std::nullopt;
                           return item == 0 ? ModeContent(d, key) : SensorGroupContent(d, key, item);
                       }),
        // Content written: the content key, then item 0 the mode's content block, 1..4 an 18-byte sensor group.
        SimPayloadRule(0xD046, 6,
                       [](TSimDevice& d, const QByteArray& p) {
                           const bool taken = !d.RefuseWrites && KeepContent(d, ModeKeyOfRequest(p), SimByte(p, 5), p.mid(6));
                           return BytesOf({taken ? SimDone : SimRefused});
                       }),
        // Enables of a day's modes: [channel, day type, season, day] -> the same, then one byte a mode.
        SimPayloadRule(0xD06C, 4,
                       [](TSimDevice& d, const QByteArray& p) {
                           const TModeKey key = PlainModeKey(SimByte(p, 1), SimByte(p, 0), SimByte(p, 2), SimByte(p, 3), 0);
                           return p.left(4) + ModeBits(d, key);
                       }),
        // The monitor's poll of a channel: [channel] -> [channel, on, day type, 0, holiday, rest day, modes]; the
        // running day and the mode bytes as the knob sets them.
        SimPayloadRule(0xD06E, 1,
                       [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                           const quint8 channel = SimByte(p, 0);
                           if (channel >= SimTimerChannels)
                               return std::nullopt;
                           const quint8 on = SimByte(SimTimerItem(d, SimTimerKey(SimTimerChannelEnable, {channel}), BytesOf({1})), 0);
                           const QByteArray day = SimTimerItem(d, SimTimerKey(SimTimerMonitorDay, {channel}), BytesOf({0, 0, 0}));
                           const quint8 dayType = SimByte(day, 0);
                           const quint8 number = dayType == 2 ? SimByte(day, 1) : dayType == 1 ? SimByte(day, 2) : 0;
                           const QByteArray modes = SimTimerItem(
                               d, SimTimerKey(SimTimerMonitorModes, {channel}),
                               ModeBits(d, TModeKey{.Channel = channel, .DayType = dayType, .Day = number}));
                           return BytesOf({channel, on, dayType, 0, SimByte(day, 1), SimByte(day, 2)}) + modes.left(Modes);
                       }),
        // A sensor group's values: [channel, mode, group from 0] -> [the same, count, (sub-net, device, value)...,
        // relation]; a sensor without a value from the knob reports none.
        SimPayloadRule(0xD070, 3,
                       [](TSimDevice& d, const QByteArray& p) {
                           const quint8 group = quint8(SimByte(p, 2) + 1);
                           const QByteArray item = SimTimerItem(
                               d, SimTimerKey(SimTimerSensorGroup, {SimByte(p, 0), 0, 0, 0, SimByte(p, 1), group}), QByteArray(19, '\0'));
                           const QByteArray values =
                               SimTimerItem(d, SimTimerKey(SimTimerSensorValues, {SimByte(p, 0), SimByte(p, 1), group}), {});
                           const int count = std::min<int>(SimByte(item, 7), 5);
                           QByteArray reply = p.left(3) + char(count);
                           for (int i = 0; i < count; ++i)
                               reply += item.mid(8 + 2 * i, 2) + (values.size() >= 2 * i + 2 ? values.mid(2 * i, 2) : WordBytes(0xFFFF));
                           return reply + item.mid(18, 1);
                       }),
    };
}
