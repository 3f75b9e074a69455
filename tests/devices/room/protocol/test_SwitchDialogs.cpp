// The switch window's dialogs against a simulated switch in the same process, on the fake clock: what each writes
// to the switch, what it keeps in the working tables, and the close step that asks and rebuilds the tree.
#include "tests/devices/room/protocol/CurtainSimTestSupport.h"
#include "comm/zanFamilyRequests.h"
#include "comm/zanFrame.h"
#include "devices/room/zanRoomFamily.h"
#include "devices/room/switch/dialogs/unitEditSwitchPortRemark.h"
#include "devices/room/switch/dialogs/unitEditSwitchRemark.h"
#include "ui/zanStringGrid.h"
#include "devices/room/switch/unitUDPSentconstDeviceAreaSwitch.h"
#include "foundation/zanLanguage.h"
#include "tools/busim/sim/zanSimDevice.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

constexpr quint16 SwitchType = 1300;
constexpr quint8 Hall = 10;

// The switch window as the dialogs reach it: it counts the tree rebuilds.
class TSwitchWindowStandIn final : public QWidget, public IBusSwitchWindowLink {
public:
    bool ReadSwitchConfig() override { return true; }
    bool ReadAllSwitchRemark() override { return true; }
    bool ReadAllSwitchNetInfo() override { return true; }
    void ShowSwitchInTreeView() override { ++TreeRebuilds; }
    void SetFilling(bool) override { }
    int TreeRebuilds = 0;
};

QString Field(const QString& sql, const TSqlParams& params = {})
{
    QSqlQuery query(PublicConnection);
    return RunStatement(query, sql, params) && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

class SwitchDialogs : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        // The kind is registered once per process, since the static is set by the first SetUp
        // only, while the devices are added anew for each test.
        static const bool registered = [] {
            RegisterSimDeviceKind({SwitchType}, BusSwitchSimRules());
            return true;
        }();
        (void)registered;
        RegisterRoomFamily();
        TSimDevice& device = bus.AddDevice(1, Hall, SwitchType, "Switch", QByteArray::fromHex("5A56000000000A"));
        // One byte for each of the eight ports.
        device.Memory["ports"] = QByteArray::fromHex("0102030405060708");
        SetBusTransport(&loop);
        // Reads the switch into the working tables under the context in which answers are stored.
        // The transport and the reply entries must be in place by now.
        ASSERT_TRUE(ReadSwitchConfig(255, SwitchStoreContext));
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpSwitch set Remark='Old hall'")));
        // Drops the frames and messages of the set-up itself, so that the tests count only what a
        // dialog causes.
        loop.Frames.clear();
        TestMessages().Clear();
    }
    void TearDown() override
    {
        // Detached first, because the transport points at a member of this object, which is about
        // to go.
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    // The payloads sent with that operation code, in order.
    QList<QByteArray> Payloads(quint16 op) const
    {
        QList<QByteArray> payloads;
        for (const QByteArray& frame : loop.Frames) {
            // Two bytes precede the part that TFrameView reads, and the payload starts at byte 9
            // of that part.
            const TFrameView view(frame.mid(2));
            if (view.OperationCode() == op)
                payloads << frame.mid(2).mid(9, view.PayloadLength());
        }
        return payloads;
    }

    curtain_sim::TMainTitled main;
    TSimBus bus;
    // Built from bus, so it has to be declared after it.
    TSimLoopTransport loop{bus, clock};
    TSwitchWindowStandIn window;
};

TEST_F(SwitchDialogs, TheSwitchRemarkGoesToPortZeroWithoutQuotesAndTheTreeIsRebuiltAfterTheSave)
{
    auto* dialog = new TfrmEditSwitchRemark(&window);
    dialog->ReceiveValueFrmSrcForm(QString::number(Hall));
    EXPECT_EQ(dialog->editRemark->text(), QStringLiteral("Old hall"));
    // Loading the text must not count as a change, so there is nothing to save yet.
    EXPECT_FALSE(dialog->bitbtnModify->isEnabled());

    dialog->editRemark->selectAll();
    QTest::keyClicks(dialog->editRemark, QStringLiteral("Main 'hall'"));
    ASSERT_TRUE(dialog->bitbtnModify->isEnabled());
    dialog->bitbtnModify->click();

    ASSERT_EQ(Payloads(0xFF08).size(), 1);
    // Port 0 stands for the switch itself. The quotes typed above are gone from the frame, and
    // from the table too.
    EXPECT_EQ(Payloads(0xFF08)[0], QByteArray(1, '\0') + QByteArray("Main hall").leftJustified(20, ' '));
    EXPECT_EQ(Field(QStringLiteral("select Remark from tmpSwitch where SwitchID=?"), {Hall}), QStringLiteral("Main hall"));
    EXPECT_FALSE(dialog->bitbtnModify->isEnabled());

    dialog->reject();
    EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "nothing is left unsaved";
    EXPECT_EQ(window.TreeRebuilds, 1);
    delete dialog;
}

TEST_F(SwitchDialogs, AnUnansweredRemarkKeepsTheTableAndTheSaveButtonAndClosingAsksOnce)
{
    // The switch is still on the bus but answers nothing, so the save runs into its time-out.
    bus.FindDevice(1, Hall)->Silent = true;
    auto* dialog = new TfrmEditSwitchRemark(&window);
    dialog->ReceiveValueFrmSrcForm(QString::number(Hall));
    // Typed without selecting first, so the text is added to "Old hall".
    QTest::keyClicks(dialog->editRemark, QStringLiteral(" east"));
    dialog->bitbtnModify->click();

    EXPECT_EQ(Field(QStringLiteral("select Remark from tmpSwitch where SwitchID=?"), {Hall}), QStringLiteral("Old hall"));
    EXPECT_TRUE(dialog->bitbtnModify->isEnabled()) << "the user may try again";
    EXPECT_EQ(dialog->editRemark->text(), QStringLiteral("Old hall east")) << "what was typed stays";

    // Closing asks once; No closes without sending again and without a rebuild.
    const qsizetype sent = Payloads(0xFF08).size();
    // The scripted reply to the coming question: false is No.
    TestMessages().Answers = {false};
    dialog->reject();
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("public", "99910")});
    EXPECT_EQ(Payloads(0xFF08).size(), sent);
    EXPECT_EQ(window.TreeRebuilds, 0);
    delete dialog;
}

TEST_F(SwitchDialogs, TheRemarkBoxTakesNoMoreThanTwentyBytes)
{
    TfrmEditSwitchRemark dialog(&window);
    dialog.ReceiveValueFrmSrcForm(QString::number(Hall));
    dialog.editRemark->clear();
    // Twelve characters are typed and the last two must be refused, as ten of them already take 20
    // bytes. The limit is on bytes, not characters.
    for (const QChar c : QStringLiteral("一二三四五六七八九十十一")) {
        // Built by hand so that the Chinese character travels as the event's text, which is what a
        // line edit inserts.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(dialog.editRemark, &press);
    }
    EXPECT_EQ(dialog.editRemark->text(), QStringLiteral("一二三四五六七八九十")) << "ten two-byte characters fill it";
}

// Types a remark into the editor over that row of the port grid.
void TypePortRemark(TfrmEditSwitchPortRemark& dialog, int row, const QString& text)
{
    dialog.strgrdRemark->SetRow(row);
    // The editor is visible only if the dialog has been shown, so callers must call show() first.
    // A failure here leaves this helper only, and the calling test goes on.
    ASSERT_EQ(dialog.editRemark->isVisible(), true);
    dialog.editRemark->selectAll();
    QTest::keyClicks(dialog.editRemark, text);
}

TEST_F(SwitchDialogs, OnlyChangedPortRemarksAreSentInRowOrderAndEnterMovesDown)
{
    // Gives each port a known text, so that typing "Port 3" over row 3 really restores what was
    // there.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpSwitchPort set Remark='Port ' || PortID")));
    TfrmEditSwitchPortRemark dialog(&window);
    dialog.show();
    dialog.ReceiveValueFrmSrcForm(QString::number(Hall));
    // A heading row and eight ports, so row n of the grid is port n.
    ASSERT_EQ(dialog.strgrdRemark->RowCount(), 9);
    EXPECT_EQ(dialog.lblSwitchRemarkValue->text(), QStringLiteral("Old hall"));

    // Row 5 is edited before row 2 on purpose: the frames must still come out as port 2, then port
    // 5.
    TypePortRemark(dialog, 5, QStringLiteral("Lobby"));
    QTest::keyClick(dialog.editRemark, Qt::Key_Return);
    EXPECT_EQ(dialog.strgrdRemark->Row(), 6) << "Enter takes the next row";
    TypePortRemark(dialog, 2, QStringLiteral("Stairs"));
    TypePortRemark(dialog, 3, QStringLiteral("Port 3"));   // typed back to what it was
    TypePortRemark(dialog, 4, QStringLiteral("Port 4"));
    EXPECT_TRUE(dialog.IsRowMarked(2) && dialog.IsRowMarked(5));
    EXPECT_FALSE(dialog.IsRowMarked(3)) << "a remark typed back to its old text is no change";
    dialog.bitbtnModify->click();

    const QList<QByteArray> sent = Payloads(0xFF08);
    // Rows 3 and 4 were typed over with their old text, so they send nothing.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0], QByteArray(1, 2) + QByteArray("Stairs").leftJustified(20, ' '));
    EXPECT_EQ(sent[1], QByteArray(1, 5) + QByteArray("Lobby").leftJustified(20, ' '));
    EXPECT_EQ(Field(QStringLiteral("select Remark from tmpSwitchPort where SwitchID=? and PortID=5"), {Hall}),
              QStringLiteral("Lobby"));
    dialog.reject();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_EQ(window.TreeRebuilds, 1);
}

TEST_F(SwitchDialogs, ClosingWithMarkedPortsAsksOnceAndNoSendsNothing)
{
    TfrmEditSwitchPortRemark dialog(&window);
    dialog.show();
    dialog.ReceiveValueFrmSrcForm(QString::number(Hall));
    // Marks all eight ports, to show that the question comes once for the dialog and not once for
    // each port.
    for (int row = 1; row <= 8; ++row)
        TypePortRemark(dialog, row, QStringLiteral("Room %1").arg(row));
    TestMessages().Answers = {false};
    dialog.reject();   // the last row's edit still in its editor counts too
    EXPECT_EQ(TestMessages().Questions.size(), 1);
    // No row was saved before closing, so there must be no remark frame at all, and with nothing
    // written the tree stays as it is.
    EXPECT_TRUE(Payloads(0xFF08).isEmpty());
    EXPECT_EQ(window.TreeRebuilds, 0);
}

} // namespace
