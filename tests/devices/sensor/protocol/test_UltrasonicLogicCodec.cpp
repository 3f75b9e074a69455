// The ultrasonic sensor's logic blocks on the wire: what a condition block read from a sensor shows after the
// corrections, the write payloads, and the universal switch record.
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "devices/sensor/ultrasonic/zanUltrasonicLogic.h"
#include "comm/frames/zanFrame.h"

#include <gtest/gtest.h>

namespace test_UltrasonicLogicCodec {

namespace {

// Feeds hand-made bytes to the ultrasonic logic codec and compares both directions: stored bytes
// to shown values, and shown values to write payloads. BlockWith supplies condition blocks that
// are zero apart from two valid switch numbers and the bytes a case names, so each case differs
// from a plain block in one respect. The power-on and valid payloads are built from the global
// SensorLogics instead, so their test fills that table first. The switch record is encoded,
// decoded again and then damaged.
TUltrasonicConditionBlock BlockWith(std::initializer_list<std::pair<int, int>> bytes)
{
    TUltrasonicConditionBlock block{};
    // Bytes 15 and 17 hold the two switch numbers, and a 0 there would be corrected when read.
    // They are set before the loop so that a case can still override them, as the one for switch 0
    // does.
    block[15] = block[17] = UltrasonicFirstSwitch;
    for (const auto& [at, value] : bytes)
        block[std::size_t(at)] = quint8(value);
    return block;
}

TEST(UltrasonicLogicCodec, WhatASensorMayHoldIsCorrectedWhenRead)
{
    struct TCase {
        const char* Name;
        TUltrasonicConditionBlock Block;
        // Each case picks the field it checks through a function. The lambdas below convert the
        // field to int, so one table can cover fields of different types.
        std::function<int(const TUltrasonicConditions&)> Field;
        int Shown;
    };
    const auto relation = [](const TUltrasonicConditions& c) { return int(c.Relation); };
    const auto mask = [](const TUltrasonicConditions& c) { return int(c.Mask); };
    const auto delayTrue = [](const TUltrasonicConditions& c) { return int(c.DelayTrue); };
    const auto delayFalse = [](const TUltrasonicConditions& c) { return int(c.DelayFalse); };
    const auto switch1 = [](const TUltrasonicConditions& c) { return int(c.Switch1); };
    const auto switch2 = [](const TUltrasonicConditions& c) { return int(c.Switch2); };
    // Two-byte values have the high byte first. Delay bytes 0x8C, 0xA0 make 140 * 256 + 160 =
    // 36000 seconds, the largest value kept, and 36001 falls back to 0. Mask bytes 0x01, 0xFF make
    // 511, nine bits set, while 0x02, 0x01 make 513, which is above that and reads as 0.
    const TCase cases[] = {
        {"AND", BlockWith({{0, 1}}), relation, 1},
        {"a relation above AND is OR", BlockWith({{0, 2}}), relation, 0},
        {"all nine conditions", BlockWith({{1, 0x01}, {2, 0xFF}}), mask, 0x01FF},
        {"a mask of 512 is none", BlockWith({{1, 0x02}, {2, 0x01}}), mask, 0},
        {"ten hours", BlockWith({{3, 0x8C}, {4, 0xA0}}), delayTrue, 36000},
        {"a second more is none", BlockWith({{3, 0x8C}, {4, 0xA1}}), delayTrue, 0},
        {"the delay before false too", BlockWith({{19, 0xFF}, {20, 0xFF}}), delayFalse, 0},
        {"switch 0 is 201", BlockWith({{15, 0}}), switch1, 201},
        {"switch 248 is kept", BlockWith({{15, 248}}), switch1, 248},
        {"switch 249 is 201", BlockWith({{17, 249}}), switch2, 201},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Field(DecodeUltrasonicConditions(c.Block)), c.Shown);
    }
}

TEST(UltrasonicLogicCodec, ABlockGoesBackAsItIsShown)
{
    // All values lie inside the accepted ranges, for example a first delay of 0x0E10 = 3600
    // seconds, so decoding corrects nothing and encoding must give back identical bytes. A value
    // out of range would come back changed.
    const TUltrasonicConditionBlock block = BlockWith({{0, 1}, {1, 0x01}, {2, 0x03}, {3, 0x0E}, {4, 0x10}, {5, 30},
                                                       {6, 45}, {7, 0x13}, {8, 0x88}, {9, 0x13}, {10, 0x88},
                                                       {11, 1}, {12, 1}, {13, 1}, {15, 210}, {16, 1}, {17, 220},
                                                       {19, 0x00}, {20, 0x41}, {21, 24}, {22, 1}});
    EXPECT_EQ(EncodeUltrasonicConditions(DecodeUltrasonicConditions(block)), block);
    const QByteArray payload = UltrasonicConditionsPayload(7, block);
    ASSERT_EQ(payload.size(), 33);
    EXPECT_EQ(quint8(payload[0]), 7);
    // The block number goes in front and shifts the block by one, so block byte 15, the first
    // switch, is found at 16.
    EXPECT_EQ(quint8(payload[16]), 210);
    EXPECT_EQ(payload.right(9), QByteArray(9, '\0'));
}

TEST(UltrasonicLogicCodec, PowerOnStatesAndValidFlagsGoForAllBlocks)
{
    // SensorLogics is used from index 1, and block 1 goes into payload byte 0. The states run 1,
    // 2, 3, 4, 5, 0 for the first six blocks, so the last of the three zeros expected below is a
    // true 0 and the two before it are the replaced 4 and 5.
    for (int block = 1; block <= SensorLogicBlocks; ++block) {
        SensorLogics[std::size_t(block)].PowerOnState = quint8(block % 6);
        SensorLogics[std::size_t(block)].Valid = quint8(block % 2);
    }
    const QByteArray powerOn = UltrasonicPowerOnPayload(120);
    ASSERT_EQ(powerOn.size(), 25);
    EXPECT_EQ(powerOn.left(6), BytesOf({1, 2, 3, 0, 0, 0})) << "states 4 and 5 go as no action";
    // The 24 state bytes come first and the argument follows them as the last byte.
    EXPECT_EQ(quint8(powerOn[24]), 120);
    const QByteArray valid = UltrasonicValidPayload();
    ASSERT_EQ(valid.size(), 24);
    EXPECT_EQ(valid.left(3), BytesOf({1, 0, 1}));
}

TEST(UltrasonicLogicCodec, TheSwitchRecordTravelsWhole)
{
    const QByteArray payload = UltrasonicSwitchRecordPayload({230, QStringLiteral(" Night "), true, 3600});
    // The layout is 1 number byte, 20 remark bytes, 1 flag and 2 delay bytes, 24 in all. The
    // spaces around the remark are trimmed before it is padded, and 3600 is sent as 0x0E, 0x10.
    EXPECT_EQ(payload, BytesOf({230}) + QByteArray("Night").leftJustified(20, ' ') + BytesOf({1, 0x0E, 0x10}));
    std::array<quint8, 24> buffer{};
    std::copy(payload.begin(), payload.end(), buffer.begin());
    const TUltrasonicSwitchRecord record = DecodeUltrasonicSwitchRecord(buffer);
    EXPECT_EQ(record.Number, 230);
    EXPECT_EQ(record.Remark, "Night");
    EXPECT_TRUE(record.AutoOff);
    EXPECT_EQ(record.OffDelay, 3600);

    // The end is exclusive, so this fills bytes 1 to 20, the remark alone. Byte 21 is the flag set
    // next.
    std::fill(buffer.begin() + 1, buffer.begin() + 21, quint8(0xFF));
    buffer[21] = 2;
    EXPECT_EQ(DecodeUltrasonicSwitchRecord(buffer).Remark, "") << "a remark never written";
    EXPECT_FALSE(DecodeUltrasonicSwitchRecord(buffer).AutoOff) << "only 1 switches off by itself";
    // Three bytes end before the delay at bytes 22 and 23, so the decoder has to check the length
    // before it reads them.
    EXPECT_EQ(DecodeUltrasonicSwitchRecord(std::span<const quint8>(buffer).first(3)).OffDelay, 0)
        << "a short buffer reads as zeros";
}

} // namespace

} // namespace test_UltrasonicLogicCodec
