#pragma once
// The energy meter's value encodings as its replies carry them, turned into the texts the meter editor shows.
// Pure functions of the bytes and the rate: the reply entry reads the bytes (it has checked the length) and
// hands the texts on. Texts are locale-independent: "." decimal point, "," thousands separator.
//
// Products of a count and the rate are taken in 64 bits: a 32-bit product wraps above about 671 kWh at rate
// 1000 and shows a negative energy.

#include <QString>
#include <QtGlobal>
#include <array>

using TAmmeterGroup = std::array<quint8, 4>;

// Voltage and frequency: bytes 0-1 the integer (high first), bytes 2 and 3 one decimal each ("220.50").
QString AmmeterVoltageText(const TAmmeterGroup& group);
// The current group without the rate: byte 0, a point, bytes 1-3 ("1.234").
QString AmmeterCurrentRawText(const TAmmeterGroup& group);
// The current group read as a number, times the rate, in shortest form ("61.7").
QString AmmeterCurrentText(const TAmmeterGroup& group, qint32 rate);
// Power factor: byte 0 0x81 is "1", 0x80 a negative "-0.bbb", any other v "v.bbb".
QString AmmeterPowerFactorText(const TAmmeterGroup& group);
// A power value (high first) times the rate / 1000, in kW, shortest form.
QString AmmeterPowerText(quint8 high, quint8 low, qint32 rate);
// An energy counter (32-bit signed, 3200 a kWh): count * rate / 3200, truncated toward zero, "#,##0".
QString AmmeterEnergyText(const TAmmeterGroup& counter, qint32 rate);
// A period's energy counter: count * rate * 10 / 32 in W·h, truncated toward zero, "#,##0 w·H".
QString AmmeterPeriodEnergyText(const TAmmeterGroup& counter, qint32 rate);
// The letter of a phase code 0, 1, 2; empty for any other code.
QString AmmeterPhaseLetter(quint8 phase);

// A whole number with "," between the groups of three digits.
QString GroupedNumber(qint64 value);
