// The relay channels' wire forms: what a stored record reads as and what a save sends.
#include "devices/sensor/ultrasonic/zanUltrasonicRelays.h"
#include "comm/frames/zanFrame.h"

#include <gtest/gtest.h>
#include <vector>

namespace test_UltrasonicRelays {

namespace {

// Checks decoding alone, without a window or a simulated sensor. A record has to be whole and name
// the channel asked for; otherwise there is no result at all.
TEST(UltrasonicRelayRecord, AStoredRecordReadsWithinTheFieldsRanges)
{
    struct TCase {
        const char* Name;
        std::vector<quint8> Stored;
        quint8 Channel;
        bool Read;
        int On, Off;
    };
    // 0x0E10 is 3600, the largest time kept; 0x0E11 and 0xFFFF are above it and read as 1. A
    // stored 0 stays 0.
    const TCase cases[] = {
        {"3601 s reads as 1", {1, 1, 250, 60, 0x0E, 0x11, 0x0E, 0x10}, 1, true, 1, 3600},
        {"0 stays 0", {2, 0, 0, 0, 0x00, 0x00, 0xFF, 0xFF}, 2, true, 0, 1},
        {"another channel's record", {2, 0, 0, 0, 0, 5, 0, 5}, 1, false, 0, 0},
        {"a short record", {1, 0, 0}, 1, false, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto settings = DecodeUltrasonicRelay(c.Stored, c.Channel);
        ASSERT_EQ(settings.has_value(), c.Read);
        // For a rejected record the On and Off of the table are fillers.
        if (!settings)
            continue;
        EXPECT_EQ(settings->Channel, c.Channel);
        EXPECT_EQ(settings->Cycle, c.Stored[1] != 0);
        EXPECT_EQ(settings->SwitchOnTenths, c.Stored[2]);
        EXPECT_EQ(settings->ProtectionMinutes, c.Stored[3]);
        EXPECT_EQ(settings->CycleOnSeconds, c.On);
        EXPECT_EQ(settings->CycleOffSeconds, c.Off);
    }
}

TEST(UltrasonicRelayRecord, ASaveSendsCycleTimesOfAtLeastOneSecond)
{
    EXPECT_EQ(UltrasonicRelayPayload({2, true, 125, 60, 0, 3600}), BytesOf({2, 1, 125, 60, 0, 1, 0x0E, 0x10}));
    // Values above their range are cut to the maximum: 300 tenths to 250, 70 minutes to 60, 4000 s
    // to 3600, which is 0x0E10.
    EXPECT_EQ(UltrasonicRelayPayload({1, false, 300, 70, 4000, 90}), BytesOf({1, 0, 250, 60, 0x0E, 0x10, 0, 90}));
    // The text is trimmed before it is filled up to 20 bytes.
    EXPECT_EQ(UltrasonicRelayRemarkPayload(1, QStringLiteral(" Fan ")), BytesOf({1}) + QByteArray("Fan").leftJustified(20, ' '));
}

} // namespace

} // namespace test_UltrasonicRelays
