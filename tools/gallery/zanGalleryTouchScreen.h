#pragma once
// The touch-screen room designer with a room open: its picture, three placed objects, one of them selected.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> TouchScreenViews();
