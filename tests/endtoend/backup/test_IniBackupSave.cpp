// How an INI backup's file reaches the disk, against simulated devices in this process (fake clock): its keys are
// saved once, when all are written; a folder that cannot be written fails the backup before the device is asked
// anything; a final save that fails (the disk full) fails the backup, leaves no building file and keeps the earlier
// backup at the target.

#include "tests/endtoend/backup/IniBackupTestSupport.h"

#include <QFileInfo>

namespace test_IniBackupSave {

namespace {

class TIniBackupSaveTest : public TIniBackupTest {
protected:
    void SetUp() override
    {
        TIniBackupTest::SetUp();
        ConfigureCabinet();
        QFile file(Path("cabinet.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Earlier) == Earlier.size());
    }

    TDeviceBackupResult BackUpCabinet(const QString& path)
    {
        TDeviceBackupJob job;
        job.Device = DeviceOf(Cabinet851);
        job.Path = path;
        job.Replace = true;
        return RunIniBackup(job);
    }

    const QByteArray Earlier = "[ChannelsRemark]\n0=earlier\n";
};

TEST_F(TIniBackupSaveTest, AFinalSaveThatFailsFailsTheBackupAndKeepsTheEarlierFile)
{
    const QString path = Path("cabinet.ini");
    const TIniBackupHandler* handler = IniBackupHandlerOf(DeviceOf(Cabinet851).DeviceArea);
    ASSERT_TRUE(handler && handler->WriteBackup);
    TFullDisk disk;
    qint64 savedWhileWriting = -1;
    const bool built = BuildIniFile(path, [&](TProfileIni& ini) {
        if (!handler->WriteBackup(DeviceOf(Cabinet851), ini))
            return false;
        savedWhileWriting = QFileInfo(ini.FileName()).size();
        disk.Arm();
        return true;
    });
    ASSERT_TRUE(disk.Armed());
    disk.Disarm();
    EXPECT_FALSE(built);
    EXPECT_EQ(savedWhileWriting, 0) << "no key is saved before all are written";
    EXPECT_EQ(FileBytes(path), Earlier);
    EXPECT_EQ(FilesInFolder(), QStringList{"cabinet.ini"});

    // With room on the disk the same backup replaces the earlier one.
    ASSERT_EQ(BackUpCabinet(path), TDeviceBackupResult::Succeeded);
    EXPECT_EQ(TProfileIni(path).ReadString("ChannelsRemark", "0"), "Stage left");
    EXPECT_EQ(FilesInFolder(), QStringList{"cabinet.ini"});
}

// The INI backup and the memory backup alike: nothing is sent, nothing made.
TEST_F(TIniBackupSaveTest, AFolderThatCannotBeWrittenFailsTheBackupBeforeTheDeviceIsAsked)
{
    // A file stands where the backup's folder would be.
    const QString path = Path("cabinet.ini") + QStringLiteral("/backup.ini");
    EXPECT_EQ(BackUpCabinet(path), TDeviceBackupResult::Failed);
    EXPECT_FALSE(RunMemoryBackup(DeviceOf(Memory7), path));
    EXPECT_TRUE(loop.Frames.empty()) << loop.Frames.size() << " frames sent";
    EXPECT_EQ(FileBytes(Path("cabinet.ini")), Earlier);
    EXPECT_EQ(FilesInFolder(), QStringList{"cabinet.ini"});
}

} // namespace

} // namespace test_IniBackupSave
