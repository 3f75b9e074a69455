// The INI backups of the GPRS module and the logic controllers against simulated devices in this process (fake
// clock): round trips into blank devices read back equal (GPRS, logic 1102 and 1106), an empty or reversed range,
// a file refused before anything is sent (lists cut short too), and a device that falls silent midway (no file;
// the logic replies are taken as usual afterwards).

#include "tests/endtoend/backup/IniBackupTestSupport.h"
#include "devices/logic/backup/zanLogicIniBackup.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/zanLogicFamily.h"
#include "devices/security/backup/zanGPRSBackup.h"
#include "devices/security/zanSecurityFamily.h"

namespace test_GPRSAndLogicIniBackup {

namespace {

// Gives each test a simulated bus with a source and a blank device of the GPRS type and of logic
// types 1102 and 1106. A test configures the source, backs it up to an INI file, restores that
// file into the blank one, and judges the result by the frames sent, the file's keys and the
// devices' stored values. The frame log is shared by all these steps, so it has to be cleared
// before a step whose frames are counted.
class TGPRSAndLogicBackupTest : public TIniBackupTest {
protected:
    void SetUp() override
    {
        TIniBackupTest::SetUp();
        RegisterSecurityFamily();
        RegisterLogicFamily();
        RegisterSimGprsKinds();
        RegisterSimLogicKinds();
        // Only the first entry spells out its type: the list's element type is deduced from it,
        // and the braced entries after it convert to that type.
        for (const auto& [id, type] : {std::pair<quint8, quint16>{Gprs, SimGprsType}, {BlankGprs, SimGprsType},
                                       {Logic1102, 1102}, {BlankLogic1102, 1102}, {Logic1106, 1106},
                                       {BlankLogic1106, 1106}}) {
            bus.AddDevice(1, id, type);
            SaveSearchedDevice(1, id, type, 0, 0, false, QString(), true);
        }
    }

    // The range goes into the job unchecked, so a test can pass a reversed one such as 3 to 2. The
    // GPRS tests keep the default of 1 to 1 and still get all their groups.
    TDeviceBackupResult BackUp(quint8 id, const QString& path, int from = 1, int to = 1)
    {
        TDeviceBackupJob job;
        job.Device = DeviceOf(id);
        job.Device.FirstObject = from;
        job.Device.LastObject = to;
        job.Path = path;
        job.Replace = true;
        return RunIniBackup(job);
    }
    // A refused file leaves its reason in refusal; tests that expect success pass no pointer and
    // look at the result alone.
    TDeviceRestoreResult Restore(quint8 id, const QString& path, QString* refusal = nullptr)
    {
        TDeviceRestoreJob job;
        job.Target = DeviceOf(id);
        job.Path = path;
        return RunIniRestore(job, refusal);
    }

    // Configuring goes through the bus as well, so the frames are dropped afterwards and later
    // counts hold the backup's requests alone.
    void ConfigureGprs()
    {
        ConfigureGprsModule(Gprs);
        loop.Frames.clear();
    }
    void ConfigureLogic(quint8 id, quint16 type)
    {
        ConfigureLogicController(id, type);
        loop.Frames.clear();
    }

    // A copy of the file in the test's folder with one key changed (or removed for a null value).
    QString Changed(const QString& from, const char* name, const QString& section, const QString& key,
                    const QString& value)
    {
        return CopyWithKeyChanged(from, Path(name), section, key, value);
    }
};

TEST_F(TGPRSAndLogicBackupTest, GprsBackupSends171RequestsAndRoundTripsIntoABlankModule)
{
    ConfigureGprs();
    const QString path = Path("gprs.ini");
    ASSERT_EQ(BackUp(Gprs, path), TDeviceBackupResult::Succeeded);
    // The 171 steps are 99 group reads (0xC017) and 72 message reads (0xC060), the latter matching
    // three parts, MSM1 to MSM3, for each of 24 messages.
    EXPECT_EQ(Sent(0xC017) + Sent(0xC060), GPRSBackupSteps);
    EXPECT_EQ(Sent(0xC017), 99);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    const TProfileIni ini(path);
    // A record starts with its group number counted from 0, while the key counts from 1: GroupNo2
    // starts with 1, and GroupNo50 would start with 49.
    EXPECT_TRUE(ini.ReadString("GPRS", "GroupNo2").startsWith("1,8,15,"));
    // Every value is followed by a comma, so 871 commas mean 871 values, the group number
    // included.
    EXPECT_EQ(ini.ReadString("GPRS", "GroupNo99").count(','), 871);
    EXPECT_EQ(ini.ReadString("GPRSMSM1", "MSM3"), QString("50,").repeated(598));

    // Without this the counts below would mix the backup's frames with the restore's.
    loop.Frames.clear();
    ASSERT_EQ(Restore(BlankGprs, path), TDeviceRestoreResult::Succeeded);
    EXPECT_EQ(Sent(0xC019), 99);
    EXPECT_EQ(Sent(0xC062), 72);
    // Two missing slots would compare equal, so the source's slot must hold something before the
    // comparison means anything.
    ASSERT_FALSE(Stored(Gprs, "gprsgroup", 1).isEmpty());
    EXPECT_EQ(Stored(BlankGprs, "gprsgroup", 1), Stored(Gprs, "gprsgroup", 1));
    const QString again = Path("gprs-again.ini");
    ASSERT_EQ(BackUp(BlankGprs, again), TDeviceBackupResult::Succeeded);
    // A second backup, taken from the restored module, covers every group and message at once,
    // where the slot comparison above covers one group.
    EXPECT_EQ(FileBytes(again), FileBytes(path));
}

TEST_F(TGPRSAndLogicBackupTest, LogicRoundTripReadsBackEqualOnBothModels)
{
    for (const auto& [source, blank, type] : {std::tuple<quint8, quint8, quint16>{Logic1102, BlankLogic1102, 1102},
                                              {Logic1106, BlankLogic1106, 1106}}) {
        SCOPED_TRACE(type);
        ConfigureLogic(source, type);
        const QString path = Path(type == 1102 ? "logic1102.ini" : "logic1106.ini");
        ASSERT_EQ(BackUp(source, path, 2, 3), TDeviceBackupResult::Succeeded);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
        const TProfileIni ini(path);
        EXPECT_EQ(ini.ReadString("LogicModule", "Enable"), "7");
        EXPECT_EQ(ini.ReadString("Logic2", "Remark").trimmed(), "Logic 2");
        // The number of blocks comes first, then the block numbers, then zeros up to the fixed
        // length: logic number 2 has blocks 2 and 5 on the 1106, and blocks 1 and 2 on the 1102.
        EXPECT_EQ(ini.ReadString("Logic2", "TotalTables"),
                  type == 1106 ? "2,2,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0," : "2,1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
        // Each logic number owns 20 control groups, so a block's group is (number - 1) * 20 +
        // block. For number 2 that is 20 + 5 = 25 on the 1106 and 20 + 2 = 22 on the 1102.
        const quint8 second = type == 1106 ? 5 : 2;
        EXPECT_EQ(ini.ReadString(QStringLiteral("ControllGroup%1").arg(20 + second), "CMDNo20"),
                  type == 1106 ? QStringLiteral("%1,20,12,1,9,1,2,200,250").arg(20 + second)
                               : QStringLiteral("%1,20,2,1,9,1,2,3,45").arg(20 + second));
        // The same sum for the first block of number 2: 20 + 2 = 22 on the 1106, 20 + 1 = 21 on
        // the 1102.
        const int first = type == 1106 ? 22 : 21;
        EXPECT_EQ(ini.ReadString(QStringLiteral("ControllGroup%1").arg(first), "CMDNo1"),
                  QStringLiteral("%1,1,4,1,7,3,80,2,30").arg(first));
        EXPECT_EQ(ini.ReadString("Logic3Table1", "Remark").trimmed(), "Block 1");

        loop.Frames.clear();
        ASSERT_EQ(Restore(blank, path), TDeviceRestoreResult::Succeeded);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
        // Blocks in the target's own form: 45 bytes on the 1102, 53 on the 1106.
        for (const QByteArray& payload : PayloadsOf(0xDA1A))
            EXPECT_EQ(payload.size(), type == 1102 ? 45 : 53);
        // Two blocks of number 2 and one of number 3. The size loop above would also pass with no
        // payloads at all, so this count is what proves that blocks were sent.
        EXPECT_EQ(Sent(0xDA1A), 3);
        // Three blocks with 20 members each, CMDNo1 to CMDNo20.
        EXPECT_EQ(Sent(0xDA1E), 60);
        EXPECT_EQ(SimLogicMember(Device(blank), quint16(20 + second), 20), SimLogicMember(Device(source), quint16(20 + second), 20));
        const QString again = Path(type == 1102 ? "again1102.ini" : "again1106.ini");
        ASSERT_EQ(BackUp(blank, again, 2, 3), TDeviceBackupResult::Succeeded);
        EXPECT_EQ(FileBytes(again), FileBytes(path));
    }
}

// A range whose end lies before its start is no error: the backup succeeds, asks for the enable
// state once and reads no remark, block list or block.
TEST_F(TGPRSAndLogicBackupTest, ReversedLogicRangeKeepsRangeAndEnableAloneAndAnEmptyNumberWritesNoBlock)
{
    ConfigureLogic(Logic1106, 1106);
    const QString path = Path("reversed.ini");
    ASSERT_EQ(BackUp(Logic1106, path, 3, 2), TDeviceBackupResult::Succeeded);
    EXPECT_EQ(TProfileIni(path).ReadSections(), QStringList{"LogicModule"});
    EXPECT_EQ(TProfileIni(path).ReadSection("LogicModule"), (QStringList{"FrmNo", "ToNo", "Enable"}));
    EXPECT_EQ(Sent(0xF112), 1);
    EXPECT_EQ(Sent(0xDA2C) + Sent(0xDA14) + Sent(0xDA18), 0);

    // A number without blocks: its remark and the count 0, then nothing more.
    const QString empty = Path("empty-number.ini");
    {
        // The inner scope ends the writer's life before the restore opens the same file.
        TProfileIni ini(empty);
        ini.WriteString("LogicModule", "FrmNo", "4");
        ini.WriteString("LogicModule", "ToNo", "4");
        ini.WriteString("LogicModule", "Enable", "1");
        ini.WriteString("Logic4", "Remark", "Spare");
        ini.WriteString("Logic4", "TotalTables", "0,");
    }
    loop.Frames.clear();
    ASSERT_EQ(Restore(BlankLogic1102, empty), TDeviceRestoreResult::Succeeded);
    EXPECT_EQ(Sent(0xDA2E), 1);
    // The single block list sent carries logic number 4 and is otherwise zero, so the target is
    // told that the number has no blocks.
    EXPECT_EQ(PayloadsOf(0xDA16), QList<QByteArray>{QByteArray::fromHex("000400")});
    EXPECT_EQ(Sent(0xDA1A) + Sent(0xDA3A) + Sent(0xDA1E), 0);
}

// Each case takes a good backup and changes one key, so a refusal can only come from that key.
// Both sources are backed up first, and the targets are the blank devices.
TEST_F(TGPRSAndLogicBackupTest, FaultyFileIsRefusedNamingItsSectionBeforeAnythingIsSent)
{
    ConfigureGprs();
    ConfigureLogic(Logic1106, 1106);
    const QString gprs = Path("gprs.ini");
    const QString logic = Path("logic.ini");
    ASSERT_EQ(BackUp(Gprs, gprs), TDeviceBackupResult::Succeeded);
    ASSERT_EQ(BackUp(Logic1106, logic, 2, 3), TDeviceBackupResult::Succeeded);
    struct TCase {
        const char* Why;
        quint8 Target;
        bool Logic;
        const char* Section;
        const char* Key;
        QString Value;
    };
    // One value more than the 871 a full group record holds.
    const QString longGroup = QString("1,").repeated(872);
    // The null QString removes its key, while the other cases replace the value. Group 41 is block
    // 1 of logic number 3, (3 - 1) * 20 + 1, and a whole member has nine values, beginning with
    // its group and its own number.
    const std::vector<TCase> cases{
        {"a value that is no number", BlankGprs, false, "GPRS", "GroupNo50", "49,x,3"},
        {"a list longer than the record", BlankGprs, false, "GPRS", "GroupNo50", longGroup},
        {"a record naming another group", BlankGprs, false, "GPRS", "GroupNo50", "12,0,0"},
        {"a message part missing", BlankGprs, false, "GPRSMSM24", "MSM3", QString()},
        // A list of fixed length cut short (a file cut inside it) would send zeros the module never held.
        {"a group cut short", BlankGprs, false, "GPRS", "GroupNo3", "2,5,6,"},
        {"a message part cut short", BlankGprs, false, "GPRSMSM1", "MSM2", "9,9"},
        {"a block's content cut short", BlankLogic1106, true, "Logic3Table1", "Content", "0,3,1,"},
        {"a range beyond the device's numbers", BlankLogic1106, true, "LogicModule", "ToNo", "26"},
        {"more blocks than the device holds", BlankLogic1106, true, "Logic3", "TotalTables", "21,1,"},
        {"a block list shorter than its count", BlankLogic1106, true, "Logic2", "TotalTables", "2,2,"},
        {"a block naming another number", BlankLogic1106, true, "Logic3Table1", "Content", "0,4,1,"},
        {"a member of eight values", BlankLogic1106, true, "ControllGroup41", "CMDNo3", "41,3,4,1,7,3,80,2"},
        {"a member naming another group", BlankLogic1106, true, "ControllGroup41", "CMDNo3", "42,3,4,1,7,3,80,2,30"},
        {"a member time of 60 seconds", BlankLogic1106, true, "ControllGroup41", "CMDNo3", "41,3,4,1,7,3,80,2,60"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        const QString path = Changed(c.Logic ? logic : gprs, "faulty.ini", c.Section, c.Key, c.Value);
        // Cleared for each case, since the check for an empty log must see this restore alone.
        loop.Frames.clear();
        QString refusal;
        EXPECT_EQ(Restore(c.Target, path, &refusal), TDeviceRestoreResult::Refused);
        EXPECT_TRUE(loop.Frames.empty());
        // The message has to name both section and key, so that the user can find the faulty
        // entry.
        EXPECT_TRUE(refusal.contains(QLatin1String(c.Section)) && refusal.contains(QLatin1String(c.Key)))
            << refusal.toStdString();
    }
}

TEST_F(TGPRSAndLogicBackupTest, DeviceSilentMidwayLeavesNoFileAndLogicRepliesAreTakenAsUsualAfterwards)
{
    ConfigureGprs();
    Device(Gprs).FailFrom(0xC060, 10);
    EXPECT_EQ(BackUp(Gprs, Path("gprs.ini")), TDeviceBackupResult::Failed);
    // The whole folder is checked, not just the target path, so a partly written file under
    // another name would fail the test too.
    EXPECT_TRUE(FilesInFolder().isEmpty()) << FilesInFolder().join(',').toStdString();

    ConfigureLogic(Logic1102, 1102);
    Device(Logic1102).FailFrom(0xDA1C, 5);
    EXPECT_EQ(BackUp(Logic1102, Path("logic.ini"), 2, 3), TDeviceBackupResult::Failed);
    EXPECT_TRUE(FilesInFolder().isEmpty()) << FilesInFolder().join(',').toStdString();
    // This flag is global and outlives the backup: left set after a failure, it would still divert
    // the replies to later logic reads.
    EXPECT_EQ(IsLogicRawReply, 0);
    // A block read of the logic window afterwards fills its block, not RecBuf.
    LogicImages[2] = {};
    // Both destinations are emptied first, so the 80 below must come from this read and a nonzero
    // first byte in RecBuf would show a diverted reply.
    RecBuf.fill(0);
    ASSERT_TRUE(zanReadLogicTablePart(1, Logic1102, 2, 2, 1));
    EXPECT_EQ(LogicImages[2].X, 80);
    EXPECT_EQ(RecBuf[0], 0);
}

} // namespace

} // namespace test_GPRSAndLogicIniBackup
