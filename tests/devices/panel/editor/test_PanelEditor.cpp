// The panel editor window: opened from the device lists and the menu, its pages and controls by type, the device
// page's reads against what tmpDevice holds, its writes read back from the simulated panels, the database way,
// the busy close, the network save and the picture sender.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"
#include "tests/support/TypeAsUser.h"
#include "tests/support/WritesNotTaken.h"

#include "foundation/state/zanUserState.h"
#include "ui/controls/zanGauge.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

namespace test_PanelEditor {

namespace {

bool Shown(const QWidget* control)
{
    // Asks for the control's own hidden flag. The checks look at controls on tabs that are not in
    // front, where isVisible would be false whatever the type rules did.
    return !control->isHidden();
}

// ---- Pages and controls by type ------------------------------------------------------------------------------------

TEST_F(TPanelEditorTest, PagesAndGroupsFollowThePanelType)
{
    TfrmPanel* editor = OpenFromMenu(2);
    ASSERT_NE(editor, nullptr);
    // One panel type with the checks to run on the window once the rules of that type have been
    // applied.
    struct TCase {
        quint16 Type;
        std::function<void(TfrmPanel*)> Check;
    };
    // The types are applied one after another to the same window, so a type also has to undo what
    // the one before it set. The key lock group hidden by 73 comes back with 172, the network
    // group shown by 285 goes with 286, and the radio page shown by 274 is gone by 604.
    const TCase cases[] = {
        {73, [](TfrmPanel* e) { EXPECT_FALSE(Shown(e->tabsheetKeyFun->grpKeyLock)); }},
        {172, [](TfrmPanel* e) {
             EXPECT_TRUE(Shown(e->tabsheetKeyFun->grpKeyLock));
             EXPECT_FALSE(e->IsPageShown(e->tabTh));
             EXPECT_FALSE(e->IsPageShown(e->tabAirFun));
             EXPECT_TRUE(Shown(e->tabsheetPanel->grpLEDLevel));
             EXPECT_FALSE(Shown(e->tabsheetPanel->grpNetInfo));
         }},
        {149, [](TfrmPanel* e) {
             EXPECT_TRUE(e->IsPageShown(e->tabTh));
             EXPECT_TRUE(e->IsPageShown(e->TabMusic));
             EXPECT_EQ(e->tabAirFun->TbTem->minimum(), 2);
         }},
        {74, [](TfrmPanel* e) {
             EXPECT_TRUE(e->IsPageShown(e->tabAirFun));
             EXPECT_FALSE(Shown(e->tabAirFun->btnAirOption));
             EXPECT_FALSE(Shown(e->tabAirFun->gbAirOption));
             EXPECT_TRUE(e->IsPageShown(e->tabBasicSetting));
         }},
        {78, [](TfrmPanel* e) { EXPECT_FALSE(e->IsPageShown(e->tabsheetKeyFun)); }},
        {83, [](TfrmPanel* e) {
             EXPECT_FALSE(e->IsPageShown(e->tabsheetKeyFun));
             EXPECT_TRUE(Shown(e->tabAirFun->Button1));
         }},
        {274, [](TfrmPanel* e) {
             EXPECT_TRUE(e->IsPageShown(e->tabRadio));
             EXPECT_FALSE(e->IsPageShown(e->tabsheetKeyFun));
         }},
        {285, [](TfrmPanel* e) {
             EXPECT_TRUE(Shown(e->tabsheetPanel->grpNetInfo));
             EXPECT_FALSE(Shown(e->tabsheetPanel->grpLEDLevel));
         }},
        {286, [](TfrmPanel* e) {
             EXPECT_FALSE(Shown(e->tabsheetPanel->grpNetInfo));
             EXPECT_FALSE(Shown(e->tabsheetPanel->grpLEDLevel));
         }},
        {604, [](TfrmPanel* e) {
             EXPECT_FALSE(e->IsPageShown(e->tabRadio));
             EXPECT_TRUE(e->tabBasicSetting->IsSheetShown(e->tabBasicSetting->tabPanelPic));
             EXPECT_FALSE(Shown(e->tabAirFun->gbMoreInfo));
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type);
        editor->ApplyTypeRules(c.Type);
        c.Check(editor);
    }
}

TEST_F(TPanelEditorTest, CloseDelayButtonByPaginationAndType)
{
    TfrmPanel* editor = OpenFromMenu(2);
    QPushButton* closeDelay = editor->tabsheetKeyFun->bitbtnEditCloseDelay;
    // The 4-key scene panel never shows it, whatever its pagination flag says.
    editor->ApplyTypeRules(75);
    // The flag is set by hand after the type rules, so that the type has to win over it when
    // SetCtrlsEnable decides about the button.
    editor->State().PanelHasPagination = true;
    editor->SetCtrlsEnable(PanelKeyPage, true);
    EXPECT_FALSE(Shown(closeDelay));
    editor->ApplyTypeRules(249);
    editor->SetCtrlsEnable(PanelKeyPage, true);
    EXPECT_TRUE(Shown(closeDelay));
    EXPECT_TRUE(closeDelay->isEnabled());
    EXPECT_TRUE(editor->tabsheetKeyFun->bitbtnEditAssembled->isEnabled());
    // Coming from 249, where both buttons are enabled, type 172 has to hide one of them and
    // disable the other.
    editor->ApplyTypeRules(172);
    editor->SetCtrlsEnable(PanelKeyPage, true);
    EXPECT_FALSE(Shown(closeDelay));
    EXPECT_FALSE(editor->tabsheetKeyFun->bitbtnEditAssembled->isEnabled());
}

TEST_F(TPanelEditorTest, WirelessReceiverShowsItsRemoteGroupsAndIcon)
{
    TfrmPanel* editor = Open(Receiver);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Tag(), 22);
    EXPECT_EQ(editor->FormIconFile(), QStringLiteral("Wireless.ico"));
    EXPECT_TRUE(Shown(editor->tabsheetKeyFun->grpSelRemote));
    EXPECT_TRUE(Shown(editor->tabsheetKeyFun->btnMutexForWireless));
    EXPECT_TRUE(Shown(editor->tabsheetPanel->grpObjectRemoteAddr));
    EXPECT_FALSE(Shown(editor->tabsheetPanel->grpLEDLevel));
    EXPECT_TRUE(editor->State().IsWirelessPanel);

    // The window is reused while it shows the receiver, so the icon and the remote groups of the
    // wireless area have to be taken back, not just left unset.
    TfrmPanel* wired = Open(LedPanel);
    EXPECT_EQ(wired, editor) << "one panel editor serves both areas";
    EXPECT_EQ(editor->FormIconFile(), QStringLiteral("Panel1.ico"));
    EXPECT_FALSE(Shown(editor->tabsheetKeyFun->grpSelRemote));
    EXPECT_TRUE(Shown(editor->tabsheetPanel->grpLEDLevel));
    EXPECT_FALSE(Shown(editor->tabsheetPanel->grpObjectRemoteAddr));
}

// ---- Opening and the device page's reads ---------------------------------------------------------------------------

TEST_F(TPanelEditorTest, OpeningFromTheMenuChoosesNothing)
{
    TfrmPanel* editor = OpenFromMenu(2);
    ASSERT_NE(editor, nullptr);
    // The list is filled but nothing is chosen, and without a choice no frame may go out to the
    // network.
    EXPECT_EQ(editor->tabsheetPanel->cboDeviceInDevice->currentIndex(), -1);
    EXPECT_GT(editor->tabsheetPanel->cboDeviceInDevice->count(), 0);
    EXPECT_TRUE(editor->tabsheetPanel->lblSubNetIDValue->text().isEmpty());
    EXPECT_TRUE(editor->State().PanelDeviceText.isEmpty());
    EXPECT_TRUE(loop.Frames.empty());
}

TEST_F(TPanelEditorTest, KnownValuesAreShownWithoutAskingUntilTheRefresh)
{
    TfrmPanel* editor = Open(LedPanel);
    ASSERT_NE(editor, nullptr);
    // The middle count is the LED block. The first opening has nothing stored yet and asks for
    // each of the three once.
    EXPECT_EQ(DevicePageReads(), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(editor->tabsheetPanel->editDeviceRemark->text().trimmed(), QStringLiteral("panel"));
    EXPECT_EQ(editor->tabsheetPanel->panRedLevel->text(), QStringLiteral("50"));
    EXPECT_FALSE(editor->tabsheetPanel->maskeditMAC->text().isEmpty());
    EXPECT_EQ(editor->State().PanelDeviceText, DeviceText(LedPanel));
    editor->close();
    // The closed window is deleted through a posted event, and no event loop runs here to deliver
    // it. Without this line the next Open could meet the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Editor(), nullptr);

    const std::size_t frames = loop.Frames.size();
    editor = Open(LedPanel);
    // The frame count is compared as a whole, so a read of any kind on the second opening would
    // show.
    EXPECT_EQ(loop.Frames.size(), frames) << "remark, MAC and levels come from tmpDevice";
    EXPECT_EQ(editor->tabsheetPanel->panRedLevel->text(), QStringLiteral("50"));
    EXPECT_EQ(editor->tabsheetPanel->editDeviceRemark->text().trimmed(), QStringLiteral("panel"));

    editor->tabsheetPanel->pomnuitemRefleshDeviceClick();
    EXPECT_EQ(DevicePageReads(), (std::array<int, 3>{2, 2, 2}));
}

TEST_F(TPanelEditorTest, WirelessPanelReadsItsLEDBlockEveryTime)
{
    Open(Receiver)->close();
    // Compared with the second opening, the middle count alone rises, from 1 to 2. The remark and
    // the MAC are taken from what the first opening stored.
    const std::array<int, 3> first = DevicePageReads();
    EXPECT_EQ(first, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(bus.PayloadsOf(0xE010).size(), 1u);
    Open(Receiver);
    EXPECT_EQ(DevicePageReads(), (std::array<int, 3>{1, 2, 1}));
}

TEST_F(TPanelEditorTest, NetworkPanelReadsItsSettingsInsteadOfLevels)
{
    TfrmPanel* editor = Open(NetPanel);
    // The network panel has no levels to show, so request 0xF037 for the network settings is sent
    // in place of the level request.
    EXPECT_EQ(Sent(0xE010), 0);
    EXPECT_EQ(Sent(0xF037), 1);
    EXPECT_FALSE(editor->tabsheetPanel->grpNetInfo->maskeditIP->text().isEmpty());
}

TEST_F(TPanelEditorTest, AFailedReadEndsTheLoadAndFreesTheWindow)
{
    // The level request fails from its first try. The MAC comes after the levels in the chain of
    // reads, so it must not be asked for, yet the page and the device list have to be usable
    // again.
    bus.FindDevice(1, LedPanel)->FailFrom(0xE010, 1);
    TfrmPanel* editor = Open(LedPanel);
    EXPECT_EQ(Sent(0xF003), 0) << "the MAC is not read after the levels failed";
    EXPECT_FALSE(editor->IsBusy());
    EXPECT_TRUE(editor->pagePanel->isEnabled());
    EXPECT_TRUE(editor->tabsheetPanel->cboDeviceInDevice->isEnabled());
}

// ---- Writes read back -----------------------------------------------------------------------------------------------

TEST_F(TPanelEditorTest, RemarkLevelsAndAddressAreWrittenAndReadBack)
{
    TfrmPanel* editor = Open(PagedPanel);
    TPanelDevicePage* page = editor->tabsheetPanel;
    // Typed like a user, because QLineEdit does not emit textEdited when its text is set in code,
    // and an edit is what should enable the save button.
    ReplaceByTyping(page->editDeviceRemark, QStringLiteral("hall"));
    EXPECT_TRUE(page->bitbtnModifyDeviceRemark->isEnabled());
    page->bitbtnModifyDeviceRemark->click();
    EXPECT_FALSE(page->bitbtnModifyDeviceRemark->isEnabled());
    page->scrbarRedLevel->setValue(20);
    page->scrbarGreenLevel->setValue(70);
    page->bitbtnModifyLEDLevel->click();
    ASSERT_EQ(Sent(0xE012), 1);
    // Red comes first: 14 hex is 20 and 46 hex is 70.
    EXPECT_EQ(bus.PayloadsOf(0xE012)[0].left(2), QByteArray::fromHex("1446"));

    // Read again from the panel itself.
    page->editDeviceRemark->clear();
    page->scrbarRedLevel->setValue(0);
    page->pomnuitemRefleshDeviceClick();
    EXPECT_EQ(page->editDeviceRemark->text().trimmed(), QStringLiteral("hall"));
    EXPECT_EQ(page->panRedLevel->text(), QStringLiteral("20"));
    EXPECT_EQ(page->panGreenLevel->text(), QStringLiteral("70"));

    page->NewSubNetEdit->setText(QStringLiteral("1"));
    page->NewDeviceIDEdit->setText(QStringLiteral("61"));
    // setText emits no textEdited, so the signal is sent by hand to enable the move button. The
    // ASSERT after it matters because click does nothing on a disabled button.
    emit page->NewDeviceIDEdit->textEdited(QStringLiteral("61"));
    ASSERT_TRUE(page->MoveButton->isEnabled());
    page->MoveButton->click();
    ASSERT_NE(bus.FindDevice(1, 61), nullptr) << "the panel took its new address";
    // The label, the list entry and the shared state all have to carry the new address; the
    // refresh below then reaches the panel at 61 and finds its remark again.
    EXPECT_EQ(page->lblDeviceIDValue->text(), QStringLiteral("61"));
    EXPECT_EQ(page->cboDeviceInDevice->currentText(), QStringLiteral("1-61-%1").arg(editor->State().PanelModel));
    EXPECT_EQ(editor->State().PanelDeviceID, 61);
    page->pomnuitemRefleshDeviceClick();
    EXPECT_EQ(page->editDeviceRemark->text().trimmed(), QStringLiteral("hall"));
}

TEST_F(TPanelEditorTest, WritesNeedTheModifyRight)
{
    TfrmPanel* editor = Open(LedPanel);
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    // The rights are taken into account when the controls are enabled, so this call is needed for
    // the changed flags to reach them.
    editor->SetCtrlsEnable(PanelDevicePage, true);
    EXPECT_FALSE(editor->tabsheetPanel->bitbtnModifyLEDLevel->isEnabled());
    EXPECT_FALSE(editor->tabsheetPanel->editDeviceRemark->isEnabled());
    // The handlers are called past the disabled buttons, so the right is checked a second time in
    // the handler. Each one answers with a message and sends nothing.
    editor->tabsheetPanel->bitbtnModifyLEDLevelClick();
    editor->tabsheetPanel->bitbtnModifyDeviceRemarkClick();
    EXPECT_EQ(Sent(0xE012), 0);
    EXPECT_EQ(Sent(0x0010), 0);
    EXPECT_EQ(TestMessages().Messages.size(), 2);

    // The admin right alone allows it, once a level is moved; the page enabled again keeps it on.
    CurUserIsAdmin = true;
    editor->SetCtrlsEnable(PanelDevicePage, true);
    EXPECT_FALSE(editor->tabsheetPanel->bitbtnModifyLEDLevel->isEnabled()) << "no level moved";
    // The red level stands at 50, so one step down really moves it. Enabling the page again must
    // not lose the fact that a level was moved.
    editor->tabsheetPanel->scrbarRedLevel->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_TRUE(editor->tabsheetPanel->bitbtnModifyLEDLevel->isEnabled());
    editor->SetCtrlsEnable(PanelDevicePage, true);
    EXPECT_TRUE(editor->tabsheetPanel->bitbtnModifyLEDLevel->isEnabled());
}

// ---- Database way -------------------------------------------------------------------------------------------------

TEST_F(TPanelEditorTest, DatabaseWayShowsStoredPanelsAndRefusesAnAddressInUse)
{
    // Two stored panels with no counterpart on the simulated bus. Row 1 is the panel that gets
    // shown and moved; row 2 occupies the address 51 it will be refused.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark, MAC,"
                                       " QtyRedLevel, QtyGreenLevel) values (1, 1, 50, 172, 'stored', '', 30, 40),"
                                       " (2, 1, 51, 172, 'other', '', 0, 0)")));
    TfrmPanel* editor = Open(LedPanel, false);
    ASSERT_NE(editor, nullptr);
    TPanelDevicePage* page = editor->tabsheetPanel;
    EXPECT_EQ(page->cboDeviceInDevice->currentIndex(), -1) << "1-40 is not stored";
    EXPECT_EQ(page->cboDeviceInDevice->count(), 2);
    // setCurrentIndex does not emit activated, so the signal is sent by hand as if the user had
    // chosen the entry. The dash at the end of the search text keeps an address from matching a
    // longer one. A failed ASSERT leaves the lambda, not the test.
    const auto choose = [page](const QString& address) {
        const int item = page->cboDeviceInDevice->findText(address, Qt::MatchStartsWith);
        ASSERT_GE(item, 0);
        page->cboDeviceInDevice->setCurrentIndex(item);
        emit page->cboDeviceInDevice->activated(item);
    };
    // A panel whose stored row has gone since the list was filled.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblDevice set DeviceID=59 where DIndex=2")));
    choose(QStringLiteral("1-51-"));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmPanel", "00293")});
    EXPECT_TRUE(page->editDeviceRemark->text().isEmpty());
    // Address 51 is put back because the move further down needs it to be in use.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblDevice set DeviceID=51 where DIndex=2")));
    TestMessages().Clear();

    choose(QStringLiteral("1-50-"));
    EXPECT_EQ(page->editDeviceRemark->text(), QStringLiteral("stored"));
    EXPECT_EQ(page->panRedLevel->text(), QStringLiteral("30"));
    EXPECT_TRUE(page->bitbtnAddNewDevice->isEnabled());
    EXPECT_TRUE(loop.Frames.empty());

    page->NewSubNetEdit->setText(QStringLiteral("1"));
    page->NewDeviceIDEdit->setText(QStringLiteral("51"));
    page->maskeditMAC->setText(QStringLiteral("01.02.03.04.05.06.07.08"));
    // Address 51 belongs to row 2, so the move is refused with two messages and both rows keep
    // their numbers. With the free address 52 the same call changes row 1 alone.
    page->bitbtnModifySubNetIDAndDeviceIDClick();
    EXPECT_EQ(TestMessages().Messages, (QStringList{Text("frmPanel", "00298"), Text("frmPanel", "00310")}));
    EXPECT_EQ(Rows(QStringLiteral("select DeviceID from tblDevice order by DIndex")),
              (QStringList{QStringLiteral("50"), QStringLiteral("51")}));
    EXPECT_TRUE(loop.Frames.empty());

    page->NewDeviceIDEdit->setText(QStringLiteral("52"));
    page->bitbtnModifySubNetIDAndDeviceIDClick();
    EXPECT_EQ(Rows(QStringLiteral("select DeviceID from tblDevice order by DIndex")),
              (QStringList{QStringLiteral("52"), QStringLiteral("51")}));
    EXPECT_EQ(page->lblDeviceIDValue->text(), QStringLiteral("52"));
}

// ---- Busy close --------------------------------------------------------------------------------------------------

TEST_F(TPanelEditorTest, ClosingWhileALoadWaitsIsRefused)
{
    TfrmPanel* editor = Open(LedPanel);
    // A silent panel keeps the load waiting, and clearing the mark in tmpDevice makes sure the
    // remark is asked for rather than taken from the table.
    bus.FindDevice(1, LedPanel)->Silent = true;
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedRemark=0")));
    // Starts as true, so the test also fails if the scheduled close is never tried.
    bool closed = true;
    // The close is placed on the test clock, to fall inside the wait of the load that is started
    // below.
    clock.At(clock.now + 500, [&] { closed = editor->close(); });
    const int rows = Rows(QStringLiteral("select count(*) from tmpDevice")).value(0).toInt();
    editor->tabsheetPanel->cboDeviceInDeviceClick();
    EXPECT_FALSE(closed);
    ASSERT_EQ(Editor(), editor);
    EXPECT_TRUE(TestMessages().Messages.contains(Text("public", "99908")));
    // A refused close must not have begun to clean up: the working table keeps its rows, and the
    // same window can be closed once the load has ended.
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from tmpDevice")).value(0).toInt(), rows);
    EXPECT_FALSE(editor->IsBusy());
    EXPECT_TRUE(editor->close());
}

// ---- Network settings ---------------------------------------------------------------------------------------------

TEST_F(TPanelEditorTest, NetworkSaveSendsTheSettingsAndKeepsThem)
{
    TfrmPanel* editor = Open(NetPanel);
    TPanelNetInfoBox* box = editor->tabsheetPanel->grpNetInfo;
    // The blank inside the third field is allowed: it is sent as plain 10, the byte 0a.
    box->maskeditIP->setText(QStringLiteral("192.168. 10.250"));
    box->maskeditRouteIP->setText(QStringLiteral("192.168.10.1"));
    box->editIPMAC1->setText(QStringLiteral("A"));
    box->editIPMAC2->setText(QStringLiteral("B"));
    box->editIPMAC3->setText(QStringLiteral("C"));
    box->editIPMAC4->setText(QStringLiteral("0"));
    box->editIPMAC5->setText(QStringLiteral("1"));
    box->editIPMAC6->setText(QStringLiteral("2"));
    box->editPort->setText(QStringLiteral("6000"));
    // The mark is cleared first, so the 1 found after the save can only have been set by the save.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedNetInfo=0")));
    box->bitbtnModifyNetInfo->click();
    ASSERT_EQ(Sent(0xF039), 1);
    // The 14 bytes, then the port high byte first.
    EXPECT_EQ(bus.PayloadsOf(0xF039)[0], QByteArray::fromHex("c0a80afac0a80a01414243000102" "1770"));
    EXPECT_EQ(Rows(QStringLiteral("select IsHadUpdatedNetInfo || '|' || Port || '|' || IPMAC1 from tmpDevice"
                                  " where DeviceID=?"),
                   {int(NetPanel)}),
              QStringList{QStringLiteral("1|6000|A")});
    EXPECT_TRUE(box->bitbtnModifyNetInfo->isEnabled());
}

TEST_F(TPanelEditorTest, NetworkSettingsThePanelDoesNotTakeLeaveTheWorkingTableAsItWas)
{
    // The four values are joined into one text, so a single comparison before and after covers
    // them all.
    const QString row = QStringLiteral("select IP || '|' || Port || '|' || IPMAC1 || '|' || IsHadUpdatedNetInfo from "
                                       "tmpDevice where DeviceID=%1")
                            .arg(int(NetPanel));
    TfrmPanel* editor = Open(NetPanel);
    TPanelNetInfoBox* box = editor->tabsheetPanel->grpNetInfo;
    for (const TWriteNotTaken& c : WaysAWriteIsNotTaken("frmMainZanVelmora", "00966")) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedNetInfo=0")));
        const QStringList before = Rows(row);
        // The box is filled afresh for each way of failing, and then one letter is changed to Q.
        // If the page stored settings the panel did not take, the Q would turn up in the row.
        box->ShowNetInfo({QStringLiteral("192.168.10.250"), QStringLiteral("192.168.10.1"),
                          {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {0, 1, 2}, 6000});
        box->editIPMAC1->setText(QStringLiteral("Q"));
        // The failure is set just before the save, and the requests are counted from here, because
        // the number of tries depends on the way the write fails.
        FailWriteFromNow(*bus.FindDevice(1, NetPanel), 0xF039, c);
        const int sent = Sent(0xF039);
        TestMessages().Clear();
        box->bitbtnModifyNetInfoClick();
        EXPECT_EQ(Sent(0xF039) - sent, c.Tries);
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Why});
        EXPECT_EQ(Rows(row), before);
    }
}

TEST_F(TPanelEditorTest, NetworkFieldsAreCheckedBeforeSending)
{
    TfrmPanel* editor = Open(NetPanel);
    TPanelNetInfoBox* box = editor->tabsheetPanel->grpNetInfo;
    // Each entry spoils one field of a box that is otherwise valid, so the single message must
    // come from that field. The numbers lie above their limits of 255 and 65535.
    const struct {
        const char* Field;
        std::function<void()> Spoil;
    } cases[] = {
        {"IP field above 255", [&] { box->maskeditIP->setText(QStringLiteral("192.168.10.256")); }},
        {"IP with three fields", [&] { box->maskeditIP->setText(QStringLiteral("192.168.10")); }},
        {"IP-MAC letter not ASCII", [&] { box->editIPMAC2->setText(QStringLiteral("é")); }},
        {"IP-MAC number above 255", [&] { box->editIPMAC6->setText(QStringLiteral("300")); }},
        {"port above 65535", [&] { box->editPort->setText(QStringLiteral("70000")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        // Refilling the box removes the value spoiled in the round before.
        box->ShowNetInfo({QStringLiteral("192.168.10.250"), QStringLiteral("192.168.10.1"),
                          {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {0, 1, 2}, 6000});
        c.Spoil();
        TestMessages().Clear();
        box->bitbtnModifyNetInfoClick();
        EXPECT_EQ(Sent(0xF039), 0);
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_TRUE(box->bitbtnModifyNetInfo->isEnabled());
    }
}

// ---- Picture sender -------------------------------------------------------------------------------------------------

TEST_F(TPanelEditorTest, PicturesThatDoNotFitThePanelAreNotSent)
{
    TfrmPanel* editor = Open(PagedPanel);
    QTemporaryDir folder;
    // Writes a white picture of the given size. The size is part of the file name, so the pictures
    // do not overwrite one another, and the folder goes away at the end of the test.
    const auto picture = [&](int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString file = folder.filePath(QStringLiteral("p%1x%2.png").arg(width).arg(height));
        EXPECT_TRUE(image.save(file));
        return file;
    };
    const quint16 op = 0xE118;   // the paged panel's packet code
    // At one bit per pixel 200 x 100 makes 2500 bytes and 8 x 8 makes 8. Both are refused before
    // the first packet, as is the file that does not exist, with one message each.
    EXPECT_FALSE(editor->SendPanelPicture(picture(200, 100), 1)) << "2500 bytes";
    EXPECT_FALSE(editor->SendPanelPicture(picture(8, 8), 1)) << "less than one packet";
    EXPECT_FALSE(editor->SendPanelPicture(folder.filePath(QStringLiteral("missing.png")), 1));
    EXPECT_EQ(Sent(op), 0);
    EXPECT_EQ(TestMessages().Messages.size(), 3);
    // 80 x 32 pixels make 320 bytes, which go out as 20 packets of 16 bytes.
    EXPECT_TRUE(editor->SendPanelPicture(picture(80, 32), 2));
    EXPECT_EQ(Sent(op), 20);
    EXPECT_FALSE(editor->IsBusy());
}

// ---- Page change ----------------------------------------------------------------------------------------------------

TEST_F(TPanelEditorTest, PagesOpenOnThePanelLastChosen)
{
    TfrmPanel* editor = Open(LedPanel);
    const std::size_t frames = loop.Frames.size();
    editor->pagePanel->setCurrentWidget(editor->tabsheetKeyFun);
    EXPECT_EQ(editor->tabsheetKeyFun->cboDeviceInKey->currentText(), DeviceText(LedPanel));
    EXPECT_GT(loop.Frames.size(), frames) << "the key page reads the panel's keys";
    // Counted again after the key page has done its reads, so that the return to the device page
    // can be seen to send nothing.
    const std::size_t afterKeys = loop.Frames.size();
    editor->pagePanel->setCurrentWidget(editor->tabsheetPanel);
    EXPECT_EQ(loop.Frames.size(), afterKeys) << "the device page still shows the panel";
    EXPECT_TRUE(editor->pagePanel->isEnabled());

    // The key page chose another panel: the device page loads it when entered.
    editor->pagePanel->setCurrentWidget(editor->tabsheetKeyFun);
    // The pages share the chosen panel through this text. Changing it here stands for a choice
    // made on the key page, and the device page compares it with its own panel when it is entered.
    editor->State().PanelDeviceText = DeviceText(PagedPanel);
    editor->pagePanel->setCurrentWidget(editor->tabsheetPanel);
    EXPECT_EQ(editor->tabsheetPanel->cboDeviceInDevice->currentText(), DeviceText(PagedPanel));
    EXPECT_EQ(editor->tabsheetPanel->lblDeviceIDValue->text(), QString::number(PagedPanel));
    // One remark read for each of the two panels; the return to the panel already shown added
    // none.
    EXPECT_EQ(bus.PayloadsOf(0x000E).size(), 2u);
}

TEST_F(TPanelEditorTest, PanelsOpenFromTheOnlineListInBothLanguages)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        OpenLanguageFile(language);
        // The language is changed and the found devices are renamed before a panel is opened,
        // because the list text and the window title are both compared in the current language.
        ASSERT_TRUE(RenameFoundDevicesToLanguage());
        // The three panels are opened one after another, so the title, address and remark have to
        // follow the panel chosen last.
        for (quint8 panel : {LedPanel, PagedPanel, Receiver}) {
            SCOPED_TRACE(int(panel));
            TfrmPanel* editor = Open(panel);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->State().PanelDeviceText, DeviceText(panel));
            EXPECT_EQ(editor->tabsheetPanel->lblDeviceIDValue->text(), QString::number(panel));
            EXPECT_EQ(editor->tabsheetPanel->editDeviceRemark->text().trimmed(), QStringLiteral("panel"));
            EXPECT_EQ(editor->windowTitle(), GetDescribeFrmDeviceType(bus.FindDevice(1, panel)->DeviceType));
        }
    }
}

} // namespace

} // namespace test_PanelEditor
