/*
 * Creates the modes, working-day, rest-day and holiday pages and hands each to the window's
 * AddPage, with the window itself as the host each page is built on.
 */
#include "touchscreen/timer/zanTimerDayPages.h"

#include "touchscreen/timer/unitEditTouchScreen.h"
#include "touchscreen/timer/unitTimerHolidayPage.h"
#include "touchscreen/timer/unitTimerModesPage.h"
#include "touchscreen/timer/unitTimerRestDayPage.h"
#include "touchscreen/timer/unitTimerWorkingDayPage.h"

void AddTouchScreenDayPages(TfrmEditTouchScreen& window)
{
    window.AddPage(new TTimerModesPage(window));
    window.AddPage(new TTimerWorkingDayPage(window));
    window.AddPage(new TTimerRestDayPage(window));
    window.AddPage(new TTimerHolidayPage(window));
}
