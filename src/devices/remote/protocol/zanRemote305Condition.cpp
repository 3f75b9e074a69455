/*
 * Packs a logic function's condition into its six-byte record and unpacks it, and converts the
 * delay between seconds and hours, minutes and seconds. Compose and Decode mirror each other bit
 * for bit, so a change to one needs the same change in the other. The illumination state does not
 * survive the round trip: it is neither written nor read and comes back as 0.
 */
#include "devices/remote/protocol/zanRemote305Condition.h"

namespace {

// Byte 1 (and 3, the states) hold the first five inputs in bits 0..4; the relation is bit 5 of byte 1. The
// second external condition, added later to the device, has bit 7 of bytes 2 and 4.
constexpr int RelationBit = 5;
constexpr quint8 External2Bit = 0x80;
// The device takes a state byte only with its top bit set.
constexpr quint8 StatesWritten = 0x80;
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;

bool HasState(int input)
{
    return input != int(TRemote305Input::Illumination);
}

} // namespace

QByteArray ComposeRemote305Condition(const TRemote305Condition& condition)
{
    quint8 uses = condition.IsOr ? quint8(1u << RelationBit) : 0;
    quint8 states = StatesWritten;
    // The loop stops before External2, whose number 5 would land on the relation bit. With switch
    // one and motion used under OR, byte 0 becomes 0x01 + 0x08 + 0x20 = 0x29.
    for (int input = 0; input < int(TRemote305Input::External2); ++input) {
        if (condition.Uses[std::size_t(input)])
            uses |= quint8(1u << input);
        if (HasState(input) && condition.States[std::size_t(input)] == 1)
            states |= quint8(1u << input);
    }
    const std::size_t external2 = std::size_t(TRemote305Input::External2);
    QByteArray record;
    record += char(uses);
    record += char(condition.Uses[external2] ? External2Bit : 0);
    record += char(states);
    record += char(condition.States[external2] == 1 ? External2Bit : 0);
    // High byte first: 3700 seconds is 0x0E74 and goes out as 0x0E, 0x74.
    record += char(condition.DelaySeconds >> 8);
    record += char(condition.DelaySeconds & 0xFF);
    return record;
}

std::optional<TRemote305Condition> DecodeRemote305Condition(const QByteArray& record)
{
    // A longer record is accepted and its extra bytes are ignored.
    if (record.size() < Remote305ConditionBytes)
        return std::nullopt;
    const auto byte = [&record](int i) { return quint8(record.at(i)); };
    TRemote305Condition condition;
    for (int input = 0; input < int(TRemote305Input::External2); ++input) {
        condition.Uses[std::size_t(input)] = byte(0) & (1u << input);
        if (HasState(input))
            condition.States[std::size_t(input)] = (byte(2) >> input) & 1;
    }
    const std::size_t external2 = std::size_t(TRemote305Input::External2);
    condition.Uses[external2] = byte(1) & External2Bit;
    condition.States[external2] = (byte(3) & External2Bit) ? 1 : 0;
    condition.IsOr = byte(0) & (1u << RelationBit);
    condition.DelaySeconds = quint16(byte(4) << 8 | byte(5));
    return condition;
}

TRemote305Delay SplitRemote305Delay(quint16 seconds)
{
    // 3700 seconds gives 1 hour, 1 minute and 40 seconds.
    return {seconds / SecondsPerHour, seconds % SecondsPerHour / SecondsPerMinute, seconds % SecondsPerMinute};
}

std::optional<quint16> JoinRemote305Delay(const TRemote305Delay& delay)
{
    if (delay.Hours < 0 || delay.Hours > Remote305MaxDelayHours || delay.Minutes < 0 || delay.Minutes > 59
        || delay.Seconds < 0 || delay.Seconds > 59)
        return std::nullopt;
    // The largest delay let through, 17:59:59, is 64799 seconds, so the cast to 16 bits loses
    // nothing.
    return quint16(delay.Hours * SecondsPerHour + delay.Minutes * SecondsPerMinute + delay.Seconds);
}
