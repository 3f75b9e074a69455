#pragma once
// The newer EIB converter window's pages as they show a converter, without the bus.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> EibNewConverterViews();
