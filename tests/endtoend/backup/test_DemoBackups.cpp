// The program's own backups of the demo installation's devices restore without a refusal (fake clock, the demo's
// simulated devices in this process): every device whose kind has a database or INI backup is backed up as the
// window does it (a module with its first scenes ticked, a range from 1 for the kinds that take one) and the file
// restored into the same device. The checks before a restore refuse what the program never writes, never what it
// does.

#include "tests/endtoend/backup/DeviceModelCounts.h"
#include "tests/endtoend/backup/EveryKindTestSupport.h"
#include "backup/zanBackupHandlers.h"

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

} // namespace

} // namespace test_DemoBackups
