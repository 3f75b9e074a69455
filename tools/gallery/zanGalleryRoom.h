#pragma once
// The room family's windows as they show a device, without the bus.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> AudioViews();
std::vector<TGalleryView> RoomDivisionViews();
std::vector<TGalleryView> AirConditionViews();
std::vector<TGalleryView> CardViews();
std::vector<TGalleryView> CurtainViews();
