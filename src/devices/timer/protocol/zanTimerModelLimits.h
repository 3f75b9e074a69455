#pragma once
// What the working tables of a timer model can hold: the channels of its type, the seasons (the four of the year
// and the holiday season 4), the kinds of day, the days of a kind (the newer models name 80 holidays, one for each
// holiday-table position, the older ones 24), the modes of a day, the sensor groups of a mode, the positions of
// the holiday and over-day tables, and the group numbers the model takes (0-9999 on the older models, 0-3000 on
// the newer ones). A reply naming anything else is not stored.

#include <QtGlobal>

// The channels of a timer type: the catalogue's MaxValue, twelve when the catalogue does not tell.
int TimerChannelsOf(quint16 deviceType);
bool IsTimerChannelOf(quint16 deviceType, int channel);
bool IsTimerGroupOf(quint16 deviceType, int group);
// The types whose modes hold sixteen group slots (103, 104, 105); the others hold three.
bool IsSixteenSlotTimer(quint16 deviceType);

bool IsTimerSeason(int season);
bool IsTimerDayType(int dayType);
bool IsTimerDayOf(quint16 deviceType, int day);
bool IsTimerMode(int mode);
bool IsTimerSensorGroup(int group);
bool IsTimerFeastPosition(int position);
bool IsTimerOverDayPosition(int position);
