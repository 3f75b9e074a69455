// Scene levels as the scene writes carry them: levels in row order, the 512-channel models' percent, relay
// states and the run-time texts of the scene grids.

#include "devices/dimmer/protocol/zanQueLevels.h"

#include <gtest/gtest.h>

namespace test_QueLevels {

namespace {

TEST(QueLevels, TheKthLevelIsTheKthByteOfTheZonesRows)
{
    struct TCase {
        const char* Name;
        std::vector<int> Levels;
        int Rows;
        QByteArray Expected;
    };
    // The byte arrays with zeros in them are given their length, because a plain C string would
    // end at the first zero byte. The row count alone sets the length: one level for three rows
    // gives 07 00 00.
    const TCase cases[] = {
        {"zone 2 of a 12-channel dimmer: its eight rows", {15, 25, 35, 45, 0, 0, 0, 100}, 8,
         QByteArray("\x0F\x19\x23\x2D\x00\x00\x00\x64", 8)},
        {"rows without a level carry 0", {7}, 3, QByteArray("\x07\x00\x00", 3)},
        {"levels beyond the rows are not sent", {1, 2, 3}, 2, QByteArray("\x01\x02", 2)},
        {"scene 0: no levels, all rows off", {}, 4, QByteArray(4, '\0')},
        {"a 512-channel level", {255}, 1, QByteArray(1, char(255))},
        {"no rows", {5}, 0, QByteArray()},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(QueLevelsInRowOrder(c.Levels, c.Rows), c.Expected) << c.Name;
}

TEST(QueLevels, PercentRoundsHalvesToTheEvenNeighbour)
{
    // 50 percent of 255 is 127.5 and goes up to 128, while 30 percent is 76.5 and goes down to 76,
    // both to the even neighbour.
    const std::pair<int, int> percentToLevel[] = {{0, 0}, {50, 128}, {30, 76}, {100, 255}, {1, 3}};
    for (const auto& [percent, level] : percentToLevel)
        EXPECT_EQ(QueLevelOfPercent(percent), level) << percent;
    // On the way back level 1 is 0.39 percent and shows as 0, level 2 is 0.78 percent and shows as
    // 1.
    const std::pair<int, int> levelToPercent[] = {{255, 100}, {128, 50}, {76, 30}, {0, 0}, {1, 0}, {2, 1}};
    for (const auto& [level, percent] : levelToPercent)
        EXPECT_EQ(QueLevelPercentOf(level), percent) << level;
}

TEST(QueLevels, RelayStatesOtherThanOffAndOnLeaveTheRelayUnchanged)
{
    EXPECT_EQ(RelayLevelOfStatus(0), 0);
    EXPECT_EQ(RelayLevelOfStatus(100), 100);
    // 50 stands for unchanged in the result. Even 255, full on a 512-channel model, is no "on" for
    // a relay.
    for (const int other : {30, 50, 255})
        EXPECT_EQ(RelayLevelOfStatus(other), 50) << other;
}

TEST(QueLevels, RunTimeTextsSplitIntoMinuteSecondAndTenth)
{
    // A missing tenth and parts that are no number give 0, blanks around the text are ignored, and
    // 60 minutes stay 60.
    const struct {
        const char* Text;
        int Minute, Second, Tenth;
    } cases[] = {{"1:05.3", 1, 5, 3}, {"60:00", 60, 0, 0}, {" 2:7 ", 2, 7, 0}, {"", 0, 0, 0}, {"x:y.z", 0, 0, 0}};
    for (const auto& c : cases) {
        const TQueTime time = QueTimeOfText(c.Text);
        EXPECT_EQ(time.Minute, c.Minute) << c.Text;
        EXPECT_EQ(time.Second, c.Second) << c.Text;
        EXPECT_EQ(time.Tenth, c.Tenth) << c.Text;
    }
}

} // namespace

} // namespace test_QueLevels
