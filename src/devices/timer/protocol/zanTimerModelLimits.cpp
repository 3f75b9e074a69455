/*
 * Decides whether numbers taken from a reply may serve as keys of the working tables. The range
 * checks share one test that includes both ends, so a count is handed over as count - 1. Only
 * channels, days and groups depend on the device type; the other limits hold for every model.
 */
#include "devices/timer/protocol/zanTimerModelLimits.h"

#include "devices/timer/protocol/zanTimerCalendar.h"
#include "foundation/catalogue/zanLookup.h"

namespace {

constexpr int OlderLastGroup = 9999;
constexpr int NewerLastGroup = 3000;
constexpr int OlderModelHolidays = 24;   // the working day and the rest days use fewer numbers

bool IsTimerValueIn(int value, int first, int last)
{
    return value >= first && value <= last;
}

} // namespace

int TimerChannelsOf(quint16 deviceType)
{
    // Without the fallback, a catalogue value of 0 would make the last channel -1 and every
    // channel would be refused.
    const int channels = GetMaxValueFrmDeviceType(deviceType);
    return channels > 0 ? channels : TimerChannelCount;
}

bool IsTimerChannelOf(quint16 deviceType, int channel)
{
    return IsTimerValueIn(channel, 0, TimerChannelsOf(deviceType) - 1);
}

bool IsSixteenSlotTimer(quint16 deviceType)
{
    return deviceType == 103 || deviceType == 104 || deviceType == 105;
}

bool IsTimerGroupOf(quint16 deviceType, int group)
{
    return IsTimerValueIn(group, 0, IsSixteenSlotTimer(deviceType) ? NewerLastGroup : OlderLastGroup);
}

bool IsTimerSeason(int season)
{
    return IsTimerValueIn(season, 0, TimerOlderHolidaySeason);
}

bool IsTimerDayType(int dayType)
{
    return IsTimerValueIn(dayType, TimerDayType::WorkingDay, TimerDayType::Holiday);
}

bool IsTimerDayOf(quint16 deviceType, int day)
{
    // The limit follows the model, not the kind of day: older types take 0 to 23.
    return IsTimerValueIn(day, 0, (IsSixteenSlotTimer(deviceType) ? TimerFeastPositions : OlderModelHolidays) - 1);
}

bool IsTimerMode(int mode)
{
    return IsTimerValueIn(mode, 0, TimerModesPerDay - 1);
}

bool IsTimerSensorGroup(int group)
{
    // Sensor groups count from 1, so the 0 that a missing payload byte reads as is refused.
    return IsTimerValueIn(group, 1, TimerSensorGroupsPerMode);
}

bool IsTimerFeastPosition(int position)
{
    return IsTimerValueIn(position, 0, TimerFeastPositions - 1);
}

bool IsTimerOverDayPosition(int position)
{
    return IsTimerValueIn(position, TimerFirstOverDayPosition, TimerLastOverDayPosition);
}
