/*
 * Converts system page values in two independent directions: control states into the settings
 * bytes of the device, and a city's decimal location into display fields. The settings are laid
 * over the previous bytes, so a control without a usable choice can leave its byte alone. The
 * location is rounded once to a whole count of minutes or tenths before it is split.
 */
#include "devices/logic/pages/zanLogicSysSetupValues.h"

#include <QtMath>
#include <cmath>

namespace {

constexpr int AngleBase = 100;       // "10" degrees in tenths
constexpr int AngleTenthsPerItem = 5;

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(qAbs(value), 2, 10, QLatin1Char('0'));
}

// Degrees as a sign and whole degrees and minutes, as the page shows them.
void SplitDegrees(double degrees, QString& sign, int& whole, int& minutes)
{
    // Rounding the total first keeps the minutes below 60. For -33.8688 the total is -2032, giving
    // "-", 33 and 52; taking the sign from the total keeps it for -0.5, whose whole degrees are 0.
    const int total = int(std::nearbyint(degrees * 60));
    sign = total > 0 ? QStringLiteral("+") : QStringLiteral("-");
    whole = qAbs(total / 60);
    minutes = qAbs(total % 60);
}

} // namespace

TLogicPrayerSettings LogicPrayerSettingsOf(const TLogicPrayerView& controls, const TLogicPrayerSettings& previous)
{
    TLogicPrayerSettings bytes = previous;
    bytes[0] = controls.MethodEnabled ? 1 : 0;
    if (controls.Method == 1 || controls.Method == 2)
        bytes[1] = quint8(controls.Method);
    bytes[2] = quint8(controls.MethodItem + 1);
    // An angle list with nothing chosen keeps the device's angle rather than sending one below the list.
    for (std::size_t i = 0; i < controls.AtanItems.size(); ++i)
        if (controls.AtanItems[i] >= 0)
            bytes[3 + i] = quint8(controls.AtanItems[i] * AngleTenthsPerItem + AngleBase);
    bool isNumber = false;
    // toInt clears isNumber for empty or non-numeric text, and byte 6 then stays as it was.
    const int atan4 = controls.Atan4Text.trimmed().toInt(&isNumber);
    if (isNumber)
        bytes[6] = quint8(atan4);
    bytes[7] = quint8(controls.Asre1);
    bytes[8] = quint8(controls.Aser2);
    bytes[9] = controls.SaveTime ? 1 : 0;
    for (std::size_t i = 0; i < controls.Adjustments.size(); ++i)
        bytes[10 + i] = quint8(controls.Adjustments[i]);
    return bytes;
}

QString LogicTimeZoneText(int hours)
{
    return hours > 0 ? QStringLiteral("+") + TwoDigits(hours)
                     : hours < 0 ? QStringLiteral("-") + TwoDigits(hours) : TwoDigits(0);
}

TLogicCityFields LogicCityFields(double latitude, double longitude, double timeZone)
{
    TLogicCityFields fields;
    SplitDegrees(latitude, fields.LatitudeSign, fields.Latitude, fields.LatitudeMinute);
    SplitDegrees(longitude, fields.LongitudeSign, fields.Longitude, fields.LongitudeMinute);
    // 5.5 hours become 55 tenths: 55 / 10 gives "+05" and the remaining 5 * 6 gives "30".
    const int tenths = int(std::nearbyint(timeZone * 10));
    fields.TimeZoneText = LogicTimeZoneText(tenths / 10);
    fields.TimeZoneMinuteText = TwoDigits(qAbs(tenths % 10) * 6);
    return fields;
}
