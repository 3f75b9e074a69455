// The load monitors from the main window's menu, against simulated load-monitoring relays over UDP on loopback,
// in Chinese and English: each shows what its module reports, follows a change of the module, runs a load test
// and closes cleanly; a refresh of a module gone silent, stopped by the installer, is the last one.
#include "tests/support/SimLoopbackSupport.h"
#include "tests/mainwindow/StoppedReadSupport.h"
#include "comm/frames/zanFrame.h"
#include "comm/transport/zanCommunicateWay.h"
#include "devices/dimmer/load/unitLoadCheck.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "devices/dimmer/load/zanLoadAutoCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanMainWindowForms.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "tools/busim/sim/zanSimDimmerLoad.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "ui/controls/zanDropDownCombo.h"
#include "ui/forms/zanFormRegistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

namespace test_LoadCheckFromMainMenu {

namespace {

struct TMonitorCase {
    const char* MenuItem;
    int Channels;
    quint8 DeviceID;
    quint16 DeviceType;
};
constexpr TMonitorCase Monitors[] = {
    {"mnuitemStatusCheck6", 6, 80, 424},
    {"mnuitemStatusCheck12", 12, 81, 426},
    {"mnuitemStatusCheck24", 24, 82, 428},
};

// What an installer does in an open monitor: picks the module, watches it, changes nothing, starts a test.
void Drive(TfrmLoadCheck* window, const TMonitorCase& monitor, TSimDevice& module, const TSimLoadState& state)
{
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->Channels(), monitor.Channels);
    EXPECT_EQ(window->windowTitle(), window->Variant().Caption());
    EXPECT_FALSE(window->windowTitle().isEmpty());
    ASSERT_EQ(window->cboDevice->count(), 1);
    window->cboDevice->setCurrentIndex(0);
    emit window->cboDevice->activated(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->PhaseVolts(1).isEmpty(); }, 5000));
    EXPECT_EQ(window->ChannelValue(TLoadValue::Current, 1), "2.5");
    EXPECT_EQ(window->PhaseVolts(3), "229");
    EXPECT_EQ(window->ChannelValue(TLoadValue::RealTimePower, 1), "0.6");
    EXPECT_EQ(window->ChannelValue(TLoadValue::Power, 1), "0.3");
    EXPECT_EQ(window->ChannelValue(TLoadValue::Breaker, monitor.Channels), "ON");

    // The module's current changes: the next refresh shows it.
    TSimLoadState changed = state;
    changed.Currents[0] = 40;
    SetSimLoadState(module, changed);
    window->AutoCheckThread()->Execute();
    EXPECT_EQ(window->ChannelValue(TLoadValue::Current, 1), "4");

    TestMessages().Answers = {true};
    window->bitbtnStartLoadTest->click();
    EXPECT_FALSE(window->bitbtnStartLoadTest->isEnabled());
    if (monitor.Channels == 12) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->bitbtnStartLoadTest->isEnabled(); }, 5000))
            << "the module's end report";
        EXPECT_EQ(window->lblTestStatus->text(), GetLanguageText("other", "00056"));
    } else {
        EXPECT_EQ(window->lblTestStatus->text(), GetLanguageText("frm6ChnsLoadCheck", "00018"));
    }
}

// The installer chooses the monitor's one module: it is read.
void ChooseTheModule(TfrmLoadCheck* window)
{
    window->cboDevice->setCurrentIndex(0);
    emit window->cboDevice->activated(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->PhaseVolts(1).isEmpty(); }, 5000));
}

class LoadCheckFromMainMenu : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        RegisterDimmerFamily();
        RegisterSimDimmerKinds();
        RegisterMainWindowForms();
        for (const TMonitorCase& monitor : Monitors)
            bus.AddDevice(1, monitor.DeviceID, monitor.DeviceType);
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    }
    void TearDown() override
    {
        for (QWidget* window : OpenForms())
            if (window != main.get())
                delete window;
        main.reset();
        ClearDeviceEditors();
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    void ShowMainWindow(quint8 language)
    {
        OpenLanguageFile(language);
        main = std::make_unique<TfrmMainZanVelmora>();
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpDevice")));
        for (const TMonitorCase& monitor : Monitors)
            SaveSearchedDevice(1, monitor.DeviceID, monitor.DeviceType, 0, 0, false, QString(), true);
    }

    // Opens the monitor from the main menu and runs `work` in it as the installer would, then closes it (whatever
    // the checks found, so that the modal window never keeps the test waiting).
    void InMonitor(const TMonitorCase& monitor, const std::function<void(TfrmLoadCheck*)>& work)
    {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* window = FindFormAs<TfrmLoadCheck>(QStringLiteral("frm%1ChnsLoadCheck").arg(monitor.Channels));
            if (!window)
                return;
            driven = true;
            work(window);
            window->bitbtnClose->click();
        });
        main->MenuItem(monitor.MenuItem)->trigger();
        EXPECT_TRUE(driven);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
    std::unique_ptr<TfrmMainZanVelmora> main;
};

TEST_F(LoadCheckFromMainMenu, EachMonitorShowsItsModuleRunsALoadTestAndClosesInBothLanguages)
{
    for (const int language : {0, 1}) {
        ShowMainWindow(quint8(language));
        for (const TMonitorCase& monitor : Monitors) {
            SCOPED_TRACE(QStringLiteral("%1, language %2").arg(monitor.Channels).arg(language).toStdString());
            TSimDevice& module = *bus.FindDevice(1, monitor.DeviceID);
            TSimLoadState state = SimLoadState(module);
            state.Currents[0] = 25;
            state.Volts = {230, 231, 229};
            SetSimLoadState(module, state);

            InMonitor(monitor, [&](TfrmLoadCheck* window) { Drive(window, monitor, module, state); });
            EXPECT_EQ(FindForm(QStringLiteral("frm%1ChnsLoadCheck").arg(monitor.Channels)), nullptr)
                << "the window frees itself when it closes";
            EXPECT_EQ(bus.PayloadsOf(0xE029).size(), 1u);
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
            EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('|').toStdString();
            bus.Requests.clear();
        }
        main.reset();
    }
}

// Each monitor's refresh of its module gone silent, stopped by Esc half a second in or by the notice's Cancel: the
// monitor refreshes no more by itself (its timer fired as the time passing fires it sends nothing), and no box comes,
// until the installer chooses the module again.
TEST_F(LoadCheckFromMainMenu, ARefreshTheInstallerStoppedIsTheLastUntilHeReadsAgain)
{
    TReadStoppingClock clock(quietClock);
    SetReplyWaitClock(&clock);
    ShowMainWindow(1);
    const auto requestsTo = [this](quint8 deviceID) {
        (void)WaitUntilBusQuiet();
        return std::count_if(bus.Requests.begin(), bus.Requests.end(), [deviceID](const QByteArray& frame) {
            return TFrameView(frame).TargetDeviceID() == deviceID;
        });
    };
    for (const TMonitorCase& monitor : Monitors)
        for (const TReadStop stop : {TReadStop::EscBeforeTheNotice, TReadStop::CancelOnTheNotice}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(monitor.Channels).arg(ReadStopName(stop)).toStdString());
            TSimDevice& module = *bus.FindDevice(1, monitor.DeviceID);
            InMonitor(monitor, [&](TfrmLoadCheck* window) {
                ChooseTheModule(window);
                module.Silent = true;
                TestMessages().Clear();
                qint64 atStop = -1;
                clock.Arm(window, stop, [&] { atStop = requestsTo(monitor.DeviceID); });
                window->AutoCheckThread()->Execute();   // the refresh that comes next
                clock.Disarm();
                EXPECT_TRUE(clock.Stopped);
                EXPECT_TRUE(window->isVisible());
                EXPECT_TRUE(LetTheProgramWaitForTheUser());
                EXPECT_GT(FireRunningTimersTwice(window), 0) << "the refresh runs on its timer";
                EXPECT_EQ(requestsTo(monitor.DeviceID), atStop) << "nothing more to the module";
                EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();

                // The installer chooses the module again: it is read again, and refreshed.
                module.Silent = false;
                emit window->cboDevice->activated(0);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !window->PhaseVolts(1).isEmpty(); }, 5000));
                const qint64 reread = requestsTo(monitor.DeviceID);
                FireRunningTimersTwice(window);
                EXPECT_GT(requestsTo(monitor.DeviceID), reread) << "refreshed again";
            });
        }
    SetReplyWaitClock(&quietClock);
}

// Each monitor with its module silent for 40 s of the wait clock (its refresh run as its timer runs it): no box, a
// line that says the module does not answer while it goes on asking it, gone with the module's next answer.
TEST_F(LoadCheckFromMainMenu, ASilentModuleIsSaidOnTheWindowWhileItIsStillAsked)
{
    ShowMainWindow(1);
    for (const TMonitorCase& monitor : Monitors) {
        SCOPED_TRACE(monitor.Channels);
        TSimDevice& module = *bus.FindDevice(1, monitor.DeviceID);
        InMonitor(monitor, [&](TfrmLoadCheck* window) {
            ChooseTheModule(window);
            EXPECT_FALSE(window->lblNoAnswer->isVisible());
            module.Silent = true;
            TestMessages().Clear();
            const std::size_t before = bus.Requests.size();
            for (const qint64 start = quietClock.NowMs(); quietClock.NowMs() - start < 40000;) {
                window->AutoCheckThread()->Execute();
                EXPECT_TRUE(LetTheProgramWaitForTheUser());
            }
            EXPECT_TRUE(WaitUntilBusQuiet());
            EXPECT_GT(bus.Requests.size(), before + 4) << "asked all along";
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
            EXPECT_TRUE(window->lblNoAnswer->isVisible());
            EXPECT_FALSE(window->lblNoAnswer->text().isEmpty());
            module.Silent = false;
            window->AutoCheckThread()->Execute();
            EXPECT_FALSE(window->lblNoAnswer->isVisible()) << "the module answers again";
        });
    }
}

} // namespace

} // namespace test_LoadCheckFromMainMenu
