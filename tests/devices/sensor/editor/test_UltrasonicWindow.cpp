// The ultrasonic sensor's window as a whole: the entry from the on-line list, the basic-information page, page
// switching and refresh, the address change by MAC, the rights, a second action during a wait, closing.
#include "foundation/state/zanUserState.h"
#include "tests/devices/sensor/editor/UltrasonicTestSupport.h"
#include "tests/support/TypeAsUser.h"
#include "comm/requests/zanReplyWait.h"

#include <QCoreApplication>
#include <QStatusBar>
#include <QTabBar>

namespace test_UltrasonicWindow {

namespace {

using UltrasonicWindow = TUltrasonicTest;

TEST_F(UltrasonicWindow, OpensFromTheOnLineListWithTheDeviceOfItsEntryRead)
{
    TfrmUltrasonic* window = Open(UltraID);
    ASSERT_NE(window, nullptr);
    TSensorsHDevicePage* page = window->tabsheetDevice;
    EXPECT_EQ(window->pageCurtain->currentIndex(), 0);
    EXPECT_EQ(window->stabarPanel0->text(), "Basic information");
    // Only ultrasonic sensors are listed, on every page.
    EXPECT_EQ(Items(page->cboDeviceInDevice), QStringList({DeviceText(UltraID), DeviceText(OtherUltraID)}));
    EXPECT_EQ(Items(window->tabdetail->cboDevIndetail), Items(page->cboDeviceInDevice));
    // Open(31) names the device by number only; the list entry, the window's device and the labels
    // must all agree on it.
    EXPECT_EQ(page->cboDeviceInDevice->currentText(), DeviceText(UltraID));
    EXPECT_EQ(window->DevText(), DeviceText(UltraID));
    EXPECT_EQ(window->DevType(), SimUltrasonicSensorType);
    EXPECT_EQ(window->windowTitle(), GetDescribeFrmDeviceType(SimUltrasonicSensorType));
    EXPECT_EQ(QStringList({page->lblSubNetIDValue->text(), page->lblDeviceIDValue->text(), page->ModelValue->text()}),
              QStringList({"1", "31", ModelOf(UltraID)}));
    // The remark, then the MAC, both from the device asked.
    EXPECT_EQ(SentOps(), (std::vector<quint16>{0x000E, 0xF003}));
    EXPECT_EQ(page->editDeviceRemark->text(), "Hall ceiling");
    EXPECT_EQ(page->maskeditMAC->text(), "5A.56.00.00.00.01.1F.01");
    EXPECT_FALSE(page->bitbtnModifyDeviceRemark->isEnabled()) << "a remark shown is no edit";
    // The settings page's value labels show their bars' positions from the start.
    EXPECT_EQ(QStringList({window->tabdetail->stxt1->text(), window->tabdetail->stxt5->text()}), QStringList({"0", "1"}));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(UltrasonicWindow, ADeviceMissingFromTheWorkingTableIsNotChosenAndNothingIsRead)
{
    // No device 40 is in the table, so the window still opens but its list has no entry to select,
    // hence index -1 and no request.
    TfrmUltrasonic* window = Open(40);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->tabsheetDevice->cboDeviceInDevice->currentIndex(), -1);
    EXPECT_TRUE(bus.Requests.empty());
    // Its pages read nothing either: no list names it.
    ShowSettings(window);
    EXPECT_EQ(window->tabdetail->cboDevIndetail->currentIndex(), -1);
    EXPECT_TRUE(bus.Requests.empty());
}

TEST_F(UltrasonicWindow, APageReadsOnlyWhenItsListDoesNotShowTheLastDeviceChosen)
{
    TfrmUltrasonic* window = Open(UltraID);
    ShowSettings(window);
    EXPECT_EQ(window->stabarPanel0->text(), "Sensor settings");
    // 0x166E serves in these tests as the mark of a settings read that got through: one per
    // completed read.
    EXPECT_EQ(Sent(0x166E), 1);
    const std::size_t requests = bus.Requests.size();
    window->pageCurtain->setCurrentIndex(0);
    // Both lists already show the window's device, so neither switch of the page starts a read.
    // The total is compared rather than one operation, so a stray request of either page would be
    // caught.
    window->pageCurtain->setCurrentIndex(SettingsPage);
    EXPECT_EQ(bus.Requests.size(), requests) << "the same device: nothing read again";

    // Another device chosen on the settings page becomes the window's: the basic page reads it when shown.
    Choose(window->tabdetail->cboDevIndetail, DeviceText(OtherUltraID));
    // The choice changes the window's device at once, while the basic page's list still shows the
    // old one. That difference is what makes the basic page read when it is shown next.
    EXPECT_EQ(window->DevDeviceID(), OtherUltraID);
    window->pageCurtain->setCurrentIndex(0);
    EXPECT_EQ(window->tabsheetDevice->cboDeviceInDevice->currentText(), DeviceText(OtherUltraID));
    EXPECT_EQ(window->tabsheetDevice->editDeviceRemark->text(), "Office ceiling");
    EXPECT_EQ(window->tabsheetDevice->lblDeviceIDValue->text(), "32");
}

TEST_F(UltrasonicWindow, RefreshClearsThePageAndAlwaysReadsAgain)
{
    TfrmUltrasonic* window = Open(UltraID);
    TUltrasonicSettingsPage* page = ShowSettings(window);
    // The remark is changed in the simulated sensor behind the editor's back, so "Door" can appear
    // only through a real second read. It is stored padded with spaces to 20 bytes, and the page
    // shows it without the padding.
    ultra->Memory["itemremark" + QByteArray(1, 1)] = QByteArray("Door").leftJustified(20, ' ');
    window->N1->trigger();
    EXPECT_EQ(Sent(0x166E), 2);
    EXPECT_EQ(page->edtDryOne->text(), "Door");

    // Cleared first: with the first read unanswered nothing is shown again.
    page->chbsensor[0]->setChecked(true);
    page->Trb11->setValue(3);
    page->edtU1->setText("450");
    page->edtU3->setCurrentIndex(4);
    page->edtU4->setText("7");
    // 0x1666 comes first in the settings read, so silencing it leaves the page exactly as the
    // clearing made it.
    silencing.Silenced = {0x1666};
    window->N1->trigger();
    EXPECT_EQ(page->edtDryOne->text(), "");
    EXPECT_FALSE(page->chbsensor[0]->isChecked());
    EXPECT_EQ(page->Trb11->value(), 0);
    // Clearing does not give 0 here because this bar's range starts at 1.
    EXPECT_EQ(page->Trb31->value(), 1) << "the IR sensitivity stops at its minimum";
    EXPECT_EQ(page->stxt1->text(), "0");
    EXPECT_EQ(page->edtU1->text(), "");
    EXPECT_EQ(page->edtU3->currentIndex(), -1);
    EXPECT_EQ(page->edtU4->text(), "1");
    // The two are from the first showing and the first refresh; the silenced refresh adds none,
    // because an unanswered request ends the sequence.
    EXPECT_EQ(Sent(0x1645), 2) << "the read ended at the unanswered remark";

    // The basic page's refresh empties the remark and the MAC before it reads them again.
    window->pageCurtain->setCurrentIndex(0);
    // Only the remark is silenced, yet the MAC stays empty too: it is read after the remark, and
    // the read does not go on past the missing answer.
    silencing.Silenced = {0x000E};
    window->N1->trigger();
    EXPECT_EQ(window->tabsheetDevice->editDeviceRemark->text(), "");
    EXPECT_EQ(window->tabsheetDevice->maskeditMAC->text(), "");
}

TEST_F(UltrasonicWindow, TheRemarkIsSavedToTheDevice)
{
    TfrmUltrasonic* window = Open(UltraID);
    TSensorsHDevicePage* page = window->tabsheetDevice;
    // The text has to arrive as typing. The button follows the user's edits, and a remark set by
    // the program leaves it disabled, as the opening test checks.
    ReplaceByTyping(page->editDeviceRemark, "Stairs");
    ASSERT_TRUE(page->bitbtnModifyDeviceRemark->isEnabled());
    page->bitbtnModifyDeviceRemark->click();
    ASSERT_EQ(Sent(0x0010), 1);
    // The device gets a field of fixed length: the 6 letters of "Stairs" and 14 spaces.
    EXPECT_EQ(bus.PayloadsOf(0x0010)[0], QByteArray("Stairs").leftJustified(20, ' '));
    EXPECT_FALSE(page->bitbtnModifyDeviceRemark->isEnabled());
    // The refresh empties the field first, so the text seen afterwards comes from the device.
    window->N1->trigger();
    EXPECT_EQ(page->editDeviceRemark->text(), "Stairs");
}

TEST_F(UltrasonicWindow, AnAddressChangedByMACIsTakenOnlyWhenTheDeviceTookIt)
{
    struct TCase {
        const char* Name;
        const char* MAC;
        QString Address;   // what the labels and the window's device say afterwards
        bool ButtonEnabled;
    };
    // A MAC no device has first: the device keeps its address for the second case.
    const TCase cases[] = {
        {"a MAC no device has", "5A.56.00.00.00.09.09.09", "1/31", true},
        {"the device's MAC", "5A.56.00.00.00.01.1F.01", "1/50", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TfrmUltrasonic* window = Open(UltraID);
        TSensorsHDevicePage* page = window->tabsheetDevice;
        page->maskeditMAC->setText(QString::fromLatin1(c.MAC));
        page->NewSubNetEdit->setText("1");
        page->NewDeviceIDEdit->setText("50");
        // setText does not emit textEdited in Qt, so the signal is sent by hand to make the page
        // treat the value as a user's edit. A button left disabled would ignore click().
        emit page->NewDeviceIDEdit->textEdited("50");
        page->MoveButton->click();
        // At least one rather than exactly one, which leaves room for a request repeated when no
        // answer comes.
        EXPECT_GE(Sent(0xF005), 1);
        // Both cases share one bus; requests left from the first would satisfy the count in the
        // second.
        bus.Requests.clear();
        EXPECT_EQ(QStringLiteral("%1/%2").arg(page->lblSubNetIDValue->text(), page->lblDeviceIDValue->text()), c.Address);
        EXPECT_EQ(QStringLiteral("%1/%2").arg(window->DevSubNetID()).arg(window->DevDeviceID()), c.Address);
        // After a failure the button stays enabled so the user can try again; after a success
        // there is no edit left to send.
        EXPECT_EQ(page->MoveButton->isEnabled(), c.ButtonEnabled);
        delete window;
    }
    // The window follows the device to its new address: its lists name it there.
    TfrmUltrasonic* window = Open(50);
    EXPECT_EQ(window->tabsheetDevice->cboDeviceInDevice->currentText(), DeviceText(50));
    EXPECT_EQ(window->tabsheetDevice->editDeviceRemark->text(), "Hall ceiling");
}

TEST_F(UltrasonicWindow, AnAddressFieldTakesOnly1To254)
{
    TfrmUltrasonic* window = Open(UltraID);
    QLineEdit* edit = window->tabsheetDevice->NewSubNetEdit;
    // One value below the range, one above it and one that is no number: each is replaced by 1 as
    // soon as it is edited.
    for (const char* typed : {"0", "255", "x"}) {
        edit->setText(QString::fromLatin1(typed));
        emit edit->textEdited(edit->text());
        EXPECT_EQ(edit->text(), "1") << typed;
    }
    edit->setText("254");
    emit edit->textEdited("254");
    EXPECT_EQ(edit->text(), "254");
}

TEST_F(UltrasonicWindow, WithoutTheModifyRightNothingIsWritten)
{
    // The rights are taken away before the window opens, so its pages are built and shown without
    // them.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TfrmUltrasonic* window = Open(UltraID);
    TSensorsHDevicePage* page = window->tabsheetDevice;
    TUltrasonicSettingsPage* settings = ShowSettings(window);
    // These edits would enable the buttons for a user with the modify right; here they must stay
    // disabled.
    emit page->editDeviceRemark->textEdited("x");
    emit page->NewSubNetEdit->textEdited("2");
    for (QPushButton* button : {page->bitbtnModifyDeviceRemark, page->MoveButton,
                                page->bitbtnUpLoadPic, page->bitbtnDeletePic, settings->btnSaveIndetail})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    // The handlers are called directly, past the disabled buttons, to show that they check the
    // right themselves. Keep that check even where the button already blocks the click.
    page->bitbtnModifyDeviceRemarkClick();
    page->bitbtnModifySubNetIDAndDeviceIDClick();
    settings->btnSaveIndetailClick();
    for (const quint16 write : {0x0010, 0xF005, 0x1668, 0x1660, 0x1643, 0x1670})
        EXPECT_EQ(Sent(write), 0) << write;
}

TEST_F(UltrasonicWindow, ASecondActionDuringAWaitIsRefusedAndLeavesTheWaitAlone)
{
    TfrmUltrasonic* window = Open(UltraID);
    TSensorsHDevicePage* page = window->tabsheetDevice;
    const QString shownRemark = page->editDeviceRemark->text();
    // The callback is due one tick ahead on the fake clock, so it runs inside ShowSettings below,
    // while the settings read is waiting for its reply. It must be scheduled before that call.
    clock.At(clock.now + 1, [&] {
        page->editDeviceRemark->setText("Other");
        page->bitbtnModifyDeviceRemark->setEnabled(true);
        page->bitbtnModifyDeviceRemarkClick();
        Choose(window->tabdetail->cboDevIndetail, DeviceText(OtherUltraID));
    });
    ShowSettings(window);
    EXPECT_EQ(Sent(0x0010), 0);
    // One refusal for the remark's save and one for the choice of another device.
    EXPECT_EQ(TestMessages().Messages.count(GetLanguageText("public", "99950")), 2);
    // The read that waited went on to its end, for its own device.
    EXPECT_EQ(Sent(0x166E), 1);
    EXPECT_EQ(window->DevDeviceID(), UltraID);
    // Had the refused choice changed the device in mid-read, the later requests would carry the
    // other device's number.
    for (const QByteArray& request : bus.Requests)
        EXPECT_EQ(TFrameView(request).TargetDeviceID(), UltraID);
}

TEST_F(UltrasonicWindow, TheWindowStaysOpenWhileAPageWaitsForTheDevice)
{
    TfrmUltrasonic* window = Open(UltraID);
    window->show();
    // Starts as true so that the check below also fails if the callback never runs.
    bool closed = true;
    clock.At(clock.now + 1, [&] { closed = window->close(); });
    ShowSettings(window);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("public", "99908")));
    EXPECT_EQ(Window(), window);
    // The read went on to its end on its page.
    EXPECT_EQ(Sent(0x166E), 1);
    EXPECT_TRUE(window->pageCurtain->tabBar()->isEnabled());
    // The same close that was refused during the wait succeeds once the read is over.
    EXPECT_TRUE(window->close());
}

} // namespace

} // namespace test_UltrasonicWindow
