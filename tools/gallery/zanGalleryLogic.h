#pragma once
// The logic drawing as the logic-table page shows it and as the graphical editor's canvas shows it, for fixture
// logic numbers of a 1102, a 1104 and a 1106.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryWidgetView> LogicDrawingViews();

// The logic editor on its logic-table page with a 1102's day type, its weekday tree and a drawn logic number; on
// its system page with a 1102's and a 1106's clock and location (the 1106 with its prayer settings), and the
// city panel open.
std::vector<TGalleryView> LogicTableViews();

// The target grid of a 1106's controlled group with a target of each kind and the editors over a channel row;
// the 1106's controlled groups in bulk with remarks and a chosen group's members; the graphical logic-table
// editor with a 1102's logic number drawn and the groups of one of its blocks.
std::vector<TGalleryView> LogicTargetGridViews();
