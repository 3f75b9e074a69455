#include "tools/busim/sim/zanSimDimmerZones.h"

#include "tools/busim/sim/zanSimDevice.h"

#include <algorithm>

void PresetSimZones(TSimDevice& device, const std::vector<quint8>& zoneOfChannel)
{
    const quint8 zones = zoneOfChannel.empty() ? 0 : *std::max_element(zoneOfChannel.begin(), zoneOfChannel.end());
    QByteArray config(1, char(zones));
    for (quint8 zone : zoneOfChannel)
        config += char(zone);
    device.Memory[QByteArrayLiteral("config")] = config;
}
