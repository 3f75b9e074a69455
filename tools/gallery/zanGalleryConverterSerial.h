#pragma once
// The area-24 converter's serial dialogs as they show a converter's settings, without the bus.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> ConverterSerialViews();
