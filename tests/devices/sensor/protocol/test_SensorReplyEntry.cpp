// ReceiveUDPOfSwitchSensor as a whole: which frames it takes, what each confirmation does with its status, and
// that a frame cut one byte short of what its code reads stores and releases nothing.
#include "tests/devices/sensor/protocol/SensorReplyTestSupport.h"

namespace test_SensorReplyEntry {

namespace {

using TSensorReplyEntry = TSensorReplyTest;

TEST_F(TSensorReplyEntry, IsRegisteredForTheThreeAreasWithTheWatchingWindowsAfterIt)
{
    for (int area : {8, 15, 16}) {
        const TRegisteredReplyEntry* entry = FindReplyEntry(area);
        ASSERT_NE(entry, nullptr) << area;
        EXPECT_EQ(entry->After, TAfterReplyEntry::WatchingWindows)
            << "the universal switch tool still sees area " << area << ", the on-line list does not";
    }
}

struct TStatusCase {
    quint16 Type;
    quint16 Op;
    const char* Payload;
    bool IsSeen;
    bool Refused;
    quint16 Context = 0;
};

TEST_F(TSensorReplyEntry, EachConfirmationIsSeenOrRefusedAsItsStatusSays)
{
    CurSensorBlockNo = 3;
    const TStatusCase cases[] = {
        // status p0: 0xF8 seen, 0xF5 refused, anything else nothing
        {125, 0xD82B, "F8", true, false}, {125, 0xD82B, "F5", false, true}, {125, 0xD82B, "01", false, false},
        {114, 0xD935, "F5", false, true},  {91, 0xD817, "F8", true, false}, {91, 0xD817, "F5", false, true},
        {91, 0xD823, "F5", false, true},
        // strict status p0: anything but 0xF8 refused
        {114, 0x0127, "F8", true, false}, {114, 0x0127, "01", false, true}, {113, 0xE0E3, "00", false, true},
        // the plain confirmations count 0xF8 only
        {80, 0x0011, "F8", true, false}, {80, 0x0011, "F5", false, false},
        // the block record's status follows the five bytes written, the target record's its seven or ten
        {125, 0xD809, "0102030405F8", true, false}, {125, 0xD809, "F8", false, false},
        {81, 0xD80B, "01020304050607F8", true, false}, {80, 0xD80B, "01020304050607F5", false, true},
        {96, 0xD80B, "01020304050607F8", false, false}, {96, 0xD80B, "01020304050607080910F8", true, false},
        {125, 0xDB09, "00F8", true, false}, {125, 0xDB09, "F5F5", false, true},
        // the universal switch write counts when it echoes the switch asked
        {125, 0xE01D, "03", true, false}, {125, 0xE01D, "04", false, false},
        // codes that carry nothing
        {125, 0xD80D, "", true, false}, {114, 0xD233, "", true, false},
        // the switch-type and mode writes: confirmed by their code unless the device says 0xF5
        {114, 0xD208, "F8", true, false}, {113, 0xD208, "F5", false, true}, {116, 0xD233, "F5", false, true},
        {93, 0xD208, "01", true, false},
        // 0xD21F only hands its echo to the waiting write
        {114, 0xD21F, "F8010203", false, false},
        // the analog limits: 116 carries a status, 94 none, other types are not read
        {116, 0xD933, "F5", false, true}, {94, 0xD933, "01F80A14", true, false}, {95, 0xD933, "F8", false, false},
        // a remark read's reply outside its context is only seen
        {114, 0xD211, "", true, false},
        {125, 0x1234, "F8", false, false},
    };
    for (const TStatusCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.Type).arg(c.Op, 4, 16).arg(c.Payload).toStdString());
        Receive(c.Type, c.Op, Hex(c.Payload), c.Context);
        EXPECT_EQ(Seen(c.Op), c.IsSeen);
        EXPECT_EQ(IsReplyFail, c.Refused);
    }
}

TEST_F(TSensorReplyEntry, OnlyTheDeviceAskedIsHeardEvenForPlainConfirmations)
{
    List(91);
    List(81);
    for (quint16 op : {0x0011, 0xF002, 0xD817, 0xD81F, 0xD823}) {
        ExpectFrom(91);
        ReceiveUDPOfSwitchSensor(SensorFrame(81, op, Hex("F8")), op, 0);
        EXPECT_EQ(LastReplyCommand, -1) << "a stray 0xF8 from another device must not confirm " << op;
    }
    ExpectFrom(91);
    ReceiveUDPOfSwitchSensor(SensorFrame(81, 0xD81B, Hex("1234")), 0xD81B, 0);
    EXPECT_EQ(Rows("select MaxLevel from tmpDevice where MaxLevel is not null"), QStringList());
}

struct TFullFrame {
    quint16 Type;
    quint16 Op;
    const char* Payload;
    quint16 Context = 0;
};

// Every code that reads payload bytes, each with the shortest frame it takes; cut one byte shorter, nothing may
// happen at all.
TEST_F(TSensorReplyEntry, AFrameCutOneByteShortStoresAndReleasesNothing)
{
    for (quint16 type : {80, 81, 91, 94, 114, 116, 122, 124, 125})
        List(type);
    CurObjNo = 1;
    CurSubObjNo = 2;
    // Rows the analog-limit reply only updates.
    ExecSQL("insert into tmp12SensorOnOffInfo (DIndex, OnOffID, Status) select DIndex, 1, 2 from tmpDevice");
    const TFullFrame cases[] = {
        {91, 0xD801, "000102"},
        {125, 0xD809, "0102030405F8"},
        {80, 0xD80B, "01020304050607F8"},
        {125, 0xD80B, "01020304050607080910F8"},
        {80, 0xD813, "0100"},
        {91, 0xD813, "0100000102"},
        {122, 0xD815, "010102010940320000 00"},
        {80, 0xD815, "01010201094032"},
        {91, 0xD817, "F8"},
        {125, 0xD819, "0FA0"},
        {91, 0xD81B, "1234"},
        {91, 0xD821, "05"},
        {125, 0xD825, "0FA0"},
        {125, 0xD829, "05"},
        {125, 0xD82B, "F8"},
        {125, 0xD82D, "01"},
        {91, 0xD831, "3C"},
        {125, 0xD931, "01"},
        {125, 0xD93F, "00 0102030405060708090A0B0C0D"},
        {125, 0xD945, "05"},
        {125, 0xD94B, "80"},
        {124, 0xD94F, "0105"},
        {125, 0xD94F, "010102"},
        {125, 0xD95F, "01010203"},
        {125, 0xD981, "000101010101010101010101"},
        {125, 0xDB01, "00000001"},
        {125, 0xDB05, "000102030405060708"},
        {125, 0xDB09, "00F8"},
        {125, 0xE019, "C8FF"},
        {125, 0xE01D, "00"},
        {114, 0x0125, "F8010203040506070809"},
        {114, 0x0127, "F8"},
        {114, 0x012D, "0000010203040506 0708"},
        {114, 0xD202, "F8"},
        {114, 0xD206, "00 010101010101010101010101"},
        {114, 0xD211, "F8 0101 526F6F6D2031 2020202020202020202020202020", 320},
        {114, 0xD211, "F5", 320},
        {114, 0xD219, "F8 0301 0102", 321},
        {94, 0xD219, "F8 03 0102", 321},
        {114, 0xD21D, "F8 010203 00 0109 0A0B 0005", 322},
        {114, 0xD231, "F8 010101010101010101010101"},
        {94, 0xD933, "01F80A14"},
        {116, 0xD933, "F8 01F80A14"},
        {114, 0xE0E1, "F850"},
        {114, 0xE0E3, "F8"},
    };
    for (const TFullFrame& c : cases) {
        const QByteArray payload = Hex(c.Payload);
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.Type).arg(c.Op, 4, 16).arg(c.Payload).toStdString());
        Receive(c.Type, c.Op, payload, c.Context);
        EXPECT_TRUE(Seen(c.Op) || IsReplyFail) << "the whole frame is taken";

        const qint64 changes = TotalChanges();
        ResetPublicVariants();
        CurObjNo = 1;
        CurSubObjNo = 2;
        Receive(c.Type, c.Op, payload.chopped(1), c.Context);
        EXPECT_EQ(LastReplyCommand, -1);
        EXPECT_FALSE(IsReplyFail);
        EXPECT_EQ(TotalChanges(), changes);
        EXPECT_EQ(SensorTargetValidBit(200), 0);
        EXPECT_EQ(MainObjValidFlags[11], 0);
        EXPECT_EQ(MultiSensorSettingBuf[0], 0);
        EXPECT_EQ(RemoteScreenLight, 0);
    }
}

} // namespace

} // namespace test_SensorReplyEntry
