/*
 * Builds the rule lists for the sensors' stored settings and registers them, with the lists of the
 * other sensor sources, for each sensor type. A setting is a write rule and a read rule that meet
 * in one named slot of the device's memory; jumpiness alone has a write built by hand, because its
 * value is limited first. RegisterSimSensorKinds gives a type several lists in turn, so its
 * behaviour is the sum of them. AddSimDemoSensors then places sample devices on a bus and presets
 * the state some of them start with.
 */
#include "tools/busim/sim/zanSimSensor.h"

#include "tools/busim/sim/zanSimSensor12Channel.h"
#include "tools/busim/sim/zanSimSensorH.h"
#include "tools/busim/sim/zanSimSensorRequests.h"
#include "tools/busim/sim/zanSimSensorSecurity.h"
#include "tools/busim/sim/zanSimSensorSettings.h"

#include <algorithm>

namespace {

// The fallback is answered until the slot is written, so its length must match the setting's
// width: two bytes for a delay, one for a switch.
TSimRule ReadSetting(quint16 request, const char* slot, const QByteArray& fallback)
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Kind = TSimRuleKind::Read,
            .Slot = slot,
            .Answer = fallback};
}

// The slot name must be spelled exactly as in the matching ReadSetting, or the value written would
// never be read back.
TSimRule WriteSetting(quint16 request, const char* slot)
{
    return {.Request = request, .Reply = quint16(request + 1), .Kind = TSimRuleKind::Write, .Slot = slot};
}

// These are built at program start, so the rule lists that use them must not be requested from
// another source file's static initialiser.
const QByteArray OneZero(1, '\0');
const QByteArray TwoZeros(2, '\0');

TSimRules DelayRules()
{
    return {WriteSetting(0xD80C, "delay"), ReadSetting(0xD818, "delay", TwoZeros)};
}

// Extends the shared delay pair; each further setting adds its write and its read under one slot
// name, with the fallback giving the answer's width.
TSimRules SwitchSensorRules()
{
    TSimRules rules = DelayRules();
    rules.insert(rules.end(), {WriteSetting(0xD822, "reportdelay"), ReadSetting(0xD824, "reportdelay", TwoZeros),
                               WriteSetting(0xD826, "sensitivity"), ReadSetting(0xD828, "sensitivity", OneZero),
                               WriteSetting(0xD82A, "retrigger"), ReadSetting(0xD82C, "retrigger", OneZero)});
    return rules;
}

// Kept as quint8 because std::min needs both arguments to be of one type, and the payload byte is
// cast to quint8.
constexpr quint8 MaxJumpiness = 50;

// The device keeps jumpiness values of 0 to 50: a larger one is kept as 50.
TSimRule JumpinessWrite()
{
    return {.Request = 0xD832,
            .Reply = 0xD833,
            .Build = [](TSimDevice& device, const TFrameView& request) -> std::optional<QByteArray> {
                // An empty payload gets no answer, even from a device that refuses writes, and has
                // to be caught before byte 0 is read.
                const QByteArray payload = PayloadOf(request);
                if (payload.isEmpty())
                    return std::nullopt;
                if (device.RefuseWrites)
                    return BytesOf({SimRefused});
                // The key is the slot that the 0xD830 read names. A written 200 is stored as 50
                // and a written 30 stays 30; the write is confirmed with the same status in both
                // cases.
                device.Memory["jumpiness"] = BytesOf({std::min(quint8(payload[0]), MaxJumpiness)});
                return BytesOf({SimDone});
            }};
}

TSimRules LinearSensorRules()
{
    // Sent high byte first: 20000 is 0x4E20, so the answer is 0x4E, 0x20.
    constexpr int UnreadMaxLevel = 20000;
    TSimRules rules = DelayRules();
    rules.insert(rules.end(),
                 {WriteSetting(0xD816, "maxlevel"),
                  {.Request = 0xD81A,
                   .Reply = 0xD81B,
                   .Kind = TSimRuleKind::Read,
                   .Slot = "maxlevel",
                   .Answer = BytesOf({quint8(UnreadMaxLevel >> 8), quint8(UnreadMaxLevel & 0xFF)})},
                  WriteSetting(0xD81E, "changevalue"), ReadSetting(0xD820, "changevalue", OneZero),
                  JumpinessWrite(), ReadSetting(0xD830, "jumpiness", OneZero)});
    return rules;
}

void RegisterKinds(const std::vector<quint16>& types, const TSimRules& rules)
{
    // Registers one type per call with the same list; a type may pass through here several times
    // with different lists.
    for (quint16 type : types)
        RegisterSimDeviceKind({type}, rules);
}

} // namespace

const std::vector<quint16>& SimSwitchSensorTypes()
{
    // A static local is built on the first call and lives until the program ends, so the reference
    // returned, and the pointers RegisterSimSensorKinds takes from it, stay valid.
    static const std::vector<quint16> types{80, 96, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133};
    return types;
}

const std::vector<quint16>& SimLinearSensorTypes()
{
    static const std::vector<quint16> types{81, 91, 97};
    return types;
}

const std::vector<quint16>& SimMultiInputSensorTypes()
{
    static const std::vector<quint16> types{92, 93, 94, 113, 114, 115, 116};
    return types;
}

// Adds up the lists by type: 80 gets the switch settings, the block and target rules and the main
// window's requests, while 114 gets only the requests and its own 12-channel rules. A new type
// therefore belongs in the type list whose whole set of rules it should answer.
void RegisterSimSensorKinds()
{
    // Rules registered again would only pile up behind the first ones.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterKinds(SimSwitchSensorTypes(), SwitchSensorRules());
    RegisterKinds(SimLinearSensorTypes(), LinearSensorRules());
    // Blocks, targets, the current level and the motion sensors' modes and tables (zanSimSensorSettings).
    for (const auto* types : {&SimSwitchSensorTypes(), &SimLinearSensorTypes()})
        RegisterKinds(*types, SensorSettingSimRules());
    // The presence status and the security module's item (zanSimSensorSecurity).
    RegisterKinds(SimStatusSensorTypes(), SensorStatusSimRules());
    // These types come from a list of their own, so a sensor type can receive this item on top of
    // the settings registered above.
    RegisterKinds(SimSecuritySensorTypes(), SensorSecuritySimRules());
    // Every sensor kind also answers the main window's sensor requests (zanSimSensorRequests).
    for (const auto* types : {&SimSwitchSensorTypes(), &SimLinearSensorTypes(), &SimMultiInputSensorTypes()})
        RegisterKinds(*types, SensorRequestSimRules());
    // The 12-channel sensors' inputs, analog channels and keys (zanSimSensor12Channel).
    for (quint16 type : SimMultiInputSensorTypes())
        RegisterSimDeviceKind({type}, TwelveChannelSensorSimRules(type));
    // The area-30 sensors, 307 and 308.
    RegisterSimSensorHKinds();
}

void AddSimDemoSensors(TSimBus& bus)
{
    // The first two sensors get no presets, so their settings read as the fallbacks until
    // something writes them.
    bus.AddDevice(2, 5, 80, QByteArrayLiteral("Garden contacts"), QByteArray::fromHex("5A56000000020501"));
    bus.AddDevice(2, 7, 125, QByteArrayLiteral("Hall motion"), QByteArray::fromHex("5A56000000020701"));
    PresetSimSensorPresence(
        bus.AddDevice(2, 8, 132, QByteArrayLiteral("Corridor security"), QByteArray::fromHex("5A56000000020801")), true);
    bus.AddDevice(2, 9, SimMultiFunctionSensorType, QByteArrayLiteral("Lobby sensor"), QByteArray::fromHex("5A56000000020901"));
    bus.AddDevice(2, 11, 308, QByteArrayLiteral("Office ultrasonic"), QByteArray::fromHex("5A56000000020B01"));
    TSimDevice& doorKeys =
        bus.AddDevice(2, 13, 114, QByteArrayLiteral("Door keys"), QByteArray::fromHex("5A56000000020D01"));
    PresetSimSensorInputs(doorKeys, "Door");
    // Keys 1 and 2 wired normally closed, key 2 open now.
    PresetSimSensorKeyStatus(doorKeys, QByteArray::fromHex("0101000000010000"));
    TSimDevice& boiler =
        bus.AddDevice(2, 15, 116, QByteArrayLiteral("Boiler analog"), QByteArray::fromHex("5A56000000020F01"));
    PresetSimSensorInputs(boiler, "Boiler");
    PresetSimSensorAnalogChannels(boiler, "Boiler");
    // A linear sensor with its maximum level and eight blocks of 100 levels each, the last up to 20000.
    TSimDevice& light = bus.AddDevice(2, 16, 91, QByteArrayLiteral("Daylight"), QByteArray::fromHex("5A56000000021001"));
    // The last argument rises by 100 per block, from 0 for block 0 to 700 for block 7.
    for (quint8 block = 0; block < 8; ++block)
        PresetSimSensorBlock(light, 1, block, quint16(block * 100));
    // A level of 350 lies between the values given for block 3 (300) and block 4 (400).
    PresetSimSensorCurLevel(light, 350);
}
