// The IR modules' INI backups from the main window's menu, through the program's real UDP way against the
// simulator on loopback, in both languages, as an installer makes them: a configured IR sender 302, receiver 303
// and remote sensor 305 each backed up from the backup window into an INI file, restored from the restore window
// into a blank module of the same type, and that module backed up again into the same file.

#include "tests/backup/BackupFromMenuTestSupport.h"
#include "tests/endtoend/backup/IRBackupTestSupport.h"
#include "tests/endtoend/backup/RoundTripTestSupport.h"
#include "devices/remote/zanRemoteFamily.h"
#include "devices/sensor/zanSensorFamily.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "ui/forms/zanFormRegistry.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>

namespace test_IRModuleBackupFromMenu {

namespace {

// One module of the round trip: configured module A and blank module B of the type, and a text A's backup must
// hold (so that an empty backup cannot pass).
struct TIRKind {
    quint16 Type;
    quint8 A;
    quint8 B;
    void (*Configure)(quint8 id);
    const char* Holds;
};

void ConfigureSender(quint8 id)
{
    UploadIRKey(id, 302, 1, IRPowerCode, QStringLiteral("TV_Power"));
    UploadIRKey(id, 302, 7, IRMuteCode, QStringLiteral("TV_Mute"));
}

void ConfigureReceiver(quint8 id)
{
    ConfigureIRReceivers(id, 303);
}

const TIRKind IRKinds[] = {{302, 80, 81, ConfigureSender, "Remark=TV_Mute"},
                           {303, 82, 83, ConfigureReceiver, "Remark=Porch"},
                           {305, 84, 85, ConfigureIRRemoteSensor, "Remark=Night"}};

class TIRBackupFromMenuTest : public TBackupFromMenuTest {
protected:
    void SetUp() override
    {
        TBackupFromMenuTest::SetUp();
        RegisterSensorFamily();
        RegisterRemoteFamily();
        RegisterSimRemoteKinds();
        RegisterSimTargetWriteKinds();
        for (const TIRKind& kind : IRKinds)
            for (const quint8 id : {kind.A, kind.B})
                AddListedDevice(id, kind.Type);
        ASSERT_NO_FATAL_FAILURE(StartBus());
        StoreIRTestLibrary();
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

    void RoundTrips(const QString& tag)
    {
        for (const TIRKind& kind : IRKinds) {
            kind.Configure(kind.A);
            const QString fromA = folder.filePath(QStringLiteral("%1-%2-a.ini").arg(kind.Type).arg(tag));
            const QString fromB = folder.filePath(QStringLiteral("%1-%2-b.ini").arg(kind.Type).arg(tag));
            auto* backup = FromMenu<TfrmDataBackup>("mnuitemDataBackup", "frmDataBackup");
            ASSERT_TRUE(backup);
            ASSERT_TRUE(BackUpFromWindow(backup, kind.Type, kind.A, fromA)) << kind.Type;
            EXPECT_TRUE(FileText(fromA).startsWith("[IRModule]")) << "an INI file, not a database copy";
            EXPECT_TRUE(FileText(fromA).contains(kind.Holds)) << kind.Type;

            auto* restore = FromMenu<TfrmDataRestore>("mnuitemDataRestore", "frmDataRestore");
            ASSERT_TRUE(restore);
            const QByteArray remarkBefore = bus.FindDevice(1, kind.B)->Remark();
            ASSERT_TRUE(RestoreFromWindow(restore, kind.Type, kind.B, fromA)) << kind.Type;
            EXPECT_EQ(restore->lblProgressValue->text(), QStringLiteral("100%"));
            EXPECT_EQ(Stored(kind.B, "irkeys"), Stored(kind.A, "irkeys")) << kind.Type;
            for (const char key : Stored(kind.A, "irkeys"))
                EXPECT_EQ(Stored(kind.B, QByteArray("ircode") + key), Stored(kind.A, QByteArray("ircode") + key));
            // What the backup does not hold stays as it was.
            EXPECT_EQ(bus.FindDevice(1, kind.B)->Remark(), remarkBefore);

            ASSERT_TRUE(BackUpFromWindow(FromMenu<TfrmDataBackup>("mnuitemDataBackup", "frmDataBackup"), kind.Type,
                                         kind.B, fromB));
            EXPECT_EQ(FileText(fromB).toStdString(), FileText(fromA).toStdString()) << kind.Type;
            EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
        }
    }
};

TEST_F(TIRBackupFromMenuTest, SenderReceiverAndRemoteSensorRoundTripFromTheMenuInEnglish)
{
    ShowMainWindow(1);
    RoundTrips(QStringLiteral("eng"));
}

TEST_F(TIRBackupFromMenuTest, SenderReceiverAndRemoteSensorRoundTripFromTheMenuInChinese)
{
    ShowMainWindow(0);
    RoundTrips(QStringLiteral("chn"));
}

} // namespace

} // namespace test_IRModuleBackupFromMenu
