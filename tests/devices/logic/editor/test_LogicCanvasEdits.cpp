// The graphical editor's edits on the records of a logic number: blocks added up to the model's capacity, the
// block list of the 1105-1107 kept ascending, a dragged block kept on the canvas, link lines placed in every
// direction, and a block deleted as each model keeps its blocks.

#include "devices/logic/pages/zanLogicCanvasEdits.h"

#include <gtest/gtest.h>

namespace test_LogicCanvasEdits {

namespace {

// Positions passed to the functions under test count from 0, while the records themselves count
// from 1: position 0 is blocks[1]. Numbers stored inside the records, such as Para2, count from 1
// as well.
class LogicCanvasEditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 255 in OutputNo and -1 in OutputLink mean that a block feeds nothing, so a test starts
        // without links.
        for (int b = 1; b <= LogicBlockCount; ++b) {
            blocks[std::size_t(b)].OutputNo = 255;
            blocks[std::size_t(b)].OutputLink = -1;
        }
        FreeLogicLinkLines(lines);
    }
    int Add(quint16 type, QPoint at = {10, 40})
    {
        // A refused block comes back without a value. It is turned into -1, which cannot be
        // mistaken for a position.
        return AddLogicBlock(type, at, 1, QStringLiteral("AND.bmp"), blocks, partList).value_or(-1);
    }
    TLogicImageFor1102& Block(int b) { return blocks[std::size_t(b + 1)]; }

    TLogicImages blocks;
    TLogicLinkLines lines;
    TLogicPartIndexList partList{};
};

TEST_F(LogicCanvasEditsTest, BlocksAreAddedUpToTheModelsCapacity)
{
    for (const auto& [type, capacity] : {std::pair(quint16(1102), 24), std::pair(quint16(1106), 20)}) {
        SetUp();
        // The second model must not find the blocks of the first, so records and list are emptied
        // again. This also drops the 255 and -1 that SetUp has just written.
        blocks = {};
        partList = {};
        for (int i = 0; i < capacity; ++i)
            ASSERT_EQ(Add(type), i) << type;
        EXPECT_EQ(Add(type), -1) << type << ": no room for one more";
        EXPECT_EQ(ShownLogicBlocks(blocks), capacity);
    }
    const int b = 0;
    // The records were emptied after SetUp, so these values do not come from its loop. The
    // relation 1 is the one that Add passes.
    EXPECT_EQ(std::tuple(Block(b).OutputNo, Block(b).OutputLink, Block(b).Relation), std::tuple(255, -1, 1));
}

TEST_F(LogicCanvasEditsTest, ABlockDroppedOutsideIsClampedAndTheListStaysAscending)
{
    ASSERT_EQ(Add(1106, {-30, -5}), 0);
    // X and Y are unsigned 16-bit fields: without the clamp, -30 would be stored as 65506.
    EXPECT_EQ(std::pair(Block(0).X, Block(0).Y), std::pair(quint16(0), quint16(0)));
    ASSERT_EQ(Add(1106), 1);
    ASSERT_EQ(Add(1106), 2);
    EXPECT_EQ(DeleteLogicBlock(1, 1106, blocks, lines, partList), 2);
    // Entry 0 is the count, followed by the block numbers. Block 3 keeps its number, so a gap
    // stays at 2.
    EXPECT_EQ(std::vector<int>(partList.begin(), partList.begin() + 4), (std::vector<int>{2, 1, 3, 0}));
    EXPECT_EQ(Add(1106), 1) << "the lowest free block";
    // Block 2 is taken again and goes between 1 and 3, not to the end of the list.
    EXPECT_EQ(std::vector<int>(partList.begin(), partList.begin() + 4), (std::vector<int>{3, 1, 2, 3}));
}

TEST_F(LogicCanvasEditsTest, ADraggedBlockStaysOnTheCanvas)
{
    const QSize canvas(1000, 600);
    // On this canvas of 1000 by 600, x is held between 0 and 800 and y between 22 and 480. The
    // last case lies inside and passes unchanged.
    const std::pair<QPoint, QPoint> cases[] = {
        {{50, 5}, {50, 22}}, {{950, 100}, {800, 100}}, {{-10, 700}, {0, 480}}, {{300, 300}, {300, 300}}};
    for (const auto& [wanted, kept] : cases)
        EXPECT_EQ(ClampLogicBlockDrag(wanted, canvas), kept) << wanted.x() << "," << wanted.y();
}

TEST_F(LogicCanvasEditsTest, LinkLinesArePlacedInEveryDirection)
{
    // The area is the box around the line, at least 4 pixels thick. A vertical line at x 300 gets
    // 298 to be centred, and a drop of 2 pixels is raised to a height of 4. Up or Down follows the
    // change in y.
    const struct {
        QLine Line;
        TLogicLinePicture Picture;
        QRect Area;
    } cases[] = {
        {{300, 90, 300, 200}, TLogicLinePicture::Vertical, {298, 90, 4, 110}},
        {{300, 90, 400, 90}, TLogicLinePicture::Level, {300, 90, 100, 4}},
        {{300, 90, 400, 92}, TLogicLinePicture::Down, {300, 90, 100, 4}},
        {{300, 190, 400, 60}, TLogicLinePicture::Up, {300, 60, 100, 130}},
        {{300, 90, 100, 160}, TLogicLinePicture::Down, {100, 90, 200, 70}},   // leftward: a positive width
    };
    for (const auto& c : cases) {
        const TLogicLinePlace place = PlaceLogicLinkLine(c.Line);
        EXPECT_EQ(place.Picture, c.Picture) << c.Line.x1() << "->" << c.Line.x2();
        EXPECT_EQ(place.Area, c.Area) << c.Line.x1() << "->" << c.Line.x2();
    }
}

TEST_F(LogicCanvasEditsTest, Deleting1104BlockTwoOfFourMovesTheLaterBlocksDown)
{
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(Add(1104, {i * 250, 40}), i);
        // Different values per block show later which record was moved where.
        Block(i).DelayTime = 10 * (i + 1);
        Block(i).Group1 = quint16(100 + i);
    }
    // Block 4 feeds block 1's input 2, block 2 feeds block 3's input 1.
    Block(0).Inputs[2].InputType = 5;
    Block(2).Inputs[1].InputType = 5;
    // After the first argument come the feeding block, the input and the fed block.
    // LogicLinkLineExists takes the fed block before the input.
    CreateLogicLinkLine(0, 3, 2, 0, 1104, blocks, lines);
    CreateLogicLinkLine(1, 1, 1, 2, 1104, blocks, lines);

    EXPECT_EQ(DeleteLogicBlock(1, 1104, blocks, lines, partList), 3);
    // Old blocks 3 and 4 now stand at positions 1 and 2 with their own values, and the record at
    // position 3 is cleared.
    EXPECT_EQ(std::tuple(Block(1).DelayTime, Block(1).Group1, Block(2).DelayTime, Block(2).Group1),
              std::tuple(30, 102, 40, 103));
    EXPECT_EQ(std::tuple(Block(3).IsShown, Block(3).DelayTime), std::tuple(0, 0));
    EXPECT_EQ(Block(0).Inputs[2].Para2, 3) << "the link from old block 4 now comes from block 3";
    EXPECT_EQ(Block(1).Inputs[1].Para2, 255) << "the link from the deleted block is gone";
    EXPECT_TRUE(LogicLinkLineExists(lines, 2, 0, 2));
    EXPECT_FALSE(LogicLinkLineExists(lines, 1, 2, 1));
    // The first record carries the block count in PartList[0].
    EXPECT_EQ(Block(0).PartList[0], 3);
}

TEST_F(LogicCanvasEditsTest, Deleting1102BlockFreesBothEndsOfItsLinks)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Add(1102, {i * 250, 40}), i);
    CreateLogicLinkLine(0, 0, 2, 2, 1102, blocks, lines);   // block 1 feeds block 3 input 2
    CreateLogicLinkLine(1, 2, 1, 1, 1102, blocks, lines);   // block 3 feeds block 2 input 1
    // The 1102 keeps a link at both ends: the feeder names block 3 in OutputNo, and the input
    // names block 1 in Para2 with type 5.
    ASSERT_EQ(std::tuple(Block(0).OutputNo, Block(2).Inputs[2].InputType, Block(2).Inputs[2].Para2),
              std::tuple(3, 5, 1));
    EXPECT_EQ(CountFreeInputs(Block(2)), 3);

    EXPECT_EQ(DeleteLogicBlock(0, 1102, blocks, lines, partList), 2);
    // Nothing moves down here, unlike on the 1104: block 3 is still at position 2 after block 1 is
    // gone.
    EXPECT_EQ(Block(2).Inputs[2].InputType, 0) << "the input it fed is free again";
    EXPECT_FALSE(LogicLinkLineExists(lines, 0, 2, 2));

    EXPECT_EQ(DeleteLogicBlock(1, 1102, blocks, lines, partList), 1);
    EXPECT_EQ(Block(2).OutputNo, 255) << "the block that fed it feeds nothing";
    EXPECT_FALSE(LogicLinkLineExists(lines, 2, 1, 1));
}

} // namespace

} // namespace test_LogicCanvasEdits
