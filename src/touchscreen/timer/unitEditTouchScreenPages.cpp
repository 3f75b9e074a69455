#include "touchscreen/timer/unitEditTouchScreenPages.h"

#include "touchscreen/timer/unitEditTouchScreen.h"
#include "touchscreen/timer/zanTimerDayPages.h"

void AddTouchScreenTimerPages(TfrmEditTouchScreen& window, QTabWidget* pages)
{
    (void)pages;
    AddTouchScreenDayPages(window);
}
