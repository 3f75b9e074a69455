// A security item's record composed from what its page shows: what the controls leave open keeps the bytes read.
#include "devices/remote/protocol/zanRemoteSecurityItem.h"

#include <gtest/gtest.h>

namespace test_SecurityItemRecord {

namespace {

// Composes item 1 from several page views over the same bytes read and compares all nine bytes,
// then sends a decoded record back through the composer. Fields a view leaves unset fall back to
// the bytes read, except where another choice rules them out, as a missing delay turns byte 7 into
// 0.
TEST(SecurityItemRecord, WhatTheControlsLeaveOpenKeepsTheBytesRead)
{
    // Levels 5 and delay byte 130 are nonzero here so that keeping them can be told from clearing
    // them. The last byte is 0, yet each expected record ends in 18, so that byte is never carried
    // over.
    const TSecurityItemBuf read = {0, 1, 1, 20, 3, 0, 5, 130, 0};
    struct Case {
        const char* Name;
        TSecurityItemView View;
        TSecurityItemBuf Written;
    };
    const Case cases[] = {
        {"no mode chosen: zone, levels and delay as read",
         {.Enabled = true, .Condition = 0, .SubNetID = 1, .DeviceID = 20, .AreaIndex = 2},
         {0, 1, 1, 20, 3, 0, 5, 130, 18}},
        {"levels with the delay but no delay step chosen",
         {.Enabled = true, .Condition = 1, .SubNetID = 2, .DeviceID = 9, .AreaIndex = 0, .Mode = 1, .Levels = 16,
          .Delay = true},
         {0, 2, 2, 9, 1, 0, 16, 130, 18}},
        {"levels without the delay",
         {.Enabled = true, .Condition = 1, .SubNetID = 2, .DeviceID = 9, .AreaIndex = 0, .Mode = 1, .Levels = 2},
         {0, 2, 2, 9, 1, 0, 2, 0, 18}},
        {"24-hour zone without a type: zone and levels as read, no delay",
         {.Enabled = false, .SubNetID = 1, .DeviceID = 20, .AreaIndex = 2, .Mode = 0},
         {0, 0, 1, 20, 3, 0, 5, 0, 18}},
        {"24-hour current zone",
         {.Enabled = true, .Condition = 0, .SubNetID = 1, .DeviceID = 20, .AreaIndex = 7, .Mode = 0, .ZoneType = 4},
         {0, 1, 1, 20, 8, 16, 0, 0, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ComposeSecurityItem(1, c.View, read), c.Written);
    }
    // What is read shows again as it was written.
    const TSecurityItemView shown = DecodeSecurityItem({0, 2, 1, 20, 3, 0, 5, 132, 18});
    // The base record is all zero, so levels 5 and delay byte 132 can only come from the decoded
    // view.
    EXPECT_EQ(ComposeSecurityItem(1, shown, {}), (TSecurityItemBuf{0, 2, 1, 20, 3, 0, 5, 132, 18}));
}

} // namespace

} // namespace test_SecurityItemRecord
