#pragma once
// The room dialogs with a room "Lobby" and one lamp: renaming it, another icon for the lamp (a curtain icon
// chosen), a new number for a room-list entry; and the download window with a screen's room list.

#include "tools/gallery/lib/zanGallery.h"

std::vector<TGalleryView> TouchScreenRoomViews();
