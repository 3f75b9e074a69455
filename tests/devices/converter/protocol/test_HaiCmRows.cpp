// What the HAI and CM converter windows show of a converter's values and take back from their grids: the HAI
// command texts, the CM air conditioner's option boxes both ways and the remark's 20-byte check.
#include "devices/converter/eib/zanHaiCmRows.h"

#include <gtest/gtest.h>

namespace test_HaiCmRows {

namespace {

TEST(HaiCmRows, CommandTextsCarryTheLetterOfTheCategoryAndThreeDigits)
{
    const struct {
        quint8 Category;
        int Number;
        const char* Text;
    } cases[] = {
        {HaiUnits, 1, "^A001"},   {HaiUnits, 5, "^A005"},     {HaiUnits, 7, "^A007"},
        {HaiUnits, 42, "^A042"},  {HaiUnits, 192, "^A192"},   {HaiScenes, 1, "^C001"},
        {HaiScenes, 120, "^C120"}, {HaiScenes, 255, "^C255"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HaiCommandText(c.Category, c.Number), QLatin1String(c.Text)) << int(c.Category) << " " << c.Number;
}

// Boxes 0..3 are group A's indexes (grid columns 6..9), 4..7 group B's (columns 10..13).
TEST(HaiCmRows, OptionBoxesFollowTheCountsAndIndexesOfEachGroup)
{
    const struct {
        const char* What;
        TCMSettings Settings;
        TCMOptionBoxes Boxes;
    } cases[] = {
        {"counts 0 tick nothing whatever the indexes",
         {.CountA = 0, .OptionsA = {1, 2, 3, 0}, .CountB = 0, .OptionsB = {3, 2, 1, 0}},
         {}},
        {"count B 1 with index 3 ticks the last box only",
         {.CountB = 1, .OptionsB = {3, 0, 0, 0}},
         {false, false, false, false, false, false, false, true}},
        {"only the first `count` indexes count",
         {.CountA = 2, .OptionsA = {1, 3, 2, 0}},
         {false, true, false, true, false, false, false, false}},
        {"a count above four counts four, an index above three ticks nothing",
         {.CountA = 9, .OptionsA = {0, 7, 2, 255}},
         {true, false, true, false, false, false, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMOptionBoxesOf(c.Settings), c.Boxes) << c.What;
}

TEST(HaiCmRows, TickedBoxesBecomeCountsAndIndexesInBoxOrder)
{
    // Grid columns 7 and 9: group A's indexes 1 and 3, group B empty.
    TCMSettings settings{.CountA = 4, .OptionsA = {3, 3, 3, 3}, .CountB = 2, .OptionsB = {1, 2, 0, 0}};
    SetCMOptions(settings, {false, true, false, true, false, false, false, false});
    EXPECT_EQ(settings.CountA, 2);
    EXPECT_EQ(settings.OptionsA, (std::array<quint8, 4>{1, 3, 0, 0}));
    EXPECT_EQ(settings.CountB, 0);
    EXPECT_EQ(settings.OptionsB, (std::array<quint8, 4>{0, 0, 0, 0}));

    // Every combination of boxes survives the way to the converter's bytes and back.
    for (int mask = 0; mask < 256; ++mask) {
        TCMOptionBoxes boxes{};
        for (int k = 0; k < CMOptionBoxes; ++k)
            boxes[std::size_t(k)] = (mask >> k) & 1;
        TCMSettings s;
        SetCMOptions(s, boxes);
        EXPECT_EQ(CMOptionBoxesOf(s), boxes) << mask;
    }
}

TEST(HaiCmRows, ARemarkFitsInTwentyBytesWithAChineseCharacterTakingTwo)
{
    EXPECT_TRUE(HaiCmRemarkFits(QString()));
    EXPECT_TRUE(HaiCmRemarkFits(QString(20, QLatin1Char('a'))));
    EXPECT_FALSE(HaiCmRemarkFits(QString(21, QLatin1Char('a'))));
    EXPECT_TRUE(HaiCmRemarkFits(QString(10, QChar(0x5BA2))));
    EXPECT_FALSE(HaiCmRemarkFits(QString(10, QChar(0x5BA2)) + QLatin1Char('a')));
}

} // namespace

} // namespace test_HaiCmRows
