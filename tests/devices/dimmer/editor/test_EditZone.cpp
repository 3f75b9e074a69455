// The zone editor against the simulated modules: the division in the modules' three layouts on the bus (the
// 240-channel block with its empty zones, the old and the 512-channel tables), the working rows deleted after a
// write, a silent module, the project rows rebuilt in one transaction (and left as they were when an insert
// fails), the zone-gap and highest-zone rules, clearing, the rows of channels the model lacks, the modify right.

#include "foundation/state/zanHandBackState.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/state/zanUserState.h"
#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/dialogs/unitEditZone.h"
#include "devices/dimmer/dialogs/unitEditZoneDivision.h"
#include "devices/dimmer/protocol/unitRecQueZone.h"
#include "comm/requests/zanDeviceRequests.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace test_EditZone {

namespace {

// The module's device ID on the bus. AddModule is also given 20 as the device type, but the two
// numbers are independent.
constexpr quint8 Show240 = 20;

// Each test presets rows straight in the database, builds the dialog without running it modally,
// and drives it through its buttons or handlers. The results are then read from the bus log, the
// tables and the recorded messages.
class EditZone : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        AddModule(Show240, 20);
        // Cleared last, because several tests compare the complete message list and it must hold
        // only what the test itself caused.
        TestMessages().Clear();
    }

    // The module's working rows as a device read leaves them: channel c in zone zones[c - 1] (0: none).
    static void PresetWorkingZones(quint8 deviceID, const std::vector<int>& zones)
    {
        const int dIndex = DIndexOf(deviceID);
        int highest = 0;
        for (std::size_t i = 0; i < zones.size(); ++i) {
            // A failing ASSERT leaves only this helper, not the test that called it, so the test
            // would go on with the rows inserted so far.
            ASSERT_TRUE(ExecSQL("insert into tmpChns(ChnsIndex,ZoneIndex,DIndex,ChnsNO,Remark,IsHadUpdatedChnsName) "
                                "values(?,?,?,?,?,1)",
                                {int(i + 1), zones[i], dIndex, int(i + 1), QStringLiteral("Lamp %1").arg(i + 1)}));
            highest = std::max(highest, zones[i]);
        }
        // Every number up to the highest gets a zone row, even one without channels: zones {1, 3}
        // give rows for 1, 2 and 3. PresetProjectZones instead lists only the zones that are used.
        for (int zone = 1; zone <= highest; ++zone)
            ASSERT_TRUE(ExecSQL("insert into tmpZone(ZoneIndex,DIndex,QtyChns,IsQueCtrl) values(?,?,0,1)",
                                {zone, dIndex}));
    }
    // The module in the project, channel c in zone zones[c - 1] (0: none), each zone listed in tblZone; its DIndex.
    static int PresetProjectZones(quint8 deviceID, quint16 deviceType, const std::vector<int>& zones)
    {
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns the DIndex.
        EXPECT_TRUE(ExecSQL("insert into tblDevice(SubNetID,DeviceID,DeviceType,Model,Remark) values(1,?,?,?,'')",
                            {deviceID, deviceType, ModelOf(deviceID)}));
        // The insert names no DIndex, so the number the database gave the row is read back for the
        // rows that follow.
        const int dIndex = Rows("select DIndex from tblDevice where SubNetID=1 and DeviceID=?", {deviceID}).value(0).toInt();
        std::set<int> listed;
        for (std::size_t i = 0; i < zones.size(); ++i) {
            EXPECT_TRUE(ExecSQL("insert into tblChns(ChnsIndex,ZoneIndex,DIndex,ChnsNO,Remark) values(?,?,?,?,?)",
                                {int(i + 1), zones[i], dIndex, int(i + 1), QStringLiteral("Spot %1").arg(i + 1)}));
            // The set lets a zone's row be inserted only at its first channel. {1, 1, 3, 3} gives
            // rows for zones 1 and 3 and none for 2, which is how a test obtains a gap.
            if (zones[i] > 0 && listed.insert(zones[i]).second) {
                EXPECT_TRUE(ExecSQL("insert into tblZone(ZoneIndex,DIndex,Remark,QtyChns) values(?,?,?,0)",
                                    {zones[i], dIndex, QStringLiteral("Area %1").arg(zones[i])}));
            }
        }
        return dIndex;
    }

    // Way 0 edits the module's working rows and writes to the bus; way 1 edits the project rows of
    // the given DIndex. The caller owns the dialog, and a refused opening is reported here but
    // still returns the dialog.
    std::unique_ptr<TfrmEditZone> Dialog(quint8 way, quint8 deviceID, const QString& dIndex = QString())
    {
        auto dialog = std::make_unique<TfrmEditZone>(nullptr);
        const quint16 type = TypeOf(deviceID);
        EXPECT_TRUE(dialog->ReceiveValueFrmSrcForm(way, ModelOf(deviceID), 1, deviceID, MaxChannelsOf(type),
                                                   quint8(GetDeviceAreaFrmDeviceType(type)), type, dIndex));
        return dialog;
    }
    static quint16 MaxChannelsOf(quint16 type)
    {
        // A type not in the table gives an empty value and so 0 channels.
        return quint16(Rows("select MaxValue from defDeviceType where DeviceType=?", {type}).value(0).toUInt());
    }

    // Ticks the channels in the list by choosing them, as the user does.
    static void Choose(QListWidget* list, std::initializer_list<int> channels)
    {
        // This drops the selection but not earlier ticks: the moving test clears the selection
        // after choosing, and its channels still move.
        list->clearSelection();
        for (int i = 0; i < list->count(); ++i)
            for (const int channel : channels)
                if (list->item(i)->text().startsWith(QString::number(channel) + "-"))
                    list->item(i)->setSelected(true);
    }
    // Moves the channels into a new zone.
    static void MoveIntoNewZone(TfrmEditZone& dialog, std::initializer_list<int> channels)
    {
        // While the highest zone reads 0 no new zone is asked for, because the move alone puts the
        // channels into zone 1. Otherwise the new zone must be created first, or the channels
        // would join the current one.
        if (dialog.lblMaxZoneValue->text() != "0")
            dialog.bitbtnCreatNewZone->click();
        Choose(dialog.lsvUnUsedChns, channels);
        dialog.bitbtnMoveRight->click();
    }
    static QStringList Items(const QListWidget* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
    static QStringList Numbers(const QListWidget* list)
    {
        QStringList numbers;
        // The part before the first dash is the channel number, so "3-Spot 3" and the unnamed "5-"
        // give "3" and "5".
        for (const QString& item : Items(list))
            numbers << item.section('-', 0, 0);
        return numbers;
    }
    static int Count(const char* table, int dIndex)
    {
        // A table name cannot be bound as a parameter, so it is put into the text; only the DIndex
        // is bound.
        return Rows(QStringLiteral("select count(*) from %1 where DIndex=?").arg(QLatin1String(table)), {dIndex})
            .value(0)
            .toInt();
    }
};

TEST(ZoneDivision, TheBlockOfThe240ChannelModelNamesEachZonesPlaceInItsChannelList)
{
    TZoneDivision division(240);
    for (const int channel : {1, 2, 3})
        division.SetZone(channel, 1);
    for (const int channel : {7, 8})
        division.SetZone(channel, 2);
    const QByteArray block = division.Block240(1, 20, 2);
    // 5 leading bytes, a first and last position for each of 2 zones, and 240 channel places: 5 +
    // 4 + 240 = 249, which is also the 00 F9 at the front.
    ASSERT_EQ(block.size(), 249);
    // Positions count from 0 in the channel list that follows the pairs. Zone 1 takes 00 to 02
    // (channels 1, 2, 3) and zone 2 takes 03 to 04 (channels 7, 8). The 5 + 4 + 5 bytes used leave
    // 235 zeros.
    EXPECT_EQ(block.left(14).toHex(' '), QByteArray("00 f9 01 14 02 00 02 03 04 01 02 03 07 08"));
    EXPECT_EQ(block.mid(14), QByteArray(235, '\0'));

    // Empty zones say first = last + 1, which a reader of the block takes as no position at all.
    const struct {
        const char* Name;
        std::vector<std::pair<int, int>> ChannelZones;
        int Zones;
        QByteArray Pairs;
    } cases[] = {
        {"no zone at all", {}, 1, Hex("0100")},
        {"zone 2 empty between two", {{5, 1}, {6, 3}}, 3, Hex("0000 0100 0101")},
        {"zone 1 empty", {{9, 2}}, 2, Hex("0100 0000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TZoneDivision d(240);
        for (const auto& [channel, zone] : c.ChannelZones)
            d.SetZone(channel, zone);
        const QByteArray b = d.Block240(1, 20, quint8(c.Zones));
        // Only the pairs vary in length: 1 zone gives 247 bytes and 3 zones give 251, while the
        // channel list keeps its 240 places.
        EXPECT_EQ(b.size(), 5 + 2 * c.Zones + 240);
        // An empty zone is 01 00 in each case, even as zone 1, where no position has been used
        // yet. It takes no place in the list, so in the second case zone 3 follows zone 1 directly
        // at position 1.
        EXPECT_EQ(b.mid(5, 2 * c.Zones), c.Pairs);
    }

    // Channels the model lacks are ignored.
    division.SetZone(0, 3);
    // 0 and 241 lie just outside 1 to 240. Had either been taken, zone 3 would have raised the
    // count from 2 to 3.
    division.SetZone(241, 3);
    EXPECT_EQ(division.ZoneCount(), 2);
}

TEST(ZoneDivision, HighestZoneNumberByAreaAndChannelCount)
{
    // The same area gives 12 for 240 channels and 16 for 512, so the area alone does not decide
    // the limit.
    EXPECT_EQ(TZoneDivision::HighestZoneNumber(7, 240), 12);
    EXPECT_EQ(TZoneDivision::HighestZoneNumber(7, 512), 16);
    EXPECT_EQ(TZoneDivision::HighestZoneNumber(23, 64), 16);
    EXPECT_EQ(TZoneDivision::HighestZoneNumber(1, 12), 48);
}

TEST_F(EditZone, TheDivisionGoesToTheModuleInItsLayoutAndTheWorkingRowsAreDeleted)
{
    const struct {
        const char* Name;
        quint8 Module;
        // Runs on the open dialog just before the save, so each case differs only in its module
        // and its edit.
        std::function<void(TfrmEditZone&)> Edit;
        quint16 Op;
        QByteArray Payload;
    } cases[] = {
        {"240 channels, zones 1-3 and 7-8", Show240,
         [](TfrmEditZone& d) {
             // Expected on the bus is the 249-byte block of the division test, with 01 14 for
             // subnet 1 and device 20.
             MoveIntoNewZone(d, {1, 2, 3});
             MoveIntoNewZone(d, {7, 8});
         },
         0x100F, Hex("00F9 01 14 02 0002 0304 0102030708") + QByteArray(235, '\0')},
        {"12-channel dimmer", Dimmer12,
         [](TfrmEditZone& d) {
             // The old table has one byte per channel holding its zone number, after the subnet,
             // the device ID and the zone count. Channels 1 to 4 hold 01, channel 12 holds 02 and
             // the rest 00. With no zone at all, the next case still expects a zone count of 1.
             MoveIntoNewZone(d, {1, 2, 3, 4});
             MoveIntoNewZone(d, {12});
         },
         0x0006, Hex("010A 02 010101010000000000000002")},
        {"12-channel dimmer without zone", Dimmer12, [](TfrmEditZone& d) { d.IsModified = true; }, 0x0006,
         Hex("010A 01 000000000000000000000000")},
        {"512 channels", Show512, [](TfrmEditZone& d) { MoveIntoNewZone(d, {2}); }, 0x1102,
         Hex("0203 01 0001") + QByteArray(510, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const int dIndex = DIndexOf(c.Module);
        // Gives the scene and series tables a row to lose; without it their count of 0 after the
        // save would prove nothing.
        ASSERT_TRUE(ExecSQL("insert into tmpQue(QueIndex,ZoneIndex,DIndex) values(1,1,?)", {dIndex}));
        ASSERT_TRUE(ExecSQL("insert into tmpSeries(SeriesIndex,ZoneIndex,DIndex) values(1,1,?)", {dIndex}));
        // The log of sent packets grows over the whole loop, and two cases share 0x0006, so only
        // the difference counts.
        const int before = Sent(c.Op);
        auto dialog = Dialog(0, c.Module);
        c.Edit(*dialog);
        dialog->bitbtnModifyDevice->click();
        // One packet more, so no repeat was sent. It must be an ASSERT, because the next line
        // takes the last payload of a list that could otherwise be empty.
        ASSERT_EQ(Sent(c.Op), before + 1);
        EXPECT_EQ(bus.PayloadsOf(c.Op).back().toHex(), c.Payload.toHex());
        EXPECT_TRUE(IsHadSaved);
        EXPECT_TRUE(dialog->IsSaved);
        EXPECT_FALSE(dialog->IsModified);
        EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
        for (const char* table : {"tmpQue", "tmpSeries", "tmpChns", "tmpZone"})
            EXPECT_EQ(Count(table, dIndex), 0) << table;
        // The flag is shared program state; left at true, it would let the next case pass without
        // a save.
        IsHadSaved = false;
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
}

TEST_F(EditZone, TheBlockWrittenToThe240ChannelModuleIsReadBackAsTheSameDivision)
{
    auto dialog = Dialog(0, Show240);
    MoveIntoNewZone(*dialog, {1, 2, 3});
    MoveIntoNewZone(*dialog, {7, 8});
    MoveIntoNewZone(*dialog, {240});
    dialog->bitbtnModifyDevice->click();
    // The save has deleted the working rows, so what is compared below can only come from this
    // read. ReadDeviceConfig leaves the answer in the shared RecBuf, and ShowQueCtrlConfig turns
    // it into tmpZone and tmpChns rows, so their order matters.
    ASSERT_TRUE(ReadDeviceConfig(1, Show240, 0, true, 240));
    ShowQueCtrlConfig(RecBuf, 0);

    const int dIndex = DIndexOf(Show240);
    EXPECT_EQ(Rows("select ZoneIndex || ':' || QtyChns from tmpZone where DIndex=? order by ZoneIndex", {dIndex}),
              (QStringList{"1:3", "2:2", "3:1"}));
    // Only channels that have a zone come back as rows: 6 of the 240.
    EXPECT_EQ(Rows("select ChnsIndex || ':' || ZoneIndex from tmpChns where DIndex=? order by ChnsIndex", {dIndex}),
              (QStringList{"1:1", "2:1", "3:1", "7:2", "8:2", "240:3"}));
}

TEST_F(EditZone, ASilentModuleKeepsTheWorkingRowsAndTheSaveButton)
{
    PresetWorkingZones(Dimmer12, {1, 1, 2, 2});
    bus.FindDevice(1, Dimmer12)->Silent = true;
    auto dialog = Dialog(0, Dimmer12);
    // Set by hand in place of a moved channel, so there is a pending change whose survival can be
    // checked after the failed write.
    dialog->IsModified = true;
    dialog->bitbtnModifyDevice->click();
    // An unanswered write goes out 4 times before the message appears.
    EXPECT_EQ(Sent(0x0006), 4);
    EXPECT_EQ(TestMessages().Messages.value(0), GetLanguageText("frmMainZanVelmora", "00961"));
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_TRUE(dialog->IsModified);
    EXPECT_FALSE(IsHadSaved);
    // All 4 preset rows are still there. Deleting them before the module had answered would lose
    // the only working copy.
    EXPECT_EQ(Count("tmpChns", DIndexOf(Dimmer12)), 4);
}

TEST_F(EditZone, AUserWithoutTheModifyRightWritesNothing)
{
    // Both flags are cleared, so the user is neither an administrator nor a holder of the modify
    // right.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    const int dIndex = PresetProjectZones(Dimmer12, 7, {1, 1});
    auto dialog = Dialog(0, Dimmer12);
    MoveIntoNewZone(*dialog, {3});
    dialog->bitbtnModifyDevice->click();
    EXPECT_EQ(Sent(0x0006), 0);
    EXPECT_EQ(TestMessages().Messages.value(0), GetLanguageText("frmMainZanVelmora", "00920"));

    auto stored = Dialog(1, Dimmer12, QString::number(dIndex));
    MoveIntoNewZone(*stored, {3});
    // Every question would be answered Yes, so the unchanged rows cannot be due to a No.
    TestMessages().DefaultAnswer = true;
    stored->bitbtnModifyDBClick();
    // The two preset channels; a save would have added channel 3.
    EXPECT_EQ(Count("tblChns", dIndex), 2);
    EXPECT_FALSE(IsHadSaved);
}

TEST_F(EditZone, ADatabaseSaveRebuildsTheProjectRowsAndTheDialogShowsThemAgain)
{
    const int dIndex = PresetProjectZones(Dimmer12, 7, {});
    // Zone 1 gets a series and a step although it has no row yet, to show below that the rebuild
    // removes both and does not recreate them.
    ASSERT_TRUE(ExecSQL("insert into tblSeries(SeriesIndex,ZoneIndex,DIndex) values(1,1,?)", {dIndex}));
    ASSERT_TRUE(ExecSQL("insert into tblStep(StepIndex,SeriesIndex,ZoneIndex,DIndex) values(1,1,1,?)", {dIndex}));
    auto dialog = Dialog(1, Dimmer12, QString::number(dIndex));
    // In the project way there is no module to write to, so the device button is off.
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
    Choose(dialog->lsvUnUsedChns, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    dialog->bitbtnMoveRight->click();
    EXPECT_EQ(dialog->lblMaxZoneValue->text(), "1");
    EXPECT_EQ(Numbers(dialog->lsvUnUsedChns), (QStringList{"11", "12"}));

    // Saved through the close question: 99910, then 01320.
    TestMessages().Answers = {true, true};
    dialog->show();
    dialog->bitbtnClose->click();
    EXPECT_EQ(TestMessages().Questions,
              (QStringList{GetLanguageText("public", "99910"), GetLanguageText("frmEditZone", "01320")}));
    EXPECT_TRUE(IsHadSaved);
    EXPECT_EQ(Rows("select ZoneIndex || ':' || QtyChns from tblZone where DIndex=?", {dIndex}), QStringList{"1:10"});
    // The inner select fixes the order; group_concat by itself promises none.
    EXPECT_EQ(Rows("select group_concat(ChnsNO) from (select ChnsNO from tblChns where DIndex=? order by ChnsIndex)",
                   {dIndex}),
              QStringList{"1,2,3,4,5,6,7,8,9,10"});
    // One zone gets 100 scenes, numbered 0 to 99.
    EXPECT_EQ(Rows("select min(QueIndex) || '-' || max(QueIndex) || ':' || count(*) from tblQue where DIndex=?",
                   {dIndex}),
              QStringList{"0-99:100"});
    // One brightness row per scene and channel: 100 x 10 = 1000.
    EXPECT_EQ(Count("tblQueBright", dIndex), 1000);
    EXPECT_EQ(Count("tblSeries", dIndex), 0);
    EXPECT_EQ(Count("tblStep", dIndex), 0);

    // A second dialog has no memory of the first, so it shows what the tables hold. The rebuilt
    // zone and its channels have empty names, hence "1-".
    auto again = Dialog(1, Dimmer12, QString::number(dIndex));
    EXPECT_EQ(Numbers(again->lsvUnUsedChns), (QStringList{"11", "12"}));
    EXPECT_EQ(again->lblMaxZoneValue->text(), "1");
    EXPECT_EQ(Items(again->lsvChnsOfZone).value(0), "1-");
    EXPECT_EQ(again->cboZone->currentText(), "1-");
}

TEST_F(EditZone, AnInsertFailingHalfWayLeavesTheProjectAsItWas)
{
    const int dIndex = PresetProjectZones(Dimmer12, 7, {1, 1, 1, 2, 2});
    // A named scene that a rebuild would replace, so the comparison notices a lost remark as well
    // as a changed row count.
    ASSERT_TRUE(ExecSQL("insert into tblQue(QueIndex,ZoneIndex,DIndex,Remark) values(4,1,?,'Evening')", {dIndex}));
    // Takes whole rows in a fixed order, so that equal dumps mean equal contents and not just
    // equal counts.
    const auto dump = [dIndex] {
        QStringList all;
        for (const char* table : {"tblZone", "tblChns", "tblQue", "tblQueBright"})
            all << Rows(QStringLiteral("select * from %1 where DIndex=? order by 1,2").arg(QLatin1String(table)),
                        {dIndex});
        return all;
    };
    const QStringList before = dump();
    // raise(abort) undoes only the insert that failed and leaves the transaction open. The deletes
    // and inserts before scene 50 therefore disappear only if the save itself rolls back.
    ASSERT_TRUE(ExecSQL("create temp trigger FailHalfWay before insert on tblQueBright when new.QueIndex=50 "
                        "begin select raise(abort, 'disk full'); end"));

    auto dialog = Dialog(1, Dimmer12, QString::number(dIndex));
    MoveIntoNewZone(*dialog, {6, 7});
    TestMessages().Answers = {true};
    dialog->bitbtnModifyDBClick();
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditZone", "01324")});
    EXPECT_EQ(dialog->lblShowTooltip->text(), GetLanguageText("frmEditZone", "01324"));
    EXPECT_FALSE(dialog->panShowProcess->isVisible());
    EXPECT_TRUE(dialog->IsModified);
    EXPECT_FALSE(IsHadSaved);
    // A temporary trigger lives as long as its connection and would fail later saves made through
    // it.
    ASSERT_TRUE(ExecSQL("drop trigger FailHalfWay"));
}

TEST_F(EditZone, AnEmptyZoneStopsTheDatabaseSaveAndANewZone)
{
    const int dIndex = PresetProjectZones(Dimmer12, 7, {1, 1, 3, 3});
    auto dialog = Dialog(1, Dimmer12, QString::number(dIndex));
    EXPECT_EQ(dialog->lblMaxZoneValue->text(), "3");

    TestMessages().DefaultAnswer = true;
    // Zone 2 is empty between 1 and 3. The save stops before its question, moves the dialog to
    // zone 2 and leaves the 4 channel rows alone.
    dialog->bitbtnModifyDBClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditZone", "01312")});
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_EQ(dialog->lblCurZoneValue->text(), "2");
    EXPECT_EQ(dialog->lsvChnsOfZone->count(), 0);
    EXPECT_EQ(Count("tblChns", dIndex), 4);
    EXPECT_EQ(Count("tblQue", dIndex), 0);

    // From zone 1 a new zone is refused while zone 2 has no channels.
    TestMessages().Clear();
    dialog->cboZone->setCurrentIndex(0);
    // Setting the index from code does not emit the box's activated signal, so the handler is
    // called directly to make zone 1 current.
    dialog->cboZoneClick();
    dialog->bitbtnCreatNewZoneClick();
    EXPECT_EQ(TestMessages().Messages,
              QStringList{GetLanguageText("frmEditZone", "01311").replace(QLatin1Char('%'), QStringLiteral("2"))});
    EXPECT_EQ(dialog->Division.ZoneCount(), 3);
}

TEST_F(EditZone, TheHighestZoneNumberOfThe240ChannelModuleIsTwelve)
{
    std::vector<int> zones(240, 0);
    // Channels 1 to 12 each fill one zone. With no gap among them, the refusal below comes from
    // the limit of 12 and not from an empty zone.
    for (int zone = 1; zone <= 12; ++zone)
        zones[std::size_t(zone - 1)] = zone;
    const int dIndex = PresetProjectZones(Show240, 20, zones);
    auto dialog = Dialog(1, Show240, QString::number(dIndex));
    EXPECT_EQ(dialog->lblMaxZoneValue->text(), "12");
    dialog->bitbtnCreatNewZoneClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditZone", "01329")});
    EXPECT_EQ(dialog->Division.ZoneCount(), 12);
}

TEST_F(EditZone, MovingChecksListsAndMessagesAndClearingAsksFirst)
{
    // Channel 3 has a row but no zone, while channel 5 has no row. Both count as unused, and the
    // row shows as a name: "3-Spot 3" against "5-".
    const int dIndex = PresetProjectZones(Dimmer12, 7, {1, 1, 0, 2});
    auto dialog = Dialog(1, Dimmer12, QString::number(dIndex));
    EXPECT_EQ(dialog->lblCurSubNetIDValue->objectName(), "lblSubNetIDValue");
    EXPECT_EQ(dialog->lblCurSubNetIDValue->text(), "1");
    EXPECT_EQ(dialog->lblMaxChnsValue->text(), "12");
    EXPECT_EQ(dialog->lblMaxZoneValue->text(), "2");
    EXPECT_EQ(dialog->lblCurZoneValue->text(), "1");
    EXPECT_EQ(dialog->cboZone->itemText(1), "2-Area 2");
    EXPECT_EQ(Items(dialog->lsvChnsOfZone), (QStringList{"1-Spot 1", "2-Spot 2"}));
    EXPECT_EQ(Items(dialog->lsvUnUsedChns).mid(0, 2), (QStringList{"3-Spot 3", "5-"}));

    dialog->bitbtnMoveRight->click();
    // Unticks the zone's channels, so each of the two moves finds nothing ticked and gives its own
    // message without marking the dialog as modified.
    dialog->BitBtn2Click();
    dialog->bitbtnMoveLeft->click();
    EXPECT_EQ(TestMessages().Messages,
              (QStringList{GetLanguageText("frmEditZone", "01315"), GetLanguageText("frmEditZone", "01317")}));
    EXPECT_FALSE(dialog->IsModified);

    // Choosing ticks; the lists sort by the channel number (10 after 9).
    Choose(dialog->lsvUnUsedChns, {9, 10, 3});
    dialog->lsvUnUsedChns->clearSelection();
    dialog->bitbtnMoveRight->click();
    // Sorted as text, 10 would come before 2.
    EXPECT_EQ(Numbers(dialog->lsvChnsOfZone), (QStringList{"1", "2", "3", "9", "10"}));
    EXPECT_TRUE(dialog->IsModified);
    // Ticks every channel of the zone, so the move to the left empties it.
    dialog->BitBtn1Click();
    dialog->bitbtnMoveLeft->click();
    EXPECT_EQ(dialog->lsvChnsOfZone->count(), 0);
    EXPECT_EQ(dialog->Division.ChannelsOf(1), std::vector<int>{});
    // The emptied zone 1 still counts, because the highest zone is decided by channel 4 in zone 2.
    EXPECT_EQ(dialog->lblMaxZoneValue->text(), "2");

    // Clearing asks; No keeps the division.
    TestMessages().Clear();
    TestMessages().Answers = {false, true};
    dialog->bitbtnCancel->click();
    // The first answer is No, so channel 4 is still in zone 2; only the second click clears.
    EXPECT_EQ(dialog->Division.ChannelsOf(2), std::vector<int>{4});
    dialog->bitbtnCancel->click();
    EXPECT_EQ(TestMessages().Questions.size(), 2);
    EXPECT_EQ(dialog->Division.ZoneCount(), 0);
    EXPECT_EQ(dialog->lsvUnUsedChns->count(), 12);
    // An empty division counts 0 zones, yet the dialog offers zone 1 under its old name, ready for
    // the next channels. Clearing once more gives a message.
    EXPECT_EQ(dialog->lblMaxZoneValue->text(), "1");
    EXPECT_EQ(dialog->cboZone->count(), 1);
    EXPECT_EQ(dialog->cboZone->currentText(), "1-Area 1");
    dialog->bitbtnCancel->click();
    EXPECT_EQ(TestMessages().Messages.value(0), GetLanguageText("frmEditZone", "01325"));
}

TEST_F(EditZone, RowsOfChannelsTheModelLacksAreIgnoredAndAProjectWithoutTheDeviceSaysSo)
{
    PresetWorkingZones(Dimmer12, {1, 1});
    const int dIndex = DIndexOf(Dimmer12);
    // 0 and 13 lie just outside the 12 channels, 300 far outside. If one were taken, its zone 5
    // would make the count 5 instead of 1.
    for (const int channel : {0, 13, 300})
        ASSERT_TRUE(ExecSQL("insert into tmpChns(ChnsIndex,ZoneIndex,DIndex,ChnsNO) values(?,5,?,1)", {channel, dIndex}));
    auto dialog = Dialog(0, Dimmer12);
    EXPECT_EQ(dialog->Division.ZoneCount(), 1);
    EXPECT_EQ(dialog->lsvUnUsedChns->count(), 10);

    TfrmEditZone stored(nullptr);
    // The device is not in the project and the DIndex is empty, so the opening itself returns
    // false. The call is made directly because Dialog expects true.
    EXPECT_FALSE(stored.ReceiveValueFrmSrcForm(1, ModelOf(Dimmer12), 1, Dimmer12, 12, 1, 7, QString()));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99911")});
}

TEST_F(EditZone, ClosingWithoutAMovedChannelAsksNothingAndSavesNothing)
{
    PresetWorkingZones(Dimmer12, {1, 1});
    auto dialog = Dialog(0, Dimmer12);
    TestMessages().DefaultAnswer = true;
    // Answered Yes, this clears both channels, but clearing alone is no pending change. Its
    // question is wiped from the log, so the closing must add none of its own.
    dialog->bitbtnCancel->click();
    TestMessages().Clear();
    dialog->show();
    dialog->bitbtnClose->click();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_EQ(Sent(0x0006), 0);
}

TEST_F(EditZone, TheProgressStartsAgainWhenFull)
{
    // ShowProcess is handed no form or widget, so this form and its children must carry the
    // dialog's object names to be found.
    TZanFormOf<QWidget> zone(nullptr, QStringLiteral("frmEditZone"));
    auto* bar = new QProgressBar(&zone);
    bar->setObjectName(QStringLiteral("probarLoadData"));
    auto* label = new QLabel(&zone);
    label->setObjectName(QStringLiteral("lblShowProcess"));
    QStringList shown;
    for (int i = 0; i < 5; ++i) {
        // The third step would reach 120 and is held at 100; the step after a full bar starts from
        // 0 again, giving 40.
        ShowProcess(1, 40);
        shown << label->text();
    }
    EXPECT_EQ(shown, (QStringList{"40%", "80%", "100%", "40%", "80%"}));
    const qint64 passes = clock.passes;
    // Kind 0 does not advance the bar, so the label stays at 80%, but it still lets messages run
    // once.
    ShowProcess(0, 40);
    EXPECT_EQ(clock.passes, passes + 1) << "every kind lets messages run";
    EXPECT_EQ(label->text(), QStringLiteral("80%"));
}

} // namespace

} // namespace test_EditZone
