#pragma once
// One tariff period of an energy meter as the application page's period grid shows it: the phase, start and end
// ("h:m" without leading zeros), the seven weekdays from Sunday ("√" or "×") and the enabled text.

#include "devices/security/protocol/zanSecurityState.h"

#include <QStringList>

// Columns 2 to 11 (phase, start, end, Sunday .. Saturday), then the enabled text of column 13.
QStringList AmmeterPeriodTexts(const TAmmeterPeriod& period, const QString& enabledText, const QString& disabledText);
