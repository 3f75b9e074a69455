#pragma once
// The IR editor's sender page as it shows a 306, without the bus.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> RemoteViews();
