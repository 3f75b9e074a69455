// The backup and restore of switch, linear and 12-channel sensors as the windows run them (RunDeviceBackup,
// RunDeviceRestore with the sensor family's handlers) against simulated sensors in this process on the fake
// clock: round trips into blank sensors of the same type, the files against golden dumps, what the reads and
// writes send by type, the checks before the first write, a silent sensor and a cancel.
//
// TAVIX_UPDATE_GOLDEN=1 writes the dumps anew (look at the difference before committing it).

#include "tests/endtoend/backup/SensorBackupTestSupport.h"
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "backup/zanDeviceBackupRun.h"
#include "backup/zanDeviceRestoreRun.h"
#include "backup/zanDownload.h"
#include "backup/zanRestoreFields.h"
#include "backup/zanRestoreRowPlaces.h"
#include "devices/remote/zanRemoteFamily.h"
#include "devices/sensor/zanSensorFamily.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorRequests.h"

#include <QDir>
#include <QTemporaryDir>

namespace test_SensorBackupRun {

namespace {

// Takes the bus without using it, so that its signature matches the Configure pointer of
// TSensorKind, through which ConfigureTwelveSensor is handed over directly with a bus it is given.
void ConfigureSwitch(TSimBus&, quint8 id)
{
    ConfigureSwitchSensor(id);
}

// Gives the linear sensor's setup the same signature, for the same pointer.
void ConfigureLinear(TSimBus&, quint8 id)
{
    ConfigureLinearSensor(id);
}

// One kind of the round trip: sensor A configured, blank sensor B of the same type, the object range of the
// backup, what A's backup must hold (so that an empty backup cannot pass) and its golden dump, if any.
struct TSensorKind {
    // Becomes the last part of the test's name, so it must be unique in the list and hold just
    // letters, digits and underscores.
    const char* Name;
    quint16 Type;
    // The ids of A and B must differ across the whole list, because SetUp puts the sensors of
    // every kind on one bus in subnet 1.
    quint8 A;
    quint8 B;
    void (*Configure)(TSimBus& bus, quint8 id);
    // The range counts objects from 1, while the file and the frames count them from 0: a range of
    // 1 to 10 covers ObjectID 0 to 9.
    int FirstObject;
    int LastObject;
    std::vector<const char*> Holds;
    // Null for a kind without a golden dump; such a kind is judged by Holds and by the comparison
    // of A's and B's files.
    const char* Golden;
    // The tables of the golden dump alone. They may be fewer than those compared between A and B:
    // twelve116 lists two here, while that comparison takes TwelveSensorDumpTables.
    QStringList GoldenTables;
};

// The order matters. The broadcast scene test takes entry 0 as the switch sensor, and SetUp adds
// the sensors in this order, A before B. Other tests name the ids 50 to 59 directly, so changing
// an id or type here changes what they run against.
const std::vector<TSensorKind>& SensorKinds()
{
    // Built on the first call, so the list is ready whenever the test generator or a fixture asks
    // for it, whatever the order of static initialisation.
    static const std::vector<TSensorKind> kinds = {
        {"switch125", 125, 50, 51, ConfigureSwitch, 1, 10,
         {"SensorLocalControl=255", "DelayTime=90 ReportDelay=30", "Kind=5 FirstParameter=255", "RunTimeSecond=10"},
         "sensor125", SwitchSensorDumpTables()},
        {"linear91", 91, 52, 53, ConfigureLinear, 1, 8,
         {"MaxLevel=1200", "ChangeValue=12", "JumpinessValue=20", "LevelStart=1050", "DeviceID=21"},
         "sensor91", SwitchSensorDumpTables()},
        {"twelve116", 116, 54, 55, ConfigureTwelveSensor, 1, 1,
         {"Remark='Gate's bell'", "Remark='Tank A1-1'", "LowLimite=45 HighLimite=180", "EnableEng='Invalid'"},
         "sensor116", {"tmpDevice", "tmp12SensorOnOffInfo"}},
        {"twelve115", 115, 56, 57, ConfigureTwelveSensor, 1, 1, {"TouchoffAgain=6", "KeyLock=13"}, nullptr, {}},
        {"twelve93", 93, 58, 59, ConfigureTwelveSensor, 1, 1, {"Remark='Gate 1 ON'"}, nullptr, {}},
    };
    return kinds;
}

// A backup of sensor A edited by a statement, restored into sensor B, and the refusal that must come.
struct TRefusedEdit {
    // Serves as the trace text and as the backup's file name, so it must be distinct within a list
    // and free of characters a file name cannot hold.
    const char* Name;
    quint8 A;
    quint8 B;
    // A statement that matches no row still runs without an error. The backup would then stay
    // good, and the case would fail because no refusal comes.
    const char* Edit;
    QString Refusal;
};

// Holds the two sides of a run: simulated sensors on a bus in memory, and the project's device
// rows that the backup and restore jobs are built from. The helpers run one job at a time and
// return its result, so a test can clear bus.Requests between jobs and look at the frames of the
// next one alone.
class TSensorBackupTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSensorFamily();
        RegisterRemoteFamily();
        RegisterSimSensorKinds();
        // Puts configured and blank sensors of all kinds on the bus for every test, so a test
        // picks its sensors by id and configures those it needs. The device kinds are registered
        // before this.
        for (const TSensorKind& kind : SensorKinds())
            for (const quint8 id : {kind.A, kind.B})
                AddSensor(id, kind.Type);
        SetBusTransport(&loop);
        ASSERT_TRUE(folder.isValid());
        // Drops whatever was recorded up to here, so that ExpectNoMessages judges the test's own
        // jobs.
        TestMessages().Clear();
    }
    void TearDown() override
    {
        TestMessages().Clear();
        TCommTest::TearDown();
    }

    // Makes the sensor known on both sides: the simulator answers for it, and the project gets the
    // row whose DIndex DeviceOf looks up. A sensor added to the bus alone would give a job with no
    // device key.
    TSimDevice& AddSensor(quint8 id, quint16 type)
    {
        TSimDevice& device = bus.AddDevice(1, id, type, QByteArrayLiteral("sensor"));
        SaveSearchedDevice(1, id, type, 0, 0, false, QString(), true);
        return device;
    }
    // Takes the type from the simulator and the key from the project, so the id must have gone
    // through AddSensor first: the device found is used without a null check, and a missing
    // project row gives a null key.
    TBackupDevice DeviceOf(quint8 id)
    {
        const quint16 type = bus.FindDevice(1, id)->DeviceType;
        const QStringList key = ProjectRows("select DIndex from tmpDevice where SubNetID=1 and DeviceID=?", {id});
        return MakeBackupDevice(1, id, type, GetDeviceAreaFrmDeviceType(type), key.value(0));
    }
    // Runs one backup to its end. The default range of 1 to 10 suits the switch sensor; a cancel
    // function, when given, is handed to the job, which asks it whether to stop.
    TDeviceBackupResult BackUp(quint8 id, const QString& path, int first = 1, int last = 10,
                               std::function<bool()> cancelled = {})
    {
        TDeviceBackupJob job;
        job.Device = DeviceOf(id);
        job.Device.FirstObject = first;
        job.Device.LastObject = last;
        job.Device.IsCancelled = std::move(cancelled);
        job.Path = path;
        job.ShowStep = [this](const QString& key) { steps << key; };
        return RunDeviceBackup(job);
    }
    // Runs one restore of the file into the sensor with this id. With a refusal pointer the caller
    // gets the reason as text; without one the job is given null.
    TDeviceRestoreResult Restore(quint8 id, const QString& path, QString* refusal = nullptr)
    {
        TDeviceRestoreJob job;
        job.Target = DeviceOf(id);
        job.Path = path;
        job.ShowStep = [this](const QString& key) { steps << key; };
        return RunDeviceRestore(job, refusal);
    }
    // Runs a statement on a backup file, as a damaged or edited file would hold it.
    static void EditBackup(const QString& path, const QString& sql)
    {
        // The query is declared after the connection and so is destroyed before it. Both are gone
        // when this returns, before a restore opens the same file. A failed assertion here leaves
        // this helper, not the test that called it.
        TBackupConnection backup(path);
        ASSERT_TRUE(backup.Open());
        QSqlQuery query(backup.Database());
        ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    }
    // Each backup of the configured sensors (switch 50, linear 52, 12-channel 54) edited by its statement is
    // refused for the blank sensor with its text, and the blank sensor gets no frame.
    void ExpectRefusedBeforeAnyFrame(const std::vector<TRefusedEdit>& edits)
    {
        // The three source sensors are configured once. Their backups are edited as files, so the
        // sensors stay as they are from one case to the next.
        ConfigureSwitchSensor(50);
        ConfigureLinearSensor(52);
        ConfigureTwelveSensor(bus, 54);
        for (const TRefusedEdit& e : edits) {
            SCOPED_TRACE(e.Name);
            const QString path = File(QLatin1String(e.Name) + ".db");
            // A new backup for each case keeps the edits from adding up, so the refusal can come
            // only from this case's statement.
            ASSERT_EQ(BackUp(e.A, path), TDeviceBackupResult::Succeeded);
            EditBackup(path, QLatin1String(e.Edit));
            // A copy of the memory, not a reference. Together with the cleared request list it
            // gives two separate proofs: no frame was recorded during the restore, and nothing the
            // sensor stores has changed.
            const auto before = bus.FindDevice(1, e.B)->Memory;
            bus.Requests.clear();
            QString why;
            EXPECT_EQ(Restore(e.B, path, &why), TDeviceRestoreResult::Refused);
            EXPECT_EQ(why, e.Refusal) << why.toStdString();
            EXPECT_TRUE(bus.Requests.empty());
            EXPECT_EQ(bus.FindDevice(1, e.B)->Memory, before);
        }
    }
    // Compares both lists with empty and prints their text on failure, so an unexpected message
    // shows up by its wording.
    void ExpectNoMessages() const
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }
    QString File(const QString& name) const { return folder.filePath(name); }

    // Must be declared before loop, which is built on it; members are also destroyed in reverse
    // order, so the bus outlives its transport.
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
    QTemporaryDir folder;
    // The step keys of all jobs in a test, in the order shown. Nothing clears the list between
    // jobs.
    QStringList steps;
};

// The parameter is an index into SensorKinds, not the kind itself, so the test and the name
// function both look the kind up.
class TSensorRoundTrip : public TSensorBackupTest, public testing::WithParamInterface<size_t> {
};

TEST_P(TSensorRoundTrip, BlankSensorTakesTheBackupAndIsBackedUpAsTheFirstOne)
{
    const TSensorKind& kind = SensorKinds().at(GetParam());
    kind.Configure(bus, kind.A);
    const QString fromA = File("A.db");
    const QString fromB = File("B.db");
    ASSERT_EQ(BackUp(kind.A, fromA, kind.FirstObject, kind.LastObject), TDeviceBackupResult::Succeeded);
    ASSERT_EQ(Restore(kind.B, fromA), TDeviceRestoreResult::Succeeded);
    ASSERT_EQ(BackUp(kind.B, fromB, kind.FirstObject, kind.LastObject), TDeviceBackupResult::Succeeded);
    ExpectNoMessages();
    // Three jobs add to one list: the first two keys come from A's backup, the third from the
    // restore, and the last two repeat the backup's keys for B. An extra, missing or reordered
    // step fails here.
    EXPECT_EQ(steps, (QStringList{"00087", "00010", "00049", "00087", "00010"}));

    // Area 16 is that of the 12-channel types, which keep their rows in tables of their own.
    const QStringList tables =
        GetDeviceAreaFrmDeviceType(kind.Type) == 16 ? TwelveSensorDumpTables() : SwitchSensorDumpTables();
    const QString dumpA = DeviceNeutralBackupDump(fromA, tables);
    for (const char* text : kind.Holds)
        EXPECT_TRUE(dumpA.contains(QLatin1String(text))) << text;
    EXPECT_EQ(DeviceNeutralBackupDump(fromB, tables).toStdString(), dumpA.toStdString());
    // The golden dump is taken from A's file, whose content follows from the configuration alone;
    // B's file has already been held against it.
    if (kind.Golden)
        ExpectEngineGolden(DumpBackupFile(fromA, kind.GoldenTables), QLatin1String(kind.Golden));
}

// The range leaves out its end, so five kinds give the indexes 0 to 4. The start is written as
// size_t because both bounds must have one type.
INSTANTIATE_TEST_SUITE_P(Kinds, TSensorRoundTrip, testing::Range(size_t(0), SensorKinds().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return std::string(SensorKinds().at(info.param).Name);
                         });

// Type 124 must read the block once and then ask for its targets with the sensor type found there,
// the preset 6. Types 125 and 129 must send no such read and ask with sensor type 0.
TEST_F(TSensorBackupTest, SwitchSensorsBelowType125ReadBlockZeroForTheirSensorType)
{
    struct TCase {
        quint16 Type;
        std::vector<QByteArray> BlockReads;
        quint8 TargetSensorType;
    };
    quint8 id = 80;
    // The read expected of type 124 is one byte of value 0, not an empty payload. The ids run from
    // 81 to 83, clear of those SetUp has used.
    for (const TCase& c : {TCase{124, {QByteArray(1, '\0')}, 6}, TCase{125, {}, 0}, TCase{129, {}, 0}}) {
        SCOPED_TRACE(c.Type);
        PresetSimSensorBlock(AddSensor(++id, c.Type), 6, 0, 0);
        bus.Requests.clear();
        ASSERT_EQ(BackUp(id, File(QStringLiteral("s%1.db").arg(c.Type)), 1, 3), TDeviceBackupResult::Succeeded);
        EXPECT_EQ(bus.PayloadsOf(0xD812), c.BlockReads);
        const std::vector<QByteArray> targetReads = bus.PayloadsOf(0xD814);
        // Three objects in each of two blocks make six reads. The count is asserted first, since
        // the loop below would pass on an empty list.
        ASSERT_EQ(targetReads.size(), 6u) << "objects 1 to 3 of blocks 0 and 1";
        for (const QByteArray& read : targetReads)
            EXPECT_EQ(quint8(read[0]), c.TargetSensorType);
    }
    ExpectNoMessages();
}

TEST_F(TSensorBackupTest, RestoreSendsBroadcastScenesToEveryZoneAndEachTargetWithItsOwnRunTime)
{
    const TSensorKind& kind = SensorKinds().at(0);
    ConfigureSwitchSensor(kind.A);
    const QString path = File("switch.db");
    ASSERT_EQ(BackUp(kind.A, path), TDeviceBackupResult::Succeeded);
    // Puts 2 where the backup held 255, so the ff expected below cannot simply be the value from
    // the file: the restore has to put it there for kind 5.
    EditBackup(path, "update tmpSensorObjectInfo set FirstParameter=2 where Kind=5");
    bus.Requests.clear();
    ASSERT_EQ(Restore(kind.B, path), TDeviceRestoreResult::Succeeded);
    // [sensor type, block, object, address, first, second, run time (2 bytes), kind], by block and object
    std::map<std::pair<int, int>, QByteArray> written;
    // Keyed by block and object, so a second write to the same place would replace the first and
    // not raise the count. Two blocks of ten objects make the 20 expected.
    for (const QByteArray& write : bus.PayloadsOf(0xD80A))
        written[{quint8(write[1]), quint8(write[2])}] = write;
    ASSERT_EQ(written.size(), 20u) << "objects 0 to 9 of both blocks; object 12 lies beyond the range backed up";
    // Looking up a place that was not written adds an empty entry and gives an empty text, so the
    // comparison fails without a crash. The size must therefore be checked before this is used.
    const auto sent = [&written](int block, int object) { return written[{block, object}].toHex().toStdString(); };
    EXPECT_EQ(sent(0, 4), "000004010bff04000005");
    // Read by the layout above, the run times are 0000 here, 0041 for block 1 object 1, which is
    // 65 or one minute and five seconds, and 000a for object 9, which is 10. A run time carried
    // over from another target would show.
    EXPECT_EQ(sent(1, 1), "000101010c0350004104");
    EXPECT_EQ(sent(1, 9), "000109010d0101000a07");
    EXPECT_EQ(sent(1, 2), "00010200000000000000") << "an unset target stays unset";
    ExpectNoMessages();
}

TEST_F(TSensorBackupTest, Type93RestoresItsInputsBackwardsAndType115ItsKeyMasksAsTheyWere)
{
    ConfigureTwelveSensor(bus, 58);
    ConfigureTwelveSensor(bus, 56);
    const QString reversed = File("93.db");
    const QString security = File("115.db");
    ASSERT_EQ(BackUp(58, reversed), TDeviceBackupResult::Succeeded);
    ASSERT_EQ(BackUp(56, security), TDeviceBackupResult::Succeeded);
    EXPECT_EQ(ProjectRows("select KeyLock, TouchoffAgain from tmpDevice where DeviceID=56"), QStringList{"13|6"});

    bus.Requests.clear();
    ASSERT_EQ(Restore(59, reversed), TDeviceRestoreResult::Succeeded);
    std::vector<int> inputs;
    // Writes for the same input that follow one another count once, so the list shows the order of
    // the inputs whatever the number of writes for each. Coming back to an input later would list
    // it again and fail.
    for (const QByteArray& write : bus.PayloadsOf(0xD21E))
        if (inputs.empty() || inputs.back() != quint8(write[0]))
            inputs.push_back(quint8(write[0]));
    EXPECT_EQ(inputs, (std::vector<int>{3, 2, 1, 0}));

    bus.Requests.clear();
    ASSERT_EQ(Restore(57, security), TDeviceRestoreResult::Succeeded);
    // The mask goes out as one byte a key, lowest bit first: 13 is binary 1101, giving 01 00 01
    // 01. The 6 of the next line is 0110, giving 00 01 01 00, which reads the same both ways, so
    // it is the 13 that fixes the order.
    EXPECT_EQ(bus.PayloadsOf(0x012A), std::vector<QByteArray>{QByteArray::fromHex("01000101")});
    EXPECT_EQ(bus.PayloadsOf(0x015A), std::vector<QByteArray>{QByteArray::fromHex("00010100")});
    ExpectNoMessages();
}

TEST_F(TSensorBackupTest, TwelveChannelBackupKeepsOtherSensorsRowsAndRestoresEachAnalogChannelOnce)
{
    ConfigureTwelveSensor(bus, 54);
    ConfigureTwelveSensor(bus, 56);
    // Sensor 56 is backed up first to put its rows into the shared work table; without them the
    // counts before and after could both be 0 and prove nothing.
    ASSERT_EQ(BackUp(56, File("115.db")), TDeviceBackupResult::Succeeded);
    const QString otherRows = "select count(*) from tmp12SensorObjectInfo where DIndex=?";
    const QString other = DeviceOf(56).DIndex;
    const QStringList before = ProjectRows(otherRows, {other});
    const QString path = File("116.db");
    ASSERT_EQ(BackUp(54, path), TDeviceBackupResult::Succeeded);
    EXPECT_EQ(ProjectRows(otherRows, {other}), before) << "an open editor of the other sensor keeps its rows";

    bus.Requests.clear();
    ASSERT_EQ(Restore(55, path), TDeviceRestoreResult::Succeeded);
    // [input, enable, low, high] once for each analog input, 0xF5 for the fifth channel of each analog input
    std::vector<std::string> analog;
    for (const QByteArray& write : bus.PayloadsOf(0xD934))
        analog.push_back(write.toHex().toStdString());
    // In 04f82db4 the input is 4, the low limit 2d is 45 and the high limit b4 is 180, as
    // configured. Inputs 4 to 8 and 9 to 13 are the two groups of five, so f5 stands at 08 and 0d.
    // Comparing the whole list also fails on a repeated write or another order.
    EXPECT_EQ(analog, (std::vector<std::string>{"04f82db4", "05f82db4", "06f82db4", "07f82db4", "08f52db4",
                                                "09f82db4", "0af82db4", "0bf82db4", "0cf82db4", "0df52db4"}));
    ExpectNoMessages();
}

TEST_F(TSensorBackupTest, BackupOutsideTheTargetsRangesIsRefusedBeforeAnythingIsSent)
{
    // The text for an input number out of range, which two cases share: 0 to 13 are accepted, so
    // 14 is the first number refused.
    const auto inputs = [](const char* table, const char* row) {
        return WholeValueRefused(table, row, "OnOffID", 0, 13);
    };
    // The row in each refusal shows the values after the edit, such as OnOffID=14, since that is
    // what the file then holds. The level case names DIndex=3, which fits sensor 52 being the
    // third device SetUp saves, after 50 and 51; a kind put before it in SensorKinds would upset
    // that text.
    ExpectRefusedBeforeAnyFrame({
        {"input beyond the module's", 54, 55, "update tmp12SensorOnOffInfo set OnOffID=14 where OnOffID=2",
         inputs("tmp12SensorOnOffInfo", "OnOffID=14, Status=1")},
        {"target of an input beyond", 54, 55,
         "update tmp12SensorObjectInfo set OnOffID=20 where OnOffID=0 and ObjectID=0 and Status=1",
         inputs("tmp12SensorObjectInfo", "OnOffID=20, Status=1, ObjectID=0")},
        {"state that is none", 54, 55,
         "update tmp12SensorObjectInfo set Status=3 where OnOffID=0 and Status=0 and ObjectID=0",
         WholeValueRefused("tmp12SensorObjectInfo", "OnOffID=0, Status=3, ObjectID=0", "Status", 0, 1)},
        {"parameter above a byte", 50, 51, "update tmpSensorObjectInfo set FirstParameter=256 where ObjectID=0",
         WholeValueRefused("tmpSensorObjectInfo", "SensorType=0, BlockID=0, ObjectID=0", "FirstParameter", 0, 255)},
        {"level above two bytes", 52, 53, "update tmpDevice set MaxLevel=70000",
         WholeValueRefused("tmpDevice", "DIndex=3", "MaxLevel", 0, 65535)},
        {"delay above two bytes", 50, 51, "update tmpSensorTypeInfo set DelayTime=65536",
         WholeValueRefused("tmpSensorTypeInfo", "SensorType=0, ActionType=1", "DelayTime", 0, 65535)},
        // A fraction would go out cut to its whole part.
        {"delay with a fraction", 50, 51, "update tmpSensorTypeInfo set DelayTime=90.9",
         WholeValueRefused("tmpSensorTypeInfo", "SensorType=0, ActionType=1", "DelayTime", 0, 65535)},
        {"target device with a fraction", 50, 51, "update tmpSensorObjectInfo set DeviceID=10.9 where ObjectID=0",
         WholeValueRefused("tmpSensorObjectInfo", "SensorType=0, BlockID=0, ObjectID=0", "DeviceID", 0, 255)},
        {"block level with a fraction", 52, 53, "update tmpSensorBlockInfo set LevelStart=147.99 where BlockID=1",
         WholeValueRefused("tmpSensorBlockInfo", "SensorType=1, BlockID=1", "LevelStart", 0, 65535)},
        {"input remark past its bytes", 54, 55,
         "update tmp12SensorOnOffInfo set Remark='123456789012345678901' where OnOffID=1 and Status=1",
         BackupValueOutside("tmp12SensorOnOffInfo", "Remark", "OnOffID=1, Status=1",
                            BackupFieldForm(BackupTextColumn("Remark")))},
    });
}

// An empty cell where the restore sends a value would go out as 0 (or, for the delay row's action type, leave
// both delays out): the file is refused before any frame, naming table and column. The 12-channel backups keep
// no switch type or mode on an input's off state, and those stay accepted (the round trip).
TEST_F(TSensorBackupTest, EmptyCellInARowTheRestoreSendsIsRefusedBeforeAnythingIsSent)
{
    // Builds the expected refusal from table, column and row. The comparison is exact, letter case
    // included: the low limit is expected as lowLimite although the statement writes LowLimite,
    // because SQL ignores case in column names and the text does not.
    const auto lacks = [](const char* table, const char* column, const char* row) {
        return BackupLacksValue(QLatin1String(table), QLatin1String(column), QLatin1String(row));
    };
    // An emptied action type is expected as a missing row, not a missing value, because no row
    // with ActionType 1 is left to find. A row with an emptied device key must be refused by name
    // too, and not passed over as belonging to no device.
    ExpectRefusedBeforeAnyFrame({
        {"switch delay", 50, 51, "update tmpSensorTypeInfo set DelayTime=null",
         lacks("tmpSensorTypeInfo", "DelayTime", "SensorType=0, ActionType=1")},
        {"switch report delay", 50, 51, "update tmpSensorTypeInfo set ReportDelay=null",
         lacks("tmpSensorTypeInfo", "ReportDelay", "SensorType=0, ActionType=1")},
        {"switch delay row's action type", 50, 51, "update tmpSensorTypeInfo set ActionType=null",
         BackupRowMissing("tmpSensorTypeInfo", {{"SensorType", 0}, {"ActionType", 1}})},
        {"linear block level", 52, 53, "update tmpSensorBlockInfo set LevelStart=null where BlockID=1",
         lacks("tmpSensorBlockInfo", "LevelStart", "SensorType=1, BlockID=1")},
        {"12-channel switch type", 54, 55, "update tmp12SensorOnOffInfo set SwitchType=null where OnOffID=2 and Status=1",
         lacks("tmp12SensorOnOffInfo", "SwitchType", "OnOffID=2, Status=1")},
        {"12-channel mode", 54, 55, "update tmp12SensorOnOffInfo set Mode=null where OnOffID=0 and Status=1",
         lacks("tmp12SensorOnOffInfo", "Mode", "OnOffID=0, Status=1")},
        {"12-channel low limit", 54, 55, "update tmp12SensorOnOffInfo set LowLimite=null where OnOffID=5 and Status=2",
         lacks("tmp12SensorOnOffInfo", "lowLimite", "OnOffID=5, Status=2")},
        {"12-channel high limit", 54, 55,
         "update tmp12SensorOnOffInfo set HighLimite=null where OnOffID=13 and Status=2",
         lacks("tmp12SensorOnOffInfo", "HighLimite", "OnOffID=13, Status=2")},
        {"target row whose device key was emptied", 50, 51,
         "update tmpSensorObjectInfo set DIndex='' where BlockID=1 and ObjectID=1",
         lacks("tmpSensorObjectInfo", "DIndex", "SensorType=0, BlockID=1, ObjectID=1")},
        {"input row whose device key was emptied", 54, 55,
         "update tmp12SensorOnOffInfo set DIndex='' where OnOffID=4 and Status=2",
         lacks("tmp12SensorOnOffInfo", "DIndex", "OnOffID=4, Status=2")},
    });
}

TEST_F(TSensorBackupTest, SensorSilentAtItsFirstWriteFailsTheRestoreAndGetsNothingMore)
{
    ConfigureSwitchSensor(50);
    const QString path = File("switch.db");
    ASSERT_EQ(BackUp(50, path), TDeviceBackupResult::Succeeded);
    TSimDevice& blank = *bus.FindDevice(1, 51);
    // The sensor stops answering this operation from its first request on, while the remark sent
    // before it is still taken.
    blank.FailFrom(0xE01C, 1);
    const auto before = blank.Memory;
    bus.Requests.clear();
    QString why;
    // Failed, not Refused: the file passed its checks and writing had begun, so the text has to
    // tell how much was sent. One remark and four tries of the switch make the 5.
    EXPECT_EQ(Restore(51, path, &why), TDeviceRestoreResult::Failed);
    // The remark went out and was taken, then the switch was sent four times: the restore says so.
    EXPECT_EQ(why, GetLanguageText("frmDataRestore", "00056")
                       .replace('%', GetLanguageText("frmDataRestore", "00066"))
                       .replace('&', QStringLiteral("5")));
    // None of these writes may follow once the switch has gone unanswered.
    for (const quint16 op : {0xD826, 0xD82A, 0xD80C, 0xD822, 0xD80A})
        EXPECT_TRUE(bus.PayloadsOf(op).empty()) << std::hex << op;
    // Only the remark, written before the sensor's own settings, has changed.
    const auto withoutRemark = [](std::map<QByteArray, QByteArray> memory) {
        std::erase_if(memory, [](const auto& slot) { return slot.first.startsWith("remark"); });
        return memory;
    };
    EXPECT_EQ(withoutRemark(blank.Memory), withoutRemark(before));
}

TEST_F(TSensorBackupTest, CancelDuringTheReadLeavesNoFile)
{
    ConfigureTwelveSensor(bus, 54);
    const QString path = File("cancelled.db");
    // Turns true once five of these reads are recorded. Exactly five are then expected, so the job
    // must ask before sending a sixth.
    const auto cancelled = [this] { return bus.PayloadsOf(0xD21C).size() >= 5; };
    EXPECT_EQ(BackUp(54, path, 1, 1, cancelled), TDeviceBackupResult::Failed);
    EXPECT_EQ(bus.PayloadsOf(0xD21C).size(), 5u) << "the read stops at the cancel";
    // The folder is new for this test, so any entry would be the job's own. Hidden files are
    // listed too, so a partly written file under a hidden name would also be found.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

} // namespace

} // namespace test_SensorBackupRun
