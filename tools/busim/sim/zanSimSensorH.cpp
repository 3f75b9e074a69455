#include "tools/busim/sim/zanSimSensorH.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {


// A fixed answer after 0xF8 unless a test stored other bytes under the slot (and the request's first byte).
TSimRule FixedRead(quint16 request, const char* slot, int keyBytes, const QByteArray& answer)
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [slot, keyBytes, answer](TSimDevice& device, const TFrameView& view) -> std::optional<QByteArray> {
                const QByteArray key = SimFitted(PayloadOf(view), keyBytes, '\0');
                return (keyBytes ? key : QByteArray()) + SimStoredOr(device, slot + key, SimDoneReply + answer);
            }};
}

// The universal switch state: [switch] answered with the switch and its state, no status byte.
TSimRule UniversalSwitchRead()
{
    return {.Request = 0xE018,
            .Reply = 0xE019,
            .Build = [](TSimDevice& device, const TFrameView& request) -> std::optional<QByteArray> {
                const QByteArray key = SimFitted(PayloadOf(request), 1, '\0');
                return key + SimStoredOr(device, "uvswitch" + key, QByteArray(1, '\0')).left(1);
            }};
}

// A universal switch set: [switch, state] kept and echoed, as the state read answers it afterwards.
TSimRule UniversalSwitchWrite()
{
    return {.Request = 0xE01C,
            .Reply = 0xE01D,
            .Build = [](TSimDevice& device, const TFrameView& request) -> std::optional<QByteArray> {
                const QByteArray payload = PayloadOf(request);
                if (payload.size() < 2)
                    return std::nullopt;
                if (device.RefuseWrites)
                    return QByteArray(1, char(SimRefused));
                device.Memory["uvswitch" + payload.left(1)] = payload.mid(1, 1);
                return payload.left(2);
            }};
}

// The IR and ultrasonic parameters as written (sensitivity, mode, distance, detection time and count), then the
// height detected now: 250 cm unless a test stored another word under "height".
TSimRule UltrasonicSettingsRead()
{
    constexpr int WrittenBytes = 6;
    constexpr quint16 DetectedHeightCm = 250;
    return {.Request = 0x166E,
            .Reply = 0x166F,
            .Build = [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
                const QByteArray written = SimFitted(SimStoredOr(device, "settings", {}), WrittenBytes, '\0');
                const QByteArray height =
                    SimFitted(SimStoredOr(device, "height", WordBytes(DetectedHeightCm)), 2, '\0');
                return SimDoneReply + written + height + QByteArray(2, '\0');
            }};
}

// The live readings: fixed values (or those a test stored under "live"); while the simulation state (as last
// written by 0x1622) runs, each simulated measurement reports its simulated value instead.
TSimRule MultiFunctionLiveRead()
{
    // 25 C, 300 lux, 40 %, air level 1, gas 3 %, dry contact 1 closed, 2 open.
    static const QByteArray Fixed = BytesOf({25, 0x01, 0x2C, 40, 1, 3, 1, 0});
    return {.Request = 0x1604,
            .Reply = 0x1605,
            .Build = [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
                QByteArray live = SimFitted(SimStoredOr(device, "live", SimDoneReply + Fixed), 1 + int(Fixed.size()), '\0');
                const QByteArray simulation = SimFitted(SimStoredOr(device, "simulation", {}), 12, '\0');
                if (simulation[0] != 1)
                    return live;
                // Simulation bytes: 1..5 the flags, 6 temperature, 7..8 brightness, 9 humidity, 10 air, 11 gas;
                // live bytes (after the status): 1 temperature, 2..3 brightness, 4 humidity, 5 air, 6 gas.
                if (simulation[1] == 1)
                    live[1] = simulation[6];
                if (simulation[2] == 1) {
                    live[2] = simulation[7];
                    live[3] = simulation[8];
                }
                for (int sensor = 3; sensor <= 5; ++sensor)
                    if (simulation[sensor] == 1)
                        live[sensor + 1] = simulation[sensor + 6];
                return live;
            }};
}

TSimRules MultiFunctionSensorRules()
{
    TSimRules rules;
    AddSimItems(rules, {
        {.Read = 0x1600, .Write = 0x1602, .Slot = "compensation", .DataBytes = 10},
        {.Read = 0x1606, .Write = 0x1608, .Slot = "blockremark", .KeyBytes = 1, .DataBytes = RemarkBusBytes,
         .EchoKey = true, .Fill = ' '},
        {.Read = 0x160A, .Write = 0x160C, .Slot = "switchrecord", .KeyBytes = 1, .DataBytes = 24, .Fill = ' '},
        {.Read = 0x160E, .Write = 0x1610, .Slot = "conditions", .KeyBytes = 1, .DataBytes = 23, .EchoKey = true},
        {.Read = 0x1612, .Write = 0x1614, .Slot = "target", .KeyBytes = 2, .DataBytes = 7, .EchoKey = true},
        {.Read = 0x1618, .Write = 0x161A, .Slot = "valid", .DataBytes = 24},
        {.Read = 0x161C, .Write = 0x161E, .Slot = "enable", .DataBytes = 9},
        {.Read = 0x1620, .Write = 0x1622, .Slot = "simulation", .DataBytes = 12},
        {.Read = 0x1624, .Write = 0x1626, .Slot = "itemremark", .KeyBytes = 1, .DataBytes = RemarkBusBytes,
         .EchoKey = true, .Fill = ' '},
        {.Read = 0x1628, .Write = 0x162A, .Slot = "fire", .KeyBytes = 1, .DataBytes = 9, .WholePayload = true},
        {.Read = 0x162C, .Write = 0x162E, .Slot = "air", .DataBytes = 11},
    });
    rules.push_back(MultiFunctionLiveRead());
    rules.push_back(UniversalSwitchRead());
    return rules;
}

// ---- The ultrasonic sensor's IR code slots ---------------------------------------------------------------

QByteArray SlotKey(int slot)
{
    return QByteArray(1, char(slot));
}

bool IsCodeUsed(const TSimDevice& device, int slot)
{
    return device.Memory.count("code" + SlotKey(slot)) > 0;
}

std::vector<int> UsedCodeSlots(const TSimDevice& device)
{
    std::vector<int> used;
    for (int slot = 0; slot < SimIRCodeSlots; ++slot)
        if (IsCodeUsed(device, slot))
            used.push_back(slot);
    return used;
}

// A confirmation that carries a code index in byte 2, as the code replies do.
QByteArray CodeConfirmation(int index)
{
    return SimDoneReply + char(0) + char(index);
}

TSimRule CodeRule(quint16 request, bool isWrite,
                  std::function<std::optional<QByteArray>(TSimDevice& device, const QByteArray& payload)> answer)
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [isWrite, answer](TSimDevice& device, const TFrameView& view) -> std::optional<QByteArray> {
                if (isWrite && device.RefuseWrites)
                    return QByteArray(1, char(SimRefused));
                return answer(device, PayloadOf(view));
            }};
}

TSimRules IRCodeRules()
{
    constexpr int ChunkReplyBytes = 18;   // status, 0, start, count, up to 11 slots, the next start, filler
    return {
        // The count of occupied slots and the first of them, where listing them starts (0xFF: none).
        CodeRule(0x168A, false, [](TSimDevice& device, const QByteArray&) {
            const std::vector<int> used = UsedCodeSlots(device);
            return SimDoneReply + char(used.size()) + char(used.empty() ? 0xFF : used.front());
        }),
        CodeRule(0x168C, false, [](TSimDevice& device, const QByteArray& payload) {
            const int start = SimByte(payload, 0);
            const int count = std::min(int(SimByte(payload, 1)), 11);
            QByteArray listed;
            int next = 0xFF;
            for (int slot : UsedCodeSlots(device)) {
                if (slot < start)
                    continue;
                if (listed.size() == count) {
                    next = slot;
                    break;
                }
                listed += char(slot);
            }
            return SimFitted(SimDoneReply + char(0) + char(start) + char(listed.size()) + listed + char(next), ChunkReplyBytes,
                             '\0');
        }),
        CodeRule(0x168E, false, [](TSimDevice& device, const QByteArray& payload) {
            const QByteArray key = SimFitted(payload, 2, '\0');
            const QByteArray half = SimStoredOr(device, "coderemark" + key, QByteArray(10, char(0xFF)));
            return SimDoneReply + char(0) + key + SimFitted(half, 10, ' ');
        }),
        CodeRule(0x1690, true, [](TSimDevice& device, const QByteArray& payload) {
            device.Memory["coderemark" + SimFitted(payload, 2, '\0')] = payload.mid(2, 10);
            return CodeConfirmation(SimByte(payload, 0));
        }),
        CodeRule(0x1692, true, [](TSimDevice& device, const QByteArray& payload) -> std::optional<QByteArray> {
            const QByteArray slot = SimFitted(payload, 1, '\0');
            if (quint8(slot[0]) >= SimIRCodeSlots)
                return QByteArray(1, char(SimRefused));
            device.Memory["code" + slot] = payload.mid(1);
            device.Memory["codeopen"] = slot;
            return CodeConfirmation(quint8(slot[0]));
        }),
        CodeRule(0x1694, true, [](TSimDevice& device, const QByteArray& payload) {
            const QByteArray open = SimStoredOr(device, "codeopen", SlotKey(0));
            QByteArray& code = device.Memory["code" + open];
            code += payload;
            const int packets = int(code.size() - 2) / 16;   // after the two bytes of the start
            return CodeConfirmation(packets);
        }),
        CodeRule(0x1696, false, [](TSimDevice& device, const QByteArray&) {
            return WordBytes(SimIRCodeSlots) + WordBytes(quint16(UsedCodeSlots(device).size()));
        }),
        // Clearing takes the sensor a while: its answer comes after the program's plain wait, inside the longer
        // one the program grants this request.
        CodeRule(0x1698, true, [](TSimDevice& device, const QByteArray&) -> std::optional<QByteArray> {
            std::erase_if(device.Memory, [](const auto& item) {
                return item.first.startsWith("code");
            });
            device.Outbox.push_back({SimIRCodeClearMs, 0x1699, SimDoneReply});
            return std::nullopt;
        }),
        CodeRule(0x169A, true, [](TSimDevice& device, const QByteArray& payload) {
            const QByteArray slot = SimFitted(payload, 1, '\0');
            device.Memory.erase("code" + slot);
            device.Memory.erase("coderemark" + slot + char(0));
            device.Memory.erase("coderemark" + slot + char(1));
            return CodeConfirmation(quint8(slot[0]));
        }),
        // A code sent as a test: the sensor acts on it, unless it refuses writes.
        CodeRule(0x169C, true, [](TSimDevice&, const QByteArray& payload) {
            return CodeConfirmation(SimByte(payload, 0));
        }),
    };
}

// ---- The ultrasonic sensor's logic blocks -------------------------------------------------------------------

constexpr int UltrasonicFirstSwitch = 201;
constexpr int UltrasonicLastSwitch = 248;
constexpr int UltrasonicBlocks = 24;
constexpr int UltrasonicTargetLists = 48;
constexpr int UltrasonicTargetSlots = 20;
constexpr int UltrasonicKeys = 40;   // the IR receiver's keys

bool InRange(int value, int first, int last)
{
    return value >= first && value <= last;
}

// A universal switch record is kept whole (number, remark, automatic switch-off, delay) and read back whole;
// a switch never written has a blank remark, no automatic switch-off and a delay of 1 s.
TSimRule UltrasonicSwitchRecordRead()
{
    return {.Request = 0x164C,
            .Reply = 0x164D,
            .Build = [](TSimDevice& device, const TFrameView& request) -> std::optional<QByteArray> {
                const QByteArray key = SimFitted(PayloadOf(request), 1, '\0');
                const QByteArray fresh = key + QByteArray(20, ' ') + BytesOf({0, 0, 1});
                return SimDoneReply + SimFitted(SimStoredOr(device, "switchrecord" + key, fresh), 24, '\0');
            }};
}

TSimRule UltrasonicSwitchRecordWrite()
{
    return {.Request = 0x164E,
            .Reply = 0x164F,
            .Build = [](TSimDevice& device, const TFrameView& request) -> std::optional<QByteArray> {
                if (device.RefuseWrites)
                    return QByteArray(1, char(SimRefused));
                const QByteArray payload = PayloadOf(request);
                device.Memory["switchrecord" + SimFitted(payload, 1, '\0')] = SimFitted(payload, 24, '\0');
                return SimDoneReply;
            }};
}

// The sensor keeps 24 blocks, 48 target lists of 20 targets, the switches 201..248 and 40 IR keys of 20 targets:
// a request about any other is refused and changes nothing.
void KeepLogicItemsInRange(TSimRules& rules)
{
    const auto block = [](const QByteArray& p) { return InRange(SimByte(p, 0), 1, UltrasonicBlocks); };
    const auto target = [](const QByteArray& p) {
        return InRange(SimByte(p, 0), 1, UltrasonicTargetLists) && InRange(SimByte(p, 1), 1, UltrasonicTargetSlots);
    };
    const auto switchNo = [](const QByteArray& p) {
        return InRange(SimByte(p, 0), UltrasonicFirstSwitch, UltrasonicLastSwitch);
    };
    const auto key = [](const QByteArray& p) { return InRange(SimByte(p, 0), 1, UltrasonicKeys); };
    const auto keyTarget = [](const QByteArray& p) {
        return InRange(SimByte(p, 0), 1, UltrasonicKeys) && InRange(SimByte(p, 1), 1, UltrasonicTargetSlots);
    };
    const std::map<quint16, std::function<bool(const QByteArray&)>> checks = {
        {0x1676, keyTarget}, {0x1678, keyTarget}, {0x167A, key}, {0x167C, key},
        {0x1648, block},  {0x164A, block},  {0x1650, block},    {0x1652, block},
        {0x1654, target}, {0x1656, target}, {0x164C, switchNo}, {0x164E, switchNo},
    };
    for (TSimRule& rule : rules) {
        const auto check = checks.find(rule.Request);
        if (check == checks.end())
            continue;
        rule.Build = [inRange = check->second, build = rule.Build](TSimDevice& device,
                                                                  const TFrameView& request) -> std::optional<QByteArray> {
            if (!inRange(PayloadOf(request)))
                return QByteArray(1, char(SimRefused));
            return build(device, request);
        };
    }
}

TSimRules UltrasonicSensorRules()
{
    TSimRules rules;
    AddSimItems(rules, {
        {.Read = 0x1641, .Write = 0x1643, .Slot = "compensation", .DataBytes = 2},
        {.Read = 0x1648, .Write = 0x164A, .Slot = "blockremark", .KeyBytes = 1, .DataBytes = RemarkBusBytes,
         .EchoKey = true, .Fill = ' '},
        {.Read = 0x1650, .Write = 0x1652, .Slot = "conditions", .KeyBytes = 1, .DataBytes = 23, .EchoKey = true},
        {.Read = 0x1654, .Write = 0x1656, .Slot = "target", .KeyBytes = 2, .DataBytes = 7, .EchoKey = true},
        {.Read = 0x165A, .Write = 0x165C, .Slot = "valid", .DataBytes = 24},
        {.Read = 0x165E, .Write = 0x1660, .Slot = "enable", .DataBytes = 8},
        {.Read = 0x1662, .Write = 0x1664, .Slot = "simulation", .DataBytes = 10},
        {.Read = 0x1666, .Write = 0x1668, .Slot = "itemremark", .KeyBytes = 1, .DataBytes = RemarkBusBytes,
         .EchoKey = true, .Fill = ' '},
        {.Read = 0x166A, .Write = 0x166C, .Slot = "fire", .KeyBytes = 1, .DataBytes = 9, .WholePayload = true},
        {.Write = 0x1670, .Slot = "settings"},
        {.Read = 0x1672, .Write = 0x1674, .Slot = "keymodes", .DataBytes = 40},
        {.Read = 0x1676, .Write = 0x1678, .Slot = "keytarget", .KeyBytes = 2, .DataBytes = 7, .EchoKey = true},
        {.Read = 0x167A, .Write = 0x167C, .Slot = "keyremark", .KeyBytes = 1, .DataBytes = RemarkBusBytes,
         .EchoKey = true, .Fill = ' '},
        {.Read = 0x167E, .Write = 0x1680, .Slot = "relayrecord", .KeyBytes = 1, .DataBytes = 8, .WholePayload = true},
        {.Read = 0x1682, .Write = 0x1684, .Slot = "relayremark", .KeyBytes = 1, .DataBytes = RemarkBusBytes,
         .EchoKey = true, .Fill = ' '},
        {.Read = 0x169E, .Write = 0x16A0, .Slot = "poweron", .DataBytes = 25},
    });
    // 25 C (sent as 45), 300 lux, someone seen by the IR sensor, no presence by ultrasound, dry contact 1
    // closed, 2 open.
    rules.push_back(FixedRead(0x1645, "live", 0, BytesOf({45, 0x01, 0x2C, 1, 0, 1, 0})));
    rules.push_back(UltrasonicSettingsRead());
    rules.push_back(UniversalSwitchRead());
    rules.push_back(UniversalSwitchWrite());
    rules.push_back(UltrasonicSwitchRecordRead());
    rules.push_back(UltrasonicSwitchRecordWrite());
    KeepLogicItemsInRange(rules);
    const TSimRules codes = IRCodeRules();
    rules.insert(rules.end(), codes.begin(), codes.end());
    return rules;
}

} // namespace

void RegisterSimSensorHKinds()
{
    // Rules registered again would only pile up behind the first ones.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterSimDeviceKind({SimMultiFunctionSensorType}, MultiFunctionSensorRules());
    RegisterSimDeviceKind({SimUltrasonicSensorType}, UltrasonicSensorRules());
}
