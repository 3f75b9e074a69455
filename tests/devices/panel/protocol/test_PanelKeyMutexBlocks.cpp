// The blocks of the mutex, key relation and wireless mutex writes: bytes by key number (the stored values of the
// keys not on the page kept), the lengths by model, and a page key the block has no byte for refused.
#include "devices/panel/protocol/zanPanelKeyMutexBlocks.h"

#include <gtest/gtest.h>

namespace test_PanelKeyMutexBlocks {

namespace {

// Calls the block builders with stored values, page values and a panel type or key count, and
// compares the whole block they return. A result holds either the bytes or, in OutsideKey, the
// page key that has no place in them. Bytes spells out a short block, while With changes single
// positions of a base block, so the bytes a case does not name are checked too.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

// The block is taken by value, so a shared base such as none stays blank for the next case.
QByteArray With(QByteArray bytes, std::initializer_list<std::pair<int, int>> at)
{
    for (const auto& [index, value] : at)
        bytes[index] = char(value);
    return bytes;
}

TEST(PanelKeyMutexBlocks, MutexFlagsAreLaidByKeyOverTheStoredFlags)
{
    // Page 2 of four keys: key 2 of the page is the panel's key 6; key 3 keeps its stored flag, a stored 2 goes as 0.
    const TKeyBlock flags = BuildMutexFlags(249, {{3, 1}, {4, 2}, {6, 0}, {20, 1}}, {{5, 0}, {6, 1}, {7, 0}, {8, 0}});
    ASSERT_TRUE(flags.IsValid());
    EXPECT_EQ(flags.Bytes, With(QByteArray(16, '\0'), {{2, 1}, {5, 1}}));
    EXPECT_EQ(BuildMutexFlags(64, {{1, 1}}, {{6, 1}}).Bytes, Bytes({1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(BuildMutexFlags(64, {}, {{7, 1}}).OutsideKey, 7) << "type 64 keeps six flags";
    // The key number alone decides: 17 is refused even though its flag is 0.
    EXPECT_EQ(BuildMutexFlags(172, {}, {{17, 0}}).OutsideKey, 17);
    EXPECT_TRUE(BuildMutexFlags(172, {}, {{17, 0}}).Bytes.isEmpty());
}

TEST(PanelKeyMutexBlocks, RelationBlockHoldsTheModesThenTheRelationsByKey)
{
    std::map<int, quint8> modes;
    for (int key = 1; key <= 16; ++key)
        modes[key] = 1;
    modes[5] = 4;
    modes[7] = 5;
    // For key 7 the page's 1 wins over the stored 0, and the stored relation of key 30 has no byte
    // among 16 keys and is left out.
    const TKeyBlock block = BuildKeyRelationBlock(16, modes, {{2, 3}, {7, 0}, {30, 9}}, {{7, 1}});
    ASSERT_TRUE(block.IsValid());
    QByteArray expected(32, '\0');
    for (int key = 1; key <= 16; ++key)
        expected[key - 1] = 1;
    expected[4] = 4;
    expected[6] = 5;
    expected[16 + 1] = 3;   // key 2's stored relation
    expected[16 + 6] = 1;   // byte 22
    EXPECT_EQ(block.Bytes, expected);
    EXPECT_EQ(BuildKeyRelationBlock(8, {{1, 4}, {2, 5}}, {}, {{2, 0}}).Bytes.size(), 16);
    EXPECT_EQ(BuildKeyRelationBlock(8, {}, {}, {{9, 1}}).OutsideKey, 9);
}

TEST(PanelKeyMutexBlocks, WirelessGroupsCountTheGroupsInUseAndKeepTheOtherPage)
{
    struct TCase {
        const char* Name;
        std::map<int, quint8> Stored;
        std::vector<TPageKeyValue> Page;
        int PageNo;
        QByteArray Expected;
    };
    // Byte 0 counts the groups in use, bytes 1 to 16 hold the group of each key and byte 17 takes
    // the last argument of the call, 2 in these cases.
    const QByteArray none(18, '\0');
    // Page 2 adds 4 to its groups, so its group 2 is sent as 6. The count is of different groups,
    // not keys: 1, 2 and 6 in the second case give 3.
    const std::vector<TCase> cases = {
        {"keys 3 and 5 alone in group 1", {}, {{3, 1}, {5, 1}, {4, 0}}, 1,
         With(none, {{0, 1}, {3, 1}, {5, 1}, {17, 2}})},
        {"groups 1 and 2 on page 1, a stored 6 on page 2", {{10, 6}, {11, 6}, {1, 3}},
         {{1, 1}, {2, 1}, {3, 2}, {4, 2}}, 1,
         With(none, {{0, 3}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {10, 6}, {11, 6}, {17, 2}})},
        {"page 2 stores its groups from 5", {{1, 1}, {2, 1}}, {{9, 2}, {10, 2}, {11, 0}}, 2,
         With(none, {{0, 2}, {1, 1}, {2, 1}, {9, 6}, {10, 6}, {17, 2}})},
        {"a cleared page sends zeros and keeps the other page", {{1, 1}, {2, 1}, {9, 5}, {10, 5}},
         {{1, 0}, {2, 0}, {3, 0}}, 1, With(none, {{0, 1}, {9, 5}, {10, 5}, {17, 2}})},
        {"a stored group above 8 is none", {{4, 9}}, {}, 1, With(none, {{17, 2}})},
    };
    for (const TCase& c : cases) {
        const TKeyBlock block = BuildWirelessMutexBlock(c.Stored, c.Page, c.PageNo, 2);
        EXPECT_TRUE(block.IsValid()) << c.Name;
        EXPECT_EQ(block.Bytes.toHex(' ').toStdString(), c.Expected.toHex(' ').toStdString()) << c.Name;
    }
    EXPECT_EQ(BuildWirelessMutexBlock({}, {{17, 1}}, 2, 0).OutsideKey, 17);
}

TEST(PanelKeyMutexBlocks, AStoredGroupIsShownOnItsOwnPageOnly)
{
    // Page 1 shows stored groups 1 to 4 as they are and page 2 shows 5 to 8 less 4, so 6 appears
    // as 2.
    const std::vector<std::tuple<quint8, int, quint8>> cases = {
        {0, 1, 0}, {3, 1, 3}, {4, 1, 4}, {5, 1, 0}, {6, 2, 2}, {8, 2, 4}, {4, 2, 0}, {9, 2, 0}};
    for (const auto& [stored, page, shown] : cases)
        EXPECT_EQ(WirelessGroupOnPage(stored, page), shown) << int(stored) << " on page " << page;
}

} // namespace

} // namespace test_PanelKeyMutexBlocks
