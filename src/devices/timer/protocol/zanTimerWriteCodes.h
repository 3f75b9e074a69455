#pragma once
// The codes of the timer controllers' writes (zanRequestKind): the clock and location, the calendar of each
// channel, day modes and their content, controlled groups and their members. Registered by RegisterTimerFamily().

void RegisterTimerWriteCodes();
