// The device page: the network settings and their checks, the address change, the remark limit and the database
// way.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/support/TypeAsUser.h"
#include "tests/support/WritesNotTaken.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QFile>
#include <QImage>

namespace test_QueControlDevicePage {

namespace {

// The tests drive the page by setting its edits and calling its click handlers, then look at three
// places: the requests the simulated bus counted, the rows of tmpDevice or tblDevice, and the
// messages shown. A refused input must leave a message and no request. An accepted one must show
// up in the payload and in the table that belongs to the chosen way, module or database.
class QueControlDevicePage : public TQueControlTest {
protected:
    // The show controller with its network settings read.
    TfrmQueControl* OpenShowController()
    {
        // The MAC has to be in the simulated module before Open, because the page reads it while
        // the editor opens.
        bus.FindDevice(1, Show512)->SetMAC(Hex("0A0B0C0D0E0F1011"));
        TfrmQueControl* editor = Open(Show512);
        // Messages raised by opening are dropped, so that a test can compare the whole message
        // list with what its own click caused.
        TestMessages().Clear();
        return editor;
    }
};

TEST_F(QueControlDevicePage, NetworkSettingsOutOfRangeAreRefusedAndNothingIsSent)
{
    TfrmQueControl* editor = OpenShowController();
    const struct {
        // A pointer to member lets the table be written without an editor; `->*` applies it to the
        // page of the open one.
        QLineEdit* TQueDevicePage::*Field;
        const char* Text;
        const char* Key;   // frmQueControl
    } cases[] = {
        {&TQueDevicePage::editPort, "65536", "00620"},
        {&TQueDevicePage::editPort, "port", "00620"},
        {&TQueDevicePage::editIPMAC5, "256", "00621"},
        {&TQueDevicePage::editIPMAC1, " ", "00621"},
        {&TQueDevicePage::maskeditRouteIP, "192.168.300.1", "00619"},
        {&TQueDevicePage::editDMXChannels, "256", "00668"},
        {&TQueDevicePage::editDMXPort, "65536", "00669"},
    };
    // Each round spoils one field and puts the good text back at its end, so the message can only
    // come from that field. The numbers lie just above the limit: 65536 no longer fits 16 bits,
    // 256 no longer fits a byte.
    for (const auto& c : cases) {
        QLineEdit* field = editor->tabsheetDevice->*(c.Field);
        SCOPED_TRACE(field->objectName().toStdString() + " = " + c.Text);
        const QString good = field->text();
        field->setText(QString::fromLatin1(c.Text));
        TestMessages().Clear();
        editor->tabsheetDevice->bitbtnModifyNetInfoClick();
        // Comparing the whole list also proves that one wrong field gives one message, not a row
        // of them.
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmQueControl", c.Key)});
        EXPECT_EQ(Sent(0xF039), 0);
        field->setText(good);
    }
    // An invalid IP address has the check's own message.
    editor->tabsheetDevice->maskeditIP->setText("0.1.2.3");
    TestMessages().Clear();
    editor->tabsheetDevice->bitbtnModifyNetInfoClick();
    // Only the count is compared here. All other fields hold their good texts again, so the one
    // message must be about the address.
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(Sent(0xF039), 0);
}

TEST_F(QueControlDevicePage, ValidNetworkSettingsGoToTheModuleAndTheWorkingTable)
{
    TfrmQueControl* editor = OpenShowController();
    editor->tabsheetDevice->maskeditIP->setText("10.0.0.7");
    editor->tabsheetDevice->maskeditRouteIP->setText("10.0.0.1");
    editor->tabsheetDevice->editPort->setText("6001");
    editor->tabsheetDevice->editIPMAC1->setText("Z");
    editor->tabsheetDevice->editIPMAC4->setText("1");
    editor->tabsheetDevice->editIPMAC5->setText("2");
    editor->tabsheetDevice->editIPMAC6->setText("255");
    editor->tabsheetDevice->editDMXChannels->setText("32");
    editor->tabsheetDevice->editDMXPort->setText("6454");
    // The button is enabled by hand, so that finding it disabled after the click shows that the
    // successful save turned it off.
    editor->tabsheetDevice->bitbtnModifyNetInfo->setEnabled(true);
    editor->tabsheetDevice->bitbtnModifyNetInfoClick();
    ASSERT_EQ(Sent(0xF039), 1);
    EXPECT_EQ(bus.PayloadsOf(0xF039).front(), Hex("0A000007 0A000001 5A454C 0102FF 1771 20 1936"));
    EXPECT_FALSE(editor->tabsheetDevice->bitbtnModifyNetInfo->isEnabled());
    // The closing 1 is IsHadUpdatedNetInfo: the working row must hold the new values and be marked
    // as read, without another read from the module.
    EXPECT_EQ(Rows("select IP, RouteIP, Port, IPMAC1, IPMAC6, DMXChannels, DMXPort, IsHadUpdatedNetInfo from tmpDevice"
                   " where DeviceID=12"),
              QStringList{"10.0.0.7|10.0.0.1|6001|Z|255|32|6454|1"});
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
}

TEST_F(QueControlDevicePage, NetworkSettingsTheModuleDoesNotTakeLeaveTheWorkingTableAsItWas)
{
    const char* row = "select IP, Port, IPMAC1, DMXChannels, IsHadUpdatedNetInfo from tmpDevice where DeviceID=12";
    // Every way of failing brings its own expected number of sends (Tries) and its own message
    // (Why), and runs on a freshly opened editor.
    for (const TWriteNotTaken& c : WaysAWriteIsNotTaken("frmMainZanVelmora", "00966")) {
        SCOPED_TRACE(c.Name);
        TfrmQueControl* editor = OpenShowController();
        const QStringList before = Rows(row);
        // The failure starts only after opening, so the settings are first read normally and
        // `before` holds a good row. Clearing the requests next makes Sent count this one save
        // alone.
        FailWriteFromNow(*bus.FindDevice(1, Show512), 0xF039, c);
        bus.Requests.clear();
        editor->tabsheetDevice->maskeditIP->setText("10.0.0.8");
        editor->tabsheetDevice->editIPMAC1->setText("Y");
        editor->tabsheetDevice->editDMXChannels->setText("40");
        editor->tabsheetDevice->bitbtnModifyNetInfo->setEnabled(true);
        editor->tabsheetDevice->bitbtnModifyNetInfoClick();
        EXPECT_EQ(Sent(0xF039), c.Tries);
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Why});
        // The query includes IsHadUpdatedNetInfo, so neither the values nor the flag may change
        // when the module did not take the write.
        EXPECT_EQ(Rows(row), before);
        EXPECT_TRUE(editor->tabsheetDevice->bitbtnModifyNetInfo->isEnabled()) << "still to be saved";
        delete editor;
    }
}

TEST_F(QueControlDevicePage, TheDatabaseWayShowsAndSavesTheStoredRowOnly)
{
    // The stored row has the show controller's address, 1-12, but values of its own, so each text
    // on the page tells where it came from. Its port 7000 differs on purpose from the 6000 set in
    // tblCurCommunicateWay.
    ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark, MAC, IP, RouteIP, IPMAC1, IPMAC4,"
            " IPMAC5, IPMAC6, Port) values (5, 1, 12, 21, 'Stored', '01.02.03.04.05.06.07.08', '10.1.1.2', '10.1.1.1',"
            " 'Q', 7, 8, 9, 7000)");
    ExecSQL("update tblCurCommunicateWay set IPPort=6000");
    TfrmQueControl* editor = OpenShowController();
    // Opening has already read from the module; those requests must go before the check that the
    // database way sends none.
    bus.Requests.clear();
    editor->tabsheetDevice->rdobtnReadFrmDBInDevice->click();
    ASSERT_EQ(editor->tabsheetDevice->cboDeviceInDevice->count(), 1);
    Choose(editor->tabsheetDevice->cboDeviceInDevice, editor->tabsheetDevice->cboDeviceInDevice->itemText(0));
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), "Stored");
    EXPECT_EQ(editor->tabsheetDevice->maskeditMAC->text(), "01.02.03.04.05.06.07.08");
    EXPECT_EQ(editor->tabsheetDevice->maskeditIP->text(), "10.1.1.2");
    EXPECT_EQ(editor->tabsheetDevice->editPort->text(), "6000") << "the port of the communication settings";
    // The insert gives no second and third letter, yet the page must show "E" and "L" beside the
    // stored "Q".
    EXPECT_EQ(QStringList({editor->tabsheetDevice->editIPMAC1->text(), editor->tabsheetDevice->editIPMAC2->text(), editor->tabsheetDevice->editIPMAC3->text()}),
              QStringList({"Q", "E", "L"}));
    EXPECT_TRUE(bus.Requests.empty()) << "the database way sends nothing";

    editor->tabsheetDevice->maskeditIP->setText("10.1.1.20");
    // The same button now saves to tblDevice. The port shown is written with the address, so the
    // stored 7000 becomes 6000.
    editor->tabsheetDevice->bitbtnModifyNetInfoClick();
    EXPECT_EQ(Rows("select IP, Port from tblDevice where DIndex=5"), QStringList{"10.1.1.20|6000"});
    // The working table describes the module itself, so an edit made in the database way must not
    // reach it.
    EXPECT_NE(Rows("select IP from tmpDevice where DeviceID=12"), QStringList{"10.1.1.20"});
    EXPECT_EQ(Sent(0xF039), 0);

    // The remark goes to the module in both ways.
    editor->tabsheetDevice->editDeviceRemark->setText("Stage");
    editor->tabsheetDevice->bitbtnModifyDeviceRemarkClick();
    EXPECT_EQ(Sent(0x0010), 1);
}

TEST_F(QueControlDevicePage, TheRecordDialogsRefreshTheStoredDevicesOfTheOpenEditor)
{
    TfrmQueControl* editor = Open(Dimmer12);
    ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark) values (1, 1, 10, 7, 'Hall')");
    // The zone page is switched to the database way before the second device is stored. Its list
    // therefore still has one entry, and only the refresh can bring the second.
    editor->tabsheetZone->rdobtnReadFrmDBInZone->click();
    ASSERT_EQ(editor->tabsheetZone->cboDeviceInZone->count(), 1);
    ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark) values (2, 1, 31, 7, 'Stair')");
    // List entries read subnet-device-model. The model name is taken from defDeviceType, so the
    // expected text follows that table.
    const QString added = QStringLiteral("1-31-") + Rows("select Model from defDeviceType where DeviceType=7").value(0);
    bus.Requests.clear();

    // The calls go through the interface, so the test holds for a caller that knows only
    // IStoredDevicesLink and not the editor class.
    IStoredDevicesLink& link = *editor;
    link.RefreshStoredDevices(added);
    EXPECT_EQ(link.SelectedStoredDevice(), added);
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), "Stair");
    // The device page must list both stored devices although only the zone page's button was
    // clicked.
    EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->count(), 2);
    EXPECT_EQ(editor->tabsheetZone->cboDeviceInZone->count(), 2) << "the zone page's database way is read again";
    EXPECT_TRUE(bus.Requests.empty());

    ExecSQL("delete from tblDevice where DIndex=2");
    link.RefreshStoredDevices(added);
    EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->currentIndex(), 0) << "a device no longer stored gives the first one";
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), "Hall");
}

TEST_F(QueControlDevicePage, AnAddressChangeIsCheckedBeforeTheModuleIsAsked)
{
    TfrmQueControl* editor = OpenShowController();
    // One address is out of range, the other is in range but taken. The first message is a common
    // text with the allowed range "0-254" added to it.
    const struct {
        const char* SubNetID;
        const char* DeviceID;
        QString Message;
    } refused[] = {
        {"255", "20", Text("public", "99905") + "0-254"},
        {"1", "10", Text("frmQueControl", "00622")},   // the dimmer's address
    };
    for (const auto& c : refused) {
        editor->tabsheetDevice->NewSubNetEdit->setText(c.SubNetID);
        editor->tabsheetDevice->NewDeviceIDEdit->setText(c.DeviceID);
        TestMessages().Clear();
        editor->tabsheetDevice->bitbtnModifySubNetIDAndDeviceIDClick();
        // Contained, not equal: other messages may stand beside the expected one. The count of
        // 0xF005 then shows that the refusal came before any request.
        EXPECT_TRUE(TestMessages().Messages.contains(c.Message)) << TestMessages().Messages.join('/').toStdString();
        EXPECT_EQ(Sent(0xF005), 0);
    }

    editor->tabsheetDevice->NewSubNetEdit->setText("1");
    editor->tabsheetDevice->NewDeviceIDEdit->setText("40");
    editor->tabsheetDevice->bitbtnModifySubNetIDAndDeviceIDClick();
    ASSERT_EQ(Sent(0xF005), 1);
    // Looking the module up under 1-40 proves that it changed its address; the label and the list
    // entry below must follow without the editor being opened again.
    EXPECT_NE(bus.FindDevice(1, 40), nullptr) << "the module took its new address";
    EXPECT_EQ(editor->tabsheetDevice->lblDeviceIDValue->text(), "40");
    EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->currentText(), QStringLiteral("1-40-%1").arg(ModelOf(40)));
}

TEST_F(QueControlDevicePage, AnotherDeviceNeverKeepsTheMACShownBefore)
{
    bus.FindDevice(1, Dimmer12)->SetMAC(Hex("0A0B0C0D0E0F1011"));
    TfrmQueControl* editor = Open(Dimmer12);
    // The MAC must be seen first, or the empty field further down would prove nothing.
    ASSERT_EQ(editor->tabsheetDevice->maskeditMAC->text(), "0A.0B.0C.0D.0E.0F.10.11");
    bus.FindDevice(1, Hotel)->Silent = true;
    Choose(editor->tabsheetDevice->cboDeviceInDevice, DeviceText(Hotel));   // its remark read fails: no MAC read
    EXPECT_TRUE(editor->tabsheetDevice->maskeditMAC->text().isEmpty());
    // This one request belongs to the dimmer's read at opening; choosing the silent module adds
    // none.
    EXPECT_EQ(Sent(0xF003), 1) << "the failed remark read ends the reads";
    editor->tabsheetDevice->NewSubNetEdit->setText("1");
    editor->tabsheetDevice->NewDeviceIDEdit->setText("41");
    TestMessages().Clear();
    editor->tabsheetDevice->bitbtnModifySubNetIDAndDeviceIDClick();
    // Errors and messages are added up, since the test asks for one refusal and not for its kind.
    // The new address 1-41 is within range, which leaves the empty MAC as the reason.
    EXPECT_EQ(TestMessages().Errors.size() + TestMessages().Messages.size(), 1) << "the empty MAC is refused";
    EXPECT_EQ(Sent(0xF005), 0);
}

TEST_F(QueControlDevicePage, ARemarkIsCutToTwentyBytesWhileTyping)
{
    TfrmQueControl* editor = Open(Dimmer12);
    // A Chinese character counts as two bytes: ten of them make 20, so the "x" would be byte 21
    // and is dropped. In the mixed text below, 10 letters and 5 × 2 bytes reach the same limit.
    ReplaceByTyping(editor->tabsheetDevice->editDeviceRemark, QStringLiteral("一二三四五六七八九十x"));
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), QStringLiteral("一二三四五六七八九十"));
    ReplaceByTyping(editor->tabsheetDevice->editDeviceRemark, QStringLiteral("abcdefghij一二三四五x"));
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), QStringLiteral("abcdefghij一二三四五"));
    EXPECT_TRUE(editor->tabsheetDevice->bitbtnModifyDeviceRemark->isEnabled());
}

TEST_F(QueControlDevicePage, TheModelsPictureIsSetAndRemovedUnderTheModelNameTheListShows)
{
    TfrmQueControl* editor = Open(Dimmer12);   // listed under its English model name
    // The temporary program directory must exist before the upload, because the picture file is
    // looked for under its "pic" folder at the end.
    const TTempProgramDir programDir;
    QTemporaryDir source;
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(source.filePath("dimmer.png")));
    // The chooser stands in for the file dialog. It refers to the local `source`, so it is reset
    // right after the click and cannot outlive that directory.
    SetPictureChooser([&](QWidget*, const QString&) { return source.filePath("dimmer.png"); });

    editor->tabsheetDevice->bitbtnUpLoadPicClick();
    SetPictureChooser(nullptr);
    EXPECT_EQ(editor->tabsheetDevice->lblPicTitle->text(), "dimmer.png");
    EXPECT_FALSE(editor->tabsheetDevice->imgDevice->pixmap().isNull());
    EXPECT_EQ(Rows("select PicName from defDeviceType where DeviceType=7"), QStringList{"dimmer.png"});
    editor->SetCtrlsEnable(TfrmQueControl::DevicePage, true);
    // The button has to be on here; otherwise finding it off after the deletion would say nothing.
    ASSERT_TRUE(editor->tabsheetDevice->bitbtnDeletePic->isEnabled());

    // The answer is queued before the click, because the handler asks its question and goes on
    // within the same call.
    TestMessages().Answers = {true};
    editor->tabsheetDevice->bitbtnDeletePicClick();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("frmQueControl", "00631")});
    EXPECT_TRUE(editor->tabsheetDevice->lblPicTitle->text().isEmpty());
    EXPECT_FALSE(editor->tabsheetDevice->bitbtnDeletePic->isEnabled());
    // Removing a picture has two halves, the name in defDeviceType and the file on disk, and both
    // must be gone.
    EXPECT_EQ(Rows("select PicName from defDeviceType where DeviceType=7"), QStringList{""});
    EXPECT_FALSE(QFile::exists(programDir.Path() + "/pic/dimmer.png"));
}

TEST_F(QueControlDevicePage, AModuleWithoutNetworkPortHidesItsSettingsAndIsNotAsked)
{
    TfrmQueControl* editor = Open(Dimmer12);
    // isVisibleTo asks whether the group would show if the page did, so the result does not depend
    // on which tab is in front.
    EXPECT_FALSE(editor->tabsheetDevice->grpNetInfo->isVisibleTo(editor->tabsheetDevice));
    EXPECT_EQ(Sent(0xF037), 0);
    EXPECT_FALSE(editor->tabsheetDevice->bitbtnModifyNetInfo->isEnabled());
}

} // namespace

} // namespace test_QueControlDevicePage
