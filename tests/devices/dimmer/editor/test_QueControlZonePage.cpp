// The zone page against the simulated 12-channel dimmer with two zones: zones, remarks and channels read once
// and shown again without traffic, the refresh, the database way without a module, the zone dialogs (the
// zone editor opened, the remark read before the layout dialog with its gauge and cancel, the reload after a save).

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "tests/devices/dimmer/editor/QueDialogFakes.h"
#include "comm/requests/zanDeviceRequests.h"
#include "tools/busim/sim/zanSimDimmerZones.h"
#include "devices/dimmer/dialogs/unitEditZone.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace test_QueControlZonePage {

namespace {

// Pads the text with spaces to the 20 bytes of a remark slot. A longer text is not cut, since
// leftJustified truncates only when told to.
QByteArray Remark(const char* text)
{
    return QByteArray(text).leftJustified(20, ' ');
}

// Gives its tests a Dimmer12 whose zone 1 "Hall" holds channels 1 to 6 and zone 2 "Kitchen"
// channels 7 to 12. The request counts expected below rest on this 6 and 6 split, so changing the
// preset changes those numbers too.
class QueControlZonePage : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        TSimDevice& dimmer = *bus.FindDevice(1, Dimmer12);
        // The list holds one zone number per channel, in channel order: the seventh entry is the
        // first 2, so channel 7 opens zone 2.
        PresetSimZones(dimmer, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
        dimmer.Memory[Slot("zoneremark", 1)] = Remark("Hall");
        dimmer.Memory[Slot("zoneremark", 2)] = Remark("Kitchen");
        // The number in the text ties a remark to its channel, so a remark shown in the wrong row
        // is noticed.
        for (int channel = 1; channel <= 12; ++channel)
            dimmer.Memory[Slot("chnremark", channel)] = Remark(qPrintable(QStringLiteral("Lamp %1").arg(channel)));
    }
    // The key is appended as one raw byte, not as digits: Slot("zoneremark", 1) ends in the byte
    // 0x01. Zone and channel slots are built alike.
    static QByteArray Slot(const char* name, int key) { return QByteArray(name) + char(key); }

    // The zone page of the editor opened for the module, in the device way.
    TfrmQueControl* ZonePageOf(quint8 module)
    {
        TfrmQueControl* editor = Open(module);
        editor->pageQueControl->setCurrentWidget(editor->tabsheetZone);
        return editor;
    }
    // Counts the requests of all codes, where Sent counts one code. Two equal readings therefore
    // prove that nothing at all was asked in between.
    int Traffic() const { return int(bus.Requests.size()); }
};

// Follows the running request totals through four steps: opening, choosing zone 2, choosing the
// same things again, and the refresh. The counts are never reset, so each expectation includes
// what the steps before it sent.
TEST_F(QueControlZonePage, ReadsZonesAndChannelsOnceShowsThemAgainQuietlyAndReadsAgainAfterTheRefresh)
{
    TfrmQueControl* editor = ZonePageOf(Dimmer12);
    EXPECT_EQ(editor->tabsheetZone->cboDeviceInZone->currentText(), DeviceText(Dimmer12));
    EXPECT_EQ(editor->tabsheetZone->lblCountZoneValueInZone->text(), "2");
    EXPECT_EQ(GridRows(editor->tabsheetZone->strgrdZoneInZone, 3), (QStringList{"1|Hall|6", "2|Kitchen|6"}));
    EXPECT_EQ(editor->tabsheetZone->lblZoneValueInZone->text().trimmed(), "1-Hall");
    EXPECT_EQ(GridRows(editor->tabsheetZone->strgrdChnsInZone, 2),
              (QStringList{"1|Lamp 1", "2|Lamp 2", "3|Lamp 3", "4|Lamp 4", "5|Lamp 5", "6|Lamp 6"}));
    // One read of the zone table, one remark read for each of the two zones, and six channel
    // remarks: the channels of zone 2 are not asked while zone 1 is shown.
    EXPECT_EQ(Sent(0x0004), 1);
    EXPECT_EQ(Sent(0xF00A), 2);
    EXPECT_EQ(Sent(0xF00E), 6);
    EXPECT_FALSE(editor->IsTransferring);
    EXPECT_TRUE(editor->pageQueControl->isEnabled());

    // Row 2 is zone 2. Its six channel remarks are read now, for the first time, which brings the
    // total from 6 to 12.
    editor->tabsheetZone->strgrdZoneInZoneSelectCell(2);
    EXPECT_EQ(editor->tabsheetZone->lblZoneValueInZone->text().trimmed(), "2-Kitchen");
    EXPECT_EQ(GridRows(editor->tabsheetZone->strgrdChnsInZone, 2).first(), "7|Lamp 7");
    EXPECT_EQ(editor->tabsheetZone->lblCurChnsValueInZone->text().trimmed(), "7-Lamp 7");
    EXPECT_EQ(Sent(0xF00E), 12);

    // Choosing the device again, or zone 2 again, shows what the working tables hold.
    const int traffic = Traffic();
    editor->tabsheetZone->cboDeviceInZoneClick();
    editor->tabsheetZone->strgrdZoneInZoneSelectCell(2);
    EXPECT_EQ(Traffic(), traffic);
    EXPECT_EQ(GridRows(editor->tabsheetZone->strgrdZoneInZone, 3), (QStringList{"1|Hall|6", "2|Kitchen|6"}));
    EXPECT_EQ(GridRows(editor->tabsheetZone->strgrdChnsInZone, 2).last(), "12|Lamp 12");

    // A remark changed on the module shows only after the refresh, which reads everything again.
    bus.FindDevice(1, Dimmer12)->Memory[Slot("zoneremark", 1)] = Remark("Lobby");
    // The refresh adds one table read (1 to 2), two zone remarks (2 to 4) and six channel remarks
    // (12 to 18), so the channels of a single zone are read again, not all twelve.
    editor->tabsheetZone->pomnuitemRefleshZoneClick();
    EXPECT_EQ(Sent(0x0004), 2);
    EXPECT_EQ(Sent(0xF00A), 4);
    EXPECT_EQ(Sent(0xF00E), 18);
    EXPECT_EQ(GridRows(editor->tabsheetZone->strgrdZoneInZone, 3).first(), "1|Lobby|6");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
}

TEST_F(QueControlZonePage, HotelModuleNamesItsChannelsAndAnAreaSevenModuleAsksNoChannelRemarks)
{
    // Nine bytes of 1 put the nine channels into one zone, so the grid lists them together from
    // row 1.
    ASSERT_TRUE(ModifyDeviceConfig(1, Hotel, QByteArray(9, char(1)), 1, 9, false));
    TfrmQueControl* editor = ZonePageOf(Hotel);
    EXPECT_EQ(editor->tabsheetZone->strgrdChnsInZone->Cells(1, 1), "1-Dimmer");
    EXPECT_EQ(editor->tabsheetZone->strgrdChnsInZone->Cells(1, 9), "9-Curtain");

    ASSERT_TRUE(ModifyDeviceConfig(1, Show512, QByteArray(512, char(1)), 1, 512, true));
    // Taken before the second editor opens, so that requests sent for the hotel module do not
    // count against this one.
    const int remarks = Sent(0xF00E);
    editor = ZonePageOf(Show512);
    // The 512 channels and the heading row 0, which makes row 512 the last one.
    EXPECT_EQ(editor->tabsheetZone->strgrdChnsInZone->RowCount(), 513);
    EXPECT_EQ(editor->tabsheetZone->strgrdChnsInZone->Cells(1, 512), "512");
    EXPECT_EQ(editor->tabsheetZone->strgrdChnsInZone->Cells(2, 1), "");
    EXPECT_EQ(Sent(0xF00E), remarks);
}

// The stored device gets index 40, and its zones and channels hang on that number. The module is
// made unreachable in two ways, so what the page shows can come only from the project tables.
TEST_F(QueControlZonePage, DatabaseWayShowsTheStoredZonesWithTheModuleOffLine)
{
    // The model is taken from the type table because it is stored with the device and is also part
    // of the text looked for in the device list below.
    const QString model = Rows("select Model from defDeviceType where DeviceType=7").value(0);
    ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Model) values (40, 1, ?, 7, ?)",
                        {int(Dimmer12), model}));
    ASSERT_TRUE(ExecSQL("insert into tblZone (ZoneIndex, DIndex, Remark, QtyChns) values (1, 40, 'Stored hall', 2),"
                        " (2, 40, 'Stored porch', 1)"));
    ASSERT_TRUE(ExecSQL("insert into tblChns (ChnsIndex, ZoneIndex, DIndex, ChnsNO, Remark) values"
                        " (1, 1, 40, 1, 'Spot'), (2, 1, 40, 2, 'Wash'), (3, 2, 40, 1, 'Door')"));
    // A stored device whose module is not on line in this run.
    ASSERT_TRUE(ExecSQL("delete from tmpDevice where DeviceID=?", {int(Dimmer12)}));
    bus.FindDevice(1, Dimmer12)->Silent = true;

    // Opened for another module, as the dimmer has just been removed from tmpDevice.
    TfrmQueControl* editor = Open(Hotel);
    editor->tabsheetZone->rdobtnReadFrmDBInZone->click();
    Choose(editor->tabsheetZone->cboDeviceInZone, QStringLiteral("1-%1-%2").arg(Dimmer12).arg(model));
    ASSERT_FALSE(editor->tabsheetZone->cboDeviceInZone->currentText().isEmpty());
    EXPECT_EQ(editor->SelDeviceType, 7);
    EXPECT_EQ(editor->tabsheetZone->lblCountZoneValueInZone->text(), "2");
    EXPECT_EQ(editor->tabsheetZone->lblZoneValueInZone->text(), "1-Stored hall");
    // The grid of the database way is a model view: its two rows are the two stored channels, with
    // no heading row in the count.
    EXPECT_EQ(editor->tabsheetZone->grdChnsInZone->model()->rowCount(), 2);
    EXPECT_EQ(editor->tabsheetZone->lblCurChnsValueInZone->text(), "1-Spot");
    EXPECT_EQ(Sent(0x0004), 0);

    const QModelIndex porch = editor->tabsheetZone->grdZoneInZone->model()->index(1, 0);
    editor->tabsheetZone->grdZoneInZone->setCurrentIndex(porch);
    // setCurrentIndex does not emit clicked, so the signal a mouse click would send is emitted by
    // hand.
    emit editor->tabsheetZone->grdZoneInZone->clicked(porch);
    EXPECT_EQ(editor->tabsheetZone->lblZoneValueInZone->text(), "2-Stored porch");
    // The number shown is ChnsIndex 3; the ChnsNO of this channel is 1.
    EXPECT_EQ(editor->tabsheetZone->lblCurChnsValueInZone->text(), "3-Door");
}

TEST_F(QueControlZonePage, TheLayoutDialogOpensForTheChosenModuleAndTheButtonComesBack)
{
    TfrmQueControl* editor = ZonePageOf(Dimmer12);
    TestMessages().Messages.clear();
    QStringList seen;
    // Must be queued before the click: the dialog runs its own event loop inside the click, and
    // the timer fires there to read the dialog and close it. If no dialog is found, the list stays
    // empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = FindFormAs<TfrmEditZone>(QString::fromLatin1(EditZoneFormName))) {
            seen << dialog->lblCurDeviceIDValue->text() << dialog->lblMaxChnsValue->text()
                 << QString::number(dialog->lsvChnsOfZone->count()) << QString::number(dialog->isVisible());
            dialog->bitbtnClose->click();
        }
    });
    editor->tabsheetZone->btnEditZone->click();
    // The module, its 12 channels, the 6 channels listed for zone 1, and 1 for a visible dialog.
    EXPECT_EQ(seen, (QStringList{QString::number(Dimmer12), "12", "6", "1"}));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
    EXPECT_TRUE(editor->tabsheetZone->btnEditZone->isEnabled());
    EXPECT_FALSE(editor->IsTransferring);
}

TEST_F(QueControlZonePage, LayoutDialogGetsEveryRemarkReadFirstWithTheGaugeFromTwentyAndNotAfterACancel)
{
    TFakeQueDialogLog log;
    const TFakeQueDialogRegistration dialog(EditZoneFormName, log);
    ASSERT_TRUE(ModifyDeviceConfig(1, Show512, QByteArray(512, char(1)), 1, 512, true));
    TfrmQueControl* editor = ZonePageOf(Show512);
    const int dIndex = DIndexOf(Show512);
    // The two values lie on either side of the gauge's limit: 19 unread remarks show no gauge, 20
    // do.
    for (const int unread : {19, 20}) {
        SCOPED_TRACE(unread);
        // Marks the channels above the limit as read: with 19, channels 1 to 19 get 0 and the
        // other 493 get 1.
        ASSERT_TRUE(ExecSQL("update tmpChns set IsHadUpdatedChnsName=(ChnsIndex>?) where DIndex=?", {unread, dIndex}));
        const int before = Sent(0xF00E);
        log = {};
        editor->tabsheetZone->btnEditZoneClick();
        EXPECT_EQ(Sent(0xF00E) - before, unread);
        ASSERT_EQ(log.Calls.size(), 1);
        EXPECT_EQ(log.Calls[0], QStringLiteral("frmEditZone: 0|%1|1|12|512|7|21|").arg(ModelOf(Show512)));
        EXPECT_EQ(log.GaugeWasVisible, unread >= 20);
        EXPECT_EQ(log.StatusText, unread >= 20 ? "Reading finished." : "");
        // isVisibleTo asks whether the gauge would show if the editor did, so the check holds even
        // when the editor itself is not on screen.
        EXPECT_FALSE(editor->gauge->isVisibleTo(editor));
        EXPECT_EQ(Rows("select count(*) from tmpChns where DIndex=? and IsHadUpdatedChnsName=0", {dIndex}),
                  QStringList{"0"});
    }

    // Stopped during the read: no dialog, and the next attempt reads only what is still missing.
    ASSERT_TRUE(ExecSQL("update tmpChns set IsHadUpdatedChnsName=(ChnsIndex>30) where DIndex=?", {dIndex}));
    log = {};
    const int before = Sent(0xF00E);
    // Raises the stop flag once ten remarks have been asked. Of the 30 unread ones 20 remain,
    // which shows that the ten already read are kept.
    clock.OnPass = [&] {
        if (Sent(0xF00E) - before == 10)
            IsStopChnsRead = true;
    };
    editor->tabsheetZone->btnEditZoneClick();
    // The hook refers to locals of this test and must not outlive them.
    clock.OnPass = nullptr;
    EXPECT_TRUE(log.Calls.isEmpty());
    EXPECT_FALSE(editor->IsTransferring);
    EXPECT_EQ(Rows("select count(*) from tmpChns where DIndex=? and IsHadUpdatedChnsName=0", {dIndex}),
              QStringList{"20"});
}

TEST_F(QueControlZonePage, ASavedZoneDialogReloadsThePageAndTheOtherPagesLoadTheDeviceAgain)
{
    TFakeQueDialogLog log;
    log.Saves = true;
    const TFakeQueDialogRegistration dialog(EditZoneRemarkFormName, log);
    TfrmQueControl* editor = Open(Dimmer12);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetZone);
    // Establishes that the channel page has a device loaded, without which the empty list expected
    // after the save would prove nothing.
    ASSERT_EQ(editor->tabsheetChns->cboDeviceInChns->currentText(), DeviceText(Dimmer12));

    bus.FindDevice(1, Dimmer12)->Memory[Slot("zoneremark", 2)] = Remark("Patio");
    // What the dialog wrote to the module it keeps in the working table too.
    ASSERT_TRUE(ExecSQL("update tmpZone set Remark='Patio' where DIndex=? and ZoneIndex=2", {DIndexOf(Dimmer12)}));
    editor->tabsheetZone->strgrdZoneInZoneSelectCell(2);
    editor->tabsheetZone->btnEditZoneRemarkInZoneClick();
    // The dialog is handed the text the page still shows, "2-Kitchen", although the module and the
    // working table already hold "Patio".
    EXPECT_EQ(log.Calls, QStringList{QStringLiteral("frmEditZoneRemark: 0|1|%1|1|10||2-Kitchen").arg(ModelOf(Dimmer12))});
    EXPECT_EQ(log.Shown, QStringList{"frmEditZoneRemark"});
    EXPECT_EQ(editor->tabsheetZone->strgrdZoneInZone->Cells(2, 2), "Patio");
    // The save empties the device lists of the other pages, which makes them load the device
    // afresh when entered.
    EXPECT_EQ(editor->tabsheetChns->cboDeviceInChns->count(), 0);
    EXPECT_EQ(editor->tabsheetQue->cboDeviceInQue->count(), 0);

    // The channel page lists the devices again when it is entered and loads the device of the zone page.
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    EXPECT_EQ(editor->tabsheetChns->cboDeviceInChns->currentText(), DeviceText(Dimmer12));
    EXPECT_EQ(editor->tabsheetChns->strgrdZoneInChns->Cells(2, 2), "Patio");
}

} // namespace

} // namespace test_QueControlZonePage
