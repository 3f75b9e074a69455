// Writing the sensor working tables: one row per full key, values bound, nothing for a device that is not
// listed; the shared clearing of a device's sensor rows; a deleted 12-channel sensor leaves no rows behind.

#include "foundation/state/zanProgramState.h"
#include "tests/devices/sensor/protocol/SensorTestSupport.h"
#include "mainwindow/zanDeviceDelete.h"

namespace test_SensorTables {

namespace {

using SensorTablesTest = TSensorTest;

// The same three-part key is stored three times and must end as one row. Repeated stores update
// only the column they name and raise the flag they name, so values read at different times gather
// in one row.
TEST_F(SensorTablesTest, TheSameKeyTwiceLeavesOneRowUpdatedWithItsFlag)
{
    const QVariant sensor = AddListedDevice(1, 30, 125);
    ASSERT_FALSE(sensor.isNull());
    const TSensorColumns key{{"DIndex", sensor}, {"SensorType", 0}, {"ActionType", 1}};

    ASSERT_TRUE(UpsertSensorRow("tmpSensorTypeInfo", key, {{"DelayTime", 30}}, "IsHadUpdatedDelayTime"));
    // The flag is put back to 0 by hand, so the 1 found later can only come from the second store
    // and not from the insert.
    ASSERT_TRUE(ExecSQL("update tmpSensorTypeInfo set IsHadUpdatedDelayTime=0"));
    ASSERT_TRUE(UpsertSensorRow("tmpSensorTypeInfo", key, {{"DelayTime", 4000}}, "IsHadUpdatedDelayTime"));
    // A second value of the same row keeps the first and sets only its own flag.
    ASSERT_TRUE(UpsertSensorRow("tmpSensorTypeInfo", key, {{"ReportDelay", 12}}, "IsHadUpdatedReportDelay"));

    // Rows gives one string for each row with the columns joined by a bar. Here 4000 has replaced
    // 30, while the 12 stored afterwards left the 4000 alone.
    EXPECT_EQ(Rows("select SensorType, ActionType, DelayTime, ReportDelay, IsHadUpdatedDelayTime,"
                   " IsHadUpdatedReportDelay from tmpSensorTypeInfo where DIndex=?",
                   {sensor}),
              QStringList{"0|1|4000|12|1|1"});

    // Another action type is another row.
    ASSERT_TRUE(UpsertSensorRow("tmpSensorTypeInfo", {{"DIndex", sensor}, {"SensorType", 0}, {"ActionType", 0}},
                                {{"DelayTime", 5}}, "IsHadUpdatedDelayTime"));
    // Only ActionType differs, 0 instead of 1, so the whole key decides which row is meant, not
    // the device alone.
    EXPECT_EQ(Rows("select count(*) from tmpSensorTypeInfo").value(0), "2");
}

TEST_F(SensorTablesTest, NothingIsStoredForADeviceWithoutItsDeviceRow)
{
    EXPECT_TRUE(SensorDeviceIndex(1, 99).isNull());
    // No device is listed in this test, so 77 is a well-formed index that belongs to nothing. The
    // null index further down is what SensorDeviceIndex gives for an address it does not find;
    // both must be refused.
    const QVariant unknown = 77;
    EXPECT_FALSE(UpsertSensorRow("tmpSensorBlockInfo", {{"DIndex", unknown}, {"SensorType", 1}, {"BlockID", 0}},
                                 {{"LevelStart", 100}}, "IsHadUpdatedLevel"));
    EXPECT_FALSE(UpsertSensorRow("tmpSensorBlockInfo", {{"DIndex", QVariant()}, {"SensorType", 1}, {"BlockID", 0}},
                                 {{"LevelStart", 100}}, "IsHadUpdatedLevel"));
    EXPECT_TRUE(Rows("select * from tmpSensorBlockInfo").isEmpty());
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << "a store that finds no device says nothing";
}

TEST_F(SensorTablesTest, NamesMustBeTheCodesOwnAndTheKeyStartsWithTheDevice)
{
    const QVariant sensor = AddListedDevice(1, 31, 92);
    // Table and column names cannot be bound as values, so they become part of the statement text.
    // Each of the three calls breaks one rule: extra SQL in the table name, a second assignment in
    // the column name, and a key whose first column is not DIndex.
    EXPECT_FALSE(UpsertSensorRow("tmp12SensorOnOffInfo; drop table tmpDevice",
                                 {{"DIndex", sensor}, {"OnOffID", 0}, {"Status", 1}}, {{"Mode", 1}},
                                 "IsHadUpdatedMode"));
    EXPECT_FALSE(UpsertSensorRow("tmp12SensorOnOffInfo", {{"DIndex", sensor}, {"OnOffID", 0}, {"Status", 1}},
                                 {{"Mode=1,Remark", 1}}, "IsHadUpdatedMode"));
    EXPECT_FALSE(UpsertSensorRow("tmp12SensorOnOffInfo", {{"OnOffID", 0}, {"DIndex", sensor}, {"Status", 1}},
                                 {{"Mode", 1}}, "IsHadUpdatedMode"));
    EXPECT_TRUE(Rows("select * from tmp12SensorOnOffInfo").isEmpty());
    // The one listed device is still there, which shows that the drop behind the semicolon never
    // ran.
    EXPECT_EQ(Rows("select count(*) from tmpDevice").value(0), "1");
}

TEST_F(SensorTablesTest, ARemarkWithQuotesIsStoredAsGiven)
{
    const QVariant sensor = AddListedDevice(1, 32, 113);
    // A single quote, double quotes and Chinese characters in one value. Pasted into the statement
    // text, the single quote would end the string early; as a bound value it comes back unchanged.
    const QString remark = QString::fromUtf8("Tom's \"den\" 客厅");
    ASSERT_TRUE(UpsertSensorRow("tmp12SensorOnOffInfo", {{"DIndex", sensor}, {"OnOffID", 3}, {"Status", 1}},
                                {{"Remark", remark}}, "IsHadUpdatedRemark"));
    // Just the flag named in the call is 1. The flag for Mode stays 0, so a stored remark does not
    // make the mode look as if it had been read.
    EXPECT_EQ(Rows("select Remark, IsHadUpdatedRemark, IsHadUpdatedMode from tmp12SensorOnOffInfo"
                   " where DIndex=? and OnOffID=3 and Status=1",
                   {sensor}),
              QStringList{remark + "|1|0"});
}

TEST_F(SensorTablesTest, WhileClosingNothingIsWritten)
{
    const QVariant sensor = AddListedDevice(1, 33, 80);
    // The device is listed and its key starts with DIndex, so neither of those rules can be the
    // reason for the refusal.
    IsAppClosing = true;
    EXPECT_FALSE(UpsertSensorRow("tmpSensorBlockInfo", {{"DIndex", sensor}, {"SensorType", 1}, {"BlockID", 0}}, {},
                                 "IsHadUpdatedLevel"));
    // Put back before the table is read, so that the query runs in the normal state.
    IsAppClosing = false;
    EXPECT_TRUE(Rows("select * from tmpSensorBlockInfo").isEmpty());
}

TEST_F(SensorTablesTest, ClearingKeepsTheDelaysOfTheTypeRowsButReadsThemAgainAndSparesOtherDevices)
{
    const QVariant first = AddListedDevice(2, 10, 125);
    const QVariant second = AddListedDevice(2, 11, 124);
    // Both devices get the same rows. The second one is the control: a clearing that forgot its
    // device condition would empty its rows too.
    for (const QVariant& device : {first, second}) {
        ASSERT_TRUE(UpsertSensorRow("tmpSensorTypeInfo", {{"DIndex", device}, {"SensorType", 0}, {"ActionType", 1}},
                                    {{"DelayTime", 600}, {"ReportDelay", 20}}, "IsHadUpdatedDelayTime"));
        ASSERT_TRUE(UpsertSensorRow("tmpSensorBlockInfo", {{"DIndex", device}, {"SensorType", 1}, {"BlockID", 0}},
                                    {{"LevelStart", 100}}, "IsHadUpdatedLevel"));
        ASSERT_TRUE(UpsertSensorRow("tmpSensorObjectInfo",
                                    {{"DIndex", device}, {"SensorType", 1}, {"BlockID", 0}, {"ObjectID", 0}},
                                    {{"SubNetID", 1}, {"DeviceID", 10}, {"Kind", 0}}, "IsHadUpdated"));
    }

    // The clearing is limited to one device by passing its DIndex as text.
    ASSERT_TRUE(ClearSensorTmpTables(false, false, first.toString(), true));
    // The type row survives with its 600 and 20, but its flag falls from 1 to 0. The old values
    // can still be shown while the program knows that it has to read them again; block and object
    // rows are removed outright.
    EXPECT_EQ(Rows("select DelayTime, ReportDelay, IsHadUpdatedDelayTime from tmpSensorTypeInfo where DIndex=?",
                   {first}),
              QStringList{"600|20|0"});
    EXPECT_TRUE(Rows("select * from tmpSensorObjectInfo where DIndex=?", {first}).isEmpty());
    EXPECT_TRUE(Rows("select * from tmpSensorBlockInfo where DIndex=?", {first}).isEmpty());
    EXPECT_EQ(Rows("select DelayTime, IsHadUpdatedDelayTime from tmpSensorTypeInfo where DIndex=?", {second}),
              QStringList{"600|1"});
    EXPECT_EQ(Rows("select count(*) from tmpSensorObjectInfo where DIndex=?", {second}).value(0), "1");
    EXPECT_EQ(Rows("select count(*) from tmpSensorBlockInfo where DIndex=?", {second}).value(0), "1");
}

TEST_F(SensorTablesTest, DeletingAMultiInputSensorTakesItsRowsWithIt)
{
    const QVariant gone = AddListedDevice(3, 10, 94);
    const QVariant kept = AddListedDevice(3, 11, 94);
    // Two sensors of the same type with the same rows, so that only the DIndex can tell the
    // deleted one from the kept one.
    for (const QVariant& device : {gone, kept}) {
        ASSERT_TRUE(UpsertSensorRow("tmp12SensorOnOffInfo", {{"DIndex", device}, {"OnOffID", 0}, {"Status", 2}},
                                    {{"LowLimite", 15}, {"HighLimite", 200}}, "IsHadUpdatedRemark"));
        ASSERT_TRUE(UpsertSensorRow("tmp12SensorObjectInfo",
                                    {{"DIndex", device}, {"OnOffID", 0}, {"Status", 1}, {"ObjectID", 0}},
                                    {{"ObjType", 0}, {"SubNetID", 1}, {"DeviceID", 10}}, "IsHadUpdated"));
    }
    // The device goes in by its DIndex as text. Its rows in both 12-channel tables must go
    // together with its device row, or they would be left without an owner.
    ASSERT_TRUE(DeleteQueData(16, true, gone.toString(), true));
    EXPECT_TRUE(Rows("select * from tmp12SensorOnOffInfo where DIndex=?", {gone}).isEmpty());
    EXPECT_TRUE(Rows("select * from tmp12SensorObjectInfo where DIndex=?", {gone}).isEmpty());
    EXPECT_TRUE(Rows("select * from tmpDevice where DIndex=?", {gone}).isEmpty());
    // The limits 15 and 200 are compared as well as the row's presence, so a row emptied or
    // rewritten by the deletion would be noticed.
    EXPECT_EQ(Rows("select LowLimite, HighLimite from tmp12SensorOnOffInfo where DIndex=?", {kept}),
              QStringList{"15|200"});
    EXPECT_EQ(Rows("select count(*) from tmp12SensorObjectInfo where DIndex=?", {kept}).value(0), "1");
}

} // namespace

} // namespace test_SensorTables
