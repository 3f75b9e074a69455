/*
 * Builds the request rules that a simulated 12-channel sensor answers and fills a device's memory
 * with sample data. The rule builder picks table rows by device type, has AddSimItems turn them
 * into rules and adds a hand-built one for the key status. Rules and presets meet in
 * device.Memory, where an entry's name is a slot name followed by raw key bytes, so a preset must
 * use the slot and key layout of the row that reads it. The input and analog presets take the
 * device type and sub-net from the device, so both must be set beforehand.
 */
#include "tools/busim/sim/zanSimSensor12Channel.h"

#include "tools/busim/sim/zanSimItems.h"

namespace {

constexpr int InputTargetBytes = 7;   // kind, address, parameters, run time
constexpr int KeyRecordBytes = 9;
constexpr int KeyStatusBytes = 8;
constexpr int AnalogKindsReplyBytes = 9;
const QByteArray KeyStatusSlot = QByteArrayLiteral("keystatus");

// Decides the key layout of the close delay as well as the key requests, so the rules and
// PresetSimSensorInputs both have to ask here.
bool IsSecurityType(quint16 type)
{
    return type == 114 || type == 115;
}

bool HasAnalogChannels(quint16 type)
{
    return type == 94 || type == 116;
}

// [count] -> [F8, count, the keys' wiring and state]
TSimRule KeyStatusRead()
{
    return {.Request = 0x012C,
            .Reply = 0x012D,
            .Build = [](TSimDevice& device, const TFrameView& request) -> std::optional<QByteArray> {
                // The count is only echoed: whatever it says, eight status bytes follow, which
                // makes 1 + 1 + 8 = 10 bytes. An empty request counts as 0.
                const QByteArray count = SimFitted(PayloadOf(request), 1, '\0');
                return QByteArray(1, char(SimDone)) + count
                       + SimFitted(SimStoredOr(device, KeyStatusSlot, {}), KeyStatusBytes, '\0');
            }};
}

} // namespace

int SimSensorInputCount(quint16 deviceType)
{
    if (deviceType == 92 || deviceType == 93)
        return 4;
    return HasAnalogChannels(deviceType) ? 13 : 12;
}

std::vector<TSimRule> TwelveChannelSensorSimRules(quint16 deviceType)
{
    const int inputs = SimSensorInputCount(deviceType);
    // A two-byte key is input and state; the target's third key byte is the object. The target row
    // has no write because 0xD21E, in the sensor request rules, stores under the same slot name.
    std::vector<TSimItem> items = {
        {.Read = 0xD205, .Write = 0xD207, .Slot = "switchtypes", .DataBytes = inputs},
        {.Read = 0xD230, .Write = 0xD232, .Slot = "modes", .DataBytes = inputs},
        {.Write = 0xD203, .Slot = "poweron"},
        {.Read = 0xD210, .Write = 0xD220, .Slot = "remark", .KeyBytes = 2, .DataBytes = RemarkBusBytes, .EchoKey = true,
         .Fill = ' '},
        {.Read = 0xD21C, .Slot = "target", .KeyBytes = 3, .DataBytes = InputTargetBytes, .EchoKey = true},
        {.Read = 0xD218, .Write = 0xD20C, .Slot = "closedelay", .KeyBytes = IsSecurityType(deviceType) ? 2 : 1,
         .DataBytes = 2, .EchoKey = true},
    };
    if (HasAnalogChannels(deviceType))
        items.push_back({.Read = 0xD932, .Write = 0xD934, .Slot = "analoglimit", .KeyBytes = 1, .DataBytes = 3,
                         .EchoKey = true, .NoStatus = deviceType == 94});
    if (IsSecurityType(deviceType)) {
        // The record's first byte is the key number itself, so the nine bytes already include the
        // key.
        items.push_back({.Read = 0x0124, .Write = 0x0126, .Slot = "keyrecord", .KeyBytes = 1,
                         .DataBytes = KeyRecordBytes, .WholePayload = true});
        items.push_back({.Read = 0x0128, .Write = 0x012A, .Slot = "keyenable", .DataBytes = 4, .NoStatus = true});
    } else {
        // Same slot and size as on 114 and 115; only the request numbers differ.
        items.push_back({.Read = 0x20B0, .Write = 0x20B2, .Slot = "keyenable", .DataBytes = 4, .NoStatus = true});
    }
    if (deviceType == 115)
        items.push_back({.Read = 0x0158, .Write = 0x015A, .Slot = "retrigger", .DataBytes = 4, .NoStatus = true});
    if (deviceType == 116)
        items.push_back({.Read = 0x0150, .Write = 0x0152, .Slot = "analogkinds", .DataBytes = AnalogKindsReplyBytes});
    // The dimming input keeps the low limit of IR dimming, its one IR option.
    if (deviceType == 113)
        items.push_back({.Read = 0xE0E0, .Write = 0xE0E2, .Slot = "remoteoptions", .DataBytes = 1});
    TSimRules rules;
    AddSimItems(rules, items);
    if (IsSecurityType(deviceType))
        rules.push_back(KeyStatusRead());
    return rules;
}

void PresetSimSensorKeyStatus(TSimDevice& device, const QByteArray& eightBytes)
{
    device.Memory[KeyStatusSlot] = SimFitted(eightBytes, KeyStatusBytes, '\0');
}

void PresetSimSensorInputs(TSimDevice& device, const QByteArray& prefix)
{
    // Three inputs are filled below, which fits even the smallest type with its four.
    const int inputs = SimSensorInputCount(device.DeviceType);
    QByteArray switchTypes(inputs, char(1));
    QByteArray modes(inputs, char(0));
    switchTypes[0] = switchTypes[1] = 0;
    modes[2] = 1;
    device.Memory["switchtypes"] = switchTypes;
    device.Memory["modes"] = modes;
    const bool delayByState = IsSecurityType(device.DeviceType);
    for (quint8 input = 0; input < 3; ++input) {
        const bool isSwitch = input < 2;
        // A switch gets an ON and an OFF pass, a push button only state 1, so the three inputs
        // give 2 + 2 + 1 = 5 keys.
        for (const quint8 state : {quint8(1), quint8(0)}) {
            if (!isSwitch && state == 0)
                continue;
            // Raw bytes as in a request, not digits: input index 1 in state 0 gives 01 00.
            const QByteArray key = QByteArray(1, char(input)) + char(state);
            const QByteArray name = prefix + ' ' + QByteArray::number(input + 1)
                                    + (isSwitch ? (state ? " ON" : " OFF") : "");
            device.Memory[QByteArray("remark") + key] = SimFitted(name, RemarkBusBytes, ' ');
            // A scene of zone 1 and a channel at 80 % for 1:05.
            const quint8 target = quint8(10 + input);
            // Each target has seven bytes: kind, sub-net, device, two parameters and a two-byte
            // run time. Starting from a QByteArray matters, since adding plain chars would sum
            // them instead of appending.
            device.Memory[QByteArray("target") + key + char(0)] = QByteArray::fromHex("00") + char(device.SubNetID)
                                                                  + char(target) + char(1) + char(input + 2)
                                                                  + QByteArray(2, '\0');
            // Here 0x0041 is 65 s, the 1:05 above; ON addresses channel 2 and OFF channel 1.
            device.Memory[QByteArray("target") + key + char(1)] = QByteArray::fromHex("04") + char(device.SubNetID)
                                                                  + char(target) + char(state + 1) + char(80)
                                                                  + QByteArray::fromHex("0041");
            // Gives every stored delay a different value: 65 and 90 s for input index 0, 125 and
            // 150 s for 1, and 185 s for 2.
            const int seconds = 60 * (input + 1) + (state ? 5 : 30);
            const QByteArray delay = QByteArray(1, char(seconds >> 8)) + char(seconds & 0xFF);
            // Where the delay is kept per input, the state 0 pass supplies it and the key has no
            // state byte. Index 2 has no such pass, so it gets no delay there.
            if (delayByState || state == 0)
                device.Memory[QByteArray("closedelay") + char(input) + (delayByState ? QByteArray(1, char(state))
                                                                                      : QByteArray())] = delay;
        }
    }
}

void PresetSimSensorAnalogChannels(TSimDevice& device, const QByteArray& prefix)
{
    if (!HasAnalogChannels(device.DeviceType))
        return;
    // The remark and the target of one channel sit under different states, so these two key bytes
    // are not interchangeable.
    constexpr quint8 AnalogState = 2;
    constexpr quint8 TargetState = 0;
    for (int analog = 1; analog <= 2; ++analog) {
        for (int channel = 1; channel <= 5; ++channel) {
            // Analog input 1 takes device inputs 4 to 8 and analog input 2 takes 9 to 13; channel
            // 2 of input 2 is 8 + 2 = 10.
            const auto input = quint8((analog == 1 ? 3 : 8) + channel);
            const QByteArray name = prefix + " A" + QByteArray::number(analog) + '-' + QByteArray::number(channel);
            device.Memory[QByteArray("remark") + char(input) + char(AnalogState)] = SimFitted(name, RemarkBusBytes, ' ');
            // Enable byte, low limit, high limit; 0xF5 in the first place marks the channel as not
            // enabled.
            device.Memory[QByteArray("analoglimit") + char(input)] =
                QByteArray(1, char(channel == 5 ? 0xF5 : SimDone)) + char(45) + char(180);
            // Scene <input> of zone 1 of device 30 + input on the module's own sub-net.
            device.Memory[QByteArray("target") + char(input) + char(TargetState) + char(0)] =
                QByteArray::fromHex("00") + char(device.SubNetID) + char(30 + input) + char(1) + char(input)
                + QByteArray(2, '\0');
        }
    }
    // Four bytes, as a write would leave them; the read's row is nine bytes long and the rest is
    // filled with zeros.
    if (device.DeviceType == 116)
        device.Memory["analogkinds"] = QByteArray::fromHex("01000000");
}
