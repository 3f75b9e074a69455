#pragma once
// The timer window's pages of the day modes and of the days that follow them: modes and points, working day,
// rest days and holidays.

class TfrmEditTouchScreen;

void AddTouchScreenDayPages(TfrmEditTouchScreen& window);
