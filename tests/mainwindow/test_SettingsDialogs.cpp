// The communication, PC sub-net and automatic check settings: what each choice stores, which ones are refused,
// and that a stored way is reopened at once (the reopening is recorded here, never run on a LAN address).

#include "tests/support/TestEnvironment.h"
#include "mainwindow/settings/unitSetCommunicateWay.h"
#include "mainwindow/settings/unitSetSysSubNetID.h"
#include "mainwindow/settings/unitSetSystemCheckInfo.h"
#include "comm/transport/zanCommState.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanSerialTransport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/state/zanUserState.h"
#include "mainwindow/zanMainWindowHooks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace test_SettingsDialogs {

namespace {

// The fixture puts functions of its own in place of the reopening of the way, the host's addresses
// and the machine's ports, so the dialogs run without network or adapter. A test typically writes
// the stored way with StoreWay, creates the dialog, which reads it on construction, works its
// widgets, and then compares the table, the messages and the calls recorded in reopened.
class Settings : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        CurUserIsCanModify = true;
        // The function captures the fixture, which is deleted after each test; TearDown therefore
        // has to take it out again. Its argument is true for a typed address and false for a
        // serial port or an address from the list.
        SetCommunicateWayReopener([this](bool useStoredIP) {
            reopened << useStoredIP;
            return reopenSucceeds;
        });
        UseHostAddresses({"127.0.0.1"});
        SetSerialPortLister([] { return QStringList{"ttyUSB0", "ttyACM0"}; });
    }
    void TearDown() override
    {
        SetSerialPortLister({});
        SetCommunicateWayReopener({});
        SetLocalAddressProvider({});
        // The hooks may hold a test's local variables by reference, as in the automatic check
        // test, so they must not survive it.
        MainWindowHooks() = {};
        TZanTest::TearDown();
    }
    static void UseHostAddresses(QStringList addresses)
    {
        SetLocalAddressProvider([addresses] { return addresses; });
    }
    static void StoreWay(int way, const QVariant& address, int comPort = 1)
    {
        // There is no where clause and no insert: the table must already hold its row. Way 0 is
        // the serial port and 1 the network; COMPortName is left as it was. A failed assertion
        // leaves only this helper, and the test goes on.
        ASSERT_TRUE(ExecSQL("update tblCurCommunicateWay set CommunicateWayID=?, IPAddr=?, COMPort=?",
                            {way, address, comPort}));
    }
    static QString Stored(const char* field)
    {
        QString value;
        // A placeholder can stand for a value but not for a column, so the field name goes into
        // the SQL text. Numbers come back as text, hence the comparisons with "0".
        GetSearchResultFrmDB(QString("select %1 from tblCurCommunicateWay").arg(field), field, QString(), value);
        return value;
    }
    static QStringList Items(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // Types the address into the network dialog's address field and saves.
    static void SaveTyped(TfrmSetCommunicateWay& dialog, const QString& address)
    {
        // Switches from the list to the typed address. The field already shows an address when the
        // dialog opens, so it is cleared first, and keyClicks sends real key events, which setText
        // would not. Save has to be enabled by the end, as click() does nothing on a disabled
        // button.
        dialog.rdobtnInputocalIP->click();
        dialog.maskeditIP->clear();
        QTest::keyClicks(dialog.maskeditIP, address);
        dialog.bitbtnSave->click();
    }
    static QString Text(const char* section, const char* key) { return GetLanguageText(section, key); }

    QList<bool> reopened;
    bool reopenSucceeds = true;
};

// The machine's ports are offered; the stored port is selected, added when the machine lacks it, and saving
// what was shown stores the setting as it was.
TEST_F(Settings, TheMachinesPortsAreOfferedAndTheStoredOneStaysAsItIs)
{
    // A name, where there is one, wins over the number: number 1 with ttyACM0 shows ttyACM0 and
    // adds no COM1. Without a name, number 2 is shown as COM2, and 0 as COM1.
    const struct {
        int ComPort;
        QVariant Name;
        QStringList Items;
        QString Shown;
    } cases[] = {
        {0, QVariant(), {"ttyUSB0", "ttyACM0", "COM1"}, "COM1"},
        {2, QVariant(), {"ttyUSB0", "ttyACM0", "COM2"}, "COM2"},
        {1, "ttyACM0", {"ttyUSB0", "ttyACM0"}, "ttyACM0"},
        {1, "/dev/ttyUSB7", {"ttyUSB0", "ttyACM0", "/dev/ttyUSB7"}, "/dev/ttyUSB7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shown.toStdString());
        StoreWay(0, "127.0.0.1", c.ComPort);
        ASSERT_TRUE(ExecSQL("update tblCurCommunicateWay set COMPortName=?", {c.Name}));
        // Taken from the table before the dialog exists. In the first case it is 0 although the
        // list shows COM1, and saving must not turn it into 1.
        const QString comPortBefore = Stored("COMPort");
        TfrmSetCommunicateWay dialog;
        EXPECT_TRUE(dialog.rdobtnCOM->isChecked());
        // The dialog is never shown, so isVisible would be false for both groups; isVisibleTo
        // tells whether they would appear with it.
        EXPECT_TRUE(dialog.grpSelCOM->isVisibleTo(&dialog) && !dialog.grpSetLocalIP->isVisibleTo(&dialog));
        EXPECT_EQ(Items(dialog.cboCOM), c.Items);
        EXPECT_EQ(dialog.cboCOM->currentText(), c.Shown);
        dialog.bitbtnSave->click();
        EXPECT_EQ(Stored("COMPort"), comPortBefore);
        EXPECT_EQ(Stored("COMPortName"), c.Name.toString());
    }
}

TEST_F(Settings, APortChosenOrTypedIsStoredByItsNameAndTheWayReopened)
{
    StoreWay(1, "127.0.0.1", 2);
    TfrmSetCommunicateWay dialog;
    dialog.rdobtnCOM->click();
    // Item 1 is ttyACM0 in the list the fixture supplies; the stored number stays 2 because the
    // name takes its place.
    dialog.cboCOM->setCurrentIndex(1);
    dialog.bitbtnSave->click();
    EXPECT_EQ(Stored("CommunicateWayID"), "0");
    EXPECT_EQ(Stored("COMPortName"), "ttyACM0");
    EXPECT_EQ(Stored("COMPort"), "2") << "the number is left alone";
    EXPECT_EQ(reopened, QList<bool>{false});
    EXPECT_FALSE(dialog.bitbtnSave->isEnabled());

    // A path typed into the list: a pty of a test, or an adapter the machine does not list yet.
    dialog.cboCOM->setEditText(QString());
    QTest::keyClicks(dialog.cboCOM, "/dev/pts/7");
    EXPECT_TRUE(dialog.bitbtnSave->isEnabled());
    dialog.bitbtnSave->click();
    EXPECT_EQ(Stored("COMPortName"), "/dev/pts/7");

    // A COM number stands for the machine's n-th port: the name that would override it goes.
    dialog.cboCOM->setEditText("COM1");
    dialog.bitbtnSave->click();
    EXPECT_EQ(Stored("COMPort"), "1");
    EXPECT_EQ(Stored("COMPortName"), "");
    EXPECT_EQ(reopened.size(), 3);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(Settings, ATextThatNamesNoSerialDeviceIsNotStored)
{
    StoreWay(0, "127.0.0.1", 1);
    // The second path begins with /dev/ but leads out of it, so a check of the beginning alone
    // would let it through. The blanks count as no entry and get message 02310, the others 02314.
    for (const QString typed : {"/tmp/port", "/dev/../tmp/port", "..", "   "}) {
        SCOPED_TRACE(typed.toStdString());
        TestMessages().Clear();
        TfrmSetCommunicateWay dialog;
        dialog.cboCOM->setEditText(typed);
        dialog.bitbtnSave->click();
        EXPECT_EQ(TestMessages().Messages,
                  QStringList{Text("frmSetCommunicateWay", typed.trimmed().isEmpty() ? "02310" : "02314")});
        EXPECT_EQ(Stored("COMPort"), "1");
        EXPECT_EQ(Stored("COMPortName"), "");
        EXPECT_TRUE(reopened.isEmpty());
    }
}

TEST_F(Settings, TheListOffersTheComputersAddressesButNotTheLoopback)
{
    UseHostAddresses({"192.168.1.20", "10.0.0.7", "127.0.0.1"});
    StoreWay(1, "10.0.0.7");
    TfrmSetCommunicateWay dialog;
    EXPECT_TRUE(dialog.rdobtnNet->isChecked() && dialog.rdobtnAutoGetLocalIP->isChecked());
    EXPECT_EQ(Items(dialog.cboIP), QStringList({"", "192.168.1.20", "10.0.0.7"}));
    EXPECT_EQ(dialog.cboIP->currentText(), "10.0.0.7");

    dialog.cboIP->setCurrentIndex(1);
    dialog.bitbtnSave->click();
    EXPECT_EQ(Stored("IPAddr"), "192.168.1.20");
    EXPECT_EQ(reopened, QList<bool>{false}) << "an address of the list is checked against the host again";
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
}

TEST_F(Settings, TheAddressInUseIsShownAndSelectedAlsoWhenItIsTheLoopback)
{
    // A new project speaks on the loopback: the list and the typed field show it, and saving it changes nothing.
    StoreWay(1, "127.0.0.1");
    // These two are program-wide; while IsUDPOpen is true the dialog takes PCIPAddr as the address
    // in use. A dialog reads them when it is created, so each change of state below needs a new
    // one.
    PCIPAddr = "127.0.0.1";
    IsUDPOpen = true;
    {
        TfrmSetCommunicateWay dialog;
        EXPECT_EQ(Items(dialog.cboIP), QStringList({"", "127.0.0.1"}));
        EXPECT_EQ(dialog.cboIP->currentText(), "127.0.0.1");
        EXPECT_EQ(dialog.maskeditIP->text(), "127.0.0.1");
        dialog.bitbtnSave->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "01010")});
        EXPECT_TRUE(reopened.isEmpty());
    }

    // The open way's address is the one in use, whatever is stored; with the way closed the stored one is.
    UseHostAddresses({"192.168.1.20", "127.0.0.1"});
    StoreWay(1, "192.168.1.20");
    {
        TfrmSetCommunicateWay dialog;
        EXPECT_EQ(Items(dialog.cboIP), QStringList({"", "192.168.1.20", "127.0.0.1"}));
        EXPECT_EQ(dialog.cboIP->currentText(), "127.0.0.1");
    }
    IsUDPOpen = false;
    TfrmSetCommunicateWay dialog;
    EXPECT_EQ(Items(dialog.cboIP), QStringList({"", "192.168.1.20"}));
    EXPECT_EQ(dialog.cboIP->currentText(), "192.168.1.20");
    EXPECT_EQ(dialog.maskeditIP->text(), "192.168.1.20");
}

TEST_F(Settings, TheEmptyItemOfTheListIsNotSaved)
{
    StoreWay(1, "127.0.0.1");
    TfrmSetCommunicateWay dialog;
    dialog.cboIP->setCurrentIndex(0);
    dialog.bitbtnSave->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmSetCommunicateWay", "02311")});
    EXPECT_TRUE(reopened.isEmpty());
    // After this refusal Save stays enabled, unlike after a malformed typed address.
    EXPECT_TRUE(dialog.bitbtnSave->isEnabled());
}

TEST_F(Settings, ATypedAddressIsCheckedAndStoredAsTyped)
{
    const struct {
        QString Typed;
        std::optional<bool> Answer;   // the answer to "not this computer's address"; none: not asked
        QString Message;
        QString StoredAddress;        // empty: nothing stored
        bool SaveEnabled;
    } cases[] = {
        {"192.168.1.255", std::nullopt, Text("frmSetCommunicateWay", "02309"), "", false},
        {"300.1.1.1", std::nullopt, Text("frmSetCommunicateWay", "02309"), "", false},
        {"127.0.0", std::nullopt, Text("frmSetCommunicateWay", "02309"), "", false},
        {"127.0.0.1", std::nullopt, "", "127.0.0.1", false},
        {"127.000.0.001", std::nullopt, "", "127.0.0.1", false},
        {"10.1.2.3", false, "", "", true},
        {"10.1.2.3", true, "", "10.1.2.3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        // Starts from the serial way and an address none of the cases types, so a way of 1 or a
        // changed address can come only from the save.
        StoreWay(0, "192.0.2.1");
        TestMessages().Clear();
        reopened.clear();
        // The answer must be queued before the save, which asks for it while click() is still
        // running.
        if (c.Answer)
            TestMessages().Answers.push_back(*c.Answer);
        TfrmSetCommunicateWay dialog;
        dialog.rdobtnNet->click();
        SaveTyped(dialog, c.Typed);
        EXPECT_EQ(TestMessages().Messages, c.Message.isEmpty() ? QStringList() : QStringList{c.Message});
        EXPECT_EQ(TestMessages().Questions.size(), c.Answer ? 1 : 0);
        if (c.StoredAddress.isEmpty()) {
            EXPECT_EQ(Stored("CommunicateWayID"), "0") << "nothing stored";
            EXPECT_TRUE(reopened.isEmpty());
        } else {
            EXPECT_EQ(Stored("CommunicateWayID"), "1");
            EXPECT_EQ(Stored("IPAddr"), c.StoredAddress);
            EXPECT_EQ(reopened, QList<bool>{true}) << "a typed address is taken as it is";
        }
        EXPECT_EQ(dialog.bitbtnSave->isEnabled(), c.SaveEnabled);
    }
}

TEST_F(Settings, TheAddressInUseIsNotReopenedAndAFailedReopenSaysSo)
{
    StoreWay(1, "127.0.0.1");
    PCIPAddr = "127.0.0.1";
    IsUDPOpen = true;
    {
        TfrmSetCommunicateWay dialog;
        SaveTyped(dialog, "127.0.0.1");
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "01010")});
        EXPECT_TRUE(reopened.isEmpty());
        EXPECT_FALSE(dialog.bitbtnSave->isEnabled());
    }
    TestMessages().Clear();
    IsUDPOpen = false;
    // The reopener still records its call but now answers false: the dialog reports 01009 and
    // keeps Save enabled, so the user can try again.
    reopenSucceeds = false;
    TfrmSetCommunicateWay dialog;
    SaveTyped(dialog, "127.0.0.1");
    EXPECT_EQ(reopened, QList<bool>{true});
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "01009")});
    EXPECT_TRUE(dialog.bitbtnSave->isEnabled());
}

TEST_F(Settings, WithoutTheModifyRightNothingIsStored)
{
    CurUserIsCanModify = false;
    StoreWay(0, "127.0.0.1");
    TfrmSetCommunicateWay communication;
    communication.rdobtnNet->click();
    SaveTyped(communication, "127.0.0.1");
    TfrmSetSysSubNetID subNet;
    subNet.editSysSubNetID->setText("9");
    // The handler is called directly, so the missing right is tested even if the button is
    // disabled.
    subNet.bitbtnSaveClick();
    TfrmSetSystemCheckInfo check;
    check.rdobtnNeedCheck->click();
    check.bitbtnModifyClick();
    EXPECT_EQ(TestMessages().Messages, QStringList(3, Text("frmMainZanVelmora", "00920")));
    EXPECT_EQ(Stored("CommunicateWayID"), "0");
    EXPECT_TRUE(reopened.isEmpty());
    EXPECT_EQ(GetIntFrmSQL("select SubNetID from tblSystemSubNetID", "SubNetID"), 1);
    EXPECT_EQ(GetIntFrmSQL("select IsNeedCheck from tblSystemCheck", "IsNeedCheck"), 0);
}

TEST_F(Settings, ThePCSubNetIDIsAByteBelow255AndTakesEffectAtOnce)
{
    TfrmSetSysSubNetID dialog;
    EXPECT_EQ(dialog.editSysSubNetID->text(), "1");
    // The first refused value is a number outside the range, whose message ends in the limits; the
    // second is no number at all and has its own message.
    const struct {
        QString Typed;
        QString Message;
    } refused[] = {{"255", Text("public", "99905") + "0-254"}, {"ab", Text("public", "99904")}};
    for (const auto& c : refused) {
        TestMessages().Clear();
        dialog.editSysSubNetID->setText(c.Typed);
        dialog.bitbtnSaveClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Message}) << c.Typed.toStdString();
    }
    // Showing the stored 1 does not set PCSubNetID, and neither did the refused saves; the
    // accepted one below changes it.
    EXPECT_EQ(PCSubNetID, 0);
    dialog.editSysSubNetID->clear();
    QTest::keyClicks(dialog.editSysSubNetID, "12");
    EXPECT_TRUE(dialog.bitbtnSave->isEnabled());
    dialog.bitbtnSave->click();
    EXPECT_EQ(PCSubNetID, 12);
    EXPECT_TRUE(HasRows("select SubNetID from tblSystemSubNetID where SubNetID=12"));
    EXPECT_EQ(GetIntFrmSQL("select count(*) as Rows from tblSystemSubNetID", "Rows"), 1);
    EXPECT_FALSE(dialog.bitbtnSave->isEnabled());
}

TEST_F(Settings, TheAutomaticCheckStartsAndStopsWithTheStoredChoice)
{
    QStringList steps;
    MainWindowHooks().StartSystemAutoCheck = [&steps] { steps << "start"; };
    MainWindowHooks().StopSystemAutoCheck = [&steps] { steps << "stop"; };
    TfrmSetSystemCheckInfo dialog;
    EXPECT_TRUE(dialog.rdobtnStopCheck->isChecked()) << "a new project does not check";
    // Modify is disabled until a choice is made, and again after it has been stored.
    EXPECT_FALSE(dialog.bitbtnModify->isEnabled());
    dialog.rdobtnNeedCheck->click();
    dialog.bitbtnModify->click();
    EXPECT_EQ(GetIntFrmSQL("select IsNeedCheck from tblSystemCheck", "IsNeedCheck"), 1);
    dialog.rdobtnStopCheck->click();
    dialog.bitbtnModify->click();
    EXPECT_EQ(GetIntFrmSQL("select IsNeedCheck from tblSystemCheck", "IsNeedCheck"), 0);
    EXPECT_EQ(steps, QStringList({"start", "stop"}));
    EXPECT_FALSE(dialog.bitbtnModify->isEnabled());
}

} // namespace

} // namespace test_SettingsDialogs
