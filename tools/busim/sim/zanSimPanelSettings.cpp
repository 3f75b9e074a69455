#include "tools/busim/sim/zanSimPanelSettings.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"

#include <functional>
#include <vector>

namespace {

using TLengthOf = std::function<int(quint16 deviceType)>;

constexpr int LEDBlockBytes = 11;
constexpr int RoomTextBytes = 5;
constexpr int AirObjRecordBytes = 7;   // kind, sub-net, device, four parameters
constexpr int AirConnStateBytes = 3;   // state, sub-net, device

bool IsLongHVACPanel(quint16 deviceType)
{
    return deviceType == 86 || deviceType == 87 || deviceType == 149;
}

// A length that is `extra` bytes longer on the long HVAC panels.
TLengthOf LongerOnHVAC(int length, int extra)
{
    return [length, extra](quint16 type) { return IsLongHVACPanel(type) ? length + extra : length; };
}

TLengthOf Fixed(int length)
{
    return [length](quint16) { return length; };
}

// The key state block: 16 bytes on the large and HVAC-page panels, else a byte for each key of a page.
int StateBlockBytes(quint16 type)
{
    switch (type) {
    case 77: case 78: case 79: case 84: case 88: case 604:
    case 605:   // 16 keys a page
        return 16;
    case 249:
        return 4;
    default:
        return 8;
    }
}

// The adjust-save block: 17 bytes on the wireless panel 59 (two pages of eight keys), 16 on the large, HVAC-page
// and 245-248 panels, else as long as the state block.
int AdjustSaveBlockBytes(quint16 type)
{
    if (type == 59)
        return 17;
    if ((type >= 77 && type <= 88) || (type >= 245 && type <= 248) || type == 149 || type == 604 || type == 605)
        return 16;
    return StateBlockBytes(type);
}

// A block stored by its write, answered in the length the device's type has (zero-filled, or cut), after the
// status byte where the reply carries one.
TSimRule BlockRead(quint16 request, const QByteArray& slot, TLengthOf lengthOf, bool withStatus = false,
                   const QByteArray& initial = {})
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [=](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
                const QByteArray block = SimStoredOr(device, slot, initial);
                const int length = lengthOf(device.DeviceType);
                return (withStatus ? SimDoneReply : QByteArray()) + block.leftJustified(length, '\0', true);
            }};
}

TSimRule BlockWrite(quint16 request, const QByteArray& slot, int keyBytes = 0)
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Kind = TSimRuleKind::Write,
            .Slot = slot,
            .KeyBytes = keyBytes,
            .EchoKey = false};
}

// An order without data: done, or refused by a device that refuses writes.
TSimRule Confirmed(quint16 request)
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
                return QByteArray(1, device.RefuseWrites ? char(SimRefused) : char(SimDone));
            }};
}

// A read whose request names the item (`keyBytes` bytes): answered with the status, the key and the item.
TSimRule KeyedBlockRead(quint16 request, const QByteArray& slot, int keyBytes, int itemBytes)
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [=](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
                const QByteArray key = PayloadOf(frame).left(keyBytes).leftJustified(keyBytes, '\0');
                const QByteArray item = SimStoredOr(device, slot + key, {});
                return SimDoneReply + key + item.leftJustified(itemBytes, '\0', true);
            }};
}

QByteArray LEDBlockAtStart()
{
    QByteArray block(LEDBlockBytes, '\0');
    block[0] = 50;
    block[1] = 50;
    return block;
}

TSimRules SettingsRules()
{
    return {
        BlockRead(0xE010, "ledlevel", Fixed(LEDBlockBytes), false, LEDBlockAtStart()),
        BlockWrite(0xE012, "ledlevel"),
        BlockRead(0xE130, "stateset", StateBlockBytes),
        BlockWrite(0xE132, "stateset"),
        BlockRead(0xE134, "adjustsave", AdjustSaveBlockBytes),
        BlockWrite(0xE136, "adjustsave"),
        BlockRead(0xE12C, "pageshow", Fixed(7), false, QByteArray(7, 1)),
        BlockWrite(0xE12E, "pageshow"),
        // No delay (100), half level, no page jump (jump delay 20).
        BlockRead(0xE138, "lampdelay", Fixed(4), false, QByteArray::fromHex("64050014")),
        BlockWrite(0xE13A, "lampdelay"),
        BlockRead(0x191E, "menupages", Fixed(5)),
        BlockWrite(0x1920, "menupages"),
        BlockRead(0xE480, "roomno", Fixed(RoomTextBytes), false, QByteArray(RoomTextBytes, ' ')),
        BlockWrite(0xE482, "roomno"),
        BlockRead(0xE486, "hotelcard", Fixed(1 + RoomTextBytes), false, QByteArray(1, '\0') + QByteArray(5, ' ')),
        BlockWrite(0xE488, "hotelcard"),
        Confirmed(0xE484),
        // Music on, addressing 1-30 in zone 1.
        BlockRead(0x190B, "music", Fixed(4), false, QByteArray::fromHex("01011e01")),
        BlockWrite(0x190D, "music"),
        BlockRead(0xE0E0, "remoteoptions", Fixed(3), true),
        BlockWrite(0xE0E2, "remoteoptions"),
    };
}

TSimRules AirRules()
{
    return {
        // HVAC function on for the HVAC device 1-50, no offset (10), HVAC number 1, the new control type.
        BlockRead(0xE0E4, "airbase",
                  [](quint16 type) { return type == 88 || IsLongHVACPanel(type) ? 6 : 4; }, true,
                  QByteArray::fromHex("0101320a0101")),
        BlockWrite(0xE0E6, "airbase"),
        KeyedBlockRead(0xE0E8, "airconn", 1, AirConnStateBytes),
        BlockWrite(0xE0EA, "airconn", 1),
        BlockRead(0xE0EC, "airmode", LongerOnHVAC(8, 2)),
        BlockWrite(0xE0EE, "airmode"),
        BlockRead(0xE0F0, "airconnsetting", Fixed(1)),
        BlockWrite(0xE0F2, "airroute"),
        KeyedBlockRead(0xE0F4, "airobj", 2, AirObjRecordBytes),
        BlockWrite(0xE0F6, "airobj", 2),
        BlockRead(0xE0F8, "airboard", Fixed(3)),
        BlockWrite(0xE0FA, "airboard"),
        BlockRead(0xE11A, "airbmp", Fixed(3)),
        BlockWrite(0xE11C, "airbmp"),
        BlockRead(0xE120, "airtemtype", Fixed(1)),
        BlockWrite(0xE122, "airtemtype"),
        // Celsius is the type block's 0; four fan speeds 0-3, then the modes: 0-3, and 4 on the long panels.
        BlockRead(0xE124, "aircontrol", LongerOnHVAC(10, 1), false, QByteArray::fromHex("040001020305000102030400")),
        BlockWrite(0xE126, "aircontrol"),
        BlockRead(0xE128, "airtime", Fixed(2)),
        BlockWrite(0xE12A, "airtime"),
        // Every range 16-30 in Celsius.
        BlockRead(0x1900, "airir", LongerOnHVAC(7, 2), false, QByteArray::fromHex("101e101e101e00101e")),
        BlockWrite(0x1902, "airir"),
        BlockRead(0x1906, "airirauto", Fixed(1)),
        BlockWrite(0x1908, "airirauto"),
        BlockRead(0x190F, "airpowersave", LongerOnHVAC(1, 1)),
        BlockWrite(0x1911, "airpowersave"),
        BlockRead(0x1913, "airsensors", Fixed(25)),
        BlockWrite(0x1915, "airsensors"),
    };
}

// The alarm clock of each key: the 11-byte record [key index, mode, hour, minute, 7 date or weekday bytes],
// stored by 0x1924 under its key index and answered to 0x1922 [key index] with the index and the rest of the
// record (zeros, no mode, until written).
TSimRules AlarmClockRules()
{
    constexpr int alarmBytesAfterKey = 10;
    return {{.Request = 0x1922,
             .Reply = 0x1923,
             .Kind = TSimRuleKind::Read,
             .Slot = "alarmclock",
             .KeyBytes = 1,
             .Answer = QByteArray(alarmBytesAfterKey, '\0')},
            BlockWrite(0x1924, "alarmclock", 1)};
}

TSimRules DMXInputRules()
{
    QByteArray initial = QByteArray::fromHex("0001");
    initial += QByteArray(8, char(50));
    return {BlockRead(0xEFF4, "dmxstart", Fixed(10), false, initial), BlockWrite(0xEFF6, "dmxstart")};
}

} // namespace

void RegisterSimPanelSettingsKinds()
{
    RegisterSimDeviceKind({172, 149, 274, 3054, 3056, 3060, 3061, 3064, 249, 604, 605, 77, 78, 79, 82, 83, 84, 86, 87, 88, 2201}, SettingsRules());
    RegisterSimDeviceKind({3059}, SettingsRules());
    // The wireless panel with its 17-byte adjust-save block and the model that keeps adjust-save only.
    RegisterSimDeviceKind({59, 286}, SettingsRules());
    RegisterSimDeviceKind({79, 86, 87, 88, 149, 604}, AirRules());
    // The HVAC options of the older HVAC panel and of the HVAC-page models that have no other HVAC frames here.
    RegisterSimDeviceKind({75, 78, 82, 83}, AirRules());
    RegisterSimDeviceKind({2214}, DMXInputRules());
    RegisterSimDeviceKind({172, 149, 274, 249, 604, 605, 77, 78, 79, 82, 83, 84, 86, 87, 88}, AlarmClockRules());
}
