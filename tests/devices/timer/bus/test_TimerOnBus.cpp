// The timer requests against the simulated timers 101, 103 and 104 over UDP on loopback, their replies stored by
// the real timer reply unit. Binds the bus port 6000.

#include "tests/devices/timer/protocol/TimerWindowFakes.h"
#include "tests/support/SimLoopbackSupport.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/zanTimerFamily.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerReadThrough.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "devices/timer/protocol/zanTimerTableStore.h"
#include "familylinks/zanTargetWriters.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimTimer.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QTest>
#include <functional>
#include <memory>

namespace test_TimerOnBus {

namespace {

// All three timers share this subnet, so the device ID alone tells them apart.
constexpr quint8 Sub = 1;
constexpr quint8 Older = 70;   // type 101
constexpr quint8 Newer = 71;   // type 103
constexpr quint8 Lobby = 72;   // type 104

// Runs a query and returns its column named v. The query has to alias its result as v, because
// that is the column name asked for here.
QString Field(const QString& sql, const TSqlParams& params = {})
{
    QString out;
    GetSearchResultFrmDB(sql, QStringLiteral("v"), QString(), out, params);
    return out;
}

// Puts a 101, a 103 and a 104 on a simulated bus, makes them reachable through a loopback UDP link
// and registers the real timer replies. A test then calls the production requests and checks three
// places: the working tables, the simulated device's memory, and the messages the program raised.
class TimerOnBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        OpenLanguageFile(1);
        // The simulated timer kinds are registered before any device of types 101, 103 and 104 is
        // added to the bus.
        RegisterSimTimerKinds();
        RegisterTimerFamily();
        PresetSimTimer(bus.AddDevice(Sub, Older, 101, "Garden timer"));
        PresetSimTimer(bus.AddDevice(Sub, Newer, 103, "Building timer"));
        PresetSimTimer(bus.AddDevice(Sub, Lobby, 104, "Lobby timer"));
        // DIndex 1, 2 and 3 stand for devices 70, 71 and 72. The tests pick their dIndex by this
        // mapping, and the types must match those given to AddDevice above.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(1, 1, 70, 101), (2, 1, 71, 103), (3, 1, 72, 104)")));
        // The link starts once the devices are on the bus. A failed ASSERT in SetUp keeps the test
        // body from running.
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        // The reply entries are cleared before the base fixture is torn down, the reverse of the
        // order in SetUp.
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }
    // Gives direct access to a simulated timer, for presetting or checking its memory and faults.
    // The pointer is not tested, so deviceID must be one of the three added in SetUp.
    TSimDevice& Timer(quint8 deviceID) { return *bus.FindDevice(Sub, deviceID); }
    // A request whose function the timer editor brings later, as it will send it.
    bool Ask(quint8 deviceID, quint16 op, const QByteArray& payload, quint16 context,
             std::function<bool()> isReplied = {})
    {
        // The request is built with its default reply check, which is replaced below only when the
        // caller passes a function; an empty one leaves the default in place.
        TBusRequest request = DeviceRequestWithContext(Sub, deviceID, op, context, payload);
        if (isReplied)
            request.IsReplied = std::move(isReplied);
        // Only a reply counts as success; any other outcome of the wait becomes false.
        return RunBusRequest(request) == TWaitOutcome::Replied;
    }

    // Declared before udp, so that the link, which is built on this bus, is destroyed first.
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

// Runs the same group, member, remark, enable and sensor-group steps on the 101 and the 103, which
// differ only in whether a member's run time is kept.
TEST_F(TimerOnBusTest, GroupsAndMembersRoundTripOnBothModels)
{
    for (const quint8 deviceID : {Older, Newer}) {
        SCOPED_TRACE(int(deviceID));
        const int dIndex = deviceID == Older ? 1 : 2;
        ASSERT_TRUE(ReadAllGroupPages(Sub, deviceID));
        // The preset gives these two models group 1 alone; a second group would show up after a
        // comma.
        EXPECT_EQ(Field(QStringLiteral("select group_concat(GroupName) as v from tmpGroup where DIndex=?"), {dIndex}), "1");
        EXPECT_EQ(Field(QStringLiteral("select IsHadUpdatedCountGroup as v from tmpDevice where DIndex=?"), {dIndex}), "1");

        // A second member written with its echo, then both read back in one chunk.
        ASSERT_TRUE(ModifySensorObjectInfo(Sub, deviceID, 1, 1, 2, 9, 2, 4, 5, 2, 3));
        // The count is read first and ends up in the global TimerGroupMemberCount: the preset
        // member plus the one just written makes 2.
        ASSERT_TRUE(ReadCountGroupMember(Sub, deviceID, 1));
        EXPECT_EQ(TimerGroupMemberCount, 2);
        // The member was written at index 1, counted from 0, and appears in the table as
        // GroupMemberIndex 2. Its last two arguments, 2 and 3, return as the run time 2:3 on the
        // 103 and as 0:0 on the 101.
        ASSERT_TRUE(ReadGroupMember(Sub, deviceID, 1, 0, 2));
        // The 101 keeps no run time.
        EXPECT_EQ(Field(QStringLiteral("select group_concat(GroupMemberIndex||':'||ObjType||','||SubNetID||','||DeviceID||','||"
                                       "FirstParameter||','||SecondParameter||','||RunTimeMinute||':'||RunTimeSecond, ' ') "
                                       "as v from (select * from tmpGroupMember where DIndex=? order by GroupMemberIndex)"),
                        {dIndex}),
                  deviceID == Older ? "1:1,1,50,1,100,0:0 2:2,2,9,4,5,0:0" : "1:1,1,50,1,100,0:0 2:2,2,9,4,5,2:3");
        // With both members stored, the group's row is marked as having its members read.
        EXPECT_EQ(Field(QStringLiteral("select IsHadUpdatedMember as v from tmpGroup where DIndex=?"), {dIndex}), "1");

        ASSERT_TRUE(ModifyTimerGroupRemark(Sub, deviceID, 1, QStringLiteral("Lobby")));
        ASSERT_TRUE(Ask(deviceID, 0xD082, WordBytes(1), 0));
        // The remark was only written to the device, so finding it in the table shows that the
        // reply to the 0xD082 request stored it.
        EXPECT_EQ(Field(QStringLiteral("select Remark as v from tmpGroup where DIndex=?"), {dIndex}), "Lobby");
        ASSERT_TRUE(ModifyTimerChannelEnable(Sub, deviceID, 3, 0));
        EXPECT_EQ(Timer(deviceID).Memory.at(SimTimerKey(SimTimerChannelEnable, {3})), BytesOf({0}));
        // Sensor group 1 of mode 2 of rest day 1, season 0, channel 6: a switch sensor, valid, one sensor 1/80.
        ASSERT_TRUE(ModifyTimerDayModeContent(Sub, deviceID, 1, 6, 0, 1, 2, 1,
                                              BytesOf({0x51, 1, 1, 1, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0})));
        // The key is channel, season, day type, day, mode, sensor group, while the write above
        // takes the day type before the channel. The 18 bytes sent become 19 in memory, because
        // 0x51 is split into 5 and 1 and the other fields are reordered. Hex text on both sides
        // makes a mismatch readable.
        EXPECT_EQ(Timer(deviceID).Memory.at(SimTimerKey(SimTimerSensorGroup, {6, 0, 1, 1, 2, 1})).toHex(' '),
                  BytesOf({1, 5, 1, 0, 1, 0, 0, 1, 1, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0}).toHex(' '));
    }
    // Checked once after both passes; streaming the messages shows which request complained.
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

// A reply must name the member that was written, not just carry the right operation code, before
// the write counts as done.
TEST_F(TimerOnBusTest, AMemberWriteConfirmedForAnotherMemberDoesNotEndTheWait)
{
    // The rule answers each write with group 1, member 2, while the request below writes member 3
    // of that group.
    Timer(Newer).AddRule({.Request = 0xD084, .Reply = 0xD085, .Answer = WordBytes(1) + BytesOf({2, 0xF8})});
    EXPECT_FALSE(ModifySensorObjectInfo(Sub, Newer, 1, 3, 2, 9, 2, 4, 5, 0, 0));
    // The mismatched answer never ends the wait, so the write is sent four times before it gives
    // up with text 99903. A refusal, in contrast, ends after one send with text 99917.
    EXPECT_EQ(bus.PayloadsOf(0xD084).size(), 4u);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText(QStringLiteral("public"), QStringLiteral("99903"))});
}

// The writes whose replies the timer reply unit takes as seen whatever they say, their layout left open: a timer that
// refuses one (0xF5 alone, in front of the item the write names or behind it) makes it fail at once with the
// refusal text after a single send, and keeps what it had; one that confirms it in either place has it taken.
TEST_F(TimerOnBusTest, EveryWriteATimerRefusesFailsWithTheRefusalText)
{
    // Each write is paired with the operation code it must send and the length of its item. For
    // example, a channel enable names one channel byte, and a mode remark names channel, season,
    // day type, day and mode in five.
    const struct {
        const char* Name;
        quint16 Op;
        int ItemBytes;   // the write's first bytes, which name what it writes
        std::function<bool()> Write;
    } cases[] = {
        {"channel enable", 0xD02E, 1, [] { return ModifyTimerChannelEnable(Sub, Newer, 2, 0); }},
        {"group remark", 0xD080, 2, [] { return ModifyTimerGroupRemark(Sub, Newer, 3, QStringLiteral("Lawn")); }},
        {"day mode content", 0xD046, 6,
         [] { return ModifyTimerDayModeContent(Sub, Newer, 1, 2, 3, 4, 5, 1, QByteArray(18, '\1')); }},
        {"season", 0xD022, 2, [] { return ModifySeason(Sub, Newer, 1, 2, 3, 4, 5, 6); }},
        {"rest day", 0xD026, 3, [] { return ModifyTimerRestDay(Sub, Newer, 2, 1, 0, 3); }},
        {"over-day entry", 0xD06A, 2, [] { return ModifyTimerOverDay(Sub, Newer, 2, 1, 3, 4, 5, 6); }},
        {"channel remark", 0xD052, 1, [] { return ModifyTimerChannelRemark(Sub, Newer, 2, QStringLiteral("Lawn")); }},
        {"working-day remark", 0xD032, 2,
         [] { return ModifyTimerDayRemark(Sub, Newer, 2, 1, 0, 0, QStringLiteral("Work")); }},
        {"rest-day remark", 0xD036, 3,
         [] { return ModifyTimerDayRemark(Sub, Newer, 2, 1, 1, 0, QStringLiteral("Rest")); }},
        {"holiday remark", 0xD03C, 2,
         [] { return ModifyTimerDayRemark(Sub, Newer, 2, 1, 2, 3, QStringLiteral("Feast")); }},
        {"mode remark", 0xD042, 5, [] { return ModifyDayModeRemark(Sub, Newer, 2, 0, 1, 0, 1, QStringLiteral("M")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // {bytes before the status, after it}: the status alone or first, then behind the item, then in front of it.
        const std::pair<int, int> layouts[] = {{0, 0}, {c.ItemBytes, 0}, {0, c.ItemBytes}};
        for (const auto& [before, after] : layouts) {
            SCOPED_TRACE(::testing::Message() << "item bytes before the status " << before << ", after it " << after);
            // Assigning the whole list replaces the fault of the previous round, so exactly one
            // layout is in force at a time.
            Timer(Newer).Faults = {{.Request = c.Op, .Refuse = true, .EchoBytes = before, .EchoAfterStatus = after}};
            // A full copy of the memory, so that a refused write which changed some other entry
            // would be noticed too.
            const auto memoryBefore = Timer(Newer).Memory;
            // Messages from the round before would otherwise be counted with this one's.
            TestMessages().Clear();
            const std::size_t sent = bus.Requests.size();
            EXPECT_FALSE(c.Write());
            // Must be an ASSERT, since the next line reads the last request, which need not exist
            // or belong to this write if nothing was sent.
            ASSERT_EQ(bus.Requests.size(), sent + 1) << "no second try after a refusal";
            EXPECT_EQ(TFrameView(bus.Requests.back()).OperationCode(), c.Op);
            EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});
            EXPECT_EQ(Timer(Newer).Memory, memoryBefore);

            // The same layout again, now with a confirmation in place of the refusal. This shows
            // that the status byte decided the failure above and not the shape of the reply.
            Timer(Newer).Faults = {{.Request = c.Op, .EchoBytes = before, .EchoAfterStatus = after, .Confirm = true}};
            TestMessages().Clear();
            EXPECT_TRUE(c.Write()) << "taken when the timer takes it";
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
        }
        Timer(Newer).Faults.clear();
    }
}

// Reads preset values from the 101 and the 103 and checks the row each reply leaves in its working
// table. The cases send the read requests either through the production functions or, where the
// editor brings the function later, through Ask.
TEST_F(TimerOnBusTest, TheEditorsReadsFillTheWorkingTables)
{
    struct Case {
        const char* name;
        std::function<bool()> read;
        QString select;   // gives v
        QString expected;
    };
    // The expected texts join several columns. "480:1,10000,10000" is the start value 480, group 1
    // and two empty slots of a 101. "16:15" is sixteen slots of which fifteen hold the empty mark
    // 65535. "110000000000" is twelve modes with the first two enabled. Channel indexes count from
    // 0, so index 2 reads "Channel 3".
    const std::vector<Case> cases{
        {"channel remark", [] { return ReadChannelRemark(Sub, Older, 2, TimerChannelRemarkContext); },
         "select Remark as v from tmpChannel where DIndex=1 and ChannelIndex=2", "Channel 3"},
        {"season", [] { return ReadSeasonInfo(Sub, Newer, 1, 0, TimerSeasonContext); },
         "select MonthFrm||'/'||DayFrm||'-'||MonthTo||'/'||DayTo as v from tmpSeason where DIndex=2 and SeasonIndex=1",
         "4/1-6/30"},
        {"rest day", [] { return ReadRestDaySetup(Sub, Newer, 0, 2, 1, 0); },
         "select WeekID as v from tmpRestDayTable where DIndex=2 and SeasonIndex=2 and RestDayIndex=1", "0"},
        {"working-day remark", [] { return ReadWorkingDayRemark(Sub, Newer, 0, 0, 226); },
         "select Remark as v from tmpDayDtl where DIndex=2 and DayType=0", "Office hours"},
        {"holiday remark", [] { return ReadFeastRemark(Sub, Older, 0, 5, 0); },
         "select Remark as v from tmpDayDtl where DIndex=1 and DayType=2 and ChannelIndex=5 and SeasonIndex=4", "New Year"},
        {"mode remark", [this] { return Ask(Newer, 0xD040, BytesOf({0, 0, 0, 0, 1}), TimerModeRemarkContext); },
         "select Remark as v from tmpDayMode where DIndex=2 and Mode=1", "Evening"},
        {"three-group content", [this] { return Ask(Older, 0xD044, BytesOf({0, 0, 0, 0, 0, 0}), TimerContentContextA); },
         "select RelayStart||':'||(select group_concat(GroupName) from tmpGroupInDayMode where DIndex=1) as v "
         "from tmpDayMode where DIndex=1 and Mode=0",
         "480:1,10000,10000"},
        {"sixteen-group content",
         [this] { return Ask(Newer, 0xD044, BytesOf({0, 0, 0, 0, 0, 0}), TimerContentContextB); },
         "select count(*)||':'||sum(GroupName=65535) as v from tmpGroupInDayMode where DIndex=2", "16:15"},
        {"mode enables", [this] { return Ask(Newer, 0xD06C, BytesOf({0, 0, 0, 0}), TimerAllModeEnableContext); },
         "select group_concat(IsEnable, '') as v from (select IsEnable from tmpDayMode where DIndex=2 and DayType=0 "
         "order by Mode)",
         "110000000000"},
        {"run status", [] { return ReadTimerCurChannelRunStatus(Sub, Newer, 4, 0); },
         "select DayType||SeasonIndex||FeastID||WeekID as v from tmpCurChannelRuningStatus where DIndex=2", "0001"},
        {"holiday position", [] { return ReadFeastTable(Sub, Newer, 6, 0, 0); },
         "select QtyMonth||'/'||QtyDay||'='||FeastIndex as v from tmpFeastTable where ChannelIndex=6", "1/1=0"},
        {"over-day position", [] { return ReadOverDayTable(Sub, Newer, 6, 1, 0); },
         "select QtyMonth||'/'||QtyDay as v from tmpOverDayTable where ChannelIndex=6", "1/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT rather than ASSERT, so one failing read does not hide the results of the cases
        // after it.
        EXPECT_TRUE(c.read());
        EXPECT_EQ(Field(c.select), c.expected);
    }

    // A sensor group written into the device, read back through the sensor-group context.
    Timer(Older).Memory[SimTimerKey(SimTimerSensorGroup, {0, 1, 0, 0, 0, 2})] =
        BytesOf({1, 1, 0, 0x01, 0xC2, 0x04, 0x38, 2, 1, 80, 1, 81, 0, 0, 0, 0, 0, 0, 42});
    // The request names day type, channel, season, day, mode and sensor group, whereas the memory
    // key starts with the channel. Both therefore mean season 1, sensor group 2, although the 1
    // stands in a different place.
    EXPECT_TRUE(Ask(Older, 0xD044, BytesOf({0, 0, 1, 0, 0, 2}), TimerSensorGroupContext));
    // The limits are stored high byte first: 0x01 0xC2 gives 450 and 0x04 0x38 gives 1080. The
    // second sensor 1/81 supplies DeviceID2, and the last byte supplies the relation 42.
    EXPECT_EQ(Field(QStringLiteral("select SensorGroupType||','||QtyCount||','||DeviceID2||','||Relation||','||LowLimit||','||"
                                   "HighLimit as v from tmpSensorGroup where DIndex=1 and SeasonIndex=1 and SensorGroupIndex=2")),
              "1,2,81,42,450,1080");
}

// These replies are shown in an open editor instead of, or besides, being kept in globals such as
// TimerDateText.
TEST_F(TimerOnBusTest, ClockSunAndMonitorRepliesReachTheOpenEditor)
{
    // The fake editor has to exist before the first request, because the replies are delivered to
    // whichever editor is open when they arrive.
    TFakeTimerEditor editor;
    EXPECT_TRUE(ReadTimerDate(Sub, Newer, TimerDateContext, false));
    EXPECT_EQ(TimerDateText, "2026-12-12");
    // Stops the test if no clock arrived, because the next line dereferences it. Location and
    // SensorLines are guarded in the same way.
    ASSERT_TRUE(editor.Clock);
    EXPECT_EQ(editor.Clock->Hour, 8);
    EXPECT_TRUE(ReadLatitudeAndLongitude(Sub, Newer));
    ASSERT_TRUE(editor.Location);
    // Sign item 1 means a negative coordinate, so the longitude minute 7 is shown without its
    // sign.
    EXPECT_EQ(std::tuple(editor.Location->Latitude, editor.Location->LatitudeMinute, editor.Location->LongitudeSignItem,
                         editor.Location->LongitudeMinute),
              std::tuple(51, 30, 1, 7));
    EXPECT_TRUE(ReadSunriseAndSundown(Sub, Newer, 26, 6, 21));
    EXPECT_EQ(TimerSunriseText, "06:30");

    // The monitor's poll of channel 0: the channel chosen, then a refresh that shows the running modes.
    editor.ModePresent[0] = editor.ModePresent[1] = true;
    // The two polls differ only in their context. The first chooses the channel and the second
    // refreshes it, so their order matters for what the editor shows.
    EXPECT_TRUE(ReadTimerModeLogicOfMonitor(Sub, Newer, 0, true, TimerMonitorChosenContext));
    EXPECT_TRUE(ReadTimerModeLogicOfMonitor(Sub, Newer, 0, true, TimerMonitorRefreshContext));
    EXPECT_EQ(editor.NodeImages[0], 1);
    EXPECT_EQ(editor.NodeImages[1], 1);
    EXPECT_EQ(editor.RootText, GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04736")));

    // Sensor group 1 of mode 1 on channel 0, holding the single sensor 2/80. The device counts
    // these groups from 1 while the editor and the poll below count from 0, so their group 0 is
    // this entry.
    Timer(Newer).Memory[SimTimerKey(SimTimerSensorGroup, {0, 0, 0, 0, 1, 1})] =
        BytesOf({1, 5, 0, 0, 0, 0, 0, 1, 2, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    editor.Mode = 1;
    editor.SensorGroup = 0;
    EXPECT_TRUE(ReadTimerSensorLogicOfMonitor(Sub, Newer, 0, 1, 0, true));
    ASSERT_TRUE(editor.SensorLines);
    // The stored group counts one sensor, so a single line is expected, showing the device 80; the
    // unused places add none.
    ASSERT_EQ(editor.SensorLines->size(), 1u);
    EXPECT_EQ(editor.SensorLines->front().Device, "80");
}

// Every write of the clock, the location and the calendar, then its read: the device keeps what was written and
// the tables (or the open editor) show it again; a value already read is not asked for a second time.
TEST_F(TimerOnBusTest, EveryCalendarWriteReadsBackEqualOnAnOlderAndANewerTimer)
{
    for (const quint8 deviceID : {Older, Lobby}) {
        SCOPED_TRACE(int(deviceID));
        const int dIndex = deviceID == Older ? 1 : 3;
        // Wraps the select as a scalar subquery named v, so the texts below need no alias. One
        // value is bound, so each select must contain exactly one question mark, for DIndex, and
        // yield a single value.
        const auto v = [dIndex](const char* select) {
            return Field(QStringLiteral("select (%1) as v").arg(QLatin1String(select)), {dIndex});
        };
        TFakeTimerEditor editor;

        // The year is sent as two digits: 99 is read back as 2099. The clock is then compared to
        // the second, so the simulated timer must hold the written time without running on.
        ASSERT_TRUE(ModifyTimerDate(Sub, deviceID, 99, 12, 31, 23, 59, 58));
        ASSERT_TRUE(ReadTimerDate(Sub, deviceID, TimerDateContext, true));
        EXPECT_EQ(TimerDateText, "2099-12-31");
        ASSERT_TRUE(editor.Clock);
        EXPECT_EQ(std::tuple(editor.Clock->Hour, editor.Clock->Minute, editor.Clock->Second), std::tuple(23, 59, 58));

        // A negative coordinate has the minus on both degrees and minutes. -33 and -52 come back
        // as sign item 1 with 33 and 52, and 151 and 12 as sign item 0.
        ASSERT_TRUE(ModifyTimerLatitudeLongitude(Sub, deviceID, -33, -52, 151, 12, 10, 0));
        ASSERT_TRUE(ReadLatitudeAndLongitude(Sub, deviceID));
        ASSERT_TRUE(editor.Location);
        EXPECT_EQ(std::tuple(editor.Location->LatitudeSignItem, editor.Location->Latitude, editor.Location->LatitudeMinute,
                             editor.Location->LongitudeSignItem, editor.Location->Longitude,
                             editor.Location->LongitudeMinute, editor.Location->TimeZoneText,
                             editor.Location->TimeZoneMinuteText),
                  std::tuple(1, 33, 52, 0, 151, 12, QString("+10"), QString("00")));
        // The signs are swapped, so that each coordinate and the time zone are checked both ways.
        // The zone -3, -30 is shown as "-03" and "30", with the sign on the hours alone.
        ASSERT_TRUE(ModifyTimerLatitudeLongitude(Sub, deviceID, 40, 30, -120, -5, -3, -30));
        ASSERT_TRUE(ReadLatitudeAndLongitude(Sub, deviceID));
        EXPECT_EQ(std::tuple(editor.Location->LatitudeSignItem, editor.Location->Latitude, editor.Location->LongitudeSignItem,
                             editor.Location->Longitude, editor.Location->LongitudeMinute,
                             editor.Location->TimeZoneText, editor.Location->TimeZoneMinuteText),
                  std::tuple(0, 40, 1, 120, 5, QString("-03"), QString("30")));

        // Season functions take the season before the channel, here season 2 of channel 3; the
        // rest-day functions below take the channel first.
        ASSERT_TRUE(ModifySeason(Sub, deviceID, 2, 3, 7, 1, 9, 30));
        ASSERT_TRUE(ReadSeasonInfo(Sub, deviceID, 2, 3, TimerSeasonContext));
        EXPECT_EQ(v("select MonthFrm||'/'||DayFrm||'-'||MonthTo||'/'||DayTo from tmpSeason where DIndex=? and "
                    "ChannelIndex=3 and SeasonIndex=2"),
                  "7/1-9/30");

        ASSERT_TRUE(ModifyTimerRestDay(Sub, deviceID, 3, 2, 2, 4));
        ASSERT_TRUE(ReadRestDaySetup(Sub, deviceID, 3, 2, 2, 0));
        EXPECT_EQ(v("select WeekID from tmpRestDayTable where DIndex=? and ChannelIndex=3 and SeasonIndex=2 and "
                    "RestDayIndex=2"),
                  "4");

        // The write takes position 10 and then channel 3, the read channel 3 and then position 10.
        // Unequal numbers are used so that a swapped pair would miss the row.
        ASSERT_TRUE(ModifyTimerFeast(Sub, deviceID, 10, 3, 12, 25, 2));
        ASSERT_TRUE(ReadFeastTable(Sub, deviceID, 3, 10, 0));
        EXPECT_EQ(v("select QtyMonth||'/'||QtyDay||'='||FeastIndex from tmpFeastTable where DIndex=? and "
                    "ChannelIndex=3 and PositionIndex=10"),
                  "12/25=2");

        ASSERT_TRUE(ModifyTimerOverDay(Sub, deviceID, 3, 5, 12, 24, 22, 30));
        ASSERT_TRUE(ReadOverDayTable(Sub, deviceID, 3, 5, 0));
        EXPECT_EQ(v("select QtyMonth||'/'||QtyDay||' '||QtyHour||':'||QtyMinute from tmpOverDayTable where DIndex=? "
                    "and ChannelIndex=3 and PositionIndex=5"),
                  "12/24 22:30");

        ASSERT_TRUE(ModifyTimerChannelRemark(Sub, deviceID, 3, QStringLiteral("Porch")));
        ASSERT_TRUE(ReadChannelRemark(Sub, deviceID, 3, TimerChannelRemarkContext));
        ASSERT_TRUE(ReadChannelEnable(Sub, deviceID, 3, 0));
        // The enable was not written in this test, so the 1 is the preset value. Remark and enable
        // share one row, and the second read must leave the remark of the first in place.
        EXPECT_EQ(v("select Remark||':'||IsEnable from tmpChannel where DIndex=? and ChannelIndex=3"), "Porch:1");

        ASSERT_TRUE(ModifyTimerDayRemark(Sub, deviceID, 3, 2, 0, 0, QStringLiteral("Office")));
        ASSERT_TRUE(ReadWorkingDayRemark(Sub, deviceID, 2, 3, 226));
        ASSERT_TRUE(ModifyTimerDayRemark(Sub, deviceID, 3, 2, 1, 1, QStringLiteral("Sunday")));
        ASSERT_TRUE(ReadRestDayRemark(Sub, deviceID, 3, 2, 1, 226));
        ASSERT_TRUE(ModifyTimerDayRemark(Sub, deviceID, 3, 0, 2, 5, QStringLiteral("Harvest")));
        ASSERT_TRUE(ReadFeastRemark(Sub, deviceID, 5, 3, 226));
        // The older models file their holidays under season 4.
        EXPECT_EQ(v("select group_concat(SeasonIndex||DayType||DayDtl||'='||Remark, ' ') from (select * from tmpDayDtl "
                    "where DIndex=? and ChannelIndex=3 order by DayType)"),
                  deviceID == Older ? "200=Office 211=Sunday 425=Harvest" : "200=Office 211=Sunday 025=Harvest");

        ASSERT_TRUE(ReadSunriseAndSundown(Sub, deviceID, 26, 6, 21));
        EXPECT_EQ(TimerSunsetText, "18:00");
        ASSERT_TRUE(ReadTimerCurChannelRunStatus(Sub, deviceID, 3, 0));
        EXPECT_EQ(v("select count(*) from tmpCurChannelRuningStatus where DIndex=? and ChannelIndex=3"), "1");

        // Read through the tables: what they hold is not asked again.
        const TTimerTableStore store(QString::number(dIndex));
        // Requests add up over the whole test, so the count before is needed to see what the next
        // two calls send.
        const std::size_t asked = bus.PayloadsOf(0xD054).size();
        EXPECT_TRUE(ReadThrough([&] { return store.IsChannelRemarkRead(3); },
                                [&] { return ReadChannelRemark(Sub, deviceID, 3, TimerChannelRemarkContext); }));
        // Index 4 has not been read yet, so this call does go to the device. The call for index 3
        // found its remark in the table and sent nothing.
        EXPECT_TRUE(ReadThrough([&] { return store.IsChannelRemarkRead(4); },
                                [&] { return ReadChannelRemark(Sub, deviceID, 4, TimerChannelRemarkContext); }));
        EXPECT_EQ(bus.PayloadsOf(0xD054).size(), asked + 1) << "only channel 5 was asked";
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

TEST_F(TimerOnBusTest, TheSwitchStatusAnswerIsStored)
{
    // The 24 switch rows are created with status 0 beforehand, so a 1 can only come from the
    // reply.
    for (int s = 1; s <= 24; ++s)
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpUniversalSwitch (SwitchID, Status) values (?, 0)"), {s}));
    QByteArray states(24, '\0');
    // Byte 23 belongs to switch 24. Choosing the last one shows that the answer is stored to its
    // end.
    states[23] = 1;
    Timer(Older).Memory[SimTimerSwitches] = states;
    ASSERT_TRUE(ReadBroadcastTimerStatus(Sub, Older, 1));
    // The request may return before the row is changed, so the table is polled for up to 1000 ms
    // while events keep being processed.
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return Field(QStringLiteral("select Status as v from tmpUniversalSwitch where SwitchID=24")) == "1"; }, 1000));
}


// A group added, renumbered, given members, one member replaced through the control-target editor's writer and
// one deleted, read back in chunks and (on the newer model) one at a time, then deleted.
TEST_F(TimerOnBusTest, GroupsAndMembersRoundTripThroughTheGroupRequests)
{
    for (const quint8 deviceID : {Older, Lobby}) {
        SCOPED_TRACE(int(deviceID));
        const quint16 type = deviceID == Older ? 101 : 104;
        const int dIndex = deviceID == Older ? 1 : 3;
        const auto v = [dIndex](const char* select) {
            return Field(QStringLiteral("select (%1) as v").arg(QLatin1String(select)), {dIndex});
        };
        ASSERT_TRUE(AddNewTimerGroup(Sub, deviceID, 5, true));
        // From here on the group is 6; the later steps and the final group list rely on the new
        // number.
        ASSERT_TRUE(ModifyTimerGroupName(Sub, deviceID, 5, 6));
        ASSERT_TRUE(ModifyTimerGroupRemark(Sub, deviceID, 6, QStringLiteral("Garden")));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(AddNewGroupMember(Sub, deviceID, 6, true));

        // Member 1 becomes a single channel 1/30 (channel 5 at 7) for 1:30; the 101 keeps no run time.
        const TTargetBytes added{.First = 1};
        // MemberIndex counts from 0, so this is the second of the three. Third and Fourth carry
        // the run time, 1 minute 30 seconds.
        const TTimerMemberChange change{.Group = 6, .MemberIndex = 1, .Old = added,
                                        .New = {.Kind = 1, .SubNetID = 1, .DeviceID = 30, .First = 5, .Second = 7,
                                                .Third = 1, .Fourth = 30}};
        // The 101 has its own writer, whose member ends up without a run time; the newer model's
        // writer delivers all the fields.
        ASSERT_TRUE(type == 101 ? RunTargetWriter(TargetWrite::ModifyTimerGroupMember, Sub, deviceID, change)
                                : RunTargetWriter(TargetWrite::ModifyTimerGroupMemberNewVersion, Sub, deviceID, change));
        // Removing member 0 moves the others up: the replaced member goes from index 1 to 0 and
        // the third from 2 to 1. The chunked read numbers rows from 1, so they appear below as
        // rows 1 and 2.
        ASSERT_TRUE(DeleteGroupMember(Sub, deviceID, 6, 0, added, type, false));

        ASSERT_TRUE(ReadTimerGroupMembers(Sub, deviceID, 6, type));
        EXPECT_EQ(TimerGroupMemberCount, 2);
        EXPECT_EQ(v("select group_concat(GroupMemberIndex||':'||ObjType||','||SubNetID||','||DeviceID||','||"
                    "FirstParameter||','||SecondParameter||','||RunTimeMinute||':'||RunTimeSecond, ' ') from (select * "
                    "from tmpGroupMember where DIndex=? and GroupName=6 order by GroupMemberIndex)"),
                  type == 101 ? "1:1,1,30,5,7,0:0 2:0,0,0,1,0,0:0" : "1:1,1,30,5,7,1:30 2:0,0,0,1,0,0:0");
        if (type != 101) {
            ASSERT_TRUE(ReadGroupMemberNew(Sub, deviceID, 6, 0));
            // The single read files its row under the index asked for, 0, whereas the chunked read
            // put the same member under 1.
            EXPECT_EQ(v("select ObjType||','||DeviceID||','||RunTimeMinute||':'||RunTimeSecond from tmpGroupMember "
                        "where DIndex=? and GroupName=6 and GroupMemberIndex=0"),
                      "1,30,1:30");
        }
        ASSERT_TRUE(ReadGroupRemark(Sub, deviceID, 6));
        EXPECT_EQ(v("select Remark from tmpGroup where DIndex=? and GroupName=6"), "Garden");
        ASSERT_TRUE(ReadAllGroupPages(Sub, deviceID));
        EXPECT_EQ(v("select group_concat(GroupName) from (select GroupName from tmpGroup where DIndex=? order by "
                    "GroupName)"),
                  type == 101 ? "1,6" : "1,2,6")
            << "group 5 was renumbered (the 104 holds the stair lights' group 2 as well)";

        ASSERT_TRUE(DeleteTimerGroupName(Sub, deviceID, 6));
        // Asking a deleted group for its members still gets an answer, a count of 0, and not a
        // failed request.
        ASSERT_TRUE(ReadCountGroupMember(Sub, deviceID, 6));
        EXPECT_EQ(TimerGroupMemberCount, 0);
        // The group number takes two bytes in the key, so group 6 is {0, 6}. The remark has to go
        // with the group, or a new group 6 would inherit it.
        EXPECT_FALSE(Timer(deviceID).Memory.count(SimTimerKey(SimTimerGroupRemark, {0, 6})));
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

// A group takes 25 members on a 101 and 26 on a 104; the next one is refused, and the full group is read back
// in as many chunks as it takes.
TEST_F(TimerOnBusTest, AFullGroupRefusesAMemberAndIsReadWhole)
{
    for (const quint8 deviceID : {Older, Lobby}) {
        SCOPED_TRACE(int(deviceID));
        const quint16 type = deviceID == Older ? 101 : 104;
        const int capacity = deviceID == Older ? 25 : 26;
        for (int i = 1; i < capacity; ++i)   // group 1 has one member already
            ASSERT_TRUE(AddNewGroupMember(Sub, deviceID, 1, true)) << i;
        // Leaves only the refusal's message to be compared after the next call.
        TestMessages().Clear();
        EXPECT_FALSE(AddNewGroupMember(Sub, deviceID, 1, true));
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});

        const std::size_t chunksBefore = bus.PayloadsOf(0xD00A).size();
        ASSERT_TRUE(ReadTimerGroupMembers(Sub, deviceID, 1, type));
        // The difference is taken because the bus also remembers the first pass. Fewer members fit
        // into a chunk on the 104: its 26 take four chunks, while the 25 of the 101 take two.
        EXPECT_EQ(bus.PayloadsOf(0xD00A).size() - chunksBefore, type == 101 ? 2u : 4u);
        EXPECT_EQ(Field(QStringLiteral("select count(*) as v from tmpGroupMember where DIndex=? and GroupName=1"),
                        {deviceID == Older ? 1 : 3}),
                  QString::number(capacity));
    }
}

// A mode's remark, content and one sensor group written, read back into the tables in the model's layout, and
// the day's enables read after them.
TEST_F(TimerOnBusTest, AModesRemarkAndContentReadBackInTheModelsLayout)
{
    for (const quint8 deviceID : {Older, Lobby}) {
        SCOPED_TRACE(int(deviceID));
        const bool older = deviceID == Older;
        const int dIndex = older ? 1 : 3;
        // A mode on the 101 has three group slots and marks an empty one with 10000; the 104 has
        // sixteen and uses 0xFFFF, shown as 65535 in the table.
        const int slotCount = older ? 3 : 16;
        const quint16 emptySlot = older ? 10000 : 0xFFFF;
        const auto v = [dIndex](const char* select) {
            return Field(QStringLiteral("select (%1) as v").arg(QLatin1String(select)), {dIndex});
        };
        // Rest day 1 of season 3, channel 2, mode 4.
        ASSERT_TRUE(ModifyDayModeRemark(Sub, deviceID, 2, 1, 3, 1, 4, QStringLiteral("Lunch")));
        // The read takes day type 1 before channel 2, while the write above takes the channel
        // first.
        ASSERT_TRUE(ReadDayModeRemark(Sub, deviceID, 1, 2, 3, 1, 4, TimerModeRemarkContext));
        EXPECT_EQ(v("select Remark from tmpDayMode where DIndex=? and ChannelIndex=2 and SeasonIndex=3 and DayType=1 "
                    "and DayDtl=1 and Mode=4"),
                  "Lunch");

        // "( S1 )", enabled, group 6 in the first slot, started after 90 s.
        QByteArray block = BytesOf({3, 40, 45, 41}) + QByteArray(17, '\0') + BytesOf({1}) + WordBytes(6);
        // Every slot must be filled, since the start time follows the last one. It begins after 22
        // + 3 * 2 = 28 bytes on the 101 and after 22 + 16 * 2 = 54 on the 104.
        for (int slot = 1; slot < slotCount; ++slot)
            block += WordBytes(emptySlot);
        block += WordBytes(90);
        // Sensor group 0 addresses the mode's own content; 1 and above address one of its sensor
        // groups.
        ASSERT_TRUE(ModifyTimerDayModeContent(Sub, deviceID, 1, 2, 3, 1, 4, 0, block));
        // The context has to fit the model, as it goes with the layout of the reply: A for three
        // slots, B for sixteen.
        ASSERT_TRUE(older ? ReadDayModeContentOld(Sub, deviceID, 1, 2, 3, 1, 4, 0, TimerContentContextA)
                          : ReadDayModeContent(Sub, deviceID, 1, 2, 3, 1, 4, 0, TimerContentContextB));
        EXPECT_EQ(v("select RelayStart||':'||IsEnable from tmpDayMode where DIndex=? and ChannelIndex=2 and "
                    "SeasonIndex=3 and DayType=1 and DayDtl=1 and Mode=4"),
                  "90:1");
        EXPECT_EQ(v("select Condition1||Condition2||Condition3||Condition4 from tmpCondition where DIndex=? and Mode=4"),
                  "(S1)");
        // Limited to three rows so that both models can be compared in the same form; the full
        // number of slots is checked next.
        EXPECT_EQ(v("select group_concat(GroupName) from (select GroupName from tmpGroupInDayMode where DIndex=? and "
                    "Mode=4 order by GroupIndex limit 3)"),
                  older ? "6,10000,10000" : "6,65535,65535");
        EXPECT_EQ(v("select count(*) from tmpGroupInDayMode where DIndex=? and Mode=4"), QString::number(slotCount));

        // Sensor group 2: two numeric sensors 1/20 and 1/21, relation 42, limits 300 and 1000, valid.
        ASSERT_TRUE(ModifyTimerDayModeContent(Sub, deviceID, 1, 2, 3, 1, 4, 2,
                                              QByteArray::fromHex("620102011401150000000000002a012c03e8")));
        ASSERT_TRUE(older ? ReadDayModeContentOld(Sub, deviceID, 1, 2, 3, 1, 4, 2, TimerSensorGroupContext)
                          : ReadDayModeContent(Sub, deviceID, 1, 2, 3, 1, 4, 2, TimerSensorGroupContext));
        // 0x62 splits into type 6 and subtype 2, 0x15 is sensor 21, and 0x2a is the relation 42.
        // The limits come last, high byte first: 0x012c is 300 and 0x03e8 is 1000.
        EXPECT_EQ(v("select SensorGroupType||','||SensorGroupSubType||','||QtyCount||','||DeviceID2||','||Relation||','||"
                    "LowLimit||','||HighLimit from tmpSensorGroup where DIndex=? and Mode=4 and SensorGroupIndex=2"),
                  "6,2,2,21,42,300,1000");

        ASSERT_TRUE(ReadTimerAllModeEnable(Sub, deviceID, 1, 2, 3, 1, 0, true));
        // Modes count from 0, so the fifth digit is mode 4, the only one that was written as
        // enabled.
        EXPECT_EQ(v("select group_concat(IsEnable, '') from (select IsEnable from tmpDayMode where DIndex=? and "
                    "ChannelIndex=2 and SeasonIndex=3 and DayType=1 and DayDtl=1 order by Mode)"),
                  "000010000000");
        // Only sensor group 2 was written as valid, which is the second of the mode's four rows.
        EXPECT_EQ(v("select group_concat(SensorValid, '') from (select SensorValid from tmpSensorGroup where DIndex=? "
                    "and Mode=4 order by SensorGroupIndex)"),
                  "0100");
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

// A refused mode remark is reported as refused, not taken as written.
TEST_F(TimerOnBusTest, ARefusedModeRemarkIsNotTakenAsWritten)
{
    // Refuses writes as a whole, unlike the Faults used above, which name one operation code.
    Timer(Lobby).RefuseWrites = true;
    EXPECT_FALSE(ModifyDayModeRemark(Sub, Lobby, 0, 0, 0, 0, 0, QStringLiteral("Dawn")));
    // A refusal ends the request at once, so there is one send and no retry.
    EXPECT_EQ(bus.PayloadsOf(0xD042).size(), 1u);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});
    // The preset remark must still be there. Only its first seven bytes, the length of the word,
    // are compared, so whatever follows it in memory does not matter.
    EXPECT_EQ(Timer(Lobby).Memory.at(SimTimerKey(SimTimerModeRemark, {0, 0, 0, 0, 0})).left(7), QByteArray("Morning"));
}

} // namespace

} // namespace test_TimerOnBus
