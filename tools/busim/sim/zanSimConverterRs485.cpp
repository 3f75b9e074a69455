/*
 * Describes two RS232/RS485 converter types as tables of read and write rules, with no handler
 * code of their own. A rule names a memory slot and how many key bytes go with it; a read also
 * carries a blank answer. Both types share the port rules, and the switch type adds commands,
 * status, remarks and groups. The preset fills the same slots directly, so its keys and record
 * layouts must match those of the rules.
 */
#include "tools/busim/sim/zanSimConverterRs485.h"

#include "tools/busim/sim/zanSimDevice.h"

namespace {

constexpr int SimRs485Switches = 20;
constexpr int SimRs485CommandBytes = 25;

// The reply number is the request plus one, so 0xF810 is answered by 0xF811.
TSimRule SimRs485Read(quint16 request, const QByteArray& slot, int keyBytes, const QByteArray& blank)
{
    return {.Request = request, .Reply = quint16(request + 1), .Kind = TSimRuleKind::Read, .Slot = slot,
            .KeyBytes = keyBytes, .Answer = blank};
}

TSimRule SimRs485Write(quint16 request, const QByteArray& slot, int keyBytes)
{
    return {.Request = request, .Reply = quint16(request + 1), .Kind = TSimRuleKind::Write, .Slot = slot,
            .KeyBytes = keyBytes};
}

// [length, command bytes, style]: an empty command kept as a text.
QByteArray SimRs485Command(const QByteArray& bytes, quint8 style)
{
    // 27 bytes in all: "AB" in style 0 gives 2, the two letters, 23 spaces and 0. Other styles pad
    // with zeros. The length byte tells real bytes from padding. Commands may have at most 25
    // bytes, as longer ones are not cut and would move the style byte.
    return char(bytes.size()) + bytes.leftJustified(SimRs485CommandBytes, style == 0 ? ' ' : '\0')
           + char(style);
}

// No key bytes, since a device has one record of each. The types differ only in the blank type
// byte passed in.
TSimRules SimRs485PortRules(quint8 blankType)
{
    return {SimRs485Read(0xF810, SimRs485SerialSlot, 0, QByteArray(1, char(0x14))),
            SimRs485Write(0xF812, SimRs485SerialSlot, 0),
            SimRs485Read(0xF816, SimRs485TypeSlot, 0, QByteArray(1, char(blankType))),
            SimRs485Write(0xF818, SimRs485TypeSlot, 0)};
}

TSimRules SimRs485SwitchRules()
{
    TSimRules rules = SimRs485PortRules(255);
    // Commands take two key bytes, the switch and one more (1 or 0 in the preset); status and
    // remark take the switch alone. The groups are one record for the whole device.
    const TSimRules switches{
        SimRs485Read(0xF800, SimRs485CommandSlot, 2, SimRs485Command({}, 0)),
        SimRs485Write(0xF802, SimRs485CommandSlot, 2),
        SimRs485Read(0xF804, SimRs485StatusSlot, 1, QByteArray(1, char(1))),
        SimRs485Write(0xF806, SimRs485StatusSlot, 1),
        SimRs485Read(0xF808, SimRs485RemarkSlot, 1, QByteArray(20, ' ')),
        SimRs485Write(0xF80A, SimRs485RemarkSlot, 1),
        SimRs485Read(0xF80C, SimRs485GroupsSlot, 0, QByteArray(1 + SimRs485Switches, '\0')),
        SimRs485Write(0xF80E, SimRs485GroupsSlot, 0)};
    rules.insert(rules.end(), switches.begin(), switches.end());
    return rules;
}

// A complete key for status and remark; for a command the caller still has to append the second
// key byte.
QByteArray SwitchKey(const QByteArray& slot, quint8 switchNo)
{
    return slot + char(switchNo);
}

} // namespace

void RegisterSimRs485ConverterKinds()
{
    RegisterSimDeviceKind({SimSwitchConverterType}, SimRs485SwitchRules());
    RegisterSimDeviceKind({SimPlainConverterType}, SimRs485PortRules(0));
}

void PresetSimRs485Converter(TSimDevice& device)
{
    for (quint8 switchNo = 1; switchNo <= SimRs485Switches; ++switchNo)
        device.Memory[SwitchKey(SimRs485RemarkSlot, switchNo)] =
            QByteArray("Switch ").append(QByteArray::number(switchNo)).leftJustified(20, ' ');
    device.Memory[SwitchKey(SimRs485CommandSlot, 3) + char(1)] = SimRs485Command("AB", 0);
    device.Memory[SwitchKey(SimRs485CommandSlot, 7) + char(1)] = SimRs485Command(QByteArray::fromHex("0D0A"), 255);
    // Switch 12 alone departs from the blank status of 1, and it alone has commands under both 1
    // and 0.
    device.Memory[SwitchKey(SimRs485StatusSlot, 12)] = QByteArray(1, char(2));
    device.Memory[SwitchKey(SimRs485CommandSlot, 12) + char(1)] = SimRs485Command("PWRON", 0);
    device.Memory[SwitchKey(SimRs485CommandSlot, 12) + char(0)] = SimRs485Command("OFF", 0);
    // Index n belongs to switch n, hence the extra byte at 0, which holds 2, the highest group
    // used. Switches 3 and 7 are in group 1, switch 4 in group 2, the rest stay 0.
    QByteArray groups(1 + SimRs485Switches, '\0');
    groups[0] = 2;
    groups[3] = 1;
    groups[7] = 1;
    groups[4] = 2;
    device.Memory[SimRs485GroupsSlot] = groups;
}

// The leading byte is kept in the result, so switch n is at index n. Until groups are written it
// gives 21 zeros.
std::vector<quint8> SimRs485GroupOfSwitches(const TSimDevice& device)
{
    const auto kept = device.Memory.find(SimRs485GroupsSlot);
    const QByteArray groups = kept == device.Memory.end() ? QByteArray(1 + SimRs485Switches, '\0') : kept->second;
    return {groups.begin(), groups.end()};
}

// The second device gets no preset, so its memory starts without the records the first one has.
void AddSimDemoRs485Converters(TSimBus& bus)
{
    PresetSimRs485Converter(bus.AddDevice(1, 130, SimSwitchConverterType, QByteArrayLiteral("Projector RS232"),
                                          QByteArray::fromHex("5A56000000008201")));
    bus.AddDevice(1, 133, SimPlainConverterType, QByteArrayLiteral("Screen RS485"),
                  QByteArray::fromHex("5A56000000008501"));
}
