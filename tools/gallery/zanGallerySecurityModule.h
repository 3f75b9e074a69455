#pragma once
// The basic security module editor's pages after the device page, without the bus.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> SecurityModuleViews();
