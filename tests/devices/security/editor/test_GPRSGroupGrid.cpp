// A range of groups read into the SMS pages' grid: the rows that came stay, and the gauge goes away however the
// read ends.
#include "devices/security/gprs/unitGPRSGroupGrid.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace test_GPRSGroupGrid {

namespace {

struct TRangeCase {
    const char* Name;
    int FailingRead;   // the read (counted from 0) that does not come; -1: every part comes
    bool Read;
    std::vector<int> ShownGroups;
};

TEST(GPRSGroupGrid, TheGaugeIsHiddenWhetherTheRangeIsReadOrAPartFails)
{
    const TRangeCase cases[] = {
        {"whole range", -1, true, {3, 4, 5}},
        {"second group's last part missing", 3, false, {3}},
        {"first part missing", 0, false, {}},
    };
    for (const TRangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget window;
        TZanStringGrid grid(&window);
        TGauge gauge(&window);
        window.show();
        int reads = 0;
        std::vector<int> shown;
        const bool read = ReadGPRSGroupRows(
            &grid, &gauge, 3, 5, 2,
            [&](int, int) {
                EXPECT_TRUE(gauge.isVisible()) << "the gauge shows while the parts come";
                return reads++ != c.FailingRead;
            },
            [&](int, int group) { shown.push_back(group); });
        EXPECT_EQ(read, c.Read);
        EXPECT_EQ(shown, c.ShownGroups);
        EXPECT_FALSE(gauge.isVisible());
    }
}

} // namespace

} // namespace test_GPRSGroupGrid
