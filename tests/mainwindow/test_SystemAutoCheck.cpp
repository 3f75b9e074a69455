// The automatic on-line check over the main window's on-line list, against simulated devices on the fake clock.
#include "foundation/state/zanProgramState.h"
#include "tests/mainwindow/BusToolTestSupport.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormRegistry.h"
#include "mainwindow/zanMainWindowHooks.h"
#include "comm/requests/zanRemarkRequests.h"
#include "mainwindow/zanSystemAutoCheck.h"

#include <QTest>

namespace test_SystemAutoCheck {

namespace {

// The double-click test registers its editor under area 6, so a type from another area would leave
// that editor unopened.
constexpr quint16 RelayType = 423;   // area 6

// Three relays stand in rows 0 to 2 as devices 10, 11 and 12. Device 11 never answers until a test
// lets it, so row 1 is where waits and off-line marks show. The tests take turns by hand, except
// where the timer itself is tested.
class AutoOnLineCheck : public TBusToolTest {
protected:
    void SetUp() override
    {
        TBusToolTest::SetUp();
        for (quint8 device : {10, 11, 12}) {
            // Each device is entered twice, once to answer on the simulated bus and once for the
            // program, whose list is filled below.
            bus.AddDevice(1, device, RelayType, "Relay");
            AddDevice(1, device, RelayType, QStringLiteral("Relay"));
        }
        bus.FindDevice(1, 11)->Silent = true;
        ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0));
    }
    // Image 0 means on line, 1 off line. The row must exist, since a missing item is null.
    int Image(int row) const { return ItemImageIndex(List()->topLevelItem(row)); }
    QList<int> Images() const { return {Image(0), Image(1), Image(2)}; }
    // Runs one turn and gives the fake time it took.
    qint64 Turn()
    {
        // Waits for replies advance the fake clock, so the difference shows how many timeouts a
        // turn spent: one unanswered try gives ReplyTimeoutMs.
        const qint64 start = clock.now;
        check.AutoCheckSystem();
        return clock.now - start;
    }

    // Read through the lambda at the time of asking, so a change takes effect at the next turn.
    bool mainActive = true;
    TSystemAutoCheck check{nullptr, [this] { return mainActive; }};
};

TEST_F(AutoOnLineCheck, MarksASilentDeviceOffLineAndAsksAgainAfterEachPass)
{
    check.Start();
    EXPECT_EQ(Images(), QList<int>({0, 0, 0}));
    // First pass: each device once, the silent one for one wait, no pauses.
    EXPECT_LT(Turn(), 10);
    EXPECT_EQ(check.NextDelayMs(), 0);
    EXPECT_EQ(Turn(), ReplyTimeoutMs);
    EXPECT_EQ(Images(), QList<int>({0, 1, 0}));
    EXPECT_EQ(Count("select IsOnLine from tmpDevice where DeviceID=11"), 1) << "the check writes no working row";
    EXPECT_LT(Turn(), 10);
    // All three rows are done, but the round counts as done only when the next turn wraps to the
    // first row.
    EXPECT_FALSE(IsAutoCheckRoundDone);
    EXPECT_EQ(Sent(0xF065), 3);

    // Later passes: every check is followed by the pause, and the silent device is asked four times.
    EXPECT_LT(Turn(), 10);
    EXPECT_TRUE(IsAutoCheckRoundDone);
    EXPECT_EQ(check.NextDelayMs(), TSystemAutoCheck::PauseMs);
    // Row 1 again, now with four tries that each run into the full timeout.
    EXPECT_EQ(Turn(), 4 * ReplyTimeoutMs);
    EXPECT_EQ(Images(), QList<int>({0, 1, 0}));

    // The device comes back; the list is gone through again from its first row.
    bus.FindDevice(1, 11)->Silent = false;
    Turn();
    // Row 2 was just checked, so the next row is 3, one past the end. The following turn wraps,
    // checks row 0 and leaves 1.
    EXPECT_EQ(check.NextRow(), 3);
    Turn();
    EXPECT_EQ(check.NextRow(), 1);
    Turn();
    EXPECT_EQ(Images(), QList<int>({0, 0, 0}));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(AutoOnLineCheck, TimerPacesTheTurns)
{
    check.Start();
    // Here the event loop runs the turns, and the limit is in real milliseconds.
    ASSERT_TRUE(QTest::qWaitFor([] { return IsAutoCheckRoundDone; }, 30000)) << "the first pass runs back to back";
    EXPECT_EQ(Sent(0xF065), 4) << "the three rows, then the first row of the next pass";
    QTest::qWait(100);
    EXPECT_EQ(Sent(0xF065), 4) << "followed by the pause";
    check.Stop();
}

TEST_F(AutoOnLineCheck, NothingIsAskedWithoutAnActiveMainWindowOrRows)
{
    check.Start();
    mainActive = false;   // an editor is the active window
    Turn();
    EXPECT_EQ(check.NextRow(), 0);
    EXPECT_EQ(check.NextDelayMs(), TSystemAutoCheck::InactiveRetryMs);
    mainActive = true;
    Turn();
    EXPECT_EQ(check.NextRow(), 1) << "resumes at the same row";

    List()->clear();
    // Emptied so that whatever is found later was sent after this point.
    bus.Requests.clear();
    Turn();
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_EQ(check.NextDelayMs(), TSystemAutoCheck::PauseMs) << "an empty list is not polled in a busy loop";

    check.Stop();
    // With rows back in the list, only the stop can explain that nothing is sent.
    ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0));
    Turn();
    EXPECT_TRUE(bus.Requests.empty()) << "told to end";
}

TEST_F(AutoOnLineCheck, DoubleClickDuringACheckOpensTheEditorAndMarksNothingOffLine)
{
    // The editor of relay modules reads the device's remark when it opens.
    bool editorRead = false;
    RegisterFormFactory("frmQueControl", [](QWidget*) -> QWidget* {
        return new TZanFormOf<QWidget>(nullptr, QStringLiteral("frmQueControl"));
    });
    RegisterDeviceEditor({6}, {.FormName = "frmQueControl", .Entry = [&](QWidget*, const TDeviceToOpen& device) {
                                   editorRead = ReadDeviceRemark(device.SubNetID, device.DeviceID, 3, true);
                               }});
    check.Start();
    Turn();   // device 10
    // While the check waits for the silent device, the user double-clicks device 12.
    List()->topLevelItem(2)->setSelected(true);
    // The double-click falls inside the wait for device 11, 500 ms after it began, which must be
    // less than ReplyTimeoutMs.
    clock.At(clock.now + 500, [this] { main->lsvDeviceOnLineDblClick(); });
    EXPECT_LT(Turn(), ReplyTimeoutMs);
    EXPECT_TRUE(editorRead) << "the user's request ran at once";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "no busy message";
    EXPECT_EQ(Image(1), 0) << "the interrupted check gives no verdict";
    EXPECT_EQ(check.NextRow(), 1) << "the row is asked again at the next turn";
    // The first pass is still unfinished, so the repeated check costs one timeout, not four.
    EXPECT_EQ(Turn(), ReplyTimeoutMs);
    EXPECT_EQ(Image(1), 1);
    for (QWidget* editor : OpenForms())
        if (editor->objectName() == "frmQueControl")
            delete editor;
    UnregisterFormFactory("frmQueControl");
}

TEST_F(AutoOnLineCheck, TurnsDuringAUsersRequestAreSkipped)
{
    check.Start();
    TBusRequest read;
    read.SubNetID = 1;
    read.DeviceID = 11;
    read.Op = 0x000E;
    read.Tries = 1;
    // Fires while the read below waits for silent device 11, so the turn meets a request already
    // under way.
    clock.At(clock.now + 10, [this] { check.AutoCheckSystem(); });
    EXPECT_EQ(RunBusRequest(read), TWaitOutcome::TimedOut);
    EXPECT_EQ(Sent(0xF065), 0);
    EXPECT_EQ(check.NextRow(), 0);
}

TEST_F(AutoOnLineCheck, SettingSwitchesTheProgramsCheck)
{
    ASSERT_TRUE(MainWindowHooks().StartSystemAutoCheck);
    ExecSQL("update tblSystemCheck set IsNeedCheck=1");
    // The hooks drive the program's own check, not the fixture's. A second start must leave it
    // running.
    MainWindowHooks().StartSystemAutoCheck();
    MainWindowHooks().StartSystemAutoCheck();
    EXPECT_TRUE(SystemAutoCheck().IsRunning());
    ExecSQL("update tblSystemCheck set IsNeedCheck=0");
    // The start hook reads the setting on each call, and with 0 it ends a check that is running.
    MainWindowHooks().StartSystemAutoCheck();
    EXPECT_FALSE(SystemAutoCheck().IsRunning());
    ExecSQL("update tblSystemCheck set IsNeedCheck=1");
    MainWindowHooks().StartSystemAutoCheck();
    // The stop hook works while the setting still asks for the check.
    MainWindowHooks().StopSystemAutoCheck();
    EXPECT_FALSE(SystemAutoCheck().IsRunning());
}

} // namespace

} // namespace test_SystemAutoCheck
