// The sensors' backup-restore round trip from the main window's menu, through the program's real UDP way against
// the simulator on loopback, in both languages: a configured switch, linear and 12-channel sensor backed up from
// the backup window (the object range typed into its edits), restored from the restore window into a blank sensor
// of the same type, which then answers every read of a backup as the first one did.

#include "tests/backup/BackupFromMenuTestSupport.h"
#include "tests/endtoend/backup/RoundTripTestSupport.h"
#include "tests/endtoend/backup/SensorBackupTestSupport.h"
#include "devices/remote/zanRemoteFamily.h"
#include "devices/sensor/zanSensorFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanLanguageState.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "ui/forms/zanFormRegistry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace test_SensorBackupRoundTrip {

namespace {

void ConfigureSwitch(TSimBus&, quint8 id)
{
    ConfigureSwitchSensor(id);
}

void ConfigureLinear(TSimBus&, quint8 id)
{
    ConfigureLinearSensor(id);
}

// One sensor kind of the round trip: A configured, B blank, the object range typed (none for area 16) and a
// text A's backup must hold.
struct TSensorRoundTripKind {
    const char* Name;
    quint16 Type;
    quint8 A;
    quint8 B;
    void (*Configure)(TSimBus& bus, quint8 id);
    const char* From;
    const char* To;
    const char* Holds;
};

const std::vector<TSensorRoundTripKind>& SensorRoundTripKinds()
{
    static const std::vector<TSensorRoundTripKind> kinds = {
        {"switch125", 125, 60, 61, ConfigureSwitch, "1", "10", "RunTimeMinute=1 RunTimeSecond=5"},
        {"linear91", 91, 62, 63, ConfigureLinear, "2", "8", "LevelStart=1050"},
        {"twelve116", 116, 64, 65, ConfigureTwelveSensor, nullptr, nullptr, "Remark='Tank A2-5'"},
        {"twelve93", 93, 66, 67, ConfigureTwelveSensor, nullptr, nullptr, "Remark='Gate's bell'"},
    };
    return kinds;
}

class TSensorBackupRoundTripTest : public TBackupFromMenuTest {
protected:
    void SetUp() override
    {
        TBackupFromMenuTest::SetUp();
        RegisterSensorFamily();
        RegisterRemoteFamily();
        RegisterSimSensorKinds();
        for (const TSensorRoundTripKind& kind : SensorRoundTripKinds())
            for (const quint8 id : {kind.A, kind.B})
                AddListedDevice(id, kind.Type);
        ASSERT_NO_FATAL_FAILURE(StartBus());
    }

    // The range typed as an installer types it: the edit emptied, the number keyed in.
    static void TypeRange(TfrmDataBackup* window, const TSensorRoundTripKind& kind)
    {
        if (!kind.From)
            return;
        for (const auto& [edit, text] : {std::pair{window->editFrmObject, kind.From}, {window->editToObject, kind.To}}) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, QLatin1String(text));
        }
    }
    bool BackUp(TfrmDataBackup* window, const TSensorRoundTripKind& kind, quint8 id, const QString& path)
    {
        ChooseDeviceIn(window, kind.Type, id);
        EXPECT_EQ(window->panSetObjectRange->isVisibleTo(window), kind.From != nullptr);
        TypeRange(window, kind);
        return BackUpFromWindow(window, kind.Type, id, path);
    }

    void RoundTrip(const TSensorRoundTripKind& kind, const QString& tag)
    {
        SCOPED_TRACE(kind.Name);
        kind.Configure(bus, kind.A);
        const QString fromA = folder.filePath(QStringLiteral("A-%1-%2.db").arg(kind.Type).arg(tag));
        const QString fromB = folder.filePath(QStringLiteral("B-%1-%2.db").arg(kind.Type).arg(tag));
        auto* backup = FromMenu<TfrmDataBackup>("mnuitemDataBackup", "frmDataBackup");
        ASSERT_TRUE(backup);
        ASSERT_TRUE(BackUp(backup, kind, kind.A, fromA));
        auto* restore = FromMenu<TfrmDataRestore>("mnuitemDataRestore", "frmDataRestore");
        ASSERT_TRUE(restore);
        ASSERT_TRUE(RestoreFromWindow(restore, kind.Type, kind.B, fromA));
        EXPECT_EQ(restore->lblProgressValue->text(), QStringLiteral("100%"));
        ASSERT_TRUE(BackUp(backup, kind, kind.B, fromB));

        const QStringList tables =
            kind.Type == 125 || kind.Type == 91 ? SwitchSensorDumpTables() : TwelveSensorDumpTables();
        const QString dumpA = RoundTripDump(fromA, tables);
        EXPECT_TRUE(dumpA.contains(QLatin1String(kind.Holds))) << dumpA.toStdString();
        EXPECT_EQ(RoundTripDump(fromB, tables).toStdString(), dumpA.toStdString());
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }
};

TEST_F(TSensorBackupRoundTripTest, SensorsRoundTripFromTheMenuInEnglish)
{
    ShowMainWindow(1);
    for (const TSensorRoundTripKind& kind : SensorRoundTripKinds())
        if (kind.Type != 93)
            RoundTrip(kind, QStringLiteral("eng"));
}

TEST_F(TSensorBackupRoundTripTest, SensorsRoundTripFromTheMenuInChinese)
{
    ShowMainWindow(0);
    for (const TSensorRoundTripKind& kind : SensorRoundTripKinds())
        if (kind.Type != 116)
            RoundTrip(kind, QStringLiteral("chn"));
    auto* backup = qobject_cast<TfrmDataBackup*>(FindForm(QStringLiteral("frmDataBackup")));
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->lblTooltip->text(), GetLanguageText("frmDataBackup", "00041"));
    EXPECT_EQ(backup->windowTitle(), QStringLiteral("数据备份"));
}

} // namespace

} // namespace test_SensorBackupRoundTrip
