// The converter window's lists from the project's code tables, their text and ID lookups, and the resets that make
// the next read ask the converter again.
#include "tests/devices/converter/protocol/ConverterSimTestSupport.h"
#include "devices/converter/cbus/zanConverterLists.h"
#include "devices/converter/cbus/zanConverterResets.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/state/zanLanguageState.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace test_ConverterCommandModel {

namespace {

using namespace converter_sim;

// Checks how the converter window's lists and read flags behave between loading, lookup and reset.
// The list tests load from the code tables, compare the result with row counts that this helper
// fetches through the database layer, then look texts and IDs up under two languages. The reset
// tests mark the shared global tables as read, run one reset and condense what is left into short
// flag strings. The last test joins both sides: a reader loop skips flagged commands, so clearing
// the flags makes it send its requests again.
int Count(const QString& sql)
{
    QString out;
    GetSearchResultFrmDB(sql, QStringLiteral("v"), QString(), out);
    // An empty or non-numeric result converts to 0, so a query that finds nothing counts as no
    // rows.
    return out.toInt();
}

class ConverterListsTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        // The lists and tables are globals that outlive a test, so they are emptied here before
        // each one. ObjectTypes gets its own clear, and a list filled by an earlier test cannot
        // satisfy a size check.
        ZAN_CONVERTER_STATE(ZAN_RESET_PUBLIC_VARIANT)
        ObjectTypes.clear();
    }
};

TEST_F(ConverterListsTest, TheListsComeFromTheCodeTablesInCodeOrder)
{
    LoadConverterLists();
    ASSERT_EQ(SumSungAttributes.size(), 3u);
    EXPECT_EQ(SumSungAttributes[2].ID, 2);
    QList<int> modes;
    for (const TSumSungMode& mode : SumSungModes)
        modes << mode.ID;
    EXPECT_FALSE(modes.contains(6)) << "the momentary mode is no Samsung command's";
    EXPECT_EQ(modes.first(), 0);
    EXPECT_TRUE(std::is_sorted(modes.begin(), modes.end()));
    // The size is compared with the table's own rows apart from ID 6, so a list that lost a
    // further mode fails even though it is sorted and lacks 6.
    EXPECT_EQ(modes.size(), Count(QStringLiteral("select count(*) as v from defKeyMode where ID<>6")));
    EXPECT_EQ(int(ObjectTypes.size()), Count(QStringLiteral("select count(*) as v from defKeyFunType")));
    LanguageType = 1;
    EXPECT_EQ(GetObjectTypeName(88), QStringLiteral("Universal switch")) << "the object types by KeyFunType";

    // A table that gives no row leaves its list as it was.
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from defSumSungAttribute")));
    // The second load finds the attribute table empty and must leave the three entries of the
    // first load in place.
    LoadConverterLists();
    EXPECT_EQ(SumSungAttributes.size(), 3u);
}

TEST_F(ConverterListsTest, TextsAndIDsAreLookedUpInTheActiveLanguage)
{
    LoadConverterLists();
    LanguageType = 1;
    EXPECT_EQ(GetSumSungAttributeText(1), QStringLiteral("Release"));
    EXPECT_EQ(GetSumSungAttributeText(9), QString()) << "no such attribute";
    EXPECT_EQ(GetSumSungModeText(2), QStringLiteral("Single on"));
    // Unknown IDs differ by list: an attribute gives an empty text, while a mode falls back to the
    // entry with ID 0. Mode 6 takes this path because loading leaves it out.
    EXPECT_EQ(GetSumSungModeText(6), QStringLiteral("Invalid")) << "no such mode: the first one's";
    EXPECT_EQ(GetSumSungAttributeID(QStringLiteral("Hold")), 2);
    EXPECT_EQ(GetSumSungModeID(QStringLiteral("Single off")), 3);
    // A text that is not found gives 0, which is also the ID of a listed mode, so callers cannot
    // tell the two apart by the result.
    EXPECT_EQ(GetSumSungModeID(QStringLiteral("单次关")), 0) << "not a text of the active language";
    LanguageType = 0;
    // The same text now gives 3 without another load, because only LanguageType was switched.
    EXPECT_EQ(GetSumSungModeID(QStringLiteral("单次关")), 3);
    EXPECT_EQ(GetSumSungAttributeText(0), QStringLiteral("按下"));
}

// Marks every item of every table read, with a remark, a string and a parameter that the resets must keep.
void MarkEverythingRead()
{
    // The parameter is generic because the bus objects and the RS232 strings are different types
    // that share the IsHadUpdated member.
    const auto markObjects = [](auto& objects) {
        for (auto& object : objects)
            object.IsHadUpdated = 1;
    };
    for (auto* table : {&SumSungCommands, &SumSungCommands2})
        for (TSumSungCommand& c : *table) {
            c.IsHadUpdated = c.IsHadUpdatedRemark = 1;
            c.Remark = QStringLiteral("kept");
            c.Value1 = 7;
            markObjects(c.Objects);
        }
    const auto markCBus = [&](auto& table) {
        for (TCBUS& c : table) {
            c.IsHadUpdated = c.IsHadUpdatedRemark = 1;
            c.Remark = QStringLiteral("cleared");
            // Two bytes are enough to show that a reset which empties the remark still keeps the
            // command string.
            c.Command = {1, 2};
            markObjects(c.Objects);
        }
    };
    markCBus(CBUSTable);
    markCBus(CBUSTable2);
    const auto markRs = [&](auto& table) {
        for (TRs232To485& c : table) {
            c.IsHadUpdated = c.IsHadUpdatedRemark = 1;
            c.Par1 = 5;
            markObjects(c.Objects);
        }
    };
    markRs(Rs232To485Table);
    markRs(Rs232To485Table2);
}

// The read flags of one table as text: command flag, remark flag and the objects' flag ("m" when they differ), and
// the remark where the table's reset may empty it; "mixed" when the commands differ.
template <typename TTable>
QString FlagsOf(const TTable& table)
{
    // Stays empty until the first command has been read; flags always holds digits, so empty can
    // only mean that nothing has been compared yet.
    QString first;
    for (const auto& c : table) {
        // Object 1 is the reference and every slot, slot 0 included, is compared with it, so a
        // reset that misses one object shows as "m".
        QString objects = QString::number(c.Objects[1].IsHadUpdated);
        for (const auto& object : c.Objects)
            if (object.IsHadUpdated != c.Objects[1].IsHadUpdated)
                objects = QStringLiteral("m");
        QString flags = QStringLiteral("%1%2").arg(c.IsHadUpdated).arg(c.IsHadUpdatedRemark) + objects;
        // Chosen at compile time: only an element type with a Command member gets its remark
        // appended, giving for example "111 'cleared'" for CBUSTable but plain "111" for
        // SumSungCommands.
        if constexpr (requires { c.Command; })
            flags += QStringLiteral(" '%1'").arg(c.Remark);
        if (first.isEmpty())
            first = flags;
        else if (flags != first)
            return QStringLiteral("mixed");
    }
    return first;
}

struct TResetCase {
    const char* name;
    std::function<void()> reset;
    // flags of SumSungCommands, SumSungCommands2, CBUSTable, CBUSTable2, Rs232To485Table, Rs232To485Table2
    QStringList flags;
};

TEST(ConverterResets, EachResetClearsTheFlagsOfItsTablesAndKeepsTheValues)
{
    // The three digits are command, remark and object flag. For a 1013 the last table reads "010":
    // its command and object flags are cleared while its remark flag stays set, and CBUSTable2 is
    // not touched at all.
    const std::vector<TResetCase> cases{
        {"all command tables", ResetCommandTables,
         {"000", "000", "000 ''", "000 ''", "111", "111"}},
        {"read flags of a 1005", [] { ResetReadFlags(1005); },
         {"000", "111", "111 'cleared'", "111 'cleared'", "111", "111"}},
        {"read flags of a 1013", [] { ResetReadFlags(1013); },
         {"111", "111", "000 ''", "111 'cleared'", "111", "010"}},
        {"read flags of a type without tables", [] { ResetReadFlags(1030); },
         {"111", "111", "111 'cleared'", "111 'cleared'", "111", "111"}},
        {"bus-to-RS232 flags", ResetBusToRs232Flags,
         {"111", "111", "111 'cleared'", "111 'cleared'", "000", "111"}},
    };
    for (const TResetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is marked again for each case, so flags cleared by the previous reset cannot
        // hide a table that this one misses.
        MarkEverythingRead();
        c.reset();
        EXPECT_EQ((QStringList{FlagsOf(SumSungCommands), FlagsOf(SumSungCommands2), FlagsOf(CBUSTable),
                               FlagsOf(CBUSTable2), FlagsOf(Rs232To485Table), FlagsOf(Rs232To485Table2)}),
                  c.flags);
        // The values are checked at high indexes, 99 and 200, and must survive even where the
        // flags of their table were cleared.
        EXPECT_EQ(SumSungCommands[99].Remark, QStringLiteral("kept"));
        EXPECT_EQ(SumSungCommands[99].Value1, 7);
        EXPECT_EQ(CBUSTable[200].Command, (TConverterString{1, 2}));
        EXPECT_EQ(Rs232To485Table2[99].Par1, 5);
    }
}

using ConverterRereadTest = TConverterSimTest;

TEST_F(ConverterRereadTest, AfterTheResetA1016IsReadAgainForAll200Commands)
{
    // The window's reader asks for each command whose flag is 0.
    const auto readUnread = [this] {
        int asked = 0;
        // Command numbers start at 1 and the last one is included, so slot 0 is never asked for.
        for (int n = 1; n <= LastConverterCommand(1016, TConverterTable::Rs232ToBus); ++n) {
            if (CBUSTable[std::size_t(n)].IsHadUpdated)
                continue;
            ++asked;
            // The array must have its size before the read, because a reply copies only as many
            // string bytes as the array holds.
            SizeConverterString(CBUSTable[std::size_t(n)].Command, 1016, TConverterTable::Rs232ToBus);
            EXPECT_EQ(Read(Long, 0xE410, BytesOf({quint8(n)}), CommandContext), TWaitOutcome::Replied) << n;
        }
        return asked;
    };
    EXPECT_EQ(readUnread(), 200);
    EXPECT_EQ(readUnread(), 0) << "everything is read";
    ResetCommandTables();
    // Drops the frames of the first pass, so the last frame checked below can only come from the
    // reading after the reset.
    loop.Frames.clear();
    EXPECT_EQ(readUnread(), 200);
    EXPECT_EQ(TSent(loop.Frames.back()).Payload, BytesOf({200}));
}

} // namespace

} // namespace test_ConverterCommandModel
