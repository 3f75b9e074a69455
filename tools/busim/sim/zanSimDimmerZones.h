#pragma once
// Zones of a simulated dimmer or relay module, as its zone configuration read answers them (the standard rules
// keep the configuration in the device's "config" item): the zone count, then one zone byte a channel; or, on
// the 240-channel show controller, the zone count, each zone's first and last place in the channel list and the
// channel list itself.

#include <QtGlobal>
#include <vector>

class TSimDevice;
struct TSimRule;

enum class TSimZoneTable {
    ZoneOfChannel,   // [zone count, zone of channel 1, zone of channel 2, ...]
    Compact240,      // [zone count, (first, last) a zone, channel list]
};

// Channel k (from 1) of the module lies in zone zoneOfChannel[k - 1] (0: in no zone); the zone count is the
// highest zone named. The compact table lists zone 1's channels first, then zone 2's ..., as many places as
// zoneOfChannel has.
void PresetSimZones(TSimDevice& device, const std::vector<quint8>& zoneOfChannel,
                    TSimZoneTable table = TSimZoneTable::ZoneOfChannel);

// The zone configuration read of a module of `channels` channels (request -> reply, a long reply on the new
// protocol), answered with the whole table its type lays out: the device's address, two reserved bytes, the zone
// count, then the zone of each of its channels, 0 for a channel the kept table does not name. (The 240-channel
// show controller's compact table is the standard rules'.)
TSimRule SimZoneTableRead(quint16 request, quint16 reply, int channels, bool longReply);

// The channels of a zone in ascending order, as the module's zone configuration holds them; none for a zone the
// configuration does not name or a module without one.
std::vector<int> SimZoneChannels(const TSimDevice& device, int zone, TSimZoneTable table);
