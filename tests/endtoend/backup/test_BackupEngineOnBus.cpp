// The backup engine through the program's real UDP way against the simulator on loopback: a 12-channel dimmer
// and a wall panel read into the working tables and backed up, the dimmer's backup equal to the golden dump of
// the same module read in this process.

#include "tests/devices/dimmer/backup/BackupEngineTestSupport.h"
#include "tests/support/SimLoopbackSupport.h"
#include "backup/unitDataBackup.h"
#include "backup/zanBackupForms.h"
#include "devices/dimmer/backup/zanBackupSelection.h"
#include "devices/panel/backup/zanPanelUpload.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "devices/dimmer/pages/unitQueControl.h"
#include "devices/dimmer/pages/unitQueScenePage.h"
#include "devices/dimmer/pages/unitQueZonePage.h"
#include "devices/panel/zanPanelFamily.h"
#include "devices/panel/protocol/zanPanelReply.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "tools/busim/sim/zanSimDimmerZones.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanUDPDatagram.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/forms/zanFormRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

namespace test_BackupEngineOnBus {

namespace {

constexpr quint8 Dimmer = 10; // type 7, the first device listed: DIndex 1 as in the golden dump
constexpr quint8 Panel = 40;  // 8-key panel 172

class TBackupEngineOnBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        OpenLanguageFile(1);
        RegisterDimmerFamily();
        RegisterPanelFamily();
        RegisterSimDimmerKinds();
        RegisterSimPanelKinds();
        bus.AddDevice(1, Dimmer, 7);
        SaveSearchedDevice(1, Dimmer, 7, 0, 0, false, QString(), true);
        bus.AddDevice(1, Panel, 172, QByteArrayLiteral("panel"));
        SaveSearchedDevice(1, Panel, 172, 0, 0, false, QString(), true);
        ASSERT_TRUE(simulator.Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        for (QWidget* window : OpenForms())
            delete window;
        PanelReplyStores() = {};
        TestMessages().Clear();
        TSimLoopbackTest::TearDown();
    }
    static TBackupDevice DeviceOf(quint8 id, quint16 type)
    {
        QSqlQuery query(PublicConnection);
        EXPECT_TRUE(RunStatement(query, QStringLiteral("select DIndex from tmpDevice where DeviceID=?"), {id}));
        EXPECT_TRUE(query.next());
        return MakeBackupDevice(1, id, type, GetDeviceAreaFrmDeviceType(type), query.value(0).toString());
    }
    QString BackupDump(const TBackupDevice& device)
    {
        const QString path = folder.filePath(QStringLiteral("%1.db").arg(device.DeviceID));
        QString error;
        EXPECT_TRUE(BackUpDevice(device.DIndex, device.DeviceArea, path, &error)) << error.toStdString();
        return DumpBackupFile(path);
    }

    TSimBus bus;
    TSimUdpLink simulator{bus, BusUDPPort};
    QTemporaryDir folder;
};

TEST_F(TBackupEngineOnBusTest, DimmerAndPanelAreReadOverUDPIntoTheirBackups)
{
    ConfigureTwelveChannels(Dimmer);
    const int key = FindOrAddBackupDevice(1, Dimmer, 7);
    ASSERT_TRUE(SetSceneChosen(key, 1, 2, true));
    ASSERT_TRUE(SetSceneChosen(key, 1, 5, true));
    const TBackupDevice dimmer = DeviceOf(Dimmer, 7);
    ASSERT_TRUE(ReadModuleForBackup(dimmer, true));
    ExpectEngineGolden(BackupDump(dimmer), "dimmer7");

    const TBackupDevice panel = DeviceOf(Panel, 172);
    ASSERT_TRUE(BackupPanel(panel));
    const QString dump = BackupDump(panel);
    EXPECT_EQ(dump.count(QStringLiteral("KeyModeID=")), 8);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

TEST_F(TBackupEngineOnBusTest, BackupWindowBacksUpTheDimmerOverUDPInBothLanguages)
{
    ConfigureTwelveChannels(Dimmer);
    const int key = FindOrAddBackupDevice(1, Dimmer, 7);
    ASSERT_TRUE(SetSceneChosen(key, 1, 2, true));
    ASSERT_TRUE(SetSceneChosen(key, 1, 5, true));
    RegisterBackupForms();
    for (quint8 language : {quint8(1), quint8(0)}) {
        SCOPED_TRACE(language);
        OpenLanguageFile(language);
        // The on-line list names a device's model in the language of its search.
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set Model=? where DeviceID=?"), {GetModelFrmDeviceType(7), Dimmer}));
        TestMessages().Clear();
        auto* window = qobject_cast<TfrmDataBackup*>(OpenOrCreateForm(QStringLiteral("frmDataBackup")));
        ASSERT_TRUE(window);
        window->show();
        window->cboDeviceArea->setCurrentIndex(window->cboDeviceArea->findData(1));
        emit window->cboDeviceArea->activated(window->cboDeviceArea->currentIndex());
        window->cboDevice->setCurrentIndex(0);
        emit window->cboDevice->activated(0);
        const QString path = folder.filePath(QStringLiteral("window%1.db").arg(language));
        window->SetBackupPath(path);
        window->bitbtnBackup->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmDataBackup", "00041")});
        EXPECT_EQ(window->lblProgressValue->text(), "100%");
        // The same rows as the engine's golden dump, with the remark the window reads first.
        // Model and sequence state notes are written in the language of the run.
        const auto neutral = [](QString dump) {
            return dump.replace(QRegularExpression(QStringLiteral("(Model|SeriesStatusNote)='[^']*'")), QStringLiteral("\\1=*"));
        };
        EXPECT_EQ(neutral(DumpBackupFile(path)).toStdString(),
                  neutral(QString::fromUtf8(ReadWholeFile(BackupTestFile("golden/engine-window-dimmer7.txt")))).toStdString());
        delete window; // a new window in the other language
    }
}

// The dimmer as a project may list it while the program runs in Chinese: under its model's English name (the
// language of its search), and maybe also under the Chinese name of a second search. The editor and the backup
// window work on the row the installer chose; the module's answers must be kept under that row.
struct TListedDimmer {
    const char* Name;
    bool ChineseRowToo;   // a second row at the address, under the Chinese model name
    bool ChooseChinese;   // the editor and the backup window work on that second row
};

class TListedDimmerBackupTest : public TBackupEngineOnBusTest, public ::testing::WithParamInterface<TListedDimmer> {
protected:
    void SetUp() override
    {
        TBackupEngineOnBusTest::SetUp();
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        RegisterBackupForms();
        ConfigureTwelveChannels(Dimmer);   // zone 1: channels 1-4 "Room A", scene 2 "Reading" at 5, 10, 15, 20
        english = GetModelFrmDeviceType(7);
        OpenLanguageFile(0);
        chinese = GetModelFrmDeviceType(7);
        ASSERT_NE(chinese, english) << "the two languages name the model apart";
        if (GetParam().ChineseRowToo)
            SaveSearchedDevice(1, Dimmer, 7, 0, 0, false, QString(), true);
        model = GetParam().ChooseChinese ? chinese : english;
        row = Rows("select DIndex from tmpDevice where DeviceID=? and Model=?", {Dimmer, model}).value(0);
        ASSERT_FALSE(row.isEmpty());
        rowsBefore = DimmerRows();
    }
    static QStringList Rows(const char* sql, const TSqlParams& params)
    {
        QStringList values;
        QSqlQuery query(PublicConnection);
        EXPECT_TRUE(RunStatement(query, QString::fromLatin1(sql), params));
        while (query.next())
            values << query.value(0).toString();
        return values;
    }
    static QStringList DimmerRows()
    {
        return Rows("select DIndex || ':' || Model from tmpDevice where DeviceID=? order by DIndex", {Dimmer});
    }
    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        QStringList cells;
        for (int r = 1; r < grid->RowCount(); ++r)
            cells << grid->Cells(col, r).trimmed();
        return cells;
    }
    // The editor as the on-line list opens it for the chosen row.
    TfrmQueControl* OpenEditor()
    {
        TDeviceToOpen device;
        device.SubNetID = 1;
        device.DeviceID = Dimmer;
        device.DeviceType = 7;
        device.DeviceArea = 1;
        device.Model = model;
        device.DIndex = row;
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return FindFormAs<TfrmQueControl>(QStringLiteral("frmQueControl"));
    }
    static void ExpectZonesShown(TfrmQueControl* editor)
    {
        editor->pageQueControl->setCurrentWidget(editor->tabsheetZone);
        EXPECT_EQ(Column(editor->tabsheetZone->strgrdZoneInZone, 2), (QStringList{"Room A", "Hall"}));
        EXPECT_EQ(Column(editor->tabsheetZone->strgrdZoneInZone, 3), (QStringList{"4", "8"}));
    }
    // Scene 2 of zone 1 on the scene page: its remark and its channels' levels.
    static void ExpectSceneShown(TfrmQueControl* editor)
    {
        TQueScenePage* page = editor->tabsheetQue;
        editor->pageQueControl->setCurrentWidget(page);
        page->editFrmQue->setText("2");
        page->editToQue->setText("2");
        page->cboZoneInQue->setCurrentIndex(page->cboZoneInQue->findText("1-Room A"));
        page->cboZoneInQueClick();
        EXPECT_EQ(Column(page->strgrdQueInQue, 1), QStringList{"2"});
        EXPECT_EQ(Column(page->strgrdQueInQue, 2), QStringList{"Reading"});
        EXPECT_EQ(Column(page->strgrdChnsInQue, 3), (QStringList{"5", "10", "15", "20"}));
    }
    // The backup window backs up the chosen row's entry; the message it gave.
    QStringList BackUpFromWindow(const QString& path)
    {
        auto* window = qobject_cast<TfrmDataBackup*>(OpenOrCreateForm(QStringLiteral("frmDataBackup")));
        EXPECT_TRUE(window);
        if (!window)
            return {};
        window->show();
        window->cboDeviceArea->setCurrentIndex(window->cboDeviceArea->findData(1));
        emit window->cboDeviceArea->activated(window->cboDeviceArea->currentIndex());
        const int entry = window->cboDevice->findText(QStringLiteral("1-%1-%2").arg(Dimmer).arg(model),
                                                      Qt::MatchStartsWith);
        EXPECT_GE(entry, 0);
        window->cboDevice->setCurrentIndex(entry);
        emit window->cboDevice->activated(entry);
        window->SetBackupPath(path);
        TestMessages().Clear();
        window->bitbtnBackup->click();
        return TestMessages().Messages;
    }
    // The lines of the backup dump in the section of `table`.
    static QStringList Section(const QString& dump, const QString& table)
    {
        QStringList lines;
        bool inside = false;
        for (const QString& line : dump.split('\n')) {
            if (line.startsWith('['))
                inside = line == '[' + table + ']';
            else if (inside && !line.isEmpty())
                lines << line;
        }
        return lines;
    }

    QString english, chinese, model, row;
    QStringList rowsBefore;
};

TEST_P(TListedDimmerBackupTest, TheEditorAndTheBackupKeepTheModuleUnderTheChosenRow)
{
    TfrmQueControl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ExpectZonesShown(editor);
    ExpectSceneShown(editor);

    ASSERT_TRUE(SetSceneChosen(FindOrAddBackupDevice(1, Dimmer, 7), 1, 2, true));
    const QString path = folder.filePath(QStringLiteral("chosen.db"));
    EXPECT_EQ(BackUpFromWindow(path), QStringList{GetLanguageText("frmDataBackup", "00041")});
    ASSERT_TRUE(QFileInfo::exists(path));
    const QString dump = DumpBackupFile(path);
    const QStringList device = Section(dump, "tmpDevice");
    ASSERT_EQ(device.size(), 1);
    EXPECT_TRUE(device[0].startsWith(QStringLiteral("DIndex=%1 ").arg(row))) << device[0].toStdString();
    EXPECT_TRUE(device[0].contains(QStringLiteral("Model='%1'").arg(model))) << device[0].toStdString();
    const QStringList zones = Section(dump, "tmpZone");
    ASSERT_EQ(zones.size(), 2) << dump.toStdString();
    EXPECT_TRUE(zones[0].startsWith(QStringLiteral("ZoneIndex=1 DIndex=%1 Remark='Room A'").arg(row)));
    EXPECT_TRUE(zones[1].startsWith(QStringLiteral("ZoneIndex=2 DIndex=%1 Remark='Hall'").arg(row)));
    EXPECT_EQ(Section(dump, "tmpChns").size(), 12);
    // The chosen scene alone, with its levels.
    const QStringList scenes = Section(dump, "tmpQue");
    ASSERT_EQ(scenes.size(), 1) << dump.toStdString();
    EXPECT_TRUE(scenes[0].startsWith(QStringLiteral("QueIndex=2 ZoneIndex=1 DIndex=%1 Remark='Reading'").arg(row)));
    QStringList levels;
    for (const QString& line : Section(dump, "tmpQueBright")) {
        EXPECT_TRUE(line.contains(QStringLiteral(" QueIndex=2 ZoneIndex=1 DIndex=%1 ").arg(row))) << line.toStdString();
        levels << line.section(QStringLiteral("QtyBright="), 1).section(' ', 0, 0);
    }
    EXPECT_EQ(levels, (QStringList{"5", "10", "15", "20"}));

    // The module's answers listed it no second time, and the editor still shows what was read.
    EXPECT_EQ(DimmerRows(), rowsBefore);
    editor->tabsheetZone->cboDeviceInZoneClick();
    ExpectZonesShown(editor);
    ExpectSceneShown(editor);
}

// A chosen scene in a zone the module does not have is read by no backup: that backup fails and leaves no file,
// though the zones were read.
TEST_P(TListedDimmerBackupTest, ABackupOfAChosenSceneOutsideTheZonesFailsWithoutFile)
{
    ASSERT_TRUE(SetSceneChosen(FindOrAddBackupDevice(1, Dimmer, 7), 3, 2, true));
    const QString path = folder.filePath(QStringLiteral("outside.db"));
    EXPECT_EQ(BackUpFromWindow(path), QStringList{GetLanguageText("frmDataBackup", "00042")});
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(Rows("select ZoneIndex from tmpZone where DIndex=? order by ZoneIndex", {row.toInt()}),
              (QStringList{"1", "2"}));
    EXPECT_TRUE(bus.PayloadsOf(0x0000).empty()) << "no scene is read";
    EXPECT_EQ(DimmerRows(), rowsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    ListedAs, TListedDimmerBackupTest,
    ::testing::Values(TListedDimmer{"OneRowUnderTheOtherLanguage", false, false},
                      TListedDimmer{"TwoRowsTheOtherLanguagesChosen", true, false},
                      TListedDimmer{"TwoRowsThisLanguagesChosen", true, true}),
    [](const ::testing::TestParamInfo<TListedDimmer>& info) { return std::string(info.param.Name); });

} // namespace

} // namespace test_BackupEngineOnBus
