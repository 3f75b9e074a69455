// The INI backups from the main window's menu, through the program's real UDP way against the simulator on
// loopback, in both languages, as an installer makes them: a configured 96-channel module backed up from the
// backup window into an INI file (never a database copy) and restored from the restore window into a blank
// module, which then keeps what the first one kept and nothing else; a GPRS module and a logic controller's range
// of logic numbers backed up and restored into blank devices, which then read back equal; a device's memory backed
// up from the memory page and restored into another device of the same type; the memory page's file check; a 1104's
// logic numbers up to 24 without blocks, and a block driving a group past its 300 refused, in both languages.

#include "tests/backup/BackupFromMenuTestSupport.h"
#include "tests/endtoend/backup/IniBackupTestSupport.h"
#include "tests/endtoend/backup/RoundTripTestSupport.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/zanLogicFamily.h"
#include "devices/security/zanSecurityFamily.h"
#include "foundation/state/zanLanguageState.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "ui/forms/zanFormRegistry.h"

#include <QAction>
#include <QLineEdit>
#include <QProgressBar>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace test_IniBackupFromMenu {

namespace {

constexpr quint8 Logic1104 = 76;
constexpr quint8 BlankLogic1104 = 77;

class TIniBackupFromMenuTest : public TBackupFromMenuTest {
protected:
    void SetUp() override
    {
        TBackupFromMenuTest::SetUp();
        RegisterDimmerFamily();
        RegisterSecurityFamily();
        RegisterLogicFamily();
        RegisterSimDimmerKinds();
        RegisterSimMemoryKinds();
        RegisterSimGprsKinds();
        RegisterSimLogicKinds();
        for (const auto& [id, type] : {std::pair<quint8, quint16>{Cabinet851, 851}, {Blank851, 851}, {Memory7, 7},
                                       {BlankMemory7, 7}, {Gprs, SimGprsType}, {BlankGprs, SimGprsType},
                                       {Logic1106, 1106}, {BlankLogic1106, 1106}, {Logic1104, 1104},
                                       {BlankLogic1104, 1104}}) {
            AddListedDevice(id, type);
        }
        SetSimMemoryBytes(*bus.FindDevice(1, BlankMemory7), 1, QByteArray(1000, char(0)));
        SetSimMemoryBytes(*bus.FindDevice(1, BlankMemory7), 2, QByteArray(128, char(0)));
        ASSERT_NO_FATAL_FAILURE(StartBus());
    }

    QByteArray Stored(quint8 id, const char* slot, int key)
    {
        const auto& memory = bus.FindDevice(1, id)->Memory;
        const auto found = memory.find(QByteArray(slot) + char(key));
        return found == memory.end() ? QByteArray() : found->second;
    }

    // A module's kept item as a blank module answers it: a remark never written reads as blanks.
    QByteArray Answered(quint8 id, const char* slot, int key)
    {
        const QByteArray stored = Stored(id, slot, key);
        return stored.isEmpty() && QByteArray(slot).contains("remark") ? QByteArray(20, ' ') : stored;
    }

    // A device on one of the memory pages' lists: its kind, then its item.
    static void ChooseOnMemoryPage(QComboBox* kinds, QComboBox* devices, int area, quint8 id)
    {
        kinds->setCurrentIndex(kinds->findData(area));
        ASSERT_GE(kinds->currentIndex(), 0);
        emit kinds->activated(kinds->currentIndex());
        for (int i = 0; i < devices->count(); ++i)
            if (devices->itemText(i).startsWith(QStringLiteral("1-%1-").arg(id))) {
                devices->setCurrentIndex(i);
                emit devices->activated(i);
                return;
            }
        ADD_FAILURE() << "device not listed: " << int(id);
    }

    void CabinetRoundTrip(const QString& tag)
    {
        ConfigureCabinet851(Cabinet851);
        const QString path = folder.filePath(QStringLiteral("cabinet-%1.ini").arg(tag));
        auto* backup = FromMenu<TfrmDataBackup>("mnuitemDataBackup", "frmDataBackup");
        ASSERT_TRUE(backup);
        ASSERT_TRUE(BackUpFromWindow(backup, 851, Cabinet851, path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith("[ChannelsRemark]")) << "an INI file, not a database copy";
        const QByteArray remarkBefore = bus.FindDevice(1, Blank851)->Remark();

        auto* restore = FromMenu<TfrmDataRestore>("mnuitemDataRestore", "frmDataRestore");
        ASSERT_TRUE(restore);
        ASSERT_TRUE(RestoreFromWindow(restore, 851, Blank851, path));
        EXPECT_EQ(restore->lblProgressValue->text(), QStringLiteral("100%"));
        for (int channel = 1; channel <= 48; ++channel)
            EXPECT_EQ(Answered(Blank851, "chnremark", channel), Answered(Cabinet851, "chnremark", channel)) << channel;
        for (int group = 0; group < 48; ++group) {
            EXPECT_EQ(Stored(Blank851, "group", group),
                      Stored(Cabinet851, "group", group).isEmpty() ? QByteArray(100, char(0)) : Stored(Cabinet851, "group", group))
                << group;
            EXPECT_EQ(Answered(Blank851, "groupremark", group), Answered(Cabinet851, "groupremark", group)) << group;
        }
        // What the backup does not hold stays as it was.
        EXPECT_EQ(bus.FindDevice(1, Blank851)->Remark(), remarkBefore);
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }

    // The blank device backed up again by the engine holds what the window's backup of the configured one held.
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

    void GprsAndLogicRoundTrip(const QString& tag)
    {
        ConfigureGprsModule(Gprs);
        ConfigureLogicController(Logic1106, 1106);
        auto* backup = FromMenu<TfrmDataBackup>("mnuitemDataBackup", "frmDataBackup");
        ASSERT_TRUE(backup);
        const QString gprs = folder.filePath(QStringLiteral("gprs-%1.ini").arg(tag));
        ASSERT_TRUE(BackUpFromWindow(backup, 33, Gprs, gprs));
        EXPECT_EQ(backup->probarLoadData->maximum(), 100) << "the bar counted the 171 requests for that run only";
        EXPECT_EQ(backup->lblProgressValue->text(), QStringLiteral("100%"));

        // The logic numbers come from the range edits: both must be filled, each one of the 12 the 1106 keeps.
        const QString logic = folder.filePath(QStringLiteral("logic-%1.ini").arg(tag));
        ChooseDeviceIn(backup, 1106, Logic1106);
        ASSERT_TRUE(backup->editFrmObject->isVisibleTo(backup));
        backup->editFrmObject->clear();
        backup->editToObject->clear();
        QTest::keyClicks(backup->editFrmObject, QStringLiteral("2"));
        backup->SetBackupPath(logic);
        TestMessages().Clear();
        const std::size_t framesBefore = bus.PayloadsOf(0xF112).size();
        backup->bitbtnBackup->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("other", "00421").replace(QLatin1Char('%'), QStringLiteral("12"))});
        EXPECT_EQ(bus.PayloadsOf(0xF112).size(), framesBefore);
        QTest::keyClicks(backup->editToObject, QStringLiteral("3"));
        ASSERT_TRUE(BackUpFromWindow(backup, 1106, Logic1106, logic));
        EXPECT_EQ(TProfileIni(logic).ReadString("LogicModule", "ToNo"), "3");

        auto* restore = FromMenu<TfrmDataRestore>("mnuitemDataRestore", "frmDataRestore");
        ASSERT_TRUE(restore);
        ASSERT_TRUE(RestoreFromWindow(restore, 33, BlankGprs, gprs));
        EXPECT_EQ(restore->probarLoadData->maximum(), 100);
        EXPECT_EQ(restore->lblProgressValue->text(), QStringLiteral("100%"));
        ASSERT_TRUE(RestoreFromWindow(restore, 1106, BlankLogic1106, logic));
        ExpectReadsBackEqual(BlankGprs, gprs, 1, 1);
        ExpectReadsBackEqual(BlankLogic1106, logic, 2, 3);
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }

    // A 1104's logic numbers 16 to 24 keep a remark but no block: the range edits take them up to 24 (not 25),
    // their backup restores into a blank 1104, which then holds number 24's remark and no block; a file whose block
    // drives group 301 is refused naming section, key and field, nothing sent.
    void LogicNumbersWithoutBlocks(const QString& tag)
    {
        CurSubNetID = 1;
        CurDeviceID = Logic1104;
        ASSERT_TRUE(ModifyLogicNORemark(1, Logic1104, 24, QStringLiteral("Night")));
        auto* backup = FromMenu<TfrmDataBackup>("mnuitemDataBackup", "frmDataBackup");
        ASSERT_TRUE(backup);
        const QString logic = folder.filePath(QStringLiteral("logic1104-%1.ini").arg(tag));
        ChooseDeviceIn(backup, 1104, Logic1104);
        backup->editFrmObject->clear();
        backup->editToObject->clear();
        QTest::keyClicks(backup->editFrmObject, QStringLiteral("16"));
        QTest::keyClicks(backup->editToObject, QStringLiteral("25"));
        backup->SetBackupPath(logic);
        TestMessages().Clear();
        const std::size_t framesBefore = bus.PayloadsOf(0xF112).size();
        backup->bitbtnBackup->click();
        EXPECT_EQ(TestMessages().Messages,
                  QStringList{GetLanguageText("other", "00421").replace(QLatin1Char('%'), QStringLiteral("24"))});
        EXPECT_EQ(bus.PayloadsOf(0xF112).size(), framesBefore);
        backup->editToObject->clear();
        QTest::keyClicks(backup->editToObject, QStringLiteral("24"));
        ASSERT_TRUE(BackUpFromWindow(backup, 1104, Logic1104, logic));

        auto* restore = FromMenu<TfrmDataRestore>("mnuitemDataRestore", "frmDataRestore");
        ASSERT_TRUE(restore);
        ASSERT_TRUE(RestoreFromWindow(restore, 1104, BlankLogic1104, logic));
        CurSubNetID = 1;
        CurDeviceID = BlankLogic1104;
        LogicReplyText.clear();
        ASSERT_TRUE(zanReadLogicNORemark(1, BlankLogic1104, 24, 1104));
        EXPECT_EQ(LogicReplyText.trimmed(), QStringLiteral("Night"));
        ASSERT_TRUE(zanReadLogicTableTotalSize(1, BlankLogic1104, 24));
        EXPECT_EQ(LogicTablePartCount, 0);

        // Logic number 16 given a block, whose content names group 301.
        TProfileIni file(logic);
        QStringList content;
        for (int i = 0; i < 54; ++i)
            content << QString::number(i == 1 ? 16 : i == 2 ? 1 : i == 14 ? 45 : i == 13 ? 1 : 0);
        ASSERT_TRUE(file.WriteString(QStringLiteral("Logic16"), QStringLiteral("TotalTables"),
                                     QStringLiteral("1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,")));
        ASSERT_TRUE(file.WriteString(QStringLiteral("Logic16Table1"), QStringLiteral("Content"),
                                     content.join(QLatin1Char(',')) + QLatin1Char(',')));
        ASSERT_TRUE(file.WriteString(QStringLiteral("Logic16Table1"), QStringLiteral("Remark"), QStringLiteral("Late")));
        restore->SetSourcePath(logic);
        ChooseDeviceIn(restore, 1104, BlankLogic1104);
        TestMessages().Clear();
        TestMessages().Answers = {true};
        const std::size_t writesBefore = bus.PayloadsOf(0xF116).size();
        restore->bitbtnRestore->click();
        const QString shown = TestMessages().Messages.join('\n');
        EXPECT_TRUE(shown.contains(QStringLiteral("Logic16Table1")) && shown.contains(QStringLiteral("Content"))
                    && shown.contains(QStringLiteral("Group1")) && shown.contains(QStringLiteral("300")))
            << shown.toStdString();
        EXPECT_EQ(bus.PayloadsOf(0xF116).size(), writesBefore);
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }

    void MemoryRoundTrip(const QString& tag)
    {
        const QString path = folder.filePath(QStringLiteral("memory-%1.ini").arg(tag));
        auto* backup = FromMenu<TfrmDataBackup>("mnuitemDataBackup", "frmDataBackup");
        ASSERT_TRUE(backup);
        backup->pageBackup->setCurrentWidget(backup->tabCPUbackup);
        // The page's path before a file is chosen is no file name.
        TestMessages().Clear();
        ChooseOnMemoryPage(backup->cboModulesType, backup->cboModuleName, 1, Memory7);
        QTest::mouseClick(backup->bibtnCPUStart, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmDataBackup", "00037")});
        EXPECT_EQ(bus.PayloadsOf(0xFA6F).size(), 0u);

        backup->SetMemoryBackupPath(path);
        TestMessages().Clear();
        QTest::mouseClick(backup->bibtnCPUStart, Qt::LeftButton);
        ASSERT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmDataBackup", "00041")});
        EXPECT_EQ(TProfileIni(path).ReadString("CPU1", "Datas16").count(','), 5 + 40);

        auto* restore = FromMenu<TfrmDataRestore>("mnuitemDataRestore", "frmDataRestore");
        ASSERT_TRUE(restore);
        restore->pageResotre->setCurrentWidget(restore->tabRestoreCPU);
        ChooseOnMemoryPage(restore->cboDeviceTypeCPU, restore->cboDeviceCPU, 1, BlankMemory7);
        restore->SetMemorySourcePath(path);
        TestMessages().Clear();
        TestMessages().Answers = {true};
        QTest::mouseClick(restore->BitBtnCPUStart, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("frmDataRestore", "00034")});
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmDataRestore", "00044")});
        for (int range : {1, 2})
            EXPECT_EQ(SimMemoryBytes(*bus.FindDevice(1, BlankMemory7), range),
                      SimMemoryBytes(*bus.FindDevice(1, Memory7), range));
        EXPECT_FALSE(SimMemoryInWriteMode(*bus.FindDevice(1, BlankMemory7)));
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }
};

TEST_F(TIniBackupFromMenuTest, CabinetAndMemoryRoundTripFromTheMenuInEnglish)
{
    ShowMainWindow(1);
    CabinetRoundTrip(QStringLiteral("eng"));
    MemoryRoundTrip(QStringLiteral("eng"));
}

TEST_F(TIniBackupFromMenuTest, GprsAndLogicRoundTripFromTheMenuInEnglish)
{
    ShowMainWindow(1);
    GprsAndLogicRoundTrip(QStringLiteral("eng"));
}

TEST_F(TIniBackupFromMenuTest, GprsAndLogicRoundTripFromTheMenuInChinese)
{
    ShowMainWindow(0);
    GprsAndLogicRoundTrip(QStringLiteral("chn"));
}

TEST_F(TIniBackupFromMenuTest, LogicNumbersWithoutBlocksFromTheMenuInBothLanguages)
{
    ShowMainWindow(1);
    LogicNumbersWithoutBlocks(QStringLiteral("eng"));
    ShowMainWindow(0);
    LogicNumbersWithoutBlocks(QStringLiteral("chn"));
}

TEST_F(TIniBackupFromMenuTest, CabinetAndMemoryRoundTripFromTheMenuInChinese)
{
    ShowMainWindow(0);
    CabinetRoundTrip(QStringLiteral("chn"));
    MemoryRoundTrip(QStringLiteral("chn"));
}

} // namespace

} // namespace test_IniBackupFromMenu
