/*
 * Covers the helpers behind pairs of "available" and "chosen" lists. The values live in fixed-size
 * arrays in which 0 means an empty slot, and a list box shows the non-zero ones. Moving a
 * selection translates the selected rows back into array entries, so the box must have been filled
 * from the array as it still stands.
 */
#include "tests/support/TestEnvironment.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanSelection.h"

#include <QListWidget>
#include <array>

namespace test_Selection {

namespace {

class Selection : public TLanguageTest {};

TEST_F(Selection, FillListBoxNumbersTheNonZeroEntries)
{
    QListWidget list;
    list.addItem("old");
    const std::array<quint8, 4> bytes{0, 7, 0, 9};
    // The old entry is cleared, and the numbers count the shown entries rather than array
    // positions: 7 at index 1 becomes "1", 9 at index 3 becomes "2".
    FillListBoxFromBytes(&list, bytes);
    const QString holiday = GetLanguageText("frmBackData", "00029");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), "1:" + holiday + ":7");
    EXPECT_EQ(list.item(1)->text(), "2:" + holiday + ":9");

    const std::array<quint16, 3> words{1000, 0, 0};
    FillListBoxFromWords(&list, words);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), "1:" + GetLanguageText("frmBackData", "00018") + ":1000");
}

TEST_F(Selection, CompactSortAndDeduplicate)
{
    std::array<quint16, 4> words{0, 5, 0, 3};
    CompactWords(words);
    EXPECT_EQ(words, (std::array<quint16, 4>{5, 3, 0, 0}));
    SortWordsAsc(words);
    EXPECT_EQ(words, (std::array<quint16, 4>{0, 0, 3, 5}));
    // Ascending order puts the zeros first, so compacting again brings the values to the front.
    CompactWords(words);
    EXPECT_EQ(words, (std::array<quint16, 4>{3, 5, 0, 0}));

    std::array<quint16, 6> repeated{4, 0, 4, 2, 4, 2};
    RemoveDuplicateWords(repeated);
    // The first occurrence of each value stays in its order, so 4 remains before 2, and the freed
    // slots become 0.
    EXPECT_EQ(repeated, (std::array<quint16, 6>{4, 2, 0, 0, 0, 0}));
    EXPECT_EQ(CountNonZeroWords(repeated), 2);
    EXPECT_TRUE(ContainsWord(2, repeated));
    EXPECT_FALSE(ContainsWord(3, repeated));

    std::array<quint8, 3> bytes{9, 0, 1};
    EXPECT_TRUE(HasByteOne(bytes));
    EXPECT_FALSE(HasByteOne(std::span<const quint8>()));
    SortBytesAsc(bytes);
    CompactBytes(bytes);
    EXPECT_EQ(bytes, (std::array<quint8, 3>{1, 9, 0}));
    ZeroBytes(std::span(bytes).first(1));
    EXPECT_EQ(bytes, (std::array<quint8, 3>{0, 9, 0}));
}

TEST_F(Selection, MoveSelectedEntriesBetweenLists)
{
    std::array<quint16, 4> available{3, 5, 8, 0};
    std::array<quint16, 3> chosen{7, 0, 0};
    QListWidget list;
    FillListBoxFromWords(&list, available);
    // In the default single selection, selecting the second row would deselect the first.
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.item(0)->setSelected(true);
    list.item(2)->setSelected(true);

    MoveSelectedWords(available, chosen, &list);
    EXPECT_EQ(available, (std::array<quint16, 4>{5, 0, 0, 0}));
    // Rows 0 and 2 stand for 3 and 8; the target ends up sorted with 7 between them.
    EXPECT_EQ(chosen, (std::array<quint16, 3>{3, 7, 8}));
}

TEST_F(Selection, MoveIntoAFullTargetLosesNothing)
{
    std::array<quint8, 3> available{4, 6, 0};
    std::array<quint8, 2> chosen{1, 0};
    QListWidget list;
    FillListBoxFromBytes(&list, available);
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.item(0)->setSelected(true);
    list.item(1)->setSelected(true);

    MoveSelectedBytes(available, chosen, &list);
    // One slot is free, so 4 moves and 6 stays behind, shifted to the front of the source.
    EXPECT_EQ(chosen, (std::array<quint8, 2>{1, 4}));
    EXPECT_EQ(available, (std::array<quint8, 3>{6, 0, 0}));
}

} // namespace

} // namespace test_Selection
