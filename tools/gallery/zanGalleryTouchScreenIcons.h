#pragma once
// The touch-screen icon library with an icon chosen (its pictures shown), the add dialog with a kind and count
// chosen, and the order-number dialog with a row's editors open.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> TouchScreenIconViews();
