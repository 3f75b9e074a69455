// The download from the main window's menu, through the program's real UDP way against the simulator on
// loopback, in both languages: a project dimmer and a project relay downloaded into blank simulated modules.

#include "tests/devices/dimmer/backup/ProjectDownloadSupport.h"
#include "tests/support/SimLoopbackSupport.h"
#include "devices/dimmer/backup/unitDBToNet.h"
#include "backup/zanBackupForms.h"
#include "comm/transport/zanCommunicateWay.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanMainWindowForms.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "ui/controls/zanDropDownCombo.h"
#include "ui/forms/zanFormRegistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace test_DBToNetOnBus {

namespace {

// Fixture that runs the whole way from the main window's menu to the memory of the simulated
// modules. SetUp lists both modules, writes the project and starts the simulator before the
// program opens its UDP way. DownloadFromMenu then works the window for the dimmer and the relay,
// and ExpectTheProjectInTheModules compares the bytes that arrived. The window is found by its
// registered name, so the forms must be registered before the menu is used.
class TDBToNetOnBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        ScreenScaleX = ScreenScaleY = 1.0f;
        // The test builds the main window without a login, so it sets the state of a logged-in
        // administrator who may make changes.
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        RegisterMainWindowForms();
        RegisterDimmerFamily();
        RegisterBackupForms();
        RegisterSimDimmerKinds();
        // The modules as the search listed them.
        for (const auto& [deviceID, type] : {std::pair{DownloadDimmer, 7}, std::pair{DownloadRelay, 423}}) {
            // The module goes on the simulated bus here, and the next call enters the same address
            // and type among the searched devices.
            bus.AddDevice(1, deviceID, quint16(type));
            SaveSearchedDevice(1, deviceID, quint16(type), 0, 0, false, QString(), true);
        }
        ProjectOfDimmer();
        ProjectOfRelay();
        ASSERT_TRUE(simulator.Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        // The download writes to modules, so the test must not go on if the program picked an
        // address other than loopback.
        ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    }
    void TearDown() override
    {
        // The main window is left out because the unique_ptr owns it; deleting it here too would
        // free it twice.
        for (QWidget* window : OpenForms())
            if (window != main.get())
                delete window;
        main.reset();
        ClearDeviceEditors();
        TestMessages().Clear();
        TSimLoopbackTest::TearDown();
    }

    void DownloadFromMenu(quint8 language)
    {
        OpenLanguageFile(language);
        LanguageType = language;
        // The window is built after the language is set, so nothing it reads while being built
        // comes from another language.
        main = std::make_unique<TfrmMainZanVelmora>();
        for (const auto& [area, deviceID] : {std::pair{1, DownloadDimmer}, std::pair{6, DownloadRelay}}) {
            SCOPED_TRACE(deviceID);
            main->MenuItem(QStringLiteral("mnuitemDBToNet"))->trigger();
            auto* window = qobject_cast<TfrmDBToNet*>(FindForm(QStringLiteral("frmDBToNet")));
            ASSERT_TRUE(window && window->isVisible());
            window->cboDeviceArea->setCurrentIndex(window->cboDeviceArea->findData(area));
            // QComboBox does not emit activated when code sets the index, so the user's choice of
            // a kind is signalled by hand.
            emit window->cboDeviceArea->activated(window->cboDeviceArea->currentIndex());
            // The closing dash keeps one ID from matching a longer one: "1-6-" does not fit an
            // entry starting with "1-60-".
            window->cboDevice->setCurrentIndex(
                window->cboDevice->findText(QStringLiteral("1-%1-").arg(deviceID), Qt::MatchStartsWith));
            // The answer is queued first, because the click asks the question and returns after
            // the download has ended.
            TestMessages().Answers = {true};
            window->bitbtnDownload->click();
            EXPECT_EQ(window->lblTitle->text(), GetLanguageText("frmDBToNet", "03127"))
                << TestMessages().Messages.join('\n').toStdString();
            window->close();
            // No event loop runs here, so pending deletions are carried out at once. Otherwise
            // FindForm could still meet the closed window in the next round.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }

    QByteArray Stored(quint8 deviceID, const QByteArray& slot)
    {
        const auto& memory = bus.FindDevice(1, deviceID)->Memory;
        const auto found = memory.find(slot);
        return found == memory.end() ? QByteArray("<none>") : found->second;
    }

    void ExpectTheProjectInTheModules()
    {
        // Two zones, then the zone of each of the 12 channels: 1 to 4 in zone 1, 5 to 8 in zone 2,
        // and 9 to 12 in none.
        EXPECT_EQ(Stored(DownloadDimmer, "config"), QByteArray::fromHex("02010101010202020200000000"));
        EXPECT_EQ(Stored(DownloadDimmer, QByteArray("scene") + char(2) + char(1)),
                  QByteArray::fromHex("0005000000000B0C0D0E00000000"));
        EXPECT_EQ(Stored(DownloadDimmer, QByteArray("seqcount") + char(1)), QByteArray::fromHex("05"));
        EXPECT_EQ(Stored(DownloadRelay, "config"), QByteArray::fromHex("0101010101"));
        EXPECT_EQ(Stored(DownloadRelay, QByteArray("scene") + char(1) + char(1)), QByteArray::fromHex("000164006432"));
    }

    TSimBus bus;
    // The simulator works on the bus, so it is declared after it and destroyed before it.
    TSimUdpLink simulator{bus, BusUDPPort};
    std::unique_ptr<TfrmMainZanVelmora> main;
};

TEST_F(TDBToNetOnBusTest, ProjectDimmerAndRelayDownloadedFromTheMenuInEnglish)
{
    DownloadFromMenu(1);
    ExpectTheProjectInTheModules();
}

TEST_F(TDBToNetOnBusTest, ProjectDimmerAndRelayDownloadedFromTheMenuInChinese)
{
    DownloadFromMenu(0);
    ExpectTheProjectInTheModules();
    // The title was compared with the language file's own text; this pins that text to the Chinese
    // sentence.
    EXPECT_EQ(GetLanguageText("frmDBToNet", "03127"), QStringLiteral("已下载成功"));
}

} // namespace

} // namespace test_DBToNetOnBus
