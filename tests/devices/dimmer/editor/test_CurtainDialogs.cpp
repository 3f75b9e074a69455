// The curtain delay and status dialogs of the dimmer and relay editor against the simulated room module 603:
// what is typed goes out in the order start, close, run time and is refused before sending when out of range; a
// module that stops answering ends the writes where it stopped; the status is read, chosen, written and shown by
// the editor.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/support/ModalDialogShows.h"
#include "comm/requests/zanCurtainRequests.h"
#include "devices/dimmer/dialogs/unitEditCurtainDelay.h"
#include "devices/dimmer/dialogs/unitEditCurtainStatus.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/state/zanHandBackState.h"

#include <QSpinBox>
#include <QTest>

namespace test_CurtainDialogs {

namespace {

// The dialogs share their results with the editor through globals such as IsHadSaved,
// CurtainRunTime and CurtainStatus. The tests therefore check these besides the payloads on the
// bus.
class CurtainDialogs : public TQueControlTest {
protected:
    // The delay dialog for the module with start 0:10, close 0:20 and run 0:30.
    std::unique_ptr<TfrmEditCurtainDelay> DelayDialog()
    {
        auto dialog = std::make_unique<TfrmEditCurtainDelay>(nullptr);
        EXPECT_TRUE(dialog->ReceiveValueFrmSrcForm(1, Hotel, 0, 10, 0, 20, 0, 30));
        // Opening may leave traffic and messages behind, and IsHadSaved keeps its value from an
        // earlier dialog. All three are reset, so that what a test finds comes from its own save.
        IsHadSaved = false;
        bus.Requests.clear();
        TestMessages().Clear();
        return dialog;
    }
    // Types as a user does. Ctrl+A makes the digits replace the old value instead of joining it,
    // and Tab leaves the box, which ends the entry and brings on the dialog's checks.
    static void Retype(QSpinBox* edit, int value)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::number(value));
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    std::size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }
    // Adds up the writes of start delay, close delay and run time, so a zero proves that none of
    // the three went out.
    std::size_t DelayWrites() const { return Sent(0xE807) + Sent(0xE80B) + Sent(0xE802); }
    // The request codes on the bus, in order.
    std::vector<quint16> Ops() const
    {
        std::vector<quint16> ops;
        for (const QByteArray& frame : bus.Requests)
            ops.push_back(TFrameView(frame).OperationCode());
        return ops;
    }
};

TEST_F(CurtainDialogs, DelaysAndRunTimeGoOutStartCloseRunAndTheEditorKeepsTheWholeRunTime)
{
    auto dialog = DelayDialog();
    EXPECT_FALSE(dialog->bitbtnSave->isEnabled()) << "nothing changed yet";
    // Only one part of each time is changed and the other is kept: 0:10 becomes 1:10 or 70
    // seconds, 0:20 becomes 0:05, and 0:30 becomes 4:30 or 270 seconds. The run time goes out as
    // 01 0E, high byte first.
    Retype(dialog->seM1, 1);
    Retype(dialog->seS2, 5);
    Retype(dialog->SeRunmin, 4);
    EXPECT_TRUE(dialog->bitbtnSave->isEnabled());
    QTest::mouseClick(dialog->bitbtnSave, Qt::LeftButton);

    EXPECT_EQ(bus.PayloadsOf(0xE807), std::vector<QByteArray>{BytesOf({1, 0, 70})});
    EXPECT_EQ(bus.PayloadsOf(0xE80B), std::vector<QByteArray>{BytesOf({1, 0, 5})});
    EXPECT_EQ(bus.PayloadsOf(0xE802), std::vector<QByteArray>{BytesOf({1, 0x01, 0x0E})});
    // Only the three writes are kept from the bus traffic, so other requests in between do not
    // disturb the comparison of their order.
    std::vector<quint16> writes;
    for (quint16 op : Ops())
        if (op == 0xE807 || op == 0xE80B || op == 0xE802)
            writes.push_back(op);
    EXPECT_EQ(writes, (std::vector<quint16>{0xE807, 0xE80B, 0xE802}));
    EXPECT_TRUE(IsHadSaved);
    EXPECT_EQ(CurtainRunTime, 270) << "4:30 kept whole, not its low byte";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();

    // Read back: the module keeps the delays written.
    ASSERT_TRUE(ReadCurtainStartDelay(1, Hotel, 1, 0));
    EXPECT_EQ(CurtainStartDelay, 70);
    ASSERT_TRUE(ReadCurtainCloseDelay(1, Hotel, 1, 0));
    EXPECT_EQ(CurtainCloseDelay, 5);
}

TEST_F(CurtainDialogs, ValuesOutOfRangeAreRefusedBeforeAnythingIsSent)
{
    const QString hourMessage = GetLanguageText("frmEditChnsTurnOnDelayTime", "01708").replace('%', "3600");
    // The last column tells which message is expected. 60:30 is 3630 seconds, over the 3600 named
    // in the hour message, while the close delay and the run time are refused with a different
    // text.
    const struct {
        const char* Name;
        int StartMinutes, StartSeconds, CloseMinutes, RunMinutes;
        bool HourMessage;
    } cases[] = {
        {"start 60:30", 60, 30, 0, 0, true},
        {"close 75 minutes", 0, 10, 75, 0, false},
        {"run 61 minutes", 0, 10, 0, 61, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto dialog = DelayDialog();
        // As the editor hands them over: the entry does not check.
        dialog->ReceiveValueFrmSrcForm(1, Hotel, c.StartMinutes, c.StartSeconds, c.CloseMinutes, 0, c.RunMinutes, 0);
        // Loading values does not count as a change and leaves Save off, so it is switched on by
        // hand to reach the check made on saving.
        dialog->bitbtnSave->setEnabled(true);
        QTest::mouseClick(dialog->bitbtnSave, Qt::LeftButton);
        EXPECT_EQ(DelayWrites(), 0u);
        // An assertion that ends the test, because the lines below take the first message and need
        // one to exist.
        ASSERT_EQ(TestMessages().Messages.size(), 1);
        if (c.HourMessage)
            EXPECT_EQ(TestMessages().Messages.front(), hourMessage);
        else
            EXPECT_NE(TestMessages().Messages.front(), hourMessage);
        EXPECT_FALSE(IsHadSaved);
    }
    // Typed, 75 minutes is refused at once and becomes 0.
    auto dialog = DelayDialog();
    Retype(dialog->seM2, 75);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(dialog->seM2->value(), 0);
    EXPECT_EQ(DelayWrites(), 0u);
}

TEST_F(CurtainDialogs, AModuleThatStopsAnsweringEndsTheWritesWhereItStopped)
{
    // A silent module gets the write four times before the dialog gives up, a refusing one only
    // once. In the second case the start delay had already been written when the close delay was
    // refused, so IsHadSaved is true although the save did not finish.
    const struct {
        const char* Name;
        quint16 Failing;
        bool Refuse;
        std::size_t Starts, Closes, Runs;
        bool Saved;
    } cases[] = {
        {"silent at the start delay", 0xE807, false, 4, 0, 0, false},
        {"refusing the close delay", 0xE80B, true, 1, 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fault is set before the dialog is opened and removed at the end of each round, since
        // both rounds use the same module and the second needs its start delay answered.
        bus.FindDevice(1, Hotel)->FailFrom(c.Failing, 1, c.Refuse);
        auto dialog = DelayDialog();
        Retype(dialog->seS1, 40);
        QTest::mouseClick(dialog->bitbtnSave, Qt::LeftButton);
        EXPECT_EQ(Sent(0xE807), c.Starts);
        EXPECT_EQ(Sent(0xE80B), c.Closes);
        EXPECT_EQ(Sent(0xE802), c.Runs);
        EXPECT_EQ(IsHadSaved, c.Saved);
        EXPECT_EQ(TestMessages().Messages.size(), 1) << "the failure is said once";
        bus.FindDevice(1, Hotel)->Faults.clear();
    }
}

TEST_F(CurtainDialogs, TheStatusIsReadChosenWrittenAndShownByTheEditor)
{
    TfrmQueControl* editor = Open(Hotel);
    ASSERT_NE(editor, nullptr);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    editor->tabsheetChns->btnCurtainStatus->setEnabled(true);
    bus.Requests.clear();
    TestMessages().Clear();
    const QString open = QStringLiteral("Open");
    // The dialog is modal and the click does not return until it closes, so the steps have to run
    // from inside it. An ASSERT in the lambda ends only the lambda and not the test.
    EXPECT_TRUE(ThroughModalDialog<TfrmEditCurtainStatus>(editor->tabsheetChns->btnCurtainStatus, [&](auto& dialog) {
        EXPECT_EQ(dialog.windowTitle(), GetLanguageText("Hotel", "00013"));
        EXPECT_EQ(dialog.cboStatus->currentText(), QStringLiteral("Stop")) << "as the module reported";
        EXPECT_FALSE(dialog.bitbtnSave->isEnabled());
        dialog.cboStatus->setFocus();
        QTest::keyClick(dialog.cboStatus, Qt::Key_Down);
        ASSERT_EQ(dialog.cboStatus->currentText(), open);
        QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
        EXPECT_FALSE(dialog.bitbtnSave->isEnabled());
    }));
    // The last byte is the new status, the same 1 that CurtainStatus holds afterwards.
    EXPECT_EQ(bus.PayloadsOf(0xE3E0), std::vector<QByteArray>{BytesOf({1, 1})});
    EXPECT_EQ(CurtainStatus, 1);
    EXPECT_EQ(editor->tabsheetChns->lblCurStatusValue->text(), open);
    ASSERT_TRUE(ReadCurtainStatus(1, Hotel, 1, 0));
    EXPECT_EQ(CurtainStatus, 1) << "the module keeps it";

    // A write the module refuses or leaves unanswered changes nothing: the status and the editor's label stay as the
    // module holds them, and Save is on again for another try.
    for (const bool refuse : {true, false}) {
        SCOPED_TRACE(refuse ? "refused" : "unanswered");
        bus.FindDevice(1, Hotel)->FailFrom(0xE3E0, 1, refuse);
        TestMessages().Clear();
        // The requests are not cleared between the rounds, so the number so far is noted and only
        // the difference is judged: four sends for silence, one for a refusal.
        const std::size_t writes = bus.PayloadsOf(0xE3E0).size();
        EXPECT_TRUE(ThroughModalDialog<TfrmEditCurtainStatus>(editor->tabsheetChns->btnCurtainStatus, [&](auto& dialog) {
            // Holds in the second round too, because the failed write of the first round changed
            // neither the module nor the global.
            ASSERT_EQ(dialog.cboStatus->currentText(), open);
            dialog.cboStatus->setFocus();
            QTest::keyClick(dialog.cboStatus, Qt::Key_Down);
            ASSERT_NE(dialog.cboStatus->currentText(), open);
            QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
            EXPECT_TRUE(dialog.bitbtnSave->isEnabled()) << "on again for another try";
        }));
        EXPECT_EQ(TestMessages().Messages.size(), 1) << "the failure is said once";
        EXPECT_EQ(bus.PayloadsOf(0xE3E0).size() - writes, refuse ? 1u : 4u) << "no further try after a refusal";
        EXPECT_EQ(CurtainStatus, 1);
        EXPECT_EQ(editor->tabsheetChns->lblCurStatusValue->text(), open);
        bus.FindDevice(1, Hotel)->Faults.clear();
    }

    // A module that does not answer: said once, nothing chosen, nothing sent.
    bus.FindDevice(1, Hotel)->FailFrom(0xE3E2, 1);
    TestMessages().Clear();
    const std::size_t writes = bus.PayloadsOf(0xE3E0).size();
    EXPECT_TRUE(ThroughModalDialog<TfrmEditCurtainStatus>(editor->tabsheetChns->btnCurtainStatus, [&](auto& dialog) {
        EXPECT_EQ(dialog.cboStatus->currentIndex(), -1);
        QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
    }));
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(bus.PayloadsOf(0xE3E0).size(), writes);
}

} // namespace

} // namespace test_CurtainDialogs
