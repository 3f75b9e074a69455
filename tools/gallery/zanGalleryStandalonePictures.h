#pragma once
// The stand-alone designer's switch-number dialog with the remote of a DVD and of a TV icon beside its grid.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> StandaloneSwitchNumberViews();
