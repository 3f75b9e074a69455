/*
 * Fills a bus with devices of six types in rotation, whose addresses and MACs follow from their
 * number alone.
 */
#include "tools/busim/sim/zanSimInstallation.h"

#include <array>

namespace {

// Relay, hotel room, DALI, wall panel, dry contact sensor and curtain modules.
constexpr std::array<quint16, 6> InstallationTypes{423, 603, 40, 172, 80, 703};

} // namespace

QByteArray SimInstallationMAC(quint8 subNetID, quint8 deviceID)
{
    return BytesOf({0x5A, 0x56, 0, 0, 0, subNetID, deviceID, 1});
}

void AddSimInstallation(TSimBus& bus, int deviceCount, int subNetCount)
{
    // At least one sub-net, as the count is a divisor below.
    subNetCount = std::max(subNetCount, 1);
    for (int n = 0; n < deviceCount; ++n) {
        const quint8 subNetID = quint8(1 + n % subNetCount);
        // With 3 sub-nets, device 7 gets address 2/12 and type 603. IDs stay unique while n /
        // subNetCount is at most 245, the last that fits a byte.
        const quint8 deviceID = quint8(10 + n / subNetCount);
        bus.AddDevice(subNetID, deviceID, InstallationTypes[std::size_t(n) % InstallationTypes.size()],
                      QStringLiteral("Room %1-%2").arg(subNetID).arg(deviceID).toLatin1(),
                      SimInstallationMAC(subNetID, deviceID));
    }
}
