/*
 * Answers the room-division requests of the combination and the group model from device memory,
 * mostly through two rule makers, ReadItem and WriteItem. The first bytes of a payload are the
 * item's key and are appended to the slot name, so a read finds a written item only if both rules
 * use the same slot and the same number of key bytes. The group model's key modes have their own
 * pair of rules, because their length depends on the stored group count. Key targets are only read
 * here; their writes belong to the target writes' rules, which registration sets up first.
 */
#include "tools/busim/sim/zanSimRoomDivision.h"

#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"
#include "tools/busim/sim/zanSimTargetWrites.h"

#include <vector>

namespace {

constexpr int MemberBytes = 7;
// Two groups of 16 keys; a single group uses half of it.
constexpr int ModeKeys = 32;

// A read [key bytes] -> [F8, key bytes, item], the item kept under slot + key bytes.
TSimRule ReadItem(quint16 request, const QByteArray& slot, int keyBytes, int dataBytes, char fill)
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [=](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
                const QByteArray payload = PayloadOf(frame);
                // The payload must hold the whole key. With no key bytes the item lies under the
                // bare slot name and an empty payload will do.
                if (payload.size() < keyBytes)
                    return std::nullopt;
                const QByteArray key = payload.left(keyBytes);
                // Keys are not range-checked: one that was never written answers with fill bytes.
                // On the group model, asking for key 5's remark returns 0xF8, 5 and the remark.
                return SimDoneReply + key + SimFitted(SimStoredOr(device, slot + key, {}), dataBytes, fill);
            }};
}

// A write [key bytes, item] kept under slot + key bytes -> [F8] (and the key bytes with `echoKey`).
TSimRule WriteItem(quint16 request, const QByteArray& slot, int keyBytes, int dataBytes, bool echoKey = false)
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [=](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
                const QByteArray payload = PayloadOf(frame);
                // The length is checked before RefuseWrites, so a short write stays unanswered
                // even on a device that refuses writes.
                if (payload.size() < keyBytes + dataBytes)
                    return std::nullopt;
                if (device.RefuseWrites)
                    return QByteArray(1, char(SimRefused));
                const QByteArray key = payload.left(keyBytes);
                // Exactly dataBytes are kept; anything after them in the payload is dropped.
                device.Memory[slot + key] = payload.mid(keyBytes, dataBytes);
                return echoKey ? SimDoneReply + key : SimDoneReply;
            }};
}

// The group model's modes: one a key of its groups (16 or 32, by the group count it keeps).
TSimRule GroupModesRead()
{
    return {.Request = 0xE214,
            .Reply = 0xE215,
            .Build = [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
                // A device with no stored groups counts as having one.
                const QByteArray groups = SimStoredOr(device, "divgroups", QByteArray(1, '\1'));
                // The size test protects at(0) from an item stored empty. Only a first byte of 2
                // gives 32 keys; every other value gives 16.
                const int keys = groups.size() > 0 && groups.at(0) == 2 ? ModeKeys : ModeKeys / 2;
                // The reply's length follows the group count, not the number of modes last
                // written.
                return SimDoneReply + SimFitted(SimStoredOr(device, "divmodes", {}), keys, '\0');
            }};
}

TSimRule GroupModesWrite()
{
    return {.Request = 0xE216,
            .Reply = 0xE217,
            .Build = [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
                const QByteArray payload = PayloadOf(frame);
                // One group's 16 modes are the least a write may carry; up to 32 are taken.
                if (payload.size() < ModeKeys / 2)
                    return std::nullopt;
                if (device.RefuseWrites)
                    return QByteArray(1, char(SimRefused));
                // The whole item is replaced: after a write of 16 modes, keys 17 to 32 read as 0
                // if the device has two groups.
                device.Memory["divmodes"] = payload.left(ModeKeys);
                return SimDoneReply;
            }};
}

TSimRules CommonRules()
{
    // The fill of 1 makes a controller that never had the flag written read as valid.
    return {ReadItem(0xE201, "divvalid", 0, 1, '\1'), WriteItem(0xE203, "divvalid", 0, 1)};
}

TSimRules CombinationRules()
{
    TSimRules rules = CommonRules();
    // A combination record has 38 bytes: input state, group count, and three bytes (group and two
    // address bytes) for each of the 12 panels, 2 + 12 x 3. The number after the slot is the count
    // of key bytes, and it must be the same in the read and the write of a pair.
    rules.insert(rules.end(), {
        ReadItem(0xE460, "divcomb", 1, 38, '\0'),
        WriteItem(0xE462, "divcomb", 1, 38),
        ReadItem(0xE46C, "divcombremark", 1, RemarkBusBytes, ' '),
        WriteItem(0xE46E, "divcombremark", 1, RemarkBusBytes),
        ReadItem(0xE470, "divpanelremark", 2, RemarkBusBytes, ' '),
        WriteItem(0xE472, "divpanelremark", 2, RemarkBusBytes),
        ReadItem(0xE464, "divmodes", 1, ModeKeys, '\0'),
        WriteItem(0xE466, "divmodes", 1, ModeKeys),
        ReadItem(0xE474, "divkeyremark", 2, RemarkBusBytes, ' '),
        WriteItem(0xE476, "divkeyremark", 2, RemarkBusBytes),
        ReadItem(0xE468, SimDivisionMemberSlot, 3, MemberBytes, '\0'),
    });
    return rules;
}

TSimRules GroupRules()
{
    TSimRules rules = CommonRules();
    // There is no combination to name, so the keys are a byte shorter than in the combination
    // model. The groups item has 25 bytes, the group count and 8 panels of three bytes (1 + 8 x
    // 3), and its first byte also steers GroupModesRead. The key remark's write is the one that
    // echoes its key.
    rules.insert(rules.end(), {
        ReadItem(0xE205, "divgroups", 0, 25, '\0'),
        WriteItem(0xE207, "divgroups", 0, 25),
        ReadItem(0xE21C, "divpanelremark", 1, RemarkBusBytes, ' '),
        WriteItem(0xE21E, "divpanelremark", 1, RemarkBusBytes),
        GroupModesRead(),
        GroupModesWrite(),
        ReadItem(0xE210, "divkeyremark", 1, RemarkBusBytes, ' '),
        WriteItem(0xE212, "divkeyremark", 1, RemarkBusBytes, true),
        ReadItem(0xE218, SimDivisionMemberSlot, 2, MemberBytes, '\0'),
    });
    return rules;
}

QByteArray Remark(const QByteArray& text)
{
    // leftJustified pads with spaces but does not cut, so the text should fit into RemarkBusBytes.
    return text.leftJustified(RemarkBusBytes, ' ');
}

} // namespace

void RegisterSimRoomDivisionKinds()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The key-target writes come from the target writes' rules, which register these types first.
    RegisterSimTargetWriteKinds();
    RegisterSimDeviceKind({SimDivisionCombinationType}, CombinationRules());
    RegisterSimDeviceKind({SimDivisionGroupType}, GroupRules());
}

// Every type other than the 200 is filled with the group model's items.
void PresetSimRoomDivision(TSimDevice& device)
{
    auto& memory = device.Memory;
    memory["divvalid"] = QByteArray(1, '\1');
    if (device.DeviceType == SimDivisionCombinationType) {
        for (quint8 comb = 1; comb <= 16; ++comb) {
            QByteArray record = BytesOf({comb, 1});
            // Each panel adds group 1 and the address 1/(100 + panel), so combination 3 begins 3,
            // 1, 1, 1, 101 and ends with 1, 1, 112.
            for (quint8 panel = 1; panel <= 12; ++panel)
                record += BytesOf({1, 1, quint8(100 + panel)});
            memory[QByteArray("divcomb") + char(comb)] = record;
            memory[QByteArray("divcombremark") + char(comb)] = Remark("Combination " + QByteArray::number(comb));
        }
    } else {
        // The leading 2 is the group count, which makes the modes' reply 32 bytes long.
        QByteArray groups = BytesOf({2});
        for (quint8 panel = 1; panel <= 8; ++panel) {
            // Panel 4 becomes 1, 1, 104 and panel 5 becomes 2, 1, 105.
            groups += BytesOf({quint8(panel <= 4 ? 1 : 2), 1, quint8(100 + panel)});
            memory[QByteArray("divpanelremark") + char(panel)] = Remark("Panel " + QByteArray::number(panel));
        }
        memory["divgroups"] = groups;
    }
    QByteArray modes;
    for (int key = 1; key <= ModeKeys; ++key) {
        // The modes run 1, 2, 3, 0 and repeat, eight times over the 32 keys.
        modes.append(char(key % 4));
        memory[QByteArray("divkeyremark") + char(key)] = Remark("Key " + QByteArray::number(key));
    }
    memory["divmodes"] = modes;
}

void AddSimDemoRoomDivisions(TSimBus& bus)
{
    // The preset chooses its layout by the device type given to AddDevice here.
    PresetSimRoomDivision(bus.AddDevice(1, 120, SimDivisionCombinationType, QByteArrayLiteral("Ballroom"),
                                        QByteArray::fromHex("5A56000000007801")));
    PresetSimRoomDivision(bus.AddDevice(1, 121, SimDivisionGroupType, QByteArrayLiteral("Meeting rooms"),
                                        QByteArray::fromHex("5A56000000007901")));
}
