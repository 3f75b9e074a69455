// The switch sensors' security record: what a reported record shows, and the nine bytes a save sends.
#include "devices/sensor/protocol/zanSensorSecurityRecord.h"

#include <gtest/gtest.h>
#include <vector>

namespace test_SensorSecurityRecord {

namespace {

// Taking a vector lets the tests write a record as a braced list, of any length, which is how the
// cut-short record is made.
TSensorSecurity Decode(std::vector<quint8> record)
{
    return DecodeSensorSecurity(record);
}

TEST(SensorSecurityRecord, ShowsTheModeTheLevelsAndTheDelayOfAReport)
{
    // Area 4 becomes item 3, as items count from 0. The delay byte 0x82 gives item 1 with the
    // delay on.
    const TSensorSecurity levels = Decode({3, 2, 1, 40, 4, 0, 0x05, 0x82, 18});
    EXPECT_TRUE(levels.Enabled);
    EXPECT_EQ(levels.SubNetID, 1);
    EXPECT_EQ(levels.DeviceID, 40);
    EXPECT_EQ(levels.AreaItem, 3);
    EXPECT_EQ(levels.Mode, 1);
    EXPECT_EQ(levels.Levels, 0x05) << "vacation and night";
    EXPECT_TRUE(levels.Delay);
    EXPECT_EQ(levels.DelayItem, 1) << "2X";

    // 0x83 differs from the byte above by one bit and no longer counts as a delay.
    const TSensorSecurity oddDelay = Decode({3, 0, 1, 40, 1, 0, 0x10, 0x83, 18});
    EXPECT_FALSE(oddDelay.Enabled);
    EXPECT_FALSE(oddDelay.Delay);

    const TSensorSecurity zone = Decode({3, 0, 1, 40, 9, 4, 0, 0, 18});
    EXPECT_EQ(zone.Mode, 0);
    EXPECT_EQ(zone.ZoneKindItem, 2) << "panic";
    EXPECT_EQ(zone.AreaItem, -1) << "no area 9";
    // The kind is one bit per choice: 4 alone is item 2, but 3 sets the bits 1 and 2 together.
    EXPECT_EQ(Decode({3, 0, 1, 40, 1, 3, 0, 0, 18}).ZoneKindItem, -1) << "two kinds at once name none";

    // A record cut short reads as zeros behind its end.
    const TSensorSecurity cut = Decode({3, 1});
    EXPECT_TRUE(cut.Enabled);
    EXPECT_EQ(cut.Mode, 0);
    EXPECT_EQ(cut.ZoneKindItem, -1);
}

TEST(SensorSecurityRecord, SavesTheBytesOfTheChosenMode)
{
    TSensorSecurity gas;
    gas.SubNetID = 1;
    gas.DeviceID = 40;
    gas.AreaItem = 0;
    gas.Mode = 0;
    gas.ZoneKindItem = 1;
    gas.Levels = 0x1F;   // not sent in mode 0
    gas.Delay = true;
    gas.DelayItem = 2;
    // Area item 0 goes out as 1 and kind item 1 as 2. The level and delay bytes are 0 although
    // both were set, because mode 0 leaves them out.
    EXPECT_EQ(EncodeSensorSecurity(gas), QByteArray::fromHex("030001280102000012"));

    TSensorSecurity levels = gas;
    levels.Enabled = true;
    levels.Mode = 1;
    levels.Levels = 0x05;
    // In mode 1 it is the other way round: the kind byte is 0 although item 1 is still chosen, the
    // levels go out as 05 and delay item 2 as 0x84.
    EXPECT_EQ(EncodeSensorSecurity(levels), QByteArray::fromHex("030201280100058412"));
    levels.Delay = false;
    // Switching the delay off clears the whole byte, though DelayItem is still 2.
    EXPECT_EQ(EncodeSensorSecurity(levels).at(7), 0);

    // What is saved reads back as it was chosen.
    const QByteArray saved = EncodeSensorSecurity(levels);
    // The span only points into the saved bytes, so they must stay alive during the call. The cast
    // is needed because QByteArray holds char.
    const TSensorSecurity back = DecodeSensorSecurity(
        std::span<const quint8>(reinterpret_cast<const quint8*>(saved.constData()), std::size_t(saved.size())));
    EXPECT_TRUE(back.Enabled);
    EXPECT_EQ(back.AreaItem, 0);
    EXPECT_EQ(back.Mode, 1);
    EXPECT_EQ(back.Levels, 0x05);
}

} // namespace

} // namespace test_SensorSecurityRecord
