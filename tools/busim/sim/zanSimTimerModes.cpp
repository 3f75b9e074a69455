// The simulated timers' day modes: remarks, the content in the model's layout (three group slots on the older
// models, sixteen on the newer), sensor groups, the enables of a day's modes, the content write, and the
// monitor's polls of the running mode and of a sensor group.
#include "tools/busim/sim/zanSimTimer.h"
#include "tools/busim/sim/zanSimTimerRules.h"

#include <algorithm>

namespace {

constexpr quint8 HolidayDayType = 2;
constexpr quint8 HolidaySeason = 4;
constexpr int Remark = 20;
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

// [day type, channel, season or a holiday's day, day or 0, mode]: a holiday's mode is kept under season 4.
TModeKey ModeKeyOfRequest(const QByteArray& p)
{
    TModeKey key{.Channel = SimByte(p, 1), .DayType = SimByte(p, 0), .Mode = SimByte(p, 4)};
    if (key.DayType == HolidayDayType) {
        key.Season = HolidaySeason;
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
    const quint8 holidaySeason = d.DeviceType == 103 || d.DeviceType == 104 ? 0 : HolidaySeason;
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

} // namespace

std::vector<TSimRule> SimTimerModeRules()
{
    return {
        // Mode remark: [day type, channel, season, day, mode] -> [remark, day type, channel, p22, p23, mode]; a
        // holiday sends its day in p22 and its season in p23.
        SimTimerRule(0xD040, 5,
                     [](TSimDevice& d, const QByteArray& p) {
                         const TModeKey key = ModeKeyOfRequest(p);
                         const QByteArray remark = SimTimerItem(d, key.Of(SimTimerModeRemark), QByteArray(Remark, char(0xFF)));
                         const QByteArray day = key.DayType == HolidayDayType ? BytesOf({key.Day, key.Season})
                                                                              : BytesOf({key.Season, key.Day});
                         return remark + BytesOf({key.DayType, key.Channel}) + day + char(key.Mode);
                     }),
        SimTimerWrite(0xD042, 25,
                      [](TSimDevice& d, const QByteArray& p) {
                          d.Memory[ModeKeyOfRequest(p).Of(SimTimerModeRemark)] = p.mid(5, Remark);
                      }),
        // Content: item 0 the mode's own content, 1..4 a sensor group.
        SimTimerRule(0xD044, 6,
                     [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                         const TModeKey key = ModeKeyOfRequest(p);
                         const quint8 item = SimByte(p, 5);
                         if (item > SensorGroups)
                             return std::nullopt;
                         return item == 0 ? ModeContent(d, key) : SensorGroupContent(d, key, item);
                     }),
        SimTimerWrite(0xD046, 6, [](TSimDevice& d, const QByteArray& p) { d.Memory[SimTimerKey(SimTimerContentWrite, {})] = p; }),
        // Enables of a day's modes: [channel, day type, season, day] -> the same, then one byte a mode.
        SimTimerRule(0xD06C, 4,
                     [](TSimDevice& d, const QByteArray& p) {
                         const TModeKey key = ModeKeyOfRequest(BytesOf({SimByte(p, 1), SimByte(p, 0), SimByte(p, 2), SimByte(p, 3), 0}));
                         return p.left(4) + ModeBits(d, key);
                     }),
        // The monitor's poll of a channel: [channel] -> [channel, on, working day, 0, holiday 0, rest day 0, modes].
        SimTimerRule(0xD06E, 1,
                     [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                         const quint8 channel = SimByte(p, 0);
                         if (channel >= SimTimerChannels)
                             return std::nullopt;
                         const quint8 on = SimByte(SimTimerItem(d, SimTimerKey(SimTimerChannelEnable, {channel}), BytesOf({1})), 0);
                         return BytesOf({channel, on, 0, 0, 0, 0}) + ModeBits(d, TModeKey{.Channel = channel});
                     }),
        // A sensor group's values: [channel, mode, group from 0] -> [the same, count, (sub-net, device, value)...,
        // relation]; the simulated sensors report no value.
        SimTimerRule(0xD070, 3,
                     [](TSimDevice& d, const QByteArray& p) {
                         const quint8 group = quint8(SimByte(p, 2) + 1);
                         const QByteArray item = SimTimerItem(
                             d, SimTimerKey(SimTimerSensorGroup, {SimByte(p, 0), 0, 0, 0, SimByte(p, 1), group}), QByteArray(19, '\0'));
                         const int count = std::min<int>(SimByte(item, 7), 5);
                         QByteArray reply = p.left(3) + char(count);
                         for (int i = 0; i < count; ++i)
                             reply += item.mid(8 + 2 * i, 2) + WordBytes(0xFFFF);
                         return reply + item.mid(18, 1);
                     }),
    };
}
