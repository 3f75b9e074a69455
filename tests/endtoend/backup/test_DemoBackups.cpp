// The program's own backups of the demo installation's devices restore without a refusal (fake clock, the demo's
// simulated devices in this process): every device whose kind has a database or INI backup is backed up as the
// window does it (a module with its first scenes ticked, a range from 1 for the kinds that take one) and the file
// restored into the same device. The checks before a restore refuse what the program never writes, never what it
// does.

#include "tests/endtoend/backup/DeviceModelCounts.h"
#include "tests/endtoend/backup/EveryKindTestSupport.h"
#include "backup/zanBackupHandlers.h"

#include <functional>
#include <map>
#include <string>

namespace test_DemoBackups {

namespace {

using namespace every_kind;

class TDemoBackupsTest : public TSimBackupTest {
protected:
    void SetUp() override
    {
        TSimBackupTest::SetUp();
        RegisterAllFamilies();
        RegisterEverySimKind();
        StoreIRTestLibrary();
        AddSimDemoDevices(bus);
    }

    // A listed device of the demo as the backup window takes it, with the range its kind takes.
    TBackupDevice Listed(const TSimDevice& device)
    {
        SaveSearchedDevice(device.SubNetID, device.DeviceID, device.DeviceType, 0, 0, false, QString(), true);
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(device.SubNetID), QString::number(device.DeviceID),
                                           QString(), dIndex);
        const quint8 area = GetDeviceAreaFrmDeviceType(device.DeviceType);
        TBackupDevice backup = MakeBackupDevice(device.SubNetID, device.DeviceID, device.DeviceType, area, dIndex);
        constexpr int RangeEnd = 3;
        if (const int last = device_model_counts::BackupRangeLast(area, device.DeviceType); last > 0) {
            backup.FirstObject = 1;
            backup.LastObject = std::min(RangeEnd, last);
        }
        return backup;
    }

    // Scenes 0 to 3 of zones 1 to 4 ticked, as the scene choice does for a module.
    void TickFirstScenes(const TBackupDevice& device)
    {
        const int key = FindOrAddBackupDevice(device.SubNetID, device.DeviceID, device.DeviceType);
        ASSERT_GT(key, 0);
        for (int zone = 1; zone <= 4; ++zone)
            for (int scene = 0; scene <= 3; ++scene)
                ASSERT_TRUE(SetSceneChosen(key, zone, scene, true));
    }
};

TEST_F(TDemoBackupsTest, EveryDemoDevicesOwnBackupRestoresIntoItWithoutARefusal)
{
    int restored = 0;
    for (const TSimDevice& simulated : bus.Devices()) {
        const quint8 area = GetDeviceAreaFrmDeviceType(simulated.DeviceType);
        const TBackupHandler* database = BackupHandlerOf(area);
        const bool isDatabase = database && database->WriteDevice;
        if (!isDatabase && !IniBackupHandlerOf(area))
            continue;
        SCOPED_TRACE(QStringLiteral("%1-%2 type %3")
                         .arg(simulated.SubNetID)
                         .arg(simulated.DeviceID)
                         .arg(simulated.DeviceType)
                         .toStdString());
        const TBackupDevice device = Listed(simulated);
        if (isDatabase && database->LacksChoice && database->LacksChoice(device))
            ASSERT_NO_FATAL_FAILURE(TickFirstScenes(device));
        TestMessages().Clear();
        TDeviceBackupJob backup;
        backup.Device = device;
        backup.Path = Path(isDatabase ? "demo.db" : "demo.ini");
        backup.Replace = true;
        backup.Selective = false;
        // A kind the demo's device cannot give a whole backup of (the Samsung converter 1005 lacks the tables of
        // the others) makes no file.
        if ((isDatabase ? RunDeviceBackup(backup) : RunIniBackup(backup)) != TDeviceBackupResult::Succeeded)
            continue;
        TDeviceRestoreJob restore;
        restore.Target = device;
        restore.Path = backup.Path;
        QString why;
        EXPECT_EQ(isDatabase ? RunDeviceRestore(restore, &why) : RunIniRestore(restore, &why),
                  TDeviceRestoreResult::Succeeded)
            << why.toStdString() << TestMessages().Messages.join('\n').toStdString();
        ++restored;
    }
    // The demo's modules, panels, sensors, IR modules, converters, GPRS and logic controllers.
    EXPECT_GE(restored, 20);
}

// Every INI backup and memory image a demo device gives is, byte for byte, the file its writes make when each is saved
// as it is written (as every other INI file of the program is written): a backup saved once at its end writes the
// same file.
TEST_F(TDemoBackupsTest, EveryIniBackupIsTheFileItsWritesSavedOneByOneMake)
{
    // Each kind of file: its backup as the backup window runs it (a device that gives none makes no file: no memory
    // transfer, a converter lacking tables), and the writes of its keys.
    struct TFileKind {
        const char* Name;
        std::function<bool(const TBackupDevice&, const QString& path)> BackUp;
        std::function<bool(const TBackupDevice&, TProfileIni&)> Write;
    };
    const std::vector<TFileKind> fileKinds = {
        {"INI backup",
         [](const TBackupDevice& device, const QString& path) {
             return IniBackupHandlerOf(device.DeviceArea)
                    && RunIniBackup({.Device = device, .Path = path, .Replace = true})
                           == TDeviceBackupResult::Succeeded;
         },
         [](const TBackupDevice& device, TProfileIni& ini) {
             return IniBackupHandlerOf(device.DeviceArea)->WriteBackup(device, ini);
         }},
        {"memory image", [](const TBackupDevice& device, const QString& path) { return RunMemoryBackup(device, path); },
         BackupCPUToIni},
    };
    std::map<std::string, int> compared;
    for (const TSimDevice& simulated : bus.Devices()) {
        const TBackupDevice device = Listed(simulated);
        for (const TFileKind& kind : fileKinds) {
            SCOPED_TRACE(QStringLiteral("%1 of %2-%3 type %4")
                             .arg(QLatin1String(kind.Name))
                             .arg(simulated.SubNetID)
                             .arg(simulated.DeviceID)
                             .arg(simulated.DeviceType)
                             .toStdString());
            const QString backup = Path("backup.ini");
            if (!kind.BackUp(device, backup))
                continue;
            const QString oneByOne = Path("one-by-one.ini");
            {
                TProfileIni ini(oneByOne);
                ASSERT_TRUE(kind.Write(device, ini));
            }
            const QByteArray written = FileBytes(backup);
            EXPECT_FALSE(written.isEmpty());
            EXPECT_EQ(written, FileBytes(oneByOne));
            ASSERT_TRUE(QFile::remove(backup) && QFile::remove(oneByOne));
            ++compared[kind.Name];
        }
    }
    // The IR modules, converters, GPRS module and logic controllers; the dimmers' memory.
    EXPECT_GE(compared["INI backup"], 10);
    EXPECT_GE(compared["memory image"], 1);
}

} // namespace

} // namespace test_DemoBackups
