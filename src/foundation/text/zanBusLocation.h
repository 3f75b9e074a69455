#pragma once
// The clock and location values that the timer and logic controllers share on the bus: the day of the week as
// the devices count it, and a location typed into a system page turned into the signed bytes a location write
// sends. Both controllers' system pages show degrees and minutes unsigned with the hemisphere in a sign list, so
// the one conversion lives here.

#include <QDate>
#include <QString>
#include <optional>

// The bus's day of the week of a date: Sunday 0 to Saturday 6 (Qt counts Monday 1 to Sunday 7).
quint8 BusWeekDayOf(const QDate& date);

// The location as a write sends it: signed degrees and minutes (the minutes carry the sign of their degrees),
// the zone's hours and its minutes (negative with a zone behind UTC).
struct TBusLocation {
    qint8 Latitude = 0;
    qint8 LatitudeMinute = 0;
    qint16 Longitude = 0;
    qint8 LongitudeMinute = 0;
    qint8 TimeZone = 0;
    qint8 TimeZoneMinute = 0;
};

// The location of a page's values: sign texts ("+", "-" or none), unsigned degrees and minutes, the zone item
// ("+08", "00", "-05") and its minutes. Nothing when a number is not one (also "N/A") or the zone is not chosen.
std::optional<TBusLocation> BusLocationOf(const QString& latitudeSign, const QString& latitude,
                                          const QString& latitudeMinute, const QString& longitudeSign,
                                          const QString& longitude, const QString& longitudeMinute,
                                          const QString& timeZone, const QString& timeZoneMinute);
