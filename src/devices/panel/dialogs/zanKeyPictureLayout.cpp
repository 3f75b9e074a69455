/*
 * Looks up the four picture heights and button flags of a page in one constant table, without
 * touching any control.
 */
#include "devices/panel/dialogs/zanKeyPictureLayout.h"

TKeyPictureLayout LayoutKeyPictures(int assembledMode)
{
    // Heights by mode, slot 1 to 4 (0: covered by the taller picture above).
    static constexpr std::array<std::array<int, 4>, 8> heights = {{
        {32, 32, 32, 32},
        {64, 0, 32, 32},
        {64, 0, 64, 0},
        {96, 0, 0, 32},
        {128, 0, 0, 0},
        {32, 64, 0, 32},
        {32, 96, 0, 0},
        {32, 32, 64, 0},
    }};
    // Modes outside 0-7, such as -1 or 8, take row 0. Each row sums to 128, four slots of 32.
    const auto& row = heights.at(assembledMode >= 0 && assembledMode < 8 ? std::size_t(assembledMode) : 0);
    TKeyPictureLayout layout;
    for (std::size_t k = 0; k < 4; ++k)
        layout[k] = {.Height = row[k], .ButtonShown = row[k] > 0};
    return layout;
}
