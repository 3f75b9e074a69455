#pragma once
// The timer editor's pages and dialogs as they show a timer, without the bus.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> TimerViews();
