// The backup engine through the program's real UDP way against the simulator on loopback: a 12-channel dimmer
// and a wall panel read into the working tables and backed up, the dimmer's backup equal to the golden dump of
// the same module read in this process.

#include "tests/devices/dimmer/backup/BackupEngineTestSupport.h"
#include "tests/devices/dimmer/editor/QuePowerOnMainFake.h"
#include "tests/support/SimLoopbackSupport.h"
#include "backup/unitDataBackup.h"
#include "backup/zanBackupForms.h"
#include "devices/dimmer/backup/zanBackupSelection.h"
#include "devices/panel/backup/zanPanelUpload.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "devices/panel/zanPanelFamily.h"
#include "devices/panel/protocol/zanPanelReply.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanWorkTable.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "tools/busim/sim/zanSimDimmerZones.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "comm/zanCommunicateWay.h"
#include "comm/zanUDPDatagram.h"
#include "ui/zanFormRegistry.h"

#include <QComboBox>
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
        new TPowerOnMain; // freed in TearDown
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

// The device is listed under its model's name in the language of its search, while the program now runs in the
// other language: the module's replies are kept under another row than the one the window backs up, so the read
// finds no zone and reads none of the chosen scenes. That backup fails and leaves no file, rather than saying it
// succeeded with the device row alone.
TEST_F(TBackupEngineOnBusTest, ABackupThatReadNoneOfTheChosenScenesFailsWithoutFile)
{
    PresetSimZones(*bus.FindDevice(1, Dimmer), {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    ASSERT_TRUE(SetSceneChosen(FindOrAddBackupDevice(1, Dimmer, 7), 1, 2, true));
    OpenLanguageFile(0);
    ASSERT_NE(GetModelFrmDeviceType(7), QStringLiteral("Dimmer 12ch")) << "the name the search stored";
    RegisterBackupForms();
    auto* window = qobject_cast<TfrmDataBackup*>(OpenOrCreateForm(QStringLiteral("frmDataBackup")));
    ASSERT_TRUE(window);
    window->show();
    window->cboDeviceArea->setCurrentIndex(window->cboDeviceArea->findData(1));
    emit window->cboDeviceArea->activated(window->cboDeviceArea->currentIndex());
    window->cboDevice->setCurrentIndex(0);
    emit window->cboDevice->activated(0);
    const QString path = folder.filePath(QStringLiteral("listed.db"));
    window->SetBackupPath(path);
    TestMessages().Clear();
    window->bitbtnBackup->click();
    ASSERT_TRUE(bus.PayloadsOf(0x0000).empty()) << "no scene is read: the case this test is about";
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmDataBackup", "00042")});
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace

} // namespace test_BackupEngineOnBus
