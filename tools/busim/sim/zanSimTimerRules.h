#pragma once
// The rule tables of the simulated timers, by topic (zanSimTimerCalendar, zanSimTimerGroups,
// zanSimTimerModes), and the small helpers they share. The items they keep are named in zanSimTimer.h.

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"
#include "tools/busim/sim/zanSimRuleMakers.h"

#include <vector>

// The season under which every model keeps a holiday's days and modes.
constexpr quint8 SimTimerHolidaySeason = 4;

QByteArray SimTimerItem(const TSimDevice& device, const QByteArray& key, const QByteArray& fallback);
QByteArray SimTimerRemarkBytes(const QByteArray& text);   // 20 bytes, padded with spaces

std::vector<TSimRule> SimTimerCalendarRules();
std::vector<TSimRule> SimTimerGroupRules();
std::vector<TSimRule> SimTimerModeRules();
