// The backup and restore of IR senders, receivers and remote sensors (device area 13) as INI files, run as the
// windows run them (RunIniBackup, RunIniRestore) against simulated modules in this process on the fake clock: a
// configured 305 restored into a blank one and backed up again, the sections by type, the key list in batches,
// a named key the library lacks, the checks that refuse a file before the first frame, codes shorter than their
// package count, and the pauses on the wait clock.

#include "tests/endtoend/backup/IRBackupTestSupport.h"
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "backup/zanBackupDevice.h"
#include "backup/zanIniBackup.h"
#include "devices/remote/zanRemoteFamily.h"
#include "devices/sensor/zanSensorFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "tools/busim/sim/zanSimTargetWrites.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <tuple>

namespace test_IRModuleBackup {

namespace {

constexpr quint8 Sensor305 = 70;
constexpr quint8 Blank305 = 71;
constexpr quint8 Sender302 = 72;
constexpr quint8 Receiver303 = 73;
constexpr quint8 Blank302 = 74;
constexpr quint8 Blank303 = 75;

class TIRModuleBackupTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSensorFamily();
        RegisterRemoteFamily();
        RegisterSimRemoteKinds();
        RegisterSimTargetWriteKinds();
        for (const auto& [id, type] : {std::pair<quint8, quint16>{Sensor305, 305}, {Blank305, 305}, {Sender302, 302},
                                       {Receiver303, 303}, {Blank302, 302}, {Blank303, 303}}) {
            bus.AddDevice(1, id, type);
            SaveSearchedDevice(1, id, type, 0, 0, false, QString(), true);
        }
        SetBusTransport(&loop);
        ASSERT_TRUE(folder.isValid());
        StoreIRTestLibrary();
        TestMessages().Clear();
    }
    void TearDown() override
    {
        TestMessages().Clear();
        TCommTest::TearDown();
    }

    TSimDevice& Device(quint8 id) { return *bus.FindDevice(1, id); }
    TBackupDevice DeviceOf(quint8 id)
    {
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QStringLiteral("1"), QString::number(id), QString(), dIndex);
        const quint16 type = Device(id).DeviceType;
        return MakeBackupDevice(1, id, type, GetDeviceAreaFrmDeviceType(type), dIndex);
    }
    TDeviceBackupResult BackUp(quint8 id, const QString& path)
    {
        TDeviceBackupJob job;
        job.Device = DeviceOf(id);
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

    int Sent(quint16 op) const
    {
        return int(std::count_if(loop.Frames.begin(), loop.Frames.end(), [op](const QByteArray& frame) {
            return TFrameView(frame.mid(2)).OperationCode() == op;
        }));
    }
    QList<QByteArray> PayloadsOf(quint16 op) const
    {
        QList<QByteArray> payloads;
        for (const QByteArray& frame : loop.Frames)
            if (TFrameView(frame.mid(2)).OperationCode() == op)
                payloads << PayloadOf(TFrameView(frame.mid(2)));
        return payloads;
    }
    QByteArray Stored(quint8 id, const QByteArray& slot)
    {
        const auto& memory = bus.FindDevice(1, id)->Memory;
        const auto found = memory.find(slot);
        return found == memory.end() ? QByteArray() : found->second;
    }
    static QByteArray FileText(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void ExpectNoMessages() const
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }
    QString File(const char* name) const { return folder.filePath(QLatin1String(name)); }
    QStringList FilesInFolder() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
    QTemporaryDir folder;
};

TEST_F(TIRModuleBackupTest, RemoteSensorRoundTripIntoBlankOneReadsBackEqual)
{
    ConfigureIRRemoteSensor(Sensor305);
    loop.Frames.clear();
    const QString fromA = File("a.ini");
    const QString fromB = File("b.ini");
    ASSERT_EQ(BackUp(Sensor305, fromA), TDeviceBackupResult::Succeeded);
    ExpectNoMessages();

    // What the backup must hold, so that an empty one cannot pass.
    const TProfileIni a(fromA);
    EXPECT_EQ(a.ReadString("IRModule", "EnableKeys"), "2");
    EXPECT_EQ(a.ReadString("Key1", "KeyID"), "4");
    EXPECT_EQ(a.ReadString("Key1", "Remark"), "TV_Mute");
    EXPECT_EQ(a.ReadString("Key0", "Code"), IRPowerCode);
    EXPECT_EQ(a.ReadString("Key0", "PackNum"), "2");
    EXPECT_EQ(a.ReadString("IRReceive1", "Remark"), "Hall");
    EXPECT_EQ(a.ReadString("IRReceive1", "Mode"), "4");
    EXPECT_EQ(a.ReadString("IRReceive1", "9"), "0,9,1,19,2,1,10,0,5");
    EXPECT_EQ(a.ReadString("IRReceive3", "0"), "2,0,2,7,4,3,80,1,30");
    EXPECT_FALSE(a.ValueExists("IRReceive3", "1"));
    EXPECT_EQ(a.ReadString("LogicFunction", "Sensitivity"), "40");
    EXPECT_EQ(a.ReadString("LogicFunction", "DepartTime"), "75");
    EXPECT_EQ(a.ReadString("LogicFunction4", "Status"), "1");
    EXPECT_EQ(a.ReadString("LogicFunction4", "Remark"), "Night");
    EXPECT_EQ(a.ReadString("LogicFunction4", "Settings"), "129,3,1,0,0,255,10,11,12,13,14,15,");
    EXPECT_EQ(a.ReadString("LogicFunction4", "2"), "3,2,3,22,1,2,100,0,0");
    EXPECT_FALSE(a.ValueExists("LogicFunction5", "Remark"));

    ASSERT_EQ(Restore(Blank305, fromA), TDeviceRestoreResult::Succeeded);
    ExpectNoMessages();
    // The sensitivity goes back as the byte the module kept, not inverted.
    EXPECT_EQ(PayloadsOf(0xD826), QList<QByteArray>{QByteArray(1, char(40))});
    // The codes, which only the library and the modules hold, are the same packages under the same keys.
    EXPECT_EQ(Stored(Blank305, "irkeys"), Stored(Sensor305, "irkeys"));
    for (const char key : {char(0), char(4)})
        EXPECT_EQ(Stored(Blank305, QByteArray("ircode") + key), Stored(Sensor305, QByteArray("ircode") + key));

    ASSERT_EQ(BackUp(Blank305, fromB), TDeviceBackupResult::Succeeded);
    EXPECT_EQ(FileText(fromB).toStdString(), FileText(fromA).toStdString());
}

TEST_F(TIRModuleBackupTest, SectionsFollowTheTypeAndTheKeyListIsReadInBatches)
{
    // 25 keys without a remark on the sender (no code looked up); the receiver's key 0 configured.
    QByteArray keys;
    for (int k = 0; k < 25; ++k)
        keys += char(k * 2);
    Device(Sender302).Memory["irkeys"] = keys;
    ConfigureIRReceivers(Receiver303, 303);
    loop.Frames.clear();

    ASSERT_EQ(BackUp(Sender302, File("302.ini")), TDeviceBackupResult::Succeeded);
    QList<int> batches;
    for (const QByteArray& payload : PayloadsOf(0xD916))
        batches << quint8(payload.at(1));
    EXPECT_EQ(batches, (QList<int>{11, 11, 3}));
    const TProfileIni sender(File("302.ini"));
    EXPECT_EQ(sender.ReadString("Key24", "KeyID"), "48");
    EXPECT_EQ(sender.ReadString("Key24", "Code"), "");
    EXPECT_EQ(sender.ReadString("Key24", "PackNum"), "0");
    EXPECT_EQ(Sent(0xD93A) + Sent(0xDB32) + Sent(0xD828), 0);

    const struct {
        quint8 Id;
        bool Receivers;
        bool Logic;
    } kinds[] = {{Sender302, false, false}, {Receiver303, true, false}, {Blank305, true, true}};
    for (const auto& kind : kinds) {
        const QString path = File("kind.ini");
        ASSERT_EQ(BackUp(kind.Id, path), TDeviceBackupResult::Succeeded) << int(kind.Id);
        const TProfileIni ini(path);
        for (int r = 1; r <= 8; ++r)
            EXPECT_EQ(ini.SectionExists(QStringLiteral("IRReceive%1").arg(r)), kind.Receivers) << int(kind.Id);
        EXPECT_EQ(ini.SectionExists("LogicFunction"), kind.Logic) << int(kind.Id);
        EXPECT_EQ(ini.SectionExists("LogicFunction32"), kind.Logic) << int(kind.Id);
    }
}

TEST_F(TIRModuleBackupTest, NamedKeyWithoutLibraryCodeFailsAndLeavesNoFile)
{
    for (const char* remark : {"TV_Standby", "Radio_Power", "Power"}) {
        UploadIRKey(Sender302, 302, 3, IRMuteCode, QString::fromLatin1(remark));
        EXPECT_EQ(BackUp(Sender302, File("named.ini")), TDeviceBackupResult::Failed) << remark;
        EXPECT_TRUE(FilesInFolder().isEmpty()) << remark;
    }
}

TEST_F(TIRModuleBackupTest, FaultyFileIsRefusedBeforeAnythingIsSent)
{
    ConfigureIRRemoteSensor(Sensor305);
    loop.Frames.clear();
    const QString good = File("good.ini");
    ASSERT_EQ(BackUp(Sensor305, good), TDeviceBackupResult::Succeeded);
    // A remote sensor's file into a sender or a receiver holds sections of another kind of module: the refusal
    // says so, naming the section and the target's model, not a key the section has.
    const auto foreign = [](const char* section, quint16 type) {
        return GetLanguageText("other", "00408").replace('&', GetModelFrmDeviceType(type)).replace('%', section);
    };
    const struct {
        quint8 Target;
        const char* Section;
        const char* Key;
        const char* Value; // nullptr: the key is removed
        QString Refusal = {};   // the whole refusal; empty: one naming the section and key
    } faults[] = {
        {Blank305, "IRModule", "EnableKeys", nullptr},
        {Blank305, "IRModule", "EnableKeys", "two"},
        {Blank305, "Key0", "Code", "84 00 00 2A 11 22 33;84 01"},
        {Blank305, "Key1", "Code", "84 00 01 07 10 20 30 40 50 60 70 80 90 A0 B0 XY"},
        {Blank305, "Key1", "KeyID", "256"},
        // The remark goes out in 20 bytes: one more would be cut off.
        {Blank305, "Key1", "Remark", "123456789012345678901"},
        {Blank305, "IRReceive1", "7", nullptr},
        {Blank305, "IRReceive3", "0", "2,0,2,7,4,3,80,1"},
        {Blank305, "IRReceive3", "Mode", "300"},
        {Blank305, "IRReceive3", "Remark", "123456789012345678901"},
        {Blank305, "LogicFunction", "Sensitivity", "abc"},
        {Blank305, "LogicFunction4", "Settings", "1,2,3,"},
        {Blank305, "LogicFunction4", "9", nullptr},
        {Blank305, "LogicFunction4", "Remark", "123456789012345678901"},
        {Blank302, "IRReceive1", nullptr, nullptr, foreign("IRReceive1", 302)},
        {Blank303, "LogicFunction", nullptr, nullptr, foreign("LogicFunction", 303)},
    };
    for (const auto& fault : faults) {
        const QString path = File("faulty.ini");
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(good, path));
        if (fault.Key) {
            TProfileIni ini(path);
            if (fault.Value)
                ini.WriteString(fault.Section, fault.Key, fault.Value);
            else
                ini.DeleteKey(fault.Section, fault.Key);
        }
        loop.Frames.clear();
        QString refusal;
        EXPECT_EQ(Restore(fault.Target, path, &refusal), TDeviceRestoreResult::Refused) << fault.Section;
        if (!fault.Refusal.isEmpty())
            EXPECT_EQ(refusal, fault.Refusal);
        else
            EXPECT_TRUE(refusal.contains(QStringLiteral("section %1 ").arg(QLatin1String(fault.Section)))
                        && refusal.contains(QStringLiteral(" key %1").arg(QLatin1String(fault.Key))))
                << refusal.toStdString();
        EXPECT_TRUE(loop.Frames.empty()) << fault.Section << " " << (fault.Key ? fault.Key : "");
    }
    // A file that is no IR backup at all.
    TProfileIni(File("other.ini")).WriteString("GroupInfo", "GroupRemark0", "Show");
    QString refusal;
    EXPECT_EQ(Restore(Blank302, File("other.ini"), &refusal), TDeviceRestoreResult::Refused);
    EXPECT_TRUE(refusal.contains("IRModule")) << refusal.toStdString();
    EXPECT_TRUE(loop.Frames.empty());
}

TEST_F(TIRModuleBackupTest, SenderRestoreSendsThePackagesPresentAndNothingWithoutKeys)
{
    // No keys: a sender has nothing else to restore.
    TProfileIni(File("none.ini")).WriteString("IRModule", "EnableKeys", "0");
    ASSERT_EQ(Restore(Blank302, File("none.ini")), TDeviceRestoreResult::Succeeded);
    EXPECT_TRUE(loop.Frames.empty());

    // One package where three are counted; a key without a code (no remark) is not created.
    {
        TProfileIni ini(File("short.ini"));
        ini.WriteString("IRModule", "EnableKeys", "2");
        for (const auto& [section, id, remark, code, packages] :
             {std::tuple{"Key0", "6", "TV_Mute", IRMuteCode + ";", "3"}, std::tuple{"Key1", "9", "", QString(), "0"}}) {
            ini.WriteString(section, "KeyID", id);
            ini.WriteString(section, "Remark", remark);
            ini.WriteString(section, "Code", code);
            ini.WriteString(section, "PackNum", packages);
        }
    }
    ASSERT_EQ(Restore(Blank302, File("short.ini")), TDeviceRestoreResult::Succeeded);
    ExpectNoMessages();
    EXPECT_EQ(PayloadsOf(0xD900), QList<QByteArray>{QByteArray::fromHex("060107")});
    EXPECT_EQ(Sent(0xD906), 1);
    EXPECT_EQ(Stored(Blank302, "irkeys"), QByteArray(1, char(6)));
    EXPECT_EQ(Stored(Blank302, QByteArray("ircode") + char(6)),
              QByteArray::fromHex("0107") + IRCodeLineBytes(IRMuteCode));
    EXPECT_EQ(Stored(Blank302, QByteArray("irkeyremark") + char(6)).trimmed(), "TV_Mute");
}

TEST_F(TIRModuleBackupTest, ReceiverRestorePausesOnTheWaitClock)
{
    ConfigureIRReceivers(Receiver303, 303);
    ASSERT_EQ(BackUp(Receiver303, File("303.ini")), TDeviceBackupResult::Succeeded);
    const qint64 before = clock.NowMs();
    ASSERT_EQ(Restore(Blank303, File("303.ini")), TDeviceRestoreResult::Succeeded);
    // 500 ms after each of the eight remarks and modes, 10 ms after each of key 0's ten targets, 100 ms after
    // key 2's one.
    EXPECT_GE(clock.NowMs() - before, 8 * 2 * 500 + 10 * 10 + 100);
    EXPECT_EQ(Stored(Blank303, QByteArray("irrkmode") + char(0)), QByteArray(1, char(4)));
    EXPECT_EQ(Stored(Blank303, QByteArray("irrkremark") + char(2)).trimmed(), "Porch");
    ASSERT_EQ(BackUp(Blank303, File("303b.ini")), TDeviceBackupResult::Succeeded);
    EXPECT_EQ(FileText(File("303b.ini")).toStdString(), FileText(File("303.ini")).toStdString());
}

} // namespace

} // namespace test_IRModuleBackup
