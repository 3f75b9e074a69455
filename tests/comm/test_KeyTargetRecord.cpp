// The key-target record of the panels: the run time by function type on a write, and the limits a reply's
// values are held to.
#include "tests/support/TestEnvironment.h"
#include "comm/frames/zanKeyTargetRecord.h"

#include <vector>

namespace test_KeyTargetRecord {

namespace {

// fromHex skips the spaces, so the records below can be grouped by field.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A record is ten bytes: key, function index, type, subnet, device, two parameters, two bytes of
// run time and the last byte. The type decides what the run time bytes mean: 0x55 and 0x59 pack
// minutes * 60 + seconds into one word, 0x67 gives minutes and seconds a byte each, and 0x5D, 0x5F
// and 0x60 write the minutes followed by 0, so their seconds are lost.
TEST(KeyTargetRecord, AWriteCarriesTheRunTimeAsItsFunctionTypeSays)
{
    struct Case {
        const char* name;
        quint8 type;
        quint8 minutes, seconds;
        const char* runTimeBytes;
    };
    // For the words, 1 * 60 + 30 = 90 = 0x005A and 250 * 60 + 59 = 15059 = 0x3AD3.
    const std::vector<Case> cases = {
        {"a scene: seconds, high byte first", 0x55, 1, 30, "005A"},
        {"minutes and seconds apart", 0x67, 1, 30, "011E"},
        {"minutes only, up to 20", 0x5D, 3, 40, "0300"},
        {"minutes only", 0x5F, 7, 9, "0700"},
        {"minutes from 1", 0x60, 200, 1, "C800"},
        {"a long run time", 0x59, 250, 59, "3AD3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray record = EncodeKeyTargetRecord({.Key = 2, .FunIndex = 3, .Type = c.type, .SubNetID = 1,
                                                         .DeviceID = 50, .FirstParameter = 4, .SecondParameter = 5,
                                                         .Minutes = c.minutes, .Seconds = c.seconds, .LastByte = 7});
        const QByteArray type = QByteArray(1, char(c.type)).toHex().toUpper();
        EXPECT_EQ(record.toHex().toUpper(), "0203" + type + "0132" + "04" + "05" + c.runTimeBytes + "07");
    }
}

// A type above the model's limit is stored as 0, not lowered to the limit. Model 604 with the
// capability takes 0x67 but not 0x68, 74 with it stops at 0x5C, and 86 without it stops at 0x58.
// Model 800 takes 0x67 with or without it.
TEST(KeyTargetRecord, TheHighestFunctionTypeGoesByTheModelAndItsCapability)
{
    struct Case {
        quint16 deviceType;
        bool has99KeyObject;
        quint8 replyType, storedType;
    };
    const std::vector<Case> cases = {
        {604, true, 0x58, 0x58}, {604, true, 0x59, 0x59}, {604, true, 0x5F, 0x5F}, {604, true, 0x67, 0x67},
        {604, true, 0x68, 0},    {605, true, 0x60, 0x60}, {2214, true, 0x67, 0x67},
        {74, true, 0x5C, 0x5C},  {74, true, 0x5D, 0},     {74, false, 0x59, 0},
        {86, false, 0x55, 0x55}, {86, false, 0x58, 0x58}, {86, false, 0x59, 0},    {86, false, 0x5A, 0},
        {172, false, 0x70, 0},   {172, false, 0xFF, 0},
        {800, false, 0x59, 0x59}, {800, false, 0x67, 0x67}, {800, false, 0x68, 0}, {800, true, 0x67, 0x67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.deviceType << (c.has99KeyObject ? " with" : " without")
                                        << " 99 key objects, reply type " << int(c.replyType));
        EXPECT_EQ(LimitKeyFunTypeOfReply(c.replyType, c.deviceType, c.has99KeyObject), c.storedType);
        QByteArray record = Hex("0101 00 0132 03 50 005A 00");
        record[2] = char(c.replyType);
        // The result is used without a check because this record has its full length and a run
        // time of only 0x005A, so just the type can be turned down.
        EXPECT_EQ(DecodeKeyTargetReply(record, c.deviceType, c.has99KeyObject)->Type, c.storedType);
    }
}

// Values out of range are replaced and the rest of the record is kept. Minutes of 0 or 251 for
// 0x60, or 21 for 0x5D, become 1 while the seconds stay as sent. A first parameter of 3 for 0x5E,
// or 22 for 0x5F, becomes 0.
TEST(KeyTargetRecord, AReplyIsHeldToTheLimitsOfItsType)
{
    struct Case {
        const char* name;
        const char* record;           // payload of 0xE001 from a panel with 99 key objects
        quint8 type, first, minutes, seconds;
    };
    // 0x0E8D is 3725 = 62 * 60 + 5. In the last case the type becomes 0, but its run time is still
    // read as a word: 0x0100 = 256 s, so 4 minutes 16 seconds.
    const std::vector<Case> cases = {
        {"a run time word of 3725 s", "0102 59 0132 04 05 0E8D", 0x59, 4, 62, 5},
        {"the longest run time a target holds", "0102 59 0132 04 05 3BFF", 0x59, 4, 255, 59},
        {"0x59 with 90 s", "0102 59 0132 04 05 005A", 0x59, 4, 1, 30},
        {"0x60 with minute 0 runs 1 minute", "0102 60 0132 04 05 0009", 0x60, 4, 1, 9},
        {"0x60 with minute 251 runs 1 minute", "0102 60 0132 04 05 FB00", 0x60, 4, 1, 0},
        {"0x60 with minute 250 keeps it", "0102 60 0132 04 05 FA00", 0x60, 4, 250, 0},
        {"0x5D with minute 21 runs 1 minute", "0102 5D 0132 04 05 1503", 0x5D, 4, 1, 3},
        {"0x5D with minute 20 keeps it", "0102 5D 0132 04 05 1403", 0x5D, 4, 20, 3},
        {"0x5E with a first parameter of 3", "0102 5E 0132 03 05 0000", 0x5E, 0, 0, 0},
        {"0x5E with a first parameter of 2", "0102 5E 0132 02 05 0000", 0x5E, 2, 0, 0},
        {"0x5F: minutes, no seconds, parameter up to 21", "0102 5F 0132 16 05 0708", 0x5F, 0, 7, 0},
        {"0x5F: one minute", "0102 5F 0132 04 05 0100", 0x5F, 4, 1, 0},
        {"0x67: minutes and seconds apart", "0102 67 0132 04 05 011E", 0x67, 4, 1, 30},
        {"0x67: 3 minutes 10 seconds", "0102 67 0132 04 05 030A", 0x67, 4, 3, 10},
        {"a type above 0x67 is none, its run time in seconds", "0102 70 0132 04 05 0100", 0, 4, 4, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = DecodeKeyTargetReply(Hex(c.record), 604, true);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->Key, 1);
        EXPECT_EQ(target->FunIndex, 2);
        EXPECT_EQ(target->Type, c.type);
        EXPECT_EQ(target->FirstParameter, c.first);
        EXPECT_EQ(target->Minutes, c.minutes);
        EXPECT_EQ(target->Seconds, c.seconds);
        EXPECT_EQ(target->LastByte, 0) << "a record without byte 9";
    }
    // Nine bytes are the least a record needs. The tenth is optional: it reads as 0 when absent
    // and is kept when sent, as the 03 at the end of this test shows.
    EXPECT_FALSE(DecodeKeyTargetReply(Hex("0102590132040500"), 604, true)) << "one byte short of the run time";
    // More minutes than a target keeps in its byte: a malformed record, nothing of it taken.
    for (const char* record : {"0102 59 0132 04 05 3C00", "0102 55 0132 04 05 D727", "0102 00 0132 04 05 FFFF"}) {
        // 0x3C00 is 15360 s = 256 minutes, one more than a byte holds; cut to a byte it would read
        // as 0. Both decoders refuse it, whereas 0x3BFF, 255 minutes 59 seconds, is accepted
        // above.
        EXPECT_FALSE(DecodeKeyTargetReply(Hex(record), 604, true)) << record;
        EXPECT_FALSE(DecodeKeyTargetRecord(Hex(record))) << record;
    }
    EXPECT_FALSE(DecodeKeyTargetRecord(Hex("0102590132040500")));
    EXPECT_EQ(DecodeKeyTargetReply(Hex("010255013204050000 03"), 2201, false)->LastByte, 3);
}

// The values lie within the limits of the listed types, so a difference can only come from the
// coding: 5 minutes suits 0x5D and 0x60, and a first parameter of 3 suits 0x5F.
TEST(KeyTargetRecord, WhatIsWrittenReadsBackTheSame)
{
    for (quint8 type : {0x00, 0x55, 0x59, 0x5D, 0x5F, 0x60, 0x67, 0x95}) {
        SCOPED_TRACE(int(type));
        // 0x5D, 0x5F and 0x60 are written without seconds, so 6 would come back as 0 and the
        // comparison would fail; they start from 0 instead.
        const TKeyTarget written{.Key = 9, .FunIndex = 8, .Type = type, .SubNetID = 1, .DeviceID = 2,
                                 .FirstParameter = 3, .SecondParameter = 4, .Minutes = 5,
                                 .Seconds = quint8(type == 0x5D || type == 0x5F || type == 0x60 ? 0 : 6), .LastByte = 1};
        // The devices keep whatever they were written; a panel's reply is held to what the model knows.
        EXPECT_EQ(DecodeKeyTargetRecord(EncodeKeyTargetRecord(written)), written);
        // 0x95 is left out here because the reply decoder would turn a type above 0x67 into 0,
        // while the plain decoder above returns it unchanged.
        if (type <= 0x67) {
            EXPECT_EQ(DecodeKeyTargetReply(EncodeKeyTargetRecord(written), 604, true), written);
        }
    }
}

} // namespace

} // namespace test_KeyTargetRecord
