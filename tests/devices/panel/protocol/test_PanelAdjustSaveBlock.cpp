// The adjust-save settings of a panel's keys: block lengths and places by model, the nibbles a row shows and the
// byte it writes, and the blocks a save sends (a value the lists do not name is written back as the panel had it).

#include "devices/panel/protocol/zanPanelAdjustSaveBlock.h"

#include <gtest/gtest.h>

namespace test_PanelAdjustSaveBlock {

namespace {

TEST(PanelAdjustSaveBlock, LengthsAndPlacesByModel)
{
    struct TCase {
        quint16 Type;
        int KeysPerPage;
        int AdjustSave;
        int State;
        int Page;
        int Key;
        int Index;
        bool PageFits;
    };
    const TCase cases[] = {
        {84, 4, 16, 16, 3, 2, 9, true},     // page 3 key 2 at byte 9 of both blocks
        {84, 4, 16, 16, 5, 1, 16, false},
        {79, 8, 16, 16, 1, 8, 7, true},
        {604, 16, 16, 16, 2, 1, 4, false},  // page 2's keys would run to byte 19
        {59, 8, 17, 0, 2, 1, 8, true},      // eight keys a page, no state block
        {59, 8, 17, 0, 3, 1, 16, false},
        {286, 8, 8, 0, 1, 3, 2, true},      // adjust-save only
        {172, 8, 8, 8, 1, 8, 7, true},
        {172, 8, 8, 8, 2, 1, 4, false},     // a block of one page's keys has no second page
        {172, 0, 0, 0, 1, 1, 0, false},     // a model without keys has nothing to show
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.Type << " page " << c.Page << " key " << c.Key);
        const TAdjustSaveLengths lengths = AdjustSaveBlockLengths(c.Type, c.KeysPerPage);
        EXPECT_EQ(lengths.AdjustSave, c.AdjustSave);
        EXPECT_EQ(lengths.State, c.State);
        EXPECT_EQ(AdjustSaveByteIndex(c.Type, c.Page, c.Key), c.Index);
        EXPECT_EQ(IsPageInAdjustSaveBlocks(c.Type, c.Page, c.KeysPerPage), c.PageFits);
    }
}

TEST(PanelAdjustSaveBlock, NibblesShownAndWrittenByModel)
{
    struct TCase {
        quint16 Type;
        quint8 Read;
        int Code;
        int Enable;
        quint8 WrittenBack;   // the row written as shown
    };
    const TCase cases[] = {
        {79, 0x35, 1, 1, 0x11},   // the lists know 0 and 1: any other code shows and writes as 1
        {79, 0x10, 0, 1, 0x10},
        {59, 0x35, 5, 3, 0x35},   // the wireless panel shows its nibbles as they are
        {172, 0x02, 1, 0, 0x01},  // no enable nibble outside the full-setting models
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.Type << " byte " << int(c.Read));
        const TAdjustSaveKey shown = ShownAdjustSaveKey(c.Type, c.Read, 7);
        EXPECT_EQ(shown.Code, c.Code);
        EXPECT_EQ(shown.Enable, c.Enable);
        EXPECT_EQ(shown.Use, 7);
        EXPECT_EQ(AdjustSaveByte(c.Type, shown.Code, shown.Enable), c.WrittenBack);
    }
    EXPECT_EQ(AdjustSaveByte(84, 3, 1), 0x13) << "enable in the high nibble, code in the low";
    EXPECT_EQ(AdjustSaveByte(172, 2, 1), 0x02) << "outside the full-setting models the plain code";
    EXPECT_TRUE(ShowsAdjustSaveUse(79));
    EXPECT_FALSE(ShowsAdjustSaveUse(59));
    EXPECT_FALSE(ShowsAdjustSaveUse(286));
    EXPECT_FALSE(ShowsAdjustSaveUse(172));
}

TEST(PanelAdjustSaveBlock, SaveReplacesOnlyThePageKeepingWhatTheListsDoNotName)
{
    TAdjustSaveBlocks read{QByteArray(16, char(0x21)), QByteArray(16, char(1))};
    // Page 3 of a 16-byte model: key 1 set to code 0 enabled with use 0; key 2's code unnamed, its use unnamed.
    const std::optional<TAdjustSaveBlocks> blocks =
        BuildAdjustSaveBlocks(84, 3, read, {{0, 1, 0}, {std::nullopt, 0, std::nullopt}});
    ASSERT_TRUE(blocks.has_value());
    TAdjustSaveBlocks expected = read;
    expected.AdjustSave[8] = char(0x10);
    expected.State[8] = 0;
    expected.AdjustSave[9] = char(0x01);   // the code as read, the enable as chosen
    EXPECT_EQ(blocks->AdjustSave, expected.AdjustSave);
    EXPECT_EQ(blocks->State, expected.State);

    // Outside the full-setting models a code the list does not name keeps the whole byte; the state still goes.
    const std::optional<TAdjustSaveBlocks> plain =
        BuildAdjustSaveBlocks(172, 1, {QByteArray::fromHex("0500"), QByteArray::fromHex("0101")},
                              {{std::nullopt, 0, 0}, {1, 0, 1}});
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->AdjustSave, QByteArray::fromHex("0501"));
    EXPECT_EQ(plain->State, QByteArray::fromHex("0001"));

    // The wireless panel: page 2 key 1 at byte 8 of the 17, no state block.
    const std::optional<TAdjustSaveBlocks> wireless =
        BuildAdjustSaveBlocks(59, 2, {QByteArray(17, '\0'), QByteArray()}, {{1, 1, 1}});
    ASSERT_TRUE(wireless.has_value());
    QByteArray wirelessExpected(17, '\0');
    wirelessExpected[8] = char(0x11);
    EXPECT_EQ(wireless->AdjustSave, wirelessExpected);
    EXPECT_TRUE(wireless->State.isEmpty());

    // A key beyond either block: nothing to write.
    EXPECT_FALSE(BuildAdjustSaveBlocks(172, 2, {QByteArray(4, '\0'), QByteArray(4, '\0')}, {{0, 0, 0}}));
    EXPECT_FALSE(
        BuildAdjustSaveBlocks(84, 1, {QByteArray(16, '\0'), QByteArray(2, '\0')}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
}

} // namespace

} // namespace test_PanelAdjustSaveBlock
