#pragma once
// Where the key pictures of one page go on a paged panel's screen: four key slots of 32 rows, stacked; keys the
// page combines (its assembled mode 0-7) share one taller picture in the first slot of the group.

#include <array>

struct TKeyPictureSlot {
    int Height = 0;          // rows; 0 = the slot is part of the group above and hidden
    bool ButtonShown = true; // its send button
};

using TKeyPictureLayout = std::array<TKeyPictureSlot, 4>;

// The slots of an assembled mode; a mode outside 0-7 lays out as mode 0. Every hidden slot hides its send button
// too (the panel would take nothing for it).
TKeyPictureLayout LayoutKeyPictures(int assembledMode);
