// The universal switch tool from the main window against a simulated input over UDP on loopback: each of its
// three entries opens the one tool, a switch the input sets shows in its circle and is passed on to the bus, and
// the input's state question is answered only while the timer editor is open.
#include "tests/endtoend/EditorBusTest.h"
#include "devices/room/switch/pages/unitUniversalSwitch.h"
#include "foundation/state/zanOpenWindows.h"
#include "tools/busim/sim/zanSimUniversalSwitchTester.h"

#include <QAction>
#include <QTest>

namespace test_UniversalSwitchToolBus {

namespace {

const QColor Lime(0, 255, 0);
const QColor Grey(128, 128, 128);
constexpr quint8 InputSub = 5;
constexpr quint8 InputDevice = 70;

class UniversalSwitchToolBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        PresetSimUniversalSwitchTester(bus.AddDevice(InputSub, InputDevice, 80, "Switch input tester"));
    }
    TfrmUniversalSwitch* OpenTool(const char* item)
    {
        mainWindow->MenuItem(QString::fromLatin1(item))->trigger();
        return qobject_cast<TfrmUniversalSwitch*>(FindForm(UniversalSwitchFormName));
    }
    std::size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }
};

TEST_F(UniversalSwitchToolBus, EachEntryOpensTheOneToolWhichShowsAndAnswersTheInputsSwitches)
{
    ShowMainWindow(1, {{InputSub, InputDevice, 80}});
    ASSERT_FALSE(HasFatalFailure());
    for (const char* item : {"mnuitemUniversalSwitch", "mnuitemUniversalSwitch1"})
        EXPECT_TRUE(mainWindow->MenuItem(QString::fromLatin1(item))->isVisible()) << item;

    // No timer editor open: the switches are shown and passed on, the state question is not answered.
    TfrmUniversalSwitch* tool = OpenTool("mnuitemUniversalSwitch");
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isVisible());
    QTRY_COMPARE(Sent(0xF12E), 1u);   // the tool asks the timers when it opens
    QTRY_COMPARE(tool->SwitchShapeColor(3).rgb(), Grey.rgb());
    QTRY_COMPARE(Sent(0xE01D), 2u);
    EXPECT_EQ(bus.PayloadsOf(0xE01D).front(), QByteArray("\x03\x00", 2)) << "value 1 is off";
    EXPECT_EQ(bus.PayloadsOf(0xE01D).back(), QByteArray("\x07\x01", 2)) << "255 is on";
    EXPECT_EQ(tool->SwitchShapeColor(7).rgb(), Lime.rgb());
    QTest::qWait(3 * SimUniversalSwitchStepMs);
    EXPECT_EQ(Sent(0xE019), 0u);

    // The other entries find the tool open. A timer editor open: the input's question is answered.
    EXPECT_EQ(OpenTool("mnuitemUniversalSwitch1"), tool);
    EXPECT_EQ(OpenTool("tobtnUniversalSwitch"), tool);
    delete tool;
    QObject timerEditor;
    timerEditor.setObjectName(QStringLiteral("frmTimer"));
    AddOpenWindow(&timerEditor);
    tool = OpenTool("mnuitemUniversalSwitch1");
    ASSERT_NE(tool, nullptr);
    QTRY_COMPARE(Sent(0xF12E), 2u);
    QTRY_VERIFY(Sent(0xE019) >= 1u);
    EXPECT_EQ(bus.PayloadsOf(0xE019).front().right(2), QByteArray("\x07\x01", 2)) << "switch 7 is on";
    RemoveOpenWindow(&timerEditor);
}

} // namespace

} // namespace test_UniversalSwitchToolBus
