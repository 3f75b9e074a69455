// The timer editor as an installer drives it: opened from the main window's on-line list and menu against the
// simulated 101 and 104 over UDP on loopback, in Chinese and in English; what is typed and saved is exactly what
// the device receives, and what the device keeps is shown again after the refresh.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"
#include "tests/support/WritesNotTaken.h"

namespace test_TimerEditorBus {

namespace {

using namespace timer_bus;
using TimerEditorBus = TTimerEditorBusTest;

TEST_F(TimerEditorBus, TheTypedRemarkIsWhatTheTimerGetsInBothLanguagesAndBothModels)
{
    const struct {
        quint8 Language;
        quint8 DeviceID;
        QString Remark;
    } cases[] = {{0, Older, QStringLiteral("花园定时")}, {0, Newer, QStringLiteral("大厅定时器")},
                 {1, Older, QStringLiteral("Garden east")}, {1, Newer, QStringLiteral("Lobby west")}};
    // What each timer keeps: the next opening reads back what the last one wrote.
    std::map<quint8, QString> kept{{Older, QStringLiteral("Garden timer")}, {Newer, QStringLiteral("Lobby timer")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Language).arg(c.DeviceID).toStdString());
        TfrmTimer* editor = Open(c.Language, c.DeviceID);
        ASSERT_NE(editor, nullptr);
        TTimerDevicePage* page = editor->tabsheetDevice;
        EXPECT_EQ(page->lblSubNetIDValue->text(), QString::number(Sub));
        EXPECT_EQ(page->lblDeviceIDValue->text(), QString::number(c.DeviceID));
        EXPECT_EQ(page->editDeviceRemark->text(), kept[c.DeviceID]);
        EXPECT_EQ(page->maskeditMAC->text(), MACDecToHex(c.DeviceID == Older ? "90.86.0.0.0.1.0.70"
                                                                               : "90.86.0.0.0.1.0.72"));
        // The pages by type: the older channel page beside the 101, the newer one and the monitor beside the 104.
        const bool newer = c.DeviceID == Newer;
        EXPECT_EQ(editor->ShownPages().contains(TTimerPage::Channel), !newer);
        EXPECT_EQ(editor->ShownPages().contains(TTimerPage::ChannelNew), newer);
        EXPECT_EQ(editor->ShownPages().contains(TTimerPage::Monitor), newer);
        EXPECT_EQ(editor->State().IsNewChannelPage, newer ? 1 : 0);
        // The entry fills the system page's list beside the older channel page only; the newer types' page copies
        // the device page's list when it is entered.
        EXPECT_EQ(editor->tabsheetSysSetup->cboDeviceInSys->count(), newer ? 0 : 2);
        // Only a type with an IP port reads its network settings.
        EXPECT_EQ(page->grpNetInfo->maskeditIP->text(), newer ? "10.0.0.5" : "");
        EXPECT_FALSE(page->grpNetInfo->bitbtnModifyNetInfo->isEnabled()) << "the settings shown are nothing to save";

        const std::size_t writes = Writes();
        Retype(page->editDeviceRemark, c.Remark);
        QTest::keyClick(page->editDeviceRemark, Qt::Key_Tab);
        QTest::mouseClick(page->bitbtnModifyDeviceRemark, Qt::LeftButton);
        ASSERT_EQ(Writes(), writes + 1) << "the remark and nothing else";
        const QByteArray sent = bus.PayloadsOf(0x0010).back();
        QStringDecoder gbk("GBK");
        const QString remark = gbk(sent.left(sent.indexOf('\0') < 0 ? 20 : sent.indexOf('\0')));
        EXPECT_EQ(remark.trimmed(), c.Remark);
        kept[c.DeviceID] = c.Remark;
        EXPECT_FALSE(page->bitbtnModifyDeviceRemark->isEnabled());
        EXPECT_TRUE(TestMessages().Messages.isEmpty() && TestMessages().Errors.isEmpty());

        // Esc closes the window; nothing more goes out, and the tables read on every opening are emptied.
        const QStringList openingTables{"tmpGroup", "tmpSeason", "tmpGroupMember"};
        for (const QString& table : openingTables)
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into %1 (DIndex) values (99)").arg(table)));
        QTest::keyClick(page->bitbtnModifyDeviceRemark, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindForm(TimerEditorFormName), nullptr);
        for (const QString& table : openingTables)
            EXPECT_FALSE(IsExsitData(QStringLiteral("select DIndex from %1").arg(table))) << table.toStdString();
        ASSERT_TRUE(WaitUntilBusQuiet());
        EXPECT_EQ(Writes(), writes + 1);
        TestMessages().Clear();
    }
}

TEST_F(TimerEditorBus, NetworkSettingsAreWrittenAndReadBackAfterTheRefresh)
{
    TfrmTimer* editor = Open(1, Newer);
    ASSERT_NE(editor, nullptr);
    TTimerDevicePage* page = editor->tabsheetDevice;
    TDeviceNetInfoBox* net = page->grpNetInfo;
    // The letters are shown, never typed, and go out as they are shown.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set IPMAC1='Z', IPMAC2='A', IPMAC3='N' where DeviceID=?"),
                        {Newer}));
    page->cboDeviceInDeviceClick();
    EXPECT_EQ(net->editIPMAC1->text() + net->editIPMAC2->text() + net->editIPMAC3->text(), "ZAN");
    EXPECT_FALSE(net->editIPMAC1->isEnabled());
    Retype(net->maskeditIP, "192.168.1.10");
    Retype(net->maskeditRouteIP, "192.168.1.1");
    Retype(net->editIPMAC4, "0");
    Retype(net->editIPMAC5, "1");
    Retype(net->editIPMAC6, "2");
    Retype(net->editPort, "6000");
    const std::size_t writes = Writes();
    QTest::mouseClick(net->bitbtnModifyNetInfo, Qt::LeftButton);
    ASSERT_EQ(Writes(), writes + 1);
    EXPECT_EQ(bus.PayloadsOf(0xF039).back(),
              BytesOf({192, 168, 1, 10, 192, 168, 1, 1, 'Z', 'A', 'N', 0, 1, 2, 0x17, 0x70}));
    EXPECT_FALSE(net->bitbtnModifyNetInfo->isEnabled());

    // Chosen again: all three from the working table, no traffic.
    const std::size_t reads = Sent(0x000E) + Sent(0xF003) + Sent(0xF037);
    page->cboDeviceInDeviceClick();
    EXPECT_EQ(Sent(0x000E) + Sent(0xF003) + Sent(0xF037), reads);
    EXPECT_EQ(net->maskeditIP->text(), "192.168.1.10");
    // The refresh reads all three from the device again, which shows what it took.
    net->maskeditIP->clear();
    page->pomnuitemRefleshDevice->trigger();
    EXPECT_EQ(Sent(0x000E), 2u);
    EXPECT_EQ(Sent(0xF003), 2u);
    EXPECT_EQ(Sent(0xF037), 2u);
    EXPECT_EQ(net->maskeditIP->text(), "192.168.1.10");
    EXPECT_EQ(net->maskeditRouteIP->text(), "192.168.1.1");
    EXPECT_EQ(net->editPort->text(), "6000");
    EXPECT_EQ(net->editIPMAC5->text(), "1");
    EXPECT_EQ(page->pomnuDevice->objectName(), "pomnuRefreshDevice");
}

// The shared network settings box: settings the timer does not take stay out of the working table, and the Save
// stays lit so that they can be sent again.
TEST_F(TimerEditorBus, NetworkSettingsTheTimerDoesNotTakeLeaveTheWorkingTableAsItWas)
{
    TfrmTimer* editor = Open(1, Newer);
    ASSERT_NE(editor, nullptr);
    TDeviceNetInfoBox* net = editor->tabsheetDevice->grpNetInfo;
    const auto row = [] {
        QString kept;
        GetSearchResultFrmDB(QStringLiteral("select IP || '|' || Port || '|' || IPMAC5 || '|' || IsHadUpdatedNetInfo "
                                            "as Kept from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("Kept"), QString(), kept, {Sub, Newer});
        return kept;
    };
    for (const TWriteNotTaken& c : WaysAWriteIsNotTaken("frmMainZanVelmora", "00966")) {
        SCOPED_TRACE(c.Name);
        const QString before = row();
        FailWriteFromNow(*bus.FindDevice(Sub, Newer), 0xF039, c);
        Retype(net->maskeditIP, "192.168.1.10");
        Retype(net->editIPMAC5, "1");
        const std::size_t sent = Sent(0xF039);
        TestMessages().Clear();
        QTest::mouseClick(net->bitbtnModifyNetInfo, Qt::LeftButton);
        EXPECT_EQ(Sent(0xF039) - sent, std::size_t(c.Tries));
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Why});
        EXPECT_EQ(row(), before);
        EXPECT_TRUE(net->bitbtnModifyNetInfo->isEnabled());
    }
}

TEST_F(TimerEditorBus, AFieldThatIsNoSettingIsNamedAndNothingIsSent)
{
    const struct {
        const char* Field;
        const char* Text;
        const char* Key;
    } cases[] = {{"maskeditRouteIP", "300.1.1.1", "00619"}, {"editPort", "70000", "00620"},
                 {"editIPMAC5", "256", "00621"}};
    TfrmTimer* editor = Open(1, Newer);
    ASSERT_NE(editor, nullptr);
    TDeviceNetInfoBox* net = editor->tabsheetDevice->grpNetInfo;
    // What each timer keeps: the next opening reads back what the last one wrote.
    std::map<quint8, QString> kept{{Older, QStringLiteral("Garden timer")}, {Newer, QStringLiteral("Lobby timer")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        editor->tabsheetDevice->cboDeviceInDeviceClick();   // the stored settings shown again
        auto* field = net->findChild<QLineEdit*>(c.Field);
        Retype(field, c.Text);
        TestMessages().Clear();
        QTest::mouseClick(net->bitbtnModifyNetInfo, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmQueControl", c.Key)});
        EXPECT_EQ(Sent(0xF039), 0u);
        EXPECT_TRUE(net->bitbtnModifyNetInfo->isEnabled()) << "left on, so that the corrected field is sent";
    }
}

TEST_F(TimerEditorBus, TheAddressMovesByTheChosenTimersMACOnly)
{
    TfrmTimer* editor = Open(0, Older);
    ASSERT_NE(editor, nullptr);
    TTimerDevicePage* page = editor->tabsheetDevice;
    Retype(page->NewSubNetEdit, "1");
    Retype(page->NewDeviceIDEdit, "255");
    QTest::mouseClick(page->MoveButton, Qt::LeftButton);
    EXPECT_EQ(Sent(0xF005), 0u) << "255 is no device address";
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    // The newer timer's remark was read before; its MAC read fails: the MAC of the timer chosen before is gone.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set Remark='Lobby', IsHadUpdatedRemark=1 where DeviceID=?"),
                        {Newer}));
    bus.FindDevice(Sub, Newer)->Silent = true;
    ChooseWithKeys(page, Newer);
    EXPECT_EQ(page->editDeviceRemark->text(), "Lobby");
    EXPECT_TRUE(page->maskeditMAC->text().isEmpty());
    EXPECT_EQ(Sent(0xF037), 0u) << "no network read after the failed MAC read";
    TestMessages().Clear();
    Retype(page->NewDeviceIDEdit, "80");
    QTest::mouseClick(page->MoveButton, Qt::LeftButton);
    EXPECT_EQ(Sent(0xF005), 0u);
    EXPECT_FALSE(TestMessages().Messages.isEmpty());

    // Back on the older timer: moved by its own MAC, listed and shown at its new address.
    bus.FindDevice(Sub, Newer)->Silent = false;
    ChooseWithKeys(page, Older);
    EXPECT_TRUE(page->NewSubNetEdit->text().isEmpty()) << "a new choice empties the new address";
    Retype(page->NewSubNetEdit, "1");
    Retype(page->NewDeviceIDEdit, "80");
    QTest::mouseClick(page->MoveButton, Qt::LeftButton);
    ASSERT_EQ(Sent(0xF005), 1u);
    EXPECT_EQ(bus.PayloadsOf(0xF005).back().left(8), OlderMAC);
    EXPECT_NE(bus.FindDevice(Sub, 80), nullptr);
    EXPECT_EQ(page->lblDeviceIDValue->text(), "80");
    EXPECT_TRUE(page->cboDeviceInDevice->currentText().startsWith("1-80-"));
    // Read back at the new address after the refresh.
    const std::size_t remarkReads = Sent(0x000E);
    TestMessages().Clear();
    page->pomnuitemRefleshDevice->trigger();
    EXPECT_EQ(Sent(0x000E), remarkReads + 1);
    EXPECT_EQ(page->editDeviceRemark->text(), "Garden timer");
    EXPECT_EQ(page->maskeditMAC->text(), MACDecToHex("90.86.0.0.0.1.0.70"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(TimerEditorBus, TheMenuOpensTheEmptyWindowAndEveryOpeningKeepsOneWindowAndOnePacer)
{
    ShowMainWindow(1, {{Sub, Older, 101}, {Sub, Newer, 104}});
    mainWindow->MenuItem("mnuitemTimer")->trigger();
    auto* editor = FindFormAs<TfrmTimer>(TimerEditorFormName);
    ASSERT_NE(editor, nullptr);
    TTimerDevicePage* page = editor->tabsheetDevice;
    EXPECT_EQ(page->lblSubNetIDValue->text(), "0");
    EXPECT_EQ(page->lblDeviceIDValue->text(), "0");
    EXPECT_TRUE(page->ModelValue->text().isEmpty());
    EXPECT_EQ(page->cboDeviceInDevice->currentIndex(), -1);
    EXPECT_EQ(page->cboDeviceInDevice->count(), 2);
    EXPECT_EQ(editor->ShownPages().size(), 5u) << "no timer chosen yet: every page";
    EXPECT_EQ(bus.PayloadsOf(0x000E).size() + bus.PayloadsOf(0xF003).size(), 0u);

    DoubleClick<TfrmTimer>(Sub, Newer, TimerEditorFormName);
    DoubleClick<TfrmTimer>(Sub, Older, TimerEditorFormName);
    EXPECT_EQ(FindFormAs<TfrmTimer>(TimerEditorFormName), editor);
    EXPECT_EQ(editor->findChildren<QTimer*>("MonitorPacer").size(), 1);
    EXPECT_TRUE(editor->MonitorPacer->isActive());
    EXPECT_EQ(page->lblDeviceIDValue->text(), QString::number(Older));

    // The stored-device list opens no timer window.
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TDeviceToOpen stored{.SubNetID = Sub, .DeviceID = Older, .DeviceType = 101, .DeviceArea = 4, .FromDevice = false};
    EXPECT_NE(OpenDeviceEditor(stored), TOpenEditorResult::Opened);
    EXPECT_EQ(FindForm(TimerEditorFormName), nullptr);
}

TEST_F(TimerEditorBus, WithoutTheModifyRightNoSaveOrPictureButtonComesOn)
{
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TfrmTimer* editor = Open(1, Newer);
    ASSERT_NE(editor, nullptr);
    TTimerDevicePage* page = editor->tabsheetDevice;
    QTest::keyClicks(page->editDeviceRemark, "x");
    QTest::keyClicks(page->grpNetInfo->editPort, "1");
    for (QPushButton* button : {page->bitbtnModifyDeviceRemark, page->grpNetInfo->bitbtnModifyNetInfo,
                                page->MoveButton, page->bitbtnUpLoadPic, page->bitbtnDeletePic})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(page->bitbtnModifyMAC->isHidden());
    EXPECT_FALSE(page->maskeditMAC->isEnabled());
}

TEST_F(TimerEditorBus, TheRunStatusOfAChannelIsItsUpdatedRow)
{
    auto editor = std::make_unique<TfrmTimer>();
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpCurChannelRuningStatus (DIndex, ChannelIndex, DayType,"
                                       " SeasonIndex, WeekID, FeastID, IsHadUpdated) values (5, 2, 1, 3, 6, 0, 1),"
                                       " (5, 3, 2, 1, 0, 7, 0)")));
    editor->LoadCurChannelRunStatus(2, QStringLiteral("5"));
    const TTimerChannelRunStatus status = editor->State().CurChannelRunStatus;
    EXPECT_EQ(std::tuple(status.DayType, status.SeasonIndex, status.WeekID, status.FeastID), std::tuple(1, 3, 6, 0));
    editor->LoadCurChannelRunStatus(3, QStringLiteral("5"));
    EXPECT_EQ(editor->State().CurChannelRunStatus.FeastID, 0) << "a row not updated is not taken";
}

TEST_F(TimerEditorBus, CtrlTabReachesTheTypesPagesAsClicksDoAndNoOther)
{
    for (const quint8 deviceID : {Newer, Older}) {
        SCOPED_TRACE(int(deviceID));
        TfrmTimer* editor = Open(1, deviceID);
        ASSERT_NE(editor, nullptr);
        // The pages the type has, in the order Ctrl+Tab steps through them from the device page and round again.
        const std::vector<QWidget*> pages =
            deviceID == Newer ? std::vector<QWidget*>{editor->tabsheetChannelNew, editor->tabsheetSysSetup,
                                                      editor->tabsheetMonitor, editor->tabsheetDevice}
                              : std::vector<QWidget*>{editor->tabsheetChannel, editor->tabsheetSysSetup,
                                                      editor->tabsheetDevice};
        const QString device = editor->tabsheetDevice->cboDeviceInDevice->currentText().trimmed();
        ASSERT_FALSE(device.isEmpty());
        editor->tabsheetDevice->editDeviceRemark->setFocus();
        for (QWidget* page : pages) {
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : editor->pageTimer;
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
            ASSERT_EQ(editor->pageTimer->currentWidget(), page)
                << "shown: " << editor->pageTimer->currentWidget()->objectName().toStdString();
            // The page is entered as a click enters it: its list shows the window's device.
            if (auto* entered = dynamic_cast<ITimerPage*>(page); entered && entered->DeviceList()) {
                EXPECT_EQ(entered->DeviceList()->currentText().trimmed(), device) << page->objectName().toStdString();
            }
        }
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty() && TestMessages().Errors.isEmpty())
        << (TestMessages().Messages + TestMessages().Errors).join(" / ").toStdString();
}

} // namespace

} // namespace test_TimerEditorBus
