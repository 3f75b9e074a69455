/*
 * Answers the frames of the panels' music, voice, radio and floor heating pages from a simulated
 * device's memory. Reads return what was last written, or a default built on the spot, so a new
 * device needs no setup. Writes that touch part of a larger value, such as half of the zone table
 * or one byte of the radio state, load the whole value, change that part and store it again.
 * RegisterSimPanelPageKinds decides which device types get which tables, and some types get two.
 */
#include "tools/busim/sim/zanSimPanelPages.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"
#include "tools/busim/sim/zanSimRuleMakers.h"

#include <vector>

namespace {

// The zone table is read and written in two halves of 24 bytes, twelve zones of two bytes each.
constexpr int ZoneHalfBytes = 24;
constexpr int RadioNameBytes = 20;
constexpr int Stations = 18;

const QByteArray MusicStateSlot = QByteArrayLiteral("musicstate");
const QByteArray MusicTargetsSlot = QByteArrayLiteral("musictargets");
const QByteArray VoiceLampSlot = QByteArrayLiteral("voicelamp");
const QByteArray RadioFrequencySlot = QByteArrayLiteral("radiofreq");
const QByteArray RadioNameSlot = QByteArrayLiteral("radioname");
const QByteArray RadioStateSlot = QByteArrayLiteral("radiostate");   // playing, channel, volume

// Builds 48 bytes, a pair [1, zone] for zones 1 to 24. The second half therefore starts with zone
// 13.
QByteArray InitialZoneTargets()
{
    QByteArray table;
    for (int zone = 1; zone <= 2 * ZoneHalfBytes / 2; ++zone)
        table += SimOneByte(1) + SimOneByte(zone);
    return table;
}

TSimRules ZoneMusicRules()
{
    return {
        SimBuiltRule(0x1930, [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
            return SimStoredOr(device, MusicStateSlot, QByteArray::fromHex("0001"));
        }),
        SimConfirmedWrite(0x1932, 2, [](TSimDevice& device, const QByteArray& payload) { device.Memory[MusicStateSlot] = payload.left(2); }),
        SimBuiltRule(0x1934, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray payload = PayloadOf(frame);
            // Only halves 0 and 1 exist; another index, or none, gets no answer.
            if (payload.isEmpty() || quint8(payload[0]) > 1)
                return std::nullopt;
            const int half = payload[0];
            return SimOneByte(SimDone) + SimOneByte(half)
                   + SimStoredOr(device, MusicTargetsSlot, InitialZoneTargets()).mid(half * ZoneHalfBytes, ZoneHalfBytes);
        }),
        SimConfirmedWrite(0x1936, 1 + ZoneHalfBytes, [](TSimDevice& device, const QByteArray& payload) {
            const int half = quint8(payload[0]);
            // An index above 1 leaves the table as it is; without this check the offset would lie
            // beyond the 48 bytes.
            if (half > 1)
                return;
            // Starts from the defaults when nothing is stored, so that writing one half first
            // still leaves the other half readable with its initial pairs.
            QByteArray table = SimStoredOr(device, MusicTargetsSlot, InitialZoneTargets());
            table.replace(half * ZoneHalfBytes, ZoneHalfBytes, payload.mid(1, ZoneHalfBytes));
            device.Memory[MusicTargetsSlot] = table;
        }),
    };
}

// The test values are a fixed answer that no write changes, and only type 83 is registered with
// them.
TSimRules VoicePanelRules(bool withTestValues)
{
    TSimRules rules = {
        SimBuiltRule(0x1919, [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
            // The zero is added to the answer only: three bytes are stored and written, four are
            // read.
            return SimStoredOr(device, VoiceLampSlot, QByteArray::fromHex("000501")) + SimOneByte(0);
        }),
        SimConfirmedWrite(0x191B, 3, [](TSimDevice& device, const QByteArray& payload) { device.Memory[VoiceLampSlot] = payload.left(3); }),
    };
    if (withTestValues)
        rules.push_back(SimBuiltRule(0x1926, [](TSimDevice&, const TFrameView&) -> std::optional<QByteArray> {
            return QByteArray::fromHex("012c00c8");
        }));
    return rules;
}

// One Memory entry per station, the channel byte being appended to the slot name. Reads and writes
// both have to build the key here to meet.
QByteArray StationSlot(const QByteArray& slot, quint8 channel)
{
    return slot + SimOneByte(channel);
}

// A request that names a station 1..18; nothing for any other.
std::optional<quint8> StationOf(const QByteArray& payload)
{
    if (payload.isEmpty() || quint8(payload[0]) < 1 || quint8(payload[0]) > Stations)
        return std::nullopt;
    return quint8(payload[0]);
}

// The 0x2100 read and the 0x2102 write share these three bytes. A new device plays (1) channel 3
// at volume 8.
QByteArray RadioState(const TSimDevice& device)
{
    return SimStoredOr(device, RadioStateSlot, QByteArray::fromHex("010308"));
}

TSimRules RadioRules()
{
    return {
        SimBuiltRule(0xE140, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const std::optional<quint8> channel = StationOf(PayloadOf(frame));
            if (!channel)
                return std::nullopt;
            const quint16 f = SimRadioFrequency(device, *channel);
            // High byte first: the default 8750 of station 1 goes out as 0x22 0x2E after the
            // status and the channel.
            return SimOneByte(SimDone) + SimOneByte(*channel) + SimOneByte(f >> 8) + SimOneByte(f & 0xFF);
        }),
        SimBuiltRule(0xE144, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const std::optional<quint8> channel = StationOf(PayloadOf(frame));
            if (!channel)
                return std::nullopt;
            return SimOneByte(SimDone) + SimOneByte(*channel) + SimRadioName(device, *channel);
        }),
        SimConfirmedWrite(0xE142, 3, [](TSimDevice& device, const QByteArray& payload) {
            // A station outside 1..18 stores nothing, so no entry arises that the reads could not
            // reach.
            if (const std::optional<quint8> channel = StationOf(payload))
                device.Memory[StationSlot(RadioFrequencySlot, *channel)] = payload.mid(1, 2);
        }),
        SimConfirmedWrite(0xE146, 1 + RadioNameBytes, [](TSimDevice& device, const QByteArray& payload) {
            if (const std::optional<quint8> channel = StationOf(payload))
                device.Memory[StationSlot(RadioNameSlot, *channel)] = payload.mid(1, RadioNameBytes);
        }),
        SimBuiltRule(0x2100, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray payload = PayloadOf(frame);
            if (payload.isEmpty() || quint8(payload[0]) < 1 || quint8(payload[0]) > 3)
                return std::nullopt;
            const QByteArray state = RadioState(device);
            const int item = payload[0];
            // [item, play state, channel or volume]
            return SimOneByte(item) + state.mid(0, 1) + state.mid(item == 3 ? 2 : 1, 1);
        }),
        SimBuiltRule(0x2102, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray payload = PayloadOf(frame);
            if (payload.size() < 3)
                return std::nullopt;
            QByteArray state = RadioState(device);
            // The item picks the one byte that changes. Item 1 takes the play state from payload
            // byte 1; items 2 and 3 take their value from byte 2 and ignore byte 1. So 02 00 05 on
            // the default state gives 01 05 08, still playing. An unknown item returns before the
            // store, leaving the state unchanged and the request unanswered.
            switch (quint8(payload[0])) {
            case 1: state[0] = payload[1]; break;
            case 2: state[1] = payload[2]; break;
            case 3: state[2] = payload[2]; break;
            default: return std::nullopt;
            }
            device.Memory[RadioStateSlot] = state;
            return SimOneByte(SimDone);
        }),
    };
}

} // namespace

quint16 SimRadioFrequency(const TSimDevice& device, quint8 channel)
{
    const QByteArray stored = SimStoredOr(device, StationSlot(RadioFrequencySlot, channel), {});
    // Anything but exactly two stored bytes counts as no frequency and gives the default.
    if (stored.size() == 2)
        return quint16(quint8(stored[0]) << 8 | quint8(stored[1]));
    // Stations start 100 apart: 8750 for channel 1, 10450 for channel 18. The channel is not
    // checked here; the rules pass 1..18 only.
    return quint16(8750 + 100 * (channel - 1));
}

// The default is filled with zeros to 20 bytes, the length a write stores, so the 0xE144 answer
// has the same size either way.
QByteArray SimRadioName(const TSimDevice& device, quint8 channel)
{
    return SimStoredOr(device, StationSlot(RadioNameSlot, channel),
                       QByteArrayLiteral("Station ").append(QByteArray::number(channel)).leftJustified(RadioNameBytes, '\0'));
}

// The floor heating of type 149: its settings and status blocks as written, a fixed current temperature
// ("thcurrent", 22 unless a test sets it) and every icon packet kept in order ("thicons").
TSimRules ThermostatRules()
{
    return {
        SimBuiltRule(0x1940, [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
            return SimStoredOr(device, QByteArrayLiteral("thsettings"), QByteArray(46, '\0'));
        }),
        SimBuiltRule(0x1942, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray payload = PayloadOf(frame);
            if (payload.size() < 46)
                return std::nullopt;
            if (device.RefuseWrites)
                return SimOneByte(SimRefused);
            device.Memory[QByteArrayLiteral("thsettings")] = payload.left(46);
            // This confirmation carries twelve zero bytes after its status, which is why the rule
            // is built by hand with its own length and refusal checks.
            return SimOneByte(SimDone) + QByteArray(12, '\0');
        }),
        SimBuiltRule(0x1944, [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
            const QByteArray status = SimStoredOr(device, QByteArrayLiteral("thstatus"), QByteArray::fromHex("00010114141414"));
            // The current temperature is slipped in as the second byte, so seven stored bytes are
            // answered as eight: the defaults give 00 16 01 01 14 14 14 14. It has a slot of its
            // own, so a 0x1946 write cannot change it.
            return status.left(1) + SimStoredOr(device, QByteArrayLiteral("thcurrent"), SimOneByte(22)) + status.mid(1, 6);
        }),
        SimConfirmedWrite(0x1946, 7, [](TSimDevice& device, const QByteArray& payload) {
            device.Memory[QByteArrayLiteral("thstatus")] = payload.left(7);
        }),
        SimBuiltRule(0x1917, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray payload = PayloadOf(frame);
            if (payload.size() < 18)
                return std::nullopt;
            // Short packets are turned away above and longer ones cut, so the record stays a
            // multiple of 18 bytes and packet n, counted from 0, starts at 18 * n.
            device.Memory[QByteArrayLiteral("thicons")] += payload.left(18);
            return SimOneByte(SimDone);
        }),
    };
}

// Type 149 gets both the heating and the zone music rules, and type 274 both the voice and the
// radio rules. Calling this twice would register them again, so it relies on the guard in
// RegisterSimPanelKinds.
void RegisterSimPanelPageKinds()
{
    RegisterSimDeviceKind({149}, ThermostatRules());
    RegisterSimDeviceKind({86, 87, 149}, ZoneMusicRules());
    RegisterSimDeviceKind({83}, VoicePanelRules(true));
    RegisterSimDeviceKind({270, 271, 272, 273, 274, 282, 283, 284}, VoicePanelRules(false));
    RegisterSimDeviceKind({274}, RadioRules());
}
