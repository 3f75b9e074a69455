/*
 * Converts point times and time zones between typed values, stored columns and shown texts. The
 * encoders check ranges and return nothing for a bad value, while the decoders take whatever is
 * stored. No state is kept, so the calls may come in any order.
 */
#include "touchscreen/timer/zanTimerCodecs.h"

#include "foundation/database/zanTargetCells.h"

#include <cmath>
#include <cstdlib>

namespace {

bool IsFixedTimeOfDay(int hour, int minute)
{
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
}

} // namespace

std::optional<TStoredPointTime> EncodePointTime(const TPointTime& time)
{
    switch (time.Type) {
    // 254 and 255 lie outside the minutes 0 to 59, so a marked row cannot be taken for a fixed
    // time.
    case TPointTimeType::Type0: return TStoredPointTime{0, MinutePartOfType0};
    case TPointTimeType::Type1: return TStoredPointTime{0, MinutePartOfType1};
    case TPointTimeType::Fixed:
        if (IsFixedTimeOfDay(time.Hour, time.Minute))
            return TStoredPointTime{time.Hour, time.Minute};
        return std::nullopt;
    }
    return std::nullopt;
}

TPointTime DecodePointTime(int hourPart, int minutePart)
{
    if (minutePart == MinutePartOfType0)
        return {TPointTimeType::Type0, 0, 0};
    if (minutePart == MinutePartOfType1)
        return {TPointTimeType::Type1, 0, 0};
    return {TPointTimeType::Fixed, hourPart, minutePart};
}

QString PointTimeText(const TPointTime& time)
{
    if (time.Type != TPointTimeType::Fixed)
        return NotApplicable;
    return QStringLiteral("%1:%2").arg(time.Hour).arg(time.Minute);
}

std::optional<QString> EncodeTimeZone(const TZoneOffset& zone)
{
    if (zone.Hour < MinZoneHour || zone.Hour > MaxZoneHour || zone.Minute < 0 || zone.Minute > 59)
        return std::nullopt;
    // Single precision, as the screen's files have always been written.
    const float hours = float(std::abs(zone.Hour)) + float(zone.Minute) / 60.0f;
    // The sign is applied after hour and minute are joined: -3 and 30 give 3.5, then "-3.50";
    // adding 0.5 to -3 would give -2.5.
    return QString::number(zone.Hour < 0 ? -hours : hours, 'f', 2);   // QString::number keeps the C locale
}

TZoneOffset DecodeTimeZone(const QString& stored)
{
    bool isNumber = false;
    const double value = stored.trimmed().toDouble(&isNumber);   // C locale: '.' is the decimal point
    if (!isNumber)
        return {};
    const QString text = QString::number(value, 'f', 2);
    const qsizetype point = text.indexOf('.');
    const int hour = text.left(point).toInt();
    // Two decimals are enough to recover the minute: 20 minutes are stored as .33, and 0.33 * 60 =
    // 19.8 rounds to 20. The largest fraction, .99, gives 59, so the result does not reach 60.
    const double fraction = QStringLiteral("0.%1").arg(text.mid(point + 1)).toDouble();
    return {hour, int(std::lround(fraction * 60.0))};
}

QString ZoneHourText(int hour)
{
    // Padding the absolute value puts the sign before the zero: -3 gives "03", then "-03".
    const QString digits = QStringLiteral("%1").arg(std::abs(hour), 2, 10, QLatin1Char('0'));
    return hour > 0 ? '+' + digits : hour < 0 ? '-' + digits : digits;
}
