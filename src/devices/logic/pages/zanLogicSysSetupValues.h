#pragma once
// The system page's values of a logic controller that are not plain numbers: the 14 prayer-time settings built
// from the page's controls (sent after the location on 1105-1107), and a city's location turned into the page's
// fields.

#include "familylinks/zanLogicWindowLinks.h"
#include "devices/logic/protocol/zanLogicRecords.h"

#include <QString>

// The prayer-time controls as the location write takes them: TLogicPrayerView without the times. Method 0 (no
// method radio checked), an angle item below 0 and an empty Atan4Text (nothing chosen) keep the byte of
// `previous`; the angle items run from "10" in steps of 0.5, so an item's byte is its angle in tenths of a degree;
// Atan4Text is the number shown in seditAtan4.
TLogicPrayerSettings LogicPrayerSettingsOf(const TLogicPrayerView& controls, const TLogicPrayerSettings& previous);

// A city's location as the system page shows it: signs "+"/"-", unsigned degrees and minutes, the zone item
// ("+05", "00", "-03") and its minutes ("30" for half an hour).
struct TLogicCityFields {
    QString LatitudeSign;
    int Latitude = 0;
    int LatitudeMinute = 0;
    QString LongitudeSign;
    int Longitude = 0;
    int LongitudeMinute = 0;
    QString TimeZoneText;
    QString TimeZoneMinuteText;
};

// Degrees as decimal fractions (south, west and zones behind UTC negative), rounded to whole minutes (a half to
// the even neighbour) and to tenths of an hour.
TLogicCityFields LogicCityFields(double latitude, double longitude, double timeZone);

// The zone item of a number of hours: "+hh" above 0, "00", "-hh" below 0.
QString LogicTimeZoneText(int hours);
