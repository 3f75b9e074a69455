// The converter INI backups from the main window's menu, through the program's real UDP way against the
// simulator on loopback, in both languages, as an installer makes them: the C-BUS converters 1009 and 1013 (a
// range of command rows typed into the range edits, checked against the type's rows before anything is read)
// and the EIB converters 1000 and 1001 backed up from the backup window into INI files and restored from the
// restore window into blank converters, which then read back equal; the bar back at 100 after an EIB run.

#include "tests/backup/BackupFromMenuTestSupport.h"
#include "tests/backup/BackupWindowTestSupport.h"
#include "backup/zanBackupDevice.h"
#include "backup/zanIniBackup.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/program/zanProfileIni.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterEib.h"
#include "tools/busim/sim/zanSimTargetWrites.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <tuple>

namespace test_ConverterBackupFromMenu {

namespace {

constexpr quint8 Cbus1009 = 80;
constexpr quint8 BlankCbus1009 = 81;
constexpr quint8 Cbus1013 = 82;
constexpr quint8 BlankCbus1013 = 83;
constexpr quint8 Eib1000 = 84;
constexpr quint8 BlankEib1000 = 85;
constexpr quint8 Eib1001 = 86;
constexpr quint8 BlankEib1001 = 87;

class TConverterBackupFromMenuTest : public TBackupFromMenuTest {
protected:
    void SetUp() override
    {
        TBackupFromMenuTest::SetUp();
        RegisterConverterFamily();
        RegisterSimConverterKinds();
        RegisterSimTargetWriteKinds();   // the bus objects' writes
        for (const auto& [id, type] : {std::pair<quint8, quint16>{Cbus1009, 1009}, {BlankCbus1009, 1009},
                                       {Cbus1013, 1013}, {BlankCbus1013, 1013}, {Eib1000, 1000},
                                       {BlankEib1000, 1000}, {Eib1001, 1001}, {BlankEib1001, 1001}})
            AddListedDevice(id, type);
        for (const quint8 id : {Cbus1009, Cbus1013})
            PresetSimConverter(*bus.FindDevice(1, id));
        for (const quint8 id : {Eib1000, Eib1001})
            PresetSimEibConverter(*bus.FindDevice(1, id));
        ASSERT_NO_FATAL_FAILURE(StartBus());
    }

    // The blank converter backed up again by the engine holds what the window's backup of the configured one held.
    void ExpectReadsBackEqual(quint8 blank, const QString& path, int from, int to)
    {
        TDeviceBackupJob again;
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QStringLiteral("1"), QString::number(blank), QString(), dIndex);
        const quint16 type = bus.FindDevice(1, blank)->DeviceType;
        again.Device = MakeBackupDevice(1, blank, type, GetDeviceAreaFrmDeviceType(type), dIndex);
        again.Device.FirstObject = from;
        again.Device.LastObject = to;
        again.Path = path + QStringLiteral(".again.ini");
        ASSERT_EQ(RunIniBackup(again), TDeviceBackupResult::Succeeded);
        QFile first(path);
        QFile second(again.Path);
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        EXPECT_EQ(second.readAll(), first.readAll()) << path.toStdString();
    }

    static void TypeRange(TfrmDataBackup* backup, const QString& from, const QString& to)
    {
        backup->editFrmObject->clear();
        backup->editToObject->clear();
        QTest::keyClicks(backup->editFrmObject, from);
        QTest::keyClick(backup->editFrmObject, Qt::Key_Tab);
        QTest::keyClicks(backup->editToObject, to);
    }

    void ConverterRoundTrip(const QString& tag)
    {
        auto* backup = FromMenu<TfrmDataBackup>("mnuitemDataBackup", "frmDataBackup");
        ASSERT_TRUE(backup);
        std::vector<std::tuple<quint16, quint8, quint8, QString>> files;

        // The C-BUS converters: rows 1 and 2, after a range beyond the 1013's 99 rows and a reversed one were
        // refused with the sensor range's texts before any request.
        for (const auto& [type, source, blank] :
             {std::tuple<quint16, quint8, quint8>{1013, Cbus1013, BlankCbus1013}, {1009, Cbus1009, BlankCbus1009}}) {
            SCOPED_TRACE(type);
            const QString path = folder.filePath(QStringLiteral("cbus%1-%2.ini").arg(type).arg(tag));
            ChooseDeviceIn(backup, type, source);
            ASSERT_TRUE(backup->editFrmObject->isVisibleTo(backup));
            backup->SetBackupPath(path);
            const std::size_t readsBefore = bus.PayloadsOf(0xE410).size();
            for (const auto& [from, to, text] :
                 {std::tuple<const char*, const char*, QString>{
                      "1", "100", GetLanguageText("frmSensorTouchPoint", "03341").replace(QLatin1Char('%'), "99")},
                  {"3", "2", GetLanguageText("frmSensorTouchPoint", "03342")}}) {
                TypeRange(backup, QLatin1String(from), QLatin1String(to));
                TestMessages().Clear();
                backup->bitbtnBackup->click();
                EXPECT_EQ(TestMessages().Messages, QStringList{text});
            }
            EXPECT_EQ(bus.PayloadsOf(0xE410).size(), readsBefore);
            EXPECT_FALSE(QFile::exists(path));
            TypeRange(backup, QStringLiteral("1"), QStringLiteral("2"));
            ASSERT_TRUE(BackUpFromWindow(backup, type, source, path));
            EXPECT_EQ(TProfileIni(path).ReadString("485To2321", "Command1"), "1,1,89,1,11,1,100,0,3");
            files.emplace_back(type, source, blank, path);
        }

        // The EIB converters: every entry, the bar counting them for that run only.
        for (const auto& [type, source, blank] :
             {std::tuple<quint16, quint8, quint8>{1000, Eib1000, BlankEib1000}, {1001, Eib1001, BlankEib1001}}) {
            SCOPED_TRACE(type);
            const QString path = folder.filePath(QStringLiteral("eib%1-%2.ini").arg(type).arg(tag));
            ASSERT_TRUE(BackUpFromWindow(backup, type, source, path));
            EXPECT_EQ(backup->probarLoadData->maximum(), 100);
            EXPECT_EQ(backup->lblProgressValue->text(), QStringLiteral("100%"));
            EXPECT_EQ(TProfileIni(path).ReadSection("EIB").size(), type == 1000 ? 60 : 254);
            files.emplace_back(type, source, blank, path);
        }

        auto* restore = FromMenu<TfrmDataRestore>("mnuitemDataRestore", "frmDataRestore");
        ASSERT_TRUE(restore);
        for (const auto& [type, source, blank, path] : files) {
            SCOPED_TRACE(type);
            const QByteArray remarkBefore = bus.FindDevice(1, blank)->Remark();
            ASSERT_TRUE(RestoreFromWindow(restore, type, blank, path));
            EXPECT_EQ(restore->probarLoadData->maximum(), 100);
            EXPECT_EQ(restore->lblProgressValue->text(), QStringLiteral("100%"));
            // What the backup does not hold stays as it was.
            EXPECT_EQ(bus.FindDevice(1, blank)->Remark(), remarkBefore);
            const bool eib = type == 1000 || type == 1001;
            ExpectReadsBackEqual(blank, path, 1, eib ? 1 : 2);
        }
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }
};

TEST_F(TConverterBackupFromMenuTest, ConvertersRoundTripFromTheMenuInEnglish)
{
    ShowMainWindow(1);
    ConverterRoundTrip(QStringLiteral("eng"));
}

TEST_F(TConverterBackupFromMenuTest, ConvertersRoundTripFromTheMenuInChinese)
{
    ShowMainWindow(0);
    ConverterRoundTrip(QStringLiteral("chn"));
}

} // namespace

} // namespace test_ConverterBackupFromMenu
