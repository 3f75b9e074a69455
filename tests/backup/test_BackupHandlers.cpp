// The backup and restore runs reach a kind only through the handler its family registered: which areas have a
// backup, what stops a backup before any file is made, and the checks a handler gives that refuse a restore
// before anything is written. A small test handler stands for a family, on device areas no family uses.

#include "tests/backup/BackupTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanDeviceBackupRun.h"
#include "backup/zanDeviceRestoreRun.h"
#include "backup/zanDownload.h"
#include "backup/zanRestoreFields.h"
#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace test_BackupHandlers {

namespace {

constexpr quint16 TestKindType = 4321;

// What the test handler was asked to do.
struct TCalls {
    int Reads = 0;
    int Writes = 0;
    int Refreshes = 0;
};

TCalls& Calls()
{
    static TCalls calls;
    return calls;
}

// A handler whose every step only counts, with the given restore checks.
TBackupHandler CountingHandler(std::function<TRestoreChecks(int, quint16)> checks = {})
{
    TBackupHandler handler;
    handler.ReadDevice = [](const TBackupDevice&, bool, const TShowBackupStep&) {
        ++Calls().Reads;
        return true;
    };
    handler.RestoreChecks = std::move(checks);
    handler.WriteDevice = [](const TBackupDevice&, QSqlDatabase, const QString&, const TShowBackupStep&) {
        ++Calls().Writes;
        return true;
    };
    handler.RefreshAfterRestore = [] { ++Calls().Refreshes; };
    return handler;
}

TBackupDevice DeviceOfArea(quint8 area)
{
    TBackupDevice device;
    device.SubNetID = 1;
    device.DeviceID = 9;
    device.DeviceType = TestKindType;
    device.DeviceArea = area;
    device.Capacity = 4;
    device.DIndex = QStringLiteral("1");
    return device;
}

class TBackupHandlersTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        Calls() = {};
        ASSERT_TRUE(folder.isValid());
    }

    // A backup file holding one device row of the test kind, DeviceID `deviceID`.
    QString BackupWithDevice(int deviceID)
    {
        const QString path = folder.filePath(QStringLiteral("kind.db"));
        EXPECT_TRUE(CopyBackupTemplate(path));
        TBackupConnection backup(path);
        EXPECT_TRUE(backup.Open());
        QSqlQuery insert(backup.Database());
        insert.prepare(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark) "
                                      "values (1, 1, ?, ?, 'Kind')"));
        insert.addBindValue(deviceID);
        insert.addBindValue(TestKindType);
        EXPECT_TRUE(insert.exec());
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(TBackupHandlersTest, AreasHaveABackupOnlyThroughARegisteredHandler)
{
    EXPECT_FALSE(IsDatabaseBackupArea(200));
    EXPECT_FALSE(IsDeviceRestoreArea(200));
    RegisterBackupHandler({200, 201}, CountingHandler());
    EXPECT_TRUE(IsDatabaseBackupArea(200));
    EXPECT_TRUE(IsDeviceRestoreArea(201));
    EXPECT_EQ(BackupHandlerOf(200), BackupHandlerOf(201));
    EXPECT_EQ(BackupHandlerOf(202), nullptr);

    // A handler that cannot write a backup back gives a backup but no restore.
    TBackupHandler backupOnly = CountingHandler();
    backupOnly.WriteDevice = nullptr;
    RegisterBackupHandler({201}, backupOnly);
    EXPECT_TRUE(IsDatabaseBackupArea(201));
    EXPECT_FALSE(IsDeviceRestoreArea(201));
    EXPECT_TRUE(IsDeviceRestoreArea(200));
}

TEST_F(TBackupHandlersTest, BackupStopsBeforeAnyFileWithoutHandlerOrWithoutTheChoice)
{
    TBackupHandler needsChoice = CountingHandler();
    needsChoice.LacksChoice = [](const TBackupDevice&) { return true; };
    RegisterBackupHandler({203}, needsChoice);
    const struct {
        quint8 Area;
        TDeviceBackupResult Result;
    } cases[] = {{203, TDeviceBackupResult::NoSceneChosen}, {204, TDeviceBackupResult::Failed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Area);
        TDeviceBackupJob job;
        job.Device = DeviceOfArea(c.Area);
        job.Path = folder.filePath(QStringLiteral("area%1.db").arg(c.Area));
        EXPECT_EQ(RunDeviceBackup(job), c.Result);
        EXPECT_FALSE(QFileInfo::exists(job.Path));
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    EXPECT_EQ(Calls().Reads, 0);
}

TEST_F(TBackupHandlersTest, HandlersChecksRefuseARestoreBeforeAnythingIsWritten)
{
    const auto rangeOfDeviceID = [](int channels, quint16) {
        TRestoreChecks checks;
        checks.TextColumns = {{"tmpDevice", {{"Remark", 0, 0}}}};
        checks.Ranges = {{"tmpDevice", {{"DeviceID", 0, double(channels)}}}};
        return checks;
    };
    const auto missingColumn = [](int, quint16) {
        TRestoreChecks checks;
        checks.TextColumns = {{"tmpDevice", {{"NoSuchColumn", 0, 0}}}};
        return checks;
    };
    // MaxLevel is empty in the backup's device row: refused only where the type's restore needs it.
    const auto maxLevelOfType = [](int, quint16 type) {
        TRestoreChecks checks;
        checks.Ranges = {{"tmpDevice", {{"MaxLevel", 0, 255, NullRefusedWhen(type == TestKindType)}}}};
        return checks;
    };
    // Only the rows the restore sends the column from must hold a value and lie in the range.
    const auto sentRowsOnly = [](int, quint16) {
        TRestoreChecks checks;
        checks.Ranges = {{"tmpDevice",
                          {{"MaxLevel", 0, 255, TBackupNull::Allowed},
                           {"MaxLevel", 0, 255, TBackupNull::Refused, QStringLiteral("DeviceID=50")},
                           {"DeviceID", 0, 4, TBackupNull::Refused, QStringLiteral("SubNetID=1")}}}};
        return checks;
    };
    const auto zoneRows = [](int, quint16) {
        TRestoreChecks checks;
        checks.TextColumns = {{"tmpZone", {{"DIndex", 0, 0}}}};
        return checks;
    };
    const auto ownCheck = [](int, quint16) {
        TRestoreChecks checks;
        checks.OutOfRange = [](QSqlDatabase, const QString& key, quint16 type) {
            return key == QLatin1String("1") && type == TestKindType ? QStringLiteral("the kind's own words") : QString();
        };
        return checks;
    };
    // The row is named by the table's key in the file; the device row's is its DIndex.
    const QString outOfRange = BackupValueOutside("tmpDevice", "DeviceID", "DIndex=1",
                                                  BackupFieldForm(TBackupColumnRange{"DeviceID", 0, 4}));
    const struct {
        const char* Name;
        quint8 Area;
        std::function<TRestoreChecks(int, quint16)> Checks;
        QString Refusal;
    } cases[] = {
        {"a number above the kind's range", 205, rangeOfDeviceID, outOfRange},
        {"a column the kind reads is missing", 206, missingColumn,
         GetLanguageText(QStringLiteral("other"), QStringLiteral("00395")).replace('%', "tmpDevice").replace('&', "NoSuchColumn")},
        {"the kind's own check", 207, ownCheck, QStringLiteral("the kind's own words")},
        {"no value where the restore needs one", 214, maxLevelOfType,
         BackupLacksValue("tmpDevice", "MaxLevel", "DIndex=1")},
        {"no value in a row the restore sends", 215, sentRowsOnly,
         BackupLacksValue("tmpDevice", "MaxLevel", "DIndex=1")},
        // The row is no device's: the restore would pass over it without a word.
        {"a row whose device key was emptied", 216, zoneRows, BackupLacksValue("tmpZone", "DIndex", "ZoneIndex=1")},
    };
    ASSERT_FALSE(outOfRange.isEmpty());
    const QString path = BackupWithDevice(50);   // DeviceID 50 is beyond the 4 channels of the target
    {
        TBackupConnection backup(path);
        ASSERT_TRUE(backup.Open());
        QSqlQuery zone(backup.Database());
        ASSERT_TRUE(zone.exec(QStringLiteral("insert into tmpZone (ZoneIndex, DIndex) values (1, '')")));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RegisterBackupHandler({c.Area}, CountingHandler(c.Checks));
        TDeviceRestoreJob job;
        job.Target = DeviceOfArea(c.Area);
        job.Path = path;
        QString refusal;
        EXPECT_EQ(RunDeviceRestore(job, &refusal), TDeviceRestoreResult::Refused);
        EXPECT_EQ(refusal, c.Refusal);
    }
    EXPECT_EQ(Calls().Writes, 0);
    // A kind without checks passes them, and so does an empty value a type's restore does not send.
    RegisterBackupHandler({208}, CountingHandler());
    EXPECT_EQ(BackupRestoreRefusal(QSqlDatabase(), QString(), 4, 208, TestKindType), QString());
    TBackupConnection backup(path);
    ASSERT_TRUE(backup.Open());
    EXPECT_EQ(BackupRestoreRefusal(backup.Database(), QStringLiteral("1"), 4, 214, TestKindType + 1), QString());
    // Neither does an empty value or one out of range in a row the restore does not send.
    RegisterBackupHandler({217}, CountingHandler([](int, quint16) {
                              TRestoreChecks checks;
                              checks.Ranges = {{"tmpDevice",
                                                {{"MaxLevel", 0, 255, TBackupNull::Refused, QStringLiteral("DeviceID=51")},
                                                 {"DeviceID", 0, 4, TBackupNull::Refused, QStringLiteral("SubNetID=2")}}}};
                              return checks;
                          }));
    EXPECT_EQ(BackupRestoreRefusal(backup.Database(), QStringLiteral("1"), 4, 217, TestKindType), QString());
}

TEST_F(TBackupHandlersTest, RestoreWindowRefreshesEachHandlerOnceHoweverManyAreasItServes)
{
    RegisterBackupHandler({209, 210, 211}, CountingHandler());
    const int before = Calls().Refreshes;
    RefreshAfterRestoreWindow();
    // Handlers of earlier tests refresh too; this one's three areas count once.
    const int perRun = Calls().Refreshes - before;
    RegisterBackupHandler({212, 213}, CountingHandler());
    RefreshAfterRestoreWindow();
    EXPECT_EQ(Calls().Refreshes - before - perRun, perRun + 1);
}

} // namespace

} // namespace test_BackupHandlers
