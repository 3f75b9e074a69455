/*
 * Turns a period's bytes into display texts in a fixed order, so a text's position tells what it
 * stands for.
 */
#include "devices/security/ammeter/zanAmmeterPeriodTexts.h"

#include "foundation/text/zanClockText.h"

QStringList AmmeterPeriodTexts(const TAmmeterPeriod& period, const QString& enabledText, const QString& disabledText)
{
    static const QStringList phases{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QStringList texts;
    // A phase byte of 3 or more shows as the sum of the phases.
    texts << (period[6] < phases.size() ? phases[period[6]] : QStringLiteral("ABC之和"));
    texts << ClockText(period[1], period[2]);
    texts << ClockText(period[3], period[4]);
    // Bit 0 is Sunday: 0x41 ticks Sunday and Saturday.
    for (int day = 0; day < AmmeterPeriodWeekdays; ++day)
        texts << ((period[5] >> day & 1) ? QStringLiteral("√") : QStringLiteral("×"));
    texts << ((period[5] & AmmeterPeriodEnabledBit) ? enabledText : disabledText);
    return texts;
}
