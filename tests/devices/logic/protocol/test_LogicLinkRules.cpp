// Which link lines the logic drawing shows between blocks for each model, and where they run.

#include "devices/logic/pages/zanLogicLinkRules.h"

#include <gtest/gtest.h>

namespace test_LogicLinkRules {

namespace {

// Blocks 1-`shown` drawn, everything else empty.
TLogicImages ShownBlocks(int shown)
{
    TLogicImages blocks;
    for (int n = 1; n <= shown; ++n)
        blocks[std::size_t(n)].IsShown = 1;
    for (TLogicImageFor1102& block : blocks)
        block.OutputNo = 255;
    return blocks;
}

void LinkInput(TLogicImages& blocks, int block, int input, quint8 kind, quint8 fromBlock)
{
    blocks[std::size_t(block)].Inputs[std::size_t(input)].InputType = kind;
    blocks[std::size_t(block)].Inputs[std::size_t(input)].Para2 = fromBlock;
}

TEST(LogicLinkRules, The1102LinksAnOutputAndTheInputThatNamesItBackOnce)
{
    TLogicImages blocks = ShownBlocks(3);
    blocks[1].OutputNo = 3;
    LinkInput(blocks, 3, 2, 5, 1);
    LinkInput(blocks, 3, 4, 5, 2);   // block 2's output names no block: no link
    const std::vector<TLogicLink> links = FindLogicLinks(1102, 3, blocks);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0], (TLogicLink{0, 2, 2}));

    const QRect from(10, 100, 200, 100), to(400, 100, 200, 100);
    const QLine line = LogicLinkLine(from, to, links[0].ToInput);
    EXPECT_EQ(line, QLine(QPoint(210, 150), QPoint(400, 140)));
}

TEST(LogicLinkRules, EachModelLinksOnlyByItsOwnKindAndToDrawnBlocks)
{
    const struct {
        quint16 Type;
        quint8 Kind;
        quint8 From;
        std::size_t Links;
    } cases[]{
        {1102, 5, 1, 0},   // the 1102 needs the output to name the block too
        {1103, 5, 1, 1}, {1104, 5, 1, 1}, {1104, 1, 1, 0},
        {1105, 1, 1, 1}, {1107, 1, 1, 1}, {1106, 5, 1, 0},
        {1104, 5, 2, 0},   // an input naming its own block
        {1104, 5, 3, 0},   // a block not drawn
        {1104, 5, 25, 0},  // no such block
        {1101, 5, 1, 0},   // a model without a drawing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Type << " kind " << int(c.Kind) << " from " << int(c.From));
        TLogicImages blocks = ShownBlocks(2);
        LinkInput(blocks, 2, 3, c.Kind, c.From);
        const std::vector<TLogicLink> links = FindLogicLinks(c.Type, 2, blocks);
        ASSERT_EQ(links.size(), c.Links);
        if (c.Links) {
            EXPECT_EQ(links[0], (TLogicLink{0, 1, 3}));
        }
    }
}

TEST(LogicLinkRules, The1105To1107LinkBlocksKeptAboveTheirCount)
{
    // Two blocks in use, numbered 3 and 7 by the block list: records 3 and 7 are the drawn ones.
    TLogicImages blocks = ShownBlocks(0);
    blocks[3].IsShown = blocks[7].IsShown = 1;
    LinkInput(blocks, 7, 1, 1, 3);
    LinkInput(blocks, 5, 1, 1, 3);   // an undrawn block's input is no link
    const std::vector<TLogicLink> links = FindLogicLinks(1106, 2, blocks);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0], (TLogicLink{2, 6, 1}));
}

TEST(LogicLinkRules, NoMoreThanTwentyFourLinesAreFound)
{
    TLogicImages blocks = ShownBlocks(24);
    for (int block = 2; block <= 24; ++block)
        for (int input = 1; input <= 4; ++input)
            LinkInput(blocks, block, input, 1, quint8(input));
    const std::vector<TLogicLink> links = FindLogicLinks(1106, 24, blocks);
    EXPECT_EQ(links.size(), 24u);
}

TEST(LogicLinkRules, ALineRunsInEveryDirectionWithAPositiveWidth)
{
    const QRect right(500, 300, 200, 100);
    const QRect left(10, 50, 200, 100);
    // Leftward and upward, leftward and downward, level.
    for (const auto& [from, to, input] : {std::tuple(right, left, 1), std::tuple(left, QRect(0, 400, 200, 100), 4),
                                          std::tuple(QRect(0, 0, 200, 100), QRect(300, 10, 200, 100), 2)}) {
        const QRect bounds = LogicLinkBounds(LogicLinkLine(from, to, input));
        EXPECT_GT(bounds.width(), 0);
        EXPECT_GE(bounds.height(), 4);
        const QLine line = LogicLinkLine(from, to, input);
        EXPECT_TRUE(bounds.contains(line.p1()) && bounds.contains(line.p2()));
    }
}

TEST(LogicLinkRules, AKeptLineIsKnownAsDrawnAndThe1102KeepsBothEnds)
{
    for (const quint16 type : {1102, 1104}) {
        SCOPED_TRACE(type);
        TLogicImages blocks = ShownBlocks(3);
        TLogicLinkLines lines;
        const TLogicLink link{2, 0, 4};
        EXPECT_FALSE(IsLogicLinkDrawn(lines, link));
        KeepLogicLink(5, link, QLine(10, 20, 30, 40), type, lines, blocks);
        EXPECT_TRUE(IsLogicLinkDrawn(lines, link));
        EXPECT_FALSE(IsLogicLinkDrawn(lines, TLogicLink{2, 0, 3}));
        EXPECT_EQ(lines[6].Left, 10);
        EXPECT_EQ(lines[6].ToY, 40);
        EXPECT_EQ(blocks[1].Inputs[4].InputLink, 5);
        EXPECT_EQ(blocks[3].OutputNo, type == 1102 ? 1 : 255);
        EXPECT_EQ(blocks[1].Inputs[4].Para2, type == 1102 ? 3 : 0);
    }
}

} // namespace

} // namespace test_LogicLinkRules
