#pragma once
// The panel editor as it shows a large touch panel (type 604: the key page with its page buttons) and an HVAC
// thermostat panel (type 86: the HVAC page), the key-picture dialog of a 604 in assembled mode 2, and the HVAC
// page's dialogs as their models show them.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> PanelViews();
