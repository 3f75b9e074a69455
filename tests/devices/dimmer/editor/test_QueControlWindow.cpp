// The editor window: opened from the main window's on-line list for a simulated module, its pages by module,
// the page change carrying the chosen device, closing during a transfer, the rights, the zone list the replies
// fill.

#include "foundation/state/zanTransportState.h"
#include "foundation/state/zanUserState.h"
#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/support/TypeAsUser.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "ui/grids/zanListView.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "comm/requests/zanDeviceRequests.h"
#include "mainwindow/zanMainWindowForms.h"
#include "comm/requests/zanRemarkRequests.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTreeWidget>

namespace test_QueControlWindow {

namespace {

// The class adds nothing to TQueControlTest; it gives these tests their own suite name. They
// mostly drive the editor through its widgets, then compare three things: what the widgets show,
// which requests went out to the simulated modules, and what stands in the tmp tables.
class QueControlWindow : public TQueControlTest {};

TEST_F(QueControlWindow, OpensFromTheOnLineListReadsTheDevicePageAndWritesTheRemark)
{
    // A reference to the simulated module itself, so the remark and MAC set here are in place
    // before the first read and the later write can be checked on the same object.
    TSimDevice& show = *bus.FindDevice(1, Show512);
    show.SetRemark("Stage");
    show.SetMAC(Hex("0102030405060708"));
    RegisterMainWindowForms();
    auto* main = new TfrmMainZanVelmora;   // freed with the other open windows
    ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0));
    QTreeWidget* list = main->lsvDeviceOnLine;
    // Selects the row whose second column reads 12 and deselects the others. The double-click
    // handler is called without a row, so this selection is what tells it which device to open.
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        list->topLevelItem(row)->setSelected(SubItem(list->topLevelItem(row), 1) == "12");
    main->lsvDeviceOnLineDblClick();

    TfrmQueControl* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->Tag(), 7);
    EXPECT_EQ(editor->Hint(), "frmQueControl");
    EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->currentText(), DeviceText(Show512));
    EXPECT_EQ(editor->tabsheetDevice->lblSubNetIDValue->text(), "1");
    EXPECT_EQ(editor->tabsheetDevice->lblDeviceIDValue->text(), "12");
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), "Stage");
    EXPECT_EQ(editor->tabsheetDevice->maskeditMAC->text(), "01.02.03.04.05.06.07.08");
    // isVisibleTo asks whether the group would be visible if its page were shown, so the check
    // does not depend on which page is in front.
    EXPECT_TRUE(editor->tabsheetDevice->grpNetInfo->isVisibleTo(editor->tabsheetDevice));
    EXPECT_EQ(editor->tabsheetDevice->maskeditIP->text(), "192.168.10.100");
    EXPECT_EQ(editor->tabsheetDevice->maskeditRouteIP->text(), "192.168.10.1");
    EXPECT_EQ(editor->tabsheetDevice->editPort->text(), "6000");
    EXPECT_EQ(editor->tabsheetDevice->editIPMAC6->text(), "100");
    EXPECT_EQ(editor->tabsheetDevice->editDMXChannels->text(), "16");
    EXPECT_EQ(editor->tabsheetDevice->editDMXPort->text(), "6454");
    EXPECT_FALSE(editor->IsTransferring);
    EXPECT_TRUE(editor->pageQueControl->isEnabled());
    // Rows joins the columns of a record with a bar, so "1|1|1" means that the remark, the MAC and
    // the network data were each marked as read.
    EXPECT_EQ(Rows("select IsHadUpdatedRemark, IsHadUpdatedMAC, IsHadUpdatedNetInfo from tmpDevice where DeviceID=12"),
              QStringList{"1|1|1"});
    // One request for each of the three reads. The sum alone would also accept 2 + 1 + 0; the
    // separate counts after the refresh, 2 each, settle that.
    EXPECT_EQ(Sent(0x000E) + Sent(0xF003) + Sent(0xF037), 3);

    // A second visit shows what was read; the refresh reads everything again.
    editor->tabsheetDevice->cboDeviceInDeviceClick();
    // Still 3: choosing the same device again is answered without a request, from what the first
    // visit read.
    EXPECT_EQ(Sent(0x000E) + Sent(0xF003) + Sent(0xF037), 3);
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), "Stage");
    EXPECT_EQ(editor->tabsheetDevice->maskeditIP->text(), "192.168.10.100");
    editor->tabsheetDevice->pomnuitemRefleshDevice->trigger();
    EXPECT_EQ(Sent(0x000E), 2);
    EXPECT_EQ(Sent(0xF003), 2);
    EXPECT_EQ(Sent(0xF037), 2);

    // The remark in the field was put there by the read, which must not count as an edit. The
    // button comes on once the user types, and goes off again after the save.
    EXPECT_FALSE(editor->tabsheetDevice->bitbtnModifyDeviceRemark->isEnabled()) << "nothing typed yet";
    ReplaceByTyping(editor->tabsheetDevice->editDeviceRemark, "Stage left");
    ASSERT_TRUE(editor->tabsheetDevice->bitbtnModifyDeviceRemark->isEnabled());
    editor->tabsheetDevice->bitbtnModifyDeviceRemark->click();
    // "Stage left" has 10 characters and the module holds a field of 20, so the write must fill
    // the other 10 with spaces.
    EXPECT_EQ(show.Remark(), QByteArray("Stage left").leftJustified(20, ' '));
    EXPECT_FALSE(editor->tabsheetDevice->bitbtnModifyDeviceRemark->isEnabled());
    // Reads the remark back from the module, so the check covers the way out and the way in. The
    // 10 bytes compared are the length of "Stage left", without the padding.
    ASSERT_TRUE(ReadDeviceRemark(1, Show512, 0, true));
    EXPECT_EQ(RecBufPayload(10), "Stage left");
    // A read and a write that succeed must raise no message. The joined texts are printed if one
    // did.
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('/').toStdString();
}

TEST_F(QueControlWindow, ShowsThePagesOfEachKindOfModuleAlsoWhenTheWindowIsReused)
{
    // The lists are compared in order as well as by content, so the pages a kind of module adds
    // must follow these four.
    const QStringList dataPages{"tabsheetDevice", "tabsheetZone", "tabsheetChns", "tabsheetQue"};
    // The order of the rows matters. Dimmer12 comes first, again after the network host and again
    // at the end, so pages hidden for one module must reappear for the next and extra pages must
    // not linger.
    const struct {
        quint8 Module;
        QStringList Pages;
    } cases[] = {
        {Dimmer12, dataPages + QStringList{"tabsheetSeries"}},
        {NetHost, {"tabsheetDevice", "tabNetBus"}},
        {Dimmer12, dataPages + QStringList{"tabsheetSeries"}},
        {Relay4, dataPages + QStringList{"tabsheetSeries"}},
        {Show512, dataPages + QStringList{"tabsheetSeries"}},
        {DALI, dataPages + QStringList{"tabNewDALI", "TabSheet2"}},
        {Hotel, dataPages + QStringList{"tabFire"}},
        {Group96, {"tabsheetDevice", "tabGroup"}},
        {Dimmer12, dataPages + QStringList{"tabsheetSeries"}},
    };
    for (const auto& c : cases) {
        TfrmQueControl* editor = Open(c.Module);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(VisiblePages(editor), c.Pages) << "module " << int(c.Module);
        // Whatever module was shown before, each opening starts on the device page.
        EXPECT_EQ(editor->pageQueControl->currentWidget(), editor->tabsheetDevice);
    }
    TfrmQueControl* editor = Open(Hotel);
    // The index is looked up from the page because hidden tabs keep their place in the page
    // control; a fixed number would depend on all the pages before it.
    EXPECT_EQ(editor->pageQueControl->tabText(editor->pageQueControl->indexOf(editor->tabFire)),
              "Hotel fire interface");

    // A menu entry: no device, the area's devices listed, the pages of the area with the type of no device.
    editor->ReceiveValueFrmSrcForm(1, 1, QString(), QString(), 0, 0, QString());
    // The list is filled but nothing is chosen: index -1 with three entries. The extra pages
    // depend on a device type, so the four common ones remain.
    EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->currentIndex(), -1);
    EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->count(), 3);   // the dimmer, the hotel module and the network host
    EXPECT_EQ(VisiblePages(editor), dataPages);
}

TEST_F(QueControlWindow, APageTakesTheDeviceOfThePageLeftAndLoadsItOnlyWhenItDiffers)
{
    TfrmQueControl* editor = Open(Dimmer12);
    // The counters listen to activated, which QComboBox does not send when code merely changes the
    // current index. A count therefore rises when a device is announced as a user's pick would be,
    // and the test takes that as a load.
    int channelLoads = 0;
    int sceneLoads = 0;
    QObject::connect(editor->tabsheetChns->cboDeviceInChns, &QComboBox::activated, [&] { ++channelLoads; });
    QObject::connect(editor->tabsheetQue->cboDeviceInQue, &QComboBox::activated, [&] { ++sceneLoads; });

    // Changing the page in code sends the same signal as a click on the tab, so the window's own
    // page change handling runs.
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    EXPECT_EQ(editor->tabsheetChns->cboDeviceInChns->currentText(), DeviceText(Dimmer12));
    EXPECT_EQ(channelLoads, 1);
    EXPECT_TRUE(editor->pageQueControl->isEnabled());
    editor->pageQueControl->setCurrentWidget(editor->tabsheetQue);
    EXPECT_EQ(editor->tabsheetQue->cboDeviceInQue->currentText(), DeviceText(Dimmer12));
    EXPECT_EQ(sceneLoads, 1);
    // Both pages already hold the dimmer, so the device carried over equals the one shown and the
    // count stays at 1.
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    EXPECT_EQ(channelLoads, 1) << "the same device is not loaded again";

    // Now the two pages differ: the scene page gets the hotel module while the channel page still
    // holds the dimmer. Going back must carry the hotel module over and load it, which takes the
    // count from 1 to 2.
    editor->pageQueControl->setCurrentWidget(editor->tabsheetQue);
    Choose(editor->tabsheetQue->cboDeviceInQue, DeviceText(Hotel));
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    EXPECT_EQ(editor->tabsheetChns->cboDeviceInChns->currentText(), DeviceText(Hotel));
    EXPECT_EQ(channelLoads, 2);

    // A page hidden while it is shown (its device is a network host) moves the page control without a page change.
    int deviceLoads = 0;
    // One counter on the device lists of all five pages, since the test does not say which page
    // the control moves to. A load on any of them would show.
    for (QComboBox* devices : {editor->tabsheetDevice->cboDeviceInDevice, editor->tabsheetZone->cboDeviceInZone,
                               editor->tabsheetChns->cboDeviceInChns, editor->tabsheetQue->cboDeviceInQue, editor->tabsheetSeries->cboDeviceInSeries})
        QObject::connect(devices, &QComboBox::activated, [&] { ++deviceLoads; });
    editor->SelDeviceType = TfrmQueControl::NetworkControlHostType;
    // Emptied just before the pages are hidden, so the check for no requests covers that step
    // alone.
    bus.Requests.clear();
    editor->SetTabsVisible(1, TfrmQueControl::NetworkControlHostType);
    EXPECT_FALSE(editor->pageQueControl->isTabVisible(editor->pageQueControl->indexOf(editor->tabsheetChns)));
    EXPECT_NE(editor->pageQueControl->currentWidget(), editor->tabsheetChns);
    EXPECT_EQ(deviceLoads, 0);
    EXPECT_TRUE(bus.Requests.empty());
    // Puts the type and the pages back, so that the channel page can be shown again for the steps
    // below.
    editor->SelDeviceType = 7;
    editor->SetTabsVisible(1, 7);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);

    // The database way lists the stored devices and shows the data grids.
    ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType) values (1, 1, 10, 7)");
    editor->tabsheetChns->rdobtnReadFrmDBInChns->click();
    // The way belongs to the window, not to the page whose button was clicked; that is why the
    // scene page follows it further down.
    EXPECT_EQ(editor->WayOfGetData, TWayOfData::Database);
    // One entry, for the single row put into tblDevice above; the simulated modules on the bus are
    // not listed this way.
    EXPECT_EQ(editor->tabsheetChns->cboDeviceInChns->count(), 1);
    EXPECT_TRUE(editor->tabsheetChns->grdChnsInChns->isVisibleTo(editor->tabsheetChns));
    EXPECT_FALSE(editor->tabsheetChns->strgrdChnsInChns->isVisibleTo(editor->tabsheetChns));
    editor->pageQueControl->setCurrentWidget(editor->tabsheetQue);
    EXPECT_TRUE(editor->tabsheetQue->rdobtnReadFrmDBInQue->isChecked()) << "the page follows the window's way";
    EXPECT_TRUE(editor->tabsheetQue->grdQueInQue->isVisibleTo(editor->tabsheetQue));
}

TEST_F(QueControlWindow, LeavingTheDALIPageReleasesItsModuleOnce)
{
    TfrmQueControl* editor = Open(DALI);
    editor->pageQueControl->setCurrentWidget(editor->tabNewDALI);
    EXPECT_EQ(editor->tabNewDALI->cboDevDaliNew->currentText(), DeviceText(DALI));
    editor->pageQueControl->setCurrentWidget(editor->tabsheetDevice);
    // An ASSERT, because the next line takes the last frame and must not do so on an empty list.
    ASSERT_EQ(Sent(0xA016), 1);
    // Bytes 7 to 10 of the frame, counted from 0: the command A016, then 01 and 0D.
    EXPECT_EQ(loop.Frames.back().mid(7, 4), Hex("A016 010D"));

    editor->pageQueControl->setCurrentWidget(editor->tabNewDALI);
    // Index -1 means no device is chosen. The count of 1 below is the release from the first time
    // the page was left.
    editor->tabNewDALI->cboDevDaliNew->setCurrentIndex(-1);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetDevice);
    EXPECT_EQ(Sent(0xA016), 1) << "no device chosen, nothing to release";
}

// Rows in the working tables the window empties when it closes.
void FillWorkingTables()
{
    // One row in each of the three tables, so WorkingRows gives 3 while they are untouched and 0
    // once they are emptied.
    ExecSQL("insert into tmpZone (ZoneIndex, DIndex, QtyChns, IsQueCtrl) values (1, 1, 2, 1)");
    ExecSQL("insert into tmpChns (ChnsIndex, ZoneIndex, DIndex) values (1, 1, 1)");
    ExecSQL("insert into tmpQueBright (ChnsIndex, QueIndex, ZoneIndex, DIndex, QtyBright) values (1, 1, 1, 1, 50)");
}

int WorkingRows()
{
    // Adds the three counts in one query, which gives one row with one number. With no row,
    // value(0) would be an empty string and toInt would make it 0; the check for 3 before the
    // window closes shows that the query does answer.
    return Rows("select (select count(*) from tmpZone) + (select count(*) from tmpChns)"
                " + (select count(*) from tmpQueBright)")
        .value(0)
        .toInt();
}

TEST_F(QueControlWindow, ClosingDuringATransferIsRefusedBeforeAnythingIsClearedOrSent)
{
    // Both modules go through the same steps; the difference is the release that the DALI module
    // gets on closing. The loop itself does not clear the requests, so DALI is best kept last.
    for (const quint8 module : {Dimmer12, DALI}) {
        SCOPED_TRACE(int(module));
        // A QPointer becomes null when its object is destroyed, which is how the test sees whether
        // the window has been freed.
        QPointer<TfrmQueControl> editor = Open(module);
        editor->tabNewDALI->cboDevDaliNew->setCurrentIndex(editor->tabNewDALI->cboDevDaliNew->findText(DeviceText(module)));
        // Filled after the window has opened, so what opening does to these tables cannot disturb
        // the count.
        FillWorkingTables();
        TestMessages().Clear();
        bus.FindDevice(1, module)->Silent = true;
        // Starts as true so that the check fails if the callback below never runs.
        bool closedDuringRead = true;
        // Runs 100 ticks later on the test's clock, while the refresh below is still waiting for
        // its reply. The close and the new entry thus arrive in the middle of a transfer.
        clock.At(clock.now + 100, [&] {
            closedDuringRead = editor->close();
            editor->ReceiveValueFrmSrcForm(1, 1, QString(), QString(), 0, 0, QString());   // nor a new entry
        });
        editor->tabsheetDevice->pomnuitemRefleshDevice->trigger();   // waits for a module that does not answer

        EXPECT_FALSE(closedDuringRead);
        EXPECT_TRUE(TestMessages().Messages.contains(Text("public", "99908")));
        EXPECT_TRUE(TestMessages().Messages.contains(Text("public", "99950")));
        // An accepted entry without a device would have left nothing chosen, so the module's text
        // still standing here shows that the entry was refused too.
        EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->currentText(), DeviceText(module));
        EXPECT_EQ(WorkingRows(), 3);
        EXPECT_EQ(Sent(0xA016), 0);
        // Deletion by deleteLater waits for the event loop. Sending those events now makes a
        // deletion wrongly scheduled by the refused close show up at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(editor.isNull());
        EXPECT_FALSE(editor->IsTransferring);

        // With the transfer over, the same call succeeds: the window is freed, the three tables
        // are emptied and a DALI module is released once.
        EXPECT_TRUE(editor->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull()) << "a closed editor is freed";
        EXPECT_EQ(WorkingRows(), 0);
        EXPECT_EQ(Sent(0xA016), module == DALI ? 1 : 0);
        bus.FindDevice(1, module)->Silent = false;
    }
}

TEST_F(QueControlWindow, EditButtonsFollowTheUsersRights)
{
    // Either right alone is enough to write; the third user has neither.
    const struct {
        bool Admin;
        bool Modify;
        bool Enabled;
    } users[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto& user : users) {
        // Set before the window opens, so it is built and filled under this user's rights.
        CurUserIsAdmin = user.Admin;
        CurUserIsCanModify = user.Modify;
        TfrmQueControl* editor = Open(Dimmer12);
        SCOPED_TRACE(QString("admin %1, modify %2").arg(user.Admin).arg(user.Modify).toStdString());
        // The list type is spelled out because the widgets are of different classes, and a plain
        // braced list would have no common type to deduce.
        for (QWidget* write : std::initializer_list<QWidget*>{editor->tabsheetDevice->editDeviceRemark,
                                                             editor->tabsheetDevice->NewDeviceIDEdit,
                                                             editor->tabsheetDevice->bitbtnUpLoadPic})
            EXPECT_EQ(write->isEnabled(), user.Enabled) << write->objectName().toStdString();
        // The remark's save and the move wait for a remark or an address typed, which only a user with the right
        // can type.
        EXPECT_FALSE(editor->tabsheetDevice->bitbtnModifyDeviceRemark->isEnabled());
        EXPECT_FALSE(editor->tabsheetDevice->MoveButton->isEnabled());
        // For the user without rights the field is disabled, so the typing changes nothing and the
        // button stays off.
        ReplaceByTyping(editor->tabsheetDevice->editDeviceRemark, "Typed");
        EXPECT_EQ(editor->tabsheetDevice->bitbtnModifyDeviceRemark->isEnabled(), user.Enabled);
        ReplaceByTyping(editor->tabsheetDevice->NewDeviceIDEdit, "20");
        EXPECT_EQ(editor->tabsheetDevice->MoveButton->isEnabled(), user.Enabled);
        // Asks for the controls of both pages to be enabled. The user's rights must still win, so
        // the write buttons stay off for the third user although true is passed.
        editor->SetCtrlsEnable(TfrmQueControl::ZonePage, true);
        editor->SetCtrlsEnable(TfrmQueControl::ScenePage, true);
        for (QWidget* write : std::initializer_list<QWidget*>{editor->tabsheetZone->btnEditZone,
                                                             editor->tabsheetZone->btnEditZoneRemarkInZone,
                                                             editor->tabsheetQue->btnEditQueRemark, editor->tabsheetQue->btnEditQueBright})
            EXPECT_EQ(write->isEnabled(), user.Enabled) << write->objectName().toStdString();
        for (QWidget* read : std::initializer_list<QWidget*>{editor->tabsheetZone->grpSelWayGetDataInZone,
                                                            editor->tabsheetZone->strgrdZoneInZone,
                                                            editor->tabsheetDevice->rdobtnReadFrmDBInDevice, editor->tabsheetDevice->cboDeviceInDevice})
            EXPECT_TRUE(read->isEnabled()) << read->objectName().toStdString();
        // The write itself asks again.
        editor->tabsheetDevice->editDeviceRemark->setText("Hall");
        // Calls the handler directly, since a click on a disabled button does nothing. setText
        // also fills a disabled field, so what remains to stop the write is the handler's own
        // check.
        editor->tabsheetDevice->bitbtnModifyDeviceRemarkClick();
        EXPECT_EQ(Sent(0x0010), user.Enabled ? 1 : 0);
        // Each user's count starts from 0, and deleting the window makes the next Open build a new
        // one under the next user's rights.
        bus.Requests.clear();
        delete editor;
    }
}

TEST_F(QueControlWindow, TheZoneListTheModuleReportsFillsTheZonePageAndComesBackFromTheWorkingTables)
{
    SetQueReplyDecoders(&QueDecoders());
    // One byte for each of the 12 channels, holding its zone: four times 01 and eight times 02.
    // That makes two zones with 4 and 8 channels, the numbers the grid must show below.
    ASSERT_TRUE(ModifyDeviceConfig(1, Dimmer12, Hex("010101010202020202020202"), 2, 12, false));
    ASSERT_TRUE(ModifyZoneRemark(1, Dimmer12, 2, QStringLiteral("Hall")));
    TfrmQueControl* editor = Open(Dimmer12);

    ASSERT_TRUE(ReadDeviceConfig(1, Dimmer12, 11, false, 12));
    // Works on RecBuf, the shared buffer with the last reply, so it has to come before the next
    // read.
    ShowQueCtrlConfig(RecBuf, 11);
    ASSERT_TRUE(ReadZoneRemark(2, 1, Dimmer12, 14, true));
    TZanStringGrid* zones = editor->tabsheetZone->strgrdZoneInZone;
    EXPECT_EQ(editor->tabsheetZone->lblCountZoneValueInZone->text(), "2");
    // A header row and two zones. Cells takes the column first: column 1 is the zone, 2 its remark
    // and 3 its number of channels, so zone 2 reads "2", "Hall", "8".
    ASSERT_EQ(zones->RowCount(), 3);
    EXPECT_EQ(QStringList({zones->Cells(1, 1), zones->Cells(3, 1), zones->Cells(1, 2), zones->Cells(2, 2), zones->Cells(3, 2)}),
              QStringList({"1", "4", "2", "Hall", "8"}));

    // What was read is shown again without the module.
    const QString dIndex = QString::number(DIndexOf(Dimmer12));
    // Wipes the grid, the count and the request list, so what shows up afterwards can only come
    // from the working tables.
    zones->SetRowCount(1);
    editor->tabsheetZone->lblCountZoneValueInZone->clear();
    bus.Requests.clear();
    EXPECT_TRUE(editor->tabsheetZone->ShowZoneFrmTmp(dIndex, false, QString()));
    // With true, the call shows the remark of the given zone and reports whether there is one.
    // Zone 2 was given "Hall" above; zone 1 was given none, hence false.
    EXPECT_TRUE(editor->tabsheetZone->ShowZoneFrmTmp(dIndex, true, "2"));
    EXPECT_FALSE(editor->tabsheetZone->ShowZoneFrmTmp(dIndex, true, "1")) << "zone 1 has no remark yet";
    EXPECT_EQ(editor->tabsheetZone->lblCountZoneValueInZone->text(), "2");
    EXPECT_EQ(QStringList({zones->Cells(1, 2), zones->Cells(2, 2), zones->Cells(3, 2)}), QStringList({"2", "Hall", "8"}));
    EXPECT_TRUE(bus.Requests.empty());
}

TEST_F(QueControlWindow, TheCancelButtonStopsTheReadOnlyAfterYes)
{
    TfrmQueControl* editor = Open(Dimmer12);
    editor->ShowProgress(true);
    EXPECT_TRUE(editor->gauge->isVisibleTo(editor) && editor->bitbtnCancel->isVisibleTo(editor));
    EXPECT_EQ(editor->stabarPanel0->text(), Text("frmQueControl", "00611"));
    editor->SetProgress(3, 12);
    // 3 of 12 is 25 percent.
    EXPECT_EQ(editor->gauge->Progress(), 25);

    // The answers are used up in order: no to the first click, which must leave the read running,
    // and yes to the second, which sets the stop flag.
    TestMessages().Answers = {false, true};
    editor->bitbtnCancel->click();
    EXPECT_FALSE(IsStopChnsRead);
    editor->bitbtnCancel->click();
    EXPECT_TRUE(IsStopChnsRead);
    EXPECT_EQ(TestMessages().Questions, QStringList({Text("other", "00083"), Text("other", "00083")}));

    editor->ShowProgress(false);
    EXPECT_FALSE(editor->gauge->isVisibleTo(editor));
    EXPECT_TRUE(editor->stabarPanel0->text().isEmpty());
}

// The zone results reach the window's zone, channel, scene and sequence pages through the context table's
// page kinds: each page shows its part, a zone is listed once, a hidden page gets nothing.
TEST_F(QueControlWindow, ZoneResultsReachTheShownDataPagesOnly)
{
    TfrmQueControl* editor = Open(Dimmer12);
    TZoneConfigResult zones;
    zones.Zones = 2;
    zones.Rows = {{"1", "8"}, {"2", "4"}};
    // More rows than two zones need, with an old text in the last one. The new result must cut the
    // grid back to the header and two rows.
    editor->tabsheetZone->strgrdZoneInZone->SetRowCount(5);
    editor->tabsheetZone->strgrdZoneInZone->SetCells(2, 4, "stale");
    ASSERT_NE(editor->ShownPageView(TQuePage::Zone), nullptr);
    editor->ShownPageView(TQuePage::Zone)->ShowResult(zones);
    EXPECT_EQ(editor->tabsheetZone->lblCountZoneValueInZone->text(), "2");
    // The middle column, the remark, is still empty because the zone list carries only numbers and
    // channel counts.
    EXPECT_EQ(GridRows(editor->tabsheetZone->strgrdZoneInZone, 3), (QStringList{"1||8", "2||4"}));
    editor->ShownPageView(TQuePage::Zone)->ShowResult(TZoneRemarkResult{2, "Hall"});
    EXPECT_EQ(editor->tabsheetZone->strgrdZoneInZone->Cells(2, 2), "Hall");
    EXPECT_EQ(editor->tabsheetChns->strgrdZoneInChns->Cells(2, 2), "") << "the channel page's grid is its own";

    editor->ShownPageView(TQuePage::Scene)->ShowResult(zones);
    EXPECT_EQ(editor->tabsheetQue->lblCountZoneValueInQue->text(), "2");
    // A result goes to the page it was handed to; the sequence page has not been given the zone
    // list.
    EXPECT_NE(editor->tabsheetSeries->lblCountZoneValueInSeries->text(), "2");
    // Kept so the test can show that adding a zone to the list does not move the user's choice.
    const int shown = editor->tabsheetSeries->cboZoneInSeries->currentIndex();
    for (int i = 0; i < 2; ++i)
        editor->ShownPageView(TQuePage::Series)->ShowResult(TZoneRemarkResult{3, "Stairs"});
    // findText gives the first match. If that is the last entry, no second one can follow; listed
    // twice, the first would stand one place earlier.
    EXPECT_EQ(editor->tabsheetSeries->cboZoneInSeries->findText("3-Stairs"), editor->tabsheetSeries->cboZoneInSeries->count() - 1);
    EXPECT_EQ(editor->tabsheetSeries->cboZoneInSeries->count() - editor->tabsheetSeries->cboZoneInSeries->findText("3-Stairs"), 1) << "listed once";
    EXPECT_EQ(editor->tabsheetSeries->cboZoneInSeries->currentIndex(), shown);

    // The network control host has no zone page.
    editor->SelDeviceType = TfrmQueControl::NetworkControlHostType;
    editor->SetTabsVisible(1, TfrmQueControl::NetworkControlHostType);
    // A hidden page has no view, so callers must check for null before they pass a result on.
    EXPECT_EQ(editor->ShownPageView(TQuePage::Zone), nullptr);
}

} // namespace

} // namespace test_QueControlWindow
