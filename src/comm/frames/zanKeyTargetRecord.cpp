/*
 * Converts a key target between its struct and the ten-byte record, with the function type
 * deciding how run-time bytes 7 and 8 are laid out. DecodeKeyTargetReply first reduces the type to
 * what the panel can hold, DecodeKeyTargetRecord takes it as it stands, and both then share
 * DecodeRecordAsType. A new type with its own run-time layout therefore needs a branch in both the
 * encoder and that shared decoder.
 */
#include "comm/frames/zanKeyTargetRecord.h"

#include "foundation/catalogue/zanTargetRunTime.h"

#include <optional>

namespace {

enum : quint8 {
    SceneType = 0x55,
    MinutesUpTo20Type = 0x5D,
    FirstParameterUpTo2Type = 0x5E,
    MinutesOnlyType = 0x5F,
    MinutesFrom1Type = 0x60,
    MinutesSecondsType = 0x67,
};

// One row of the limits: a device type (any when empty) and the capability (either when empty) give the
// highest type. The first row that matches wins.
struct TKeyFunTypeLimit {
    std::optional<quint16> DeviceType;
    std::optional<bool> Has99KeyObject;
    quint8 Highest = 0;
};

// The row for type 74 must stand before the open rows, or the third would give it 0x67 instead of
// 0x5C. Type 74 without the capability falls through to the last row and gets 0x58.
constexpr TKeyFunTypeLimit KeyFunTypeLimits[] = {
    {.DeviceType = 74, .Has99KeyObject = true, .Highest = 0x5C},
    // Type 800 knows the whole list without carrying the capability.
    {.DeviceType = 800, .Has99KeyObject = std::nullopt, .Highest = 0x67},
    {.DeviceType = std::nullopt, .Has99KeyObject = true, .Highest = 0x67},
    {.DeviceType = std::nullopt, .Has99KeyObject = std::nullopt, .Highest = 0x58},
};

bool CarriesMinutesWithZero(quint8 type)
{
    return type == MinutesUpTo20Type || type == MinutesOnlyType || type == MinutesFrom1Type;
}

// The record read as the given type: the run time and the parameter clamps of that type. None for a run time no
// target holds.
std::optional<TKeyTarget> DecodeRecordAsType(const QByteArray& payload, quint8 type)
{
    // Reads bytes 0 to 8 on the callers' word: both turn away a payload shorter than nine bytes.
    // Only byte 9 is optional.
    const auto at = [&payload](int i) { return quint8(payload[i]); };
    TKeyTarget target{.Key = at(0),
                      .FunIndex = at(1),
                      .Type = type,
                      .SubNetID = at(3),
                      .DeviceID = at(4),
                      .FirstParameter = at(5),
                      .SecondParameter = at(6),
                      .LastByte = payload.size() > 9 ? at(9) : quint8(0)};
    const quint8 first = at(7);
    const quint8 second = at(8);
    switch (target.Type) {
    case MinutesUpTo20Type:
        // A value out of range becomes 1 minute, not the nearest limit: 20 stays 20, 21 becomes 1,
        // and 0 is kept.
        target.Minutes = first > 20 ? 1 : first;
        target.Seconds = second;
        break;
    case MinutesOnlyType:
        target.Minutes = first;
        // The second byte is dropped here, unlike in the other two minute types, which keep it as
        // seconds.
        target.Seconds = 0;
        if (target.FirstParameter > 21)
            target.FirstParameter = 0;
        break;
    case MinutesFrom1Type:
        // Here 0 is out of range as well, so both 0 and 251 become 1.
        target.Minutes = first == 0 || first > 250 ? 1 : first;
        target.Seconds = second;
        break;
    case MinutesSecondsType:
        target.Minutes = first;
        target.Seconds = second;
        break;
    // The remaining types carry seconds, high byte first: 0x01 0x4A is 330. A type that the limit
    // reduced to 0 comes here too, so its bytes are read as seconds whatever type the panel sent.
    default: {
        // Minutes and seconds are kept in one byte each, as the working tables hold them.
        const std::optional<TTargetRunTime> runTime = TargetRunTimeOfSeconds(first * 256 + second);
        if (!runTime)
            return std::nullopt;
        target.Minutes = runTime->Minutes;
        target.Seconds = runTime->Seconds;
        if (target.Type == FirstParameterUpTo2Type && target.FirstParameter > 2)
            target.FirstParameter = 0;
        break;
    }
    }
    return target;
}

} // namespace

QByteArray EncodeKeyTargetRecord(const TKeyTarget& target)
{
    quint8 first = 0;
    quint8 second = 0;
    if (CarriesMinutesWithZero(target.Type)) {
        // The second byte stays 0, so Seconds of the target is not sent for these types.
        first = target.Minutes;
    } else if (target.Type == MinutesSecondsType) {
        first = target.Minutes;
        second = target.Seconds;
    } else {
        // 5 minutes 30 seconds give 330, sent as 0x01 0x4A. The largest value two bytes can make,
        // 255 × 60 + 255 = 15555, still fits 16 bits.
        const quint16 seconds = quint16(target.Minutes * 60 + target.Seconds);
        first = quint8(seconds >> 8);
        second = quint8(seconds & 0xFF);
    }
    const quint8 record[KeyTargetRecordBytes] = {target.Key,      target.FunIndex,       target.Type,
                                                 target.SubNetID, target.DeviceID,       target.FirstParameter,
                                                 target.SecondParameter, first, second, target.LastByte};
    return QByteArray(reinterpret_cast<const char*>(record), KeyTargetRecordBytes);
}

quint8 HighestKeyFunTypeOfReply(quint16 deviceType, bool has99KeyObject)
{
    for (const TKeyFunTypeLimit& limit : KeyFunTypeLimits)
        if ((!limit.DeviceType || *limit.DeviceType == deviceType)
            && (!limit.Has99KeyObject || *limit.Has99KeyObject == has99KeyObject))
            return limit.Highest;
    // Not reached as long as the table ends in a row with both conditions empty.
    return 0;
}

quint8 LimitKeyFunTypeOfReply(quint8 type, quint16 deviceType, bool has99KeyObject)
{
    // With the capability, type 74 keeps 0x5C, while 0x5D becomes 0 rather than the highest type
    // allowed.
    return type > HighestKeyFunTypeOfReply(deviceType, has99KeyObject) ? 0 : type;
}

std::optional<TKeyTarget> DecodeKeyTargetReply(const QByteArray& payload, quint16 deviceType, bool has99KeyObject)
{
    if (payload.size() < KeyTargetRecordBytes - 1)
        return std::nullopt;
    return DecodeRecordAsType(payload, LimitKeyFunTypeOfReply(quint8(payload[2]), deviceType, has99KeyObject));
}

std::optional<TKeyTarget> DecodeKeyTargetRecord(const QByteArray& payload)
{
    if (payload.size() < KeyTargetRecordBytes - 1)
        return std::nullopt;
    return DecodeRecordAsType(payload, quint8(payload[2]));
}
