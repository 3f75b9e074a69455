#include "touchscreen/timer/unitEditTouchScreenPages.h"

#include "touchscreen/timer/unitEditTouchScreen.h"

void AddTouchScreenTimerPages(TfrmEditTouchScreen& window, QTabWidget* pages)
{
    (void)window;
    (void)pages;
}
