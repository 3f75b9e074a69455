// The sensor reply unit's reply fields of the switch and motion sensors: valid bits, object flags, the
// master/slave row, the ready mode and the security link.
#include "foundation/state/zanTransportState.h"
#include "tests/devices/sensor/protocol/SensorReplyTestSupport.h"

namespace test_SensorReplyFields {

namespace {

using TSensorReplyFields = TSensorReplyTest;

TEST_F(TSensorReplyFields, ValidBitsMapOneSwitchToEachBitLowestFirst)
{
    // Thirteen bytes follow the leading 00, one bit per switch from 200 on. Bit 0 of the first
    // byte is switch 200, and bit 7 of the last is 200 + 12 * 8 + 7 = 303.
    Receive(125, 0xD93F, Hex("00 01 0000000000000000000000 80"));
    EXPECT_TRUE(Seen(0xD93F));
    EXPECT_EQ(SensorTargetValidBit(200), 1);
    EXPECT_EQ(SensorTargetValidBit(303), 1);
    EXPECT_EQ(std::count(SensorTargetValidBits.begin(), SensorTargetValidBits.end(), 1), 2);
}

TEST_F(TSensorReplyFields, ObjectValidFlagsArriveTenAPage)
{
    // The second byte is the page, followed by its ten flags. Flag i of page p lands in slot p *
    // 10 + i + 1, so page 1 covers slots 11 to 20.
    Receive(125, 0xD981, Hex("00 01 FF000100000000000001"));
    EXPECT_TRUE(Seen(0xD981));
    EXPECT_EQ(MainObjValidFlags[11], 1) << "object 10: the first of page 1, 255 stored as 1";
    EXPECT_EQ(MainObjValidFlags[13], 1);
    EXPECT_EQ(MainObjValidFlags[20], 1);
    EXPECT_EQ(MainObjValidFlags[1], 0);
    Receive(125, 0xD981, Hex("00 02 01010101010101010101"));
    EXPECT_TRUE(Seen(0xD981)) << "another page is seen";
    // Ten more ones would have raised the count to 13.
    EXPECT_EQ(std::count(MainObjValidFlags.begin(), MainObjValidFlags.end(), 1), 3) << "but stores nothing";
}

TEST_F(TSensorReplyFields, TheMasterSlaveRowCountsOnlyForTheRowAsked)
{
    // One ExpectFrom serves both frames, so the reply for row 4 must leave the wait for row 5
    // open.
    ExpectFrom(125);
    CurObjNo = 5;
    ReceiveUDPOfSwitchSensor(SensorFrame(125, 0xD95F, Hex("04 01 02 03")), 0xD95F, 0);
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_EQ(MainSubTableRow.SubNetID, 0);
    ReceiveUDPOfSwitchSensor(SensorFrame(125, 0xD95F, Hex("05 01 02 03")), 0xD95F, 0);
    EXPECT_TRUE(Seen(0xD95F));
    EXPECT_EQ((std::vector<int>{MainSubTableRow.Valid, MainSubTableRow.SubNetID, MainSubTableRow.DeviceID}),
              (std::vector<int>{1, 2, 3}));
}

TEST_F(TSensorReplyFields, ReadyModeTimeIsAWordOnlyForTheLongDelayTypes)
{
    // Type 124 reads one byte after the active flag, so the time is 1 and the trailing 02 is
    // ignored.
    Receive(124, 0xD94F, Hex("01 0102"));
    EXPECT_EQ(ReadyModeActive, 1);
    EXPECT_EQ(ReadyModeTime, 1);
    // Type 126 reads the same two bytes as a word, high byte first, which gives 258.
    Receive(126, 0xD94F, Hex("00 0102"));
    EXPECT_EQ(ReadyModeActive, 0);
    EXPECT_EQ(ReadyModeTime, 0x0102);
    Receive(125, 0xD947, Hex("2D"));
    Receive(125, 0xD94B, Hex("80"));
    Receive(125, 0xD931, Hex("02"));
    EXPECT_EQ((std::vector<int>{SensorShortTime, SensorTimeStatus, MotionSensorMode}), (std::vector<int>{45, 128, 2}));
}

TEST_F(TSensorReplyFields, TheSecurityLinkIsKeptWholeAndTheModuleRemarkGoesToRecBuf)
{
    Receive(132, 0xDB07, Hex("000102030400100881"));
    EXPECT_TRUE(Seen(0xDB07));
    // All nine bytes are compared, in the order they arrived, zeros included.
    EXPECT_EQ(std::vector<quint8>(SensorSecurityLink.begin(), SensorSecurityLink.end()),
              (std::vector<quint8>{0, 1, 2, 3, 4, 0, 0x10, 8, 0x81}));
    // With the buffer filled beforehand, the zero expected after the twenty characters must come
    // from the reply's handling. The padding spaces are kept here.
    RecBuf.fill(0xEE);
    Receive(132, 0xDB0B, QByteArray("Alarm zone").leftJustified(20, ' '));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), 21),
              QByteArray("Alarm zone").leftJustified(20, ' ') + '\0');
}

} // namespace

} // namespace test_SensorReplyFields
