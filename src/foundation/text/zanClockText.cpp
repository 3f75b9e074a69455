/*
 * Pads every part with zeros to at least two digits; a longer number is kept whole, and no range
 * is checked.
 */
#include "foundation/text/zanClockText.h"

namespace {

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString ClockText(int hour, int minute)
{
    return TwoDigits(hour) + QLatin1Char(':') + TwoDigits(minute);
}

QString ClockText(int hour, int minute, int second)
{
    return ClockText(hour, minute) + QLatin1Char(':') + TwoDigits(second);
}
