// The area-24 converter window against the simulated 1005, 1013 and 1016 on the fake clock: the pages and
// controls by type and mode, the command range by type, the Samsung command's key mode choosing the object range,
// commands and objects read once, bad ranges that send nothing, and the writes that need the modify right.
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "tests/support/ModalDialogShows.h"
#include "devices/converter/cbus/zanConverterLists.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/dialogs/unitEditSumSungCMDConfig.h"
#include "devices/converter/dialogs/unitEditSumSungCMDRemark.h"
#include "devices/converter/dialogs/unitSetCom.h"
#include "devices/converter/pages/unitSumSungCommandPage.h"
#include "devices/converter/pages/unitSumSungConvertToZanBus.h"
#include "devices/converter/pages/unitSumSungDevicePage.h"
#include "devices/converter/pages/zanBusToSerialPage.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanUserState.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_SumSungConverterWindow {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Samsung = 131;   // 1005
constexpr quint8 Gateway = 132;   // 1013
constexpr quint8 Long = 140;      // 1016

// Fixture with three simulated converters, one for each type under test, and a window that reaches
// them through the loop transport. Tests open a converter, act on the pages' widgets, and judge
// the result by the frames sent, the messages collected and the grid contents.
class SumSungConverterWindow : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        // The simulated kinds are registered before any converter is put on the bus, so that the
        // devices added next find the behaviour of their type.
        RegisterSimConverterKinds();
        RegisterConverterFamily();
        AddSimDemoConverters(bus);
        // The 1016 is added and preset by hand, next to the demo converters that supply addresses
        // 131 and 132.
        PresetSimConverter(bus.AddDevice(Sub, Long, 1016, "Long gateway"));
        // The working rows repeat the addresses and types of the constants above as literals. Both
        // must change together, or the window would list a converter that the bus does not have.
        ASSERT_TRUE(ExecSQL(QStringLiteral(
            "insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType, Model) "
            "select 1, 1, 131, 1005, Model from defDeviceType where DeviceType=1005 "
            "union select 2, 1, 132, 1013, Model from defDeviceType where DeviceType=1013 "
            "union select 3, 1, 140, 1016, Model from defDeviceType where DeviceType=1016")));
        SetBusTransport(&loop);
        CurUserIsCanModify = true;
        LanguageType = 1;
        window = new TfrmSumSungConvertToZanBus();
    }
    void TearDown() override
    {
        // The window is deleted while the transport still works. The transport is then detached,
        // because loop is a member of this fixture and the global setting must not point to it
        // once the fixture is gone.
        delete window;
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    static QString Entry(quint8 deviceID)
    {
        QString entry;
        GetSearchResultFrmDB(
            QStringLiteral("select SubNetID || '-' || DeviceID || '-' || Model as v from tmpDevice where DeviceID=%1")
                .arg(deviceID),
            QStringLiteral("v"), QString(), entry);
        // This is the text of the device lists; Open also cuts the model out of it.
        return entry;
    }
    void Open(quint8 deviceID, quint16 type)
    {
        // section from field 2 runs to the end of the text, so a model that contains dashes stays
        // whole: "1-132-AB-CD" gives "AB-CD". The frames of the entry are dropped, and tests see
        // only what follows.
        window->ReceiveValueFrmSrcForm(Sub, deviceID, Entry(deviceID).section('-', 2), type);
        loop.Frames.clear();
    }
    QList<quint16> SentOps() const
    {
        QList<quint16> ops;
        for (const QByteArray& frame : loop.Frames)
            ops << TSent(frame).View.OperationCode();
        return ops;
    }
    std::vector<QByteArray> PayloadsOf(quint16 op) const
    {
        // Payloads come in sending order and repeats are kept, so the size of the result is the
        // number of such requests.
        std::vector<QByteArray> payloads;
        for (const QByteArray& frame : loop.Frames)
            if (TSent(frame).View.OperationCode() == op)
                payloads.push_back(TSent(frame).Payload);
        return payloads;
    }
    TSumSungCommandPage* Commands() const { return window->tabsheetKeyFun; }
    // The command page shown (which reads the converter's range when it comes with another converter), then its
    // range typed and read.
    void ReadCommands(const QString& from, const QString& to)
    {
        // The page is shown first, because entering it may read a range of its own. Those frames
        // and messages are cleared before the click, so what remains belongs to the typed range
        // alone.
        window->pagel->setCurrentWidget(Commands());
        Commands()->editFrmCMD->setText(from);
        Commands()->editToCMD->setText(to);
        loop.Frames.clear();
        TestMessages().Clear();
        QTest::mouseClick(Commands()->bitbtnOKInCMD, Qt::LeftButton);
    }
    QStringList ObjectNumbers() const
    {
        QStringList numbers;
        // Row 0 is the heading, so a grid with one object has a RowCount of 2.
        for (int row = 1; row < Commands()->strgrdObject->RowCount(); ++row)
            numbers << Commands()->strgrdObject->Cells(1, row);
        return numbers;
    }

    TSimBus bus;
    // Declared after bus, which it refers to: members are constructed in order of declaration and
    // destroyed in reverse.
    TSimLoopTransport loop{bus, clock};
    // Created in SetUp and owned by the fixture, which deletes it in TearDown.
    TfrmSumSungConvertToZanBus* window = nullptr;
};

TEST_F(SumSungConverterWindow, TheConverterChosenShowsThePagesOfItsTypeAndMode)
{
    Open(Gateway, 1013);
    TSumSungDevicePage* device = window->tabsheetPanel;
    EXPECT_EQ(device->editDeviceRemark->text(), QStringLiteral("Hall C-BUS gateway"));
    // isHidden tells whether the box itself was hidden. isVisible would be false here for every
    // control, since this test does not show the window.
    EXPECT_FALSE(device->grpNetInfo->isHidden());
    EXPECT_EQ(device->grpNetInfo->editPort->text(), QStringLiteral("6000"));
    EXPECT_FALSE(device->grpMode->isHidden());
    EXPECT_EQ(device->cboMode->currentText(), GetNoteFrmID(PublicQuery1, "defRS232ToBUSModeMusic", 0));
    EXPECT_TRUE(window->IsPageShown(TConverterPageRole::Commands));
    EXPECT_EQ(window->pagel->tabText(window->pagel->indexOf(Commands())), QStringLiteral("RS232->BUS"));

    // In mode 2 the 1013 has no command page; the device page stays.
    bus.FindDevice(Sub, Gateway)->Memory[SimConverterModeSlot] = QByteArray(1, '\2');
    // The mode was changed in the converter's memory behind the window's back, so the pages can
    // follow only after the refresh has read it.
    device->pomnuitemRefleshDevice->trigger();
    EXPECT_FALSE(window->IsPageShown(TConverterPageRole::Commands));
    EXPECT_TRUE(window->IsPageShown(TConverterPageRole::Device));
    EXPECT_EQ(device->cboMode->currentText(), GetNoteFrmID(PublicQuery1, "defRS232ToBUSModeMusic", 2));

    // The Samsung converter has neither mode nor network settings, and reads no mode.
    loop.Frames.clear();
    device->cboDeviceInDevice->setCurrentIndex(device->cboDeviceInDevice->findText(Entry(Samsung)));
    // Selecting by code does not count as the user's choice, so the handler is called explicitly.
    device->cboDeviceInDeviceClick();
    EXPECT_FALSE(SentOps().contains(0xE42C));
    EXPECT_TRUE(device->grpMode->isHidden());
    EXPECT_TRUE(device->grpNetInfo->isHidden());
    // The same page serves both families, and its tab caption changes with the converter's type.
    EXPECT_EQ(window->pagel->tabText(window->pagel->indexOf(Commands())),
              GetLanguageText("frmSensorTouchPoint", "03301"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

TEST_F(SumSungConverterWindow, TheCommandRangeIsTheTypes)
{
    struct Case {
        quint8 deviceID;
        quint16 type;
        const char* from;
        const char* to;
        QString message;   // empty: read
    };
    const QString outOfRange = GetLanguageText("public", "99905");
    // The limit depends on the type: the 1016 takes command 200, while a range ending at 100 is
    // already refused for the 1013 and the 1005. The last three cases fail for the order of the
    // ends or for text that is not a number.
    const Case cases[] = {
        {Long, 1016, "200", "200", {}},
        {Gateway, 1013, "99", "100", outOfRange},
        {Samsung, 1005, "100", "100", outOfRange},
        {Gateway, 1013, "5", "4", GetLanguageText("frmSumSungConvertToZanBus", "00028")},
        {Gateway, 1013, "x", "4", GetLanguageText("public", "99904")},
        {Gateway, 1013, "N/A", "4", GetLanguageText("public", "99904")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to + " on " + std::to_string(c.type));
        Open(c.deviceID, c.type);
        // Every case begins with a good read of command 1, which leaves a known row in the grid
        // for the refused range to preserve.
        ReadCommands("1", "1");
        ASSERT_EQ(Commands()->strgrdCMD->Cells(1, 1), QStringLiteral("1"));
        EXPECT_EQ(Commands()->lblCMDFrm->text(),
                  GetLanguageText("frmSumSungConvertToZanBus", c.type == 1016 ? "00068" : "00040"));
        ReadCommands(QLatin1String(c.from), QLatin1String(c.to));
        if (c.message.isEmpty()) {
            // The command number is one byte, so 200 goes out as 0xC8, and the range 200..200
            // needs just one request.
            EXPECT_EQ(PayloadsOf(0xE410), std::vector<QByteArray>{QByteArray(1, char(200))});
            EXPECT_EQ(Commands()->strgrdCMD->Cells(1, 1), QStringLiteral("200"));
            continue;
        }
        EXPECT_TRUE(loop.Frames.empty());
        ASSERT_FALSE(TestMessages().Messages.isEmpty());
        // Only the beginning is compared, which leaves room for text that the window adds after
        // the message.
        EXPECT_TRUE(TestMessages().Messages.first().startsWith(c.message))
            << TestMessages().Messages.first().toStdString();
        EXPECT_EQ(Commands()->strgrdCMD->Cells(1, 1), QStringLiteral("1")) << "the rows read stay";
        EXPECT_EQ(Commands()->editFrmCMD->text(), QLatin1String(c.from)) << "what was typed stays";
    }
}

TEST_F(SumSungConverterWindow, ASamsungCommandsKeyModeChoosesItsObjects)
{
    // Command 3 in a combination mode (4), command 2 in a mode of one function.
    ASSERT_TRUE(ModifySumSungCMDConfig(Sub, Samsung, 3, 0, 1, 2, 3, 4));
    Open(Samsung, 1005);
    // The page comes with the converter and reads the range it shows.
    Commands()->editFrmCMD->setText(QStringLiteral("2"));
    // The range is typed before the page is entered, so the read on entry already covers commands
    // 2 to 3.
    Commands()->editToCMD->setText(QStringLiteral("3"));
    window->pagel->setCurrentWidget(Commands());
    // Each command takes two requests, 0xE401 and 0xE409. The single 0xE405 at the end reads the
    // object of the command selected first.
    EXPECT_EQ(SentOps(), (QList<quint16>{0xE401, 0xE409, 0xE401, 0xE409, 0xE405}));
    // The payload is command 2, object 1: a command of one function has just that object, which is
    // why the range fields are locked.
    EXPECT_EQ(PayloadsOf(0xE405), std::vector<QByteArray>{QByteArray::fromHex("0201")});
    EXPECT_EQ(Commands()->lblCurCMDIDValue->text(), QStringLiteral("2"));
    EXPECT_FALSE(Commands()->editFrmObject->isEnabled());
    EXPECT_EQ(ObjectNumbers(), QStringList{"1"});

    // The combination command takes the range typed: objects 5..5 are one row.
    Commands()->strgrdCMD->SetRow(2);
    // Grid row 2 is command 3, as the range begins with command 2 in row 1.
    EXPECT_TRUE(Commands()->editFrmObject->isEnabled());
    EXPECT_EQ(Commands()->lblCMDModeValue->text(), GetSumSungModeText(4));
    Commands()->editFrmObject->setText(QStringLiteral("5"));
    Commands()->editToObject->setText(QStringLiteral("5"));
    loop.Frames.clear();
    // Return in the end field starts the read just as the button does. The payload 0305 is command
    // 3, object 5.
    QTest::keyClick(Commands()->editToObject, Qt::Key_Return);
    EXPECT_EQ(PayloadsOf(0xE405), std::vector<QByteArray>{QByteArray::fromHex("0305")});
    EXPECT_EQ(ObjectNumbers(), QStringList{"5"});

    // A second read of the same ranges asks the converter nothing; the refresh asks again.
    loop.Frames.clear();
    QTest::mouseClick(Commands()->bitbtnOKInCMD, Qt::LeftButton);
    QTest::mouseClick(Commands()->bitbtnOKInObject, Qt::LeftButton);
    EXPECT_TRUE(loop.Frames.empty());
    Commands()->pomnuitemRefresh->trigger();
    // One request for each of commands 2 and 3, although both were already known.
    EXPECT_EQ(PayloadsOf(0xE401).size(), 2u);

    // Command 2 keeps its object range fixed. A C-BUS converter chosen next makes the window its own: its RS232
    // strings are another page than the Samsung commands, so the window shows it on the device page, and its
    // command page, entered then, reads its commands and takes any range again.
    ASSERT_FALSE(Commands()->editFrmObject->isEnabled());
    const int gateway = Commands()->cboDeviceInConfig->findText(Entry(Gateway));
    ASSERT_GE(gateway, 0);
    Commands()->cboDeviceInConfig->setCurrentIndex(gateway);
    // setCurrentIndex does not emit activated, which stands for a choice made by the user, so the
    // test emits it.
    emit Commands()->cboDeviceInConfig->activated(gateway);
    EXPECT_EQ(window->pagel->currentWidget(), window->tabsheetPanel);
    EXPECT_EQ(window->pagel->tabText(window->pagel->indexOf(Commands())), QStringLiteral("RS232->BUS"));
    window->pagel->setCurrentWidget(Commands());
    EXPECT_EQ(Commands()->cboDeviceInConfig->currentText(), Entry(Gateway));
    // The fields were locked for Samsung command 2, and that lock must not carry over to the other
    // converter's commands.
    EXPECT_TRUE(Commands()->editFrmObject->isEnabled());
    EXPECT_TRUE(Commands()->editToObject->isEnabled());
}

TEST_F(SumSungConverterWindow, AnObjectRangeBeyondTheCommandSendsNothing)
{
    Open(Gateway, 1013);
    ReadCommands("1", "1");
    // The object read here is what each refused range below has to leave in place.
    ASSERT_EQ(ObjectNumbers(), QStringList{"1"});
    // The message text has a % where the limit belongs, and for this converter the limit is 20
    // objects.
    const QString atMost20 = GetLanguageText("frmSensorTouchPoint", "03340").replace('%', "20");
    struct Case {
        const char* from;
        const char* to;
        QString message;
    };
    // Starts of 0 and 21 both lie outside 1 to 20 and get the same message. A good start with the
    // end at 21 gets its own, and 3..2 fails for its order although both numbers are in range.
    for (const Case& c : {Case{"0", "1", atMost20}, Case{"21", "21", atMost20},
                          Case{"1", "21", GetLanguageText("frmSensorTouchPoint", "03341").replace('%', "20")},
                          Case{"3", "2", GetLanguageText("frmSensorTouchPoint", "03342")}}) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to);
        Commands()->editFrmObject->setText(QLatin1String(c.from));
        Commands()->editToObject->setText(QLatin1String(c.to));
        loop.Frames.clear();
        TestMessages().Clear();
        QTest::mouseClick(Commands()->bitbtnOKInObject, Qt::LeftButton);
        EXPECT_TRUE(loop.Frames.empty());
        EXPECT_EQ(TestMessages().Messages, QStringList{c.message});
        EXPECT_EQ(ObjectNumbers(), QStringList{"1"}) << "the rows read stay";
    }
}

TEST_F(SumSungConverterWindow, TheModeAndTheNetworkSettingsAreWrittenOnlyWithTheModifyRight)
{
    Open(Gateway, 1013);
    TSumSungDevicePage* device = window->tabsheetPanel;
    device->cboMode->setCurrentIndex(2);
    emit device->cboMode->activated(2);
    // The right is withdrawn only after the mode has been chosen, so the choice is pending when
    // the save is tried.
    CurUserIsCanModify = false;
    QTest::mouseClick(device->bitbtnSaveMode, Qt::LeftButton);
    device->grpNetInfo->editPort->setText(QStringLiteral("6001"));
    // Text set by code is not typing, so the button is enabled by hand. A click on a disabled
    // button does nothing, and the absence of frames would then prove nothing about the right.
    device->grpNetInfo->bitbtnModifyNetInfo->setEnabled(true);
    QTest::mouseClick(device->grpNetInfo->bitbtnModifyNetInfo, Qt::LeftButton);
    EXPECT_TRUE(loop.Frames.empty());

    CurUserIsCanModify = true;
    // Enabled by hand for the same reason: the click has to reach the save whatever state the
    // attempt without the right left the button in.
    device->bitbtnSaveMode->setEnabled(true);
    QTest::mouseClick(device->bitbtnSaveMode, Qt::LeftButton);
    // The mode is sent as one byte holding the index chosen above.
    EXPECT_EQ(PayloadsOf(0xE42E), std::vector<QByteArray>{QByteArray(1, '\2')});
    EXPECT_FALSE(window->IsPageShown(TConverterPageRole::Commands)) << "mode 2 leaves the command page out";
    EXPECT_FALSE(device->bitbtnSaveMode->isEnabled());

    // An IP address that does not parse is named and nothing is sent.
    loop.Frames.clear();
    TestMessages().Clear();
    // 300 does not fit into one part of an IPv4 address, which ends at 255.
    device->grpNetInfo->maskeditIP->setText(QStringLiteral("300.1.1.1"));
    QTest::mouseClick(device->grpNetInfo->bitbtnModifyNetInfo, Qt::LeftButton);
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // The rejected text stays in the field for the user to correct.
    EXPECT_EQ(device->grpNetInfo->maskeditIP->text(), QStringLiteral("300.1.1.1"));
}

TEST_F(SumSungConverterWindow, TheCommandDialogsOpenOnTheCommandsRead)
{
    Open(Gateway, 1013);
    // The converter comes to the command page with a range that reads nothing: the command dialogs have nothing
    // to edit.
    Commands()->editFrmCMD->setText(QStringLiteral("5"));
    // The range 5..4 is in the wrong order, so entering the page sends nothing and leaves no
    // command for the dialogs.
    Commands()->editToCMD->setText(QStringLiteral("4"));
    window->pagel->setCurrentWidget(Commands());
    EXPECT_TRUE(loop.Frames.empty());
    TestMessages().Clear();
    QTest::mouseClick(Commands()->btnEditRemark, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmQueControl", "00624")});

    // Each opens on the one command read and, closed untouched, sends nothing.
    ReadCommands("1", "1");
    TestMessages().Clear();
    loop.Frames.clear();
    int rows = 0;
    // The first function opens the dialog and the second looks at it while it is up. The result
    // tells whether a dialog of this type appeared at all.
    EXPECT_TRUE(ThroughModalDialog<TfrmEditSumSungCMDRemark>(
        [this] { Commands()->btnEditRemark->click(); },
        [&](TfrmEditSumSungCMDRemark& dialog) { rows = dialog.strgrdRemark->RowCount(); }));
    // The heading and the one command read.
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(ThroughModalDialog<TfrmEditSumSungCMDConfig>(
        [this] { Commands()->btnEditConfig->click(); },
        [&](TfrmEditSumSungCMDConfig& dialog) { rows = dialog.strgrdCMD->RowCount(); }));
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
}

TEST_F(SumSungConverterWindow, TheWindowStaysOpenWhileTheSerialSettingsDialogReadsThePort)
{
    // The dialog, which the window owns, reads the port before it shows: a close asked meanwhile (Escape in the
    // window) is refused rather than taking the dialog away from under its read.
    Open(Gateway, 1013);
    window->show();
    // Silenced after Open, whose own reads still had to be answered. From here on the port read is
    // the one that waits.
    bus.FindDevice(Sub, Gateway)->Silent = true;
    bool closed = true;
    // Falls within the wait for the port, as the fake clock moves on while the read is pending.
    // closed starts as true, so a close that does not run fails the test as well.
    clock.At(clock.now + 100, [&] { closed = window->close(); });
    // The dialog still appears after the failed read, and the last function closes it with its own
    // button so that the click on the option button can return.
    EXPECT_TRUE(ThroughModalDialog<TfrmSetCom>([this] { window->tabsheetPanel->btnModifyOption->click(); },
                                               [](TfrmSetCom&) {}, [](TfrmSetCom& dialog) { dialog.btnClose->click(); }));
    EXPECT_FALSE(closed);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(SumSungConverterWindow, TheCommandDialogsListTheCommandsShownAfterAnotherPageForgotThem)
{
    // Entering the bus-to-RS485 page forgets what the window read of the command tables (a 1005 shows the page
    // without having its table): the dialogs then list the commands the command page shows, read again once.
    for (const auto& [deviceID, type] : {std::pair{Samsung, quint16(1005)}, std::pair{Gateway, quint16(1013)}}) {
        SCOPED_TRACE(type);
        Open(deviceID, type);
        ReadCommands("1", "3");
        // A visit to the other page and back empties the stored commands, while the command page
        // goes on showing its three rows.
        window->pagel->setCurrentWidget(window->tabBusTo485);
        window->pagel->setCurrentWidget(Commands());
        // Cleared after the return, so the counts below include only what the dialogs themselves
        // ask for.
        loop.Frames.clear();
        TestMessages().Clear();
        int rows = 0;
        EXPECT_TRUE(ThroughModalDialog<TfrmEditSumSungCMDRemark>(
            [this] { Commands()->btnEditRemark->click(); },
            [&](TfrmEditSumSungCMDRemark& dialog) { rows = dialog.strgrdRemark->RowCount(); }));
        // The heading and commands 1 to 3.
        EXPECT_EQ(rows, 4);
        // The Samsung converter's commands are read with 0xE401, those of the 1013 with 0xE410.
        const quint16 commandRead = type == 1005 ? 0xE401 : 0xE410;
        EXPECT_EQ(PayloadsOf(commandRead).size(), 3u);
        rows = 0;
        EXPECT_TRUE(ThroughModalDialog<TfrmEditSumSungCMDConfig>(
            [this] { Commands()->btnEditConfig->click(); },
            [&](TfrmEditSumSungCMDConfig& dialog) { rows = dialog.strgrdCMD->RowCount(); }));
        EXPECT_EQ(rows, 4);
        // The frames are not cleared between the two dialogs. A count still at three shows that
        // the second dialog used what the first had read; another read would have made it six.
        EXPECT_EQ(PayloadsOf(commandRead).size(), 3u) << "read again once";
        // The command page's own rows are untouched by the dialogs' read.
        EXPECT_EQ(Commands()->strgrdCMD->Cells(1, 3), QStringLiteral("3"));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    }
}

} // namespace

} // namespace test_SumSungConverterWindow
