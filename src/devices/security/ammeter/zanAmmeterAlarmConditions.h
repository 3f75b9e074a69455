#pragma once
// The voltage-monitoring meter's (899) ranges and alarm conditions as pure values: a phase's range as the meter
// answers it, the range write's limits, and the six conditions of the alarm page (a phase below or above its
// range) with the code the meter numbers them by.

#include <QByteArray>
#include <QString>
#include <optional>

inline constexpr int AmmeterVoltageLowest = 200;
inline constexpr int AmmeterVoltageHighest = 250;
inline constexpr int AmmeterAlarmConditions = 6;
inline constexpr int AmmeterAlarmTargets = 10;

struct TAmmeterVoltageRange {
    bool Enabled = false;
    int Lower = 0;
    int Upper = 0;
};

// A range reply's five bytes [enable, lower high, low, upper high, low]; nothing when fewer came.
std::optional<TAmmeterVoltageRange> AmmeterVoltageRangeOf(const QByteArray& bytes);
// Whether a limit is one the meter supervises (200-250 V).
bool IsAmmeterVoltageLimit(int volts);

// Condition rows 1-6: A below, A above, B below, B above, C below, C above.
struct TAmmeterAlarmCondition {
    int Phase = 0;     // 0 A, 1 B, 2 C
    bool Above = false;
    quint8 Code = 0;   // the meter's condition number: below A/B/C 0/1/2, above A/B/C 3/4/5
};
std::optional<TAmmeterAlarmCondition> AmmeterAlarmConditionOf(int row);
// "<  210 V" or ">  240 V".
QString AmmeterAlarmConditionText(bool above, const QString& limit);

// The output targets to read, first and last counted from 1; nothing unless 1 <= first <= last <= 10.
struct TAmmeterOutputSpan {
    int First = 1;
    int Last = AmmeterAlarmTargets;
};
std::optional<TAmmeterOutputSpan> AmmeterOutputSpanOf(const QString& first, const QString& last);
