#pragma once
// Zones of a simulated dimmer or relay module of the old layout, as its zone configuration read answers them
// (the standard rules keep the configuration in the device's "config" item: the zone count, then one zone byte
// a channel).

#include <QtGlobal>
#include <vector>

class TSimDevice;

// Channel k (from 1) of the module lies in zone zoneOfChannel[k - 1] (0: in no zone); the zone count is the
// highest zone named.
void PresetSimZones(TSimDevice& device, const std::vector<quint8>& zoneOfChannel);
