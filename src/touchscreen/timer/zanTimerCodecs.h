#pragma once
// The encodings of the touch-screen timer's tables: a point's time (HourPart, MinutePart) and the position
// record's time zone (TimeZone, signed hours with two decimals).

#include <QString>
#include <optional>

// The time types of a point (defTimeTypeOfTS): the screen decides what 0 and 1 mean, 2 is a fixed time.
enum class TPointTimeType : int { Type0 = 0, Type1 = 1, Fixed = 2 };

struct TPointTime {
    TPointTimeType Type = TPointTimeType::Fixed;
    int Hour = 0;     // a fixed time's hour, 0 to 23
    int Minute = 0;   // and minute, 0 to 59
    bool operator==(const TPointTime&) const = default;
};

struct TStoredPointTime {
    int HourPart = 0;
    int MinutePart = 0;
};

// The MinutePart values that stand for the time types 0 and 1 (HourPart is then 0).
inline constexpr int MinutePartOfType0 = 254;
inline constexpr int MinutePartOfType1 = 255;

// The stored form of a point's time; nothing for a fixed time outside 0:00 to 23:59 or an unknown type.
std::optional<TStoredPointTime> EncodePointTime(const TPointTime& time);
// A point's time from its columns: MinutePart 254 is type 0, 255 type 1, anything else a fixed time.
TPointTime DecodePointTime(int hourPart, int minutePart);
// "N/A" for the types 0 and 1, "7:5" for the fixed time 07:05.
QString PointTimeText(const TPointTime& time);

// A time zone as the timer window keeps it: a whole hour from -12 to +13 and minutes from 0 to 59 (the sign of
// the hour is the zone's).
struct TZoneOffset {
    int Hour = 0;
    int Minute = 0;
    bool operator==(const TZoneOffset&) const = default;
};
inline constexpr int MinZoneHour = -12;
inline constexpr int MaxZoneHour = 13;

// The stored text of a zone, with '.' whatever the locale: +05:30 is "5.50", -03:30 "-3.50", +05:20 "5.33".
// Nothing for a zone out of range.
std::optional<QString> EncodeTimeZone(const TZoneOffset& zone);
// A zone from its stored text: "5.33" reads as +05 and 20 minutes. A text that is no number reads as 00:00; a
// fraction that is no number gives 0 minutes.
TZoneOffset DecodeTimeZone(const QString& stored);
// The hour as the window shows it: "+05", "-03", "00".
QString ZoneHourText(int hour);
