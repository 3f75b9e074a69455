// The logic drawing view on fixture records, offscreen: the remarks come from a fixture source that records what
// was asked and can fail at a chosen read.

#include "devices/logic/pages/zanLogicDrawingView.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "tests/support/TestEnvironment.h"
#include "ui/controls/zanGauge.h"

#include <QLabel>
#include <QCoreApplication>
#include <QTest>

namespace test_LogicDrawingView {

namespace {

// Answers are not returned but written into the global records that the view draws from. The
// return value tells only whether the device answered.
class TFixtureSource final : public ILogicDrawingSource {
public:
    bool ReadBlockRemark(quint16 logicNo, quint8 blockNo) override
    {
        Asked << QStringLiteral("block %1/%2").arg(logicNo).arg(blockNo);
        // Without an entry in BlockRemarks the remark is empty, which the view titles as N/A.
        LogicImages[blockNo].PartRemark = BlockRemarks.value(blockNo);
        return true;
    }
    bool ReadGroupRemark(quint16 groupNo) override
    {
        // The question is noted before the failure check, so a failed read appears in Asked too.
        Asked << QStringLiteral("group %1").arg(groupNo);
        if (groupNo == FailingGroup)
            return false;
        // An unnamed group is a successful read with an empty remark. It must not be confused with
        // a failed one, which stops the drawing.
        LogicGroupRemarks[groupNo] = Unnamed.contains(groupNo) ? QString() : QStringLiteral("Group %1").arg(groupNo);
        return true;
    }
    bool ReadSwitchRemark(quint8 switchNo) override
    {
        Asked << QStringLiteral("switch %1").arg(switchNo);
        if (switchNo == FailingSwitch)
            return false;
        // There is one remark variable for all switches. A failed read leaves the text of the
        // switch asked before in it, and the view must not show that text for the wrong switch.
        LogicUVSwitchRemark = QStringLiteral("Switch %1").arg(switchNo);
        return true;
    }

    QStringList Asked;
    QMap<int, QString> BlockRemarks;
    // The numbers asked for are unsigned, so -1 matches none of them and nothing fails by default.
    int FailingGroup = -1;
    int FailingSwitch = -1;
    QList<int> Unnamed;   // groups the device holds no remark for
};

// Block n (1-based) placed on a grid of three columns; every output unlinked.
void PlaceBlocks(quint8 count)
{
    for (std::size_t n = 1; n <= LogicImages.size(); ++n) {
        TLogicImageFor1102& block = LogicImages[n];
        block.OutputNo = 255;
        block.Relation = 1;
        // Columns are 300 apart and rows 180. Block 1 lies at (20, 50), block 3 at (620, 50) and
        // block 21 at (620, 1130).
        block.X = quint16(20 + ((n - 1) % 3) * 300);
        block.Y = quint16(50 + ((n - 1) / 3) * 180);
    }
    // The count goes into the first record. The 1107 test sets its blocks through CurPartIndexList
    // instead.
    LogicImages[1].PartList[0] = count;
}

// Block and input both count from 1. The kind that marks a link depends on the model: the tests
// use 5 for the 1102 to 1104 and 1 for the 1107.
void LinkInput(int block, int input, quint8 kind, quint8 fromBlock)
{
    LogicInput& in = LogicImages[std::size_t(block)].Inputs[std::size_t(input)];
    in.InputType = kind;
    in.Para2 = fromBlock;
}

int UsedLines()
{
    return int(std::count_if(LogicLinkLines.begin(), LogicLinkLines.end(), [](const auto& l) { return l.IsUsed; }));
}

class LogicDrawingViewTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        // The expected texts, such as "AND" and "Delay (s)", are those of language 1.
        LanguageType = 1;
        OpenLanguageFile(1);
        view.SetSource(&source);
        view.SetGauge(&gauge);
        view.resize(400, 300);
    }

    TFixtureSource source;
    TLogicDrawingView view;
    TGauge gauge;
};

TEST_F(LogicDrawingViewTest, The1102DrawsItsBlocksStripsAndExactlyOneLinkBetweenTwoNamedEnds)
{
    CurLogicDeviceType = 1102;
    PlaceBlocks(3);
    // The 1102 states this link twice, in the output of block 1 and in input 2 of block 3. Both
    // statements must end in one line.
    LogicImages[1].OutputNo = 3;
    LinkInput(3, 2, 5, 1);
    LogicImages[2].Relation = 0;
    LogicImages[2].DelayTime = 5;
    source.BlockRemarks[2] = QStringLiteral("  Hall  ");

    ASSERT_TRUE(view.ShowLogicTable(2));
    // A block's group is (logic number - 1) * 20 + block number, so logic number 2 starts at group
    // 21. Both remarks of a block are read before the next block is begun.
    EXPECT_EQ(source.Asked, QStringList({"block 2/1", "group 21", "block 2/2", "group 22", "block 2/3", "group 23"}));
    const TLogicDrawnBlock& first = view.DrawnBlock(0);
    ASSERT_TRUE(first.BlockImage && first.TitleImage && first.GroupImage);
    // The picture takes the record's position and measures 200 by 100. The title strip ends 2
    // pixels above it (18 + 30 = 48) and the group strip starts 2 pixels below it (50 + 100 + 2 =
    // 152).
    EXPECT_EQ(first.BlockImage->geometry(), QRect(20, 50, 200, 100));
    EXPECT_EQ(first.TitleImage->geometry(), QRect(20, 18, 200, 30));
    EXPECT_EQ(first.GroupImage->geometry(), QRect(20, 152, 200, 20));
    EXPECT_EQ(first.Title, "Block 1:N/A");
    EXPECT_EQ(first.RelationName, "AND");
    EXPECT_EQ(first.GroupText, "Group 21");
    EXPECT_EQ(first.BlockImage->toolTip(), first.Hint);
    EXPECT_TRUE(first.Hint.startsWith("Block:1\r\n"));
    const TLogicDrawnBlock& second = view.DrawnBlock(1);
    // The spaces around the stored remark are trimmed for the title.
    EXPECT_EQ(second.Title, "Block 2:Hall");
    EXPECT_EQ(second.Delay, "Delay (s):5");
    EXPECT_EQ(second.RelationName, "NoRelation");
    // Drawing also writes the name of the relation's picture back into the record.
    EXPECT_EQ(LogicImages[2].RelationBmp, "NoRelation.bmp");

    ASSERT_EQ(UsedLines(), 1);
    // The line array counts from 1, but the blocks named in a line count from 0, so block 1 to
    // block 3 reads as 0 to 2. The input still counts from 1.
    const TLogicLinkLine& line = LogicLinkLines[1];
    EXPECT_EQ(std::tuple(line.FromBlock, line.ToBlock, line.ToInput), std::tuple(0, 2, 2));
    // The line leaves the middle of block 1's right edge, (20 + 200, 50 + 50). It ends at block
    // 3's left edge, 20 pixels down per input: 50 + 2 * 20 = 90.
    EXPECT_EQ(QLine(line.Left, line.FromY, line.Right, line.ToY), QLine(220, 100, 620, 90));
    EXPECT_TRUE(view.IsLogicLinkDrawn(0, 2, 2));
    // Both ends store the link's position counted from 0, so 0 is a real link here and -1 is none.
    EXPECT_EQ(LogicImages[3].Inputs[2].InputLink, 0);
    EXPECT_EQ(LogicImages[1].OutputLink, 0);
    ASSERT_TRUE(view.LinkPicture(0));
    EXPECT_EQ(view.LinkPicture(0)->geometry().left(), 220);
    EXPECT_FALSE(view.LinkPicture(1));
    EXPECT_FALSE(gauge.isVisible());
}

// The logic-table page writes a group's remark as the device holds it, nothing for a group without one.
TEST_F(LogicDrawingViewTest, TheGroupStripOfAGroupWithoutRemarkStaysEmptyOnThePage)
{
    CurLogicDeviceType = 1104;
    PlaceBlocks(2);
    source.Unnamed = {21};
    ASSERT_TRUE(view.ShowLogicTable(2));
    EXPECT_EQ(view.DrawnBlock(0).GroupText, "");
    EXPECT_EQ(view.DrawnBlock(1).GroupText, "Group 22");
}

TEST_F(LogicDrawingViewTest, AFailedGroupRemarkReadKeepsTheBlocksDrawnAndDrawsNoLine)
{
    CurLogicDeviceType = 1104;
    PlaceBlocks(3);
    LinkInput(3, 1, 5, 1);
    source.FailingGroup = 2;   // logic number 1, block 2

    // Block 2 already has its picture when its group read fails. Drawing stops there, block 3 is
    // not reached, and the link from block 1 to block 3 has no second end to be drawn to.
    EXPECT_FALSE(view.ShowLogicTable(1));
    EXPECT_TRUE(view.DrawnBlock(0).GroupImage && view.DrawnBlock(1).BlockImage);
    EXPECT_EQ(view.DrawnBlock(1).GroupText, "");
    EXPECT_FALSE(view.DrawnBlock(2).BlockImage);
    EXPECT_FALSE(LogicImages[3].IsShown);
    EXPECT_EQ(UsedLines(), 0);
    EXPECT_FALSE(view.LinkPicture(0));
    // The progress gauge must go away on the failing path as well as after a full drawing.
    EXPECT_FALSE(gauge.isVisible());
}

TEST_F(LogicDrawingViewTest, ALinkRunningLeftwardOrUpwardIsDrawnWithAPositiveWidth)
{
    CurLogicDeviceType = 1103;
    PlaceBlocks(2);
    std::swap(LogicImages[1].X, LogicImages[2].X);   // block 2 left of block 1 and above it
    LogicImages[1].Y = 400;
    // Here the link is given at the input alone; block 1 keeps OutputNo 255.
    LinkInput(2, 4, 5, 1);

    ASSERT_TRUE(view.ShowLogicTable(1));
    ASSERT_EQ(UsedLines(), 1);
    const QWidget* picture = view.LinkPicture(0);
    ASSERT_TRUE(picture);
    // From block 1's output (520, 450) back to block 2's input 4 (20, 130).
    EXPECT_EQ(picture->geometry().topLeft(), QPoint(20, 130));
    // The ends are 520 - 20 = 500 apart in x and 450 - 130 = 320 in y. The picture may be larger,
    // but it must cover both.
    EXPECT_GE(picture->width(), 500);
    EXPECT_GE(picture->height(), 320);
    const TLogicLinkLine& line = LogicLinkLines[1];
    // The picture's box is turned to a positive size, while the stored line keeps its direction
    // from feeding to fed block.
    EXPECT_EQ(QLine(line.Left, line.FromY, line.Right, line.ToY), QLine(520, 450, 20, 130));
}

TEST_F(LogicDrawingViewTest, The1107DrawsListedBlocksWithMarkedInputsAndTheirOwnGroups)
{
    CurLogicDeviceType = 1107;
    PlaceBlocks(2);
    // Entry 0 is the count, so blocks 3 and 21 are drawn, not 1 and 2.
    CurPartIndexList = {2, 3, 21};
    LinkInput(21, 1, 1, 3);                      // block 21 fed by block 3
    LogicImages[3].Inputs[2] = {.InputType = 6, .Para4 = 9, .Para5 = 1};
    LogicImages[3].Inputs[3] = {.InputType = 6, .Para4 = 4};
    // Switch 4 is asked after switch 9, so the shared remark still reads "Switch 9" when this read
    // fails.
    source.FailingSwitch = 4;
    // The marks of block n are at index 1 + n, with the lowest bit for input 1.
    LogicInputMarks[1 + 3] = 0b0011;             // block 3: inputs 1 and 2 marked
    LogicGroupRemarks[5983] = "old";

    // A switch that does not answer costs one message but not the drawing. A failed group read, in
    // contrast, makes the result false.
    ASSERT_TRUE(view.ShowLogicTable(300));
    // The switch remarks come first, then block and group in turn. The groups follow the usual
    // rule: 299 * 20 + 3 = 5983 and 299 * 20 + 21 = 6001.
    EXPECT_EQ(source.Asked, QStringList({"switch 9", "switch 4", "block 300/3", "group 5983", "block 300/21",
                                         "group 6001"}));
    EXPECT_EQ(TestMessages().Messages,
              QStringList{GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09117"))});
    const TLogicDrawnBlock& third = view.DrawnBlock(2);
    ASSERT_TRUE(third.BlockImage);
    EXPECT_TRUE(third.BlockImage->toolTip().isEmpty());   // the 1105-1107 write their inputs on the picture
    EXPECT_EQ(third.InputMarked, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_TRUE(third.InputLines[2].endsWith(" Switch 9"));
    EXPECT_FALSE(third.InputLines[3].contains("Switch 9"));   // a switch that did not answer gets no remark
    EXPECT_EQ(third.GroupText, "Group 5983");
    EXPECT_EQ(view.DrawnBlock(20).GroupText, "Group 6001");
    EXPECT_EQ(view.DrawnBlock(20).InputMarked, (std::array<bool, 4>{}));   // no marks kept above block 20
    EXPECT_FALSE(view.DrawnBlock(0).BlockImage);
    EXPECT_TRUE(view.IsLogicLinkDrawn(2, 20, 1));
}

TEST_F(LogicDrawingViewTest, ClearingFreesThePicturesAndForgetsTheLinks)
{
    CurLogicDeviceType = 1102;
    PlaceBlocks(2);
    LogicImages[1].OutputNo = 2;
    LinkInput(2, 1, 5, 1);
    ASSERT_TRUE(view.ShowLogicTable(1));
    ASSERT_EQ(UsedLines(), 1);

    view.ClearLogicDrawing();
    EXPECT_FALSE(view.DrawnBlock(0).BlockImage);
    EXPECT_FALSE(view.LinkPicture(0));
    // No events are processed in between, so the pictures must be destroyed at once. Widgets left
    // to deleteLater would still be found as children.
    EXPECT_TRUE(view.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(std::tuple(LogicImages[1].IsShown, LogicImages[1].OutputNo, LogicImages[1].OutputLink),
              std::tuple(0, 255, -1));
    const TLogicLinkLine& line = LogicLinkLines[1];
    EXPECT_EQ(std::tuple(line.IsUsed, line.FromBlock, line.ToBlock, line.ToInput), std::tuple(0, 255, 255, 255));
}

TEST_F(LogicDrawingViewTest, NothingIsDrawnForAnotherTypeNoBlocksOrLogicNumberZero)
{
    // The types next to either end of 1102 to 1107, an empty block list and logic number 0 are
    // refused before the source is asked for anything. Asked is not cleared between cases, so one
    // early read would fail the later ones too.
    const struct {
        quint16 Type;
        quint8 Count;
        quint16 LogicNo;
    } cases[] = {{1101, 2, 1}, {1108, 2, 1}, {1102, 0, 1}, {1102, 2, 0}};
    for (const auto& c : cases) {
        CurLogicDeviceType = c.Type;
        PlaceBlocks(c.Count);
        EXPECT_FALSE(view.ShowLogicTable(c.LogicNo)) << c.Type;
        EXPECT_TRUE(source.Asked.isEmpty());
        EXPECT_FALSE(view.DrawnBlock(0).BlockImage);
    }
}

TEST_F(LogicDrawingViewTest, ADoubleClickOnABlockAsksForTheGraphicalEditor)
{
    CurLogicDeviceType = 1104;
    PlaceBlocks(2);
    int opened = -1;
    view.SetOpenEditor([&](int position) { opened = position; });
    ASSERT_TRUE(view.ShowLogicTable(1));
    QTest::mouseDClick(view.DrawnBlock(1).BlockImage, Qt::LeftButton);
    // Events are processed before the check, so the request may be posted to the event loop
    // instead of being made within the click.
    QCoreApplication::processEvents();
    // The editor is given the position counted from 0: block 2 is 1.
    EXPECT_EQ(opened, 1);
}

} // namespace

} // namespace test_LogicDrawingView
