/*
 * Answers the requests of an air-conditioning controller, an air broadcaster and a card reader
 * from device memory. The air conditioner's two setting writes each change their own bytes of one
 * shared status record, which the status read then returns whole. The broadcaster's write likewise
 * leaves the last byte of its record alone. The card reader has only reads: what it reports is
 * whatever was put into its memory beforehand, for instance by PresetSimRoomHvacDevice.
 */
#include "tools/busim/sim/zanSimRoomHvac.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"

#include <functional>
#include <vector>

namespace {

constexpr int HvacStatusBytes = 6;
constexpr int BroadcastBytes = 5;
constexpr int BroadcastWritten = 4;
constexpr int CardAnswerBytes = 22;
// The type is the last byte of the reply, which is therefore 29 bytes long.
constexpr int ReaderTypeAt = 28;
// Positions in the stored status, in the order the 0xEC50 reply sends them after its 0xF8. The
// enum is unscoped so that its values serve directly as int indexes; they must stay below
// HvacStatusBytes.
enum TStatusAt { Power = 0, SetTemp = 1, TenthsHigh = 2, TenthsLow = 3, Fan = 4, CoolHeat = 5 };

// A write confirmed with 0xF8 after `keep` took it (0xF5 when it is short or the device refuses writes).
TSimRule CheckedWrite(quint16 request, int bytes, std::function<void(TSimDevice&, const QByteArray&)> keep)
{
    // `keep` returns nothing and cannot refuse, so whatever should turn a write down has to be
    // checked here before it runs.
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [bytes, keep](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
                const QByteArray payload = PayloadOf(frame);
                if (device.RefuseWrites || payload.size() < bytes)
                    return QByteArray(1, char(SimRefused));
                // The payload is passed on whole and may be longer than `bytes`, so `keep` must
                // pick out what it needs.
                keep(device, payload);
                return QByteArray(1, char(SimDone));
            }};
}

void SetStatusBytes(TSimDevice& device, std::initializer_list<std::pair<int, quint8>> values)
{
    // The record is brought to its full six bytes before single bytes are set, so every TStatusAt
    // position exists even when nothing was stored.
    QByteArray status = SimFitted(SimStoredOr(device, SimAirStatus, {}), HvacStatusBytes, '\0');
    for (const auto& [at, value] : values)
        status[at] = char(value);
    device.Memory[SimAirStatus] = status;
}

TSimRules AirConditionRules()
{
    // Writes reach only the set temperature, fan and cool/heat bytes; power and the measured
    // tenths stay as memory holds them.
    return {
        {.Request = 0xEC50,
         .Reply = 0xEC51,
         .Build = [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
             const QByteArray status = SimFitted(SimStoredOr(device, SimAirStatus, {}), HvacStatusBytes, '\0');
             // [0xF8, power, set temperature, tenths high, tenths low, fan, cool/heat]
             return QByteArray(1, char(SimDone)) + status;
         }},
        CheckedWrite(0xEC52, 1, [](TSimDevice& device, const QByteArray& p) { SetStatusBytes(device, {{SetTemp, SimByte(p, 0)}}); }),
        CheckedWrite(0xEC54, 2,
                     [](TSimDevice& device, const QByteArray& p) {
                         // A payload of 3, 1 sets byte 4 to 3 and byte 5 to 1 and leaves the other
                         // four alone.
                         SetStatusBytes(device, {{Fan, SimByte(p, 0)}, {CoolHeat, SimByte(p, 1)}});
                     }),
        // [switch, value] -> [switch, value]; only switch 1 exists.
        {.Request = 0xE01C,
         .Reply = 0xE01D,
         .Build = [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
             const QByteArray payload = PayloadOf(frame);
             // This write has no refusal reply: a short payload, another switch or a device that
             // refuses writes is met with silence.
             if (payload.size() < 2 || SimByte(payload, 0) != 1 || device.RefuseWrites)
                 return std::nullopt;
             device.Memory[SimAirAutoSwitch] = payload.mid(1, 1);
             // The echo is cut to the two bytes used, so 1, 255 and anything after it answers 1,
             // 255.
             return payload.left(2);
         }},
    };
}

TSimRules BroadcastRules()
{
    return {
        {.Request = 0xE0F8,
         .Reply = 0xE0F9,
         .Build = [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
             // The settings go out without a leading 0xF8, unlike the air conditioner's status.
             return SimFitted(SimStoredOr(device, SimAirBroadcast, {}), BroadcastBytes, '\0');
         }},
        CheckedWrite(0xE0FA, BroadcastWritten,
                     [](TSimDevice& device, const QByteArray& p) {
                         QByteArray settings = SimFitted(SimStoredOr(device, SimAirBroadcast, {}), BroadcastBytes, '\0');
                         // Writing 1, 2, 30, 12 over the preset gives 1, 2, 30, 12, 22: the fifth
                         // byte is not the program's to set.
                         settings.replace(0, BroadcastWritten, p.left(BroadcastWritten));
                         device.Memory[SimAirBroadcast] = settings;
                     }),
    };
}

TSimRules CardReaderRules()
{
    return {
        {.Request = 0x20DB,
         .Reply = 0x20DC,
         .Build = [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
             // The bytes before the type are sent as zeros.
             QByteArray answer(ReaderTypeAt + 1, '\0');
             answer[ReaderTypeAt] = char(SimByte(SimStoredOr(device, SimCardReaderKind, {}), 0));
             return answer;
         }},
        // [IC start, RF start] -> the card (or one error byte).
        {.Request = 0x20D7,
         .Reply = 0x20D8,
         .Build = [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
             const QByteArray card = SimStoredOr(device, SimCardPresented, {});
             // An item of one byte is sent as the error byte, and with nothing stored the answer
             // is a single 0. Anything longer is taken for a card and fitted to 22 bytes. The
             // start bytes of the request have no influence.
             return card.size() <= 1 ? SimFitted(card, 1, '\0') : SimFitted(card, CardAnswerBytes, '\0');
         }},
    };
}

} // namespace

void RegisterSimRoomHvacKinds()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterSimDeviceKind({SimAirConditionType}, AirConditionRules());
    RegisterSimDeviceKind({SimAirBroadcastType}, BroadcastRules());
    RegisterSimDeviceKind({SimCardReaderType}, CardReaderRules());
}

// Types other than these three are left untouched.
void PresetSimRoomHvacDevice(TSimDevice& device)
{
    auto& memory = device.Memory;
    switch (device.DeviceType) {
    case SimAirConditionType:
        // The tenths 0x00, 0xE7 make 231, a measured 23.1 degrees against a set temperature of 24.
        memory[SimAirStatus] = BytesOf({1, 24, 0x00, 0xE7, 2, 1});
        memory[SimAirAutoSwitch] = BytesOf({0x00});
        break;
    case SimAirBroadcastType:
        memory[SimAirBroadcast] = BytesOf({1, 2, 22, 12, 22});   // to the demo's office HVAC, 2/22
        break;
    case SimCardReaderType: {
        memory[SimCardReaderKind] = BytesOf({2});
        QByteArray card = BytesOf({2, 0, 0, 0x00, 0x01, 0x0A, 0xFF, 0x10, 0x20, 0x30, 0x40, 2});
        // The 12 bytes above and this field of 10 make the 22 of a full card answer.
        card += QByteArray("1234").leftJustified(10, '\0');
        memory[SimCardPresented] = card;
        break;
    }
    default:
        break;
    }
}
