/*
 * Spreads the body columns of the room-division grids over the free width and blanks their body
 * cells for the pages.
 */
#include "devices/room/division/zanDivisionGrids.h"

#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanStringGrid.h"

#include <QSignalBlocker>
#include <algorithm>

void ShareDivisionColumns(TZanStringGrid* grid, const std::vector<int>& percents)
{
    const int width = GridColumnsRoom(grid);
    for (std::size_t i = 0; i < percents.size(); ++i) {
        // Shares start at column 1; with 400 pixels of room, 25 percent gives 100, but a title
        // needing 144 wins.
        const int column = int(i) + 1;
        const int title = grid->fontMetrics().horizontalAdvance(grid->Cells(column, 0)) + 24;
        grid->SetColWidths(column, std::max({24, width * percents[i] / 100, title}));
    }
}

void ClearDivisionGrid(TZanStringGrid* grid)
{
    const QSignalBlocker quiet(grid);
    for (int row = 1; row < grid->RowCount(); ++row)
        for (int column = 1; column < grid->ColCount(); ++column)
            grid->SetCells(column, row, QString());
}
