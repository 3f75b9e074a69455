/*
 * Creates the pages of the timer window and hands them to AddPage, which sorts them into their
 * tabs by role.
 */
#include "touchscreen/timer/unitEditTouchScreenPages.h"

#include "touchscreen/timer/unitEditTouchScreen.h"
#include "touchscreen/timer/unitTimerGroupsPage.h"
#include "touchscreen/timer/unitTimerPositionPage.h"
#include "touchscreen/timer/zanTimerDayPages.h"

void AddTouchScreenTimerPages(TfrmEditTouchScreen& window, QTabWidget* pages)
{
    window.AddPage(new TTimerGroupsPage(window, pages));
    window.AddPage(new TTimerPositionPage(window, pages));
    AddTouchScreenDayPages(window);
}
