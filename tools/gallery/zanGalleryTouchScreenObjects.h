#pragma once
// The object property dialog on a room with an object of each kind, for all objects and for one, with the
// editors over the lamp's row.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> TouchScreenObjectViews();
