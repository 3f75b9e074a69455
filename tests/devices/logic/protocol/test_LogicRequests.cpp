// The logic controllers' requests on fake time: the bytes each sends and the echo numbers it sets, the remark
// field, the location's two forms, the shared clock requests, and how refusals, wrong echoes and a closed
// window end them. The simulated 1102 (1/90) and 1106 (1/92) answer in the same process; 1/95 answers nothing.

#include "tests/devices/logic/protocol/LogicWindowFake.h"
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "comm/requests/zanSharedClockRequests.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/zanLogicFamily.h"
#include "devices/logic/protocol/zanLogicRemarkCache.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimLogic.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace test_LogicRequests {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 D1102 = 90;
constexpr quint8 D1106 = 92;
constexpr quint8 Silent = 95;

class LogicRequestTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimLogicKinds();
        RegisterLogicFamily();
        AddSimDemoLogics(bus);
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    void Restart()
    {
        loop.Frames.clear();
        clock.events.clear();
        TestMessages().Clear();
    }
    TSent Sent(std::size_t i = 0) const { return TSent(loop.Frames.at(i)); }
    TSimDevice& Logic(quint8 deviceID) { return *bus.FindDevice(Sub, deviceID); }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};

struct TPayloadCase {
    const char* name;
    std::function<bool()> run;
    quint16 op;
    QByteArray payload;
    int objNo = -1;      // the echo numbers set before the send; -1: not set
    int subObjNo = -1;
};

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// A block head with every field told apart: logic 7, block 2, AND, output 9, at (0x0102, 0x0304), delay 0x0506,
// rules 4 and 3, groups 500, 0, 0, 1.
const QByteArray blockHead = QByteArray::fromHex("0007020109010203040506040301F4000000000001");
const TLogicBlockGroups groups{.GroupLoopNumber = 4, .GroupNowRunNumber = 3, .Group1 = 500, .Group4 = 1};
const QByteArray inputs6 = QByteArray::fromHex("05060708090C") + QByteArray(18, '\0');
const QByteArray inputs8 = QByteArray::fromHex("05060708090A0B0C") + QByteArray(24, '\0');

TEST_F(LogicRequestTest, EachRequestSendsItsBytesAndEchoNumbersFourTimesThenSaysSo)
{
    const QByteArray hall = QByteArray("Hall").leftJustified(20, '\0');
    const std::vector<TPayloadCase> cases = {
        {"clock read", [] { return zanReadLogicTimer(Sub, Silent); }, 0xDA00, {}},
        {"clock write", [] { return ModifyLogicTimer(Sub, Silent, 26, 12, 14, 11, 30, 5, 1, 0); }, 0xDA02,
         Hex("1A0C0E0B1E0501")},
        {"meter clock write", [] { return ModifyLogicTimer(Sub, Silent, 26, 12, 14, 11, 30, 5, 1, 1); }, 0xD99C,
         Hex("1A0C0E0B1E0501")},
        {"location read", [] { return ReadLogicSunriseAndSunDown(Sub, Silent); }, 0xDA04, {}},
        {"location write, longitude -1",
         [] { return ModifyLogicSunriseAndSunDown(Sub, Silent, -22, -30, -1, -5, -3, -30); }, 0xDA06,
         Hex("EAE2FFFFFBFDE2")},
        {"location write, longitude 180",
         [] { return ModifyLogicSunriseAndSunDown(Sub, Silent, 22, 30, 180, 5, 8, 0); }, 0xDA06, Hex("161E00B4050800")},
        {"broadcast read", [] { return ReadLogicBroadcastTime(Sub, Silent); }, 0xDA40, {}},
        {"broadcast write", [] { return ModifyLogicBroadcastTime(Sub, Silent, 1); }, 0xDA42, Hex("01")},
        {"enable read", [] { return zanReadLogicDeviceEnable(Sub, Silent, 1); }, 0xF112, Hex("01")},
        {"enable write", [] { return ModifyLogicDeviceEnable(Sub, Silent, 1, 255); }, 0xF116, Hex("01FF")},
        {"holiday date read", [] { return zanReadLogicHolidayDate(Sub, Silent, 5); }, 0xDA08, Hex("05"), 5},
        {"holiday date write",
         [] {
             return ModifyLogicHolidayDate(Sub, Silent, 40,
                                           {.Valid = 1, .StartYear = 26, .StartMonth = 12, .StartDay = 24,
                                            .StartHour = 18, .StartMinute = 0, .EndYear = 26, .EndMonth = 12,
                                            .EndDay = 26, .EndHour = 23, .EndMinute = 59});
         },
         0xDA0A, Hex("28011A0C1812001A0C1A173B"), 40},
        {"holiday mode read", [] { return zanReadLogicHolidayMode(Sub, Silent, 5, 0, 9, 6); }, 0xDA0C, Hex("0506"), 5,
         0},
        {"holiday mode write", [] { return ModifyLogicHolidayMode(Sub, Silent, 5, 1, 3, 300); }, 0xDA0E,
         Hex("050301012C"), 5, 3},
        {"holiday remark read", [] { return zanReadLogicHolidayRemark(Sub, Silent, 7); }, 0xDA20, Hex("07"), 7},
        {"holiday remark write", [] { return ModifyLogicHolidayRemark(Sub, Silent, 7, QStringLiteral(" Hall ")); },
         0xDA22, Hex("07") + hall, 7},
        {"switch remark read, one byte", [] { return ReadLogicUVSwitchRemark(Sub, Silent, 9, 0, 1); }, 0xDA28,
         Hex("09"), 9, 0},
        {"week-mode remark read, two bytes", [] { return ReadLogicUVSwitchRemark(Sub, Silent, 3, 4, 0); }, 0xDA28,
         Hex("0304"), 3, 4},
        {"switch remark write, one byte",
         [] { return ModifyLogicUVSwitchRemark(Sub, Silent, 9, 0, QStringLiteral("Hall"), 1); }, 0xDA2A,
         Hex("09") + hall, 9, 'H'},
        {"week-mode remark write, two bytes",
         [] { return ModifyLogicUVSwitchRemark(Sub, Silent, 3, 4, QStringLiteral("Hall"), 0); }, 0xDA2A,
         Hex("0304") + hall, 3, 4},
        {"object remark read", [] { return LogicReadObjRemark(Sub, Silent, 300, 2); }, 0xDA34, Hex("012C02"), 300},
        {"object remark write", [] { return ModifilyRemark(Sub, Silent, 300, 2, QStringLiteral("Hall")); }, 0xDA36,
         Hex("012C02") + hall, 300},
        {"block count read", [] { return zanReadLogicTableTotalSize(Sub, Silent, 263); }, 0xDA14, Hex("0107"), 263},
        {"block count write, count alone",
         [] {
             CurLogicDeviceType = 1102;
             return ModifyLogicTableSize(Sub, Silent, 7, 24);
         },
         0xDA16, Hex("000718"), 7},
        {"block count write, the block list in place of the count",
         [] {
             CurLogicDeviceType = 1106;
             CurPartIndexList = {2, 3, 9};
             return ModifyLogicTableSize(Sub, Silent, 7, 99);
         },
         0xDA16, Hex("0007020309") + QByteArray(18, '\0'), 7},
        {"block read", [] { return zanReadLogicTablePart(Sub, Silent, 7, 24, 2); }, 0xDA18, Hex("000718"), 7, 24},
        {"block write, 6-byte inputs",
         [] { return ModifyLogicTablePart(Sub, Silent, 7, 2, 1, 9, 0x0102, 0x0304, 0x0506, inputs6, 1103, groups); },
         0xDA1A, blockHead + inputs6, 7, 2},
        {"block write, 8-byte inputs",
         [] { return ModifyLogicTablePart(Sub, Silent, 7, 2, 1, 9, 0x0102, 0x0304, 0x0506, inputs8, 1104, groups); },
         0xDA1A, blockHead + inputs8, 7, 2},
        {"block remark read", [] { return zanReadLogicTableRemark(Sub, Silent, 7, 1); }, 0xDA38, Hex("000701"), 7, 1},
        {"block remark write", [] { return ModiflyLogicTableRemark(Sub, Silent, 7, 1, QStringLiteral("Hall")); },
         0xDA3A, Hex("000701") + hall, 7, 1},
        {"logic-number remark read", [] { return zanReadLogicNORemark(Sub, Silent, 300, 1102); }, 0xDA2C, Hex("012C"),
         300},
        {"logic-number remark write", [] { return ModifyLogicNORemark(Sub, Silent, 300, QStringLiteral("Hall")); },
         0xDA2E, Hex("012C") + hall, 300},
        {"group remark read", [] { return zanReadLogicGroupRemark(Sub, Silent, 6004); }, 0xDA30, Hex("1774"), 6004},
        {"member read", [] { return zanReadLogicControlledGroupMember(Sub, Silent, 500, 20, 0); }, 0xDA1C,
         Hex("01F414"), 500, 20},
        {"member write, run time in seconds",
         [] { return ModifyLogicControlledMember(Sub, Silent, 5, 1, {1, 1, 20, 3, 100, 2, 5}); }, 0xDA1E,
         Hex("000501010114036400") + Hex("7D"), 5, 1},
        {"member write, kind 12 keeps its two bytes",
         [] { return ModifyLogicControlledMember(Sub, Silent, 5, 1, {12, 1, 20, 3, 100, 2, 5}); }, 0xDA1E,
         Hex("0005010C0114036402") + Hex("05"), 5, 1},
        {"object settings write", [] { return SaveObjCount(Sub, Silent, 2, 1, 0, 2); }, 0xDA3E, Hex("0002010002"), 2},
        {"object read", [] { return ReadObjCount(Sub, Silent, 0); }, 0xDA3C, Hex("0000"), 0},
    };
    const QString timedOut = Text("public", "99915");
    for (const TPayloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        CurObjNo = CurSubObjNo = 999;
        EXPECT_FALSE(c.run());
        ASSERT_EQ(loop.Frames.size(), 4u);
        EXPECT_EQ(Sent().View.OperationCode(), c.op);
        EXPECT_EQ(std::pair(Sent().View.TargetSubNetID(), Sent().View.TargetDeviceID()), std::pair(Sub, Silent));
        EXPECT_EQ(Sent().Payload, c.payload);
        EXPECT_EQ(int(CurObjNo), c.objNo < 0 ? 999 : c.objNo);
        EXPECT_EQ(int(CurSubObjNo), c.subObjNo < 0 ? 999 : c.subObjNo);
        EXPECT_EQ(TestMessages().Messages, QStringList{timedOut});
        EXPECT_EQ(TestMessages().Captions, QStringList{QString()});
    }
}

TEST_F(LogicRequestTest, TheLocationCarriesThePrayerSettingsOnlyOnTheirModels)
{
    LogicPrayerSettings = {1, 2, 3, 110, 115, 130, 18, 19, 20, 1, 10, 11, 12, 13};
    for (const quint16 type : {1101, 1102, 1104, 1105, 1106, 1107}) {
        SCOPED_TRACE(type);
        CurLogicDeviceType = type;
        const QByteArray payload = LogicLocationPayload(22, 30, -1, -5, 8, 0);
        EXPECT_EQ(payload.left(7), Hex("161EFFFFFB0800"));
        EXPECT_EQ(payload.mid(7), type >= 1105 ? Hex("0102036E7382121314010A0B0C0D") : QByteArray());
    }
}

TEST_F(LogicRequestTest, ARemarkFieldIsTwentyBytesNeverSplittingACharacter)
{
    struct Case {
        QString text;
        QByteArray field;
    };
    const QString lamp = QStringLiteral("灯");   // two bytes on the bus
    const Case cases[] = {
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), "ABCDEFGHIJKLMNOPQRST"},
        {QString(), QByteArray(20, '\0')},
        {QStringLiteral("   "), QByteArray(20, '\0')},
        {QStringLiteral("a") + lamp.repeated(10), QByteArray("a") + QByteArray("\xB5\xC6").repeated(9) + '\0'},
        {lamp.repeated(10), QByteArray("\xB5\xC6").repeated(10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(LogicRemarkField(c.text), c.field);
    }
}

TEST_F(LogicRequestTest, NoNumberOrBlockOutOfRangeIsSent)
{
    const std::vector<std::pair<std::function<bool()>, const char*>> cases = {
        {[] { return zanReadLogicHolidayDate(Sub, D1102, 0); }, "(zanReadLogicHolidayDate)"},
        {[] { return zanReadLogicHolidayRemark(Sub, D1102, 41); }, "(zanReadLogicHolidayRemark)"},
        {[] { return ModifyLogicHolidayMode(Sub, D1102, 5, 1, 7, 1); }, "(ModifyLogicHolidayMode)"},
        {[] { return zanReadLogicHolidayMode(Sub, D1102, 5, 0, 0, 7); }, "(zanReadLogicHolidayMode)"},
        {[] { return ModifyLogicHolidayRemark(Sub, D1102, 41, QStringLiteral("x")); }, "(ModifyLogicHolidayRemark)"},
        {[] { return zanReadLogicTablePart(Sub, D1102, 7, 0, 1); }, "(zanReadLogicTableTotalSize)"},
        {[] { return zanReadLogicTableRemark(Sub, D1102, 7, 25); }, "(TfrmMain.zanReadLogicTableRemark)"},
        {[] { return ModiflyLogicTableRemark(Sub, D1102, 7, 0, QStringLiteral("x")); }, "(ModiflyLogicTableRemark)"},
        {[] { return ModifyLogicTablePart(Sub, D1102, 7, 25, 1, 0, 0, 0, 0, inputs6, 1102, {}); },
         "(ModifyLogicTablePart)"},
        {[] { return ModifyLogicTablePart(Sub, D1102, 7, 1, 1, 0, 0, 0, 0, inputs8, 1102, {}); },
         "(ModifyLogicTablePart)"},
        {[] { return ModifyLogicTablePart(Sub, D1102, 7, 1, 1, 0, 0, 0, 0, inputs6, 1106, {}); },
         "(ModifyLogicTablePart)"},
        {[] {
             CurLogicDeviceType = 1102;
             return ModifyLogicTableSize(Sub, D1102, 7, 25);
         },
         "(ModifyLogicTableSize)"},
        {[] {
             CurLogicDeviceType = 1104;
             return ModifyLogicTableSize(Sub, D1102, 7, 21);
         },
         "(ModifyLogicTableSize)"},
        {[] {
             CurLogicDeviceType = 1106;
             CurPartIndexList = {21};
             return ModifyLogicTableSize(Sub, D1102, 7, 0);
         },
         "(ModifyLogicTableSize)"},
        {[] {
             CurLogicDeviceType = 1106;
             CurPartIndexList = {2, 3, 25};
             return ModifyLogicTableSize(Sub, D1102, 7, 2);
         },
         "(ModifyLogicTableSize)"},
        {[] { return zanReadLogicControlledGroupMember(Sub, D1102, 5, 21, 0); }, "(zanReadLogicControlledGroupMember)"},
        {[] { return zanReadLogicControlledGroupMember(Sub, D1102, 5, 0, 1); }, "(zanReadLogicControlledGroupMember)"},
    };
    for (const auto& [run, suffix] : cases) {
        SCOPED_TRACE(suffix);
        Restart();
        EXPECT_FALSE(run());
        EXPECT_TRUE(loop.Frames.empty());
        ASSERT_EQ(TestMessages().Errors.size(), 1);
        EXPECT_TRUE(TestMessages().Errors[0].endsWith(QLatin1String(suffix))) << TestMessages().Errors[0].toStdString();
        EXPECT_EQ(IsLogicRawReply, 0);
    }
}

TEST_F(LogicRequestTest, TheBroadcastTimeReadWaitsOutARefusalAsSilence)
{
    // Its answer counts only with 0xF8: a refusal is no answer.
    Logic(D1102).FailFrom(0xDA40, 1, true);
    EXPECT_FALSE(ReadLogicBroadcastTime(Sub, D1102));
    EXPECT_EQ(loop.Frames.size(), 4u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99915")});
}

TEST_F(LogicRequestTest, ARefusedWriteEndsAtOnceWithTheRefusalText)
{
    const struct {
        const char* name;
        std::function<bool()> write;
    } writes[] = {
        {"holiday mode", [] { return ModifyLogicHolidayMode(Sub, D1102, 5, 1, 3, 300); }},
        {"holiday remark", [] { return ModifyLogicHolidayRemark(Sub, D1102, 5, QStringLiteral("x")); }},
        {"broadcast time", [] { return ModifyLogicBroadcastTime(Sub, D1102, 1); }},
        {"device enable", [] { return ModifyLogicDeviceEnable(Sub, D1102, 1, 255); }},
        {"table size", [] { return ModifyLogicTableSize(Sub, D1102, 7, 2); }},
        {"logic-number remark", [] { return ModifyLogicNORemark(Sub, D1102, 7, QStringLiteral("x")); }},
        {"group remark", [] { return ModifyLogicGroupRemark(Sub, D1102, 7, QStringLiteral("x")); }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.name);
        Restart();
        Logic(D1102).RefuseWrites = true;
        EXPECT_FALSE(w.write());
        EXPECT_EQ(loop.Frames.size(), 1u);
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    }
    Logic(D1102).RefuseWrites = false;
    Restart();
    ASSERT_TRUE(zanReadLogicHolidayMode(Sub, D1102, 5, 0, 0, 3));
    EXPECT_EQ(HolidayModes[5].Weeks[3].LogicTableNo, 0) << "the refused write kept nothing";
}

TEST_F(LogicRequestTest, AReplyForAnotherHolidayDoesNotEndTheWait)
{
    // The silent address answers only as scripted: holiday 6's dates while holiday 5's are asked.
    clock.At(5, [] {
        const QByteArray frame = DeviceFrame(Sub, Silent, 1102, 0xDA09, Hex("F80601190C1F173B190C1F173B"));
        DispatchFrame(frame, int(frame.size()), false);
    });
    EXPECT_FALSE(zanReadLogicHolidayDate(Sub, Silent, 5));
    EXPECT_EQ(loop.Frames.size(), 4u);
    EXPECT_EQ(HolidayModes[6].IsDateRead, 0);
    Restart();
    clock.At(clock.now + 5, [] {
        const QByteArray frame = DeviceFrame(Sub, Silent, 1102, 0xDA09, Hex("F80501190C1F173B190C1F173B"));
        DispatchFrame(frame, int(frame.size()), false);
    });
    EXPECT_TRUE(zanReadLogicHolidayDate(Sub, Silent, 5));
    EXPECT_EQ(loop.Frames.size(), 1u);
    EXPECT_EQ(HolidayModes[5].IsDateRead, 1);
}

TEST_F(LogicRequestTest, TheClockAndLocationAreReadOnlyIntoTheOpenWindow)
{
    EXPECT_FALSE(zanReadLogicTimer(Sub, D1102)) << "no window: the reply unit takes nothing";
    EXPECT_EQ(loop.Frames.size(), 4u);
    EXPECT_FALSE(ReadLogicSunriseAndSunDown(Sub, D1102));
    TFakeLogicWindow window;
    ASSERT_TRUE(ModifyLogicTimer(Sub, D1102, 27, 2, 3, 4, 5, 6, 3, 0));
    ASSERT_TRUE(zanReadLogicTimer(Sub, D1102));
    ASSERT_TRUE(window.Clock);
    EXPECT_EQ(window.Clock->Date, QDate(2027, 2, 3));
    EXPECT_EQ(std::tuple(window.Clock->Hour, window.Clock->Minute, window.Clock->Second), std::tuple(4, 5, 6));
}

TEST_F(LogicRequestTest, WhileTheProgramClosesARequestEndsAtOnceAsDone)
{
    clock.At(3, [] { IsAppClosing = true; });
    EXPECT_TRUE(ModifyLogicHolidayRemark(Sub, Silent, 5, QStringLiteral("Eid")));
    EXPECT_EQ(loop.Frames.size(), 1u);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    IsAppClosing = false;
}

TEST_F(LogicRequestTest, RawModeHoldsForTheOneMemberReadThatAsksForIt)
{
    Logic(D1102).Memory[SimLogicMemberSlot + Hex("000503")] = Hex("01011403640E10");
    ASSERT_TRUE(zanReadLogicControlledGroupMember(Sub, D1102, 5, 3, 1));
    EXPECT_EQ(std::tuple(LogicGroupMembers[3].GroupNo, LogicGroupMembers[3].DeviceID, LogicGroupMembers[3].ObjMinute,
                         LogicGroupMembers[3].ObjSecond),
              std::tuple(5, 20, 0x0E, 0x10))
        << "a raw member lands in the buffer as it came";
    EXPECT_EQ(IsLogicRawReply, 0);

    EXPECT_FALSE(zanReadLogicControlledGroupMember(Sub, Silent, 5, 3, 1));
    EXPECT_EQ(IsLogicRawReply, 0) << "after a time-out too";

    Restart();
    RecBuf.fill(0);
    CurLogicDeviceType = 1102;
    ASSERT_TRUE(ModifyLogicTablePart(Sub, D1102, 7, 2, 1, 9, 0x0102, 0x0304, 0x0506, inputs6, 1102, groups));
    ASSERT_TRUE(zanReadLogicTablePart(Sub, D1102, 7, 2, 2));
    EXPECT_EQ(CurContextCode, 2);
    EXPECT_EQ(std::tuple(LogicImages[2].LogicNO, LogicImages[2].OutputNo, LogicImages[2].Group1,
                         LogicImages[2].Inputs[1].bytActionTime),
              std::tuple(7, 9, 500, 12))
        << "the block read after it is decoded";
    EXPECT_EQ(RecBuf[0], 0) << "not copied raw";
}

class LogicRemarkCacheTest : public LogicRequestTest {
protected:
    void SetUp() override
    {
        LogicRequestTest::SetUp();
        ASSERT_TRUE(EmptyLogicRemarkCaches());
    }
    static QByteArray FileOf(TLogicRemarkCache cache)
    {
        QFile file(LogicRemarkCachePath(cache));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }
    void SetNORemark(quint16 logicNo, const QByteArray& bytes)
    {
        Logic(D1102).Memory[QByteArray("logic-nremark") + char(logicNo >> 8) + char(logicNo)] = bytes;
    }

    TTempUserDir userDir;
};

TEST_F(LogicRemarkCacheTest, TheCachesLiveInTheUsersFolderAndStartEmpty)
{
    for (const TLogicRemarkCache cache :
         {TLogicRemarkCache::LogicNumbers, TLogicRemarkCache::LogicNumbersOf1101, TLogicRemarkCache::Groups}) {
        EXPECT_TRUE(LogicRemarkCachePath(cache).startsWith(userDir.Path()));
        EXPECT_EQ(FileOf(cache), QByteArray());
    }
    EXPECT_TRUE(LogicRemarkCachePath(TLogicRemarkCache::LogicNumbers).endsWith("/Logic.ini"));
    EXPECT_TRUE(LogicRemarkCachePath(TLogicRemarkCache::LogicNumbersOf1101).endsWith("/LogicNew.ini"));
    EXPECT_TRUE(LogicRemarkCachePath(TLogicRemarkCache::Groups).endsWith("/Group.ini"));
}

TEST_F(LogicRemarkCacheTest, AReadRenewsTheNumbersSectionOfItsModelsCacheOnly)
{
    ASSERT_TRUE(ModifyLogicNORemark(Sub, D1102, 7, QStringLiteral("Lobby")));
    const QByteArray written = FileOf(TLogicRemarkCache::LogicNumbers);
    EXPECT_EQ(TProfileIni(LogicRemarkCachePath(TLogicRemarkCache::LogicNumbers)).ReadString("REMARK7", "REMARK"),
              "Lobby");

    // Read as a 1101's, twice, with another number between: one section of 7, at the end.
    ASSERT_TRUE(zanReadLogicNORemark(Sub, D1102, 7, 1101));
    ASSERT_TRUE(zanReadLogicNORemark(Sub, D1102, 8, 1101));
    ASSERT_TRUE(zanReadLogicNORemark(Sub, D1102, 7, 1101));
    EXPECT_EQ(FileOf(TLogicRemarkCache::LogicNumbersOf1101), "[REMARK8]\nREMARK=\n[REMARK7]\nREMARK=Lobby\n");
    EXPECT_EQ(FileOf(TLogicRemarkCache::LogicNumbers), written) << "a 1101's read leaves Logic.ini alone";

    ASSERT_TRUE(zanReadLogicNORemark(Sub, D1102, 7, 1102));
    EXPECT_EQ(TProfileIni(LogicRemarkCachePath(TLogicRemarkCache::LogicNumbers)).ReadSections(),
              QStringList{"REMARK7"});
}

TEST_F(LogicRemarkCacheTest, ARemarkIsCachedAsOneLineOfText)
{
    SetNORemark(7, QByteArray("A\r\n[B]\0[C]\r\nD=1").leftJustified(20, '\0'));
    ASSERT_TRUE(zanReadLogicNORemark(Sub, D1102, 7, 1102));
    EXPECT_EQ(FileOf(TLogicRemarkCache::LogicNumbers), "[REMARK7]\nREMARK=A   B \n");
    ASSERT_TRUE(ModifyLogicNORemark(Sub, D1102, 8, QStringLiteral("x\n[y]")));
    EXPECT_EQ(TProfileIni(LogicRemarkCachePath(TLogicRemarkCache::LogicNumbers)).ReadString("REMARK8", "REMARK"),
              "x  y");
}

TEST_F(LogicRemarkCacheTest, NothingIsCachedWithoutAnAnswer)
{
    EXPECT_FALSE(zanReadLogicNORemark(Sub, Silent, 7, 1101));
    EXPECT_FALSE(zanReadLogicGroupRemark(Sub, Silent, 7));
    EXPECT_FALSE(ModifyLogicNORemark(Sub, Silent, 7, QStringLiteral("x")));
    Logic(D1102).RefuseWrites = true;
    EXPECT_FALSE(ModifyLogicGroupRemark(Sub, D1102, 7, QStringLiteral("x")));
    for (const TLogicRemarkCache cache :
         {TLogicRemarkCache::LogicNumbers, TLogicRemarkCache::LogicNumbersOf1101, TLogicRemarkCache::Groups})
        EXPECT_EQ(FileOf(cache), QByteArray());
}

TEST_F(LogicRemarkCacheTest, GroupRemarksRoundTripThroughGroupIni)
{
    ASSERT_TRUE(ModifyLogicGroupRemark(Sub, D1102, 500, QStringLiteral("会议室")));
    LogicReplyText.clear();
    ASSERT_TRUE(zanReadLogicGroupRemark(Sub, D1102, 500));
    EXPECT_EQ(LogicReplyText, QStringLiteral("会议室"));
    EXPECT_EQ(LogicRemarkOf(LogicGroupRemarks, 500), QStringLiteral("会议室"));
    EXPECT_EQ(FileOf(TLogicRemarkCache::Groups), QStringLiteral("[REMARK500]\nREMARK=会议室\n").toUtf8());
}

// A cache that cannot be written fails the read, and says which file and why, as emptying the caches does.
TEST_F(LogicRemarkCacheTest, ACacheThatCannotBeWrittenFailsTheReadWithItsSuffix)
{
    const QString path = LogicRemarkCachePath(TLogicRemarkCache::LogicNumbers);
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));   // a folder in its place
    const QString said = GetLanguageText("frmLogicDevice", "09112").arg(QDir::toNativeSeparators(path));
    // Left as it stands, unread: not written over.
    const QString unread = GetLanguageText("other", "00480").replace('%', QDir::toNativeSeparators(path));
    EXPECT_FALSE(zanReadLogicNORemark(Sub, D1102, 7, 1102));
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    const QString& error = TestMessages().Errors[0];
    EXPECT_TRUE(error.startsWith(said + ' ' + unread)) << error.toStdString();
    EXPECT_TRUE(error.endsWith("(zanReadLogicNORemark)"));

    QString failure;
    EXPECT_FALSE(EmptyLogicRemarkCaches(&failure));
    EXPECT_TRUE(failure.startsWith(said + ' ') && failure.contains("Is a directory")) << failure.toStdString();
}

} // namespace

} // namespace test_LogicRequests
