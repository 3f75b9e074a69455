#pragma once
// The GPRS editor's list pages with a few numbers, without the bus.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> GPRSViews();
std::vector<TGalleryView> AmmeterViews();
