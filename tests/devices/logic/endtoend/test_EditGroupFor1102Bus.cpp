// The controlled groups of a 1102-1104 block against the simulated 1102 (1/90) and 1104 (1/91) over UDP on
// loopback: the block's groups, rules and remarks shown, the group ranges of each action, remarks written only
// as the device took them, members opened in the target grid, and the groups set here written by the graphical
// editor's save and read back.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/ModalDialogShows.h"
#include "devices/logic/dialogs/unitEditGropuFor1102.h"
#include "devices/logic/drawing/unitModifyLogicDrawing.h"
#include "devices/logic/pages/zanLogicCanvas.h"
#include "devices/logic/protocol/zanLogicBlockCache.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/protocol/zanLogicWorkData.h"
#include "devices/logic/targets/unitEditMainObj.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimLogic.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace test_EditGroupFor1102Bus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Logic1102 = 90;
constexpr quint8 Logic1104 = 91;
constexpr int Block = 2;   // index of the block edited

// Fixture for the group dialog of one block. The dialog works on the block's record in the global
// LogicImages, remarks are kept in the global LogicGroupRemarks, and the bus shows which requests
// really went out.
class EditGroupFor1102BusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimLogicKinds();
        AddSimDemoLogics(bus);
        LanguageType = 1;
        OpenLanguageFile(1);
        // The block records are global, so groups set by an earlier test would otherwise show in
        // this one's dialog.
        ClearLogicImages();
    }
    void TearDown() override
    {
        dialog.reset();
        // The modified flag is global too and must not carry a test's save over into the next
        // test.
        IsLogicTableModified = 0;
        TEditorBusTest::TearDown();
    }
    // Values the dialog is to show must be in Record() before this call. Requests and messages are
    // cleared after the dialog is shown, which keeps the remark reads of the opening out of the
    // tests' counts.
    TfrmEditGroupFor1102& Open(quint8 device, quint16 type)
    {
        dialog = std::make_unique<TfrmEditGroupFor1102>();
        dialog->ReceiveValueFrmSrcForm(Sub, device, QStringLiteral("ZT-LOGIC"), type, 1, QStringLiteral("1:Summer"),
                                       Block);
        dialog->show();
        bus.Requests.clear();
        TestMessages().Clear();
        return *dialog;
    }
    QLineEdit* Group(int k) const { return dialog->Row(k).Group; }
    QLineEdit* Remark(int k) const { return dialog->Row(k).Remark; }
    void Type(int k, const QString& text)
    {
        Group(k)->setText(text);
        // QLineEdit emits textEdited for user input but not for setText, so it is emitted by hand
        // to run the check on typing. Tests that call setText alone use that gap to plant a group
        // past the check.
        emit Group(k)->textEdited(text);
    }
    // The dialog takes the block's index from 0 while the records count from 1: index 2 is
    // LogicImages[3].
    TLogicImageFor1102& Record() { return LogicImages[Block + 1]; }

    std::unique_ptr<TfrmEditGroupFor1102> dialog;
};

TEST_F(EditGroupFor1102BusTest, TheEntryShowsTheBlocksGroupsRulesAndTheirRemarksFromTheDevice)
{
    ASSERT_TRUE(ModifyLogicGroupRemark(Sub, Logic1102, 40, QStringLiteral("Hall")));
    ASSERT_TRUE(ModifyLogicGroupRemark(Sub, Logic1102, 41, QStringLiteral("Stairs")));
    // A leftover row is planted so that the check after opening proves the dialog emptied the
    // table.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpLogicGroupFor1102 (GroupNo, ObjectNo) values (7, 1)")));
    Record().Group1 = 40;
    Record().Group2 = 41;
    Record().GroupLoopNumber = 2;
    Record().GroupNowRunNumber = 1;
    Open(Logic1102, 1102);
    EXPECT_FALSE(IsExsitData(QStringLiteral("select * from tmpLogicGroupFor1102")));
    EXPECT_EQ(dialog->windowTitle(), GetLanguageText("frmModifyLogicMode", "00045"));
    EXPECT_EQ(dialog->lblDayTypeValue->text(), "1:Summer");
    EXPECT_EQ(Group(0)->text(), "40");
    EXPECT_EQ(Group(1)->text(), "41");
    EXPECT_EQ(Group(2)->text(), "0");
    EXPECT_EQ(Remark(0)->text(), "Hall");
    EXPECT_EQ(Remark(1)->text(), "Stairs");
    EXPECT_EQ(Remark(2)->text(), "");
    // The run rule and the start rule are stored as the index of their combo box entry: 2 and 1
    // here.
    EXPECT_EQ(dialog->cboGroupRoolMode->currentIndex(), 2);
    EXPECT_EQ(dialog->cboCurRoolGroup->currentIndex(), 1);
    EXPECT_TRUE(dialog->cboCurRoolGroup->isEnabled());
    EXPECT_EQ(dialog->Row(3).RangeHint->text(), GetLanguageText("frmModifyLogicMode", "00038"));

    // The first run rule leaves the start rule without meaning.
    Record().GroupLoopNumber = 0;
    Open(Logic1104, 1104);
    EXPECT_FALSE(dialog->cboCurRoolGroup->isEnabled());
    EXPECT_EQ(dialog->Row(0).RangeHint->text(), GetLanguageText("frmModifyLogicMode", "00043"));
    // Choosing another rule in the open dialog enables the start rule again, without reopening.
    dialog->cboGroupRoolMode->setCurrentIndex(1);
    EXPECT_TRUE(dialog->cboCurRoolGroup->isEnabled());
}

TEST_F(EditGroupFor1102BusTest, EachActionTakesTheGroupsOfItsOwnRange)
{
    // Typing: the 1104 holds groups up to 300, the 1102 up to 500.
    Open(Logic1104, 1104);
    // One above the limit of the 1104 puts the edit back to 0 with one message; the same check on
    // the 1102 lets 500 stand.
    Type(0, "301");
    EXPECT_EQ(Group(0)->text(), "0");
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    Open(Logic1102, 1102);
    Type(0, "500");
    EXPECT_EQ(Group(0)->text(), "500");
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    // The save, with a group typed past the check: the 1104 takes groups up to 300, so 301 and 500 are refused
    // (the edit back to 0, the block's record unchanged); 600 is refused on the 1102 too.
    const struct {
        quint8 Device;
        quint16 Type;
        const char* Group;
        bool Taken;
    } saves[] = {{Logic1104, 1104, "300", true},
                 {Logic1104, 1104, "301", false},
                 {Logic1104, 1104, "500", false},
                 {Logic1102, 1102, "600", false}};
    // The last case leaves the dialog of the 1102 open, and the steps after the loop work on that
    // dialog, so a case added at the end must be a 1102 as well.
    for (const auto& save : saves) {
        SCOPED_TRACE(std::to_string(save.Type) + " group " + save.Group);
        Open(save.Device, save.Type);
        // The 7 marks the record after opening. A refused save must leave it there, while the
        // accepted 300 replaces it.
        Record().Group2 = 7;
        Group(1)->setText(QLatin1String(save.Group));
        EXPECT_EQ(dialog->bitbtnSaveClick(), save.Taken);
        EXPECT_EQ(Group(1)->text(), save.Taken ? QLatin1String(save.Group) : QLatin1String("0"));
        EXPECT_EQ(Record().Group2, save.Taken ? QString::fromLatin1(save.Group).toUInt() : 7u);
    }

    // 600 (typed past the check) on the 1102: refused by the remark read, taken by the write and the view.
    const auto with600 = [this] {
        // Called again before the write, because the refused read has put the edit back to 0.
        Group(1)->setText("600");
        TestMessages().Clear();
    };
    dialog->bitbtnReadGroupRemarkClick(1);
    EXPECT_EQ(Group(1)->text(), "0");
    EXPECT_TRUE(bus.PayloadsOf(0xDA30).empty());
    with600();
    dialog->bitbtnModifyGroupRemarkClick(1);
    EXPECT_EQ(bus.PayloadsOf(0xDA32).size(), 1u) << "sent once; the simulated device refuses a group above 500";
    // Looked up with count, since indexing the map with 600 would itself create the entry whose
    // absence is checked.
    EXPECT_EQ(LogicGroupRemarks.count(600), 0u);

    // Group 0 is no group: nothing is asked.
    Group(2)->setText("0");
    TestMessages().Clear();
    bus.Requests.clear();
    dialog->bitbtnReadGroupRemarkClick(2);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmModifyLogicMode", "00006")});
    EXPECT_FALSE(dialog->bitbtnModifyGroupRemarkClick(2));
    EXPECT_FALSE(dialog->bitbtnViewGroupDtlClick(2));
    // One message each from the read, the write and the view of group 0.
    EXPECT_EQ(TestMessages().Messages.size(), 3);
    EXPECT_TRUE(bus.Requests.empty());
}

TEST_F(EditGroupFor1102BusTest, ARemarkIsKeptOnlyOnceTheDeviceTookIt)
{
    Open(Logic1102, 1102);
    Group(0)->setText("12");
    Remark(0)->setText(QStringLiteral("Garden"));
    ASSERT_TRUE(dialog->bitbtnModifyGroupRemarkClick(0));
    EXPECT_EQ(LogicGroupRemarks[12], "Garden");
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmModifyLogicMode", "00007")});
    // The edit is emptied so that "Garden" can only return through the read.
    Remark(0)->clear();
    dialog->bitbtnReadGroupRemarkClick(0);
    EXPECT_EQ(Remark(0)->text(), "Garden");

    // An empty remark is a remark too.
    Remark(0)->clear();
    ASSERT_TRUE(dialog->bitbtnModifyGroupRemarkClick(0));
    // The kept remark changes from "Garden" to empty, which shows that the empty text was really
    // written and not skipped.
    EXPECT_EQ(LogicGroupRemarks[12], "");

    // With the device refusing, the kept remark must stay at the empty text last accepted and not
    // take "Pool".
    bus.FindDevice(Sub, Logic1102)->RefuseWrites = true;
    Remark(0)->setText(QStringLiteral("Pool"));
    EXPECT_FALSE(dialog->bitbtnModifyGroupRemarkClick(0));
    EXPECT_EQ(LogicGroupRemarks[12], "");

    // Without either right, both the remark write and the save stop before a request goes out.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    bus.Requests.clear();
    EXPECT_FALSE(dialog->bitbtnModifyGroupRemarkClick(0));
    EXPECT_FALSE(dialog->bitbtnSaveClick());
    EXPECT_TRUE(bus.Requests.empty());
}

TEST_F(EditGroupFor1102BusTest, ViewingAGroupOpensTheTargetGridOnIt)
{
    Open(Logic1104, 1104);
    // Group 300 is the highest the 1104 takes and does not fit in one byte, so a group number
    // narrowed on its way to the grid would arrive as 44.
    Group(3)->setText("300");
    // The check and the closing are handed in as callbacks, because the click does not come back
    // until the modal grid is closed.
    const bool shown = ThroughModalDialog<TfrmEditMainObj>([this] { dialog->Row(3).ViewMembers->click(); },
                                                           [](TfrmEditMainObj& grid) {
                                                               EXPECT_EQ(grid.Source().GroupNo, 300);
                                                               EXPECT_EQ(grid.Source().CallerByte, 0);
                                                               EXPECT_EQ(grid.Source().DeviceID, Logic1104);
                                                           },
                                                           [](TfrmEditMainObj& grid) { grid.reject(); });
    EXPECT_TRUE(shown);
}

// From the graphical editor's block menu: the groups and rules set in the dialog go to the device with the
// editor's save and come back with a read.
TEST_F(EditGroupFor1102BusTest, GroupsSetForABlockAreWrittenByTheEditorsSaveAndReadBack)
{
    // The block cache is emptied before the editor loads, so blocks kept from earlier cannot stand
    // in for the device's.
    ASSERT_TRUE(EmptyLogicBlockCache());
    TfrmModifyLogicDrawing editor;
    editor.ReceiveValueFrmSrcForm(7, Sub, Logic1102, QStringLiteral("ZT-LOGIC"), 1102, 1, QStringLiteral("1:Summer"));
    editor.Load();
    editor.show();
    // The tool and the click place one block on the canvas; it becomes block 0 of the drawing and
    // record 1 of LogicImages.
    editor.ChooseTool(2);
    editor.scrbox->ClickCanvas({40, 40});
    editor.scrbox->ReleaseMouse();
    // Cleared after the block is placed, so the 1 expected further down comes from the save in the
    // group dialog.
    IsLogicTableModified = 0;
    const bool shown = ThroughModalDialog<TfrmEditGroupFor1102>(
        [&] { editor.popEditGroupClick(0); },
        [](TfrmEditGroupFor1102& groups) {
            groups.Row(0).Group->setText("25");
            groups.Row(3).Group->setText("480");
            groups.cboGroupRoolMode->setCurrentIndex(1);
            groups.cboCurRoolGroup->setCurrentIndex(3);
            EXPECT_TRUE(groups.bitbtnSaveClick());
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(IsLogicTableModified, 1);
    EXPECT_TRUE(editor.scrbox->Drawing()->DrawnBlock(0).Hint.contains("25"));
    bus.Requests.clear();
    ASSERT_TRUE(editor.tobtnSaveClick());
    ASSERT_EQ(bus.PayloadsOf(0xDA1A).size(), 1u);
    // The ten bytes from offset 11 are the run rule 01, the start rule 03 and four groups as
    // words, high byte first: 0019 is 25 and 01e0 is 480.
    EXPECT_EQ(bus.PayloadsOf(0xDA1A)[0].mid(11, 10), QByteArray::fromHex("0103" "0019" "0000" "0000" "01e0"));

    ASSERT_TRUE(EmptyLogicBlockCache());
    // Cache and records are both emptied, so the second load has to fetch the groups from the
    // device.
    ClearLogicImages();
    editor.Load();
    EXPECT_EQ(LogicImages[1].Group1, 25);
    EXPECT_EQ(LogicImages[1].Group4, 480);
    EXPECT_EQ(LogicImages[1].GroupLoopNumber, 1);
    EXPECT_EQ(LogicImages[1].GroupNowRunNumber, 3);
}

} // namespace

} // namespace test_EditGroupFor1102Bus
