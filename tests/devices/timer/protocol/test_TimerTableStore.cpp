// The timer pages' read tests and lookups over the working tables, and the read-through rule against the
// simulated timers in the same process.

#include "tests/devices/timer/protocol/TimerSimTestSupport.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerReadThrough.h"
#include "devices/timer/protocol/zanTimerTableStore.h"
#include "foundation/catalogue/zanLookup.h"

#include <functional>

namespace test_TimerTableStore {

namespace {

using namespace timer_sim;

// The tests fill the working tables with plain SQL and then ask TTimerTableStore whether a value
// counts as read and what it holds. Rows carry a DIndex for their device, and the fixture's store
// looks at device 2, so rows under 1 show that other devices are ignored. Day rows use the values
// of this key: channel 1, season 2, day type 0, day 0. The last test adds ReadThrough, which joins
// such a read test with a request and a step that shows the value.
constexpr TTimerDayKey WorkingDay{.Channel = 1, .Season = 2, .DayType = 0, .Day = 0};

class TimerTableStoreTest : public TTimerSimTest {
protected:
    // ASSERT_TRUE leaves only this helper, not the test that calls it. After a failed statement
    // the test runs on with incomplete rows, so the first failure reported is the one to look at.
    static void Exec(const QString& sql, const TSqlParams& params = {})
    {
        ASSERT_TRUE(ExecSQL(sql, params)) << sql.toStdString();
    }
    // `count` rows of `table` for a channel of device 2 (positions from `first`), the flag as given.
    static void Positions(const char* table, int first, int count, int flag, int channel = 1)
    {
        // Holiday positions start at 0 and over-day positions at 1, so the callers pass 0 and 80
        // for one table, 1 and 64 for the other.
        for (int position = first; position < first + count; ++position)
            Exec(QStringLiteral("insert into %1 (DIndex, ChannelIndex, PositionIndex, IsHadUpdated) values (2, ?, ?, ?)")
                     .arg(QLatin1String(table)),
                 {channel, position, flag});
    }
    // Adds modes 0 to count - 1 for the day of WorkingDay. Every row is enabled; only the flag
    // says whether that value was read.
    static void Modes(int count, int flag)
    {
        for (int mode = 0; mode < count; ++mode)
            Exec(QStringLiteral("insert into tmpDayMode (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl, Mode, "
                                "IsEnable, IsHadUpdateEnable) values (2, 1, 2, 0, 0, ?, 1, ?)"),
                 {mode, flag});
    }

    TTimerTableStore store{QStringLiteral("2")};
};

TEST_F(TimerTableStoreTest, AValueCountsAsReadOnlyWithItsFlagAndForItsOwnDevice)
{
    // Channel 0 has its remark flagged but its enable value not. The fully flagged channel 1
    // belongs to device 1 and must not count for device 2.
    Exec(QStringLiteral("insert into tmpChannel (DIndex, ChannelIndex, Remark, IshadUpdatedRemark, IsEnable, "
                        "IsHadUpdatedEnable) values (2, 0, 'Porch', 1, 1, 0), (1, 1, 'Pond', 1, 1, 1)"));
    // The second row is stored under season 4, while its case asks for the same day type and day
    // under season 0. It is found only if the season is left out of the comparison.
    Exec(QStringLiteral("insert into tmpDayDtl (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl, Remark, "
                        "IsHadUpdatedRemark) values (2, 1, 2, 0, 0, 'Office', 1), (2, 1, 4, 2, 0, 'New Year', 1)"));
    Modes(12, 1);
    // Mode 3 alone gets these flags; mode 4 has a row with just the enable flag, which must not
    // make its remark count as read.
    Exec(QStringLiteral("update tmpDayMode set IsHadUpdatedRemark=1, IsHadUpdateRelayStart=1 where Mode=3"));
    Exec(QStringLiteral("insert into tmpSensorGroup (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl, Mode, "
                        "SensorGroupIndex, SensorValid, IsHadUpdated) values (2, 1, 2, 0, 0, 3, 2, 1, 1), "
                        "(2, 1, 2, 0, 0, 3, 3, 1, 0)"));
    Exec(QStringLiteral("insert into tmpGroupMember (DIndex, GroupName, GroupMemberIndex, IsHadUpdated) values (2, 300, 4, 1)"));
    Exec(QStringLiteral("insert into tmpRestDayTable (DIndex, ChannelIndex, SeasonIndex, RestDayIndex, WeekID, "
                        "IsHadUpdated) values (2, 1, 2, 1, 6, 1)"));
    Positions("tmpFeastTable", 0, 80, 1);
    Positions("tmpOverDayTable", 1, 64, 1);

    // Each case changes one part of the key or one flag against the rows above. In the last one,
    // the key text would match every row if it went into the condition as it stands, and the
    // answer would be true instead of false.
    const struct {
        const char* Name;
        std::function<bool()> Test;
        bool Read;
    } cases[] = {
        {"channel remark", [&] { return store.IsChannelRemarkRead(0); }, true},
        {"channel enable without its flag", [&] { return store.IsChannelEnableRead(0); }, false},
        {"another device's channel", [&] { return store.IsChannelRemarkRead(1); }, false},
        {"day remark", [&] { return store.IsDayRemarkRead(WorkingDay); }, true},
        {"the same day under season 4 is another day",
         [&] { return store.IsDayRemarkRead({.Channel = 1, .Season = 0, .DayType = 2, .Day = 0}); }, false},
        {"twelve mode enables", [&] { return store.IsAllModeEnableRead(WorkingDay); }, true},
        {"mode remark", [&] { return store.IsModeRemarkRead(WorkingDay, 3); }, true},
        {"another mode's remark", [&] { return store.IsModeRemarkRead(WorkingDay, 4); }, false},
        {"mode content", [&] { return store.IsModeContentRead(WorkingDay, 3); }, true},
        {"sensor group", [&] { return store.IsSensorGroupRead(WorkingDay, 3, 2); }, true},
        {"sensor group known only by its valid flag", [&] { return store.IsSensorGroupRead(WorkingDay, 3, 3); }, false},
        {"group member", [&] { return store.IsGroupMemberRead(300, 4); }, true},
        {"another member", [&] { return store.IsGroupMemberRead(300, 5); }, false},
        {"rest day", [&] { return store.IsRestDaySetupRead(1, 2, 1); }, true},
        {"80 holiday positions", [&] { return store.IsFeastTableRead(1); }, true},
        {"64 over-day positions", [&] { return store.IsOverDayTableRead(1); }, true},
        {"a channel without holiday positions", [&] { return store.IsFeastTableRead(2); }, false},
        {"a device key that is not a number reads nothing",
         [] { return TTimerTableStore(QStringLiteral("2 or 1=1")).IsChannelRemarkRead(0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Test(), c.Read);
    }
    // A database error also makes a read test answer false, so the false cases prove something
    // only if no error was reported.
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
}

TEST_F(TimerTableStoreTest, ATableCountsAsReadOnlyWhenEveryEntryIs)
{
    // Twelve rows exist, but mode 11 lacks its flag, so counting rows alone would give the wrong
    // answer.
    Modes(11, 1);
    Exec(QStringLiteral("insert into tmpDayMode (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl, Mode, "
                        "IsHadUpdateEnable) values (2, 1, 2, 0, 0, 11, 0)"));
    EXPECT_FALSE(store.IsAllModeEnableRead(WorkingDay)) << "11 of 12 mode enables";
    // Here position 79 exists without its flag, while in the over-day table below position 64 has
    // no row at all. Both must count as not read.
    Positions("tmpFeastTable", 0, 79, 1);
    Positions("tmpFeastTable", 79, 1, 0);
    EXPECT_FALSE(store.IsFeastTableRead(1)) << "79 of 80 holiday positions";
    Positions("tmpOverDayTable", 1, 63, 1);
    EXPECT_FALSE(store.IsOverDayTableRead(1)) << "63 of 64 over-day positions";
}

TEST_F(TimerTableStoreTest, ADatabaseErrorIsShownAndMeansNotRead)
{
    // Both tables are complete before they are renamed, so only the failed query can turn their
    // answers into false.
    Positions("tmpFeastTable", 0, 80, 1);
    Positions("tmpOverDayTable", 1, 64, 1);
    Exec(QStringLiteral("alter table tmpFeastTable rename to tmpFeastTableGone"));
    Exec(QStringLiteral("alter table tmpOverDayTable rename to tmpOverDayTableGone"));
    Exec(QStringLiteral("alter table tmpChannel rename to tmpChannelGone"));
    EXPECT_FALSE(store.IsFeastTableRead(1));
    EXPECT_FALSE(store.IsOverDayTableRead(1));
    EXPECT_FALSE(store.IsChannelRemarkRead(0));
    // One error for each of the three read tests.
    EXPECT_EQ(TestMessages().Errors.size(), 3);
    EXPECT_EQ(store.GetChannelEnable(0), 0) << "a lookup fails quietly";
    EXPECT_EQ(TestMessages().Errors.size(), 3);
}

TEST_F(TimerTableStoreTest, LookupsGiveWhatTheTablesHold)
{
    // Both channels hold 1, but only channel 0 has its flag, so the lookup must give 0 for channel
    // 1.
    Exec(QStringLiteral("insert into tmpChannel (DIndex, ChannelIndex, IsEnable, IsHadUpdatedEnable) values "
                        "(2, 0, 1, 1), (2, 1, 1, 0)"));
    Exec(QStringLiteral("insert into tmpDayDtl (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl, Remark, "
                        "IsHadUpdatedRemark) values (2, 1, 2, 0, 0, ?, 1)"),
         {QStringLiteral("Bob's 'late' shift")});
    Exec(QStringLiteral("insert into tmpRestDayTable (DIndex, ChannelIndex, SeasonIndex, RestDayIndex, WeekID) "
                        "values (2, 1, 2, 0, 6), (2, 1, 2, 1, 255)"));
    // Mode 0 starts its relay at 3599 seconds, 59 * 60 + 59, shown as 59:59. Mode 1 holds 480, but
    // without its flag the lookup gives an empty text.
    Exec(QStringLiteral("insert into tmpDayMode (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl, Mode, IsEnable, "
                        "Remark, IsHadUpdatedRemark, RelayStart, IsHadUpdateRelayStart) values "
                        "(2, 1, 2, 0, 0, 0, 1, 'Morning', 1, 3599, 1), (2, 1, 2, 0, 0, 1, 0, 'Evening', 0, 480, 0)"));
    Exec(QStringLiteral("insert into tmpSensorGroup (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl, Mode, "
                        "SensorGroupIndex, SensorValid) values (2, 1, 2, 0, 0, 0, 4, 1)"));
    // Condition4 is left out and Condition20 is empty; neither may leave an extra space in the
    // joined text.
    Exec(QStringLiteral("insert into tmpCondition (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl, Mode, "
                        "ConditionIndex, Condition1, Condition2, Condition3, Condition5, Condition6, Condition20, "
                        "IsHadUpdated) values (2, 1, 2, 0, 0, 0, 0, '(', 'S1', 'AND', 'S2', ')', '', 1)"));
    Exec(QStringLiteral("insert into tmpGroupInDayMode (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl, Mode, "
                        "GroupIndex, GroupName) values (2, 1, 2, 0, 0, 0, 0, 7), (2, 1, 2, 0, 0, 0, 1, 8), "
                        "(2, 1, 2, 0, 0, 0, 2, 65535)"));
    // One group for each outcome of the join: 7 has a remark that was read, 8 has one without its
    // flag, and 65535 has a remark only under device 1.
    Exec(QStringLiteral("insert into tmpGroup (DIndex, GroupName, Remark, IsHadUpdateRemark) values "
                        "(2, 7, 'Hall', 1), (2, 8, 'Yard', 0), (1, 65535, 'Other', 1)"));

    EXPECT_EQ(store.GetChannelEnable(0), 1);
    EXPECT_EQ(store.GetChannelEnable(1), 0) << "its flag is not set";
    EXPECT_EQ(store.GetDayRemark(WorkingDay), "Bob's 'late' shift");
    EXPECT_EQ(store.GetRestDayWeekText(1, 2, 0), GetWeekNoteFrmWeekID(6));
    QString none;
    GetNoteFrmIDInTable(QStringLiteral("defValid"), 0, none);
    // Without this check, the comparison below could pass with two empty texts.
    EXPECT_FALSE(none.isEmpty());
    EXPECT_EQ(store.GetRestDayWeekText(1, 2, 1), none) << "255: no weekday";
    // No row for this rest day gives an empty text, unlike the stored 255, which has a text of its
    // own.
    EXPECT_EQ(store.GetRestDayWeekText(1, 2, 2), "");
    EXPECT_EQ(store.GetModeEnable(WorkingDay, 0), 1);
    EXPECT_EQ(store.GetModeEnable(WorkingDay, 1), 0);
    EXPECT_EQ(store.GetModeRemark(WorkingDay, 0), "Morning");
    EXPECT_EQ(store.GetModeRemark(WorkingDay, 1), "") << "not read";
    EXPECT_EQ(store.GetSensorGroupValid(WorkingDay, 0, 4), 1);
    EXPECT_EQ(store.GetModeRelayStartText(WorkingDay, 0), "59:59(mm:ss)");
    EXPECT_EQ(store.GetModeRelayStartText(WorkingDay, 1), "");
    EXPECT_EQ(store.GetModeConditionText(WorkingDay, 0), "( S1 AND S2 )") << "empty tokens are skipped";
    EXPECT_EQ(store.GetModeConditionText(WorkingDay, 1), "");

    const auto slot = [&](quint8 s) { return store.GetGroupSlot(WorkingDay, 0, s); };
    // Asserted and not just expected, because the next lines dereference the slot, and that is
    // undefined for an empty optional.
    ASSERT_TRUE(slot(0));
    EXPECT_EQ(slot(0)->GroupNumber, 7);
    EXPECT_EQ(slot(0)->Remark, std::optional<QString>("Hall"));
    ASSERT_TRUE(slot(1));
    // A missing remark does not hide the slot: the caller still gets the group number and can tell
    // that the remark has yet to be read.
    EXPECT_FALSE(slot(1)->Remark) << "the group's remark is not read yet";
    ASSERT_TRUE(slot(2));
    EXPECT_EQ(slot(2)->GroupNumber, 65535);
    EXPECT_FALSE(slot(2)->Remark) << "another device's group does not join";
    EXPECT_FALSE(slot(3));
}

// The read-through rule: a value in the tables is not asked again, a failed request stops before anything is
// shown, and a table of entries is read whole or not at all.
TEST_F(TimerTableStoreTest, AValueAlreadyInTheTablesIsNotAskedTwice)
{
    // The store's key is the device's index in the tables, while the requests take its bus
    // address. The two must name the same device: 2 goes with Newer and 3 with Scripted. Otherwise
    // the read test would look at rows that the request never fills.
    const TTimerTableStore lobby(QStringLiteral("2"));
    int shown = 0;
    const auto readRemark = [&](quint8 deviceID, quint8 channel) {
        return ReadThrough([&] { return lobby.IsChannelRemarkRead(channel); },
                           [&] { return ReadChannelRemark(Sub, deviceID, channel, 224); }, [&] { ++shown; });
    };
    // The first call sends the request and shows the value; the second finds it in the table and
    // only shows it. That makes one frame but two showings.
    EXPECT_TRUE(readRemark(Newer, 3));
    EXPECT_TRUE(readRemark(Newer, 3));
    EXPECT_EQ(loop.Frames.size(), 1u);
    EXPECT_EQ(shown, 2);
    // Channel numbers count from 0, so the simulator's name for channel 3 is Channel 4.
    EXPECT_EQ(Field(QStringLiteral("select Remark from tmpChannel where DIndex=2 and ChannelIndex=3")), "Channel 4");

    // A device that does not answer: the request's message, and nothing shown.
    const TTimerTableStore silent(QStringLiteral("3"));
    Restart();
    EXPECT_FALSE(ReadThrough([&] { return silent.IsChannelRemarkRead(0); },
                             [&] { return ReadChannelRemark(Sub, Scripted, 0, 224); }, [&] { ++shown; }));
    // Still the 2 from before: a failed request ends the read before the show step.
    EXPECT_EQ(shown, 2);

    // The over-day table: 64 entries once; none the second time; the first failure ends the read.
    Restart();
    int steps = 0;
    // The form for a whole table asks for positions 1 to 64 one after another and calls the last
    // function after each. The store parameter hides the fixture's member of the same name, so the
    // lambda tests the device it is given.
    const auto readOverDays = [&](const TTimerTableStore& store, quint8 deviceID) {
        return ReadThrough([&] { return store.IsOverDayTableRead(0); }, 1, 64,
                           [&](int position) { return ReadOverDayTable(Sub, deviceID, 0, quint8(position), 0); },
                           [&](int) { ++steps; });
    };
    EXPECT_TRUE(readOverDays(lobby, Newer));
    EXPECT_TRUE(readOverDays(lobby, Newer));
    // Both calls together send 64 frames. The second finds the table complete and skips the steps
    // too, whereas a single value is shown again each time.
    EXPECT_EQ(loop.Frames.size(), 64u);
    EXPECT_EQ(steps, 64);
    Restart();
    EXPECT_FALSE(readOverDays(silent, Scripted));
    EXPECT_EQ(loop.Frames.size(), 4u) << "the first entry's four tries, no more";
    // Restart does not touch this counter, so an unchanged 64 means that the failed read took no
    // step.
    EXPECT_EQ(steps, 64);
}

} // namespace

} // namespace test_TimerTableStore
