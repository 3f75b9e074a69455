#pragma once
// The touch-screen upload window with a screen on loopback and a room chosen, a few log lines.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> TouchScreenUploadViews();
