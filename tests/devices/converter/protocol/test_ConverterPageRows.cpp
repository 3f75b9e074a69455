// What the area-24 converter window shows by type and mode, and what its command page shows of a read command
// and of its bus objects: the page matrix, the range hints, the display style of a C-BUS command (hexadecimal or
// text, a count beyond the string cut in the table too) and the object kinds with their sub-rules.
#include "devices/converter/cbus/zanConverterCommandRows.h"
#include "devices/converter/cbus/zanConverterLists.h"
#include "devices/converter/cbus/zanConverterPageRules.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace test_ConverterPageRows {

namespace {

// Checks the rules that decide which pages and controls a converter type gets, and the text cells
// its command page builds. The page rules are plain functions of type and mode and are tested
// without a fixture. The cell tests use this fixture, which sets the language, opens its text file
// and loads the converter lists, since the cells are made from those texts. Expected cells are
// mostly looked up in the same language file and note tables instead of being written out, so the
// tests pin which key or note is chosen and how it is joined to the value.
class ConverterPageRowsTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
        LoadConverterLists();
    }
    static QString Note(const char* table, int id) { return GetNoteFrmID(PublicQuery1, QLatin1String(table), id); }
};

TEST(ConverterPageRules, TheModeLeavesThePagesOfItsType)
{
    // The RS485 entry has three states: shown, hidden, or no statement for a type whose mode does
    // not govern those pages.
    struct Case {
        quint16 type;
        quint8 mode;
        bool commands;
        bool busToRs232;
        std::optional<bool> rs485;
    };
    // The same mode means different pages by type: mode 2 hides both pages on a 1007, but keeps
    // the bus-to-RS232 page on a 1008 and a 1013. Of the types listed, only the 1013 has a say
    // about RS485.
    const Case cases[] = {
        {1007, 0, true, true, std::nullopt},   {1007, 1, false, false, std::nullopt},
        {1007, 2, false, false, std::nullopt}, {1008, 2, false, true, std::nullopt},
        {1009, 0, true, true, std::nullopt},   {1016, 3, false, false, std::nullopt},
        {1013, 0, true, true, true},           {1013, 2, false, true, false},
        {1013, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " mode " << int(c.mode));
        const std::optional<TConverterModePages> pages = ConverterPagesByMode(c.type, c.mode);
        // Stops the test here when there is no result, because the lines below dereference the
        // optional.
        ASSERT_TRUE(pages.has_value());
        EXPECT_EQ(pages->Commands, c.commands);
        EXPECT_EQ(pages->BusToRs232, c.busToRs232);
        // Compares the optionals themselves, so an explicit false does not pass for a missing
        // value.
        EXPECT_EQ(pages->Rs485, c.rs485);
    }
    // Types without modes keep their pages whatever a mode says.
    EXPECT_FALSE(ConverterPagesByMode(1005, 1).has_value());
    EXPECT_FALSE(ConverterPagesByMode(1006, 2).has_value());
}

TEST(ConverterPageRules, TheTypeChoosesItsControls)
{
    const TConverterTypeControls samsung = ConverterTypeControls(1005);
    EXPECT_FALSE(samsung.CommandPageIsRs232);
    // Comparing with an optional that holds false demands an explicit "hide"; an empty optional,
    // which leaves the control as it is, would fail.
    EXPECT_EQ(samsung.BusToRs232Page, std::optional<bool>(false));
    EXPECT_FALSE(samsung.Rs485Pages.has_value()) << "left as they are";
    EXPECT_FALSE(samsung.ModeGroup);
    EXPECT_TRUE(samsung.ModeLabel);
    const TConverterTypeControls plain = ConverterTypeControls(1006);
    EXPECT_EQ(plain.OptionGroup, std::optional<bool>(false));
    EXPECT_FALSE(plain.ModeLabel);
    const TConverterTypeControls rs485 = ConverterTypeControls(1013);
    // Three flags share one check, so a failure here does not tell which of them is off.
    EXPECT_TRUE(rs485.CommandPageIsRs232 && rs485.ModeGroup && rs485.NetInfo);
    EXPECT_EQ(rs485.Rs485Option, std::optional<bool>(true));
    const TConverterTypeControls music = ConverterTypeControls(1016);
    EXPECT_TRUE(music.ModeGroup);
    EXPECT_FALSE(music.NetInfo);
    // A 1016 hides the RS485 pages explicitly, whereas a 1005 makes no statement about them.
    EXPECT_EQ(music.Rs485Pages, std::optional<bool>(false));
}

TEST_F(ConverterPageRowsTest, TheCommandRangeFollowsTheTypesTable)
{
    EXPECT_EQ(LastCommandOnPage(1016), 200);
    EXPECT_EQ(LastCommandOnPage(1013), 99);
    EXPECT_EQ(LastCommandOnPage(1005), 99);
    EXPECT_EQ(LastCommandOnPage(3), 0) << "no converter, no commands";
    EXPECT_EQ(CommandRangeHint(1016), GetLanguageText("frmSumSungConvertToZanBus", "00068"));
    for (const quint16 type : {1005, 1007, 1009, 1013})
        EXPECT_EQ(CommandRangeHint(type), GetLanguageText("frmSumSungConvertToZanBus", "00040")) << type;
    // Guards the checks above: if both keys gave the same text, they could not show which hint was
    // chosen.
    EXPECT_NE(CommandRangeHint(1016), CommandRangeHint(1013));
}

TEST_F(ConverterPageRowsTest, ACBusCommandShowsItsStringByStyleAndType)
{
    const QString hexNote = Note("def485To232ShowStyle", 255);
    const QString textNote = Note("def485To232ShowStyle", 0);
    ASSERT_FALSE(hexNote.isEmpty());
    // The two notes must differ, otherwise the style column could not show which style was picked.
    ASSERT_NE(hexNote, textNote);
    // With N string bytes a command array holds N + 2 bytes: the style at index 0, the text at 1
    // to 4 and the count at index 5.
    constexpr int N = 4;
    struct Case {
        const char* name;
        quint16 type;
        std::vector<quint8> string;   // [style, N bytes, count]
        QString style;
        QString shown;
        quint8 countKept;
    };
    // Bytes 41 42 0D with count 3 show all three as hexadecimal, but as text they end before the
    // 0D and give "AB". A 1007 ignores style 1 and shows text. In a command of FF bytes the count
    // of 255 is cut to 4, the style reads as text and nothing is shown.
    const Case cases[] = {
        {"hexadecimal pairs", 1013, {1, 0x41, 0x42, 0x0D, 0, 3}, hexNote, "41,42,0D,", 3},
        {"the same bytes as text", 1013, {0, 0x41, 0x42, 0x0D, 0, 3}, textNote, "AB", 3},
        {"a type without hexadecimal display", 1007, {1, 0x41, 0x42, 0, 0, 2}, textNote, "AB", 2},
        {"never written", 1016, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, textNote, "", N},
        {"a count beyond the string, hexadecimal", 1009, {1, 1, 2, 3, 4, 9}, hexNote, "01,02,03,04,", N},
        {"a count beyond the string, text", 1013, {0, 'W', 'X', 'Y', 'Z', 200}, textNote, "WXYZ", N},
        // The 1006 has no display style: its command text is the fourth column, under the command's title.
        {"a type without display style", 1006, {0, 'A', 'B', 0, 0, 2}, QString(), "AB", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCBUS command;
        command.Valid = 1;
        command.Remark = QStringLiteral("Play");
        command.Command = c.string;
        // The command is passed as a variable because the call may also change it: a count beyond
        // the string is corrected in place.
        const QStringList cells = CBusCommandCells(7, command, c.type, N);
        QStringList expected{"7", "Play", Note("defValid", 1), c.style, c.shown};
        // A null style, not merely an empty one, marks the type without a style column; its
        // expected row loses the cell at index 3 and the command text moves up.
        if (c.style.isNull())
            expected.removeAt(3);
        EXPECT_EQ(cells, expected);
        // Index N + 1 is the count byte; a stored 9 or 200 must have become 4, while 2 and 3 stay
        // as they were.
        EXPECT_EQ(command.Command[N + 1], c.countKept) << "the count is kept as shown";
    }
    // A command not sized for a read shows no text rather than reading past it.
    TCBUS unread;
    // A null and an empty QString compare equal, so either one passes as "no text".
    EXPECT_EQ(CBusCommandCells(1, unread, 1013, N).last(), QString());
}

// Pins the three values in one cell, each with the 0x prefix and two upper-case digits, so 5
// appears as 0x05. Attribute and mode appear as their list texts, not as numbers.
TEST_F(ConverterPageRowsTest, ASamsungCommandShowsItsValuesInHexadecimal)
{
    TSumSungCommand command;
    command.Remark = QStringLiteral("Lights on");
    command.Attribute = 1;
    command.Value1 = 0x10;
    command.Value2 = 0xAB;
    command.Value3 = 0x05;
    command.Mode = 1;
    EXPECT_EQ(SamsungCommandCells(3, command), QStringList({"3", "Lights on", GetSumSungAttributeText(1),
                                                            "0x10,0xAB,0x05", GetSumSungModeText(1)}));
}

TEST_F(ConverterPageRowsTest, EachObjectKindShowsItsParameters)
{
    // Builds a cell as the page writes it, the value followed by its label in brackets, with the
    // label taken from the language file.
    const auto unit = [](const QString& value, const char* section, const char* key) {
        return value + "(" + GetLanguageText(section, key) + ")";
    };
    struct Case {
        const char* name;
        TSumSungObject object;
        quint8 keyMode;
        // Differs from the stored kind when the first parameter is 255, which stands for all: kind
        // 85 is then named as 100 and kind 89 as 101.
        quint8 kindShown;
        QStringList parameters;   // columns 5..7
    };
    // The run-time bytes are read by kind: kind 89 joins them unpadded as "1:5", kind 93 uses the
    // minute byte as an ID in tmpSentCount, and kind 96 shows it as a plain number. Key mode 3
    // turns the stored 80 of a channel into 0. A kind without rules shows its two raw parameters.
    const Case cases[] = {
        {"scene", {.Kind = 85, .Param1 = 2, .Param2 = 5}, 0, 85,
         {unit("2", "public", "99840"), unit("5", "public", "99841"), "N/A"}},
        {"scene of all zones", {.Kind = 85, .Param1 = 255, .Param2 = 5}, 0, 100,
         {GetLanguageText("public", "99919"), unit("5", "public", "99841"), "N/A"}},
        {"single channel with its run time", {.Kind = 89, .Param1 = 3, .Param2 = 80, .RunTimeMinute = 1, .RunTimeSecond = 5},
         0, 89, {unit("3", "public", "99912"), unit("80", "frmQueControl", "00647"), unit("1:5", "frmQueControl", "00646")}},
        {"all channels", {.Kind = 89, .Param1 = 255, .Param2 = 40}, 0, 101,
         {GetLanguageText("public", "99920"), unit("40", "frmQueControl", "00647"), unit("0:0", "frmQueControl", "00646")}},
        {"a key that only switches off shows 0", {.Kind = 89, .Param1 = 3, .Param2 = 80}, 3, 89,
         {unit("3", "public", "99912"), unit("0", "frmQueControl", "00647"), unit("0:0", "frmQueControl", "00646")}},
        {"universal switch", {.Kind = 88, .Param1 = 9, .Param2 = 255}, 0, 88,
         {unit("9", "public", "99843"), unit(GetUniversalSwitchStatusNoteFrmID(255), "public", "99844"), "N/A"}},
        {"curtain", {.Kind = 92, .Param1 = 1, .Param2 = 2}, 5, 92,
         {unit("1", "public", "99843"), unit(Note("defCurtainStatus", 2), "public", "99844"), "N/A"}},
        {"IR control", {.Kind = 93, .Param1 = 4, .Param2 = 2, .RunTimeMinute = 1}, 0, 93,
         {unit("4", "frmPanel", "03350"), unit("2", "frmPanel", "03351"), unit(Note("tmpSentCount", 1), "frmPanel", "03352")}},
        {"IR with its group position", {.Kind = 96, .Param1 = 4, .Param2 = 2, .RunTimeMinute = 7}, 0, 96,
         {unit("4", "frmPanel", "03350"), unit("2", "frmPanel", "03351"), unit("7", "frmPanel", "03360")}},
        {"security module", {.Kind = 102, .Param1 = 2, .Param2 = 3}, 0, 102,
         {unit("2", "public", "99840"), Note("defModeForSecurityModule", 2), "N/A"}},
        {"a kind without rules", {.Kind = 90, .Param1 = 7, .Param2 = 8}, 0, 90, {"7", "8", "N/A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case table is const, so the address is filled into a copy.
        TSumSungObject object = c.object;
        object.SubNetID = 1;
        object.DeviceID = 9;
        const QStringList cells = ConverterObjectCells(4, object, c.keyMode);
        EXPECT_EQ(cells.mid(0, 4), QStringList({"4", "1", "9", GetObjectTypeName(c.kindShown)}));
        // Compares everything from the fifth cell on, so a row with an extra or a missing cell
        // fails too.
        EXPECT_EQ(cells.mid(4), c.parameters);
    }
}

TEST_F(ConverterPageRowsTest, APanelControlShowsItsValueByControlType)
{
    // The control types as the table names them: the type's note in column 5, its value in column 6.
    struct Case {
        int controlType;
        quint8 second;
        QString value;
    };
    const auto unit = [](const QString& value, const char* key) {
        return value + "(" + GetLanguageText("frmPanel", key) + ")";
    };
    // Type 0 ignores the second parameter. Type 4 takes its label by the value itself, 03357 for
    // 25 and 03358 for 70. Types 5 and 6 look the value up in different note tables.
    const Case cases[] = {
        {0, 9, "N/A"},
        {1, 1, Note("defUniversalSwitchStatus", 255) + "(" + GetLanguageText("public", "99844") + ")"},
        {4, 25, unit("25", "03357")},
        {4, 70, unit("70", "03358")},
        {5, 1, unit(Note("tmpAirControlMode2", 1), "03355")},
        {6, 2, unit(Note("tmpAirControlMode1", 2), "03356")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controlType);
        // The first parameter whose note is the control type's.
        TCachedQuery query;
        // Makes sure that the control type has a row in the note table; without one, the note
        // check below could pass with two empty texts.
        ASSERT_TRUE(RunStatement(query, QStringLiteral("select ID from tmpAirControlTypeForPanelControl where ID=?"),
                                 {c.controlType}));
        ASSERT_TRUE(query.next());
        const QStringList cells =
            ConverterObjectCells(1, {.Kind = 95, .Param1 = quint8(c.controlType), .Param2 = c.second}, 0);
        EXPECT_EQ(cells[4], Note("tmpAirControlTypeForPanelControl", c.controlType));
        EXPECT_EQ(cells[5], c.value);
    }
}

} // namespace

} // namespace test_ConverterPageRows
