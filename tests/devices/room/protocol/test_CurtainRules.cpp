// The curtain window's rules without a window: the pages of each device type, the grid's column widths and the
// check of a minutes/seconds pair.
#include "devices/room/curtain/unitCurtainRules.h"

#include <gtest/gtest.h>

namespace test_CurtainRules {

namespace {

// The auto-run flag matters for one type only: a 117 gets the module page with flag 1 and not with
// 0, while a 112 with flag 1 does without it.
TEST(CurtainRules, EachDeviceTypeGetsItsPagesInTheRulesOrder)
{
    const struct {
        quint16 Type;
        int AutoRun;
        TCurtainPages Pages;
    } cases[] = {
        {701, 0, {.Channels = true, .FreshAir = false, .Relays = true, .ModuleControl = false}},
        {702, 1, {.Channels = true, .FreshAir = false, .Relays = true, .ModuleControl = false}},
        {703, 0, {.Channels = false, .FreshAir = false, .Relays = true, .ModuleControl = false}},
        {109, 0, {.Channels = false, .FreshAir = true, .Relays = false, .ModuleControl = false}},
        {111, 1, {.Channels = false, .FreshAir = true, .Relays = false, .ModuleControl = false}},
        {112, 1, {.Channels = false, .FreshAir = true, .Relays = true, .ModuleControl = false}},
        {117, 0, {.Channels = false, .FreshAir = true, .Relays = true, .ModuleControl = false}},
        {117, 1, {.Channels = false, .FreshAir = true, .Relays = true, .ModuleControl = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Type << " flag " << c.AutoRun);
        const TCurtainPages pages = CurtainPagesOf(c.Type, c.AutoRun);
        EXPECT_EQ(pages.Channels, c.Pages.Channels);
        EXPECT_EQ(pages.FreshAir, c.Pages.FreshAir);
        EXPECT_EQ(pages.ModuleControl, c.Pages.ModuleControl);
        // Relays is compared only for types that have the fresh-air page. The Relays values in the
        // rows for 701, 702 and 703 are therefore not tested.
        if (c.Pages.FreshAir) {
            EXPECT_EQ(pages.Relays, c.Pages.Relays);
        }
    }
}

// Each width is rounded on its own, so the columns need not add up to the grid: for 410 they give
// 409, for 405 exactly 405. The second argument chooses between five columns and three. Rounding
// halves upwards would turn 102 into 103 and 202 into 203.
TEST(CurtainRules, TheGridSharesItsWidthRoundingHalvesToEven)
{
    // 0.25 x 410 = 102.5 -> 102; 0.1 x 410 = 41; 0.2 x 410 = 82.
    EXPECT_EQ(CurtainGridWidths(410, true), (std::vector<int>{41, 82, 82, 102, 102}));
    // 0.5 x 405 = 202.5 -> 202; 0.3 x 405 = 121.5 -> 122; 0.2 x 405 = 81.
    EXPECT_EQ(CurtainGridWidths(405, false), (std::vector<int>{81, 202, 122}));
}

// The limits are tested part by part and then together: 60 minutes and 30 seconds are each in
// range, but make 3630 s, which is TooLong, while 61 minutes is already BadMinutes. An empty field
// counts as 0, and trailing letters as in "1x" make the part invalid.
TEST(CurtainRules, ATimeIsMinutesUpTo60SecondsUpTo59AndAtMostAnHour)
{
    const struct {
        const char* Minutes;
        const char* Seconds;
        TCurtainTimeCheck Check;
    } cases[] = {
        {"0", "0", TCurtainTimeCheck::Good},      {"59", "59", TCurtainTimeCheck::Good},
        {"60", "0", TCurtainTimeCheck::Good},     {"60", "30", TCurtainTimeCheck::TooLong},
        {"61", "0", TCurtainTimeCheck::BadMinutes}, {"-1", "0", TCurtainTimeCheck::BadMinutes},
        {"1x", "0", TCurtainTimeCheck::BadMinutes}, {"5", "60", TCurtainTimeCheck::BadSeconds},
        {"5", "a", TCurtainTimeCheck::BadSeconds}, {"", "", TCurtainTimeCheck::Good},
        {"", "59", TCurtainTimeCheck::Good},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckCurtainTime(QString::fromLatin1(c.Minutes), QString::fromLatin1(c.Seconds)), c.Check)
            << c.Minutes << ":" << c.Seconds;
}

TEST(CurtainRules, TheFreshAirControlValueAndModeTimeTravelAsTheDeviceKeepsThem)
{
    // The mode sits in the high nibble and the state in the low one, so 0x21 is mode 2, state 1.
    EXPECT_EQ(AirControlOf(0x21).Mode, 2);
    EXPECT_EQ(AirControlOf(0x21).State, 1);
    EXPECT_EQ(AirControlValue(2, 1), 0x21);
    // 17 is 0x11, of which only the low nibble 1 is used; with mode 1 that gives 0x11.
    EXPECT_EQ(AirControlValue(1, 17), 0x11) << "the state keeps to its nibble";

    // Minutes: items "1".."10"; seconds: items "3".."127" with bit 7 set.
    const struct {
        bool Seconds;
        // Index is the position in the item list and not the time. Minutes start at 1, so index 3
        // is 4 minutes or 0x04. Seconds start at 3, so index 2 is 5 seconds, and with bit 7 set
        // 0x85. The last seconds item, index 124, is 127 and fills the byte to 0xFF.
        int Index;
        quint8 Byte;
    } cases[] = {{false, 3, 0x04}, {false, 0, 0x01}, {false, 9, 0x0A},
                 {true, 2, 0x85},  {true, 0, 0x83},  {true, 124, 0xFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Byte));
        EXPECT_EQ(AirModeTimeByte({.InSeconds = c.Seconds, .Index = c.Index}), c.Byte);
        // The byte is decoded again, so the two functions have to stay exact inverses: a change to
        // one offset needs the same change in the other.
        const TAirModeTime back = AirModeTimeOf(c.Byte);
        EXPECT_EQ(back.InSeconds, c.Seconds);
        EXPECT_EQ(back.Index, c.Index);
    }
}

} // namespace

} // namespace test_CurtainRules
