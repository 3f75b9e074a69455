#pragma once
// The stand-alone designer with a room open (icons of several tools, one of them selected in the property grid),
// and its upload and download pages.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> StandaloneDesignerViews();
