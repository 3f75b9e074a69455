// The load output test window against the simulated 12-channel dimmer on the fake clock: what it opens with,
// the channel's wrap-around, the switching steps (one channel, every channel), a step or switch-off the module
// leaves unanswered, a module off line, the switch-off on closing, the channel remark and the saved values.
#include "tests/devices/dimmer/protocol/DimmerDecoderSupport.h"
#include "tests/support/OpenLayoutAnswers.h"
#include "devices/dimmer/load/unitViewLoadPst.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "ui/forms/zanFormRegistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace test_ViewLoadPst {

namespace {

// Calls the window's handlers directly, with no waiting on its timer, and judges each step from
// two sides: the frames the simulated bus recorded with the levels the module now holds, and the
// texts and picture the window shows. Open() and OpenOn() supply the window, Level() and
// Switches() read the bus side, and Status() builds the status line to expect. The bus record and
// the message list live as long as the test, so a loop that counts frames or messages clears them
// in each round or compares with a count taken before.
class ViewLoadPstWindow : public TDimmerTest {
protected:
    void SetUp() override
    {
        TDimmerTest::SetUp();
        CurUserIsCanModify = true;
        IsLogIn = true;
        // The window's own remark reads go through the dispatcher as in the program.
        SetQueReplyDecoders(&QueDecoders());
    }
    void TearDown() override
    {
        // Windows a test leaves open go first, while the base fixture they were opened under is
        // still up.
        for (QWidget* window : OpenForms())
            delete window;
        TDimmerTest::TearDown();
    }
    static TfrmViewLoadPst* Open()
    {
        // The cast gives null for a form of another class as well as for no form, so callers
        // assert on the pointer before using it.
        auto* window = dynamic_cast<TfrmViewLoadPst*>(CreateRegisteredForm(ViewLoadPstFormName));
        if (window)
            window->show();
        return window;
    }
    // The window set to test that channel of the 12-channel dimmer.
    static TfrmViewLoadPst* OpenOn(quint8 deviceID, int channel)
    {
        // The subnet is fixed at 1. A failed Open() is passed on as null for the caller to assert.
        // Setting the spin box is what moves TestChannel, as the wrap-around test shows.
        TfrmViewLoadPst* window = Open();
        if (!window)
            return nullptr;
        window->SetTestedDevice(1, deviceID);
        window->spineditChns->setValue(channel);
        return window;
    }
    // Takes the level from the simulated 12-channel dimmer itself, not from the window, so it
    // proves that a switch arrived. It does not follow the window to another module.
    int Level(int channel) { return SimChannelLevel(*bus.FindDevice(1, Dimmer12), channel); }
    QByteArrayList Switches() const
    {
        // In send order, one hex text per frame. The first byte is the channel and the second the
        // level: "03 64 00 01" puts channel 3 at 0x64 = 100, "03 00 00 01" puts it at 0.
        QByteArrayList payloads;
        for (const QByteArray& payload : bus.PayloadsOf(0x0031))
            payloads << payload.toHex(' ');
        return payloads;
    }
    QString Status(const char* key, int channel) const
    {
        // Subnet 1 and device 10 are written in, so the result fits only a window opened on the
        // 12-channel dimmer.
        return Text("frmViewLoadPst", key) + "(" + Text("public", "99804") + "1," + Text("public", "99805") + "10,"
               + Text("frmViewLoadPst", "00007") + QString::number(channel) + ")";
    }
};

TEST_F(ViewLoadPstWindow, OpensWithTheStoredAddressAndAnIntervalInSeconds)
{
    {
        TfrmViewLoadPst* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), Text("frmViewLoadPst", "00000"));
        EXPECT_EQ(window->editInterval->text(), "2") << "the shipped row holds 2 s";
        EXPECT_EQ(window->tim->interval(), 2000);
        EXPECT_FALSE(window->IsRunning());
        EXPECT_EQ(window->stxt->text(), Text("frmViewLoadPst", "00014"));
        EXPECT_EQ(window->editSubNetID->text(), "1");
        // Deleted so that the next Open() in this test begins with a new window and the changed
        // row.
        delete window;
    }
    struct TCase {
        int Stored;
        const char* Shown;
    };
    // 61 and 1 lie outside the accepted range and fall back to 2 s; 60 is still accepted and 7 is
    // kept as stored.
    for (const TCase test : {TCase{61, "2"}, TCase{1, "2"}, TCase{60, "60"}, TCase{7, "7"}}) {
        SCOPED_TRACE(test.Stored);
        ASSERT_TRUE(ExecSQL("update tblTestCMDAddr set SubNetIDLoadout=3, DeviceIDLoadout=40, ChnsIDLoadout=9, "
                            "IntervalOfLoadOutput=?",
                            {test.Stored}));
        TfrmViewLoadPst* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->editInterval->text(), test.Shown);
        // The field holds seconds and the timer milliseconds: 60 becomes 60000.
        EXPECT_EQ(window->tim->interval(), QString(test.Shown).toInt() * 1000);
        EXPECT_EQ(window->TestSubNetID, 3);
        EXPECT_EQ(window->TestDeviceID, 40);
        EXPECT_EQ(window->TestChannel, 9);
        delete window;
    }
    // A stored interval out of range is replaced without telling the user.
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(ViewLoadPstWindow, TheChannelWrapsAroundAtBothEnds)
{
    TfrmViewLoadPst* window = Open();
    ASSERT_NE(window, nullptr);
    window->spineditChns->setValue(1);
    // Stepped rather than set, because a QSpinBox wraps only on steps; setValue() would stop at
    // the nearest end.
    window->spineditChns->stepDown();
    EXPECT_EQ(window->spineditChns->value(), 255);
    EXPECT_EQ(window->TestChannel, 255);
    window->spineditChns->stepUp();
    EXPECT_EQ(window->spineditChns->value(), 1);
    EXPECT_EQ(window->TestChannel, 1);
    EXPECT_EQ(window->ChannelText(), "1");
}

TEST_F(ViewLoadPstWindow, StartSwitchesTheChannelOnAndOffAtEveryStep)
{
    TfrmViewLoadPst* window = OpenOn(Dimmer12, 3);
    ASSERT_NE(window, nullptr);
    // The start sends the first switch itself, so the channel is at 100 before any interval has
    // passed.
    window->BitBtn1Click();
    EXPECT_EQ(bus.PayloadsOf(0xF065).size(), 1u) << "the module is asked whether it is on line first";
    EXPECT_TRUE(window->IsRunning());
    EXPECT_EQ(Level(3), 100);
    EXPECT_EQ(window->lblOnOffStatus->text(), "(ON)");
    EXPECT_FALSE(window->imgStatus->pixmap().isNull());
    EXPECT_EQ(window->stxt->text(), Status("00015", 3));

    window->timTimer();   // the interval has passed
    EXPECT_EQ(Level(3), 0);
    EXPECT_EQ(window->lblOnOffStatus->text(), "(OFF)");
    window->timTimer();
    EXPECT_EQ(Level(3), 100);
    // Three frames for the start and two intervals, with no repeats since each was answered: on,
    // off, on.
    EXPECT_EQ(Switches(), QByteArrayList({"03 64 00 01", "03 00 00 01", "03 64 00 01"}));
    EXPECT_EQ(Level(2), 0) << "the other channels stay as they were";
    EXPECT_TRUE(window->IsRunning());

    // Stopped after an "on" step, so that a stop which also switched the channel off would show as
    // level 0.
    window->bitbtStopClick();
    EXPECT_FALSE(window->IsRunning());
    EXPECT_EQ(window->stxt->text(), Status("00018", 3));
    EXPECT_EQ(Level(3), 100) << "a stop leaves the channel as it is";

    // The switch-off works with no test running and has a status text of its own.
    window->bitbtnCloseAllLoadClick();
    EXPECT_EQ(Level(3), 0);
    EXPECT_EQ(window->stxt->text(), Status("00016", 3));
    EXPECT_EQ(window->lblOnOffStatus->text(), "(OFF)");
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(ViewLoadPstWindow, ChannelTwoHundredFiftyFiveSwitchesEveryChannel)
{
    // 255 addresses all channels at once, so the proof is the level of each of the twelve, not a
    // frame per channel.
    TfrmViewLoadPst* window = OpenOn(Dimmer12, 255);
    ASSERT_NE(window, nullptr);
    window->BitBtn1Click();
    for (int channel = 1; channel <= 12; ++channel)
        EXPECT_EQ(Level(channel), 100) << channel;
    window->timTimer();
    for (int channel = 1; channel <= 12; ++channel)
        EXPECT_EQ(Level(channel), 0) << channel;
}

// The next step, or the switch-off button, left unanswered while the test runs.
TEST_F(ViewLoadPstWindow, AnUnansweredSwitchStopsTheTestAndClearsTheStatusPicture)
{
    // Both ways of sending a second switch have to end alike, so they run through the same checks
    // by member pointer.
    const struct {
        const char* Name;
        void (TfrmViewLoadPst::*Switch)();
    } cases[] = {{"step", &TfrmViewLoadPst::timTimer}, {"switch-off", &TfrmViewLoadPst::bitbtnCloseAllLoadClick}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        bus.Requests.clear();
        TestMessages().Clear();
        TfrmViewLoadPst* window = OpenOn(Dimmer12, 3);
        ASSERT_NE(window, nullptr);
        TSimDevice& dimmer = *bus.FindDevice(1, Dimmer12);
        dimmer.Faults.clear();
        // The count starts again in each round. The first round leaves six switches behind it, and
        // with those still counted the second round's start would already go unanswered.
        dimmer.RequestCounts.clear();
        // The first switch, sent by the start, is answered; the second and all its repeats are
        // not.
        dimmer.FailFrom(0x0031, 2);
        window->BitBtn1Click();
        ASSERT_TRUE(window->IsRunning());
        // Makes sure there is a picture, so that finding none afterwards means it was cleared.
        ASSERT_FALSE(window->imgStatus->pixmap().isNull());
        (window->*c.Switch)();
        EXPECT_EQ(bus.PayloadsOf(0x0031).size(), 1u + 5u) << "an unanswered switch is sent five times";
        EXPECT_FALSE(window->IsRunning());
        EXPECT_TRUE(window->imgStatus->pixmap().isNull());
        EXPECT_TRUE(window->lblOnOffStatus->text().isEmpty());
        EXPECT_EQ(window->stxt->text(), Status("00018", 3));
        // One message for the whole failure, not one for each of the five sends.
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmViewLoadPst", "00023")});
        delete window;
    }
}

TEST_F(ViewLoadPstWindow, AModuleOffLineIsNotSwitched)
{
    TfrmViewLoadPst* window = OpenOn(Dimmer12, 3);
    ASSERT_NE(window, nullptr);
    // Replaces the dimmer's address with one at which no module answers.
    window->SetTestedDevice(1, 99);
    window->BitBtn1Click();
    // The on-line question comes before the first switch, and without an answer the start ends
    // there.
    EXPECT_TRUE(bus.PayloadsOf(0x0031).empty());
    EXPECT_FALSE(window->IsRunning());
    // Only the beginning is compared, because Status() would write device 10 where the window
    // shows 99.
    EXPECT_TRUE(window->stxt->text().startsWith(Text("frmViewLoadPst", "00018")));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(ViewLoadPstWindow, AnAddressOutOfRangeSendsNothing)
{
    TfrmViewLoadPst* window = OpenOn(Dimmer12, 3);
    ASSERT_NE(window, nullptr);
    window->editDeviceID->setText("255");
    EXPECT_EQ(window->editDeviceID->text(), "1") << "a device ID above 254 becomes 1";
    TestMessages().Clear();
    // With the signals blocked, the window's handling of edited text does not see "N/A", so the
    // two buttons have to turn the address down themselves.
    window->editSubNetID->blockSignals(true);
    window->editSubNetID->setText("N/A");
    window->editSubNetID->blockSignals(false);
    window->BitBtn1Click();
    window->bitbtnCloseAllLoadClick();
    EXPECT_TRUE(bus.PayloadsOf(0x0031).empty());
    // Not even the on-line question goes out, so the address is checked before it.
    EXPECT_TRUE(bus.PayloadsOf(0xF065).empty());
}

TEST_F(ViewLoadPstWindow, ClosingSwitchesTheLastAddressOffOnceAndSilently)
{
    // The relay leaves the closing switch-off unanswered.
    for (const quint8 module : {quint8(Dimmer12), quint8(Relay4)}) {
        SCOPED_TRACE(module);
        const bool answered = module == Dimmer12;
        bus.Requests.clear();
        TfrmViewLoadPst* window = OpenOn(module, 3);
        ASSERT_NE(window, nullptr);
        window->BitBtn1Click();
        TSimDevice& device = *bus.FindDevice(1, module);
        ASSERT_EQ(SimChannelLevel(device, 3), 100);
        // The start's switch is the module's first and is answered; the one sent on closing is its
        // second.
        if (!answered)
            device.FailFrom(0x0031, 2);
        TestMessages().Clear();
        EXPECT_TRUE(window->close());
        // One "off" for both modules: on closing an unanswered switch is not repeated, unlike the
        // five sends during a running test.
        EXPECT_EQ(Switches(), QByteArrayList({"03 64 00 01", "03 00 00 01"}));
        // The simulated relay does not carry out a request it leaves unanswered, so its channel
        // stays at 100.
        EXPECT_EQ(SimChannelLevel(device, 3), answered ? 0 : 100);
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
        // The closed window is deleted through a deferred delete event. No event loop runs here to
        // deliver it, so it is sent by hand before the form is looked up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(IsFormOpen(ViewLoadPstFormName));
    }
}

TEST_F(ViewLoadPstWindow, ReadsAndWritesTheChannelRemark)
{
    TfrmViewLoadPst* window = OpenOn(Dimmer12, 3);
    ASSERT_NE(window, nullptr);
    window->editChnsRemark->setText("Stage left");
    window->bitbtnModifyChnsRemarkClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmViewLoadPst", "00017")});
    EXPECT_EQ(bus.PayloadsOf(0xF010).size(), 1u);
    // Other text goes into the field first, so that "Stage left" can only come back from the
    // module.
    window->editChnsRemark->setText("something else");
    window->bibtnReadChnsRemarkClick();
    EXPECT_EQ(window->editChnsRemark->text().trimmed(), "Stage left");
    EXPECT_TRUE(window->bibtnReadChnsRemark->isEnabled());
}

// The window takes the remark write's answer whatever it holds, so the module may put its status first, behind the
// channel or alone: refused in any of them the window says so and the module keeps its remark; confirmed in any of
// them it says "Saved." and the module holds the new one.
TEST_F(ViewLoadPstWindow, TheRemarkWriteIsRefusedOrConfirmedInEachLayoutOfItsAnswer)
{
    TfrmViewLoadPst* window = OpenOn(Dimmer12, 3);
    ASSERT_NE(window, nullptr);
    TSimDevice& module = *bus.FindDevice(1, Dimmer12);
    for (const TOpenLayoutAnswer& c : OpenLayoutAnswers(0xF010, 1)) {
        SCOPED_TRACE(c.Name);
        // Written while the module has no fault set, this gives each round a known remark to fall
        // back to when the next write is refused.
        window->editChnsRemark->setText("Kept");
        window->bitbtnModifyChnsRemarkClick();
        // Counted after the "Kept" write, so the difference below belongs to the "Written" one
        // alone.
        const std::size_t sent = bus.PayloadsOf(0xF010).size();
        module.Faults = {c.Answer};
        TestMessages().Clear();
        window->editChnsRemark->setText("Written");
        window->bitbtnModifyChnsRemarkClick();
        // Removed before the remark is read back, so the read meets a module without faults.
        module.Faults.clear();
        EXPECT_EQ(bus.PayloadsOf(0xF010).size(), sent + 1) << "one send, no further try";
        const QString said = c.Answer.Refuse ? Text("public", "99917") : Text("frmViewLoadPst", "00017");
        EXPECT_EQ(TestMessages().Messages, QStringList{said});
        window->bibtnReadChnsRemarkClick();
        EXPECT_EQ(window->editChnsRemark->text().trimmed(), c.Answer.Refuse ? "Kept" : "Written");
    }
}

TEST_F(ViewLoadPstWindow, SavesTheAddressAndTheIntervalAsTyped)
{
    TfrmViewLoadPst* window = OpenOn(Dimmer12, 7);
    ASSERT_NE(window, nullptr);
    // The address and the interval have a save button each, but both end up in the same table row,
    // and each save reports once.
    window->bitbtnSaveClick();
    window->editInterval->setText("15");
    window->bitbtnSaveIntervalClick();
    // The new interval reaches the timer at once, with no reopening: 15 s are 15000 ms.
    EXPECT_EQ(window->tim->interval(), 15000);
    EXPECT_EQ(Rows("select SubNetIDLoadout, DeviceIDLoadout, ChnsIDLoadout, IntervalOfLoadOutput from tblTestCMDAddr"),
              QStringList{"1|10|7|15"});
    EXPECT_EQ(TestMessages().Messages,
              QStringList({Text("frmViewLoadPst", "00017"), Text("frmViewLoadPst", "00017")}));
    window->editInterval->setText("61");
    EXPECT_EQ(window->editInterval->text(), "2") << "an interval above 60 s becomes 2";
}

} // namespace

} // namespace test_ViewLoadPst
