#include "tools/busim/sim/zanSimTimer.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimTimerRules.h"

#include <vector>

namespace {

constexpr int Seasons = 4;
constexpr quint16 NoGroup = 0xFFFF;

void Put16(QByteArray& bytes, quint16 value)
{
    bytes += char(value >> 8);
    bytes += char(value & 0xFF);
}

// A read whose request names the channel in its first payload byte and whose reply carries the item, then the
// channel.
TSimRule ChannelItemRead(quint16 request, const QByteArray& item, const QByteArray& fallback)
{
    return SimPayloadRule(request, 1, [item, fallback](TSimDevice& device, const QByteArray& payload) -> std::optional<QByteArray> {
        const quint8 channel = SimByte(payload, 0);
        if (channel >= SimTimerChannels)
            return std::nullopt;
        return SimTimerItem(device, SimTimerKey(item, {channel}), fallback) + char(channel);
    });
}

std::vector<TSimRule> TimerRules()
{
    std::vector<TSimRule> rules{
        SimPayloadRule(0xD000, 0,
                       [](TSimDevice& device, const QByteArray&) {
                           return SimTimerItem(device, SimTimerDate, BytesOf({26, 1, 1, 0, 0, 0, 0, 0}));
                       }),
        ChannelItemRead(0xD054, SimTimerChannelRemark, QByteArray(RemarkBusBytes, char(0xFF))),
        ChannelItemRead(0xD02C, SimTimerChannelEnable, BytesOf({1})),
    };
    for (const auto& topic : {SimTimerCalendarRules(), SimTimerGroupRules(), SimTimerModeRules()})
        rules.insert(rules.end(), topic.begin(), topic.end());
    return rules;
}

void PresetMode(TSimDevice& device, quint8 channel, quint8 mode, quint16 start, quint16 group, const char* remark)
{
    QByteArray content(1, char(1));
    Put16(content, start);
    for (int slot = 0; slot < SimTimerGroupSlots(device.DeviceType); ++slot)
        Put16(content, slot == 0 ? group : NoGroup);
    device.Memory[SimTimerKey(SimTimerMode, {channel, 0, 0, 0, mode})] = content;
    device.Memory[SimTimerKey(SimTimerModeRemark, {channel, 0, 0, 0, mode})] = SimTimerRemarkBytes(remark);
}

// A sensor group as the timer keeps it: valid, kind, sub-kind, low and high limit, count, five pairs, relation.
QByteArray SensorGroupItem(quint8 kind, quint16 low, quint16 high, std::initializer_list<quint8> pairs, quint8 relation)
{
    QByteArray item = BytesOf({1, kind, 0});
    Put16(item, low);
    Put16(item, high);
    item += char(pairs.size() / 2);
    item += QByteArray(reinterpret_cast<const char*>(std::data(pairs)), int(pairs.size())).leftJustified(10, '\0');
    item += char(relation);
    return item;
}

// What the newer channel page shows of the 104's first channel on its working day: a group of 26 members (mode
// 2), the four sensor kinds it lists in detail (mode 0), and holiday remarks and dates (one of them unset).
void PresetNewerTimerDay(TSimDevice& device)
{
    auto& memory = device.Memory;
    constexpr quint16 stairs = 2;
    PresetMode(device, 0, 2, 20 * 60, stairs, "Night");
    memory[SimTimerKey(SimTimerGroupRemark, {0, stairs})] = SimTimerRemarkBytes("Stair lights");
    for (quint8 member = 0; member < 26; ++member)
        // A relay channel each: kind 0, sub-net 1, device 60, channel member + 1 at level 100, no run time.
        memory[SimTimerKey(SimTimerGroupMember, {0, stairs, member})] =
            BytesOf({0, 1, 60, quint8(member + 1), 100, 0, 0});
    const auto sensor = [&](quint8 group) { return SimTimerKey(SimTimerSensorGroup, {0, 0, 0, 0, 0, group}); };
    memory[sensor(1)] = SensorGroupItem(1, 0, 0, {8, 0, 12, 30}, 0);                            // time points
    memory[sensor(2)] = SensorGroupItem(2, 22 * 60, 23 * 60, {7, 0, 9, 0, 17, 0, 19, 30, 0, 0}, 0); // ranges
    memory[sensor(2)][7] = 3;
    memory[sensor(3)] = SensorGroupItem(5, 1, 0, {1, 40}, 0);                                   // a switch
    memory[sensor(4)] = SensorGroupItem(6, 100, 500, {1, 41, 1, 42}, 42);   // two sensors, AND
    memory[SimTimerKey(SimTimerDayRemark, {0, 4, 2, 1})] = SimTimerRemarkBytes("Spring Festival");
    memory[SimTimerKey(SimTimerHoliday, {0, 1})] = BytesOf({5, 1, 0});
    memory[SimTimerKey(SimTimerHoliday, {0, 2})] = BytesOf({0, 3, 0});   // an unset month: not a date
}

// What the older channel page shows of channel 1's first mode: a sensor group of each kind it words differently
// (a time range, a switch with three sensors, limits with one sensor) and a time point under holiday 1.
void PresetOlderTimerSensors(TSimDevice& device)
{
    auto& memory = device.Memory;
    const auto sensor = [](quint8 season, quint8 dayType, quint8 day, quint8 group) {
        return SimTimerKey(SimTimerSensorGroup, {0, season, dayType, day, 0, group});
    };
    memory[sensor(0, 0, 0, 1)] = SensorGroupItem(2, 8 * 60 + 5, 17 * 60 + 30, {}, 0);
    memory[sensor(0, 0, 0, 2)] = SensorGroupItem(5, 1, 0, {1, 40, 1, 41, 2, 42}, 43);   // OR
    memory[sensor(0, 0, 0, 2)][2] = 1;   // its sub-type
    memory[sensor(0, 0, 0, 3)] = SensorGroupItem(6, 100, 500, {1, 43}, 0);
    memory[sensor(4, 2, 0, 4)] = SensorGroupItem(1, 6 * 60 + 45, 0, {}, 0);
}

} // namespace

QByteArray SimTimerItem(const TSimDevice& device, const QByteArray& key, const QByteArray& fallback)
{
    const auto found = device.Memory.find(key);
    return found == device.Memory.end() ? fallback : found->second;
}

QByteArray SimTimerRemarkBytes(const QByteArray& text)
{
    return text.left(RemarkBusBytes).leftJustified(RemarkBusBytes, ' ');
}

QByteArray SimTimerKey(const QByteArray& item, std::initializer_list<quint8> key)
{
    return SimItemKey(item, key);
}

int SimTimerGroupSlots(quint16 deviceType)
{
    return deviceType == 103 || deviceType == 104 ? 16 : 3;
}

void RegisterSimTimerKinds()
{
    // Rules registered again would only pile up behind the first ones.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterSimDeviceKind({100, 101, 103, 104, 108}, TimerRules());
}

void PresetSimTimer(TSimDevice& device)
{
    auto& memory = device.Memory;
    static const quint8 quarterStarts[Seasons] = {1, 4, 7, 10};
    static const quint8 quarterEnds[Seasons][2] = {{3, 31}, {6, 30}, {9, 30}, {12, 31}};
    for (quint8 channel = 0; channel < SimTimerChannels; ++channel) {
        memory[SimTimerKey(SimTimerChannelRemark, {channel})] =
            SimTimerRemarkBytes(QByteArray("Channel ").append(QByteArray::number(channel + 1)));
        memory[SimTimerKey(SimTimerChannelEnable, {channel})] = BytesOf({quint8(channel + 1 < SimTimerChannels ? 1 : 0)});
        for (quint8 season = 0; season < Seasons; ++season) {
            memory[SimTimerKey(SimTimerSeason, {channel, season})] =
                BytesOf({quarterStarts[season], 1, quarterEnds[season][0], quarterEnds[season][1]});
            memory[SimTimerKey(SimTimerRestDay, {channel, season, 0})] = BytesOf({6});   // Saturday
            memory[SimTimerKey(SimTimerRestDay, {channel, season, 1})] = BytesOf({0});   // Sunday
        }
        memory[SimTimerKey(SimTimerHoliday, {channel, 0})] = BytesOf({1, 1, 0});
        memory[SimTimerKey(SimTimerOverDay, {channel, 1})] = BytesOf({1, 1, 0, 0});
        memory[SimTimerKey(SimTimerDayRemark, {channel, 4, 2, 0})] = SimTimerRemarkBytes("New Year");
    }
    memory[SimTimerKey(SimTimerDayRemark, {0, 0, 0, 0})] = SimTimerRemarkBytes("Office hours");
    PresetMode(device, 0, 0, 8 * 60, 1, "Morning");
    PresetMode(device, 0, 1, 18 * 60, NoGroup, "Evening");
    memory[SimTimerKey(SimTimerGroupRemark, {0, 1})] = SimTimerRemarkBytes("Hall lights");
    // A dimmer channel: kind 1, sub-net 1, device 50, channel 1 at level 100, no run time.
    memory[SimTimerKey(SimTimerGroupMember, {0, 1, 0})] = BytesOf({1, 1, 50, 1, 100, 0, 0});
    memory[SimTimerDate] = BytesOf({26, 12, 12, 0, 8, 30, 0, 0});
    memory[SimTimerLocation] = BytesOf({0, 51, 30, 1, 0, 7, 0, 0});
    if (device.DeviceType == 104)
        PresetNewerTimerDay(device);
    else if (SimTimerGroupSlots(device.DeviceType) == 3)
        PresetOlderTimerSensors(device);
}
