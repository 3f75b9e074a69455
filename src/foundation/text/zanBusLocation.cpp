/*
 * Converts a date's weekday and the texts of a typed location into the small numbers sent on the
 * bus. Each number text is parsed and range-checked on its own, and one failure rejects the whole
 * location.
 */
#include "foundation/text/zanBusLocation.h"

#include "foundation/text/zanConvert.h"

namespace {

constexpr int LatitudeMax = 90;
constexpr int LongitudeMax = 180;
constexpr int MinuteMax = 59;
constexpr int ZoneMin = -12;
constexpr int ZoneMax = 13;

// The parser takes a leading plus or minus, so the zone item "+08" gives 8 and "-05" gives -5.
std::optional<int> NumberIn(const QString& text, int minimum, int maximum)
{
    const std::optional<int> value = TextToInt(text.trimmed());
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

} // namespace

quint8 BusWeekDayOf(const QDate& date)
{
    // Qt's Sunday, 7, wraps to 0, while Monday to Saturday keep 1 to 6.
    return quint8(date.dayOfWeek() % 7);
}

std::optional<TBusLocation> BusLocationOf(const QString& latitudeSign, const QString& latitude,
                                          const QString& latitudeMinute, const QString& longitudeSign,
                                          const QString& longitude, const QString& longitudeMinute,
                                          const QString& timeZone, const QString& timeZoneMinute)
{
    const std::optional<int> latDegrees = NumberIn(latitude, 0, LatitudeMax);
    const std::optional<int> latMinutes = NumberIn(latitudeMinute, 0, MinuteMax);
    const std::optional<int> lonDegrees = NumberIn(longitude, 0, LongitudeMax);
    const std::optional<int> lonMinutes = NumberIn(longitudeMinute, 0, MinuteMax);
    const std::optional<int> zone = NumberIn(timeZone, ZoneMin, ZoneMax);
    const std::optional<int> zoneMinutes = NumberIn(timeZoneMinute, 0, MinuteMax);
    if (!latDegrees || !latMinutes || !lonDegrees || !lonMinutes || !zone || !zoneMinutes)
        return std::nullopt;
    // South and west are negative; the minutes go with their degrees, the zone's minutes with the zone.
    const int lat = latitudeSign == QLatin1String("-") ? -1 : 1;
    const int lon = longitudeSign == QLatin1String("-") ? -1 : 1;
    // With the sign "-", 33 degrees 52 minutes become -33 and -52. Longitude needs 16 bits because
    // 180 exceeds the 127 a qint8 holds. A zone of -3 with 30 minutes becomes -3 and -30.
    return TBusLocation{.Latitude = qint8(lat * *latDegrees),
                        .LatitudeMinute = qint8(lat * *latMinutes),
                        .Longitude = qint16(lon * *lonDegrees),
                        .LongitudeMinute = qint8(lon * *lonMinutes),
                        .TimeZone = qint8(*zone),
                        .TimeZoneMinute = qint8(*zone < 0 ? -*zoneMinutes : *zoneMinutes)};
}
