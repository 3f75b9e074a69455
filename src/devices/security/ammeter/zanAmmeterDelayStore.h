#pragma once
// The meter editor's poll delay, kept in the project (tmpAmmeterDelay.Delay, seconds 1..60). The working tables
// are emptied with every new run, so a missing row is made again with the first delay of a new project.

inline constexpr int AmmeterFirstDelaySeconds = 2;
inline constexpr int AmmeterDelayMinSeconds = 1;
inline constexpr int AmmeterDelayMaxSeconds = 60;

// The stored delay in seconds; a missing row is written with AmmeterFirstDelaySeconds first, and a stored value
// outside 1..60 or no number counts as that first delay.
int ReadAmmeterPollDelay();
// Every row takes the delay (a row is made when there is none). False when it could not be written.
bool SaveAmmeterPollDelay(int seconds);
