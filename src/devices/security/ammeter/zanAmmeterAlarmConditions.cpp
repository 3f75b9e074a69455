/*
 * Pure conversions without shared state: reply bytes become a voltage range, a row number becomes
 * a condition with its code, and two texts become a target span. Input that does not fit gives
 * nullopt.
 */
#include "devices/security/ammeter/zanAmmeterAlarmConditions.h"

#include "foundation/text/zanConvert.h"

std::optional<TAmmeterVoltageRange> AmmeterVoltageRangeOf(const QByteArray& bytes)
{
    if (bytes.size() < 5)
        return std::nullopt;
    // Without quint8, a signed char would read 0xD2 as -46 instead of 210.
    const auto at = [&bytes](int i) { return int(quint8(bytes[i])); };
    // The high byte comes first: 0x00 0xD2 gives 210 V. The 200-250 V limits are not checked here.
    return TAmmeterVoltageRange{.Enabled = at(0) != 0, .Lower = at(1) * 256 + at(2), .Upper = at(3) * 256 + at(4)};
}

bool IsAmmeterVoltageLimit(int volts)
{
    return volts >= AmmeterVoltageLowest && volts <= AmmeterVoltageHighest;
}

std::optional<TAmmeterAlarmCondition> AmmeterAlarmConditionOf(int row)
{
    if (row < 1 || row > AmmeterAlarmConditions)
        return std::nullopt;
    const int phase = (row - 1) / 2;
    const bool above = (row - 1) % 2 == 1;
    // Row 4 gives phase 3 / 2 = 1 (B), above, and code 1 + 3 = 4.
    return TAmmeterAlarmCondition{.Phase = phase, .Above = above, .Code = quint8(phase + (above ? 3 : 0))};
}

QString AmmeterAlarmConditionText(bool above, const QString& limit)
{
    return (above ? QStringLiteral(">  ") : QStringLiteral("<  ")) + limit + QStringLiteral(" V");
}

std::optional<TAmmeterOutputSpan> AmmeterOutputSpanOf(const QString& first, const QString& last)
{
    const std::optional<int> from = TextToInt(first.trimmed());
    const std::optional<int> to = TextToInt(last.trimmed());
    if (!from || !to || *from < 1 || *to > AmmeterAlarmTargets || *from > *to)
        return std::nullopt;
    return TAmmeterOutputSpan{.First = *from, .Last = *to};
}
