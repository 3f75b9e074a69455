#pragma once
// The area-24 converter's command and serial string dialogs as they show what a window has read, without the bus.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> ConverterCommandViews();
