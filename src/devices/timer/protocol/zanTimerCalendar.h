#pragma once
// How a timer controller lays out the calendar of its channels, as its frames and the working tables count it:
// the channels, the seasons of a channel and the rest days of a season, the kinds of day, the modes of a day and
// the sensor groups of a mode, the positions of a channel's holiday and over-day tables, and the year its clock
// counts from.

#include <QtGlobal>

inline constexpr int TimerChannelCount = 12;
inline constexpr int TimerSeasonsPerChannel = 4;
// The season the older models file their holidays under, after the four real ones.
inline constexpr int TimerOlderHolidaySeason = 4;
inline constexpr int TimerRestDaysPerSeason = 3;
inline constexpr int TimerModesPerDay = 12;
inline constexpr int TimerSensorGroupsPerMode = 4;

// The holiday table's positions 0-79 and the over-day table's positions 1-64.
inline constexpr int TimerFeastPositions = 80;
inline constexpr int TimerFirstOverDayPosition = 1;
inline constexpr int TimerLastOverDayPosition = 64;

// The clock's year byte counts from this year.
inline constexpr int TimerYearBase = 2000;

// The kinds of day (DayType in the frames and the working tables).
namespace TimerDayType {
inline constexpr quint8 WorkingDay = 0;
inline constexpr quint8 RestDay = 1;
inline constexpr quint8 Holiday = 2;
} // namespace TimerDayType
