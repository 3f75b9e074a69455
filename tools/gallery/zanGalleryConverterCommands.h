#pragma once
// The area-24 converter's command dialogs as they show the commands a window has read, without the bus.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> ConverterCommandViews();
