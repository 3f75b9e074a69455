#pragma once
// The touch screens' address list with two simulated screens on loopback, the second one selected.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> TouchScreenAddressViews();
