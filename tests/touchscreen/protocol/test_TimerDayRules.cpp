// The day pages' rules without a window: list texts and their numbers, holiday dates, the duplicate weekday or
// date that blocks a save, and a point's time read from its cells or after a change of its type.

#include "tests/support/QStringPrinting.h"
#include "touchscreen/timer/zanTimerDayRules.h"

#include <gtest/gtest.h>

namespace test_TimerDayRules {

namespace {

// Checks the rules of the timer's day pages as functions from cell texts to values, with no window
// or database involved. List texts join a number and a remark with a dash and are split again at
// the first one. Holiday dates and point times are parsed from their cells, and an unusable text
// gives an empty optional instead of a default. A search for equal texts returns the two rows that
// clash.
TEST(TimerDayRules, ListTextsGiveTheNumberBeforeTheFirstDash)
{
    EXPECT_EQ(ListItemText(3, QStringLiteral("Office-East")), QStringLiteral("3-Office-East"));
    // The text before the first dash must be a number above 0, and the dash itself may be missing.
    // "-3" has nothing before its dash, so it is no number rather than a negative one.
    const struct {
        const char* text;
        std::optional<int> number;
    } cases[] = {{"3-Office", 3}, {"12-Office-East", 12}, {"7-", 7}, {"7", 7},
                 {"", std::nullopt}, {"-3", std::nullopt}, {"x-3", std::nullopt}, {"0-None", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ListItemNumber(QLatin1String(c.text)), c.number) << c.text;
    // The remark is everything after the first dash, so dashes inside a remark survive the round
    // trip.
    EXPECT_EQ(ListItemRemark(QStringLiteral("12-Office-East")), QStringLiteral("Office-East"));
    EXPECT_EQ(ListItemRemark(QStringLiteral("12-")), QString());
}

TEST(TimerDayRules, HolidayDatesAreMonthDashDayWithoutAMonthLengthCheck)
{
    // Month and day are checked on their own, 1 to 12 and 1 to 31. "31-2" fails because the month
    // comes first, and "3-1-2" because there must be two parts.
    const struct {
        const char* text;
        std::optional<THolidayDate> date;
    } cases[] = {
        // 31 February is kept: the screen's own calendar decides what it does with it.
        {"3-1", THolidayDate{3, 1}},   {"31-2", std::nullopt},        {"2-31", THolidayDate{2, 31}},
        {"12-25", THolidayDate{12, 25}}, {"13-1", std::nullopt},      {"0-5", std::nullopt},
        {"1-32", std::nullopt},          {"1-0", std::nullopt},       {"", std::nullopt},
        {"3-1-2", std::nullopt},         {"3", std::nullopt},         {"a-b", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseHolidayDate(QLatin1String(c.text)), c.date) << c.text;
        if (c.date) {
            // An accepted date must be written back exactly as typed, which also shows that
            // neither part is padded with zeros.
            EXPECT_EQ(HolidayDateText(*c.date), QLatin1String(c.text));
        }
    }
}

TEST(TimerDayRules, TheFirstTwoEqualTextsAreFoundAndEmptyOnesNeverClash)
{
    using Pair = std::optional<std::pair<int, int>>;
    // The pair holds the indexes of both rows, counted from 0. With two clashes the one whose
    // first row comes earliest wins: for "3-1", "5-1", "5-1", "3-1" the answer is 0 and 3, not the
    // neighbours 1 and 2. Blank texts are passed over, so unfilled rows do not block a save.
    const struct {
        QStringList texts;
        Pair same;
    } cases[] = {
        {{}, std::nullopt},
        {{"Sunday"}, std::nullopt},
        {{"Sunday", "Saturday", "Monday"}, std::nullopt},
        {{"Sunday", "Saturday", "Sunday"}, Pair({0, 2})},
        {{"3-1", "5-1", "5-1", "3-1"}, Pair({0, 3})},
        {{"", "", "Saturday"}, std::nullopt},
        {{"", "Saturday", "", "Saturday"}, Pair({1, 3})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstSameText(c.texts), c.same) << c.texts.join('|').toStdString();
}

TEST(TimerDayRules, APointsTimeComesFromItsTypeAndTimeCells)
{
    using T = TPointTimeType;
    // Index 2 is the fixed type, and only there does the time text count, so "N/A" or 24:0 gives
    // no time. For the other indexes the text is ignored and the time is set to 0:0, even when the
    // cell still shows 7:5.
    const struct {
        int typeIndex;
        const char* timeText;
        std::optional<TPointTime> time;
    } cases[] = {
        {2, "7:5", TPointTime{T::Fixed, 7, 5}},
        {2, "23:59", TPointTime{T::Fixed, 23, 59}},
        {2, "0:0", TPointTime{T::Fixed, 0, 0}},
        {2, "24:0", std::nullopt},
        {2, "7:60", std::nullopt},
        {2, "N/A", std::nullopt},
        {2, "", std::nullopt},
        {1, "7:5", TPointTime{T::Type1, 0, 0}},
        {0, "N/A", TPointTime{T::Type0, 0, 0}},
        {-1, "7:5", TPointTime{T::Type0, 0, 0}},   // a type text not in the list is saved as type 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointTimeFromCells(c.typeIndex, QLatin1String(c.timeText)), c.time)
            << c.typeIndex << " " << c.timeText;
}

TEST(TimerDayRules, ATypeChangeShowsNAOrKeepsTheFixedTime)
{
    using T = TPointTimeType;
    // The two screen types show N/A whatever stood in the cell. Changing to the fixed type keeps a
    // readable time and otherwise starts at 0:0, so the cell can be parsed afterwards.
    const struct {
        T type;
        const char* shown;
        const char* after;
    } cases[] = {{T::Type0, "7:5", "N/A"}, {T::Type1, "N/A", "N/A"}, {T::Fixed, "N/A", "0:0"},
                 {T::Fixed, "7:5", "7:5"},  {T::Fixed, "", "0:0"}};
    for (const auto& c : cases)
        EXPECT_EQ(TimeTextAfterTypeChange(c.type, QLatin1String(c.shown)), QLatin1String(c.after)) << c.shown;
}

} // namespace

} // namespace test_TimerDayRules
