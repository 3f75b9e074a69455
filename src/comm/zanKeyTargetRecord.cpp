/*
 * Converts key targets to and from their 10-byte record. The function type decides how the two
 * run-time bytes are read, so decoding limits the type first and picks the run-time form from the
 * limited value. Encoding applies no limits; the clamps work on replies only.
 */
#include "comm/zanKeyTargetRecord.h"

namespace {

enum : quint8 {
    SceneType = 0x55,
    MinutesUpTo20Type = 0x5D,
    FirstParameterUpTo2Type = 0x5E,
    MinutesOnlyType = 0x5F,
    MinutesFrom1Type = 0x60,
    MinutesSecondsType = 0x67,
    HighestType = 0x67,
    Highest99KeyObjectType = 0x58,
    HighestOfType74 = 0x5C,
};

constexpr quint16 KeyTargetType74 = 74;
constexpr quint16 KeyTargetType800 = 800;

bool CarriesMinutesWithZero(quint8 type)
{
    return type == MinutesUpTo20Type || type == MinutesOnlyType || type == MinutesFrom1Type;
}

} // namespace

// For the types that carry minutes alone, Seconds is not sent. The default form joins both: 5 min
// 30 s is 330, sent as 0x01 0x4A. The largest sum, 255 × 60 + 255 = 15555, fits in 16 bits, so the
// cast loses nothing.
QByteArray EncodeKeyTargetRecord(const TKeyTarget& target)
{
    quint8 first = 0;
    quint8 second = 0;
    if (CarriesMinutesWithZero(target.Type)) {
        first = target.Minutes;
    } else if (target.Type == MinutesSecondsType) {
        first = target.Minutes;
        second = target.Seconds;
    } else {
        const quint16 seconds = quint16(target.Minutes * 60 + target.Seconds);
        first = quint8(seconds >> 8);
        second = quint8(seconds & 0xFF);
    }
    const quint8 record[KeyTargetRecordBytes] = {target.Key,      target.FunIndex,       target.Type,
                                                 target.SubNetID, target.DeviceID,       target.FirstParameter,
                                                 target.SecondParameter, first, second, target.LastByte};
    return QByteArray(reinterpret_cast<const char*>(record), KeyTargetRecordBytes);
}

quint8 LimitKeyFunTypeOfReply(quint8 type, quint16 deviceType, bool has99KeyObject)
{
    if (type > HighestType)
        return 0;
    if (!has99KeyObject && deviceType != KeyTargetType800)
        return type;
    // Reached by type 800 even without 99 key objects, and by type 74 only with them. With 99 key
    // objects, 0x5A stays 0x5A for type 74 and becomes 0 for other device types.
    const quint8 highest = deviceType == KeyTargetType74 ? HighestOfType74 : Highest99KeyObjectType;
    return type > highest ? 0 : type;
}

std::optional<TKeyTarget> DecodeKeyTargetReply(const QByteArray& payload, quint16 deviceType, bool has99KeyObject)
{
    // Nine bytes reach through the run time at [7..8]; only the last byte may be missing, and it
    // is tested separately below.
    if (payload.size() < KeyTargetRecordBytes - 1)
        return std::nullopt;
    const auto at = [&payload](int i) { return quint8(payload[i]); };
    TKeyTarget target{.Key = at(0),
                      .FunIndex = at(1),
                      .Type = LimitKeyFunTypeOfReply(at(2), deviceType, has99KeyObject),
                      .SubNetID = at(3),
                      .DeviceID = at(4),
                      .FirstParameter = at(5),
                      .SecondParameter = at(6),
                      .LastByte = payload.size() > 9 ? at(9) : quint8(0)};
    const quint8 first = at(7);
    const quint8 second = at(8);
    // Switches on the limited type: a reply whose type was cut to 0 has its run time read as
    // seconds, whatever type byte the panel sent.
    switch (target.Type) {
    case MinutesUpTo20Type:
        // Too large a value falls back to 1, not to the limit: 20 stays 20, 21 becomes 1, and 0 is
        // kept.
        target.Minutes = first > 20 ? 1 : first;
        target.Seconds = second;
        break;
    case MinutesOnlyType:
        target.Minutes = first;
        target.Seconds = 0;
        if (target.FirstParameter > 21)
            target.FirstParameter = 0;
        break;
    case MinutesFrom1Type:
        // Here 0 is out of range as well: 0 and 251 both become 1, while 250 stays.
        target.Minutes = first == 0 || first > 250 ? 1 : first;
        target.Seconds = second;
        break;
    case MinutesSecondsType:
        target.Minutes = first;
        target.Seconds = second;
        break;
    default: {
        // Minutes and seconds are kept in one byte each, as the working tables hold them.
        const int seconds = first * 256 + second;
        // Bytes 0x01 0x4A give 330, so 5 minutes and 30 seconds. Up to 15359 seconds (255 min 59
        // s) the minutes fit their byte.
        target.Minutes = quint8(seconds / 60);
        target.Seconds = quint8(seconds % 60);
        if (target.Type == FirstParameterUpTo2Type && target.FirstParameter > 2)
            target.FirstParameter = 0;
        break;
    }
    }
    return target;
}
