#pragma once
// The touch-screen timer's remark dialogs on a mode and a group whose remarks hold a "-", and the timer window's
// modes, working-day, rest-day and holiday pages on a small timer project with a row of each grid chosen.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> TouchScreenTimerDayViews();
