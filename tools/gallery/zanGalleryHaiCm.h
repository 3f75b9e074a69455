#pragma once
// The HAI and CM converter windows as they show a converter, without the bus.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> HaiCmConverterViews();
