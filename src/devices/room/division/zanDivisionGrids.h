#pragma once
// What the room-division pages do to their string grids: columns by shares of the width, body cells emptied.

#include <vector>

class TZanStringGrid;

// Each column from 1 its share of the width beside the fixed column, never narrower than its title (the grid
// scrolls instead).
void ShareDivisionColumns(TZanStringGrid* grid, const std::vector<int>& percents);
// Every cell outside row 0 and column 0 emptied, without signals.
void ClearDivisionGrid(TZanStringGrid* grid);
