// How an INI backup's file reaches the disk, against simulated devices in this process (fake clock): its keys are
// saved once, when all are written (nothing stands in the folder while the device is read); a folder that cannot be
// written fails the backup before the device is asked anything. A save that fails at the end (a full disk) is one of
// the cases of tests/endtoend/files/test_WholeFileWrites.

#include "tests/endtoend/backup/IniBackupTestSupport.h"

#include <cerrno>
#include <cstring>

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

    const QByteArray Earlier = "[ChannelsRemark]\n0=earlier\n";
};

TEST_F(TIniBackupSaveTest, TheKeysAreSavedOnceWhenAllAreWritten)
{
    const QString path = Path("cabinet.ini");
    const TIniBackupHandler* handler = IniBackupHandlerOf(DeviceOf(Cabinet851).DeviceArea);
    ASSERT_TRUE(handler && handler->WriteBackup);
    const QString before = FolderState(dir.path());
    QString whileWriting;
    const bool built = BuildIniFile(path, [&](TProfileIni& ini) {
        if (!handler->WriteBackup(DeviceOf(Cabinet851), ini))
            return false;
        whileWriting = FolderState(dir.path());
        return true;
    });
    ASSERT_TRUE(built);
    EXPECT_EQ(whileWriting.toStdString(), before.toStdString()) << "a key was saved before all were written";
    EXPECT_EQ(TProfileIni(path).ReadString("ChannelsRemark", "0"), "Stage left");
    EXPECT_EQ(FilesInFolder(), QStringList{"cabinet.ini"});
}

// The INI backup and the memory backup alike: nothing is sent, nothing made, and the failure names the folder and why.
TEST_F(TIniBackupSaveTest, AFolderThatCannotBeWrittenFailsTheBackupBeforeTheDeviceIsAsked)
{
    // A file stands where the backup's folder would be.
    const QString path = Path("cabinet.ini") + QStringLiteral("/backup.ini");
    TDeviceBackupJob job;
    job.Device = DeviceOf(Cabinet851);
    job.Path = path;
    job.Replace = true;
    QString iniWhy;
    QString memoryWhy;
    EXPECT_EQ(RunIniBackup(job, &iniWhy), TDeviceBackupResult::Failed);
    EXPECT_FALSE(RunMemoryBackup(DeviceOf(Memory7), path, &memoryWhy));
    for (const QString& why : {iniWhy, memoryWhy})
        EXPECT_TRUE(why.contains(QDir::toNativeSeparators(Path("cabinet.ini")))
                    && why.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))))
            << why.toStdString();
    EXPECT_TRUE(loop.Frames.empty()) << loop.Frames.size() << " frames sent";
    EXPECT_EQ(FileBytes(Path("cabinet.ini")), Earlier);
    EXPECT_EQ(FilesInFolder(), QStringList{"cabinet.ini"});
}

} // namespace

} // namespace test_IniBackupSave
