// The room-division pages' grids share their width between their columns: with more rows than the grid shows, the
// columns leave the vertical scroll bar its room, so the grid never scrolls sideways.

#include "tests/support/TestEnvironment.h"
#include "devices/room/division/zanDivisionGrids.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QScrollBar>
#include <numeric>

namespace test_DivisionGrids {

namespace {

TEST(DivisionGrids, SharedColumnsNeverMakeTheGridScrollSideways)
{
    const struct {
        std::vector<int> Percents;
        int Rows;
    } cases[] = {
        {{100}, 3},                          // the group list
        {{100}, 40},                         // ... with more groups than it shows
        {{10, 12, 12, 20, 15, 15, 15}, 40},  // the key page's targets
        {{12, 14, 14, 14, 14, 14, 14}, 40},  // the combinations
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Percents.size() << " columns, " << c.Rows << " rows");
        TZanStringGrid grid;
        grid.SetColCount(int(c.Percents.size()) + 1);
        grid.SetRowCount(c.Rows + 1);
        grid.resize(555, 300);
        grid.show();
        ShareDivisionColumns(&grid, c.Percents);
        QApplication::processEvents();
        EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
        // The shares take their parts of what the grid shows beside the fixed column, less a little slack.
        const int room = grid.viewport()->width() - grid.ColWidths(0);
        const int parts = std::accumulate(c.Percents.begin(), c.Percents.end(), 0);
        int used = 0;
        for (int column = 1; column < grid.ColCount(); ++column)
            used += grid.ColWidths(column);
        EXPECT_GE(used, room * parts / 100 - int(c.Percents.size()) - 4);
    }
}

} // namespace

} // namespace test_DivisionGrids
