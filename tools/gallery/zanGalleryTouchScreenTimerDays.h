#pragma once
// The touch-screen timer's remark dialogs on a mode and a group whose remarks hold a "-".

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> TouchScreenTimerDayViews();
