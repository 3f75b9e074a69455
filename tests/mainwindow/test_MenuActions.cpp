// The main menu, the tool bar and the tools open their windows by name: modal ones per use, reused ones by name,
// the DALI and wireless-receiver editors by Hint and Tag, the touch-screen model editor anew; a family not built
// yet says so; the items' rights hold even when the menus kept the state of the login.

#include "tests/mainwindow/MenuTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanMenuWindowLinks.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace test_MenuActions {

namespace {

// Every test starts as an administrator who may modify, with the menus set up for that login, so
// an item is refused only where a test takes rights away. Windows are replaced under their own
// names in the form registry, so a click takes the same path as in the program.
class MenuActions : public TMainWindowTest {
protected:
    void SetUp() override
    {
        TMainWindowTest::SetUp();
        // The login comes first because ApplyUserRights sets the items from the current user.
        LogInAs(true, true);
        main->ApplyMenuVisibilityByLanguage();
        main->ApplyUserRights();
    }
    void TearDown() override
    {
        // The windows are closed while the main window still exists, then the factories go. The
        // registry is shared by the whole process, so a factory left behind would serve later
        // tests under the same name.
        CloseOtherWindows(main.get());
        for (const QString& name : standIns)
            UnregisterFormFactory(name);
        TMainWindowTest::TearDown();
    }
    // Registers the window and notes its name for TearDown. The optional build function adds the
    // controls that the menu code looks up by object name.
    void StandIn(const QString& name, std::function<void(TfrmStandIn*)> build = {})
    {
        RegisterStandIn(name, std::move(build));
        standIns << name;
    }
    // Triggers the action itself, without opening a menu, so a hidden item can be clicked too. An
    // action disabled by setEnabled(false) ignores the call, so a test that clicks needs the item
    // enabled.
    void Click(const char* item) { main->MenuItem(item)->trigger(); }
    static QString NotAvailable(const QString& name)
    {
        return FormNotAvailableText(name);
    }

    QStringList standIns;
    QObject modalGuard;
};

// Clicks each item with no factory behind it and expects exactly one message naming the window,
// with no error and no window left open. Several items share a window, for example five lead to
// frmQueControl, and each must report it by itself.
TEST_F(MenuActions, AnItemWhoseWindowIsNotRegisteredSaysItIsNotAvailable)
{
    const struct {
        const char* Item;
        const char* Window;
    } items[] = {
        {"mnuitemSetChnsLoadType", "frmSetChnsLoadType"}, {"mnuitemAddrManage1", "frmAddressManagement"},
        {"tobtnAddressMassage", "frmAddressManagement"},  {"N19", "frmSetAddress"},
        {"mnuItemQueCtrl", "frmQueControl"},              {"tobtnQueCtrl", "frmQueControl"},
        {"tobtnDALI", "frmQueControl"},                   {"tobtnShowController", "frmQueControl"},
        {"tobtnRelay", "frmQueControl"},                  {"tobtnPanel", "frmPanel"},
        {"tobtnWirelessReceiver", "frmPanel"},            {"tobtnTimer", "frmTimer"},
        {"tobtnSwitch", "frmSwitch"},                     {"tobtnSensorLinearity", "frmSensorLinearity"},
        {"tobtnSensorOnOff", "frmSensorTouchPoint"},      {"tobtn12ChannelSensor", "frm12ChannelSensor"},
        {"tobtnRemoteLearner", "frmRemote"},              {"tobtnRemoteSenderAndReceiver", "frmRemoteSender"},
        {"tobtnCurtainController", "frmCurtainController"}, {"mnuitemAmmeter", "frmAmmeter"},
        {"mnuitemAirCondition", "frmAirCondition"},       {"mnuitemEditRoomDivision", "frmRoomDivision"},
        {"mnuitemSamSung", "frmSumSungConvertToZanBus"},  {"tobtnTransfor", "frmRS232To485"},
        {"mnuitemEIB", "frmEIB"},                         {"fdasf1", "frmTouchScreen"},
        {"mnuitemStatusCheck6", "frm6ChnsLoadCheck"},     {"mnuitemStatusCheck12", "frm12ChnsLoadCheck"},
        {"mnuitemStatusCheck24", "frm24ChnsLoadCheck"},   {"mnuitemLoadOutput", "frmViewLoadPst"},
        {"tobtnTS", "frmEditImage"},                      {"mnuitemDataBackup", "frmDataBackup"},
        {"mnuitemDataRestore", "frmDataRestore"},         {"mnuitemNetToDB", "frmNetToDB"},
        {"mnuitemDBToNet", "frmDBToNet"},                 {"mnuitemTestCommand", "frmTest"},
        {"mnuitemCopyDeviceConfig", "frmCopyDeviceConfig"}, {"pomnuitemCopyQue", "frmCopyQue"},
        {"mnuModifyMAC", "frmModifyMAC"},                 {"tobtnUniversalSwitch", "frmUniversalSwitch"},
        {"tobtnSearchDevice", "frmSearchDevice"},         {"mnuitemUniversalSwitch", "frmUniversalSwitch"},
        {"mnuitemUniversalSwitch1", "frmUniversalSwitch"},
    };
    // The menu must meet windows that have no factory: take each one's away, whatever registered it.
    for (const auto& item : items)
        UnregisterFormFactory(item.Window);
    // This row is a witness: opening a sensor window empties the table, and that must not happen
    // before it is known that the window can be built.
    ExecSQL("insert into tmpSensorTypeInfo (DIndex) values (1)");
    for (const auto& item : items) {
        // Without this the messages of the items before would pile up, and the comparison with a
        // list of one would fail from the second item on.
        TestMessages().Clear();
        Click(item.Item);
        EXPECT_EQ(TestMessages().Messages, QStringList{NotAvailable(item.Window)}) << item.Item;
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << item.Item;
    }
    EXPECT_EQ(OpenForms(), QList<QWidget*>{main.get()});
    EXPECT_TRUE(HasRows("select DIndex from tmpSensorTypeInfo")) << "nothing is cleared for a window that cannot open";
    // The two switch items are disabled while their window is being filled, so a click that opens
    // nothing must not leave them disabled.
    EXPECT_TRUE(main->MenuItem("tobtnSwitch")->isEnabled() && main->MenuItem("mnuitemSwitch")->isEnabled());
}

// A menu item opens an editor without a stored device: what it hands over has zero addresses and
// empty texts, and only the device area tells the editor which family is meant.
TEST_F(MenuActions, EditorsGetTheMenusDeviceAndAreReusedByName)
{
    StandIn("frmQueControl");
    // The second page is made current, so finding index 0 after the click shows that the menu
    // turned to the first page; a new QTabWidget would stand at 0 anyway.
    StandIn("frmTimer", [](TfrmStandIn* window) {
        auto* pages = NewControl<QTabWidget>("pageTimer", window);
        pages->addTab(new QWidget, "1");
        pages->addTab(new QWidget, "2");
        pages->setCurrentIndex(1);
    });
    // Several areas share one form name. That is why the show controller item, with area 7, finds
    // the editor that was opened for area 1.
    RegisterDeviceEditor({1, 6, 7, 23}, {.FormName = "frmQueControl", .Entry = ReceiveMenuDevice});
    RegisterDeviceEditor({4}, {.FormName = "frmTimer", .Entry = ReceiveMenuDevice});

    Click("mnuItemQueCtrl");
    Click("tobtnShowController");
    ASSERT_EQ(StandIns("frmQueControl").size(), 1);
    TfrmStandIn* editor = StandIns("frmQueControl")[0];
    EXPECT_TRUE(editor->isVisible());
    // Two entries in one window: a reused editor is told of the new device as well, not merely
    // brought to the front.
    ASSERT_EQ(editor->Received.size(), 2u);
    for (const TDeviceToOpen& device : editor->Received) {
        EXPECT_TRUE(device.FromDevice);
        EXPECT_EQ(device.SubNetID, 0);
        EXPECT_EQ(device.DeviceID, 0);
        EXPECT_TRUE(device.Model.isEmpty() && device.Remark.isEmpty() && device.DIndex.isEmpty());
    }
    EXPECT_EQ(editor->Received[0].DeviceArea, 1);
    EXPECT_EQ(editor->Received[1].DeviceArea, 7) << "the show controller item reuses the open editor";

    Click("tobtnTimer");
    ASSERT_EQ(StandIns("frmTimer").size(), 1);
    TfrmStandIn* timer = StandIns("frmTimer")[0];
    ASSERT_EQ(timer->Received.size(), 1u);
    EXPECT_EQ(timer->Received[0].DeviceArea, 4);
    EXPECT_EQ(timer->Received[0].DeviceType, 103);
    EXPECT_EQ(timer->findChild<QTabWidget*>("pageTimer")->currentIndex(), 0);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

// The relay item clicks the editor's read button only while the combo box of relays is empty, so
// repeated clicks do not read the same devices again.
TEST_F(MenuActions, TheRelayItemReadsRelaysOnlyWhileItsEditorListsNone)
{
    int reads = 0;
    StandIn("frmQueControl", [&reads](TfrmStandIn* window) {
        auto* pages = NewControl<QTabWidget>("pageQueControl", window);
        pages->addTab(new QWidget, "1");
        pages->addTab(new QWidget, "2");
        NewControl<QComboBox>("cboDeviceInDevice", window);
        auto* read = NewControl<QRadioButton>("rdobtnReadFrmDeviceInDevice", window);
        // Qt emits clicked for a click but not for setChecked, so the counter rises only when the
        // menu really presses the button.
        QObject::connect(read, &QRadioButton::clicked, [&reads] { ++reads; });
    });
    RegisterDeviceEditor({6}, {.FormName = "frmQueControl", .Entry = ReceiveMenuDevice});
    Click("tobtnRelay");
    ASSERT_EQ(StandIns("frmQueControl").size(), 1);
    TfrmStandIn* editor = StandIns("frmQueControl")[0];
    EXPECT_EQ(reads, 1);
    // From here the editor looks used: a relay is listed and the second page is open. The next
    // click must leave the count at 1, yet still turn back to the first page and send area 6.
    editor->findChild<QComboBox*>("cboDeviceInDevice")->addItem("1-20-Relay");
    editor->findChild<QTabWidget*>("pageQueControl")->setCurrentIndex(1);
    Click("mnuitemRelay");
    EXPECT_EQ(reads, 1) << "a listed relay is not read again";
    EXPECT_EQ(editor->findChild<QTabWidget*>("pageQueControl")->currentIndex(), 0);
    EXPECT_EQ(editor->Received.back().DeviceArea, 6);
}

// These items look for an editor by its tag, not just by its name. An open dimmer editor therefore
// does not serve the DALI item, while a window with the right tag does.
TEST_F(MenuActions, DALIAndWirelessReceiverItemsFindTheirEditorByHintAndTag)
{
    StandIn("frmQueControl");
    StandIn("frmPanel");
    RegisterDeviceEditor({1, 23}, {.FormName = "frmQueControl", .Entry = ReceiveMenuDevice});
    RegisterDeviceEditor({2, 22}, {.FormName = "frmPanel", .Entry = ReceiveMenuDevice});

    Click("mnuItemQueCtrl");
    Click("mnuitemDALI");
    ASSERT_EQ(StandIns("frmQueControl").size(), 2) << "a further editor for the DALI modules";
    TfrmStandIn* dali = StandIns("frmQueControl")[1];
    EXPECT_EQ(dali->Tag(), 23);
    // Minimized first, so that the next click has something to undo: the window must be restored,
    // with no second one built.
    dali->showMinimized();
    Click("tobtnDALI");
    EXPECT_EQ(StandIns("frmQueControl").size(), 2) << "the DALI editor comes back";
    EXPECT_FALSE(dali->isMinimized());
    // Still one entry: an editor found by its tag is only brought back, and the device is not sent
    // again.
    EXPECT_EQ(dali->Received.size(), 1u);

    // The order matters. The receiver's editor comes first with area 22, then the panel item takes
    // it over by name with area 2. After that no window is tagged 22, so the third click has to
    // build a second one.
    Click("mnuitemWirelessReceiver");
    Click("mnuitemPanel");
    ASSERT_EQ(StandIns("frmPanel").size(), 1) << "the panel item reuses the wireless receiver's editor by name";
    TfrmStandIn* panel = StandIns("frmPanel")[0];
    ASSERT_EQ(panel->Received.size(), 2u);
    EXPECT_EQ(panel->Received[0].DeviceArea, 22);
    EXPECT_EQ(panel->Received[1].DeviceArea, 2);
    Click("tobtnWirelessReceiver");
    ASSERT_EQ(StandIns("frmPanel").size(), 2) << "the open editor now serves the panels";
    EXPECT_EQ(StandIns("frmPanel")[1]->Tag(), 22);
}

// Unlike the editors found by name or tag, this window is never reused: two clicks give two
// windows, visible side by side and not modal.
TEST_F(MenuActions, TheTouchScreenModelEditorIsNewAtEveryClick)
{
    StandIn("frmTouchScreen");
    Click("fdasf1");
    Click("fdasf1");
    const QList<TfrmStandIn*> editors = StandIns("frmTouchScreen");
    ASSERT_EQ(editors.size(), 2);
    EXPECT_TRUE(editors[0]->isVisible() && editors[1]->isVisible());
    EXPECT_FALSE(editors[0]->isModal());
}

TEST_F(MenuActions, ModalWindowsAreBuiltForEachUseAndFreedWhenClosed)
{
    // The first item stands here twice, so its dialog is built again after the first one was
    // freed.
    const std::pair<const char*, QString> items[] = {
        {"mnuitemSetPCSubNetID", "frmSetSysSubNetID"},   {"mnuitemSetPCSubNetID", "frmSetSysSubNetID"},
        {"mnuitemSetCommunicateWay", "frmSetCommunicateWay"}, {"mnuitemSystemCheck", "frmSetSystemCheckInfo"},
        {"mnuitemSetSearchSubNetID", "frmSubNetTable"}, {"mnuitemAbout", "frmAbout"},
    };
    for (const auto& [item, form] : items) {
        bool shown = false;
        // Set up before the click, because the modal window is shown and closed within it;
        // afterwards there is nothing left to catch.
        WhenShownModally(&modalGuard, form, [&shown](QWidget*) { shown = true; });
        Click(item);
        // deleteLater only posts an event, and a plain processEvents at this level would not carry
        // out the deletion. Asking for DeferredDelete frees the window now, so that FindForm can
        // prove it is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shown) << item;
        EXPECT_EQ(FindForm(form), nullptr) << item << ": freed after closing";
    }
    // A dialog without a factory would have left the "not available" message here.
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(MenuActions, TheSearchButtonShowsTheCountOfItsList)
{
    // The window has three rows and an empty label and does no counting itself, so the "3" read
    // below can only come from the menu's code.
    StandIn("frmSearchDevice", [](TfrmStandIn* window) {
        auto* list = NewControl<QTreeWidget>("lsvOnlineDevice", window);
        for (int i = 0; i < 3; ++i)
            new QTreeWidgetItem(list);
        NewControl<QLabel>("lblCountDeviceValue", window);
    });
    QString count;
    // The text is copied while the window is open, since the label must not be touched once the
    // modal window has closed.
    WhenShownModally(&modalGuard, "frmSearchDevice", [&count](QWidget* window) {
        count = window->findChild<QLabel*>("lblCountDeviceValue")->text();
    });
    Click("tobtnSearchDevice");
    EXPECT_EQ(count, "3");
}

TEST_F(MenuActions, ItemsCheckTheRightsTheUserHasNow)
{
    // The account dialog took the rights away after the login; the menus keep the state of the login.
    CurUserIsAdmin = false;
    // Only the two flags change and the menus are not updated, so the items remain enabled and the
    // click gets through to the check in the action itself.
    CurUserIsCanModify = false;
    for (const char* item : {"mnuitemSetChnsLoadType", "mnuitemNetToDB", "mnuitemDBToNet"}) {
        TestMessages().Clear();
        Click(item);
        // None of these windows is replaced here, and still the refusal is the only message: the
        // rights are checked before the window is looked for.
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmMainZanVelmora", "00920")}) << item;
    }
    TestMessages().Clear();
    Click("mnuitemTestCommand");
    // The test command has a refusal text of its own, apart from the general one used by the three
    // items above.
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmTest", "00025")});
    EXPECT_FALSE(IsFormOpen("frmTest"));
}

// The sensor rows belong to the open window: building it empties the table, while a further click
// only brings the window back and leaves both the rows and the received device as they were.
TEST_F(MenuActions, ASensorWindowEmptiesTheSensorRowsOnlyWhenItIsBuilt)
{
    StandIn("frmSensorLinearity");
    RegisterDeviceEditor({15}, {.FormName = "frmSensorLinearity", .Entry = ReceiveMenuDevice});
    ASSERT_TRUE(ExecSQL("insert into tmpSensorTypeInfo (DIndex) values (1)"));
    Click("tobtnSensorLinearity");
    ASSERT_EQ(StandIns("frmSensorLinearity").size(), 1);
    TfrmStandIn* window = StandIns("frmSensorLinearity")[0];
    EXPECT_FALSE(HasRows("select DIndex from tmpSensorTypeInfo"));
    ASSERT_EQ(window->Received.size(), 1u);
    EXPECT_TRUE(window->Received[0].FromDevice) << "the linear sensor window's entry gets way 0";

    // This row plays the part of data read after opening. If the second click emptied the table
    // again, an open window would lose what it shows.
    ASSERT_TRUE(ExecSQL("insert into tmpSensorTypeInfo (DIndex) values (2)"));
    window->showMinimized();
    Click("mnuitemSensorLinearity");
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(HasRows("select DIndex from tmpSensorTypeInfo")) << "an open window keeps what it read";
    EXPECT_EQ(window->Received.size(), 1u);
}

// The bus-switch window as the menu fills it.
class TfrmSwitchStandIn : public TfrmStandIn, public IBusSwitchWindowLink {
public:
    // Keeps a reference to the caller's step list, so the list must outlive the window. The
    // failing step is given by name, and an empty name matches none, so every read succeeds.
    TfrmSwitchStandIn(QWidget* owner, QStringList& steps, QString failing, QAction* button)
        : TfrmStandIn(owner, "frmSwitch"), steps_(steps), failing_(std::move(failing)), button_(button)
    {
    }
    bool ReadSwitchConfig() override { return Step("config"); }
    bool ReadAllSwitchRemark() override { return Step("remarks"); }
    bool ReadAllSwitchNetInfo() override { return Step("network"); }
    void ShowSwitchInTreeView() override { steps_ << "tree"; }
    void SetFilling(bool filling) override { steps_ << (filling ? "filling" : "filled"); }

private:
    // Notes the step and, if the button is still enabled, adds that to the text. The expected
    // lists contain no such addition, so a button left enabled during a read fails the test. The
    // result is false only for the step chosen to fail.
    bool Step(const QString& step)
    {
        steps_ << step + (button_->isEnabled() ? " (button enabled)" : "");
        return step != failing_;
    }
    QStringList& steps_;
    QString failing_;
    QAction* button_;
};

TEST_F(MenuActions, TheBusSwitchWindowIsShownOnlyWhenEveryReadSucceeded)
{
    // The first failed read ends the work: with "remarks" failing, neither "network" nor "tree"
    // follows. "filled" comes last in every case, so the filling state is ended after a failure
    // too.
    const struct {
        QString Failing;
        QStringList Steps;
        bool Shown;
    } cases[] = {
        {"", {"filling", "config", "remarks", "network", "tree", "filled"}, true},
        {"remarks", {"filling", "config", "remarks", "filled"}, false},
        {"config", {"filling", "config", "filled"}, false},
    };
    // This test registers its factory directly and not through StandIn, so it has to note the name
    // itself for TearDown to remove it.
    standIns << "frmSwitch";
    for (const auto& c : cases) {
        QStringList steps;
        QAction* button = main->MenuItem("tobtnSwitch");
        // Registered anew in each round because the factory holds references to that round's step
        // list and case, which end with the round.
        RegisterFormFactory("frmSwitch", [&steps, &c, button](QWidget* owner) -> QWidget* {
            return new TfrmSwitchStandIn(owner, steps, c.Failing, button);
        });
        // Each round needs a row of its own; otherwise the check for an empty table would pass
        // from the second round on without proving anything.
        ASSERT_TRUE(ExecSQL("insert into tmpSwitch (SwitchID) values (1)"));
        bool shown = false;
        WhenShownModally(&modalGuard, "frmSwitch", [&shown](QWidget*) { shown = true; });
        Click("tobtnSwitch");
        // Needed for the failing cases too: a window that was built but never shown must also be
        // freed before FindForm looks for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(steps, c.Steps) << c.Failing.toStdString();
        EXPECT_EQ(shown, c.Shown) << c.Failing.toStdString();
        EXPECT_FALSE(HasRows("select SwitchID from tmpSwitch")) << "emptied before the reads";
        EXPECT_EQ(FindForm("frmSwitch"), nullptr);
        EXPECT_TRUE(button->isEnabled() && main->MenuItem("mnuitemSwitch")->isEnabled());
    }
}

} // namespace

} // namespace test_MenuActions
