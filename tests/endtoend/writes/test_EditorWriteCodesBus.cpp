// Every request the demo's editors send, opened from the on-line list and with every button of every page pressed
// while the devices answer, as its device takes it: one that changes what the device keeps, or that a device
// refusing writes would refuse, says it writes (its code is a registered write, or the request says so itself); one
// the device answers with data, changing nothing, says it reads. Faults are listed by code, device and press.

#include "tests/endtoend/editors/EditorButtonWalk.h"
#include "tests/endtoend/writes/RequestJudge.h"

namespace test_EditorWriteCodesBus {

namespace {

class EditorWriteCodesBus : public TEditorButtonWalk {};

// The demo's editors in one language (a code's kind is the same in either): every request of the walk is judged,
// the editors' opening reads and the reads and writes of the dialogs the presses open among them.
TEST_F(EditorWriteCodesBus, EveryRequestOfEveryButtonSaysWhetherItWritesAsItsDeviceTakesIt)
{
    ShowMainWindow(1, DemoDevices());
    ASSERT_FALSE(HasFatalFailure());
    const TDialogsClosedOnTheWay dialogs;
    QString where = QStringLiteral("opening an editor");
    TRequestJudge judge(bus, where);
    int pressed = 0;
    WalkEveryButton([&](const TPress& press) {
        where = press.Where;
        const QList<QPointer<QWidget>> windowsBefore = ShownWindowsBut(nullptr);
        ++pressed;
        TestMessages().DefaultAnswer = true;   // its questions answered yes: what it asks for goes out
        QTest::mouseClick(press.Button, Qt::LeftButton);
        EXPECT_TRUE(WaitUntilBusQuiet());
        for (const QPointer<QWidget>& opened : ShownWindowsBut(nullptr))
            if (opened && !windowsBefore.contains(opened) && opened->isVisible())
                opened->close();
        where = QStringLiteral("after ") + press.Where;
    });
    EXPECT_GT(pressed, 300) << "the buttons were pressed";
    EXPECT_GT(judge.Written.size(), 80u) << "the writes of the pages were judged";
    EXPECT_GT(judge.Read.size(), 150u) << "the reads of the pages were judged";
    EXPECT_TRUE(judge.Faults.isEmpty()) << judge.Faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace

} // namespace test_EditorWriteCodesBus
