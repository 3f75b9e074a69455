#pragma once
// The group grids of the SMS control and SMS report pages: column 1 holds the group number of a row and column 2
// its remark, the rows are read from the module as a range of groups, and the group of the current row is the one
// the page shows and writes.

#include <functional>

class TGauge;
class TZanStringGrid;

inline constexpr int GPRSGroupNoCol = 1;
inline constexpr int GPRSGroupRemarkCol = 2;

// The group number in that row of the grid; 0 when the row is no group row or holds no number 1..groups.
int GPRSGroupNoOfRow(const TZanStringGrid* grid, int row, int groups);
// Column 1 picks whole rows (for the copy boxes); the other columns single cells to edit.
void PickGPRSGroupCells(TZanStringGrid* grid, int col);

// The groups first..last read part by part, a group's row shown (showRow(row, group)) once all its parts came,
// the gauge moving from 0 to 100 across every part. A part that did not come (readPart false) ends the range and
// gives false: the rows read before stay. After a whole range the grid has a current group (the first row until
// another was picked). The gauge is hidden when the read ends, either way.
bool ReadGPRSGroupRows(TZanStringGrid* grid, TGauge* gauge, int first, int last, int parts,
                       const std::function<bool(int group, int part)>& readPart,
                       const std::function<void(int row, int group)>& showRow);
