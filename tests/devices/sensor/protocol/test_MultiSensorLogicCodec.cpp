// The multi-function sensor's logic blocks on the wire: the corrections of what a block read from a sensor may
// hold, the bytes a block goes back as, the range check before a save and the write payloads.
#include "devices/sensor/area30/protocol/zanMultiSensorLogic.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "comm/frames/zanFrame.h"

#include <gtest/gtest.h>

#include <functional>

namespace test_MultiSensorLogicCodec {

namespace {

// Checks the conversion between the bytes of a logic block and the fields of
// TMultiSensorConditions, then the range check, the range lists and the payloads built on them.
// Decoding corrects what is out of range and encoding forces a few bytes, so the two are exact
// inverses only for a block that needs no correction. BlockWith starts from such a block and
// overwrites the listed positions, which must lie inside it. The valid-flag test works
// differently: it fills the global SensorLogics array, from which the payload is built.
TMultiSensorConditionBlock BlockWith(std::initializer_list<std::pair<int, int>> bytes)
{
    TMultiSensorConditionBlock block{};
    block[14] = MultiSensorAirToByte;
    // A switch number of 0 is read as 1, so a zero left here would not survive decoding and
    // encoding.
    block[19] = block[21] = 1;
    for (const auto& [at, value] : bytes)
        block[std::size_t(at)] = quint8(value);
    return block;
}

TEST(MultiSensorLogicCodec, WhatASensorMayHoldIsCorrectedWhenRead)
{
    struct TCase {
        const char* Name;
        TMultiSensorConditionBlock Block;
        // Picks the decoded field to compare, so one table can cover different members; the
        // lambdas cast to int to give them a common type.
        std::function<int(const TMultiSensorConditions&)> Field;
        int Shown;
    };
    const auto relation = [](const TMultiSensorConditions& c) { return int(c.Relation); };
    const auto mask = [](const TMultiSensorConditions& c) { return int(c.Mask); };
    const auto delay = [](const TMultiSensorConditions& c) { return int(c.Delay); };
    const auto switch1 = [](const TMultiSensorConditions& c) { return int(c.Switch1); };
    const auto switch2 = [](const TMultiSensorConditions& c) { return int(c.Switch2); };
    const auto brightnessTo = [](const TMultiSensorConditions& c) { return int(c.BrightnessTo); };
    // Two-byte values have the high byte first: 0x8CA0 is 36000 seconds, ten hours, and 0x1388 is
    // 5000. Values beyond the limit are dropped, not clamped: 36001 seconds become 0, and a mask
    // of 512, one above the nine bits of 0x01FF, becomes 0.
    const TCase cases[] = {
        {"NAND", BlockWith({{0, 3}}), relation, 3},
        {"a relation above NAND is OR", BlockWith({{0, 4}}), relation, 0},
        {"all nine conditions", BlockWith({{1, 0x01}, {2, 0xFF}}), mask, 0x01FF},
        {"a mask of 512 is none", BlockWith({{1, 0x02}, {2, 0x00}}), mask, 0},
        {"ten hours", BlockWith({{3, 0x8C}, {4, 0xA0}}), delay, 36000},
        {"a second more is none", BlockWith({{3, 0x8C}, {4, 0xA1}}), delay, 0},
        {"switch 0 is switch 1", BlockWith({{19, 0}}), switch1, 1},
        {"switch 99 is kept", BlockWith({{21, 99}}), switch2, 99},
        {"brightness is big-endian", BlockWith({{9, 0x13}, {10, 0x88}}), brightnessTo, 5000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Field(DecodeMultiSensorConditions(c.Block)), c.Shown);
    }
}

TEST(MultiSensorLogicCodec, ABlockGoesBackAsItWasRead)
{
    // Each value is within its limits, so decoding has nothing to correct. The mask 0x0197
    // includes 0x0100, the bit of Switch2, but not the one for Air.
    const TMultiSensorConditionBlock block =
        BlockWith({{0, 2}, {1, 0x01}, {2, 0x97}, {3, 0x8C}, {4, 0xA0}, {5, 18}, {6, 27}, {7, 0x0B}, {8, 0xB8},
                   {9, 0x13}, {10, 0x88}, {11, 30}, {12, 80}, {13, 2}, {15, 5}, {16, 60}, {17, 1}, {19, 7},
                   {20, 1}, {21, 42}, {22, 1}});
    const TMultiSensorConditions c = DecodeMultiSensorConditions(block);
    EXPECT_EQ(c.Delay, 36000);
    EXPECT_EQ(c.BrightnessFrom, 3000);
    EXPECT_TRUE(c.Uses(MultiSensorCondition::Switch2));
    EXPECT_FALSE(c.Uses(MultiSensorCondition::Air));
    // Comparing the entire block also shows that the values of conditions left out of the mask are
    // kept.
    EXPECT_EQ(EncodeMultiSensorConditions(c), block);

    // The logic number goes in front, so byte n of the block is byte n + 1 of the payload: the air
    // level to moves from 14 to 15.
    const QByteArray payload = MultiSensorConditionsPayload(9, block);
    ASSERT_EQ(payload.size(), 24);
    EXPECT_EQ(quint8(payload[0]), 9);
    EXPECT_EQ(quint8(payload[15]), 255) << "the air level to";
}

TEST(MultiSensorLogicCodec, EncodingFixesTheAirLevelToAndSwitchZero)
{
    TMultiSensorConditions c;
    c.AirTo = 3;
    c.Switch1 = 0;
    c.Switch2 = 0;
    c.Delay = 39599;   // 10:59:59, the most the edits allow, though a read shows it as none
    const TMultiSensorConditionBlock block = EncodeMultiSensorConditions(c);
    // 39599 is 0x9AAF. Encoding writes it unchanged, since the limit of 36000 seconds is applied
    // by decoding only.
    EXPECT_EQ(block[3], 0x9A);
    EXPECT_EQ(block[4], 0xAF);
    // The 3 set in AirTo is ignored; this byte is fixed.
    EXPECT_EQ(block[14], 255);
    EXPECT_EQ(block[19], 1);
    EXPECT_EQ(block[21], 1);
}

TEST(MultiSensorLogicCodec, UsingAConditionSetsAndClearsItsBitOnly)
{
    TMultiSensorConditions c;
    c.Mask = 0x0600;   // beyond nine conditions: starts again from none
    c.SetUsed(MultiSensorCondition::Gas, true);
    // Without the restart from none, the result would be 0x0610.
    EXPECT_EQ(c.Mask, 0x0010);
    c.SetUsed(MultiSensorCondition::Switch2, true);
    c.SetUsed(MultiSensorCondition::Gas, false);
    EXPECT_EQ(c.Mask, 0x0100);
}

TEST(MultiSensorLogicCodec, TheFirstReversedRangeBlocksTheSave)
{
    TMultiSensorConditions c;
    c.TemperatureTo = 60;
    c.BrightnessTo = 5000;
    c.HumidityFrom = 20;
    c.HumidityTo = 95;
    c.GasTo = 100;
    // No value means that nothing is reversed and the save may go on.
    EXPECT_EQ(FirstReversedRange(c), std::nullopt);
    c.AirFrom = 3;
    c.AirTo = 0;
    EXPECT_EQ(FirstReversedRange(c), std::nullopt) << "the air level has no range";
    c.GasFrom = 101;
    // 101 to 100 is reversed by one and is the only reversed pair so far.
    EXPECT_EQ(FirstReversedRange(c), MultiSensorCondition::Gas);
    c.BrightnessFrom = 3000;
    c.BrightnessTo = 2000;
    // Gas is still reversed at this point, so the answer depends on the order in which the pairs
    // are checked.
    EXPECT_EQ(FirstReversedRange(c), MultiSensorCondition::Brightness) << "checked before gas";
    c.TemperatureFrom = c.TemperatureTo;
    EXPECT_EQ(FirstReversedRange(c), MultiSensorCondition::Brightness) << "an equal pair is a range";
}

TEST(MultiSensorLogicCodec, RangeBytesShowAsTheirValueInTheList)
{
    using C = MultiSensorCondition;
    EXPECT_EQ(MultiSensorRangeItems(C::Humidity).first(), "20");
    EXPECT_EQ(MultiSensorRangeItems(C::Humidity).last(), "95");
    // One item for each number from 0 to 5000, both ends included.
    EXPECT_EQ(MultiSensorRangeItems(C::Brightness).size(), 5001);
    EXPECT_TRUE(MultiSensorRangeItems(C::Air).isEmpty()) << "the air level is a list of texts";
    struct TCase {
        C Condition;
        int Value;
        bool ToList;
        const char* Shown;
    };
    // A value outside the list falls back to the end that suits its side: humidity 10 shows the
    // first item, 20, as a lower limit and the last, 95, as an upper one. In the same way gas 101
    // as an upper limit shows 100, and temperature 61 as a lower one shows 0.
    const TCase cases[] = {
        {C::Temperature, 25, false, "25"}, {C::Humidity, 30, false, "30"}, {C::Humidity, 30, true, "30"},
        {C::Humidity, 10, false, "20"},    {C::Humidity, 10, true, "95"},  {C::Gas, 101, true, "100"},
        {C::Brightness, 5000, true, "5000"}, {C::Temperature, 61, false, "0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Condition) << " value " << c.Value << " to " << c.ToList);
        const int index = MultiSensorRangeIndex(c.Condition, c.Value, c.ToList);
        // QStringList::value gives an empty text for an index outside the list, so a wrong index
        // fails the comparison instead of reading past the end.
        EXPECT_EQ(MultiSensorRangeItems(c.Condition).value(index), c.Shown);
    }
    EXPECT_EQ(MultiSensorRangeIndex(C::Air, 2, false), -1);
}

TEST(MultiSensorLogicCodec, ValidFlagsGoForAllThirtyTwoBlocks)
{
    // Blocks count from 1 in the array but from byte 0 in the payload. Alternating flags would
    // reveal a shift by one: blocks 1, 2 and 3 must give 1, 0, 1.
    for (int block = 1; block <= SensorLogicBlocks; ++block)
        SensorLogics[std::size_t(block)].Valid = quint8(block % 2);
    const QByteArray valid = MultiSensorValidPayload();
    ASSERT_EQ(valid.size(), 32);
    EXPECT_EQ(valid.left(3), BytesOf({1, 0, 1}));
    EXPECT_EQ(valid.right(8), QByteArray(8, '\0')) << "blocks 25..32 are not kept";
    // The remark is trimmed first and then filled with blanks to 20 bytes, behind the one byte of
    // its number.
    EXPECT_EQ(MultiSensorNumberedRemarkPayload(12, QStringLiteral(" Hall ")),
              BytesOf({12}) + QByteArray("Hall").leftJustified(20, ' '));
}

} // namespace

} // namespace test_MultiSensorLogicCodec
