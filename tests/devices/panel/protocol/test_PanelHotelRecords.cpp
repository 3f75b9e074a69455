// The records of the door and hotel panels' sheets: identity layouts by type, the hexadecimal boxes, the
// indicator linkage and sensitivity bytes, the card-history query and newest-record rule, record texts.

#include "devices/panel/protocol/zanPanelHotelFrames.h"

#include <array>
#include <gtest/gtest.h>

namespace test_PanelHotelRecords {

namespace {

// Checks the conversions between hotel panel values and their bytes or texts, without a window, a
// database or a bus. Identity builds the input and FrameOf places an encoded record where the
// decoder expects it, so a record can be compared with fixed bytes and also read back. The fixed
// bytes pin the layout, which a round trip alone would not: an encoder and a decoder with the same
// mistake still agree.
THotelIdentity Identity(const QString& name, quint8 building, quint8 floor, quint16 room, bool check)
{
    THotelIdentity identity;
    identity.Name = name;
    identity.Building = building;
    identity.Floor = floor;
    identity.Room = room;
    identity.CardCheck = check;
    return identity;
}

// A reply frame as RecBuf holds it: nine header bytes, then the payload.
std::array<quint8, 40> FrameOf(const QByteArray& payload)
{
    // Zero-filled, so bytes beyond the payload read as 0. With 40 bytes and a header of 9, the
    // payload may have 31 at most.
    std::array<quint8, 40> frame{};
    for (int i = 0; i < payload.size(); ++i)
        frame[std::size_t(9 + i)] = quint8(payload[i]);
    return frame;
}

TEST(PanelHotelRecords, IdentityRecordLayoutByType)
{
    // The name "AB" becomes 41 42 and is filled with zeros to eight bytes; building, floor and the
    // room follow, the room with its high byte first (01 F2). The card check byte stands in front
    // for 3060, at the end for 3064 and is absent for 3061.
    const THotelIdentity identity = Identity(QStringLiteral("AB"), 0x0A, 0x03, 0x01F2, true);
    EXPECT_EQ(HotelIdentityRecord(3061, identity), QByteArray::fromHex("4142000000000000" "0a0301f2"));
    EXPECT_EQ(HotelIdentityRecord(3060, identity), QByteArray::fromHex("01" "4142000000000000" "0a0301f2"));
    EXPECT_EQ(HotelIdentityRecord(3064, identity), QByteArray::fromHex("4142000000000000" "0a0301f2" "01"));
    // An unset check is sent as 00, not left out: without that byte the last one would be 03, the
    // low byte of the room.
    EXPECT_EQ(HotelIdentityRecord(3065, Identity(QStringLiteral("AB"), 1, 2, 3, false)).right(1), QByteArray(1, '\0'));
    // A type without an identity record gives an empty array, not a record of zeros.
    EXPECT_TRUE(HotelIdentityRecord(3056, identity).isEmpty());
}

TEST(PanelHotelRecords, NameIsEightBusBytesNeverHalfACharacter)
{
    // Chinese characters take two bus bytes: the fifth cannot fit whole and is left out.
    const QByteArray record = HotelIdentityRecord(3061, Identity(QStringLiteral("酒店酒店酒"), 0, 0, 0, false));
    // 8 name bytes, building, floor and 2 for the room: the length does not depend on the name.
    EXPECT_EQ(record.size(), 12);
    EXPECT_NE(record.left(8), QByteArray(8, '\0'));
    const auto frame = FrameOf(record);
    // Four characters fill all eight bytes, so the name has to be read without a closing zero.
    EXPECT_EQ(HotelIdentityOfFrame(3061, frame).Name, QStringLiteral("酒店酒店"));
}

TEST(PanelHotelRecords, IdentityReadBackByType)
{
    for (const quint16 type : {3060, 3061, 3064}) {
        SCOPED_TRACE(type);
        // The room's two bytes differ, so swapped bytes would show. Type 3061 carries no check
        // byte and must read back as false.
        const THotelIdentity sent = Identity(QStringLiteral("Inn"), 0x10, 0xFF, 0xABCD, type != 3061);
        const THotelIdentity read = HotelIdentityOfFrame(type, FrameOf(HotelIdentityRecord(type, sent)));
        EXPECT_EQ(read.Name, sent.Name);
        EXPECT_EQ(read.Building, 0x10);
        EXPECT_EQ(read.Floor, 0xFF);
        EXPECT_EQ(read.Room, 0xABCD);
        EXPECT_EQ(read.CardCheck, type != 3061);
    }
}

TEST(PanelHotelRecords, HexBoxes)
{
    EXPECT_EQ(HexText(0x10, 2), QStringLiteral("10"));
    EXPECT_EQ(HexText(0x0A, 2), QStringLiteral("0A"));
    EXPECT_EQ(HexText(0x1F2, 4), QStringLiteral("01F2"));
    // The text is taken as hexadecimal: "10" is 16, the counterpart of HexText above. Lower case
    // is accepted as well.
    EXPECT_EQ(HexValueOf(QStringLiteral("10"), 0xFF), 0x10);
    EXPECT_EQ(HexValueOf(QStringLiteral("1f2"), 0xFFFF), 0x1F2);
    // A building or floor above FF is refused rather than cut to its low byte.
    EXPECT_EQ(HexValueOf(QStringLiteral("100"), 0xFF), std::nullopt);
    // An empty box gives no value instead of 0, so it can be told from a typed zero.
    EXPECT_EQ(HexValueOf(QString(), 0xFF), std::nullopt);
    EXPECT_EQ(HexValueOf(QStringLiteral("G1"), 0xFF), std::nullopt);
}

TEST(PanelHotelRecords, IndicatorLinkageAndSensitivity)
{
    // State 5 goes out as 3, while 0 to 3 pass unchanged. Ahead of the six states stand the number
    // and the on/off flag.
    const std::array<quint8, 6> states = {0, 1, 2, 3, 5, 0};
    EXPECT_EQ(IndicatorLinkageRecord(2, true, states), QByteArray::fromHex("0201" "000102030300"));
    EXPECT_EQ(IndicatorLinkageRecord(6, false, states).left(2), QByteArray::fromHex("0600"));
    // The bytes tested equal 17 * (8 - s): 4 gives 17 * 4 = 68, 1 gives 119 and 7 gives 17, so a
    // higher setting has a lower byte.
    EXPECT_EQ(SensitivityByte(4), 68);
    EXPECT_EQ(SensitivityByte(1), 119);
    EXPECT_EQ(SensitivityByte(7), 17);
    for (int s = 1; s <= 7; ++s)
        EXPECT_EQ(SensitivityOfByte(SensitivityByte(s)), s);
}

TEST(PanelHotelRecords, HistoryQueryInBCD)
{
    // Each decimal digit takes half a byte, and the century is dropped: 5 March 2012 is 12 03 05.
    // The first date starts at 00:00 and the second ends at 23:59, so both days are covered in
    // full.
    EXPECT_EQ(CardHistoryQuery(QDate(2012, 3, 5), QDate(2012, 3, 6)), QByteArray::fromHex("1203050000" "1203062359"));
    // A range that runs backwards is encoded as given, without swapping its ends.
    EXPECT_EQ(CardHistoryQuery(QDate(2099, 12, 31), QDate(2000, 1, 1)), QByteArray::fromHex("9912310000" "0001012359"));
}

TEST(PanelHotelRecords, NewestRecordRule)
{
    // At counter 1 the second argument decides between no record and record 2000; at 15 it makes
    // no difference and the result is the counter less one.
    EXPECT_EQ(NewestCardRecord(1, 0), std::nullopt);
    EXPECT_EQ(NewestCardRecord(1, 0xFFFF), 2000);
    EXPECT_EQ(NewestCardRecord(15, 0), 14);
    EXPECT_EQ(NewestCardRecord(15, 0xFFFF), 14);
    // A counter of 0 wraps to record 0xFFFF, as the panel's 16-bit counter does.
    EXPECT_EQ(NewestCardRecord(0, 0), 0xFFFF);
}

TEST(PanelHotelRecords, RecordTexts)
{
    // Bytes 2 to 4 are the card number, 5 to 9 the time in BCD (0x12 is year 2012, 0x11 month 11),
    // 10 the card type and 11 the door state.
    const std::array<quint8, 12> record = {0, 0, 0x00, 0x1A, 0xFF, 0x12, 0x11, 0x05, 0x09, 0x07, 4, 1};
    const TCardRecordTexts english = CardRecordTexts(record, true);
    EXPECT_EQ(english.CardNumber, QStringLiteral("001AFF"));
    EXPECT_EQ(english.Time, QStringLiteral("2012-11-5 9:7"));
    EXPECT_EQ(english.CardType, QStringLiteral("Purifler"));
    EXPECT_EQ(english.DoorState, QStringLiteral("Open the Door"));
    const TCardRecordTexts chinese = CardRecordTexts(record, false);
    EXPECT_EQ(chinese.CardType, QStringLiteral("清洁卡"));
    EXPECT_EQ(chinese.DoorState, QStringLiteral("开门"));
    std::array<quint8, 12> unknown = record;
    unknown[10] = 7;
    unknown[11] = 2;
    EXPECT_TRUE(CardRecordTexts(unknown, true).CardType.isEmpty());
    EXPECT_TRUE(CardRecordTexts(unknown, true).DoorState.isEmpty());
    // 0 is a known door state, unlike 2, so it must not be treated as missing.
    unknown[11] = 0;
    EXPECT_EQ(CardRecordTexts(unknown, true).DoorState, QStringLiteral("Close the Door"));
}

} // namespace

} // namespace test_PanelHotelRecords
