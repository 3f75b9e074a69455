// The timer reply unit's decoding: what each reply stores and which replies end the wait of their request, fed
// frame by frame, each taken as the answer to its request (which frames count as one: test_TimerAskedReplies).

#include "tests/devices/timer/protocol/TimerWindowFakes.h"
#include "tests/support/CommTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanPublicVariant.h"
#include "familylinks/zanUniversalSwitchStatus.h"
#include "foundation/state/zanReplyState.h"
#include "mainwindow/zanMenuWindowLinks.h"

#include <QColor>

namespace test_TimerReply {

namespace {

// The devices' DIndex values come from the rows SetUp inserts, and the queries below find the
// stored results by them.
constexpr quint8 Sub = 1;
constexpr quint8 Older = 70;   // type 101, DIndex 1
constexpr quint8 Newer = 71;   // type 103, DIndex 2
constexpr quint8 Rail = 72;    // type 108, DIndex 3
// Has no row in tmpDevice, so there is no DIndex to file its replies under.
constexpr quint8 Unlisted = 73;

// Whatever is neither Older nor Newer gets 108, Unlisted included. Its frames thus carry a type
// the timer code knows, and the missing device row is what sets it apart.
quint16 TypeOf(quint8 deviceID)
{
    return deviceID == Older ? 101 : deviceID == Newer ? 103 : 108;
}

// Reads one value. The query has to name its column v, since the result is fetched by that name.
QString Field(const QString& sql, const TSqlParams& params = {})
{
    QString out;
    GetSearchResultFrmDB(sql, QStringLiteral("v"), QString(), out, params);
    return out;
}

// Counts the rows of a whole table, across devices. The name is joined into the SQL as it stands,
// so pass a plain table name.
int Count(const QString& table)
{
    return GetIntFrmSQL(QStringLiteral("select count(*) as n from ") + table, QStringLiteral("n"));
}

// Remarks take a fixed 20 bytes, padded with blanks. leftJustified does not cut a longer text,
// which would push the bytes behind it out of place, so keep test texts within 20 characters.
QByteArray Remark(const char* text)
{
    return QByteArray(text).leftJustified(20, ' ');
}

// Two bytes for each value, joined without a count in front; callers add the count themselves
// where the layout has one.
QByteArray Words(std::initializer_list<quint16> words)
{
    QByteArray bytes;
    for (quint16 w : words)
        bytes += WordBytes(w);
    return bytes;
}

// Feeds single frames straight to the decoding, without sending a request. A test sets up what the
// request would have left behind (expected device, context, reply state) and then looks at the
// tables and the reply fields.
class TimerReplyTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        // Several tests compare shown texts such as "Holiday No.5", so the language must be set
        // before anything is decoded.
        OpenLanguageFile(1);
        LanguageType = 1;
        // Gives the three timers DIndex 1, 2 and 3. The decoding looks the sender up here, so
        // without these rows the replies would be dropped like those of the unlisted device.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(1, 1, 70, 101), (2, 1, 71, 103), (3, 1, 72, 108)")));
        CurSubNetID = Sub;
        CurDeviceID = Newer;
        // -1 stands for no reply seen yet.
        LastReplyCommand = -1;
    }
    // The device's reply as the decoding takes it, the device being the expected source.
    void Receive(quint8 deviceID, quint16 op, const QByteArray& payload, quint16 context = 0)
    {
        CurDeviceID = deviceID;
        ReceiveFrom(deviceID, op, payload, context);
    }
    // Leaves CurDeviceID as it is, which lets a test play a device other than the one asked.
    void ReceiveFrom(quint8 deviceID, quint16 op, const QByteArray& payload, quint16 context = 0)
    {
        DecodeTimerReply(DeviceFrame(Sub, deviceID, TypeOf(deviceID), op, payload), op, context);
    }
    // The code stays set until something overwrites it, so a test that expects a reply not to be
    // seen has to put LastReplyCommand back to -1 first.
    bool Seen(quint16 op) const { return LastReplyCommand == op; }
};

// ---- Day modes ------------------------------------------------------------------------------------------------

// Layout A: count, 20 tokens, enable, three group slots, start, day type, channel, season/day, day/-, mode.
QByteArray ContentA(quint8 count, const QByteArray& tokens, quint8 enable, std::initializer_list<quint16> groups,
                    quint16 start, quint8 dayType, quint8 channel, quint8 b32, quint8 b33, quint8 mode)
{
    // Gives 35 bytes: count at p0, tokens p1 to p20, enable p21, groups p22 to p27, start p28 and
    // p29, day type p30, channel p31, then p32, p33 and the mode at p34. Three groups must be
    // given, or the later fields move forward.
    return BytesOf({count}) + tokens.leftJustified(20, '\0') + BytesOf({enable}) + Words(groups) + WordBytes(start)
           + BytesOf({dayType, channel, b32, b33, mode});
}

// The newer layout: 16 group slots instead of three, which moves the start to p54 and the mode to
// p60, 61 bytes in all. The condition bytes are left at zero.
QByteArray ContentB(std::initializer_list<quint16> groups, quint16 start, quint8 dayType, quint8 channel, quint8 b58,
                    quint8 b59, quint8 mode)
{
    // Two bytes a slot, so 32 bytes; slots not given read as group 0.
    const QByteArray groupSlots = Words(groups).leftJustified(32, '\0');
    return BytesOf({0}) + QByteArray(20, '\0') + BytesOf({1}) + groupSlots + WordBytes(start)
           + BytesOf({dayType, channel, b58, b59, mode});
}

// Sends one holiday mode and one working-day mode, because the older layout uses p32 and p33
// differently for the two.
TEST_F(TimerReplyTest, ModeContentOfTheOlderLayoutStoresModeGroupsAndOnlyACountedCondition)
{
    // A holiday mode (day type 2): day from p32, the holiday season 4; no tokens; a start above an hour.
    Receive(Older, 0xD045, ContentA(0, BytesOf({40}), 7, {10001, 5, 9999}, 4000, 2, 3, 6, 9, 2),
            TimerContentContextA);
    EXPECT_TRUE(Seen(0xD045));
    // The holiday's day 6 comes from p32. Season 4 is not in the frame: p33 holds 9, which is
    // ignored for a holiday.
    const QString mode = QStringLiteral("select %1 as v from tmpDayMode where DIndex=1 and ChannelIndex=3 and "
                                        "SeasonIndex=4 and DayType=2 and DayDtl=6 and Mode=2");
    // The start sent is 4000, which is cut to the limit of 3600.
    EXPECT_EQ(Field(mode.arg("RelayStart")), "3600");
    EXPECT_EQ(Field(mode.arg("IsEnable")), "0") << "any enable but 1 is stored as 0";
    // In SQL, || joins texts, so "11" means that both flags are 1.
    EXPECT_EQ(Field(mode.arg("IsHadUpdateEnable || IsHadUpdateRelayStart")), "11");
    // 10001 is stored as 10000 while 9999 stays. The inner query sorts by slot, so that the joined
    // list follows the order of the slots.
    EXPECT_EQ(Field(QStringLiteral("select group_concat(GroupName) as v from (select GroupName from "
                                   "tmpGroupInDayMode where DIndex=1 and DayDtl=6 and IsHadUpdated=1 order by GroupIndex)")),
              "10000,5,9999");
    // The frame does carry one token, 40; with a count of 0 it must not be read.
    EXPECT_EQ(Count("tmpCondition"), 0) << "a count of 0 leaves the condition alone";

    // A working-day mode: season p32, day p33; 25 tokens count as 20, every position stored as text.
    Receive(Older, 0xD045, ContentA(25, BytesOf({40, 45, 42, 46, 41, 99}), 1, {1, 2, 3}, 60, 0, 3, 1, 0, 2),
            TimerContentContextA);
    // Tokens 40, 45, 42, 46 and 41 become "(", "S1", "AND", "S2" and ")". The unknown 99 and the
    // zero at position 20 become empty texts, hence the empty brackets.
    EXPECT_EQ(Field(QStringLiteral("select Condition1||Condition2||Condition3||Condition4||Condition5||'['||"
                                   "Condition6||Condition20||']' as v from tmpCondition where DIndex=1 and "
                                   "SeasonIndex=1 and DayDtl=0 and ConditionIndex=0 and IsHadUpdated=1")),
              "(S1ANDS2)[]");
}

// Checks the group limit of the newer layout together with its holiday filing: the day is p58 = 4,
// the season is 0, and p59 = 9 is ignored.
TEST_F(TimerReplyTest, ModeContentOfTheNewerLayoutEmptiesGroupsAboveThreeThousand)
{
    // 3001 is one above the limit and is stored as 65535, while 3000 is kept. The 13 slots not
    // given come back as 0.
    Receive(Newer, 0xD045, ContentB({3001, 3000, 7}, 15, 2, 11, 4, 9, 5), TimerContentContextB);
    EXPECT_TRUE(Seen(0xD045));
    EXPECT_EQ(Field(QStringLiteral("select group_concat(GroupName) as v from (select GroupName from tmpGroupInDayMode "
                                   "where DIndex=2 and ChannelIndex=11 and SeasonIndex=0 and DayType=2 and DayDtl=4 "
                                   "and Mode=5 order by GroupIndex)")),
              "65535,3000,7,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

// Varies one thing at a time from a frame that would be stored: the context, the length or the
// sender.
TEST_F(TimerReplyTest, ModeContentIsTakenOnlyInItsContextsAndOnlyWhole)
{
    struct Case {
        const char* name;
        quint8 deviceID;
        QByteArray payload;
        quint16 context;
    };
    // A complete 35-byte frame. The newer layout's context needs 61 bytes, so the same frame is
    // too short there.
    const QByteArray a = ContentA(0, {}, 1, {1, 2, 3}, 60, 0, 0, 0, 0, 0);
    for (const Case& c : {Case{"another context", Older, a, 227}, Case{"one byte short", Older, a.left(34), TimerContentContextA},
                          Case{"the newer layout's context", Older, a, TimerContentContextB},
                          Case{"an unlisted device", Unlisted, a, TimerContentContextA}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh reply state, or a code seen in one would count for the next.
        LastReplyCommand = -1;
        Receive(c.deviceID, 0xD045, c.payload, c.context);
        EXPECT_FALSE(Seen(0xD045));
        EXPECT_EQ(Count("tmpDayMode") + Count("tmpGroupInDayMode"), 0);
    }
}

// Covers clamping, the two ways of reading the limits, and the season a holiday is filed under,
// which depends on the model.
TEST_F(TimerReplyTest, ASensorGroupKeepsItsRangesAndFilesHolidaysByModel)
{
    // Layout S: type/subtype, valid, count, five pairs, relation, limits, day type, channel, season/day, mode, group.
    const auto group = [](quint8 typeByte, quint8 count, quint8 relation, const QByteArray& limits, quint8 dayType) {
        // 24 bytes: type and subtype share p0, the five address pairs fill p3 to p12, the relation
        // is p13 and the limits p14 to p17. Then come the day type, channel 2, 3 for the season or
        // holiday, day 8, mode 3 and group 4.
        return BytesOf({typeByte, 1, count}) + QByteArray::fromHex("01020304050607080910") + BytesOf({relation})
               + limits + BytesOf({dayType, 2, 3, 8, 3, 4});
    };
    Receive(Newer, 0xD045, group(0x12, 9, 50, BytesOf({7, 30, 18, 0}), 2), TimerSensorGroupContext);
    EXPECT_TRUE(Seen(0xD045));
    // The placeholders are the column, DIndex, season, day type and day, in that order. The rest
    // of the key is the same in all three frames.
    const QString row = QStringLiteral("select %1 as v from tmpSensorGroup where DIndex=%2 and ChannelIndex=2 and "
                                       "SeasonIndex=%3 and DayType=%4 and DayDtl=%5 and Mode=3 and SensorGroupIndex=4");
    // 0x12 splits into type 1 and subtype 2. The count 9 is cut to 5, and the unknown relation 50
    // becomes 0. The limits 7:30 and 18:00 become the minutes 450 and 1080. The fifth pair, 09 10
    // in hex, reads as 9 and 16.
    EXPECT_EQ(Field(row.arg("SensorGroupType||','||SensorGroupSubType||','||SensorValid||','||QtyCount||','||"
                            "Relation||','||LowLimit||','||HighLimit||','||SubNetID5||','||DeviceID5")
                        .arg(2).arg(0).arg(2).arg(3)),
              "1,2,1,5,0,450,1080,9,16") << "a holiday of the 103 is filed under season 0";

    // 0x75 has type 7, stored as 0. Its lower limit 01 2C reads as 1 hour and 44 minutes, so 104.
    // Relation 43 is a known one and is kept.
    Receive(Older, 0xD045, group(0x75, 2, 43, BytesOf({0x01, 0x2C, 0x4E, 0x20}), 2), TimerSensorGroupContext);
    EXPECT_EQ(Field(row.arg("SensorGroupType||','||Relation||','||LowLimit").arg(1).arg(4).arg(2).arg(3)), "0,43,104")
        << "type 7 is stored as 0 and its limits read as hour and minute; the 101 files holidays under season 4";

    // The same limit bytes under type 5: 0x012C is 300 and 0x4E20 is 20000. With day type 0,
    // season 3 and day 8 are taken straight from the frame.
    Receive(Older, 0xD045, group(0x50, 2, 44, BytesOf({0x01, 0x2C, 0x4E, 0x20}), 0), TimerSensorGroupContext);
    EXPECT_EQ(Field(row.arg("LowLimit||','||HighLimit").arg(1).arg(3).arg(0).arg(8)), "300,20000")
        << "switch sensors' limits are 16-bit values; a working day takes season and day from the reply";
}

TEST_F(TimerReplyTest, ModeEnablesStoreEveryModeAndTheMonitorKeepsTheirDay)
{
    // Channel 4, day type 1, season 2 and day 3, then one byte for each of the 12 modes. Bit 0 is
    // the mode's enable and bits 1 to 4 are its sensor groups 1 to 4.
    QByteArray payload = BytesOf({4, 1, 2, 3});
    for (int mode = 0; mode < 12; ++mode)
        payload += char(mode == 0 ? 0x1F : mode == 11 ? 0x04 : 0x00);
    Receive(Older, 0xD06D, payload, TimerAllModeEnableContext);
    EXPECT_TRUE(Seen(0xD06D));
    // The day these enables belong to is kept for the monitor, which later compares it with the
    // running day.
    EXPECT_EQ(std::tuple(TimerMonitorChannel, TimerMonitorDayType, TimerMonitorDayDtl), std::tuple(4, 1, 3));
    // Twelve rows are written although just mode 0, with 0x1F, has its enable bit set, so the sum
    // is 1 over 12 rows.
    EXPECT_EQ(Field(QStringLiteral("select sum(IsEnable) || '/' || count(*) as v from tmpDayMode where DIndex=1 and "
                                   "ChannelIndex=4 and DayType=1 and SeasonIndex=2 and DayDtl=3 and IsHadUpdateEnable=1")),
              "1/12");
    // 0x1F sets the bits of groups 1 to 4 for mode 0. 0x04 is bit 2, so mode 11 adds group 2, the
    // last number in the list.
    EXPECT_EQ(Field(QStringLiteral("select group_concat(SensorGroupIndex) as v from tmpSensorGroup where SensorValid=1")),
              "1,2,3,4,2");

    // Clears the monitor fields the first frame set, and the expected sub-net with them, which is
    // why that is set again.
    ResetPublicVariants();
    CurSubNetID = Sub;
    // 15 bytes hold the four leading ones and 11 modes. The frame is dropped whole, not stored up
    // to mode 10.
    Receive(Older, 0xD06D, payload.left(15), TimerAllModeEnableContext);
    EXPECT_FALSE(Seen(0xD06D)) << "a frame without the last mode";
    EXPECT_EQ(TimerMonitorChannel, 0);
}

// ---- Table replies --------------------------------------------------------------------------------------------

TEST_F(TimerReplyTest, HolidayAndOverDayPositionsEchoWithoutEndingTheWait)
{
    // Holidays 0..23 are kept as they come; above 23 is stored as 30, no holiday.
    for (const auto& [holiday, stored] : std::vector<std::pair<quint8, const char*>>{{24, "30"}, {23, "23"}, {0, "0"}}) {
        // Month 12, day 25, the holiday, position 7 and channel 3. The three rounds write the same
        // position, so the row also has to be replaced each time.
        Receive(Newer, 0xD029, BytesOf({12, 25, holiday, 7, 3}));
        EXPECT_EQ(std::pair(TimerReplyPosition, TimerReplyChannel), std::pair(quint8(7), quint8(3)));
        // The reply code is left alone on purpose: a request for one position compares the echoed
        // position and channel, so that a late reply for another position cannot end its wait.
        EXPECT_FALSE(Seen(0xD029)) << "the request waits on the echo";
        EXPECT_EQ(Field(QStringLiteral("select QtyMonth||'-'||QtyDay||'-'||FeastIndex||'-'||IshadUpdated as v from "
                                       "tmpFeastTable where DIndex=2 and ChannelIndex=3 and PositionIndex=7")),
                  QStringLiteral("12-25-%1-1").arg(QLatin1String(stored)))
            << "holiday " << int(holiday);
    }

    // Channel 2 and position 64, followed by month 13, day 32, hour 24 and minute 61. Each is just
    // past its range and is stored as 0, while the position itself is valid and is echoed.
    Receive(Newer, 0xD069, BytesOf({2, 64, 13, 32, 24, 61}));
    EXPECT_EQ(std::pair(TimerReplyPosition, TimerReplyChannel), std::pair(quint8(64), quint8(2)));
    EXPECT_EQ(Field(QStringLiteral("select QtyMonth||QtyDay||QtyHour||QtyMinute as v from tmpOverDayTable where "
                                   "DIndex=2 and ChannelIndex=2 and PositionIndex=64")),
              "0000");

    // 255 is a value this frame cannot produce, since it names position 7 and channel 3, so a
    // change would be noticed.
    TimerReplyPosition = TimerReplyChannel = 255;
    Receive(Unlisted, 0xD029, BytesOf({1, 1, 0, 7, 3}));
    EXPECT_EQ(TimerReplyPosition, 255) << "an unlisted device sets nothing";
}

// Follows remarks of modes, holidays, working days and rest days into their rows. Their keys are
// partly taken from the frame and partly implied by the reply code.
TEST_F(TimerReplyTest, RemarksAreFiledUnderTheirDayAndKeepTheirQuotes)
{
    TimerReplySeason = 255;
    // The text holds both kinds of quote, which must pass through the SQL unchanged. After it come
    // day type 2, channel 5, day 9, season 1 and mode 3.
    Receive(Older, 0xD041, Remark("Bob's \"party\"") + BytesOf({2, 5, 9, 1, 3}), TimerModeRemarkContext);
    EXPECT_TRUE(Seen(0xD041));
    EXPECT_EQ(Field(QStringLiteral("select Remark as v from tmpDayMode where DIndex=1 and ChannelIndex=5 and DayType=2 "
                                   "and DayDtl=9 and SeasonIndex=1 and Mode=3 and IsHadUpdatedRemark=1")),
              QStringLiteral("Bob's \"party\"")) << "a holiday's day is p22, its season p23";

    // The frame is complete and its key is valid, so the context 0 alone is what keeps it out.
    LastReplyCommand = -1;
    Receive(Older, 0xD041, Remark("Other") + BytesOf({0, 5, 1, 2, 3}), 0);
    EXPECT_FALSE(Seen(0xD041)) << "outside its context the remark is neither stored nor seen";
    EXPECT_EQ(Count("tmpDayMode"), 1);

    // The same kind of reply from both models: a holiday is filed under season 4 on the 101 and
    // under season 0 on the 103.
    Receive(Older, 0xD03B, Remark("New Year") + BytesOf({0, 4}));
    Receive(Newer, 0xD03B, Remark("Spring") + BytesOf({1, 4}));
    Receive(Newer, 0xD031, Remark("Office") + BytesOf({2, 6}));
    Receive(Newer, 0xD035, Remark("Sunday") + BytesOf({3, 6, 1}));
    // Each entry reads DIndex:season:day type:day=remark. The working day's reply names a season
    // and a channel but no day, so it is stored as day 0; the rest day's reply also names its day,
    // 1.
    EXPECT_EQ(Field(QStringLiteral("select group_concat(DIndex||':'||SeasonIndex||':'||DayType||':'||DayDtl||'='||Remark, "
                                   "'; ') as v from (select * from tmpDayDtl where IsHadUpdatedRemark=1 "
                                   "order by DIndex, DayType)")),
              "1:4:2:0=New Year; 2:2:0:0=Office; 2:3:1:1=Sunday; 2:0:2:1=Spring");
    EXPECT_EQ(Count("tmpDay"), 1) << "the working day's day row is made for its remark";
}

// Goes through the small replies in turn. They differ in whether they create a row, update an
// existing one, or store only under their own context, while still ending the wait.
TEST_F(TimerReplyTest, ChannelSeasonRestDayAndRunStatusReplies)
{
    // Enable 1 for channel 4. The reply is seen although there is no channel row to update.
    Receive(Newer, 0xD02D, BytesOf({1, 4}));
    EXPECT_TRUE(Seen(0xD02D));
    EXPECT_EQ(Count("tmpChannel"), 0) << "an enable reply makes no channel row";
    // With the row in place, the next enable reply has something to update.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpChannel (DIndex, ChannelIndex) values (2, 4)")));
    Receive(Newer, 0xD02D, BytesOf({0, 4}));
    // "01" is enable 0 followed by the updated flag 1.
    EXPECT_EQ(Field(QStringLiteral("select IsEnable||IsHadUpdatedEnable as v from tmpChannel where DIndex=2")), "01");
    EXPECT_EQ(TimerChannelEnable, 0);

    // Without its context the remark still ends the wait, unlike a mode remark; it is just not
    // written.
    Receive(Newer, 0xD055, Remark("Garden") + BytesOf({4}), 0);
    EXPECT_TRUE(Seen(0xD055));
    EXPECT_EQ(Field(QStringLiteral("select ifnull(Remark, '-') as v from tmpChannel")), "-") << "only context 224 stores";
    Receive(Newer, 0xD055, Remark("Garden") + BytesOf({4}), TimerChannelRemarkContext);
    EXPECT_EQ(Field(QStringLiteral("select Remark||IshadUpdatedRemark as v from tmpChannel")), "Garden1");

    // From month 13 and day 32, to 6/30, season 2, channel 1. Under context 0 the season is echoed
    // and no row is written.
    Receive(Newer, 0xD03F, BytesOf({13, 32, 6, 30, 2, 1}), 0);
    EXPECT_EQ(TimerReplySeason, 2);
    EXPECT_EQ(Count("tmpSeason"), 0);
    Receive(Newer, 0xD03F, BytesOf({13, 32, 6, 30, 2, 1}), TimerSeasonContext);
    // The month 13 and day 32 were out of range and are stored as 0, the end date as sent. The
    // last 1 is the updated flag.
    EXPECT_EQ(Field(QStringLiteral("select MonthFrm||DayFrm||'-'||MonthTo||'/'||DayTo||IsHadUpdatedDate as v from "
                                   "tmpSeason where ChannelIndex=1 and SeasonIndex=2")),
              "00-6/301");

    // Weekday 6, channel 1, season 2, index 9. The row is kept under 255 rather than dropped.
    Receive(Newer, 0xD025, BytesOf({6, 1, 2, 9}));
    EXPECT_EQ(Field(QStringLiteral("select WeekID as v from tmpRestDayTable where RestDayIndex=255 and IsHadUpdated=1")),
              "6") << "a rest-day index above 6 is stored as 255";

    // The run-status reply does not name its channel. It is filed under the one noted here when
    // the request was made, so this must be set before the reply arrives.
    TimerRunStatusChannel = 9;
    Receive(Newer, 0xD065, BytesOf({2, 3, 5, 0}));
    EXPECT_EQ(TimerRunStatusSeason, 3);
    // Day type 2, season 3, holiday 5 and weekday 0 as sent, then the updated flag 1.
    EXPECT_EQ(Field(QStringLiteral("select DayType||SeasonIndex||FeastID||WeekID||IsHadUpdated as v from "
                                   "tmpCurChannelRuningStatus where DIndex=2 and ChannelIndex=9")),
              "23501");
}

// ---- What the model's tables hold -----------------------------------------------------------------------------

TEST_F(TimerReplyTest, RepliesNamingWhatTheModelLacksStoreNothing)
{
    // The 103 as a four-channel model; the 101 and 108 keep twelve.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update defDeviceType set MaxValue=4 where DeviceType=103")));
    // Creates a row for index 4, the fifth channel, which the model now lacks. Without it an
    // update for that channel would find no row, and the test would pass whether or not the reply
    // was refused.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpChannel (DIndex, ChannelIndex) values (2, 4)")));
    // Sub-net 1, device 9, parameters 1 and 0, no run time, kind 4: a valid member, so that only
    // the group number can be the reason for refusing it.
    const QByteArray record = BytesOf({1, 9, 1, 0, 0, 0, 4});
    // The names count channels from 1 and the frames from 0: "channel 13" is the byte 12. Where a
    // reply needs a context the row gives the right one, so that the value out of range is what is
    // tested.
    const struct {
        const char* Name;
        quint8 DeviceID;
        quint16 Op;
        QByteArray Payload;
        quint16 Context = 0;
    } cases[] = {
        {"remark of channel 5 on a four-channel 103", Newer, 0xD055, Remark("Five") + BytesOf({4}),
         TimerChannelRemarkContext},
        {"enable of channel 5 on a four-channel 103", Newer, 0xD02D, BytesOf({0, 4})},
        {"season 5", Older, 0xD03F, BytesOf({1, 1, 3, 31, 5, 0}), TimerSeasonContext},
        {"season 255", Older, 0xD03F, BytesOf({1, 1, 3, 31, 255, 0}), TimerSeasonContext},
        {"a season of channel 13", Older, 0xD03F, BytesOf({1, 1, 3, 31, 0, 12}), TimerSeasonContext},
        {"a season of channel 256", Older, 0xD03F, BytesOf({1, 1, 3, 31, 0, 255}), TimerSeasonContext},
        {"working day of season 5", Older, 0xD031, Remark("W") + BytesOf({5, 0})},
        {"rest day 24", Older, 0xD035, Remark("R") + BytesOf({0, 0, 24})},
        {"holiday 24 on an older model", Older, 0xD03B, Remark("H") + BytesOf({24, 0})},
        {"holiday 80 on a newer model", Newer, 0xD03B, Remark("H") + BytesOf({80, 0})},
        {"holiday of channel 13", Older, 0xD03B, Remark("H") + BytesOf({0, 12})},
        {"mode 12", Older, 0xD041, Remark("M") + BytesOf({0, 0, 0, 0, 12}), TimerModeRemarkContext},
        {"day type 3", Older, 0xD041, Remark("M") + BytesOf({3, 0, 0, 0, 1}), TimerModeRemarkContext},
        {"rest-day entry of channel 13", Older, 0xD025, BytesOf({1, 12, 0, 0})},
        {"rest-day entry of season 5", Older, 0xD025, BytesOf({1, 0, 5, 0})},
        {"holiday position 80", Older, 0xD029, BytesOf({1, 1, 0, 80, 0})},
        {"holiday position of channel 13", Older, 0xD029, BytesOf({1, 1, 0, 0, 12})},
        {"over-day position 0", Rail, 0xD069, BytesOf({0, 0, 1, 1, 0, 0})},
        {"over-day position 65", Rail, 0xD069, BytesOf({0, 65, 1, 1, 0, 0})},
        {"content of channel 13", Older, 0xD045, ContentA(0, {}, 1, {1, 2, 3}, 60, 0, 12, 0, 0, 0),
         TimerContentContextA},
        {"content of season 5", Older, 0xD045, ContentA(0, {}, 1, {1, 2, 3}, 60, 0, 0, 5, 0, 0), TimerContentContextA},
        {"content of mode 12", Newer, 0xD045, ContentB({1}, 60, 0, 0, 0, 0, 12), TimerContentContextB},
        {"content of holiday 80 on a newer model", Newer, 0xD045, ContentB({1}, 60, 2, 0, 80, 0, 0),
         TimerContentContextB},
        {"content of day type 3", Newer, 0xD045, ContentB({1}, 60, 3, 0, 0, 0, 0), TimerContentContextB},
        {"sensor group 0", Newer, 0xD045, QByteArray(18, '\0') + BytesOf({0, 0, 0, 0, 0, 0}), TimerSensorGroupContext},
        {"sensor group 5", Newer, 0xD045, QByteArray(18, '\0') + BytesOf({0, 0, 0, 0, 0, 5}), TimerSensorGroupContext},
        {"mode enables of channel 5 on a four-channel 103", Newer, 0xD06D, BytesOf({4, 0, 0, 0}) + QByteArray(12, '\1'),
         TimerAllModeEnableContext},
        {"mode enables of rest day 24", Older, 0xD06D, BytesOf({0, 1, 0, 24}) + QByteArray(12, '\1')},
        {"remark of group 3001 on a newer model", Newer, 0xD083, Words({3001}) + Remark("G")},
        {"remark of group 10000 on an older model", Older, 0xD083, Words({10000}) + Remark("G")},
        {"members of group 3001 on a newer model", Newer, 0xD00B,
         BytesOf({0xF8, 0}) + Words({3001}) + BytesOf({0, 1}) + record},
        {"member of group 65535", Newer, 0xD087, Words({65535}) + BytesOf({0}) + record},
        {"run status of channel 5 on a four-channel 103", Newer, 0xD065, BytesOf({0, 1, 0, 0})},
    };
    // One past the last index of a four-channel model, for the run-status row, whose reply carries
    // no channel itself.
    TimerRunStatusChannel = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set back for each row to values that these replies would replace if they were taken,
        // such as enable 0 for the fifth channel.
        TimerChannelEnable = 255;
        TimerReplyGroupNo = 0xFFFF;
        Receive(c.DeviceID, c.Op, c.Payload, c.Context);
        EXPECT_EQ(std::pair(TimerChannelEnable, TimerReplyGroupNo), std::pair(quint8(255), quint16(0xFFFF)))
            << "a value the tables do not take reaches no reply field either";
        // The enables row for the fifth channel would set this to 4.
        EXPECT_EQ(TimerMonitorChannel, 0);
    }
    // Checked once after the whole loop, as none of the rows may leave anything behind.
    for (const char* table : {"tmpSeason", "tmpDay", "tmpDayDtl", "tmpDayMode", "tmpGroupInDayMode", "tmpSensorGroup",
                              "tmpGroup", "tmpGroupMember", "tmpFeastTable", "tmpOverDayTable", "tmpRestDayTable",
                              "tmpCurChannelRuningStatus"})
        EXPECT_EQ(Count(QString::fromLatin1(table)), 0) << table;
    // The prepared row of the fifth channel is unchanged: no remark, and the enable flag is still
    // 0.
    EXPECT_EQ(Field(QStringLiteral("select ifnull(Remark, '-')||IsHadUpdatedEnable as v from tmpChannel")), "-0");
}

// What the program asked for answers its request even when the model has no place for it: a four-channel timer
// asked for its fifth channel remark ends the wait and stores nothing; a mode outside the tables ends none, as its
// reply counts only once stored.
TEST_F(TimerReplyTest, AReplyOutsideTheTablesAnswersAsItsCodeSays)
{
    // Lowers the channel count in the type table, which is where the decoding takes the model's
    // limit from. It applies to the 103 in this test's database.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update defDeviceType set MaxValue=4 where DeviceType=103")));
    Receive(Newer, 0xD055, Remark("Five") + BytesOf({4}), TimerChannelRemarkContext);
    EXPECT_TRUE(Seen(0xD055));
    // Season 2 of channel index 4. The season is a valid one and is echoed, though the channel has
    // no place in the tables.
    Receive(Newer, 0xD03F, BytesOf({1, 1, 3, 31, 2, 4}), TimerSeasonContext);
    EXPECT_TRUE(Seen(0xD03F));
    EXPECT_EQ(TimerReplySeason, 2);
    // The replies before this one were seen, so the state is cleared to make the missing one show.
    LastReplyCommand = -1;
    Receive(Newer, 0xD041, Remark("M") + BytesOf({0, 0, 0, 0, 12}), TimerModeRemarkContext);
    EXPECT_FALSE(Seen(0xD041));
    EXPECT_EQ(Count("tmpChannel") + Count("tmpSeason") + Count("tmpDayMode"), 0);
}

// The counterpart to the refused values: it sends the last accepted ones, so that a limit moved by
// one in either direction fails one of the two tests.
TEST_F(TimerReplyTest, TheModelsOwnItemsAtTheirBoundsAreStored)
{
    // Season 4, the holiday season, is one of the timer's own; so are channel 12 and the last positions.
    Receive(Older, 0xD03F, BytesOf({1, 1, 3, 31, 4, 11}), TimerSeasonContext);
    EXPECT_TRUE(Seen(0xD03F));
    EXPECT_EQ(Field(QStringLiteral("select MonthTo||'/'||DayTo as v from tmpSeason where DIndex=1 and ChannelIndex=11 "
                                   "and SeasonIndex=4")),
              "3/31");
    // An unset month or day (the device's 255, 40) reads as 0, as in the over-day table.
    Receive(Older, 0xD029, BytesOf({255, 40, 23, 79, 11}));
    // Holiday 23, position 79 and channel index 11 are the highest accepted here. The row is
    // stored even though its month and day are not usable.
    EXPECT_EQ(Field(QStringLiteral("select QtyMonth||'-'||QtyDay||'-'||FeastIndex as v from tmpFeastTable where "
                                   "DIndex=1 and ChannelIndex=11 and PositionIndex=79")),
              "0-0-23");
    // Over-day positions run from 1 to 64, unlike the holiday positions, which start at 0.
    Receive(Rail, 0xD069, BytesOf({11, 1, 1, 2, 3, 4}));
    Receive(Rail, 0xD069, BytesOf({11, 64, 1, 2, 3, 4}));
    EXPECT_EQ(Count("tmpOverDayTable"), 2);

    // A page of group numbers keeps those the model takes: 0-9999 on the older models, 0-3000 on the newer.
    Receive(Older, 0xD063, BytesOf({0, 4}) + Words({0, 9999, 10000, 65535}));
    // The page is seen although two of its four numbers are dropped: a bad entry does not spoil
    // the page.
    EXPECT_TRUE(Seen(0xD063));
    LastReplyCommand = -1;
    Receive(Newer, 0xD063, BytesOf({0, 3}) + Words({3000, 3001, 9999}));
    EXPECT_TRUE(Seen(0xD063));
    // 10000 and 65535 are gone from the older model's page, and 3001 and 9999 from the newer
    // one's. 9999 passing on the 101 and failing on the 103 shows that the limit follows the
    // model.
    EXPECT_EQ(Field(QStringLiteral("select group_concat(DIndex||':'||GroupName, ' ') as v from (select * from tmpGroup "
                                   "order by DIndex, GroupName)")),
              "1:0 1:9999 2:3000");

    // The four channels of a four-channel 103: channel 4 (the last) is taken.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update defDeviceType set MaxValue=4 where DeviceType=103")));
    // Index 3 is the fourth channel. The reply creates the row, as none was prepared.
    Receive(Newer, 0xD055, Remark("Four") + BytesOf({3}), TimerChannelRemarkContext);
    EXPECT_EQ(Field(QStringLiteral("select Remark as v from tmpChannel where DIndex=2 and ChannelIndex=3")), "Four");
}

// ---- Groups ---------------------------------------------------------------------------------------------------

TEST_F(TimerReplyTest, GroupPagesAndRemarksFillTheGroupList)
{
    TimerGroupCount = 0;
    // The count takes two bytes: 1 x 256 + 44 = 300, so it is not limited to 255.
    Receive(Newer, 0xD061, BytesOf({1, 44}));
    EXPECT_EQ(TimerGroupCount, 300);

    LastReplyCommand = -1;
    // The page announces five groups but brings three, so the reading must be limited by the frame
    // length as well as by the count.
    Receive(Newer, 0xD063, BytesOf({0, 5}) + Words({1, 300, 2}));
    EXPECT_TRUE(Seen(0xD063));
    EXPECT_EQ(Field(QStringLiteral("select group_concat(GroupName) as v from (select GroupName from tmpGroup where DIndex=2 order by GroupName)")), "1,2,300")
        << "a page claiming more groups than it carries stores those it carries";

    // Group 300 is already listed, so its row is updated and the number of rows stays at 3.
    Receive(Newer, 0xD083, Words({300}) + Remark("Hall"));
    EXPECT_TRUE(Seen(0xD083));
    EXPECT_EQ(Field(QStringLiteral("select Remark||IsHadUpdateRemark as v from tmpGroup where GroupName=300")), "Hall1");
    EXPECT_EQ(Count("tmpGroup"), 3);
}

// Reads the packed records of the 101 and the seven-byte records of other types, once in a chunk
// and once as a single member, which number their members differently.
TEST_F(TimerReplyTest, MemberChunksUnpackTheOlderRecordsAndCountFromOne)
{
    // The groups have to be listed beforehand, because the flag that their members were read is
    // kept in the group's row.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpGroup (DIndex, GroupName) values (1, 2), (2, 2)")));
    // 101: sub-net, device, kind << 6 | first parameter, second parameter; a fourth member is announced but not sent.
    Receive(Older, 0xD00B, BytesOf({0xF8, 0, 0, 2, 0, 4, 1, 9, 0xC5, 7, 1, 10, 0x85, 8, 1, 11, 0x3F, 9}));
    EXPECT_TRUE(Seen(0xD00B));
    // 0xC5 is 3 x 64 + 5: kind 3, whose parameters are dropped. 0x85 is 2 x 64 + 5: kind 2,
    // parameter 5. 0x3F is below 64: kind 0, parameter 63. The chunk starts at 0 and its members
    // are stored as 1 to 3.
    EXPECT_EQ(Field(QStringLiteral("select group_concat(GroupMemberIndex||':'||ObjType||','||FirstParameter||','||"
                                   "SecondParameter||','||RunTimeMinute||':'||RunTimeSecond, ' ') as v from "
                                   "(select * from tmpGroupMember where DIndex=1 and IsHadUpdated=1 order by GroupMemberIndex)")),
              "1:3,0,0,0:0 2:2,5,8,0:0 3:0,63,9,0:0");
    // The group is marked as read even though the announced fourth member was not in the frame.
    EXPECT_EQ(Field(QStringLiteral("select IsHadUpdatedMember as v from tmpGroup where DIndex=1")), "1");

    // Other types: sub-net, device, parameters, run time in seconds, kind; the chunk starts at member 8.
    Receive(Newer, 0xD00B, BytesOf({0xF8, 0, 0, 2, 8, 1, 1, 50, 3, 100, 0, 200, 1}));
    // The chunk starts at 8, so its one member is stored as 9. The run time 0, 200 is 200 seconds,
    // or 3:20, and the last byte gives kind 1.
    EXPECT_EQ(Field(QStringLiteral("select GroupMemberIndex||':'||ObjType||','||SubNetID||','||DeviceID||','||"
                                   "FirstParameter||','||SecondParameter||','||RunTimeMinute||':'||RunTimeSecond as v "
                                   "from tmpGroupMember where DIndex=2")),
              "9:1,1,50,3,100,3:20");

    // Values outside what the reply names, so that its echo of group 2 and member 0 can be told
    // from what was there before.
    TimerReplyGroupNo = 0xFFFF;
    TimerReplyMemberNo = 255;
    // A single member keeps the index from the frame, here 0, with no 1 added as in a chunk. The
    // run time 65 is stored as 1:05, and the kind 9 is above the highest known one.
    Receive(Newer, 0xD087, Words({2}) + BytesOf({0, 1, 51, 4, 0, 0, 65, 9}));
    EXPECT_FALSE(Seen(0xD087)) << "the request waits on the echo";
    EXPECT_EQ(std::pair(TimerReplyGroupNo, TimerReplyMemberNo), std::pair(quint16(2), quint8(0)));
    EXPECT_EQ(Field(QStringLiteral("select ObjType||':'||RunTimeMinute||':'||RunTimeSecond as v from tmpGroupMember "
                                   "where DIndex=2 and GroupMemberIndex=0")),
              "3:1:5") << "a kind above 6 is stored as 3";
}

// The run time arrives as 16-bit seconds but is kept as one byte of minutes and one of seconds, so
// large values have to be refused rather than cut.
TEST_F(TimerReplyTest, AMemberWithARunTimeNoTargetHoldsIsNotStored)
{
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpGroup (DIndex, GroupName) values (2, 2)")));
    // A single member's record led by its index. The records of a chunk have the same form without
    // the index, which mid(1) drops below.
    const auto member = [](quint8 index, quint8 high, quint8 low) {
        return BytesOf({index, 1, 51, 4, 0, high, low, 1});
    };
    const auto members = [] {
        return Field(QStringLiteral("select group_concat(GroupMemberIndex||'='||RunTimeMinute||':'||RunTimeSecond, ' ') "
                                    "as v from (select * from tmpGroupMember where DIndex=2 order by GroupMemberIndex)"));
    };
    // A target keeps minutes and seconds a byte each: 255:59 at most.
    Receive(Newer, 0xD087, Words({2}) + member(0, 0x3B, 0xFF));
    // 0x3BFF is 15359 = 255 x 60 + 59, the longest run time that fits.
    EXPECT_EQ(members(), "0=255:59");
    // 0x3C00 is 15360 seconds, or 256:00, the first value that does not fit. 0xD727 is 55079
    // seconds, or 917:59, whose minutes would become 149 if they were cut to a byte.
    for (const QByteArray& runTime : {BytesOf({0x3C, 0x00}), BytesOf({0xD7, 0x27})}) {
        TimerReplyGroupNo = 0xFFFF;
        Receive(Newer, 0xD087, Words({2}) + member(0, quint8(runTime[0]), quint8(runTime[1])));
        EXPECT_EQ(TimerReplyGroupNo, 0xFFFF) << "not taken: the request asks again";
        // In a chunk, one such member leaves the whole chunk unstored.
        Receive(Newer, 0xD00B, BytesOf({0xF8, 0, 0, 2, 4, 2}) + member(0, 0, 10).mid(1)
                                   + member(0, quint8(runTime[0]), quint8(runTime[1])).mid(1));
        // The good member with 10 seconds, first in the chunk, is not stored either, and the
        // longest run time kept from before is still there.
        EXPECT_EQ(members(), "0=255:59");
    }
}

// Two replies that carry a status byte: the count has it in front, the member write at the end
// behind the group and member it answers for.
TEST_F(TimerReplyTest, MemberCountAndMemberWriteAcknowledgements)
{
    Receive(Newer, 0xD013, BytesOf({0xF8, 0, 2, 9}));
    EXPECT_EQ(TimerGroupMemberCount, 9);
    EXPECT_TRUE(Seen(0xD013));
    LastReplyCommand = -1;
    // A refusal sets the count to 0 and ignores the 9 in the frame, so the 9 read before does not
    // linger as the size of the group.
    Receive(Newer, 0xD013, BytesOf({0xF5, 0, 2, 9}));
    EXPECT_EQ(TimerGroupMemberCount, 0);
    EXPECT_FALSE(Seen(0xD013));

    // What the write request would have noted. Its acknowledgement counts only when both numbers
    // match, so an answer for another member cannot end the wait.
    TimerGroupNo = 300;
    TimerReqTargetNo = 4;
    struct Case {
        QByteArray payload;
        bool seen;
        bool refused;
    };
    // In turn: the wrong member, the wrong group, the right member refused, the status byte
    // missing, and the one that ends the wait.
    for (const Case& c : {Case{Words({300}) + BytesOf({5, 0xF8}), false, false},
                          Case{Words({301}) + BytesOf({4, 0xF8}), false, false},
                          Case{Words({300}) + BytesOf({4, 0xF5}), false, true},
                          Case{Words({300}) + BytesOf({4}), false, false},
                          Case{Words({300}) + BytesOf({4, 0xF8}), true, false}}) {
        SCOPED_TRACE(c.payload.toHex().toStdString());
        // Both are cleared for each case, since an earlier refusal or reply would otherwise be
        // taken for this one's.
        LastReplyCommand = -1;
        IsReplyFail = false;
        Receive(Newer, 0xD085, c.payload);
        EXPECT_EQ(Seen(0xD085), c.seen);
        EXPECT_EQ(IsReplyFail, c.refused);
    }
}

// ---- Acknowledgements, sources and short frames ---------------------------------------------------------------

TEST_F(TimerReplyTest, WritesAreSeenOrRefusedAsTheirCodeSaysAndOnlyFromTheDeviceAsked)
{
    struct Case {
        quint16 op;
        QByteArray payload;
        bool seen;
        bool refused;
    };
    // The status byte's place depends on the code: first in most replies, at p10 in 0xD80B. 0xD047
    // and 0xD051 count even when empty. 0xD053 is refused by a lone 0xF5, but with two bytes it is
    // an answer. 0xD02B gives its echo instead of the reply code.
    for (const Case& c : {Case{0xD003, BytesOf({0xF8}), true, false}, Case{0xF71F, BytesOf({0xF5}), false, true},
                          Case{0xD007, BytesOf({0x01}), false, false}, Case{0xD007, {}, false, false},
                          Case{0xD047, {}, true, false}, Case{0xD053, BytesOf({0xF5}), false, true},
                          Case{0xD053, BytesOf({3, 0xF5}), true, false}, Case{0xD051, {}, true, false},
                          Case{0xD80B, QByteArray(10, '\0') + char(0xF8), true, false},
                          Case{0xD80B, QByteArray(10, '\0') + char(0xF5), false, true},
                          Case{0xD02B, BytesOf({7, 2}), false, false}, Case{0x1234, BytesOf({0xF8}), false, false}}) {
        SCOPED_TRACE(QString::number(c.op, 16).toStdString());
        LastReplyCommand = -1;
        IsReplyFail = false;
        Receive(Newer, c.op, c.payload);
        EXPECT_EQ(Seen(c.op), c.seen);
        EXPECT_EQ(IsReplyFail, c.refused);

        LastReplyCommand = -1;
        IsReplyFail = false;
        // From here the older timer is the one asked, while the frame still comes from the newer
        // one.
        CurDeviceID = Older;
        ReceiveFrom(Newer, c.op, c.payload);
        EXPECT_EQ(LastReplyCommand, -1) << "another device's reply is ignored";
        EXPECT_FALSE(IsReplyFail);
    }
    // The echo of the 0xD02B case, position 7 and channel 2, left from the pass in which its
    // sender was the device asked.
    EXPECT_EQ(std::pair(TimerReplyPosition, TimerReplyChannel), std::pair(quint8(7), quint8(2)));
}

// Goes along the reply codes with a payload one byte shorter than each needs, to catch reads past
// the end of a frame.
TEST_F(TimerReplyTest, AReplyTooShortForWhatItReadsIsLeftAlone)
{
    // bytesNeeded is the shortest payload the decoding acts on. Raise it here along with the
    // decoding when a layout grows.
    struct Case {
        quint16 op;
        int bytesNeeded;
        quint16 context;
    };
    // 0xD045 appears three times because its context chooses the layout: 35 bytes for the older
    // content, 61 for the newer and 24 for a sensor group. Remarks need their 20 bytes of text
    // plus the key, for instance 25 for a mode.
    const Case cases[] = {{0xD001, 8, 0}, {0xD00B, 6, 0}, {0xD013, 1, 0}, {0xD025, 4, 0}, {0xD029, 5, 0},
                          {0xD02D, 2, 0}, {0xD031, 22, 0}, {0xD035, 23, 0}, {0xD03B, 22, 0}, {0xD03F, 6, 225},
                          {0xD041, 25, 227}, {0xD045, 35, 228}, {0xD045, 61, 234}, {0xD045, 24, 230},
                          {0xD04F, 7, 0}, {0xD055, 21, 224}, {0xD061, 2, 0}, {0xD063, 2, 0}, {0xD065, 4, 0},
                          {0xD067, 4, 0}, {0xD069, 6, 0}, {0xD06D, 16, 235}, {0xD083, 22, 0}, {0xD085, 4, 0},
                          {0xD087, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::number(c.op, 16).toStdString());
        // Clears the reply fields between cases. The expected sub-net goes with them and is set
        // again, or the frames would be ignored for their source and the length would not be
        // tested.
        ResetPublicVariants();
        CurSubNetID = Sub;
        LastReplyCommand = -1;
        TimerReplyPosition = TimerReplySeason = 255;
        // Filled with 0xF8, the status for success, so that a reply judged by its status alone
        // would pass as accepted.
        Receive(Newer, c.op, QByteArray(c.bytesNeeded - 1, char(0xF8)), c.context);
        EXPECT_EQ(LastReplyCommand, -1);
        EXPECT_EQ(TimerReplyPosition, 255);
        EXPECT_EQ(TimerReplySeason, 255);
        EXPECT_EQ(TimerGroupCount, 0);
        EXPECT_TRUE(TimerDateText.isEmpty());
    }
    // Looked at after the whole loop: a single row in one of them means that a short frame was
    // partly stored.
    for (const char* table : {"tmpDayMode", "tmpGroup", "tmpGroupMember", "tmpFeastTable", "tmpOverDayTable",
                                 "tmpDayDtl", "tmpSeason", "tmpRestDayTable", "tmpCurChannelRuningStatus", "tmpChannel"})
        EXPECT_EQ(Count(QString::fromLatin1(table)), 0) << table;
}

// ---- Clock, location, sun times -------------------------------------------------------------------------------

TEST_F(TimerReplyTest, TheDateIsCorrectedAndShownInTheOpenEditor)
{
    // Stands in for the open editor. It records in Clock what it is told to show, and an empty
    // Clock means that it was told nothing.
    TFakeTimerEditor editor;
    // Year 26, month 13, day 5, then hour 24, minute 59, second 60 and 0x80 for the battery. The
    // hour and second are just past their range and become 0.
    Receive(Newer, 0xD001, BytesOf({26, 13, 5, 0, 24, 59, 60, 0x80}), TimerDateContext);
    EXPECT_TRUE(Seen(0xD001));
    // The day 5 is replaced along with the month, and no message is shown, unlike for a month of 0
    // below.
    EXPECT_EQ(TimerDateText, "2026-1-1") << "a month above 12 makes it 1 January";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    ASSERT_TRUE(editor.Clock);
    EXPECT_EQ(editor.Clock->Date, QDate(2026, 1, 1));
    EXPECT_EQ(std::tuple(editor.Clock->Hour, editor.Clock->Minute, editor.Clock->Second), std::tuple(0, 59, 0));
    EXPECT_EQ(editor.Clock->BatteryText, "Battery low");

    // Emptied so that the next check sees a new value and not the one from before.
    editor.Clock.reset();
    // Month 0 becomes January and keeps the day 5; this correction is announced with a message.
    Receive(Newer, 0xD001, BytesOf({27, 0, 5, 0, 1, 2, 3, 0}), TimerDateContext);
    EXPECT_EQ(TimerDateText, "2027-1-5");
    EXPECT_EQ(TestMessages().Messages,
              QStringList{GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("05901"))});
    EXPECT_EQ(TestMessages().Messages.value(0), "Invalid month! Please correct the month.");
    ASSERT_TRUE(editor.Clock);
    EXPECT_EQ(editor.Clock->Date, QDate(2027, 1, 5));

    editor.Clock.reset();
    // 30 February passes the simple range checks on month and day, so the text keeps it. It does
    // not make a valid QDate, so the editor is not given it.
    Receive(Newer, 0xD001, BytesOf({27, 2, 30, 0, 1, 2, 3, 0}), TimerDateContext);
    EXPECT_EQ(TimerDateText, "2027-2-30");
    EXPECT_FALSE(editor.Clock) << "a date that does not exist reaches no window";
    // A valid date this time, so the context 0 is what keeps it from the editor.
    Receive(Newer, 0xD001, BytesOf({27, 2, 3, 0, 1, 2, 3, 0}), 0);
    EXPECT_FALSE(editor.Clock) << "only the editor's read fills its controls";
}

TEST_F(TimerReplyTest, LocationAndSunTimesReachTheirWindows)
{
    // No window is open yet: the texts are kept even when there is nobody to show them to.
    Receive(Newer, 0xD067, BytesOf({6, 5, 18, 40}));
    EXPECT_EQ(std::pair(TimerSunriseText, TimerSunsetText), std::pair(QStringLiteral("06:05"), QStringLiteral("18:40")));
    TFakeSunriseView view;
    // With a view open, the same reply is also passed on to it.
    Receive(Newer, 0xD067, BytesOf({7, 0, 17, 9}));
    EXPECT_EQ(view.Shown, std::pair(QStringLiteral("07:00"), QStringLiteral("17:09")));

    TFakeTimerEditor editor;
    // The bytes are signed: 0xE2 is -30, 0xF1 is -15, the word 0xFF88 is -120 and 0xFB is -5. The
    // sign moves into the selection item (1 for negative) or the zone text, and the numbers are
    // shown without it.
    Receive(Newer, 0xD04F, BytesOf({0xE2, 0xF1, 0xFF, 0x88, 0xE2, 0xFB, 0xE2}));
    EXPECT_TRUE(Seen(0xD04F));
    ASSERT_TRUE(editor.Location);
    const TTimerLocationView& south = *editor.Location;
    EXPECT_EQ(std::tuple(south.LatitudeSignItem, south.Latitude, south.LatitudeMinute), std::tuple(1, 30, 15));
    EXPECT_EQ(std::tuple(south.LongitudeSignItem, south.Longitude, south.LongitudeMinute), std::tuple(1, 120, 30));
    EXPECT_EQ(std::pair(south.TimeZoneText, south.TimeZoneMinuteText), std::pair(QStringLiteral("-05"), QStringLiteral("30")));
    // The positive counterpart: latitude 51, longitude 7 and zone 8, with sign item 0 and a
    // written plus sign.
    Receive(Newer, 0xD04F, BytesOf({51, 30, 0, 7, 0, 8, 0}));
    EXPECT_EQ(editor.Location->LatitudeSignItem, 0);
    EXPECT_EQ(editor.Location->TimeZoneText, "+08");
}

// ---- Monitor --------------------------------------------------------------------------------------------------

QByteArray MonitorStatus(quint8 channel, quint8 on, quint8 dayType, quint8 holiday, quint8 restDay,
                         std::initializer_list<quint8> modeBits)
{
    // 18 bytes: channel, on, day type, season, holiday and rest day, then 12 mode bytes, zero
    // where not given. The season is fixed at 0. Bit 0 of a mode byte means that the mode runs,
    // and bits 1 to 4 that its sensor groups are met.
    return BytesOf({channel, on, dayType, 0, holiday, restDay}) + QByteArray(reinterpret_cast<const char*>(std::data(modeBits)),
                                                                               qsizetype(modeBits.size()))
                                                                        .leftJustified(12, '\0');
}

// The steps build on one another: the chosen channel is noted first, a change of day is reported
// next, and only a status for the day already noted updates the images.
TEST_F(TimerReplyTest, TheMonitorRecordsTheRunningDayAndThenShowsTheModes)
{
    TFakeTimerEditor editor;
    editor.Channel = 3;
    // Two modes have nodes in the tree, so node 0 belongs to mode 1 and node 1 to mode 4.
    // NodeImages and ChildTexts go by node, not by mode.
    editor.ModePresent[1] = editor.ModePresent[4] = true;
    editor.NodeImages = {2, 7};
    editor.ChildTexts[0] = {QStringLiteral("Group 1"), QStringLiteral("Sensor groups2(S2)"), QStringLiteral("(3)"),
                            QStringLiteral("Sensor groups3(S3)"), QStringLiteral("(S4) last but one"),
                            QStringLiteral("(S1) last")};

    // Index 12 is past the last of twelve channels.
    Receive(Newer, 0xD06F, MonitorStatus(12, 1, 1, 0, 2, {}), TimerMonitorChosenContext);
    EXPECT_FALSE(Seen(0xD06F)) << "there is no channel 13";
    Receive(Newer, 0xD06F, MonitorStatus(3, 1, 1, 0, 2, {}), TimerMonitorChosenContext);
    EXPECT_TRUE(Seen(0xD06F));
    // Day type 1 takes its day from the rest-day byte, 2, not from the holiday byte.
    EXPECT_EQ(std::tuple(TimerMonitorChannel, TimerMonitorDayType, TimerMonitorDayDtl), std::tuple(3, 1, 2));

    // Day type 2 takes the holiday byte, so the day is now 4. As it differs from the noted one,
    // the editor's tree no longer fits and nothing is drawn into it, which is why the root text
    // stays empty.
    Receive(Newer, 0xD06F, MonitorStatus(3, 1, 2, 4, 2, {}), TimerMonitorRefreshContext);
    EXPECT_TRUE(TimerMonitorChanged) << "another running day: the tree is rebuilt";
    EXPECT_EQ(TimerMonitorDayDtl, 4);
    EXPECT_TRUE(editor.RootText.isEmpty());

    // Mode 1 does not run, sensor groups 2 and 4 met; mode 4 runs.
    Receive(Newer, 0xD06F, MonitorStatus(3, 0, 2, 4, 2, {0, 0x14, 0, 0, 1}), TimerMonitorRefreshContext);
    EXPECT_EQ(editor.ChannelImages, (std::map<int, int>{{3, 1}}));
    // Holiday 4 counted from 1.
    EXPECT_EQ(editor.RootText, "Holiday No.5");
    EXPECT_EQ(editor.NodeImages[0], 2);
    // This node showed image 7 before. A running mode replaces it; a mode that does not run leaves
    // it, as the next step shows.
    EXPECT_EQ(editor.NodeImages[1], 1);
    // Mode 1 sent 0x14, bits 2 and 4. The child naming S2 therefore gets image 1 and the one
    // naming S3 image 2. "Group 1" and "(3)" do not have the "(S" mark and are passed over.
    EXPECT_EQ(editor.ChildImages, (std::map<std::pair<int, int>, int>{{{0, 1}, 1}, {{0, 3}, 2}}))
        << "only \"(S\" + digit names a group; the last two lines keep their images";

    // No mode runs in the next status, so node 1 goes from 1 to 2, while node 0 tests the
    // exception for image 7.
    editor.NodeImages = {7, 1};
    Receive(Newer, 0xD06F, MonitorStatus(3, 1, 2, 4, 2, {}), TimerMonitorRefreshContext);
    EXPECT_EQ(editor.NodeImages[0], 7) << "a node showing image 7 keeps it";
    EXPECT_EQ(editor.NodeImages[1], 2);

    // The frame would count otherwise: the same channel was accepted just before.
    editor.ChannelOff = true;
    LastReplyCommand = -1;
    Receive(Newer, 0xD06F, MonitorStatus(3, 1, 0, 0, 0, {}), TimerMonitorRefreshContext);
    EXPECT_FALSE(Seen(0xD06F)) << "a channel switched off is not watched";
}

TEST_F(TimerReplyTest, TheRailTimerNamesTheSeasonAndDayOfItsRunStatus)
{
    TFakeTimerEditor editor;
    TimerRunStatusChannel = 0;
    // Season 2 and weekday 6. This has to come before the monitor status, which has no place of
    // its own for them in the root text on this model.
    Receive(Rail, 0xD065, BytesOf({1, 2, 0, 6}));
    // The status itself says season 0 and rest day 0, so the text checked next can only come from
    // the run status. The season is shown counted from 1.
    Receive(Rail, 0xD06F, MonitorStatus(0, 1, 0, 0, 0, {}), TimerMonitorRefreshContext);
    EXPECT_EQ(editor.RootText, "Season 3  Rest day No.  6");
}

TEST_F(TimerReplyTest, TheMonitorListShowsTheWatchedSensorGroup)
{
    TFakeTimerEditor editor;
    // The reply names a channel, a mode and a sensor group, and has to match all three to be
    // taken.
    editor.Channel = 2;
    editor.Mode = 5;
    editor.SensorGroup = 1;
    // Channel 2 and mode 5 fit, but the third byte names group 0 and not 1.
    Receive(Newer, 0xD071, BytesOf({2, 5, 0, 1, 1, 9, 0, 1}));
    EXPECT_FALSE(Seen(0xD071)) << "another sensor group";
    EXPECT_FALSE(editor.SensorLines);

    // The right group with a count of 0: it ends the wait although there is nothing to list.
    Receive(Newer, 0xD071, BytesOf({2, 5, 1, 0}));
    EXPECT_TRUE(Seen(0xD071));
    EXPECT_FALSE(editor.SensorLines) << "no sensors leave the list as it was";

    // Three sensors announced, two carried, then the relation.
    Receive(Newer, 0xD071, BytesOf({2, 5, 1, 3, 1, 9, 1, 44, 1, 10, 0xFF, 0xFF, 43}));
    ASSERT_TRUE(editor.SensorLines);
    const auto& lines = *editor.SensorLines;
    ASSERT_EQ(lines.size(), 2u) << "the relation byte of three sensors is not in the frame";
    // Each sensor takes four bytes: sub-net 1, device 9 and the value 1 x 256 + 44 = 300.
    EXPECT_EQ(std::tuple(lines[0].Caption, lines[0].Device, lines[0].Value), std::tuple("1", "9", "300"));
    // 0xFFFF is not shown as 65535 but as a fixed text.
    EXPECT_EQ(lines[1].Value, GetLanguageText(QStringLiteral("other"), QStringLiteral("00022")));

    // The same bytes with the count corrected to 2, so the last byte, 43, is now where the
    // relation is expected and gives a third line.
    Receive(Newer, 0xD071, BytesOf({2, 5, 1, 2, 1, 9, 1, 44, 1, 10, 0xFF, 0xFF, 43}));
    ASSERT_EQ(editor.SensorLines->size(), 3u);
    EXPECT_EQ(editor.SensorLines->back().Caption, GetLanguageText(QStringLiteral("other"), QStringLiteral("00090")));
    EXPECT_EQ(editor.SensorLines->back().Device, "OR");
}

// ---- Universal switches ---------------------------------------------------------------------------------------

class TFakeSwitchTool final : public TZanFormOf<QWidget>, public IUniversalSwitchLink {
public:
    // Takes the form name under which the tool is looked up, so the tool counts as open from the
    // moment this object exists.
    TFakeSwitchTool() : TZanFormOf<QWidget>(nullptr, UniversalSwitchFormName) {}
    QColor SwitchShapeColor(int) const override { return Qt::gray; }
    // Keeps the calls in order, repeated switches included, so that a test can compare the whole
    // sequence.
    void ShowUniversalSwitchStatus(quint8 switchNo, quint8 state) override { Shown.push_back({switchNo, state}); }
    std::vector<std::pair<quint8, quint8>> Shown;
};

TEST_F(TimerReplyTest, SwitchStatusesComeFromAnyTimer)
{
    // The switch rows are prepared because a status is written into an existing row.
    for (int s = 1; s <= 24; ++s)
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpUniversalSwitch (SwitchID, Status) values (?, 0)"), {s}));
    QByteArray all;
    // Statuses 0, 1, 2 in turn, so that a shift by one switch would change the joined text below.
    for (int i = 0; i < 24; ++i)
        all += char(i % 3);
    CurDeviceID = Older;
    // The sender is neither the asked device nor listed in tmpDevice: switch statuses are taken
    // without the source check that other replies go through.
    ReceiveFrom(Unlisted, 0xF12F, all);
    EXPECT_EQ(LastReplyCommand, -1) << "the broadcast answer ends no request";
    EXPECT_EQ(Field(QStringLiteral("select group_concat(Status, '') as v from (select Status from tmpUniversalSwitch "
                                   "order by SwitchID)")),
              "012012012012012012012012") << "with the tool closed";

    // A single status ends a wait for it only when the asked device sends it: another timer announcing its switch
    // ends no wait (a logic controller's enable write waits for this code), and while another request's reply is
    // what the program holds, it marks nothing over it.
    LastReplyCommand = 0x0032;
    ReceiveFrom(Unlisted, 0xF117, BytesOf({1, 1}));
    EXPECT_TRUE(Seen(0x0032)) << "no wait for it";
    EXPECT_EQ(Field(QStringLiteral("select Status as v from tmpUniversalSwitch where SwitchID=1")), "0")
        << "a single status is taken only while the tool is open";
    // The two waits below run through the real request code, so it needs a clock that moves by
    // itself and a bus that only records.
    TFakeWaitClock clock;
    TRecordingTransport transport;
    SetReplyWaitClock(&clock);
    SetBusTransport(&transport);
    TBusRequest question = DeviceRequest(Sub, Older, 0xF116, BytesOf({1, 1}));
    // One try is enough, and it keeps the time-out short.
    question.Tries = 1;
    // Runs while RunBusRequest is waiting, which is how a reply can arrive in the middle of the
    // call.
    clock.At(1, [this] { ReceiveFrom(Unlisted, 0xF117, BytesOf({1, 1})); });
    EXPECT_EQ(RunBusRequest(question), TWaitOutcome::TimedOut) << "another timer's status";
    // Timed from the current clock, because the first wait has already moved it on.
    clock.At(clock.now + 1, [this] { ReceiveFrom(Older, 0xF117, BytesOf({1, 1})); });
    EXPECT_EQ(RunBusRequest(question), TWaitOutcome::Replied) << "the asked device's";
    // Both point to local objects, so they are taken out before these go out of scope.
    SetBusTransport(nullptr);
    SetReplyWaitClock(nullptr);

    // Opened only now, because the checks above need the tool to be closed.
    TFakeSwitchTool tool;
    ReceiveFrom(Unlisted, 0xF117, BytesOf({1, 1}));
    EXPECT_EQ(Field(QStringLiteral("select Status as v from tmpUniversalSwitch where SwitchID=1")), "1");
    // Two of the 24 statuses, 0 and 1. Switch 1 goes back to 0, so it appears twice in the list.
    ReceiveFrom(Unlisted, 0xF12F, all.left(2));
    EXPECT_EQ(tool.Shown, (std::vector<std::pair<quint8, quint8>>{{1, 1}, {1, 0}, {2, 1}}))
        << "a short broadcast shows the switches it carries";
}

} // namespace

} // namespace test_TimerReply
