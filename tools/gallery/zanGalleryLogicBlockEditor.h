#pragma once
// The block editor of the graphical logic-table editor with an input of each kind: the fifteen condition panels
// on fixture blocks of a 1104 and a 1106.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> LogicBlockEditorViews();
