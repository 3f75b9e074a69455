#pragma once
// The security module editors' pages without the bus: the basic module's after its device page, then the newer
// modules' history log, area and dial-out pages.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> SecurityModuleViews();
