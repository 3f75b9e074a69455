// The INI backups of the area-24 C-BUS converters and the EIB converters against simulated converters in this
// process (fake clock): round trips into blank converters read back equal (1009, 1013; EIB models 1000 and
// 1001, every byte an EIB entry held), the 1013's RS485 keys in one section with their lower-case twins, the
// restore's byte buffers and remarks per object and row, a reversed range, files refused before anything is sent
// (lists cut short, an EIB file of the other model's table), and a converter that falls silent (no file).

#include "tests/backup/SimBackupTestSupport.h"
#include "backup/zanIniBackup.h"
#include "devices/converter/backup/zanConverterRs232Backup.h"
#include "devices/converter/backup/zanEibBackup.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterEib.h"
#include "tools/busim/sim/zanSimTargetWrites.h"

#include <tuple>

namespace test_ConverterIniBackup {

namespace {

constexpr quint8 Cbus1009 = 80;
constexpr quint8 BlankCbus1009 = 81;
constexpr quint8 Cbus1013 = 82;
constexpr quint8 BlankCbus1013 = 83;
constexpr quint8 Eib1000 = 84;
constexpr quint8 BlankEib1000 = 85;
constexpr quint8 Eib1001 = 86;
constexpr quint8 BlankEib1001 = 87;

class TConverterIniBackupTest : public TSimBackupTest {
protected:
    void SetUp() override
    {
        TSimBackupTest::SetUp();
        RegisterConverterFamily();
        RegisterSimConverterKinds();
        RegisterSimTargetWriteKinds();   // the bus objects' writes
        for (const auto& [id, type] : {std::pair<quint8, quint16>{Cbus1009, 1009}, {BlankCbus1009, 1009},
                                       {Cbus1013, 1013}, {BlankCbus1013, 1013}, {Eib1000, 1000},
                                       {BlankEib1000, 1000}, {Eib1001, 1001}, {BlankEib1001, 1001}}) {
            bus.AddDevice(1, id, type);
            SaveSearchedDevice(1, id, type, 0, 0, false, QString(), true);
        }
        for (const quint8 id : {Cbus1009, Cbus1013})
            PresetSimConverter(Device(id));
        for (const quint8 id : {Eib1000, Eib1001})
            PresetSimEibConverter(Device(id));
    }

    TDeviceBackupResult BackUp(quint8 id, const QString& path, int from = 1, int to = 2)
    {
        TDeviceBackupJob job;
        job.Device = DeviceOf(id);
        job.Device.FirstObject = from;
        job.Device.LastObject = to;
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

    // Row 2 of a C-BUS converter through the program's own writes: remarks of both RS232 sides, a long string
    // for object 1 and a short one for object 2 of the bus-to-RS232 command.
    void ConfigureSecondRow(quint8 id, quint16 type)
    {
        ASSERT_TRUE(ModifySumSungCMDRemark(1, id, 2, QStringLiteral("Row two"), type, 1));
        ASSERT_TRUE(ModifySumSungCMDRemark(1, id, 2, QStringLiteral("Trigger two"), type, 2));
        ASSERT_TRUE(ModifyRs232ObjectInfo(1, id, 2, 1, QByteArray::fromHex("0300") + QByteArray(24, 'L') + char(24), 0));
        ASSERT_TRUE(ModifyRs232ObjectInfo(1, id, 2, 2, QByteArray::fromHex("0100") + QByteArray("OK").leftJustified(24, '\0') + char(2), 0));
        loop.Frames.clear();
    }

    // A copy of the file in the test's folder with one key changed (or removed for a null value).
    QString Changed(const QString& from, const char* name, const QString& section, const QString& key,
                    const QString& value)
    {
        return CopyWithKeyChanged(from, Path(name), section, key, value);
    }
    void ExpectNoMessage()
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    }
};

TEST_F(TConverterIniBackupTest, CBusRoundTripReadsBackEqualOnBothTypes)
{
    for (const auto& [source, blank, type] : {std::tuple<quint8, quint8, quint16>{Cbus1009, BlankCbus1009, 1009},
                                              {Cbus1013, BlankCbus1013, 1013}}) {
        SCOPED_TRACE(type);
        ASSERT_NO_FATAL_FAILURE(ConfigureSecondRow(source, type));
        const QString path = Path(type == 1009 ? "cbus1009.ini" : "cbus1013.ini");
        ASSERT_EQ(BackUp(source, path), TDeviceBackupResult::Succeeded);
        ExpectNoMessage();
        const TProfileIni ini(path);
        EXPECT_EQ(ini.ReadString("RS232Backup", "CmdNo"), "2");
        EXPECT_EQ(ini.ReadString("485To2321", "Remark"), "Music play");
        // The valid byte, then [style, 24 bytes, count] of "PLAY".
        EXPECT_EQ(ini.ReadString("485To2321", "StringContent"),
                  "1,0,80,76,65,89," + QString("0,").repeated(20) + "4,");
        // Kind 89 on 1/11, parameters 1 and 100, run time 3 s.
        EXPECT_EQ(ini.ReadString("485To2321", "Command1"), "1,1,89,1,11,1,100,0,3");
        EXPECT_EQ(ini.ReadString("485To2321", "Command2"), "1,2,0,0,0,0,0,0,0");
        EXPECT_EQ(ini.ReadString("232To4851", "DecKind"), "88");
        EXPECT_EQ(ini.ReadString("232To4851", "par2"), "255");
        EXPECT_EQ(ini.ReadString("232To4851", "Remark"), "Projector on");
        EXPECT_EQ(ini.ReadString("232To4851", "RsTime1"), "2");
        EXPECT_EQ(ini.ReadString("232To4852", "Remark"), "Trigger two");
        EXPECT_EQ(ini.ReadString("485To2322", "Remark"), "Row two");
        EXPECT_EQ(ini.ReadString("232To4852", "RsTime1"), "3");
        // The RS485 side only on the 1013, each pair of names one section.
        const QStringList sections = ini.ReadSections();
        EXPECT_EQ(sections.contains("485ToBUS1"), type == 1013);
        EXPECT_FALSE(sections.contains("485Tobus1"));
        EXPECT_FALSE(sections.contains("busTo4851"));
        if (type == 1013) {
            const QStringList keys = ini.ReadSection("485ToBUS1");
            EXPECT_TRUE(keys.contains("Remark") && keys.contains("StringContent") && keys.contains("Command20"));
            EXPECT_EQ(ini.ReadString("485ToBUS1", "Remark"), "Scene one");
            // Universal switch 1 of 1/12 on, as the simulated gateway holds it.
            EXPECT_EQ(ini.ReadString("485Tobus1", "Command1"), "1,1,88,1,12,1,255,0,0");
            EXPECT_EQ(ini.ReadString("BusTo4851", "Par1"), "2");
            EXPECT_EQ(ini.ReadString("BusTo4851", "Remark"), "Screen down");
            EXPECT_TRUE(ini.ReadSection("BusTo4851").contains("Rs232ObjStr20"));
            EXPECT_EQ(ini.ReadString("busTo4851", "Rs232ObjStr1"),
                      "0,68,79,87,78," + QString("0,").repeated(20) + "4,");
        }

        loop.Frames.clear();
        ASSERT_EQ(Restore(blank, path), TDeviceRestoreResult::Succeeded);
        ExpectNoMessage();
        EXPECT_EQ(Sent(0xE416), 40);
        EXPECT_EQ(Sent(0xE426), 40);
        EXPECT_EQ(Sent(0xDA57), type == 1013 ? 40 : 0);
        EXPECT_EQ(Sent(0xDA67), type == 1013 ? 40 : 0);
        EXPECT_EQ(Sent(0xDA63), type == 1013 ? 2 : 0);
        const QString again = Path(type == 1009 ? "again1009.ini" : "again1013.ini");
        ASSERT_EQ(BackUp(blank, again), TDeviceBackupResult::Succeeded);
        EXPECT_EQ(FileBytes(again), FileBytes(path));
    }
}

TEST_F(TConverterIniBackupTest, RestoreWritesEveryObjectAsItWasAndKeepsEachRemarkInItsOwnTable)
{
    ASSERT_NO_FATAL_FAILURE(ConfigureSecondRow(Cbus1009, 1009));
    const QString path = Path("cbus.ini");
    ASSERT_EQ(BackUp(Cbus1009, path), TDeviceBackupResult::Succeeded);
    loop.Frames.clear();
    ASSERT_EQ(Restore(BlankCbus1009, path), TDeviceRestoreResult::Succeeded);
    const QList<QByteArray> strings = PayloadsOf(0xE426);
    ASSERT_EQ(strings.size(), 40);
    // Delay code, then style 0, "OK" and zeros: none of the long string written just before.
    EXPECT_EQ(strings[20], QByteArray::fromHex("02010300") + QByteArray(24, 'L') + char(24));
    EXPECT_EQ(strings[21], QByteArray::fromHex("02020100") + QByteArray("OK").leftJustified(24, '\0') + char(2));
    // Each direction's remark in its own table, row by row.
    EXPECT_EQ(CBUSTable[1].Remark, "Music play");
    EXPECT_EQ(Rs232To485Table[1].Remark, "Projector on");
    EXPECT_EQ(CBUSTable[2].Remark, "Row two");
    EXPECT_EQ(Rs232To485Table[2].Remark, "Trigger two");
}

TEST_F(TConverterIniBackupTest, ReversedRangeBacksUpTheRangeAloneAndRestoresNothingWithSuccess)
{
    const QString path = Path("reversed.ini");
    ASSERT_EQ(BackUp(Cbus1013, path, 3, 2), TDeviceBackupResult::Succeeded);
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(TProfileIni(path).ReadSections(), QStringList{"RS232Backup"});
    EXPECT_EQ(TProfileIni(path).ReadString("RS232Backup", "FrmNo"), "3");
    EXPECT_EQ(TProfileIni(path).ReadString("RS232Backup", "ToNo"), "2");
    ASSERT_EQ(Restore(BlankCbus1013, path), TDeviceRestoreResult::Succeeded);
    EXPECT_TRUE(loop.Frames.empty());
}

TEST_F(TConverterIniBackupTest, EibRoundTripReadsBackEqualOnBothModels)
{
    // Entries whose bytes the decoded record cannot hold: on the 1000 a group byte of 0x80 (main group 16) and a
    // byte A of 0x80 (data type 4), on the 1001 bit 7 of the group byte.
    SetSimEIBEntry(Device(Eib1000), 5, QByteArray::fromHex("800102148005"));
    SetSimEIBEntry(Device(Eib1001), 5, QByteArray::fromHex("8a0301020b0502030000"));
    for (const auto& [source, blank, type, entries] :
         {std::tuple<quint8, quint8, quint16, int>{Eib1000, BlankEib1000, 1000, 60}, {Eib1001, BlankEib1001, 1001, 254}}) {
        SCOPED_TRACE(type);
        loop.Frames.clear();
        const QString path = Path(type == 1000 ? "eib1000.ini" : "eib1001.ini");
        ASSERT_EQ(BackUp(source, path), TDeviceBackupResult::Succeeded);
        ExpectNoMessage();
        const TProfileIni ini(path);
        EXPECT_EQ(ini.ReadSection("EIB").size(), entries);
        EXPECT_TRUE(ini.ValueExists("EIB", QStringLiteral("GroupNo%1").arg(entries)));
        if (type == 1000) {
            // Type 2 with parameters 2 and 5, valid: bytes A and B as the converter keeps them.
            EXPECT_EQ(ini.ReadString("EIB", "GroupNo2"), "1,9,2,0,1,50,2,66,133,0,");
        } else {
            // The run time (90 s) travels as the tenth value.
            EXPECT_EQ(ini.ReadString("EIB", "GroupNo2"), "1,9,2,2,1,10,4,4,100,90,");
            EXPECT_EQ(ini.ReadString("EIB", "GroupNo254"), "253,0,0,0,0,0,0,0,0,0,");
        }

        loop.Frames.clear();
        ASSERT_EQ(Restore(blank, path), TDeviceRestoreResult::Succeeded);
        ExpectNoMessage();
        EXPECT_EQ(Sent(type == 1000 ? 0xF252 : 0xC082), entries);
        // The converter gets back every byte it held.
        for (const quint8 entry : {0, 1, 5})
            EXPECT_EQ(SimEIBEntry(Device(blank), entry).toHex(), SimEIBEntry(Device(source), entry).toHex()) << int(entry);
        const QString again = Path(type == 1000 ? "again1000.ini" : "again1001.ini");
        ASSERT_EQ(BackUp(blank, again), TDeviceBackupResult::Succeeded);
        EXPECT_EQ(FileBytes(again), FileBytes(path));
    }
}

TEST_F(TConverterIniBackupTest, EibFileOfTheOtherModelsTableIsRefusedBeforeAnyFrame)
{
    ASSERT_EQ(BackUp(Eib1000, Path("eib1000.ini")), TDeviceBackupResult::Succeeded);
    ASSERT_EQ(BackUp(Eib1001, Path("eib1001.ini")), TDeviceBackupResult::Succeeded);
    const QString otherTable = GetLanguageText("other", "00402");
    for (const auto& [file, target, held, holds] :
         {std::tuple<const char*, quint8, const char*, const char*>{"eib1001.ini", BlankEib1000, "254", "60"},
          {"eib1000.ini", BlankEib1001, "60", "254"}}) {
        SCOPED_TRACE(file);
        loop.Frames.clear();
        QString refusal;
        EXPECT_EQ(Restore(target, Path(file), &refusal), TDeviceRestoreResult::Refused);
        EXPECT_EQ(refusal, QString(otherTable).replace('%', held).replace('&', holds));
        EXPECT_TRUE(loop.Frames.empty());
    }
}

TEST_F(TConverterIniBackupTest, FaultyFileIsRefusedNamingItsSectionBeforeAnythingIsSent)
{
    const QString cbus = Path("cbus.ini");
    const QString eib = Path("eib.ini");
    ASSERT_EQ(BackUp(Cbus1013, cbus), TDeviceBackupResult::Succeeded);
    ASSERT_EQ(BackUp(Eib1001, eib), TDeviceBackupResult::Succeeded);
    struct TCase {
        const char* Why;
        quint8 Target;
        bool Eib;
        const char* Section;
        const char* Key;
        QString Value;
    };
    const std::vector<TCase> cases{
        {"a string byte that is no number", BlankCbus1013, false, "485To2322", "StringContent", "1,0,x,"},
        {"a string longer than its buffer", BlankCbus1013, false, "232To4852", "Rs232ObjStr3", QString("1,").repeated(27)},
        {"an object longer than nine bytes", BlankCbus1013, false, "485Tobus2", "Command4", "2,4,1,1,1,1,1,1,1,1"},
        // A list of fixed length cut short (a file cut inside it) would send zeros the converter never held.
        {"a string cut short", BlankCbus1013, false, "485To2322", "StringContent", "1,0,65,"},
        {"an object's string cut short", BlankCbus1013, false, "232To4852", "Rs232ObjStr2", "0,79,75,"},
        {"an object of eight bytes", BlankCbus1013, false, "485Tobus2", "Command4", "2,4,1,1,1,1,1,1"},
        {"a trigger value beyond a byte", BlankCbus1013, false, "BusTo4852", "DecKind", "256"},
        {"a delay code that is no number", BlankCbus1013, false, "busTo4852", "RsTime9", "soon"},
        {"an object missing", BlankCbus1013, false, "485To2321", "Command20", QString()},
        {"a row beyond the converter's table", BlankCbus1013, false, "RS232Backup", "ToNo", "100"},
        {"a missing range", BlankCbus1013, false, "RS232Backup", "FrmNo", QString()},
        {"an entry naming another entry", BlankEib1001, true, "EIB", "GroupNo7", "7,9,2,2,1,10,4,4,100,0,"},
        {"an entry of nine values", BlankEib1001, true, "EIB", "GroupNo7", "6,9,2,2,1,10,4,4,100,"},
        {"an entry byte that is no number", BlankEib1001, true, "EIB", "GroupNo7", "6,9,2,x,1,10,4,4,100,0,"},
        {"a run time beyond two bytes", BlankEib1001, true, "EIB", "GroupNo7", "6,9,2,2,1,10,4,4,100,65536,"},
        {"the last entry missing", BlankEib1001, true, "EIB", "GroupNo254", QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        const QString path = Changed(c.Eib ? eib : cbus, "faulty.ini", c.Section, c.Key, c.Value);
        loop.Frames.clear();
        QString refusal;
        EXPECT_EQ(Restore(c.Target, path, &refusal), TDeviceRestoreResult::Refused);
        EXPECT_TRUE(loop.Frames.empty());
        EXPECT_TRUE(refusal.contains(QLatin1String(c.Section), Qt::CaseInsensitive) &&
                    refusal.contains(QLatin1String(c.Key)))
            << refusal.toStdString();
    }
}

TEST_F(TConverterIniBackupTest, SilentConverterLeavesNoFileAfterItsRequestsOwnMessage)
{
    for (const auto& [id, op] : {std::pair<quint8, quint16>{Cbus1013, 0xDA65}, {Eib1001, 0xC080}}) {
        SCOPED_TRACE(op);
        TestMessages().Clear();
        Device(id).FailFrom(op, 3);
        EXPECT_EQ(BackUp(id, Path("silent.ini")), TDeviceBackupResult::Failed);
        EXPECT_TRUE(FilesInFolder().isEmpty()) << FilesInFolder().join(',').toStdString();
        EXPECT_FALSE(TestMessages().Messages.isEmpty());
    }
}

} // namespace

} // namespace test_ConverterIniBackup
