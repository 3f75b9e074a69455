// The security setting of a 12-channel sensor's key: what a record read shows, the record a save sends, and the
// keys' status lines in both languages.
#include "devices/sensor/twelve/zan12SensorSecurityKey.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"

#include <gtest/gtest.h>

namespace test_12SensorSecurityKey {

namespace {

// Checks how a key's record becomes positions of the editor's controls, how those positions are
// written back over the record read, and how status bytes become text lines. Decoder and encoder
// share one layout: status, key, enabled, condition, subnet, device, area, zone kind, arm modes
// and delay at positions 0 to 9. Encoding needs the record read as its base, because some settings
// without a chosen control are carried over from it. Record copies its list to the front of a
// zeroed buffer, so the list must not be longer than that buffer.
TSensorSettingBuf Record(std::initializer_list<quint8> bytes)
{
    TSensorSettingBuf record{};
    std::copy(bytes.begin(), bytes.end(), record.begin());
    return record;
}

TEST(TwelveSensorKeySecurity, ARecordShowsItsLevelArmModesDelayAndZoneKind)
{
    // F8, key 2, enabled, on condition 1, module 1/40, area 3, other level: vacation and night, 2X.
    const T12SensorKeySecurity other = Decode12SensorKeySecurity(Record({0xF8, 2, 0xF8, 1, 1, 40, 3, 0, 0x05, 130}));
    EXPECT_TRUE(other.Enabled);
    EXPECT_EQ(other.ConditionItem, 0);
    EXPECT_EQ(other.SubNetID, "1");
    EXPECT_EQ(other.DeviceID, "40");
    // List items count from 0 and areas from 1, so area 3 is item 2; the encoder adds the 1 again.
    EXPECT_EQ(other.AreaItem, 2);
    // The zone kind at position 7 is 0 here, which selects level 1, where the arm modes and the
    // delay apply. A kind other than 0 selects level 0.
    EXPECT_EQ(other.ZoneLevel, 1);
    EXPECT_EQ(other.ArmModes, 0x05) << "vacation and night";
    EXPECT_TRUE(other.Delay);
    EXPECT_EQ(other.DelayItem, 1) << "2X";

    struct TDelay {
        quint8 Code;
        bool Ticked;
        int Item;
    };
    // A delay is 128 plus exactly one bit, and the item is the number of that bit: 132 is 128 + 4,
    // bit 2, item 2. 131 sets two bits, so it counts as no delay at all.
    for (const TDelay d : {TDelay{129, true, 0}, {130, true, 1}, {132, true, 2}, {131, false, -1}, {0, false, -1}}) {
        SCOPED_TRACE(d.Code);
        const T12SensorKeySecurity delay = Decode12SensorKeySecurity(Record({0xF8, 0, 0xF8, 0, 1, 2, 1, 0, 0x10, d.Code}));
        EXPECT_EQ(delay.Delay, d.Ticked);
        EXPECT_EQ(delay.DelayItem, d.Item);
    }

    // Disabled, any other condition, an area outside 1..8, a 24-hour zone of kind panic.
    const T12SensorKeySecurity zone = Decode12SensorKeySecurity(Record({0xF8, 1, 0xF5, 0, 2, 3, 9, 4, 0, 0}));
    EXPECT_FALSE(zone.Enabled);
    EXPECT_EQ(zone.ConditionItem, 1);
    EXPECT_EQ(zone.AreaItem, -1);
    EXPECT_EQ(zone.ZoneLevel, 0);
    // The kind is one bit as well: 4 is bit 2 and so item 2, while the 3 below sets two bits and
    // matches no item.
    EXPECT_EQ(zone.ZoneKindItem, 2);
    EXPECT_EQ(Decode12SensorKeySecurity(Record({0xF8, 1, 0xF8, 0, 2, 3, 1, 3, 0, 0})).ZoneKindItem, -1)
        << "a kind of two bits has no item";
}

TEST(TwelveSensorKeySecurity, ASaveSetsThePositionsOfTheControlsAndKeepsWhatNoControlShows)
{
    const TSensorSettingBuf read = Record({0xF8, 0, 0xF8, 1, 1, 40, 3, 0, 0x05, 130});
    T12SensorKeySecurity panic;
    panic.Enabled = true;
    panic.ConditionItem = 0;
    panic.SubNetID = " 7";
    panic.DeviceID = "254";
    panic.AreaItem = 7;
    panic.ZoneLevel = 0;
    panic.ZoneKindItem = 2;
    panic.ArmModes = 0x1F;   // boxes of the hidden level are not sent
    // Item 2 goes out as 1 shifted by 2, which is 4, and area item 7 as 8. The arm modes and delay
    // that were read, 0x05 and 130, become 0 because a 24-hour zone has neither. The blank before
    // the 7 does not disturb the subnet.
    EXPECT_EQ(Encode12SensorKeySecurity(read, 2, panic), Record({0xF8, 2, 0xF8, 1, 7, 254, 8, 4, 0, 0}));

    T12SensorKeySecurity levels = panic;
    levels.Enabled = false;
    levels.ConditionItem = 1;
    levels.ZoneLevel = 1;
    levels.ArmModes = 0x12;
    levels.Delay = true;
    levels.DelayItem = 2;
    // Level 1 clears the zone kind and sends delay item 2 as 128 + 4 = 132. Condition item 1 is
    // sent as 0.
    EXPECT_EQ(Encode12SensorKeySecurity(read, 3, levels), Record({0xF8, 3, 0xF5, 0, 7, 254, 8, 0, 0x12, 132}));
    levels.Delay = false;
    EXPECT_EQ(Encode12SensorKeySecurity(read, 3, levels)[9], 0) << "no delay";

    // No zone level chosen: positions 7 to 9 as read; a 24-hour zone without a kind keeps position 7.
    T12SensorKeySecurity none = panic;
    none.ZoneLevel = -1;
    none.ConditionItem = -1;
    // Only positions 7 to 9 survive from the record read. The condition does not: it was 1, and
    // with no item chosen it is written as 0.
    const TSensorSettingBuf kept = Encode12SensorKeySecurity(Record({0xF8, 0, 0xF8, 1, 1, 40, 3, 8, 0x05, 130}), 1, none);
    EXPECT_EQ(kept, Record({0xF8, 1, 0xF8, 0, 7, 254, 8, 8, 0x05, 130}));
    T12SensorKeySecurity noKind = panic;
    noKind.ZoneKindItem = -1;
    EXPECT_EQ(Encode12SensorKeySecurity(Record({0xF8, 0, 0xF8, 1, 1, 40, 3, 16, 1, 129}), 0, noKind)[7], 16);
}

TEST(TwelveSensorKeySecurity, TheStatusLinesNameEachKeysWiringAndStateInBothLanguages)
{
    // The first four bytes are the wiring of keys 1 to 4, the last four their states. Key 4 has
    // wiring 7, which has no name, so its line keeps only the gap and the state.
    const TSensorKeyStatus status{0, 1, 2, 7, 0, 1, 0, 1};
    LanguageType = 1;
    OpenLanguageFile(1);
    EXPECT_EQ(KeyStatusLines(status),
              (QStringList{"Key:1 N.O     Close", "Key:2 N.C     Open", "Key:3 Invalid     Close", "Key:4      Open"}));
    LanguageType = 0;
    OpenLanguageFile(0);
    EXPECT_EQ(KeyStatusLines(status), (QStringList{QStringLiteral("按键：1 以关为条件     当前关闭"),
                                                   QStringLiteral("按键：2 以开为条件     当前打开"),
                                                   QStringLiteral("按键：3 面向无连接     当前关闭"),
                                                   QStringLiteral("按键：4      当前打开")}));
    // Language number and opened file are global, so both go back to 1 for whatever runs next.
    // Failed EXPECT checks do not return early, so this is still reached after one.
    LanguageType = 1;
    OpenLanguageFile(1);
}

} // namespace

} // namespace test_12SensorSecurityKey
