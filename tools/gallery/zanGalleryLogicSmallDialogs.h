#pragma once
// The small logic dialogs with fixture records: the link-line dialog over a 1106's end block with a linked input
// (its release box shown) and a 1102's, the block remark dialog of a 1106 (with its output remark) and a 1104, the object states of a 1104 with
// the lists laid over a row, and the logic number of a 1104's weekday.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> LogicSmallDialogViews();
