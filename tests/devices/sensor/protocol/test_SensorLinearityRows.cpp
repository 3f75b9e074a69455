// The linear sensor editor's rules that need no window: the level range of each block and the objects a block's
// read deals with by device type and the range typed.
#include "devices/sensor/linear/zanSensorLinearityRows.h"

#include <gtest/gtest.h>

namespace test_SensorLinearityRows {

namespace {

TEST(LinearSensorRows, BlockRangesEndBelowTheNextStartAndAtTheMaximum)
{
    const std::array<quint16, LinearBlockCount> starts{0, 100, 200, 300, 400, 500, 600, 700};
    EXPECT_EQ(LinearBlockRanges(starts, 20000),
              (QStringList{"0-99", "100-199", "200-299", "300-399", "400-499", "500-599", "600-699", "700-20000"}));
}

TEST(LinearSensorRows, ObjectsReadByTypeAndRange)
{
    using R = std::optional<std::pair<int, int>>;
    struct Case {
        quint16 type;
        const char* from;
        const char* to;
        R expected;
    };
    const Case cases[] = {
        {81, "5", "3", R{{0, 7}}},   // eight fixed objects whatever is typed
        {91, "", "", R{{0, 7}}},
        {97, "3", "5", R{{2, 4}}},
        {97, "1", "99", R{{0, 98}}},
        {97, "5", "3", std::nullopt},
        {97, "0", "5", std::nullopt},
        {97, "1", "100", std::nullopt},
        {97, "N/A", "5", std::nullopt},
        {97, "", "5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2-%3").arg(c.type).arg(c.from, c.to).toStdString());
        EXPECT_EQ(LinearObjectsToRead(c.type, QString::fromLatin1(c.from), QString::fromLatin1(c.to)), c.expected);
    }
}

} // namespace

} // namespace test_SensorLinearityRows
