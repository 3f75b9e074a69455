#pragma once
// How the switch sensors' action delay is shown and bounded: the motion sensors of the hours group show it as
// hours, minutes and seconds up to 18 hours; every other type in seconds up to an hour.

#include <QtGlobal>

constexpr int MaxSecondsDelay = 3600;
constexpr int MaxHoursGroupDelay = 64800;

// 122, 123, 125-129 and 131-133.
bool ShowsDelayInHours(quint16 type);
