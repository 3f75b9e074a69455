// What every simulated device answers, and the bus switch's answers. Stored items live in the device's memory
// under their slot names, so that a test can preset or inspect them.

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"

namespace {

const QByteArray NetInfoSlot = QByteArrayLiteral("netinfo");
const QByteArray VersionSlot = QByteArrayLiteral("version");
const QByteArray PortInfoSlot = QByteArrayLiteral("portinfo"); // switch ID, port, the port's sub-net
const QByteArray PortsSlot = QByteArrayLiteral("ports");       // sub-nets of the switch's eight ports

// A device that was never written: 192.168.10.100, gateway 192.168.10.1, IP-MAC 'V' 'E' 'L' 0 0 100, port
// 6000, 16 DMX channels on DMX port 6454. Only data: the simulator sends nothing anywhere but loopback.
QByteArray DefaultNetInfo()
{
    return BytesOf({192, 168, 10, 100, 192, 168, 10, 1, 'V', 'E', 'L', 0, 0, 100, 0x17, 0x70, 16, 0x19, 0x36});
}

// Stores the bytes as the item unless the device refuses writes; the confirmation byte.
QByteArray StoreOrRefuse(TSimDevice& device, const QByteArray& slot, const QByteArray& bytes)
{
    if (device.RefuseWrites)
        return QByteArray(1, char(SimRefused));
    device.Memory[slot] = bytes;
    return QByteArray(1, char(SimDone));
}

// The zone configuration reply: the device's address, two reserved bytes, then the stored zone count and
// table (payload byte 4 is the zone count; the new protocol's long reply puts the count bytes in front).
std::optional<QByteArray> ConfigReply(TSimDevice& device, const TFrameView&)
{
    const QByteArray config = SimStoredOr(device, SimConfigSlot, {});
    return BytesOf({device.SubNetID, device.DeviceID, 0, 0}) + (config.isEmpty() ? QByteArray(1, '\0') : config);
}

// Writes carry the zone count and table after two leading bytes: the old protocol's address, the new
// protocol's count.
std::optional<QByteArray> ConfigWrite(TSimDevice& device, const TFrameView& request)
{
    return StoreOrRefuse(device, SimConfigSlot, PayloadOf(request).mid(2));
}

// The 240-channel model's block: length (2 bytes), sub-net, device, then the zone count, the zones' first and
// last positions and the channel list. It keeps what follows the address, which its read (0x100E) answers
// after the address and two reserved bytes: the count at payload byte 6 of the long reply, as the other new
// models answer theirs.
std::optional<QByteArray> Config240Write(TSimDevice& device, const TFrameView& request)
{
    constexpr int BlockHead = 4;
    const QByteArray payload = PayloadOf(request);
    if (payload.size() <= BlockHead)
        return QByteArray(1, char(SimRefused));
    return StoreOrRefuse(device, SimConfigSlot, payload.mid(BlockHead));
}

// A new address for the device whose MAC the request names; the answer goes out from the new address.
std::optional<QByteArray> AddressByMAC(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.size() < SimMACBytes + 2 || payload.left(SimMACBytes) != device.MAC())
        return std::nullopt;
    if (device.RefuseWrites)
        return QByteArray(1, char(SimRefused));
    device.SubNetID = quint8(payload[SimMACBytes]);
    device.DeviceID = quint8(payload[SimMACBytes + 1]);
    return QByteArray(1, char(SimDone));
}

// The start address sent to every device: only a device whose address button is pressed takes it.
std::optional<QByteArray> StartAddressWrite(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (!device.InAddressMode || payload.size() < 2)
        return std::nullopt;
    device.SubNetID = quint8(payload[0]);
    device.DeviceID = quint8(payload[1]);
    return QByteArray(1, char(SimDone));
}

} // namespace

std::vector<TSimRule> StandardSimRules()
{
    return {
        {.Request = 0x000E,
         .Reply = 0x000F,
         .Build = [](const TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
             return device.Remark() + char(device.SwitchID) + char(device.SwitchPort);
         }},
        {.Request = 0x0010, .Reply = 0x0011, .Kind = TSimRuleKind::Write, .Slot = RemarkSlot},
        {.Request = 0xF003, .Reply = 0xF004, .Kind = TSimRuleKind::Read, .Slot = MACSlot},
        {.Request = 0xF001, .Reply = 0xF002, .Kind = TSimRuleKind::Write, .Slot = MACSlot},
        {.Request = 0xF005, .Reply = 0xF006, .Build = AddressByMAC},
        {.Request = 0xF037, .Reply = 0xF038, .Kind = TSimRuleKind::Read, .Slot = NetInfoSlot, .Answer = DefaultNetInfo()},
        {.Request = 0xF039, .Reply = 0xF03A, .Kind = TSimRuleKind::Write, .Slot = NetInfoSlot},
        {.Request = 0xEFFD,
         .Reply = 0xEFFE,
         .Kind = TSimRuleKind::Read,
         .Slot = VersionSlot,
         .Answer = QByteArray("Tavix Sim  V10.15.002").leftJustified(22, ' ')},
        {.Request = 0xE5F5,
         .Reply = 0xE5F6,
         .Build = [](const TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
             return BytesOf({device.SubNetID, device.DeviceID});
         }},
        {.Request = 0xE5F7, .Reply = 0xE5F8, .Build = StartAddressWrite},
        {.Request = 0xF065, .Reply = 0xF066},
        {.Request = 0x0004, .Reply = 0x0005, .Build = ConfigReply},
        {.Request = 0x0006, .Reply = 0x0007, .Build = ConfigWrite},
        {.Request = 0x1100, .Reply = 0x1101, .Build = ConfigReply, .LongReply = true},
        {.Request = 0x1102, .Reply = 0x1103, .Build = ConfigWrite},
        {.Request = 0x100E, .Reply = 0x0005, .Build = ConfigReply, .LongReply = true},
        {.Request = 0x100F, .Reply = 0x0007, .Build = Config240Write},
    };
}

namespace {

const QByteArray SwitchRemarkSlot = QByteArrayLiteral("swremark");   // + port (0: the switch)
const QByteArray SwitchNetSlot = QByteArrayLiteral("swnetinfo");

// 0xFF04 [new ID, 8 port sub-nets, 8 MAC bytes]: the switch keeps them and answers from its new ID.
std::optional<QByteArray> SwitchConfigWrite(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.size() < 1 + 8 + SimMACBytes)
        return std::nullopt;
    if (device.RefuseWrites)
        return QByteArray(1, char(SimRefused));
    device.Memory[PortsSlot] = payload.mid(1, 8);
    device.SetMAC(payload.mid(9, SimMACBytes));
    device.DeviceID = quint8(payload[0]);
    return QByteArray(1, char(SimDone));
}

// 0xFF0E [8 MAC bytes, new ID]: only the switch of that MAC takes the ID, and answers from it.
std::optional<QByteArray> SwitchIDByMAC(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.size() < SimMACBytes + 1 || payload.left(SimMACBytes) != device.MAC())
        return std::nullopt;
    if (device.RefuseWrites)
        return QByteArray(1, char(SimRefused));
    device.DeviceID = quint8(payload[SimMACBytes]);
    return QByteArray(1, char(SimDone));
}

} // namespace

std::vector<TSimRule> BusSwitchSimRules()
{
    return {
        {.Request = 0xFF00,
         .Reply = 0xFF01,
         .Kind = TSimRuleKind::Read,
         .Slot = PortInfoSlot,
         .Answer = BytesOf({1, 1, 1}),
         .AnyTarget = true},
        // A switch's ID is its device ID: its answers come from (sub-net, switch ID).
        {.Request = 0xFF02,
         .Reply = 0xFF03,
         .Build = [](const TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
             return char(device.DeviceID) + SimStoredOr(device, PortsSlot, {}).leftJustified(8, '\0', true) + device.MAC();
         }},
        {.Request = 0xFF04, .Reply = 0xFF05, .Build = SwitchConfigWrite},
        {.Request = 0xFF06,
         .Reply = 0xFF07,
         .Kind = TSimRuleKind::Read,
         .Slot = SwitchRemarkSlot,
         .KeyBytes = 1,
         .Answer = QByteArray(20, ' ')},
        {.Request = 0xFF08, .Reply = 0xFF09, .Kind = TSimRuleKind::Write, .Slot = SwitchRemarkSlot, .KeyBytes = 1},
        // Data only: 192.168.10.250, route 192.168.10.1, IP MAC "ZAN" 0 0 250, port 6000.
        {.Request = 0xFF0A,
         .Reply = 0xFF0B,
         .Kind = TSimRuleKind::Read,
         .Slot = SwitchNetSlot,
         .Answer = BytesOf({192, 168, 10, 250, 192, 168, 10, 1, 'Z', 'A', 'N', 0, 0, 250, 0x17, 0x70})},
        {.Request = 0xFF0C, .Reply = 0xFF0D, .Kind = TSimRuleKind::Write, .Slot = SwitchNetSlot},
        {.Request = 0xFF0E, .Reply = 0xFF0F, .Build = SwitchIDByMAC},
        {.Request = 0xFF10,
         .Reply = 0xFF11,
         .Kind = TSimRuleKind::Read,
         .Slot = VersionSlot,
         .Answer = QByteArray("Tavix Switch2026/12/01").leftJustified(22, ' ')},
    };
}
