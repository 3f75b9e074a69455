// The wiring dialog against the simulated modules: ranges loaded from the working table or read block by block,
// the payloads of each module layout, the DALI duplicate check, the initial wiring and the DALI address
// flashing; and from the editor in both languages.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/devices/dimmer/protocol/QueWindowFakes.h"
#include "devices/dimmer/dialogs/unitEditChnsDistributeTable.h"
#include "devices/dimmer/pages/unitQueChnsPage.h"
#include "devices/dimmer/pages/unitWiringFlashBox.h"
#include "tools/busim/sim/zanSimDimmerDALI.h"

#include <QCheckBox>
#include <QTimer>

namespace test_WiringTableDialog {

namespace {

// Checks the dialog by its grid, where each row pairs an output with the channel wired to it, and
// by the payloads a save puts on the bus. A typical test opens the dialog for a module, loads a
// range, types channels, saves and opens a second dialog to see what the module kept. Where the
// values have to come from the module, the device's rows in tmpChnsDistributeTable are deleted
// first, because the dialog can load from there instead. The first fixture hands the dialog its
// device directly beside a fake editor; the second goes through the buttons of the real editor.
constexpr quint8 Show240 = 20;   // a 240-channel show controller added by the tests that need it

class WiringTableDialog : public TQueControlTest {
protected:
    // The show controller joins the bus before a dialog opens, and messages from the setup are
    // dropped so that tests can count from none.
    void SetUp() override
    {
        TQueControlTest::SetUp();
        AddModule(Show240, 20);
        TestMessages().Clear();
    }
    std::unique_ptr<TfrmEditChnsDistributeTable> Opened(quint8 deviceID)
    {
        // The caller owns the dialog, which has already loaded its outputs but has never been
        // shown. A refused device is only recorded as a failure, since ASSERT cannot be used in a
        // function that returns a value.
        auto dialog = std::make_unique<TfrmEditChnsDistributeTable>(nullptr);
        const quint16 type = TypeOf(deviceID);
        EXPECT_TRUE(dialog->ReceiveValueFrmSrcForm(0, quint8(GetDeviceAreaFrmDeviceType(type)), ModelOf(deviceID),
                                                   QString(), 1, deviceID, GetMaxValueFrmDeviceType(type), type,
                                                   QString()));
        return dialog;
    }
    static void LoadRange(TfrmEditChnsDistributeTable& dialog, int first, int last)
    {
        // Afterwards the grid has a heading row and one row per output, so row = output - first +
        // 1. The range 100-200 gives 102 rows, with output 150 in row 51.
        dialog.editFrmDimmer->setText(QString::number(first));
        dialog.editToDimmer->setText(QString::number(last));
        dialog.bitbtnOkClick();
    }
    static void Type(TfrmEditChnsDistributeTable& dialog, int row, const QString& channel)
    {
        // `row` is a grid row, not an output number. The editor's handlers are called by hand in
        // the order of a user who picks the cell, types and leaves it.
        dialog.SelectCell(row);
        dialog.editChns->setText(channel);
        dialog.ValueEditorChange();
        dialog.ValueEditorExit();
    }
    static QString Row(const TfrmEditChnsDistributeTable& dialog, int row)
    {
        // Gives "output|channel": "100|0" is an output read as unwired, "1|" one whose channel is
        // not known, and "|" an empty row.
        return dialog.strgrdChns->Cells(1, row).trimmed() + "|" + dialog.strgrdChns->Cells(2, row).trimmed();
    }
    // The block numbers of the wiring block reads (0xF059 [1, block]) or writes (0xF05B [block, ...]).
    std::vector<int> Blocks(quint16 op, int byte) const
    {
        std::vector<int> blocks;
        for (const QByteArray& payload : bus.PayloadsOf(op))
            blocks.push_back(quint8(payload.at(byte)));
        return blocks;
    }
};

TEST_F(WiringTableDialog, TheLayoutsOfTheWiringTable)
{
    const TWiring wiring{{1, 3}, {64, 300}, {65, 9}, {512, 2}};
    // Two leading bytes, then one byte per output, so output n sits at index n + 1 and output 512
    // at 513. Channel 300 does not fit one byte and is checked only in the wide table.
    const QByteArray narrow = WiringTable240(wiring);
    ASSERT_EQ(narrow.size(), 514);
    EXPECT_EQ(narrow.left(3), Hex("020203"));
    EXPECT_EQ(quint8(narrow.at(513)), 2);
    // Two leading bytes, then two per output with the high byte first, so output n starts at index
    // 2n: output 64 at 128, where 0x012c = 300.
    const QByteArray wide = WiringTableWide(wiring);
    ASSERT_EQ(wide.size(), 1026);
    EXPECT_EQ(wide.mid(0, 4), Hex("04020003"));
    EXPECT_EQ(wide.mid(128, 2), Hex("012c"));
    EXPECT_EQ(wide.mid(1024, 2), Hex("0002"));
    // One byte per address with nothing in front: address 1 holds 3, and address 2, absent from
    // the wiring, holds 0.
    EXPECT_EQ(WiringTableDALI(wiring).size(), 48);
    EXPECT_EQ(WiringTableDALI(wiring).left(2), Hex("0300"));
    // The block number, then 64 channels. Block 1 begins with output 65, hence 9 right behind the
    // number.
    const QByteArray block = WiringBlock(1, wiring);
    ASSERT_EQ(block.size(), 65);
    EXPECT_EQ(block.left(3), Hex("010900"));
    // Block b covers outputs 64b + 1 to 64b + 64. For 100-200 that takes in block 1 (65-128) and
    // block 3 (193-256), but neither block 0 (up to 64) nor block 4 (from 257).
    EXPECT_TRUE(WiringBlockOverlaps(1, 100, 200));
    EXPECT_TRUE(WiringBlockOverlaps(3, 100, 200));
    EXPECT_FALSE(WiringBlockOverlaps(0, 100, 200));
    EXPECT_FALSE(WiringBlockOverlaps(4, 100, 200));
}

TEST_F(WiringTableDialog, AStandardModuleReadsAndWritesOnlyTheBlocksOfTheRange)
{
    TFakeQueControl editor(1);
    auto dialog = Opened(Dimmer12);
    EXPECT_EQ(Blocks(0xF059, 1), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "the entry loads 1-512";
    ASSERT_EQ(dialog->strgrdChns->RowCount(), 513);

    // A fresh read of 100-200 reads blocks 1 to 3 only.
    ASSERT_TRUE(ExecSQL("delete from tmpChnsDistributeTable where DIndex=?", {DIndexOf(Dimmer12)}));
    bus.Requests.clear();
    LoadRange(*dialog, 100, 200);
    EXPECT_EQ(Blocks(0xF059, 1), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(dialog->strgrdChns->RowCount(), 102);
    EXPECT_EQ(Row(*dialog, 1), "100|0");
    EXPECT_EQ(Row(*dialog, 101), "200|0");

    // A channel above the module's twelve is refused while typing and becomes 0.
    dialog->SelectCell(51);
    // One above the highest channel, the smallest value that has to be refused.
    dialog->editChns->setText("13");
    dialog->ValueEditorChange();
    EXPECT_EQ(dialog->editChns->text(), "0");
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    Type(*dialog, 51, "7");   // output 150
    dialog->bitbtnModifyDeviceClick();
    // Whole blocks go out although the range starts at 100 and ends at 200; their remaining
    // outputs were read along with them.
    EXPECT_EQ(Blocks(0xF05B, 0), (std::vector<int>{1, 2, 3}));
    // The second frame is block 2, which starts at output 129. Behind its number byte, output 150
    // is at index 150 - 128 = 22.
    EXPECT_EQ(quint8(bus.PayloadsOf(0xF05B).at(1).at(150 - 128)), 7);
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());

    // Read back from the module by a new dialog.
    dialog.reset();
    // Otherwise 150|7 could come from the working table and would say nothing about the module.
    ASSERT_TRUE(ExecSQL("delete from tmpChnsDistributeTable where DIndex=?", {DIndexOf(Dimmer12)}));
    auto reopened = Opened(Dimmer12);
    // This dialog opened with 1-512, so here the row number equals the output number.
    EXPECT_EQ(Row(*reopened, 150), "150|7");

    // Last below first: the grid is cleared and nothing is read.
    bus.Requests.clear();
    LoadRange(*reopened, 20, 10);
    EXPECT_EQ(TestMessages().Messages.last(), Text("frmEditChnsDistributeTable", "03155"));
    EXPECT_EQ(Row(*reopened, 1), "|");
    EXPECT_TRUE(bus.Requests.empty());
}

TEST_F(WiringTableDialog, ShowControllersTakeTheWholeTableAndANarrowRangeKeepsTheOtherOutputs)
{
    TFakeQueControl editor(7);
    // Each of these modules takes all 512 outputs in one frame, the first with two bytes per
    // channel and the second with one.
    const struct {
        quint8 Module;
        quint16 Op;
        int Size;
    } cases[] = {{Show512, 0x1116, 1026}, {Show240, 0x100B, 514}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Module);
        {
            auto dialog = Opened(c.Module);
            ASSERT_EQ(dialog->strgrdChns->RowCount(), 513);
            Type(*dialog, 300, "5");
            dialog->bitbtnModifyDeviceClick();
            ASSERT_EQ(bus.PayloadsOf(c.Op).size(), 1u);
            EXPECT_EQ(bus.PayloadsOf(c.Op).front().size(), c.Size);
        }
        // A new dialog reads the whole table; written from the range 1-10, output 300 keeps its channel.
        auto dialog = Opened(c.Module);
        EXPECT_EQ(Row(*dialog, 300), "300|5");
        // The grid now shows ten outputs while the frame still carries 512, so the other 502 have
        // to go out as they were read.
        LoadRange(*dialog, 1, 10);
        ASSERT_EQ(dialog->strgrdChns->RowCount(), 11);
        Type(*dialog, 1, "2");
        dialog->bitbtnModifyDeviceClick();
        // The bus record is not cleared within a round, so this counts the first save as well.
        ASSERT_EQ(bus.PayloadsOf(c.Op).size(), 2u);
        // Destroyed first: the assignment alone would build the new dialog while the old one still
        // existed.
        dialog.reset();
        dialog = Opened(c.Module);
        EXPECT_EQ(Row(*dialog, 1), "1|2");
        EXPECT_EQ(Row(*dialog, 300), "300|5");
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

// A range whose read got no answer lists its outputs with no channel: a save asks for the channel and sends nothing;
// nor does it send a block that would carry outputs the dialog never read nor shows (they would go out as 0). Once
// the rows of whole blocks are set, exactly those blocks go out with what was set.
TEST_F(WiringTableDialog, AFailedReadListsTheOutputsToSetAndSendsOnlyWhatWasSet)
{
    TFakeQueControl editor(1);
    ASSERT_TRUE(ExecSQL("delete from tmpChnsDistributeTable where DIndex=?", {DIndexOf(Dimmer12)}));
    // The module answers nothing from here on, and with the working rows gone the dialog has no
    // source left for its channels.
    bus.FindDevice(1, Dimmer12)->Silent = true;
    auto dialog = Opened(Dimmer12);
    ASSERT_EQ(dialog->strgrdChns->RowCount(), 513);
    // An empty channel means "not known", unlike the 0 of an output that was read and found
    // unwired.
    EXPECT_EQ(Row(*dialog, 1), "1|");
    EXPECT_EQ(Row(*dialog, 512), "512|");
    // The message names the column to fill in, so the expected text takes the heading from the
    // grid itself.
    const QString askForChannel = GetLanguageText("public", "99967").arg(dialog->strgrdChns->Cells(2, 0).trimmed());
    // Clears the list first, so that each result holds only the messages of that one save.
    const auto saved = [&] {
        TestMessages().Clear();
        dialog->bitbtnModifyDeviceClick();
        return TestMessages().Messages;
    };
    EXPECT_EQ(saved(), QStringList{askForChannel});

    LoadRange(*dialog, 1, 10);
    // With this box checked, a channel typed in one row is taken over by the others: 5 typed in
    // row 1 also stands in row 10.
    dialog->chkSyn->setChecked(true);
    Type(*dialog, 1, "5");
    EXPECT_EQ(Row(*dialog, 10), "10|5");
    EXPECT_EQ(saved(), QStringList{askForChannel}) << "outputs 11-64 of block 0 were never read";
    EXPECT_TRUE(bus.PayloadsOf(0xF05B).empty());

    // Exactly the outputs of block 1, and the box is still checked, so the 3 typed in row 1 fills
    // all 64 and the block is complete.
    LoadRange(*dialog, 65, 128);
    Type(*dialog, 1, "3");
    // Made to answer only after the range was loaded, so that the rows hold what was typed and
    // nothing that was read.
    bus.FindDevice(1, Dimmer12)->Silent = false;
    EXPECT_TRUE(saved().isEmpty());
    ASSERT_EQ(Blocks(0xF05B, 0), std::vector<int>{1});
    EXPECT_EQ(bus.PayloadsOf(0xF05B).front(), QByteArray(1, char(1)) + QByteArray(64, char(3)));
}

TEST_F(WiringTableDialog, ADALIChannelOtherThanZeroIsGivenOnce)
{
    TFakeQueControl editor(23);
    auto dialog = Opened(DALI);
    ASSERT_EQ(dialog->strgrdChns->RowCount(), 49);
    // Asks whether the box would show with its dialog; isVisible() would be false for any child of
    // a dialog that was never shown.
    EXPECT_TRUE(dialog->grpLoadTest->isVisibleTo(dialog.get()));
    EXPECT_EQ(dialog->strgrdChns->Cells(1, 0), Text("DALI", "00010"));
    Type(*dialog, 1, "5");
    Type(*dialog, 2, "5");
    dialog->bitbtnModifyDeviceClick();
    EXPECT_EQ(TestMessages().Messages.last(), Text("DALI", "00063"));
    EXPECT_TRUE(bus.PayloadsOf(0xA010).empty());

    // Two addresses now share 0, which the duplicate check lets through because 0 may repeat.
    Type(*dialog, 2, "0");
    Type(*dialog, 3, "0");
    dialog->bitbtnModifyDeviceClick();
    ASSERT_EQ(bus.PayloadsOf(0xA010).size(), 1u);
    // All 48 addresses in one frame: 5 for the first, then 47 zeros.
    EXPECT_EQ(bus.PayloadsOf(0xA010).front(), Hex("050000") + QByteArray(45, '\0'));
}

TEST_F(WiringTableDialog, TheInitialWiringByModule)
{
    // Output n gets channel n up to the module's channel count, and the outputs above it get 0;
    // the last wired output and the next one show where it stops.
    const struct {
        quint8 Module;
        int Area;
        int LastWiredOutput;
    } cases[] = {{Dimmer12, 1, 12}, {Group96, 17, 96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Module);
        TFakeQueControl editor(c.Area);
        auto dialog = Opened(c.Module);
        bus.Requests.clear();
        TestMessages().Clear();
        // Agrees to the question asked before the wiring is overwritten. It has to be in place
        // before the click and is set again in each round.
        TestMessages().Answers = {true};
        dialog->bitbtnInitSetupClick();
        EXPECT_EQ(TestMessages().Questions.value(0), Text("frmEditChnsDistributeTable", "03150"));
        // The initial wiring covers outputs 1-512, so all eight blocks are written for either
        // module.
        EXPECT_EQ(Blocks(0xF05B, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(TestMessages().Messages.value(0), Text("frmEditZone", "01323"));
        // The grid is read back from the module.
        EXPECT_EQ(Row(*dialog, c.LastWiredOutput), QStringLiteral("%1|%1").arg(c.LastWiredOutput));
        EXPECT_EQ(Row(*dialog, c.LastWiredOutput + 1), QStringLiteral("%1|0").arg(c.LastWiredOutput + 1));
    }
}

TEST_F(WiringTableDialog, TheInitialWiringOfAShowControllerIsShownAsSent)
{
    TFakeQueControl editor(7);
    auto dialog = Opened(Show240);
    TestMessages().Answers = {true};
    dialog->bitbtnInitSetupClick();
    ASSERT_EQ(bus.PayloadsOf(0x100B).size(), 1u);
    // Behind the two leading bytes, output n is at index n + 1, so output 240 is at 241.
    EXPECT_EQ(quint8(bus.PayloadsOf(0x100B).front().at(1 + 240)), 240);
    EXPECT_EQ(Row(*dialog, 240), "240|240");
    EXPECT_EQ(Row(*dialog, 241), "241|0");
}

TEST_F(WiringTableDialog, AddressesFlashOneAfterAnotherOrTheChosenOneAtTenTimesTheInterval)
{
    TFakeQueControl editor(23);
    // Filled before the dialog opens, because the list of addresses to flash is built from it.
    // Bytes 0, 2 and 6 at 255 put addresses 1, 3 and 7 in the list.
    QueReplyBytes = TByteDynArray(48, 0);
    for (int address : {1, 3, 7})
        QueReplyBytes[std::size_t(address - 1)] = 255;
    auto dialog = Opened(DALI);
    TWiringFlashBox& box = *dialog->grpLoadTest;
    ASSERT_EQ(ComboItemsOf(box.spineditChns), (QStringList{"1", "3", "7"}));
    EXPECT_TRUE(box.Timer1->isActive());
    EXPECT_FALSE(box.editInterval->isVisibleTo(&box));

    bus.Requests.clear();
    // The timer runs from the start, so a tick before an address is chosen has to pass without
    // sending.
    box.Timer1Timer();
    EXPECT_TRUE(bus.PayloadsOf(0xA014).empty()) << "no address chosen yet";

    box.chbTime->setChecked(true);
    // setChecked() does not emit clicked(), so the click handler is called by hand.
    box.chbTimeClick();
    EXPECT_TRUE(box.editInterval->isVisibleTo(&box));
    box.editInterval->setText("2");
    // Choosing an address flashes it at once. The three ticks then go on to 3 and 7 and back to 1,
    // which makes four frames.
    Choose(box.spineditChns, "1");
    for (int tick = 0; tick < 3; ++tick)
        box.Timer1Timer();
    EXPECT_EQ(bus.PayloadsOf(0xA014), (std::vector<QByteArray>{Hex("01"), Hex("03"), Hex("07"), Hex("01")}));
    EXPECT_EQ(box.Timer1->interval(), 2000);
    EXPECT_EQ(box.lbResult->text(), Text("DALI", "00058"));

    box.chbTime->setChecked(false);
    box.Timer1Timer();
    // Ten times the 2 s typed above, in milliseconds: 2 * 10 * 1000.
    EXPECT_EQ(box.Timer1->interval(), 20000);
    EXPECT_EQ(bus.PayloadsOf(0xA014).back(), Hex("01"));

    // Stopping ends the flashing on the module and stops the timer, even unanswered.
    box.BitBtn1Click();
    EXPECT_EQ(box.BitBtn1->text(), Text("frmPanel", "03391"));
    // Set after the first click, so that the second one meets a module that does not answer, and
    // the timer has to stop all the same.
    bus.FindDevice(1, DALI)->Faults.push_back({.Request = 0xA016});
    box.BitBtn1Click();
    EXPECT_FALSE(box.Timer1->isActive());
    EXPECT_FALSE(bus.PayloadsOf(0xA016).empty());
    EXPECT_EQ(box.BitBtn1->text(), Text("frmPanel", "03390"));
}

// Uses the real editor and the dialog its buttons open. The parameter is the number of the
// language file, so each test runs once in either language.
class WiringTableDialogEndToEnd : public TQueControlTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        OpenLanguageFile(GetParam());
        TestMessages().Clear();
    }
    void TearDown() override
    {
        // The open language outlives the test, so it is set back to 1 for whichever test comes
        // next.
        OpenLanguageFile(1);
        TQueControlTest::TearDown();
    }
    // Opens the dialog by `button`, runs `use` in it and closes it.
    bool RunDialog(QPushButton* button, const std::function<void(TfrmEditChnsDistributeTable&)>& use)
    {
        bool shown = false;
        // click() does not return while the dialog is open, so the work is queued beforehand and
        // runs in the dialog's own event loop. The lambda refers to locals of this method and
        // therefore has to run before click() returns.
        QTimer::singleShot(0, [&] {
            auto* dialog = FindFormAs<TfrmEditChnsDistributeTable>(QString::fromLatin1(EditChnsDistributeTableFormName));
            if (!dialog)
                return;
            // `shown` stays false when no dialog is found, which is how the caller learns that the
            // button opened none.
            shown = dialog->isVisible();
            use(*dialog);
            // Ends the dialog's loop, which lets the click() below return.
            dialog->bitbtnClose->click();
        });
        button->click();
        return shown;
    }
};

TEST_P(WiringTableDialogEndToEnd, TheChannelPageWiringIsWrittenAndReadBack)
{
    TfrmQueControl* editor = Open(Dimmer12);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    QPushButton* wiring = editor->tabsheetChns->btnEditWiring;
    ASSERT_TRUE(RunDialog(wiring, [](TfrmEditChnsDistributeTable& dialog) {
        EXPECT_EQ(dialog.windowTitle(), GetLanguageText("frmEditChnsDistributeTable", "03152"));
        dialog.SelectCell(3);
        dialog.editChns->setText("9");
        dialog.ValueEditorExit();
        dialog.bitbtnModifyDevice->click();
    })) << TestMessages().Messages.join('\n').toStdString();
    // Makes the second dialog fetch the channel from the module instead of the working table.
    ASSERT_TRUE(ExecSQL("delete from tmpChnsDistributeTable where DIndex=?", {DIndexOf(Dimmer12)}));
    QString shown;
    ASSERT_TRUE(RunDialog(wiring, [&](TfrmEditChnsDistributeTable& dialog) {
        shown = dialog.strgrdChns->Cells(2, 3).trimmed();
    }));
    EXPECT_EQ(shown, "9");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

TEST_P(WiringTableDialogEndToEnd, TheDALIPageFlashesAnAddressOfTheModuleTable)
{
    TSimDevice* module = bus.FindDevice(1, DALI);
    // Stored in the module before the editor opens. Bytes 1 and 3 are ff and the rest 0, so
    // addresses 1 and 3 are the ones to be offered.
    module->Memory[QByteArray("dalitable") + char(1)] = Hex("ff00ff").leftJustified(SimDALIAddresses, '\0');
    TfrmQueControl* editor = Open(DALI);
    editor->pageQueControl->setCurrentWidget(editor->tabNewDALI);
    QStringList addresses;
    ASSERT_TRUE(RunDialog(editor->tabNewDALI->gbWireNew->bitbtnNewWire, [&](TfrmEditChnsDistributeTable& dialog) {
        addresses = ComboItemsOf(dialog.grpLoadTest->spineditChns);
        // The choice alone sends the flash command; no timer tick is needed for it.
        Choose(dialog.grpLoadTest->spineditChns, "3");
        EXPECT_EQ(dialog.grpLoadTest->lbResult->text(), GetLanguageText("DALI", "00058"));
    })) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_EQ(addresses, (QStringList{"1", "3"}));
    EXPECT_EQ(bus.PayloadsOf(0xA014).back(), Hex("03"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WiringTableDialogEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_WiringTableDialog
