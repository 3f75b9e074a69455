// The switch window's dialogs against a simulated switch in the same process, on the fake clock: what each writes
// to the switch, what it keeps in the working tables, and the close step that asks and rebuilds the tree.
#include "tests/devices/room/protocol/CurtainSimTestSupport.h"
#include "comm/requests/zanFamilyRequests.h"
#include "comm/frames/zanFrame.h"
#include "devices/room/zanRoomFamily.h"
#include "devices/room/switch/dialogs/unitEditSwitchIDByMAC.h"
#include "devices/room/switch/dialogs/unitEditSwitchInfo.h"
#include "devices/room/switch/dialogs/unitEditSwitchNetInfo.h"
#include "devices/room/switch/dialogs/unitEditSwitchPortRemark.h"
#include "devices/room/switch/dialogs/unitEditSwitchRemark.h"
#include "ui/grids/zanStringGrid.h"
#include "devices/room/switch/protocol/unitUDPSentconstDeviceAreaSwitch.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimDevice.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace test_SwitchDialogs {

namespace {

// Exercises the switch window's edit dialogs from loading to closing against two simulated
// switches, one with eight ports and one with four. The fixture reads both switches into the
// working tables, and a dialog is then filled from those tables by switch ID. A save is checked in
// both places, in the frames sent and in the rows it leaves. Closing goes through reject, which
// may ask about unsaved changes and may rebuild the tree. Answers to such questions must be
// scripted before reject is called.
constexpr quint16 SwitchType = 1300;
constexpr quint16 FourPortType = 1398;
constexpr quint8 Hall = 10;
constexpr quint8 Garage = 11;

// The switch window as the dialogs reach it: it counts the tree rebuilds.
class TSwitchWindowStandIn final : public QWidget, public IBusSwitchWindowLink {
public:
    // The three reads report success without doing anything, because the dialogs work from tables
    // the fixture has already filled.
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

// Prepares the simulated switches and the tables that the dialogs load from. The transport points
// at a member of this class, so TearDown must unset it before the fixture is destroyed.
class SwitchDialogs : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        // A static local runs its initialiser once per process, so the device kind is registered a
        // single time although SetUp runs for each test.
        static const bool registered = [] {
            RegisterSimDeviceKind({SwitchType, FourPortType}, BusSwitchSimRules());
            return true;
        }();
        (void)registered;
        RegisterRoomFamily();
        // The four-port type gets a row of its own with MaxValue 4, and the configuration dialog
        // is later expected to show four ports for it.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn,"
                                           " DescribeInEng, DeviceArea, MaxValue, PicName) values (?, 'x', 'Four"
                                           " port switch', 'x', 'Four port switch', 3, 4, '')"),
                            {FourPortType}));
        for (const auto& [id, type] : {std::pair<quint8, quint16>{Hall, SwitchType}, {Garage, FourPortType}}) {
            // The hardware address is seven fixed bytes followed by the switch ID. Hall therefore
            // has 5a 56 00 00 00 00 00 0a, which the dialogs show as 90.86.0.0.0.0.0.10.
            TSimDevice& device = bus.AddDevice(1, id, type, "Switch", QByteArray::fromHex("5A560000000000") + char(id));
            // Port n starts with sub-net n, so a value landing on the wrong port shows up in the
            // payload.
            device.Memory["ports"] = QByteArray::fromHex("0102030405060708");
        }
        SetBusTransport(&loop);
        // Fills the working tables over the simulated bus, so the transport must already be set.
        // The remark and the devices below are written afterwards to sit on top of what was read.
        ASSERT_TRUE(ReadSwitchConfig(255, SwitchStoreContext));
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpSwitch set Remark='Old hall' where SwitchID=?"), {Hall}));
        // A device found behind each switch.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (SubNetID, DeviceID, SwitchID, SwitchPort) values"
                                           " (1, 50, ?, 2), (1, 51, ?, 1)"),
                            {Hall, Garage}));
        // The frames of the setup read are dropped so that the tests count just what their dialogs
        // send.
        loop.Frames.clear();
        TestMessages().Clear();
    }
    void TearDown() override
    {
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    // The payloads sent with that operation code, in order.
    QList<QByteArray> Payloads(quint16 op) const
    {
        QList<QByteArray> payloads;
        for (const QByteArray& frame : loop.Frames) {
            // Two bytes come before the length byte. From that byte on, nine bytes of length,
            // addresses, type and operation code precede the payload.
            const QByteArray fromLength = frame.mid(2);
            const TFrameView view(fromLength);
            if (view.OperationCode() == op)
                payloads << fromLength.mid(9, view.PayloadLength());
        }
        return payloads;
    }

    curtain_sim::TMainTitled main;
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
    TSwitchWindowStandIn window;
};

TEST_F(SwitchDialogs, TheSwitchRemarkGoesToPortZeroWithoutQuotesAndTheTreeIsRebuiltAfterTheSave)
{
    auto* dialog = new TfrmEditSwitchRemark(&window);
    dialog->ReceiveValueFrmSrcForm(QString::number(Hall));
    EXPECT_EQ(dialog->editRemark->text(), QStringLiteral("Old hall"));
    EXPECT_FALSE(dialog->bitbtnModify->isEnabled());

    dialog->editRemark->selectAll();
    // Typed as key presses rather than with setText, so that the dialog's handling of user edits
    // is what enables the save button.
    QTest::keyClicks(dialog->editRemark, QStringLiteral("Main 'hall'"));
    ASSERT_TRUE(dialog->bitbtnModify->isEnabled());
    dialog->bitbtnModify->click();

    ASSERT_EQ(Payloads(0xFF08).size(), 1);
    // The payload is port 0, which stands for the switch itself, and the text padded with spaces
    // to 20 bytes. The quotes are gone, so "Main hall" takes nine bytes and eleven spaces follow.
    EXPECT_EQ(Payloads(0xFF08)[0], QByteArray(1, '\0') + QByteArray("Main hall").leftJustified(20, ' '));
    EXPECT_EQ(Field(QStringLiteral("select Remark from tmpSwitch where SwitchID=?"), {Hall}), QStringLiteral("Main hall"));
    EXPECT_FALSE(dialog->bitbtnModify->isEnabled());

    dialog->reject();
    EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "nothing is left unsaved";
    // The save and the closing together cause one rebuild, not one each.
    EXPECT_EQ(window.TreeRebuilds, 1);
    delete dialog;
}

TEST_F(SwitchDialogs, AnUnansweredRemarkKeepsTheTableAndTheSaveButtonAndClosingAsksOnce)
{
    // The simulated switch stops answering, so the save runs out of tries and counts as failed.
    bus.FindDevice(1, Hall)->Silent = true;
    auto* dialog = new TfrmEditSwitchRemark(&window);
    dialog->ReceiveValueFrmSrcForm(QString::number(Hall));
    QTest::keyClicks(dialog->editRemark, QStringLiteral(" east"));
    dialog->bitbtnModify->click();

    EXPECT_EQ(Field(QStringLiteral("select Remark from tmpSwitch where SwitchID=?"), {Hall}), QStringLiteral("Old hall"));
    EXPECT_TRUE(dialog->bitbtnModify->isEnabled()) << "the user may try again";
    EXPECT_EQ(dialog->editRemark->text(), QStringLiteral("Old hall east")) << "what was typed stays";

    // Closing asks once; No closes without sending again and without a rebuild.
    const qsizetype sent = Payloads(0xFF08).size();
    // Scripts No for the question that reject is about to ask.
    TestMessages().Answers = {false};
    dialog->reject();
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("public", "99910")});
    // The failed save has already left frames behind, so the count is compared with the one taken
    // before closing and not with zero.
    EXPECT_EQ(Payloads(0xFF08).size(), sent);
    EXPECT_EQ(window.TreeRebuilds, 0);
    delete dialog;
}

TEST_F(SwitchDialogs, TheRemarkBoxTakesNoMoreThanTwentyBytes)
{
    TfrmEditSwitchRemark dialog(&window);
    dialog.ReceiveValueFrmSrcForm(QString::number(Hall));
    dialog.editRemark->clear();
    // Twelve characters are typed at two bytes each. The tenth reaches 20 bytes, and the last two
    // must be refused.
    for (const QChar c : QStringLiteral("一二三四五六七八九十十一")) {
        // These characters have no key code of their own, so the events carry key 0 and the
        // character as text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(dialog.editRemark, &press);
    }
    EXPECT_EQ(dialog.editRemark->text(), QStringLiteral("一二三四五六七八九十")) << "ten two-byte characters fill it";
}

// Types a remark into the editor over that row of the port grid.
void TypePortRemark(TfrmEditSwitchPortRemark& dialog, int row, const QString& text)
{
    // Moving the row places the editor over that cell. ASSERT leaves just this helper when the
    // editor is hidden, and the calling test goes on.
    dialog.strgrdRemark->SetRow(row);
    ASSERT_EQ(dialog.editRemark->isVisible(), true);
    dialog.editRemark->selectAll();
    QTest::keyClicks(dialog.editRemark, text);
}

TEST_F(SwitchDialogs, OnlyChangedPortRemarksAreSentInRowOrderAndEnterMovesDown)
{
    // Gives the ports the known remarks "Port 1", "Port 2" and so on, so a test can type an old
    // text back exactly.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpSwitchPort set Remark='Port ' || PortID")));
    TfrmEditSwitchPortRemark dialog(&window);
    dialog.show();
    dialog.ReceiveValueFrmSrcForm(QString::number(Hall));
    // One header row and eight ports, so a row number equals its port number.
    ASSERT_EQ(dialog.strgrdRemark->RowCount(), 9);
    EXPECT_EQ(dialog.lblSwitchRemarkValue->text(), QStringLiteral("Old hall"));

    // Row 5 is edited before row 2 so that the order of sending can be told from the order of
    // typing.
    TypePortRemark(dialog, 5, QStringLiteral("Lobby"));
    QTest::keyClick(dialog.editRemark, Qt::Key_Return);
    EXPECT_EQ(dialog.strgrdRemark->Row(), 6) << "Enter takes the next row";
    TypePortRemark(dialog, 2, QStringLiteral("Stairs"));
    TypePortRemark(dialog, 3, QStringLiteral("Port 3"));   // typed back to what it was
    TypePortRemark(dialog, 4, QStringLiteral("Port 4"));
    // Rows 2 and 5 differ from their stored text and are marked. Row 3 was edited too, but its
    // text equals the stored one.
    EXPECT_TRUE(dialog.IsRowMarked(2) && dialog.IsRowMarked(5));
    EXPECT_FALSE(dialog.IsRowMarked(3)) << "a remark typed back to its old text is no change";
    dialog.bitbtnModify->click();

    const QList<QByteArray> sent = Payloads(0xFF08);
    ASSERT_EQ(sent.size(), 2);
    // QByteArray(1, 2) is one byte of value 2, the port number. The 20-byte remark follows it.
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
    // All eight ports are changed, yet closing must ask one question for the whole dialog and not
    // one for each port.
    for (int row = 1; row <= 8; ++row)
        TypePortRemark(dialog, row, QStringLiteral("Room %1").arg(row));
    TestMessages().Answers = {false};
    dialog.reject();   // the last row's edit still in its editor counts too
    EXPECT_EQ(TestMessages().Questions.size(), 1);
    EXPECT_TRUE(Payloads(0xFF08).isEmpty());
    EXPECT_EQ(window.TreeRebuilds, 0);
}

// Counts the rows kept under a switch ID as "switch/ports/devices". An eight-port switch with one
// device behind it gives "1/8/1", and an ID without rows gives "0/0/0".
QString SwitchRows(quint8 id)
{
    return Field(QStringLiteral("select (select count(*) from tmpSwitch where SwitchID=?) || '/' ||"
                                " (select count(*) from tmpSwitchPort where SwitchID=?) || '/' ||"
                                " (select count(*) from tmpDevice where SwitchID=?)"),
                 {id, id, id});
}

TEST_F(SwitchDialogs, TheConfigurationCarriesIDMACAndShownPortsToTheSwitchAndTheTables)
{
    // A new ID moves the switch, its ports and the device behind it; keeping it leaves tmpDevice alone.
    for (const quint8 newID : {quint8(20), Garage}) {
        SCOPED_TRACE(int(newID));
        const quint8 id = newID == Garage ? Garage : Hall;
        TfrmEditSwitchInfo dialog(&window);
        dialog.ReceiveValueFrmSrcForm(QString::number(id));
        const int ports = id == Garage ? 4 : 8;
        EXPECT_EQ(dialog.PortCount(), ports);
        for (int port = 1; port <= 8; ++port) {
            // The dialog has eight boxes whatever the type, and those beyond the switch's ports
            // are hidden. isVisibleTo works although the dialog itself is not shown.
            EXPECT_EQ(dialog.editPortSubNetID[std::size_t(port - 1)]->isVisibleTo(&dialog), port <= ports);
            if (port <= ports) {
                EXPECT_EQ(dialog.editPortSubNetID[std::size_t(port - 1)]->text(), QString::number(port));
            }
        }
        dialog.editSwitchID->setText(QString::number(newID));
        dialog.maskeditMAC->setText(QStringLiteral("90.86.1.2.3.4.5.6"));
        dialog.editPortSubNetID[2]->setText(QStringLiteral("9"));
        // Index 6 is port 7. On the eight-port switch 77 goes out as 4d, and on the four-port one
        // the text in the hidden box must not reach the payload.
        dialog.editPortSubNetID[6]->setText(QStringLiteral("77"));   // hidden on the four-port type
        dialog.bitbtnModifyClick();

        ASSERT_EQ(Payloads(0xFF04).size(), 1) << TestMessages().Messages.join(" / ").toStdString();
        // Port 3 carries the typed 9. Ports 5 to 8 go out as zero for the four-port switch, since
        // the payload has eight port bytes for both types.
        const QByteArray expectedPorts = id == Garage ? QByteArray::fromHex("0102090400000000") : QByteArray::fromHex("010209040506" "4d08");
        // The payload is 17 bytes long: the new ID, eight port sub-nets and the eight address
        // bytes. For Hall it starts with 14, which is 20, and the typed 90.86.1 becomes 5a 56 01.
        EXPECT_EQ(Payloads(0xFF04)[0].toHex(), (char(newID) + expectedPorts + QByteArray::fromHex("5a56010203040506")).toHex());
        EXPECT_EQ(SwitchRows(newID), QStringLiteral("1/%1/1").arg(ports));
        // After a move nothing may stay under the old ID, neither ports nor the device behind the
        // switch.
        if (newID != id) {
            EXPECT_EQ(SwitchRows(id), QStringLiteral("0/0/0"));
        }
        EXPECT_EQ(Field(QStringLiteral("select SwitchMac from tmpSwitch where SwitchID=?"), {newID}),
                  QStringLiteral("90.86.1.2.3.4.5.6"));
        EXPECT_EQ(Field(QStringLiteral("select PortSubNetID from tmpSwitchPort where SwitchID=? and PortID=3"), {newID}),
                  QStringLiteral("9"));
        EXPECT_EQ(dialog.lblSwitchIDValue->text(), QString::number(newID));
        // Payloads looks through the collected frames, so the next round needs an empty list to
        // find one frame.
        loop.Frames.clear();
    }
}

TEST_F(SwitchDialogs, TheConfigurationChecksItsBoxesInOrderBeforeSendingAndKeepsWhatWasTyped)
{
    // Boxes after the one under test hold "x" wherever the order matters. A check running too
    // early would give a different message key.
    const struct {
        const char* ID;
        const char* MAC;
        const char* Port;
        const char* Key;
    } cases[] = {
        {"255", "x", "x", "02844"},
        {"11", "x", "x", "02845"},                       // the other switch's ID
        {"10", "90.86.0.0.0.0.10", "x", "02846"},        // seven fields
        {"10", "90.86.0.0.0.0.0.256", "x", "02846"},
        {"10", "90.86.0.0.0.0.0.10", "255", "02847"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        TfrmEditSwitchInfo dialog(&window);
        dialog.ReceiveValueFrmSrcForm(QString::number(Hall));
        dialog.editSwitchID->setText(QLatin1String(c.ID));
        dialog.maskeditMAC->setText(QLatin1String(c.MAC));
        dialog.editPortSubNetID[7]->setText(QLatin1String(c.Port));
        TestMessages().Clear();
        dialog.bitbtnModifyClick();
        // The whole list is compared, so a second message after the first bad box would fail as
        // well.
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditSwitchInfo", c.Key)});
        EXPECT_TRUE(Payloads(0xFF04).isEmpty());
        EXPECT_EQ(dialog.editSwitchID->text(), QLatin1String(c.ID));
    }
}

TEST_F(SwitchDialogs, ALetterDisablesTheSaveAtOnceAndOnlyIDOrMACEditsAskOnClosing)
{
    {
        TfrmEditSwitchInfo dialog(&window);
        dialog.ReceiveValueFrmSrcForm(QString::number(Hall));
        // A valid digit enables the save, but IsChanged stays false because port sub-nets are left
        // out of the question on closing.
        QTest::keyClicks(dialog.editPortSubNetID[0], QStringLiteral("2"));
        EXPECT_TRUE(dialog.bitbtnModify->isEnabled());
        EXPECT_FALSE(dialog.IsChanged()) << "port sub-nets alone do not ask";
        // The letter is reported and the save disabled while typing, before any click.
        QTest::keyClicks(dialog.editPortSubNetID[0], QStringLiteral("a"));
        EXPECT_FALSE(dialog.bitbtnModify->isEnabled());
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99904")});
        dialog.reject();
        EXPECT_TRUE(TestMessages().Questions.isEmpty());
    }
    TfrmEditSwitchInfo dialog(&window);
    dialog.ReceiveValueFrmSrcForm(QString::number(Hall));
    // Selecting first makes 30 replace the old ID instead of being appended to it.
    dialog.editSwitchID->selectAll();
    QTest::keyClicks(dialog.editSwitchID, QStringLiteral("30"));
    EXPECT_TRUE(dialog.IsChanged());
    TestMessages().Answers = {false};
    dialog.reject();
    EXPECT_EQ(TestMessages().Questions.size(), 1);
    EXPECT_TRUE(Payloads(0xFF04).isEmpty());
}

TEST_F(SwitchDialogs, IDByMACRefusesTheCurrentIDAndMovesTheRowsTogetherOrNotAtAll)
{
    TfrmEditSwitchIDByMAC dialog(&window);
    dialog.ReceiveValueFrmSrcForm(QString::number(Hall));
    EXPECT_EQ(dialog.maskeditMAC->text(), QStringLiteral("90.86.0.0.0.0.0.10"));
    EXPECT_FALSE(dialog.maskeditMAC->isEnabled());
    // The ID box still holds the switch's present ID, so the save is refused before anything is
    // sent.
    dialog.bitbtnModifyClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditSwitchIDByMAC", "02956")});
    EXPECT_TRUE(Payloads(0xFF0E).isEmpty());

    // The switch takes the new ID, but a table refuses it: nothing moves, the save can be tried again.
    ASSERT_TRUE(ExecSQL(QStringLiteral("create temp trigger RefuseSwitchMove before update on tmpSwitch"
                                       " begin select raise(abort, 'refused'); end")));
    // The trigger aborts each update of tmpSwitch, so this save succeeds on the bus and fails in
    // the database.
    dialog.editModifySwitchID->setText(QStringLiteral("40"));
    dialog.bitbtnModifyClick();
    ASSERT_EQ(Payloads(0xFF0E).size(), 1);
    // The payload is the eight address bytes, which pick out the switch, and the new ID 28, which
    // is 40.
    EXPECT_EQ(Payloads(0xFF0E)[0].toHex(), QByteArray::fromHex("5a5600000000000a28").toHex());
    // The switch row, its eight ports and its device must still be together under the old ID,
    // since a partial move would split them.
    EXPECT_EQ(SwitchRows(Hall), QStringLiteral("1/8/1"));
    EXPECT_EQ(SwitchRows(40), QStringLiteral("0/0/0"));
    EXPECT_TRUE(dialog.bitbtnModify->isEnabled());
    EXPECT_FALSE(dialog.IsSaved());

    ASSERT_TRUE(ExecSQL(QStringLiteral("drop trigger RefuseSwitchMove")));
    // The simulated switch has already taken ID 40, so it is found there. Setting it back lets the
    // second attempt start from the same state as the first.
    bus.FindDevice(1, 40)->DeviceID = Hall;   // the switch answers at its old ID again
    dialog.bitbtnModifyClick();
    EXPECT_EQ(SwitchRows(40), QStringLiteral("1/8/1"));
    EXPECT_EQ(SwitchRows(Hall), QStringLiteral("0/0/0"));
    EXPECT_EQ(dialog.lblSwitchIDValue->text(), QStringLiteral("40"));
    dialog.reject();
    EXPECT_EQ(window.TreeRebuilds, 1);
}

TEST_F(SwitchDialogs, IDByMACSaysABadIDAsItIsTyped)
{
    TfrmEditSwitchIDByMAC dialog(&window);
    dialog.ReceiveValueFrmSrcForm(QString::number(Hall));
    // The box is emptied first so that the single letter is its whole content when the check runs.
    dialog.editModifySwitchID->clear();
    QTest::keyClicks(dialog.editModifySwitchID, QStringLiteral("x"));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditSwitchIDByMAC", "02957")});
    // Cleared so that the next message can come from the save alone, which must repeat the check
    // made while typing.
    TestMessages().Clear();
    dialog.bitbtnModifyClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditSwitchIDByMAC", "02957")});
    EXPECT_TRUE(Payloads(0xFF0E).isEmpty());
}

TEST_F(SwitchDialogs, NetworkSettingsGoOutWithTheMakersIPMACAndThePortAsRead)
{
    // The network columns are not part of the setup read, so they are filled here before the
    // dialog loads them.
    ASSERT_TRUE(ReadAllSwitchNetInfo());
    // Whatever the table says of bytes 1-3, the switch gets the maker's letters.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpSwitch set IPMAC1='Q'")));
    loop.Frames.clear();
    TfrmEditSwitchNetInfo dialog(&window);
    dialog.ReceiveValueFrmSrcForm(QString::number(Hall));
    // The port is shown but locked, and the save must send it back as it was read.
    EXPECT_EQ(dialog.editIPPort->text(), QStringLiteral("6000"));
    EXPECT_FALSE(dialog.editIPPort->isEnabled());
    dialog.maskeditIP->setText(QStringLiteral("127.0.0.9"));
    // Index 5 is the sixth hardware address byte, which ends up as 07 in the payload.
    dialog.editIPMAC[5]->setText(QStringLiteral("7"));
    dialog.bitbtnModifySwitchNetInfoClick();

    ASSERT_EQ(Payloads(0xFF0C).size(), 1) << TestMessages().Messages.join(" / ").toStdString();
    // In order: four bytes of IP with the new last byte 09, the four router bytes as read, six
    // hardware address bytes and two port bytes. The address starts with 5a 41 4e despite the Q in
    // the table, and 1770 is port 6000.
    EXPECT_EQ(Payloads(0xFF0C)[0].toHex(), QByteArray::fromHex("7f000009" "c0a80a01" "5a414e000007" "1770").toHex());
    EXPECT_EQ(Field(QStringLiteral("select IP || ' ' || IPMAC6 || ' ' || IPPort from tmpSwitch where SwitchID=?"), {Hall}),
              QStringLiteral("127.0.0.9 7 6000"));
    EXPECT_FALSE(dialog.bitbtnModifySwitchNetInfo->isEnabled());
}

TEST_F(SwitchDialogs, NetworkSettingsAreCheckedInOrderBeforeAnythingIsSent)
{
    // The dialog needs the network values in the table, and the frames of this read are dropped
    // before the cases run.
    ASSERT_TRUE(ReadAllSwitchNetInfo());
    loop.Frames.clear();
    // The IP is checked first, then the router address, then the hardware address bytes. A first
    // part of 0 or 224 is refused, as is a fifth part, and 256 is too large for a byte.
    const struct {
        const char* IP;
        const char* RouteIP;
        const char* MAC5;
        const char* Key;
    } cases[] = {
        {"0.1.2.3", "x", "x", "03206"},
        {"224.0.0.1", "x", "x", "03206"},
        {"127.0.0.1.5", "x", "x", "03206"},
        {"127.0.0.1", "224.1.1.1", "x", "03204"},
        {"127.0.0.1", "127.0.0.2", "256", "03205"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.IP);
        TfrmEditSwitchNetInfo dialog(&window);
        dialog.ReceiveValueFrmSrcForm(QString::number(Hall));
        dialog.maskeditIP->setText(QLatin1String(c.IP));
        dialog.maskeditRouteIP->setText(QLatin1String(c.RouteIP));
        dialog.editIPMAC[4]->setText(QLatin1String(c.MAC5));
        TestMessages().Clear();
        dialog.bitbtnModifySwitchNetInfoClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditSwitchNetInfo", c.Key)});
        EXPECT_TRUE(Payloads(0xFF0C).isEmpty());
        // A refused value stays in its box, so the user can correct it without typing it again.
        EXPECT_EQ(dialog.maskeditIP->text(), QLatin1String(c.IP));
    }
}

} // namespace

} // namespace test_SwitchDialogs
