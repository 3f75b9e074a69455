#pragma once
// The touch-screen timer window: its groups page with members of several kinds, and its position page with a
// stored position.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> TouchScreenTimerViews();
