#pragma once
// The logic backup dialog on both its pages, with a day type's logic numbers and a backup file, without the bus.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> BackupViews();
