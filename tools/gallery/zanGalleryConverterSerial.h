#pragma once
// The area-24 converter's serial dialogs and pages as they show a converter's settings, triggers and strings,
// without the bus.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> ConverterSerialViews();
