// The INI backups against simulated devices in this process (fake clock): the 96-channel module's round trip into
// a blank module, its file's forms, the checks that refuse a file before anything is sent, cancel and failure
// leaving the target as it was; the memory backup's blocks and the memory restore's transfer, its end step after
// a refusal and its refusal of a file that does not fit the device.

#include "tests/endtoend/backup/IniBackupTestSupport.h"
#include "devices/dimmer/backup/zan96ChannelBackup.h"
#include "foundation/text/zanLanguage.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace test_IniBackup {

namespace {

class TIniBackupEngineTest : public TIniBackupTest {
protected:
    TDeviceBackupResult BackUp(quint8 id, const QString& path, std::function<bool()> cancelled = {})
    {
        TDeviceBackupJob job;
        job.Device = DeviceOf(id);
        job.Device.IsCancelled = std::move(cancelled);
        job.Path = path;
        job.Replace = true;
        return RunIniBackup(job);
    }
    TDeviceRestoreResult Restore(quint8 id, const QString& path, QString* refusal = nullptr)
    {
        TDeviceRestoreJob job;
        job.Target = DeviceOf(id);
        job.Path = path;
        return RunIniRestore(job, refusal);
    }

    // A complete cabinet file: every key present, group g with remark "G<g>", 1:00 up, 0:30 down, levels 50.
    QString CompleteCabinetFile(const char* name)
    {
        const QString path = Path(name);
        TProfileIni ini(path);
        for (int k = 0; k < 48; ++k)
            ini.WriteString("ChannelsRemark", QString::number(k), QStringLiteral("C%1").arg(k + 1));
        for (int g = 0; g < 48; ++g) {
            ini.WriteString("GroupInfo", QStringLiteral("GroupRemark%1").arg(g), QStringLiteral("G%1").arg(g));
            ini.WriteString("GroupInfo", QStringLiteral("GroupUpTime%1").arg(g), "1:0");
            ini.WriteString("GroupInfo", QStringLiteral("GroupDownTime%1").arg(g), "0:30");
            ini.WriteString("GroupInfo", QStringLiteral("GroupLevel%1").arg(g), QString("50,").repeated(96));
        }
        return path;
    }
};

TEST_F(TIniBackupEngineTest, CabinetRoundTripIntoBlankModuleKeepsRemarksTimesAndLevels)
{
    ConfigureCabinet();
    const QString path = Path("cabinet.ini");
    ASSERT_EQ(BackUp(Cabinet851, path), TDeviceBackupResult::Succeeded);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_EQ(FilesInFolder(), QStringList{"cabinet.ini"});

    const TProfileIni ini(path);
    EXPECT_EQ(ini.ReadString("ChannelsRemark", "0"), "Stage left");
    EXPECT_EQ(ini.ReadString("ChannelsRemark", "47"), "Foyer");
    EXPECT_EQ(ini.ReadString("GroupInfo", "GroupRemark0"), "Show");
    EXPECT_EQ(ini.ReadString("GroupInfo", "GroupUpTime0"), "30:0");
    EXPECT_EQ(ini.ReadString("GroupInfo", "GroupDownTime0"), "1:15");
    EXPECT_EQ(ini.ReadString("GroupInfo", "GroupDownTime5"), "10:0");
    const QString levels0 = ini.ReadString("GroupInfo", "GroupLevel0");
    EXPECT_TRUE(levels0.startsWith("0,1,2,3,")) << levels0.toStdString();
    EXPECT_TRUE(levels0.endsWith("94,95,")) << levels0.toStdString();
    EXPECT_EQ(ini.ReadString("GroupInfo", "GroupLevel47"), QString("100,").repeated(10) + QString("0,").repeated(86));

    ASSERT_EQ(Restore(Blank851, path), TDeviceRestoreResult::Succeeded);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    for (int channel = 1; channel <= 48; ++channel)
        EXPECT_EQ(Stored(Blank851, "chnremark", channel), Stored(Cabinet851, "chnremark", channel).isEmpty()
                                                                   ? QByteArray(20, ' ')
                                                                   : Stored(Cabinet851, "chnremark", channel))
            << "channel " << channel;
    for (int group : {0, 5, 47}) {
        EXPECT_EQ(Stored(Blank851, "group", group), Stored(Cabinet851, "group", group)) << "group " << group;
        EXPECT_EQ(Stored(Blank851, "groupremark", group).trimmed(), Stored(Cabinet851, "groupremark", group).trimmed());
    }
    // 30:00 goes back as 1800 s.
    EXPECT_EQ(Stored(Blank851, "group", 0).mid(96, 4), QByteArray::fromHex("0708004B"));
    // The module's texts as its reply handling keeps them after a read.
    EXPECT_EQ(DMX96GroupInfo[5].UpTime, "0:3");
    EXPECT_EQ(DMX96GroupInfo[5].Remark, "Half");
}

TEST_F(TIniBackupEngineTest, GroupTimesReadAndWritten)
{
    EXPECT_EQ(GroupTimeText(1800), "30:0");
    EXPECT_EQ(GroupTimeText(61), "1:1");
    EXPECT_EQ(GroupTimeText(0), "0:0");
    const struct {
        const char* Text;
        std::optional<int> Seconds;
    } cases[] = {{"30:0", 1800}, {"0:59", 59}, {" 2 : 05 ", 125}, {"30:1", std::nullopt}, {"1:60", std::nullopt},
                 {"90", std::nullopt},  {"a:1", std::nullopt}, {"-1:0", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(GroupTimeSeconds(c.Text), c.Seconds) << c.Text;
}

TEST_F(TIniBackupEngineTest, ShorterLevelListLeavesTheGroupsLaterChannelsAtZero)
{
    const QString path = CompleteCabinetFile("short.ini");
    TProfileIni(path).WriteString("GroupInfo", "GroupLevel1", "10, 20,");
    ASSERT_EQ(Restore(Blank851, path), TDeviceRestoreResult::Succeeded);
    EXPECT_EQ(Stored(Blank851, "group", 0).left(96), QByteArray(96, char(50)));
    EXPECT_EQ(Stored(Blank851, "group", 1).left(96), QByteArray("\x0A\x14", 2) + QByteArray(94, char(0)));
    EXPECT_EQ(Stored(Blank851, "group", 1).mid(96), QByteArray::fromHex("003C001E"));
}

TEST_F(TIniBackupEngineTest, FaultyFileIsRefusedBeforeAnythingIsSent)
{
    const struct {
        const char* Section;
        const char* Key;
        const char* Value; // nullptr: the key is removed
    } faults[] = {
        {"ChannelsRemark", "47", nullptr},
        {"GroupInfo", "GroupRemark12", nullptr},
        {"GroupInfo", "GroupLevel3", "5,x,7,"},
        {"GroupInfo", "GroupLevel3", "101,"},
        {"GroupInfo", "GroupLevel3", "-1,"},
        {"GroupInfo", "GroupUpTime2", "31:0"},
        {"GroupInfo", "GroupDownTime2", "soon"},
    };
    for (const auto& fault : faults) {
        const QString path = CompleteCabinetFile("faulty.ini");
        TProfileIni ini(path);
        if (fault.Value)
            ini.WriteString(fault.Section, fault.Key, fault.Value);
        else
            ini.DeleteKey(fault.Section, fault.Key);
        loop.Frames.clear();
        QString refusal;
        EXPECT_EQ(Restore(Blank851, path, &refusal), TDeviceRestoreResult::Refused) << fault.Key;
        EXPECT_TRUE(refusal.contains(fault.Section) && refusal.contains(fault.Key)) << refusal.toStdString();
        EXPECT_TRUE(loop.Frames.empty()) << fault.Key;
        QFile::remove(path);
    }
    // More levels than the group has channels.
    const QString path = CompleteCabinetFile("long.ini");
    TProfileIni(path).WriteString("GroupInfo", "GroupLevel0", QString("1,").repeated(97));
    EXPECT_EQ(Restore(Blank851, path), TDeviceRestoreResult::Refused);
    // A missing file, an empty one and a memory backup are no cabinet backups.
    QFile(Path("empty.ini")).open(QIODevice::WriteOnly);
    TProfileIni(Path("memory.ini")).WriteInteger("BackupCPU", "DeviceType", 7);
    for (const char* name : {"missing.ini", "empty.ini", "memory.ini"})
        EXPECT_EQ(Restore(Blank851, Path(name)), TDeviceRestoreResult::Refused) << name;
    EXPECT_TRUE(loop.Frames.empty());
}

TEST_F(TIniBackupEngineTest, FileThatCannotBeReadIsNamedRatherThanAKeyItLacks)
{
    const QString unreadable = CompleteCabinetFile("unreadable.ini");
    QFile::setPermissions(unreadable, QFileDevice::Permissions());
    const bool canReadAnyway = QFileInfo(unreadable).isReadable();   // the superuser reads it all the same
    for (const QString& path : {Path("missing.ini"), unreadable}) {
        if (path == unreadable && canReadAnyway)
            continue;
        SCOPED_TRACE(path.toStdString());
        const QString named = GetLanguageText("other", "00401").replace('%', QDir::toNativeSeparators(path));
        ASSERT_TRUE(named.contains(QFileInfo(path).fileName()));
        loop.Frames.clear();
        QString refusal;
        EXPECT_EQ(Restore(Blank851, path, &refusal), TDeviceRestoreResult::Refused);
        EXPECT_EQ(refusal, named);
        refusal.clear();
        EXPECT_EQ(DownloadCPUMemory(DeviceOf(BlankMemory7), TProfileIni(path), refusal), TMemoryRestoreResult::Refused);
        EXPECT_EQ(refusal, named);
        EXPECT_TRUE(loop.Frames.empty()) << "the device is asked nothing";
    }
}

TEST_F(TIniBackupEngineTest, FailedOrCancelledBackupLeavesTheEarlierFileAsItWas)
{
    const QString path = Path("cabinet.ini");
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("[ChannelsRemark]\n0=earlier\n");
    }
    int checks = 0;
    EXPECT_EQ(BackUp(Cabinet851, path, [&checks] { return ++checks > 20; }), TDeviceBackupResult::Failed);
    EXPECT_GT(Sent(0xF00E), 0);
    EXPECT_EQ(TProfileIni(path).ReadString("ChannelsRemark", "0"), "earlier");
    EXPECT_EQ(FilesInFolder(), QStringList{"cabinet.ini"});

    Device(Cabinet851).FailFrom(0xF900, 10);
    EXPECT_EQ(BackUp(Cabinet851, path), TDeviceBackupResult::Failed);
    EXPECT_EQ(TProfileIni(path).ReadString("ChannelsRemark", "0"), "earlier");
    EXPECT_EQ(BackUp(Cabinet851, Path("new.ini")), TDeviceBackupResult::Failed);
    EXPECT_EQ(FilesInFolder(), QStringList{"cabinet.ini"});
}

// ---- Device memory ------------------------------------------------------------------------------------------

// The values of a block line as the backup writes them.
QString BlockLine(int range, int address, const QByteArray& data)
{
    QString line = QStringLiteral("%1,%2,%3,%4,%5,")
                       .arg(range)
                       .arg(address >> 16)
                       .arg((address >> 8) & 0xFF)
                       .arg(address & 0xFF)
                       .arg(data.size() + 1);
    for (char byte : data)
        line += QString::number(quint8(byte)) + ',';
    return line;
}

TEST_F(TIniBackupEngineTest, MemoryBackupWritesEveryBlockWithTheRemainderLast)
{
    const QString path = Path("memory.ini");
    ASSERT_TRUE(RunMemoryBackup(DeviceOf(Memory7), path));
    const TProfileIni ini(path);
    EXPECT_EQ(ini.ReadString("BackupCPU", "DeviceType"), "7");
    EXPECT_EQ(ini.ReadString("Address1", "StartAddress"), "4096");
    EXPECT_EQ(ini.ReadString("Address1", "EndAddress"), "5096");
    EXPECT_EQ(ini.ReadString("Address2", "StartAddress"), "131072");
    // 1000 bytes in blocks of 60: Datas0 to Datas16, the last the 40 bytes from end - 40.
    const QByteArray memory = SimMemoryBytes(Device(Memory7), 1);
    EXPECT_EQ(ini.ReadString("CPU1", "Datas0"), BlockLine(1, 4096, memory.left(60)));
    EXPECT_EQ(ini.ReadString("CPU1", "Datas15"), BlockLine(1, 4096 + 15 * 60, memory.mid(15 * 60, 60)));
    EXPECT_EQ(ini.ReadString("CPU1", "Datas16"), BlockLine(1, 5096 - 40, memory.right(40)));
    EXPECT_FALSE(ini.ValueExists("CPU1", "Datas17"));
    // 128 bytes: two blocks and one of 8.
    EXPECT_EQ(ini.ReadString("CPU2", "Datas2"), BlockLine(2, 131072 + 120, SimMemoryBytes(Device(Memory7), 2).right(8)));
    EXPECT_FALSE(ini.ValueExists("CPU2", "Datas3"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"BackupCPU", "Address1", "Address2", "CPU1", "CPU2"}));

    // A device that stops answering leaves no file, and no half-written one.
    Device(Memory7).FailFrom(0xFA6F, 5);
    EXPECT_FALSE(RunMemoryBackup(DeviceOf(Memory7), Path("cut.ini")));
    EXPECT_EQ(FilesInFolder(), QStringList{"memory.ini"});
}

// The largest memory image: every byte of a 24-bit address space (one range of 16 MiB less a byte, each byte 255, the
// longest a value can be) in blocks of the largest size a write frame carries (61 bytes), its lines ended by CR LF
// as an editor on another system may leave them: some 72 MiB, read whole, its last block too.
TEST_F(TIniBackupEngineTest, TheLargestMemoryImageIsRead)
{
    constexpr int block = 61;
    constexpr int memory = 0xFFFFFF;
    const QString path = Path("largest.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray text = "[BackupCPU]\r\nDeviceType=7\r\n[Address1]\r\nStartAddress=0\r\nEndAddress=16777215\r\n[CPU1]\r\n";
        const QByteArray fullBlock = QByteArray("255,").repeated(block);
        for (int k = 0, address = 0; address < memory; ++k, address += block) {
            const int length = std::min(block, memory - address);
            text += "Datas" + QByteArray::number(k) + '=' + BlockLine(1, address, {}).toLatin1();
            text.chop(2);   // the count of an empty block, which this one is not
            text += QByteArray::number(length + 1) + ',' + fullBlock.left(4 * length) + "\r\n";
            if (text.size() > (8 << 20)) {
                ASSERT_EQ(file.write(text), text.size());
                text.clear();
            }
        }
        ASSERT_EQ(file.write(text), text.size());
    }
    EXPECT_GT(QFileInfo(path).size(), qint64(70) << 20);
    const TProfileIni ini(path);
    EXPECT_EQ(ini.ReadRefusal(), QString());
    const int last = (memory - 1) / block;
    EXPECT_EQ(ini.ReadString("CPU1", "Datas" + QString::number(last)),
              BlockLine(1, last * block, QByteArray(memory - last * block, char(255))));
    QFile::remove(path);
}

TEST_F(TIniBackupEngineTest, MemoryRestoreSendsTheBlocksOfTheFileAndEndsTheTransfer)
{
    const QString path = Path("memory.ini");
    ASSERT_TRUE(RunMemoryBackup(DeviceOf(Memory7), path));
    loop.Frames.clear();
    QString refusal;
    ASSERT_EQ(DownloadCPUMemory(DeviceOf(BlankMemory7), TProfileIni(path), refusal), TMemoryRestoreResult::Succeeded);
    EXPECT_EQ(SimMemoryBytes(Device(BlankMemory7), 1), SimMemoryBytes(Device(Memory7), 1));
    EXPECT_EQ(SimMemoryBytes(Device(BlankMemory7), 2), SimMemoryBytes(Device(Memory7), 2));
    EXPECT_FALSE(SimMemoryInWriteMode(Device(BlankMemory7)));

    const QList<QByteArray> writes = PayloadsOf(0xFA71);
    ASSERT_EQ(writes.size(), 1 + 17 + 3 + 1);
    const QByteArray number = writes.front().mid(1, 2);
    EXPECT_EQ(writes.front(), QByteArray(1, char(1)) + number);
    EXPECT_EQ(writes.back(), QByteArray(1, char(2)) + number);
    // Block 16 of range 1: step 0, the number, the file's line: 40 bytes from end - 40.
    EXPECT_EQ(writes[17], QByteArray(1, char(0)) + number + QByteArray::fromHex("010013C029") +
                              SimMemoryBytes(Device(Memory7), 1).right(40));
}

TEST_F(TIniBackupEngineTest, MemoryRestoreEndsTheTransferAfterARefusedBlockOrACancel)
{
    const QString path = Path("memory.ini");
    ASSERT_TRUE(RunMemoryBackup(DeviceOf(Memory7), path));
    loop.Frames.clear();
    // The third write (the second block) is refused once.
    Device(BlankMemory7).Faults.push_back({0xFA71, 3, true, 1});
    QString why;
    EXPECT_EQ(DownloadCPUMemory(DeviceOf(BlankMemory7), TProfileIni(path), why), TMemoryRestoreResult::Failed);
    const QList<QByteArray> writes = PayloadsOf(0xFA71);
    ASSERT_EQ(writes.size(), 4);
    // Every frame the device got is counted: the range read, the opening, two blocks and the end step.
    EXPECT_EQ(why, GetLanguageText("frmDataRestore", "00056")
                       .replace('%', GetLanguageText("frmDataRestore", "00068"))
                       .replace('&', QStringLiteral("5")));
    EXPECT_EQ(writes.back(), QByteArray(1, char(2)) + writes.front().mid(1, 2));
    EXPECT_FALSE(SimMemoryInWriteMode(Device(BlankMemory7)));
    EXPECT_EQ(SimMemoryBytes(Device(BlankMemory7), 1).left(60), SimMemoryBytes(Device(Memory7), 1).left(60));
    EXPECT_EQ(SimMemoryBytes(Device(BlankMemory7), 1).mid(60), QByteArray(1000 - 60, char(0)));

    // A cancel between blocks ends the transfer the same way.
    loop.Frames.clear();
    TBackupDevice target = DeviceOf(BlankMemory7);
    int checks = 0;
    target.IsCancelled = [&checks] { return ++checks > 5; };
    EXPECT_EQ(DownloadCPUMemory(target, TProfileIni(path), why), TMemoryRestoreResult::Failed);
    const QList<QByteArray> cancelled = PayloadsOf(0xFA71);
    ASSERT_EQ(cancelled.size(), 1 + 5 + 1);
    EXPECT_EQ(cancelled.back(), QByteArray(1, char(2)) + cancelled.front().mid(1, 2));
    EXPECT_FALSE(SimMemoryInWriteMode(Device(BlankMemory7)));

    // A device silent from the third block on: the range read, the opening, two blocks, the third block's four
    // tries and the end step's four all went out.
    Device(BlankMemory7).Faults.clear();
    Device(BlankMemory7).RequestCounts.clear();
    Device(BlankMemory7).FailFrom(0xFA71, 4);
    loop.Frames.clear();
    EXPECT_EQ(DownloadCPUMemory(DeviceOf(BlankMemory7), TProfileIni(path), why), TMemoryRestoreResult::Failed);
    ASSERT_EQ(loop.Frames.size(), 12u);
    EXPECT_EQ(why, GetLanguageText("frmDataRestore", "00056")
                       .replace('%', GetLanguageText("frmDataRestore", "00068"))
                       .replace('&', QStringLiteral("12")));
}

TEST_F(TIniBackupEngineTest, MemoryFileThatDoesNotFitTheDeviceIsRefusedWithTheEndStepAlone)
{
    const QString good = Path("memory.ini");
    ASSERT_TRUE(RunMemoryBackup(DeviceOf(Memory7), good));
    const struct {
        const char* Section;
        const char* Key;
        QString Value; // empty: the key is removed
    } faults[] = {
        {"Address1", "StartAddress", "4097"},
        {"Address2", "EndAddress", "131073"},
        {"Address3", "StartAddress", "0"},
        {"Address1", "EndAddress", ""},
        {"BackupCPU", "DeviceType", ""},
        {"CPU1", "Datas16", ""},
        {"CPU1", "Datas3", "1,0,16,180,61,1,2,"},                              // shorter than its count byte says
        {"CPU1", "Datas3", BlockLine(1, 4096 + 3 * 60, QByteArray(61, 'x'))}, // more bytes than the block holds
        {"CPU1", "Datas3", BlockLine(1, 4096 + 4 * 60, QByteArray(60, 'x'))}, // another block's address
        {"CPU2", "Datas0", BlockLine(1, 131072, QByteArray(60, 'x'))},       // another range's number
        {"CPU2", "Datas1", "2,2,0,60,61," + QString("300,").repeated(60)},  // no byte values
    };
    for (const auto& fault : faults) {
        const QString path = Path("fault.ini");
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(good, path));
        TProfileIni ini(path);
        if (fault.Value.isEmpty())
            ini.DeleteKey(fault.Section, fault.Key);
        else
            ini.WriteString(fault.Section, fault.Key, fault.Value);
        loop.Frames.clear();
        QString refusal;
        EXPECT_EQ(DownloadCPUMemory(DeviceOf(BlankMemory7), TProfileIni(path), refusal), TMemoryRestoreResult::Refused)
            << fault.Section << "/" << fault.Key;
        EXPECT_FALSE(refusal.isEmpty());
        EXPECT_EQ(PayloadsOf(0xFA71), QList<QByteArray>{QByteArray::fromHex("020000")}) << fault.Key;
    }
    EXPECT_EQ(SimMemoryBytes(Device(BlankMemory7), 1), QByteArray(1000, char(0)));
}

} // namespace

} // namespace test_IniBackup
