#pragma once
// The converter family's windows as they show a device, without the bus.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> Rs485ConverterViews();
std::vector<TGalleryView> EibConverterViews();
std::vector<TGalleryView> Rs485SwitchPageViews();
std::vector<TGalleryView> EditEibViews();
std::vector<TGalleryView> SumSungConverterViews();
