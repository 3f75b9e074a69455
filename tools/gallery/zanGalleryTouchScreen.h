#pragma once
// The touch-screen room designer with a room open: its picture, three placed objects, one of them selected; and
// its menu bar with each of its menus dropped down.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> TouchScreenViews();
// "frmEditImage-menus": the designer's menu bar, and below it the File, Edit, Transfer and Backup menus as they
// drop down.
std::vector<TGalleryWidgetView> TouchScreenMenuViews();
