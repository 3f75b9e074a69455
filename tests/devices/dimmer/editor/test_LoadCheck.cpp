// The 6-, 12- and 24-channel load monitors against simulated load-monitoring relays on the fake clock: the
// module list, the refresh and what it shows, the interval and its pacing, the load test and closing.
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanUserState.h"
#include "tests/devices/dimmer/editor/LoadCheckTestSupport.h"
#include "devices/dimmer/load/unitRecQueLoad.h"
#include "devices/dimmer/protocol/unitRecUDPconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/zanDimmerState.h"

#include <QColor>

namespace test_LoadCheck {

namespace {

// Runs the three load monitors against simulated relays whose state each test presets with
// SetSimLoadState. OpenMonitor opens the window for a channel count, Choose picks a module, and
// Execute on the window's check thread performs one refresh at once, so no test waits in real
// time. Refresh, load test and closing meet in a stop flag that ends a wait early, which is why
// several tests close the window from a clock callback in the middle of a request. Windows are
// deleted and the request list is cleared between cases, because Sent counts from the last
// clearing.
class LoadCheckWindow : public TLoadCheckTest {};

TEST_F(LoadCheckWindow, EachMonitorListsTheModulesOfItsChannelCountAndShowsTheChosenOne)
{
    struct TCase {
        int Channels;
        quint8 Module;
        QStringList Listed;
        quint16 InfoContext;
        const char* CaptionKey;
        const char* RealTimeOfLast;   // the last channel's current (N x 0.5 A) at its phase's voltage
    };
    const TCase cases[] = {
        {6, Relay6, {DeviceText(Relay6)}, 106, "00000", "0.0"},
        {12, Relay12, {DeviceText(Relay12), DeviceText(Dimmer12Ch)}, 102, "00020", "1.2"},
        {24, Relay24, {DeviceText(Relay24)}, 104, "00021", "2.4"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Channels);
        TSimLoadState state = SimLoadState(*bus.FindDevice(1, test.Module));
        state.Volts = {230, 0, 200};
        state.Currents[0] = 25;   // 2.5 A on phase A: 0.575 kW
        state.Powers[1] = 255;
        // Bit 0 is channel 1, so only relay 2 is on, while the load mask in the next line clears
        // channel 1 alone.
        state.Relays = 0b10;
        state.Loads = ~1u;
        // The state was fetched as a copy; changes reach the simulated module only when it is set
        // again.
        SetSimLoadState(*bus.FindDevice(1, test.Module), state);

        TfrmLoadCheck* window = OpenMonitor(test.Channels);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), Text("frm6ChnsLoadCheck", test.CaptionKey));
        EXPECT_EQ(Items(window->cboDevice), test.Listed);
        EXPECT_TRUE(window->cboDevice->currentText().isEmpty()) << "no module is chosen before the user picks one";
        // Running the refresh by hand rather than by the timer shows that it holds back by itself
        // when no module is chosen.
        window->AutoCheckThread()->Execute();
        EXPECT_EQ(Sent(0xE025), 0) << "nothing is read without a module";

        Choose(window, test.Module);
        window->AutoCheckThread()->Execute();
        ASSERT_EQ(Sent(0xE025), 1);
        ASSERT_EQ(Sent(0xE027), 1);
        EXPECT_EQ(CurContextCode, test.InfoContext);
        EXPECT_EQ(window->ChannelValue(TLoadValue::Power, 1), "0.3");
        // Power arrives in tenths: 255 is shown as 25.5.
        EXPECT_EQ(window->ChannelValue(TLoadValue::Power, 2), "25.5");
        EXPECT_EQ(window->ChannelValue(TLoadValue::Current, 1), "2.5");
        // Channel 2 has its preset 1.0 A. Currents drop a trailing zero, whereas the calculated
        // real-time power keeps one decimal, as in "0.0".
        EXPECT_EQ(window->ChannelValue(TLoadValue::Current, 2), "1");
        EXPECT_EQ(window->PhaseVolts(1), "230");
        EXPECT_EQ(window->PhaseVolts(2), "0");
        // Calculated from current and phase voltage: 2.5 A x 230 V = 575 W, rounded to 0.6 kW. It
        // differs from the 0.3 that the module reports as power.
        EXPECT_EQ(window->ChannelValue(TLoadValue::RealTimePower, 1), "0.6");
        EXPECT_EQ(window->ChannelValue(TLoadValue::RealTimePower, test.Channels), test.RealTimeOfLast)
            << "the last channel is on phase B (6 channels) or C";
        EXPECT_EQ(window->ChannelValue(TLoadValue::Relay, 1), "OFF");
        EXPECT_EQ(window->ChannelValue(TLoadValue::Relay, 2), "ON");
        EXPECT_EQ(window->ChannelValue(TLoadValue::Breaker, test.Channels), "ON");
        EXPECT_EQ(window->StateImagePath(1), GetStateIconPath(false));
        EXPECT_EQ(window->StateImagePath(test.Channels), GetStateIconPath(true));
        // The path alone would not show a missing icon file; a non-null pixmap means that the
        // image was loaded.
        EXPECT_FALSE(window->img[1]->pixmap().isNull());
        // Label arrays count from 0 while ChannelValue counts from 1: lblRelay[1] is channel 2,
        // which is ON and therefore blue.
        EXPECT_TRUE(window->lblRelay[1]->styleSheet().contains(QColor(Qt::blue).name()));
        EXPECT_TRUE(window->lblRelay[0]->styleSheet().contains(QColor(Qt::red).name()));
        EXPECT_TRUE(window->lblCarrent[0]->styleSheet().isEmpty());

        // A change of the module shows at the next refresh.
        state.Currents[0] = 40;
        SetSimLoadState(*bus.FindDevice(1, test.Module), state);
        window->AutoCheckThread()->Execute();
        EXPECT_EQ(window->ChannelValue(TLoadValue::Current, 1), "4");

        // Another module (or the same) chosen again: the labels are cleared until it answers.
        emit window->cboDevice->activated(window->cboDevice->currentIndex());
        EXPECT_TRUE(window->ChannelValue(TLoadValue::Current, 1).isEmpty());
        EXPECT_TRUE(window->PhaseVolts(1).isEmpty());
        delete window;
        // The counts of exactly one request per refresh hold for the next case only if the list
        // starts empty.
        bus.Requests.clear();
    }
}

TEST_F(LoadCheckWindow, TwelveChannelBreakersAndAnEmptyPhaseVoltage)
{
    TSimLoadState state = SimLoadState(*bus.FindDevice(1, Relay12));
    // 0x0805 has bits 0, 2 and 11 set, which are the breakers of channels 1, 3 and 12.
    state.Breakers = 0x0805;
    state.Volts = {220, 230, 200};
    SetSimLoadState(*bus.FindDevice(1, Relay12), state);
    TfrmLoadCheck* window = OpenMonitor(12);
    Choose(window, Relay12);
    window->AutoCheckThread()->Execute();
    EXPECT_EQ(Column(window, TLoadValue::Breaker), "ON|OFF|ON|OFF|OFF|OFF|OFF|OFF|OFF|OFF|OFF|ON");
    for (int c : {1, 3, 12})
        EXPECT_TRUE(window->lblMCB[std::size_t(c - 1)]->styleSheet().contains(QColor(Qt::blue).name())) << c;
    EXPECT_TRUE(window->lblMCB[1]->styleSheet().contains(QColor(Qt::red).name()));

    window->SetPhaseVolts(2, QString());
    // Recalculates from the labels without a new read; 102 is the context of the 12-channel
    // monitor. Channels 1-4 use 220 V, so channel 3 gives 1.5 A x 220 V = 330 W, shown as 0.3;
    // channel 9 gives 4.5 A x 200 V = 0.9.
    ShowLoadRealTimePower(102);
    EXPECT_EQ(Column(window, TLoadValue::RealTimePower),
              "0.1|0.2|0.3|0.4|ERROR|ERROR|ERROR|ERROR|0.9|1.0|1.1|1.2")
        << "phase B (channels 5-8) has no voltage; currents 0.5 A to 6 A at 220 V and 200 V";
}

TEST_F(LoadCheckWindow, StatusColours)
{
    EXPECT_EQ(LoadStatusColor("ON"), QColor(Qt::blue));
    EXPECT_EQ(LoadStatusColor("OK"), QColor(Qt::blue));
    EXPECT_EQ(LoadStatusColor("OFF"), QColor(Qt::red));
    EXPECT_EQ(LoadStatusColor("ERROR"), QColor(Qt::red));
    // The match is case-sensitive. Other texts give an invalid colour, which callers can tell
    // apart from blue and red.
    EXPECT_FALSE(LoadStatusColor("on").isValid());
    EXPECT_FALSE(LoadStatusColor("").isValid());
}

TEST_F(LoadCheckWindow, TheChosenIntervalIsStoredAndPacesTheRefresh)
{
    TfrmLoadCheck* window = OpenMonitor(12);
    EXPECT_EQ(window->cboRefleshTime->currentText(), "2");
    EXPECT_EQ(window->RefreshInterval(), 2000);
    Choose(window, Relay12);
    window->cboRefleshTime->setCurrentIndex(window->cboRefleshTime->findText("5"));
    // setCurrentIndex alone does not emit activated, and it is the activated handler that stores
    // the interval.
    emit window->cboRefleshTime->activated(window->cboRefleshTime->currentIndex());
    // Each monitor has a column of its own; the choice made in the 12-channel window leaves the
    // other two at 2.
    EXPECT_EQ(Rows("select Qty6ChnsInterval, Qty12ChnsInterval, Qty24ChnsInterval from defLoadAutoCheckInterval"),
              QStringList{"2|5|2"});
    EXPECT_EQ(window->RefreshInterval(), 5000);

    window->AutoCheckThread()->Execute();
    EXPECT_TRUE(window->AutoCheckThread()->IsRunning());
    EXPECT_EQ(window->AutoCheckThread()->PendingMs(), 5000) << "the next refresh comes 5 s after this one";
    EXPECT_EQ(Sent(0xE025), 1);

    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(IsStop12ChnsLoadCheck);
    EXPECT_FALSE(window->AutoCheckThread()->IsRunning());
    // Called directly, past the stopped timer, to show that the refresh itself sends nothing once
    // the window is closed.
    window->AutoCheckThread()->Execute();
    EXPECT_EQ(Sent(0xE025), 1) << "no refresh after closing";
    delete window;
    // The flag is global and outlives the window object, so it has to be down again before another
    // monitor waits on it.
    EXPECT_FALSE(IsStop12ChnsLoadCheck) << "the flag of a monitor that is gone ends no other monitor's wait";

    window = OpenMonitor(12);
    EXPECT_EQ(window->cboRefleshTime->currentText(), "5") << "the next opening's default";
    EXPECT_EQ(window->RefreshInterval(), 5000);
}

TEST_F(LoadCheckWindow, AnIntervalThatIsNoNumberGivesTwoSecondsAndAUserWithoutTheRightKeepsTheStoredOne)
{
    // The stored value may be any text: "abc" falls back to 2 s, while 7 is used as it stands.
    ASSERT_TRUE(ExecSQL("update defLoadAutoCheckInterval set Qty24ChnsInterval='abc', Qty6ChnsInterval=7"));
    TfrmLoadCheck* window = OpenMonitor(24);
    EXPECT_EQ(window->cboRefleshTime->currentText(), "2");
    EXPECT_EQ(window->RefreshInterval(), 2000);
    TfrmLoadCheck* six = OpenMonitor(6);
    EXPECT_EQ(six->RefreshInterval(), 7000);

    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    six->cboRefleshTime->setCurrentIndex(six->cboRefleshTime->findText("3"));
    emit six->cboRefleshTime->activated(six->cboRefleshTime->currentIndex());
    // The choice counts for the open window even without the right to modify; only the stored
    // default stays at 7.
    EXPECT_EQ(six->RefreshInterval(), 3000);
    EXPECT_EQ(Rows("select Qty6ChnsInterval from defLoadAutoCheckInterval"), QStringList{"7"});
}

TEST_F(LoadCheckWindow, ClosingWhileARefreshWaitsClosesAfterTheRequestReturned)
{
    for (const int channels : {6, 12}) {
        SCOPED_TRACE(channels);
        const quint8 module = channels == 6 ? Relay6 : Relay12;
        bus.FindDevice(1, module)->Silent = true;
        TfrmLoadCheck* window = OpenMonitor(channels);
        Choose(window, module);
        // Starts as true so that the test also fails when the callback never runs.
        bool closedDuringTheWait = true;
        // Fires 100 ms into the wait for the silent module, so the close button is pressed while
        // Execute is still on the stack.
        clock.At(clock.now + 100, [&] {
            window->bitbtnClose->click();
            closedDuringTheWait = !window->isVisible();
        });
        window->AutoCheckThread()->Execute();
        EXPECT_FALSE(closedDuringTheWait);
        EXPECT_FALSE(window->isVisible()) << "closed once the refresh returned";
        EXPECT_EQ(Sent(0xE025), 4) << "the read runs all its tries";
        // 0xE027 normally follows 0xE025 in a refresh; the pending close is noticed between the
        // two.
        EXPECT_EQ(Sent(0xE027), 0) << "nothing is read for a closing window";
        EXPECT_FALSE(window->AutoCheckThread()->IsRunning());
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
        delete window;
        bus.Requests.clear();
    }
}

TEST_F(LoadCheckWindow, TheLoadTestIsEnabledAgainByTheModulesEndReport)
{
    TfrmLoadCheck* window = OpenMonitor(12);
    // No module is chosen yet: the button only gives a message, without asking the question or
    // sending a request.
    window->bitbtnStartLoadTest->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99839")});
    EXPECT_EQ(Sent(0xE029), 0);

    Choose(window, Relay12);
    TestMessages().Answers = {false};
    window->bitbtnStartLoadTest->click();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("frm6ChnsLoadCheck", "00017")});
    EXPECT_EQ(Sent(0xE029), 0) << "No sends nothing";

    TSimLoadState state = SimLoadState(*bus.FindDevice(1, Relay12));
    // Breakers 1 and 2 are on and the load bit of channel 1 is clear. No refresh is run after
    // this, so these values can reach the labels only through the module's own report.
    state.Breakers = 0x0003;
    state.Loads = 0x0FFE;
    SetSimLoadState(*bus.FindDevice(1, Relay12), state);
    TestMessages().Answers = {true};
    window->bitbtnStartLoadTest->click();
    EXPECT_EQ(Sent(0xE029), 1);
    // The button stays disabled after the request was answered, because the test is still running
    // in the module; its end report enables the button again.
    EXPECT_FALSE(window->bitbtnStartLoadTest->isEnabled());
    EXPECT_EQ(window->lblTestStatus->text(), Text("frm6ChnsLoadCheck", "00018"));

    // Runs the fake clock just past two simulated steps, by which time the state report and the
    // end report have both arrived.
    PauseOnWaitClock(2 * SimLoadTestStepMs + 10);
    EXPECT_TRUE(window->bitbtnStartLoadTest->isEnabled());
    EXPECT_EQ(window->lblTestStatus->text(), Text("other", "00056"));
    EXPECT_EQ(Column(window, TLoadValue::Breaker), "ON|ON|OFF|OFF|OFF|OFF|OFF|OFF|OFF|OFF|OFF|OFF")
        << "the module's state report during the test";
    EXPECT_EQ(window->StateImagePath(1), GetStateIconPath(false));
    EXPECT_TRUE(window->lblMCB[0]->styleSheet().contains(QColor(Qt::blue).name()));
    // Still only the message from the first click without a module; the end of the test shows in
    // the label and not in a message box.
    EXPECT_EQ(TestMessages().Messages.size(), 1);
}

TEST_F(LoadCheckWindow, TheEndReportOfAnotherModuleIsIgnored)
{
    TfrmLoadCheck* window = OpenMonitor(12);
    Choose(window, Relay12);
    // Disabled by hand to imitate a running test, so that the end reports can be fed in directly.
    window->bitbtnStartLoadTest->setEnabled(false);
    // Same subnet and same code, but from another device; the 12-channel monitor lists this module
    // too, so the sender has to be compared with the chosen one.
    RecQueReply(DeviceFrame(1, Dimmer12Ch, 7, 0xE031), 0xE031, 0);
    EXPECT_FALSE(window->bitbtnStartLoadTest->isEnabled());
    RecQueReply(DeviceFrame(1, Relay12, 426, 0xE031), 0xE031, 0);
    EXPECT_TRUE(window->bitbtnStartLoadTest->isEnabled());
}

TEST_F(LoadCheckWindow, TheCloseButtonEndsALoadTestsWaitOnlyInTheTwelveAndTwentyFourChannelMonitors)
{
    struct TCase {
        int Channels;
        quint8 Module;
        int Tries;
        QStringList Messages;
    };
    const TCase cases[] = {
        {6, Relay6, 4, {Text("frmMainZanVelmora", "00944")}},
        {12, Relay12, 1, {}},
        {24, Relay24, 1, {}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Channels);
        bus.FindDevice(1, test.Module)->Silent = true;
        TfrmLoadCheck* window = OpenMonitor(test.Channels);
        Choose(window, test.Module);
        TestMessages().Clear();
        TestMessages().Answers = {true};
        // Presses the close button 100 ms into the first wait; the click on the start button below
        // returns only when the request has ended.
        clock.At(clock.now + 100, [&] { window->bitbtnClose->click(); });
        window->bitbtnStartLoadTest->click();
        EXPECT_EQ(Sent(0xE029), test.Tries);
        EXPECT_EQ(TestMessages().Messages, test.Messages);
        // All three are closed in the end; they differ only in how long the request went on.
        EXPECT_FALSE(window->isVisible());
        delete window;
        bus.Requests.clear();
    }
}

TEST_F(LoadCheckWindow, AClosedMonitorDoesNotEndAnotherMonitorsLoadTest)
{
    TfrmLoadCheck* twelve = OpenMonitor(12);
    // Closing raises a stop flag. If it were still up, the 24-channel test below would end after
    // one try, as it does when its own window is closed.
    twelve->close();
    delete twelve;
    bus.FindDevice(1, Relay24)->Silent = true;
    TfrmLoadCheck* window = OpenMonitor(24);
    Choose(window, Relay24);
    TestMessages().Answers = {true};
    window->bitbtnStartLoadTest->click();
    EXPECT_EQ(Sent(0xE029), 4) << "the test waits for its own module";
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "00944")});
}

TEST_F(LoadCheckWindow, AnEmptyListSaysSoWhenItDropsDown)
{
    // Removing the only 24-channel module leaves the combo box empty, and dropping it down then
    // gives a message titled like the window.
    ASSERT_TRUE(ExecSQL("delete from tmpDevice where DeviceID=?", {Relay24}));
    TfrmLoadCheck* window = OpenMonitor(24);
    ASSERT_EQ(window->cboDevice->count(), 0);
    window->cboDevice->showPopup();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frm6ChnsLoadCheck", "00016")});
    EXPECT_EQ(TestMessages().Captions, QStringList{window->windowTitle()});
}

} // namespace

} // namespace test_LoadCheck
