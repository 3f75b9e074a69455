// The key state block: its length by type, where a page's keys lie in it, and the block a save writes.

#include "devices/panel/protocol/zanPanelStateBlock.h"

#include <gtest/gtest.h>

namespace test_PanelStateBlock {

namespace {

TEST(PanelStateBlock, LengthAndPagePlaces)
{
    struct TCase {
        quint16 Type;
        int KeysPerPage;
        int Length;
        int Page;
        bool PageFits;
    };
    const TCase cases[] = {
        {84, 4, 16, 2, true},      // page 2 at bytes 4..7
        {84, 4, 16, 4, true},      // page 4 at bytes 12..15, the last the block has
        {84, 4, 16, 5, false},
        {604, 16, 16, 1, true},
        {604, 16, 16, 2, false},   // bytes 4..19
        {249, 4, 4, 1, true},
        {249, 4, 4, 2, false},     // a block of one page's keys has no second page
        {64, 6, 6, 1, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.Type << " page " << c.Page);
        EXPECT_EQ(StateBlockLength(c.Type, c.KeysPerPage), c.Length);
        EXPECT_EQ(IsPageInStateBlock(c.Page, c.KeysPerPage, c.Length), c.PageFits);
    }
    EXPECT_EQ(StateByteIndex(1, 1), 0);
    EXPECT_EQ(StateByteIndex(2, 1), 4);
    EXPECT_EQ(StateByteIndex(2, 4), 7);
}

TEST(PanelStateBlock, SaveChangesOnlyTheEditedKeysOfThePage)
{
    const QStringList choices{QStringLiteral("Not used"), QStringLiteral("Used")};
    QByteArray read(16, '\0');
    for (int i = 0; i < read.size(); ++i)
        read[i] = char(i % 2);
    read[6] = char(9);   // a state the list does not name
    // Page 2: key 2 edited to "Not used", key 4 named outside the list, keys 1 and 3 not edited.
    const std::optional<QByteArray> block =
        BuildStateBlock(read, 2, {QString(), QStringLiteral("Not used"), QString(), QStringLiteral("Odd")}, choices);
    ASSERT_TRUE(block.has_value());
    QByteArray expected = read;
    expected[5] = 0;
    expected[7] = 2;   // the number of list items
    EXPECT_EQ(*block, expected);

    EXPECT_FALSE(BuildStateBlock(QByteArray(4, '\0'), 2, {QStringLiteral("Used")}, choices).has_value());
}

} // namespace

} // namespace test_PanelStateBlock
