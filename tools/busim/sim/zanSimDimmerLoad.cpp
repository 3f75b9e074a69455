/*
 * Answers the power, load information and load test requests from one measured state per device.
 * The state lies in the device's memory as a flat byte string, which is decoded anew for each
 * request, so a state set by a test shows in the next answer. Until one is set, a default is
 * computed from the channel count, which follows from the device type. The same count decides the
 * length of the replies and the places of their bit fields.
 */
#include "tools/busim/sim/zanSimDimmerLoad.h"

namespace {

const QByteArray StateSlot = QByteArrayLiteral("loadstate");

// Where the load information reply keeps the breaker, load and relay fields.
struct TBitFieldOffsets {
    int Breakers;
    int Loads;
    int Relays;
};

// The breaker field follows the currents and the three voltages: 6 + 3 = 9, 12 + 3 = 15, 24 + 3 =
// 27. Fields lie 2, 2 and 3 bytes apart, so with 6 channels, whose fields fill one byte, a zero
// byte stays between them.
TBitFieldOffsets OffsetsOf(int channels)
{
    switch (channels) {
    case 6:
        return {9, 11, 13};
    case 12:
        return {15, 17, 19};
    default:
        return {27, 30, 33};
    }
}

// Rounds up to whole bytes: 6 channels take 1 byte, 12 take 2 and 24 take 3.
int FieldBytes(int channels)
{
    return (channels + 7) / 8;
}

// Writes the low byte first: 0x0555 in two bytes becomes 55 05. The payload must already reach to
// offset + bytes.
void PutBits(QByteArray& payload, int offset, int bytes, quint32 bits)
{
    for (int i = 0; i < bytes; ++i)
        payload[offset + i] = char(bits >> (8 * i) & 0xFF);
}

TSimLoadState DefaultState(int channels)
{
    TSimLoadState state;
    for (int c = 1; c <= channels; ++c) {
        // Each channel gets its own value, so that mixed-up channels show; at 24 channels the
        // highest are 72 and 120, which fit a byte.
        state.Powers.push_back(quint8(c * 3));
        state.Currents.push_back(quint8(c * 5));
    }
    state.Volts = {220, 221, 219};
    // Shifting a 32-bit value by 32 is undefined, hence the separate case. Six channels give 0x3F.
    const quint32 all = channels >= 32 ? 0xFFFFFFFF : (1u << channels) - 1;
    state.Breakers = all;
    state.Loads = all;
    // Sets the odd channels: with 6 channels the mask is 0x15, relays 1, 3 and 5.
    state.Relays = 0x55555555 & all;
    return state;
}

int ChannelsOf(const TSimDevice& device)
{
    switch (device.DeviceType) {
    case 424:
        return 6;
    case 426:
        return 12;
    default:
        return 24;
    }
}

// Layout: power count, powers, current count, currents, three voltages, then the three masks of
// four bytes each, low byte first. Decode reads in exactly this order, so both must change
// together. Each count is one byte, which limits a list to 255 entries.
QByteArray Encode(const TSimLoadState& state)
{
    QByteArray bytes;
    bytes.append(char(state.Powers.size()));
    for (quint8 power : state.Powers)
        bytes.append(char(power));
    bytes.append(char(state.Currents.size()));
    for (quint8 current : state.Currents)
        bytes.append(char(current));
    for (quint8 volts : state.Volts)
        bytes.append(char(volts));
    for (quint32 bits : {state.Breakers, state.Loads, state.Relays})
        for (int i = 0; i < 4; ++i)
            bytes.append(char(bits >> (8 * i) & 0xFF));
    return bytes;
}

TSimLoadState Decode(const QByteArray& bytes)
{
    TSimLoadState state;
    int at = 0;
    // Reads as 0 past the end, so a short byte string gives zeros instead of an access out of
    // range.
    const auto next = [&] { return at < bytes.size() ? quint8(bytes[at++]) : quint8(0); };
    for (int n = next(); n > 0; --n)
        state.Powers.push_back(next());
    for (int n = next(); n > 0; --n)
        state.Currents.push_back(next());
    for (quint8& volts : state.Volts)
        volts = next();
    for (quint32* bits : {&state.Breakers, &state.Loads, &state.Relays}) {
        *bits = 0;
        for (int i = 0; i < 4; ++i)
            *bits |= quint32(next()) << (8 * i);
    }
    return state;
}

std::optional<QByteArray> Powers(TSimDevice& device, const TFrameView&)
{
    const int channels = ChannelsOf(device);
    const TSimLoadState state = SimLoadState(device);
    // The reply has the module's channel count whatever the state holds: missing powers stay 0 and
    // surplus ones are left out.
    QByteArray payload(channels, '\0');
    for (int c = 0; c < channels && c < int(state.Powers.size()); ++c)
        payload[c] = char(state.Powers[std::size_t(c)]);
    return payload;
}

std::optional<QByteArray> LoadInformation(TSimDevice& device, const TFrameView&)
{
    const int channels = ChannelsOf(device);
    const TSimLoadState state = SimLoadState(device);
    const TBitFieldOffsets offsets = OffsetsOf(channels);
    const int bytes = FieldBytes(channels);
    // The relay field is the last, so its end is the reply's length: 14, 21 or 36 bytes for 6, 12
    // or 24 channels.
    QByteArray payload(offsets.Relays + bytes, '\0');
    for (int c = 0; c < channels && c < int(state.Currents.size()); ++c)
        payload[c] = char(state.Currents[std::size_t(c)]);
    for (int phase = 0; phase < 3; ++phase)
        payload[channels + phase] = char(state.Volts[std::size_t(phase)]);
    PutBits(payload, offsets.Breakers, bytes, state.Breakers);
    PutBits(payload, offsets.Loads, bytes, state.Loads);
    PutBits(payload, offsets.Relays, bytes, state.Relays);
    return payload;
}

// The test runs on its own: its state report, then its end.
std::optional<QByteArray> StartLoadTest(TSimDevice& device, const TFrameView&)
{
    const TSimLoadState state = SimLoadState(device);
    // Two bytes a mask, low byte first: a 12-channel module with its default state reports FF 0F
    // FF 0F. The values are taken at the start, so a state set during the test does not change
    // this report.
    QByteArray status(4, '\0');
    PutBits(status, 0, 2, state.Breakers);
    PutBits(status, 2, 2, state.Loads);
    device.Outbox.push_back({SimLoadTestStepMs, 0xE024, status});
    device.Outbox.push_back({2 * SimLoadTestStepMs, 0xE031, {}});
    return QByteArray(1, char(SimDone));
}

} // namespace

// The default is not stored, only computed for the caller.
TSimLoadState SimLoadState(const TSimDevice& device)
{
    const auto stored = device.Memory.find(StateSlot);
    return stored == device.Memory.end() ? DefaultState(ChannelsOf(device)) : Decode(stored->second);
}

// Replaces the whole state. To change one field, take the state from SimLoadState, alter it and
// pass it back.
void SetSimLoadState(TSimDevice& device, const TSimLoadState& state)
{
    device.Memory[StateSlot] = Encode(state);
}

std::vector<TSimRule> SimLoadMonitorRules()
{
    return {
        {.Request = 0xE025, .Reply = 0xE026, .Build = Powers},
        {.Request = 0xE027, .Reply = 0xE028, .Build = LoadInformation},
        {.Request = 0xE029, .Reply = 0xE02A, .Build = StartLoadTest},
    };
}
