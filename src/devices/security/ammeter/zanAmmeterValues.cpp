/*
 * Builds display texts from raw meter bytes. Voltage, current and power factor join the bytes as
 * decimal digits, while power and energy are assembled into binary numbers and scaled by the rate.
 */
#include "devices/security/ammeter/zanAmmeterValues.h"

#include <QLocale>
#include <cstdlib>

namespace {

constexpr quint8 PowerFactorOne = 0x81;
constexpr quint8 PowerFactorNegative = 0x80;
constexpr qint64 CountsPerKWh = 3200;

QString Num(int value)
{
    return QString::number(value);
}

// The shortest decimal text of a value, as a general number format with 15 significant digits writes it.
QString Shortest(double value)
{
    return QLocale::c().toString(value, 'g', 15);
}

// Widening to unsigned before the shift keeps a high byte of 0x80 or more out of int's sign bit;
// FF FF FF FF gives -1.
qint32 Signed32(const TAmmeterGroup& g)
{
    return qint32(quint32(g[0]) << 24 | quint32(g[1]) << 16 | quint32(g[2]) << 8 | quint32(g[3]));
}

} // namespace

QString AmmeterVoltageText(const TAmmeterGroup& g)
{
    return Num(g[0] << 8 | g[1]) + u'.' + Num(g[2]) + Num(g[3]);
}

QString AmmeterCurrentRawText(const TAmmeterGroup& g)
{
    return Num(g[0]) + u'.' + Num(g[1]) + Num(g[2]) + Num(g[3]);
}

QString AmmeterCurrentText(const TAmmeterGroup& g, qint32 rate)
{
    // Bytes 1, 2, 3, 4 at rate 50 give 1.234 * 50 = "61.7".
    return Shortest(AmmeterCurrentRawText(g).toDouble() * rate);
}

QString AmmeterPowerFactorText(const TAmmeterGroup& g)
{
    if (g[0] == PowerFactorOne)
        return QStringLiteral("1");
    const QString decimals = Num(g[1]) + Num(g[2]) + Num(g[3]);
    if (g[0] == PowerFactorNegative)
        return QStringLiteral("-0.") + decimals;
    return Num(g[0]) + u'.' + decimals;
}

QString AmmeterPowerText(quint8 high, quint8 low, qint32 rate)
{
    return Shortest(double(high << 8 | low) * rate / 1000.0);
}

QString AmmeterEnergyText(const TAmmeterGroup& counter, qint32 rate)
{
    // Multiplying first keeps the fraction: 1600 counts at rate 3 give 4800 / 3200 = 1, not 0.
    return GroupedNumber(qint64(Signed32(counter)) * rate / CountsPerKWh);
}

QString AmmeterPeriodEnergyText(const TAmmeterGroup& counter, qint32 rate)
{
    return GroupedNumber(qint64(Signed32(counter)) * rate * 10 / 32) + QStringLiteral(" w·H");
}

QString AmmeterPhaseLetter(quint8 phase)
{
    return phase <= 2 ? QString(QChar(u'A' + phase)) : QString();
}

QString GroupedNumber(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    // Working from the right keeps earlier positions valid: 1234567 gets commas at 4, then 1. The
    // sign stays out of the grouping.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return value < 0 ? u'-' + digits : digits;
}
