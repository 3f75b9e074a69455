// The timer working tables of a fresh project: every value is stored into the row of its full key, update
// flags are columns of their own, and the family's clearing keeps what it must.

#include "tests/support/TestEnvironment.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "foundation/database/zanDBAccess.h"

#include <QStringList>

namespace test_TimerTables {

namespace {

// These tests fill the timer working tables through StoreTimerRow, empty them through
// ClearTimerTmpData, and read the result back with plain SQL. Field and Count do the reading, so a
// query given to Field has to name its result column v. KeyOf, ModeKeyWith and TableCases build
// the keys and values that the storing and clearing tests share. The fixture must list devices 1
// and 2 in tmpDevice before anything is stored, because a row for an unlisted device is refused.
QString Field(const QString& sql, const TSqlParams& params = {})
{
    QString out;
    GetSearchResultFrmDB(sql, QStringLiteral("v"), QString(), out, params);
    return out;
}

// The alias n in the query and the column name asked for must stay the same, or the count is not
// found.
int Count(const QString& table)
{
    return GetIntFrmSQL(QStringLiteral("select count(*) as n from ") + table, QStringLiteral("n"));
}

class TimerTablesTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        // Both devices start with IsHadUpdatedCountGroup at 1, so clearing device 1 alone shows as
        // "0,1". Device 9, used below as the unlisted one, must stay out of this list.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType, "
                                           "IsHadUpdatedCountGroup) values (1, 1, 70, 103, 1), (2, 1, 71, 101, 1)")));
    }
};

// One key of each table, the way the replies fill them: the key columns after DIndex, a value and its flag.
struct TTableCase {
    const char* Table;
    // DIndex is left out so that one case can be stored for either device; KeyOf puts it in front.
    TTimerColumns KeyAfterDIndex;
    const char* ValueColumn;
    const char* FlagColumn;
};

// This has to stay above TableCases: objects at namespace scope in one source file are initialised
// in the order they are defined, and TableCases reads this key while it is being built.
const TTimerColumns ModeKey{{"ChannelIndex", 3}, {"SeasonIndex", 1}, {"DayType", 1}, {"DayDtl", 2}, {"Mode", 11}};

// Works on a copy, so ModeKey keeps its five columns; ModeKeyWith("GroupIndex", 15) gives those
// five followed by GroupIndex 15.
TTimerColumns ModeKeyWith(const char* name, int value)
{
    TTimerColumns key = ModeKey;
    key.push_back({name, value});
    return key;
}

// The value column decides how a case is tested: Remark and names beginning with Condition get
// text, the others get numbers. tmpDay has no case because the clearing test stores it by its key
// alone.
const std::vector<TTableCase> TableCases{
    {"tmpChannel", {{"ChannelIndex", 11}}, "Remark", "IshadUpdatedRemark"},
    {"tmpSeason", {{"ChannelIndex", 0}, {"SeasonIndex", 4}}, "MonthFrm", "IsHadUpdatedDate"},
    {"tmpDayDtl", {{"ChannelIndex", 0}, {"SeasonIndex", 4}, {"DayType", 2}, {"DayDtl", 23}}, "Remark",
     "IsHadUpdatedRemark"},
    {"tmpDayMode", ModeKey, "RelayStart", "IsHadUpdateRelayStart"},
    {"tmpGroupInDayMode", ModeKeyWith("GroupIndex", 15), "GroupName", "IsHadUpdated"},
    {"tmpCondition", ModeKeyWith("ConditionIndex", 0), "Condition20", "IsHadUpdated"},
    {"tmpSensorGroup", ModeKeyWith("SensorGroupIndex", 4), "HighLimit", "IsHadUpdated"},
    {"tmpGroup", {{"GroupName", 3000}}, "Remark", "IsHadUpdateRemark"},
    {"tmpGroupMember", {{"GroupName", 3000}, {"GroupMemberIndex", 1}}, "FirstParameter", "IsHadUpdated"},
    {"tmpFeastTable", {{"ChannelIndex", 2}, {"PositionIndex", 79}}, "FeastIndex", "IshadUpdated"},
    {"tmpOverDayTable", {{"ChannelIndex", 2}, {"PositionIndex", 64}}, "QtyMinute", "IshadUpdated"},
    {"tmpRestDayTable", {{"ChannelIndex", 2}, {"SeasonIndex", 3}, {"RestDayIndex", 6}}, "WeekID", "IsHadUpdated"},
    {"tmpCurChannelRuningStatus", {{"ChannelIndex", 5}}, "FeastID", "IsHadUpdated"},
};

// For example, KeyOf(2, {{"ChannelIndex", 11}}) gives DIndex 2, ChannelIndex 11.
TTimerColumns KeyOf(int dIndex, const TTimerColumns& rest)
{
    TTimerColumns key{{"DIndex", dIndex}};
    key.insert(key.end(), rest.begin(), rest.end());
    return key;
}

// Each table gets three writes: two with device 1's key and one with device 2's. An ASSERT that
// fails ends the whole test, so the later tables are then not tried.
TEST_F(TimerTablesTest, EachTableKeepsOneRowPerFullKeyAndTheLastValue)
{
    for (const TTableCase& c : TableCases) {
        // Names the table in a failure message, since all cases share the same lines.
        SCOPED_TRACE(c.Table);
        const QString table = QLatin1String(c.Table);
        const TTimerColumns key = KeyOf(1, c.KeyAfterDIndex);
        // A number column takes the text "7" as 7; a remark keeps its quotes.
        const bool isText = QLatin1String(c.ValueColumn) == QLatin1String("Remark")
                            || QLatin1String(c.ValueColumn).startsWith(QLatin1String("Condition"));
        // The two texts carry single and double quotes, which would break or change a statement if
        // the value were pasted into it unescaped.
        const QVariant first = isText ? QVariant(QStringLiteral("Bob's \"day\"")) : QVariant(5);
        const QVariant second = isText ? QVariant(QStringLiteral("It's 'late'")) : QVariant(7);
        ASSERT_TRUE(StoreTimerRow(table, key, {{c.ValueColumn, first}, {c.FlagColumn, 1}}));
        // The key is the one just stored, so this write has to replace the value instead of adding
        // a row.
        ASSERT_TRUE(StoreTimerRow(table, key, {{c.ValueColumn, second}, {c.FlagColumn, 1}}));
        // The same key of another device is another row.
        ASSERT_TRUE(StoreTimerRow(table, KeyOf(2, c.KeyAfterDIndex), {{c.ValueColumn, first}}));

        // One row for each device; a count of 3 would mean that the second write for device 1 was
        // inserted beside the first.
        EXPECT_EQ(Count(table), 2);
        // A number case reads back as "7/1" and a text case as "It's 'late'/1", so value and flag
        // are checked together.
        EXPECT_EQ(Field(QStringLiteral("select %1 || '/' || %2 as v from %3 where DIndex=1")
                            .arg(QLatin1String(c.ValueColumn), QLatin1String(c.FlagColumn), table)),
                  second.toString() + QStringLiteral("/1"));
        // Device 2's row was stored without naming the flag, so this 0 has to come from the
        // column's own default.
        EXPECT_EQ(Field(QStringLiteral("select %1 as v from %2 where DIndex=2").arg(QLatin1String(c.FlagColumn), table)),
                  QStringLiteral("0"))
            << "a flag is set only with the value it guards";
    }
}

TEST_F(TimerTablesTest, NothingIsStoredForADeviceThatIsNotListedOrUnderANameThatIsNotPlain)
{
    // The key is complete and the names are plain; the only reason to refuse is that tmpDevice has
    // no device 9.
    EXPECT_FALSE(StoreTimerRow(QStringLiteral("tmpChannel"), {{"DIndex", 9}, {"ChannelIndex", 0}},
                               {{"Remark", QStringLiteral("Lost")}, {"IshadUpdatedRemark", 1}}));
    EXPECT_FALSE(StoreTimerRow(QStringLiteral("tmpChannel"), {{"ChannelIndex", 0}}, {{"Remark", QStringLiteral("x")}}))
        << "no DIndex in the key";
    // The table name becomes part of the statement text and cannot be bound as a value, so a name
    // holding anything more must be turned down before it is run. The tmpDevice count below shows
    // that the table is still there with both rows.
    EXPECT_FALSE(StoreTimerRow(QStringLiteral("tmpChannel; drop table tmpDevice"), {{"DIndex", 1}}, {}));
    // Column names follow the same rule: pasted into an update, this one would set two columns
    // instead of one.
    EXPECT_FALSE(StoreTimerRow(QStringLiteral("tmpChannel"), {{"DIndex", 1}, {"ChannelIndex", 0}},
                               {{"Remark=1,IsEnable", 1}}));
    EXPECT_EQ(Count(QStringLiteral("tmpChannel")), 0);
    EXPECT_EQ(Count(QStringLiteral("tmpDevice")), 2);
}

TEST_F(TimerTablesTest, AModeFlagLeavesTheOtherFlagsOfTheModeAlone)
{
    const TTimerColumns key = KeyOf(1, ModeKey);
    ASSERT_TRUE(StoreTimerRow(QStringLiteral("tmpDayMode"), key,
                              {{"Remark", QStringLiteral("Evening")}, {"IsHadUpdatedRemark", 1}}));
    // The second store names other columns of the same row. It must change only those; replacing
    // the whole row would lose the remark and its flag.
    ASSERT_TRUE(StoreTimerRow(QStringLiteral("tmpDayMode"), key, {{"IsEnable", 1}, {"IsHadUpdateEnable", 1}}));
    // The parts are "Evening", then 1 for its flag, 1 for IsEnable, 1 for its flag, and 0 for the
    // relay flag that nobody set.
    EXPECT_EQ(Field(QStringLiteral("select Remark || IsHadUpdatedRemark || IsEnable || IsHadUpdateEnable || "
                                   "IsHadUpdateRelayStart as v from tmpDayMode")),
              QStringLiteral("Evening1110"));

    // Group flags likewise: the remark flag is not the members flag.
    ASSERT_TRUE(StoreTimerRow(QStringLiteral("tmpGroup"), {{"DIndex", 1}, {"GroupName", 7}}, {{"IsHadUpdatedMember", 1}}));
    EXPECT_EQ(Field(QStringLiteral("select IsHadUpdateRemark || IsHadUpdatedMember as v from tmpGroup")),
              QStringLiteral("01"));
}

TEST_F(TimerTablesTest, KeysTakeTheIndexesEveryModelReports)
{
    // Rest days above 6 come back as 255; members are counted from 0 by the newer models and from 1 by the older.
    for (int restDay : {0, 6, 255})
        EXPECT_TRUE(StoreTimerRow(QStringLiteral("tmpRestDayTable"),
                                  {{"DIndex", 1}, {"ChannelIndex", 0}, {"SeasonIndex", 0}, {"RestDayIndex", restDay}},
                                  {{"WeekID", 1}, {"IsHadUpdated", 1}}));
    for (int member : {0, 1, 26})
        EXPECT_TRUE(StoreTimerRow(QStringLiteral("tmpGroupMember"),
                                  {{"DIndex", 1}, {"GroupName", 65535}, {"GroupMemberIndex", member}},
                                  {{"ObjType", 3}, {"IsHadUpdated", 1}}));
    // The inner select fixes the order, as group_concat alone promises none. The order is also
    // numeric: compared as text, 255 would come before 6.
    EXPECT_EQ(Field(QStringLiteral("select group_concat(RestDayIndex) as v from "
                                   "(select RestDayIndex from tmpRestDayTable order by RestDayIndex)")),
              QStringLiteral("0,6,255"));
    EXPECT_EQ(Field(QStringLiteral("select group_concat(GroupMemberIndex) as v from "
                                   "(select GroupMemberIndex from tmpGroupMember order by GroupMemberIndex)")),
              QStringLiteral("0,1,26"));
}

TEST_F(TimerTablesTest, ClearingForARefreshKeepsTheChannelsAndTheRunStatus)
{
    // Both devices get the same rows, so that clearing device 1 has matching rows of device 2 to
    // leave alone.
    for (int dIndex : {1, 2}) {
        for (const TTableCase& c : TableCases)
            ASSERT_TRUE(StoreTimerRow(QLatin1String(c.Table), KeyOf(dIndex, c.KeyAfterDIndex),
                                      {{c.ValueColumn, 1}, {c.FlagColumn, 1}}));
        // Channel 11 is also the key in TableCases, so this adds to the row already stored and
        // each device keeps a single channel row with both flags set.
        ASSERT_TRUE(StoreTimerRow(QStringLiteral("tmpChannel"), {{"DIndex", dIndex}, {"ChannelIndex", 11}},
                                  {{"IsEnable", 1}, {"IsHadUpdatedEnable", 1}}));
        // An empty value list is accepted: the row then consists of its key and the defaults.
        ASSERT_TRUE(StoreTimerRow(QStringLiteral("tmpDay"),
                                  {{"DIndex", dIndex}, {"ChannelIndex", 0}, {"SeasonIndex", 4}, {"DayType", 2}}, {}));
    }

    ClearTimerTmpData(true, true, QStringLiteral("1"));

    // The text "2" means exactly one row is left and it is device 2's; a leftover row of device 1
    // would add its number.
    for (const char* table : {"tmpSeason", "tmpDay", "tmpDayDtl", "tmpDayMode", "tmpGroupInDayMode", "tmpCondition",
                              "tmpSensorGroup", "tmpGroup", "tmpGroupMember", "tmpFeastTable", "tmpOverDayTable",
                              "tmpRestDayTable"})
        EXPECT_EQ(Field(QStringLiteral("select group_concat(DIndex) as v from %1").arg(QLatin1String(table))),
                  QStringLiteral("2"))
            << table;
    // Device 1 reads "001": both flags are back to 0 while IsEnable keeps its 1. Only the marks of
    // having been read are reset, not the values.
    EXPECT_EQ(Field(QStringLiteral("select group_concat(DIndex || ':' || IsHadUpdatedEnable || IshadUpdatedRemark || "
                                   "IsEnable) as v from tmpChannel")),
              QStringLiteral("1:001,2:111"))
        << "the channel rows stay, read again";
    EXPECT_EQ(Field(QStringLiteral("select group_concat(IsHadUpdatedCountGroup) as v from tmpDevice")),
              QStringLiteral("0,1"));
    EXPECT_EQ(Count(QStringLiteral("tmpCurChannelRuningStatus")), 2) << "the run status is not part of the clearing";
}

TEST_F(TimerTablesTest, ClearingOneDeviceOrAllOfThem)
{
    // The fixture lists devices 1 and 2, both with their group count read.
    for (const char* table : {"tmpGroup", "tmpDayMode", "tmpFeast", "tmpOverDayTable", "tmpTimerInfo"})
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into %1 (DIndex) values (1), (2)").arg(QLatin1String(table))));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpChannel (DIndex, ChannelIndex, IsHadUpdatedEnable, "
                                       "IshadUpdatedRemark) values (1, 0, 1, 1), (2, 0, 1, 1)")));
    // Joins the devices that still have rows; for an empty table group_concat gives null, which
    // reads back as an empty string.
    const auto rows = [](const char* table) {
        return Field(QStringLiteral("select group_concat(DIndex) as v from %1").arg(QLatin1String(table)));
    };

    ClearTimerTmpData(true, true, QStringLiteral("1"));
    for (const char* table : {"tmpGroup", "tmpDayMode", "tmpFeast", "tmpOverDayTable", "tmpTimerInfo"})
        EXPECT_EQ(rows(table), QStringLiteral("2")) << table;
    EXPECT_EQ(Field(QStringLiteral("select group_concat(IsHadUpdatedEnable || IshadUpdatedRemark) as v from tmpChannel")),
              QStringLiteral("00,11"));
    EXPECT_EQ(Field(QStringLiteral("select group_concat(IsHadUpdatedCountGroup) as v from tmpDevice")),
              QStringLiteral("0,1"));

    // With both arguments false and no device given, the tables are emptied for all devices. The
    // channel and device rows go too, though the call above kept them, so nothing can be stored
    // afterwards until a device is listed again.
    ClearTimerTmpData(false, false, QString());
    for (const char* table : {"tmpGroup", "tmpOverDayTable", "tmpChannel", "tmpDevice"})
        EXPECT_EQ(rows(table), QString()) << table;
}

TEST_F(TimerTablesTest, TheCatalogueKnowsTheTimerTypesOnceEach)
{
    // There is no distinct in the query, so a type entered twice would appear twice and fail, as
    // would a missing or additional one.
    EXPECT_EQ(Field(QStringLiteral("select group_concat(DeviceType) as v from (select DeviceType from defDeviceType "
                                   "where DeviceArea=4 and MaxValue=12 order by DeviceType)")),
              QStringLiteral("100,101,102,103,104,105,108"));
}

TEST_F(TimerTablesTest, UniversalSwitchesHaveAStatusEach)
{
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpUniversalSwitch (SwitchID, Status) values (1, 1), (24, 0)")));
    // The status differs from the stored row's, so the refusal has to come from SwitchID alone
    // being unique, not from the pair.
    EXPECT_FALSE(ExecSQL(QStringLiteral("insert into tmpUniversalSwitch (SwitchID, Status) values (24, 1)")))
        << "one row a switch";
}

} // namespace

} // namespace test_TimerTables
