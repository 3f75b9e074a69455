// The sensor tables in a new project and in a project of the release before them, and the sensor rows of the
// definition tables.

#include "tests/devices/sensor/protocol/SensorTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanSchemaSteps.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

namespace test_SensorSchema {

namespace {

// The columns every sensor table has once the project is at the program's step.
const QMap<QString, QStringList> SensorColumns{
    {"tmpSensorTypeInfo",
     {"DIndex", "SensorType", "ActionType", "DelayTime", "ReportDelay", "IsHadUpdatedDelayTime",
      "IsHadUpdatedReportDelay"}},
    {"tmpSensorBlockInfo", {"DIndex", "SensorType", "BlockID", "LevelStart", "IsHadUpdatedLevel"}},
    {"tmpSensorObjectInfo",
     {"DIndex", "SensorType", "BlockID", "ObjectID", "SubNetID", "DeviceID", "Kind", "FirstParameter",
      "SecondParameter", "RunTimeMinute", "RunTimeSecond", "IsHadUpdated", "Is305ReceiveTarget"}},
    {"tmp12SensorOnOffInfo",
     {"DIndex", "OnOffID", "Status", "Remark", "Mode", "SwitchType", "CloseDelayMinute", "CloseDelaySecond",
      "EnableChn", "EnableEng", "LowLimite", "HighLimite", "PoweronRestoreFlag", "IsHadUpdatedRemark",
      "IsHadUpdatedMode", "IsHadUpdatedDelay", "IsHadUpdatedSwitchType"}},
    {"tmp12SensorObjectInfo",
     {"DIndex", "OnOffID", "Status", "ObjectID", "ObjType", "SubNetID", "DeviceID", "FirstParameter",
      "SecondParameter", "RunTimeMinute", "RunTimeSecond", "IsHadUpdated"}},
    {"tmpDevice",
     {"SensorSensitivity", "IsHadUpdatedSensorSensitivity", "TouchoffAgain", "JumpinessValue",
      "IsHadUpdatedJumpinessValue", "ChangeValue", "IsHadUpdatedChangeValue", "MaxLevel", "IsHadUpdatedMaxLevel",
      "SensorLocalControl", "IsHadUpdatedSensorType"}},
};

// The check goes one way: a missing column fails, while an extra one passes, so a later schema
// step may add columns without touching the list. EXPECT keeps the loop going, and one run names
// every missing column.
void ExpectFullSensorTables()
{
    for (auto table = SensorColumns.begin(); table != SensorColumns.end(); ++table) {
        const QStringList columns = TSensorTest::Columns(table.key());
        const QSet<QString> have(columns.begin(), columns.end());
        for (const QString& column : table.value())
            EXPECT_TRUE(have.contains(column)) << table.key().toStdString() << "." << column.toStdString();
    }
}

// Every table's definition and rows, read through the open connection.
QMap<QString, QStringList> DumpTables()
{
    // The map is keyed by name, so two dumps can be compared with a single ==. Each entry holds
    // the definition first and then, for a table, its rows.
    QMap<QString, QStringList> dump;
    // The columns of a row are joined by '|', which is why the name is cut out as the first
    // section.
    for (const QString& row : TSensorTest::Rows("select name, sql from sqlite_master order by name")) {
        const QString name = row.section('|', 0, 0);
        dump[name] << row;
        // The master table also lists indexes, which have no rows of their own to select, so only
        // entries whose definition creates a table are read. Ordering by rowid makes the dump
        // repeatable; a table created WITHOUT ROWID could not be read this way.
        if (row.contains(QStringLiteral("CREATE TABLE"), Qt::CaseInsensitive))
            dump[name] << TSensorTest::Rows("select * from " + name + " order by rowid");
    }
    return dump;
}

using SensorSchemaTest = TSensorTest;

TEST_F(SensorSchemaTest, ANewProjectHasTheFullSensorTablesWithTheirKeys)
{
    ExpectFullSensorTables();
    const QVariant sensor = AddListedDevice(1, 40, 116);
    // This insert must succeed first. Without that, the failure expected from the identical one
    // below could come from a wrong column name instead of the key.
    ASSERT_TRUE(ExecSQL("insert into tmp12SensorObjectInfo (DIndex, OnOffID, Status, ObjectID) values (?, 1, 1, 0)",
                        {sensor}));
    EXPECT_FALSE(ExecSQL("insert into tmp12SensorObjectInfo (DIndex, OnOffID, Status, ObjectID) values (?, 1, 1, 0)",
                         {sensor}))
        << "a key holds one row";
    // The same pair of inserts for the block table, where device, sensor type and block number
    // together may occur once.
    ASSERT_TRUE(ExecSQL("insert into tmpSensorBlockInfo (DIndex, SensorType, BlockID) values (?, 1, 7)", {sensor}));
    EXPECT_FALSE(ExecSQL("insert into tmpSensorBlockInfo (DIndex, SensorType, BlockID) values (?, 1, 7)", {sensor}));
}

TEST_F(SensorSchemaTest, AnOlderProjectGainsTheSensorTablesAndKeepsItsRows)
{
    // The fixture's project has to be closed first, because the older project is opened through
    // the same public connection.
    CloseDatabase();
    // A project of the release before the sensor tables: the shipped steps 1 and 2 only.
    QTemporaryDir dir;
    // This folder stands in for the shipped schema and holds two steps only, so a project opened
    // with it stops at step 2.
    const QString older = dir.filePath(QStringLiteral("older"));
    const QString shipped = ShippedFilePath(QStringLiteral("Database/schema"));
    for (const char* step : {"step-001", "step-002"}) {
        QDir().mkpath(older + "/" + step);
        const QString from = shipped + "/" + step;
        for (const QString& file : QDir(from).entryList({QStringLiteral("*.sql")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(from + "/" + file, older + "/" + step + "/" + file));
    }
    const QString project = dir.filePath(QStringLiteral("Environment.db"));
    QString error;
    ASSERT_TRUE(OpenPublicConnection(project, &error, older)) << error.toStdString();
    // The upgrade below proves something only if the project really starts at step 2, hence the
    // ASSERT.
    ASSERT_EQ(ProjectStep(PublicConnection), 2);
    // The rows are awkward on purpose: two type rows share device 4 and have no sensor type, and
    // the block row has nothing but its device. An upgrade that adds a key or rebuilds a table
    // must not drop or merge them.
    for (const char* statement :
         {"insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType, Model) values (4, 1, 50, 125, 'x')",
          "insert into tmpSensorObjectInfo (DIndex, SensorType, BlockID, ObjectID, SubNetID, DeviceID, Kind,"
          " IsHadUpdated) values (4, 1, 0, 0, 1, 10, 2, 1), (4, 1, 0, 1, 1, 11, 0, 1)",
          "insert into tmpSensorTypeInfo (DIndex, IsHadUpdatedDelayTime) values (4, 1), (4, 0)",
          "insert into tmpSensorBlockInfo (DIndex) values (4)"})
        ASSERT_TRUE(ExecSQL(statement)) << statement;
    // The targets are read before closing, as the old layout returns them. The comparison after
    // the upgrade uses select *, so it also fails if the columns change their number or order.
    const QStringList targets = Rows("select * from tmpSensorObjectInfo order by ObjectID");
    CloseDatabase();

    // No schema folder is passed this time, so the project is brought up to the last shipped step,
    // which is read from the shipped folder below rather than written here as a number.
    ASSERT_TRUE(OpenPublicConnection(project, &error)) << error.toStdString();
    QList<TSchemaStep> steps;
    ASSERT_TRUE(ReadSchemaSteps(shipped, steps));
    EXPECT_EQ(ProjectStep(PublicConnection), steps.last().Number);
    // The copy is named after the step the project had before the upgrade, here 2, not after the
    // one it reaches.
    EXPECT_TRUE(QFile::exists(project + QStringLiteral(".step2.bak"))) << "a copy is kept before the upgrade";
    ExpectFullSensorTables();
    EXPECT_EQ(Rows("select * from tmpSensorObjectInfo order by ObjectID"), targets);
    // Both type rows are still there in their old order. The columns they were not given read
    // NULL, and the flags 1 and 0 are unchanged.
    EXPECT_EQ(Rows("select DIndex, IsHadUpdatedDelayTime, SensorType, DelayTime from tmpSensorTypeInfo order by rowid"),
              (QStringList{"4|1|NULL|NULL", "4|0|NULL|NULL"}));
    // The block row was inserted with its device alone: the block number stays NULL, while the
    // flag reads 0.
    EXPECT_EQ(Rows("select DIndex, BlockID, IsHadUpdatedLevel from tmpSensorBlockInfo"), QStringList{"4|NULL|0"});
    EXPECT_EQ(Rows("select MaxValue from defDeviceType where DeviceType=94"), QStringList{"13"});
    EXPECT_EQ(Rows("select NoteInEng from defSensorMainSubTable order by ID").size(), 3);

    // The stores work on the kept rows' tables.
    EXPECT_TRUE(UpsertSensorRow("tmpSensorTypeInfo", {{"DIndex", 4}, {"SensorType", 0}, {"ActionType", 1}},
                                {{"DelayTime", 90}}, "IsHadUpdatedDelayTime"));

    // Opening it again changes nothing.
    const auto before = DumpTables();
    // The dump above was taken after the upsert, so the reopening is compared with a project that
    // already holds changed data.
    CloseDatabase();
    ASSERT_TRUE(OpenPublicConnection(project, &error)) << error.toStdString();
    EXPECT_EQ(DumpTables(), before);
    // A project already at the last step needs no upgrade, so no copy named after that step may
    // appear. Otherwise each start would write one.
    EXPECT_FALSE(QFile::exists(project + QStringLiteral(".step%1.bak").arg(steps.last().Number)));
}

TEST_F(SensorSchemaTest, TheSensorCodeTablesHaveTheirRowsInBothLanguages)
{
    // The English texts are compared word for word, so a changed text in a definition table has to
    // be changed here too.
    const QMap<QString, QStringList> expected{
        {"defEnable", {"0|Disabled", "1|Enabled"}},
        {"defYesNo", {"0|No", "1|Yes"}},
        {"defSensorMainSubTable", {"0|No master and slave table", "1|Table and own targets",
                                   "2|Master and slave table only"}},
        {"defMultSensorMode", {"0|Normal mode", "1|Single target mode"}},
        {"defMultiSensorPoweron", {"0|Off", "1|On", "2|As before power loss"}},
    };
    for (auto table = expected.begin(); table != expected.end(); ++table) {
        EXPECT_EQ(Rows("select ID, NoteInEng from " + table.key() + " order by ID"), table.value())
            << table.key().toStdString();
        // The Chinese texts are only checked for being present: the query collects rows where the
        // text is NULL or empty, and there must be none.
        EXPECT_TRUE(Rows("select ID from " + table.key() + " where NoteInChn is null or NoteInChn=''").isEmpty());
    }
    // The order also shows that ID sorts as a number: as text, 255 would stand between 2 and 3.
    EXPECT_EQ(Rows("select ID from defSwitchTypeOfMultiSensor order by ID"),
              (QStringList{"0", "1", "2", "3", "4", "5", "6", "255"}));
}

} // namespace

} // namespace test_SensorSchema
