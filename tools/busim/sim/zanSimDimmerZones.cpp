/*
 * Builds, answers and searches the zone configuration that a module keeps as one byte string in
 * its memory. PresetSimZones writes it in one of two layouts and SimZoneChannels reads it back;
 * nothing in the bytes tells the layouts apart, so both calls must be given the same table kind.
 * The read rule sends the stored bytes fitted to the channel count.
 */
#include "tools/busim/sim/zanSimDimmerZones.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"

#include <algorithm>

namespace {

// The zone count sits at index 0, so a channel's number is also the index of its zone byte.
std::vector<int> ChannelsByZoneByte(const QByteArray& config, int zone)
{
    std::vector<int> channels;
    for (int channel = 1; channel < config.size(); ++channel)
        if (SimByte(config, channel) == zone)
            channels.push_back(channel);
    return channels;
}

// A zone's places run from its first to its last, taken as bytes: a zone without channels has last = first - 1.
std::vector<int> ChannelsOfCompactTable(const QByteArray& config, int zone)
{
    const int zones = SimByte(config, 0);
    if (zone < 1 || zone > zones)
        return {};
    const int first = SimByte(config, 1 + 2 * (zone - 1));
    const int last = SimByte(config, 2 + 2 * (zone - 1));
    // Taken modulo 256 because an empty first zone is stored as first 0, last 255: 255 - 0 + 1 =
    // 256, which gives 0 places.
    const int count = (last - first + 1) & 0xFF;
    // The list follows the count byte and two bytes a zone: with 2 zones it starts at index 5.
    const int list = 1 + 2 * zones;
    std::vector<int> channels;
    // A 0 marks an unused place, not a channel.
    for (int place = first; place < first + count; ++place)
        if (const int channel = SimByte(config, list + place); channel != 0)
            channels.push_back(channel);
    std::sort(channels.begin(), channels.end());
    return channels;
}

} // namespace

void PresetSimZones(TSimDevice& device, const std::vector<quint8>& zoneOfChannel, TSimZoneTable table)
{
    const quint8 zones = zoneOfChannel.empty() ? 0 : *std::max_element(zoneOfChannel.begin(), zoneOfChannel.end());
    QByteArray config(1, char(zones));
    if (table == TSimZoneTable::ZoneOfChannel) {
        for (quint8 zone : zoneOfChannel)
            config += char(zone);
    } else {
        // For zones {2, 1, 2} the list is 2, 1, 3, with places 0 to 0 for zone 1 and 1 to 2 for
        // zone 2, so the whole table is 2, 0, 0, 1, 2, 2, 1, 3.
        QByteArray list;
        for (int zone = 1; zone <= zones; ++zone) {
            const int first = int(list.size());
            for (int channel = 1; channel <= int(zoneOfChannel.size()); ++channel)
                if (zoneOfChannel[size_t(channel - 1)] == zone)
                    list += char(channel);
            config += char(first);
            config += char(int(list.size()) - 1);
        }
        // Channels in no zone are not listed; the zeros at the end take their places.
        config += list.leftJustified(qsizetype(zoneOfChannel.size()), '\0');
    }
    device.Memory[SimConfigSlot] = config;
}

TSimRule SimZoneTableRead(quint16 request, quint16 reply, int channels, bool longReply)
{
    return {.Request = request,
            .Reply = reply,
            .Build = [channels](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
                // Looked up at each request, so the answer follows later writes; without a
                // configuration, the count and all zones are 0.
                const QByteArray config = SimStoredOr(device, SimConfigSlot, {});
                return BytesOf({device.SubNetID, device.DeviceID, 0, 0}) + SimFitted(config, 1 + channels, '\0');
            },
            .LongReply = longReply};
}

std::vector<int> SimZoneChannels(const TSimDevice& device, int zone, TSimZoneTable table)
{
    const auto found = device.Memory.find(SimConfigSlot);
    // Zone 0 has to be refused here, as its byte marks channels that lie in no zone.
    if (found == device.Memory.end() || zone < 1)
        return {};
    return table == TSimZoneTable::Compact240 ? ChannelsOfCompactTable(found->second, zone)
                                              : ChannelsByZoneByte(found->second, zone);
}
