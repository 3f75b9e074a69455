#pragma once
// The scene window of a touch-screen room with own and outside targets, and its five dialogs on that room.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> TouchScreenSceneViews();
