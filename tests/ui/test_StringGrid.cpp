/*
 * Checks a table addressed by column, then row, with the fixed row and column counted in, on top
 * of a Qt table that keeps those in its headers. Most checks write in one numbering and read in
 * the other. With one fixed row and column, each Qt index is one lower than the grid's.
 */
#include "ui/grids/zanStringGrid.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace test_StringGrid {

namespace {

TEST(StringGrid, CellsCountTheFixedRowAndColumn)
{
    TZanStringGrid grid;
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    grid.SetColCount(3);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.rowCount(), 3);

    grid.SetCells(0, 0, "No.");
    grid.SetCells(1, 0, "Zone");
    grid.SetCells(0, 1, "1");
    grid.SetCells(2, 3, "Hall");
    EXPECT_EQ(grid.Cells(0, 0), "No.");
    EXPECT_EQ(grid.Cells(1, 0), "Zone");
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "Zone");
    EXPECT_EQ(grid.verticalHeaderItem(0)->text(), "1");
    // Grid column 2, row 3 is Qt row 2, column 1: one less each, and Qt takes the row first.
    EXPECT_EQ(grid.item(2, 1)->text(), "Hall");
    EXPECT_EQ(grid.Cells(2, 3), "Hall");
    EXPECT_EQ(grid.Cells(1, 1), "");
    EXPECT_EQ(grid.verticalHeaderItem(2)->text(), ""); // fixed cells start empty, not numbered

    // Writing outside the grid is ignored, and reading there gives an empty text.
    grid.SetCells(9, 9, "outside");
    EXPECT_EQ(grid.Cells(9, 9), "");
    EXPECT_EQ(grid.Cells(-1, 0), "");

    grid.SetRowCount(2);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.Cells(2, 3), ""); // rows removed take their cells with them
    EXPECT_EQ(grid.Cells(1, 0), "Zone");
}

TEST(StringGrid, ChangingTheFixedCellsKeepsEveryText)
{
    TZanStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    // Each text is its own column and row, so a cell that lands in the wrong place shows up.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            grid.SetCells(c, r, QString("%1%2").arg(c).arg(r));

    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.rowCount(), 3);
    // The grid is never shown, so isVisible would be false in any case; isVisibleTo tells whether
    // the header itself was hidden.
    EXPECT_FALSE(grid.horizontalHeader()->isVisibleTo(&grid));
    EXPECT_EQ(grid.item(0, 0)->text(), "00");
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(grid.Cells(c, r), QString("%1%2").arg(c).arg(r));

    grid.SetFixedRows(1);
    // Row 0 is back in the header while no column is fixed, so header item 1 is grid column 1.
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "10");
    EXPECT_EQ(grid.Cells(2, 2), "22");
}

TEST(StringGrid, CurrentCellAndSizesInGridNumbers)
{
    TZanStringGrid grid;
    grid.SetCol(2);
    grid.SetRow(3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.currentColumn(), 1);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.GridRow(grid.currentRow()), 3);

    grid.SetColWidths(2, 77);
    EXPECT_EQ(grid.columnWidth(1), 77);
    EXPECT_EQ(grid.ColWidths(2), 77);
    // Column 0 is the fixed one, so its width is that of the vertical header.
    grid.SetColWidths(0, 40);
    EXPECT_EQ(grid.verticalHeader()->width(), 40);
    grid.SetRowHeights(1, 30);
    EXPECT_EQ(grid.rowHeight(0), 30);

    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    grid.SetEditing(true);
    EXPECT_NE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

} // namespace

} // namespace test_StringGrid
