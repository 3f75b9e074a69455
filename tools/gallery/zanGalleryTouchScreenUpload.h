#pragma once
// The touch-screen upload window on each of its pages: a screen on loopback and a room chosen, a few log lines.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> TouchScreenUploadViews();
