// A target row's cells: reading values, run times, rewriting rows for a kind, and the encodings the writers send.

#include "foundation/database/zanTargetCells.h"
#include "devices/targets/protocol/zanTargetEncoding.h"
#include "devices/targets/protocol/zanTargetNormalise.h"
#include "foundation/text/zanLanguage.h"
#include "tests/support/TestEnvironment.h"

namespace test_TargetRowModel {

namespace {

// Checks the text rules of a target row: how a cell's text becomes a number or a run time, how a
// row is rewritten for a kind, and which bytes panel-control and audio values become. The parsing
// tests need no fixture. The others share the parameter lists, which SetUp loads only after
// opening language 1, because the lists take their texts from the language active at that moment
// and the cases are written in English.
class TargetRowModelTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        lists = LoadTargetParamLists();
    }
    TTargetParamLists lists;
};

// The text is cut at the first parenthesis and trimmed, so the second pair in "5(x)(y)" plays no
// part. Text that is no number gives nullopt rather than 0, and 256 is refused as a byte instead
// of wrapping round to 0.
TEST(TargetCells, ValuesAreTheTextBeforeTheFirstParenthesis)
{
    EXPECT_EQ(CellValue(" 5 (Zone)"), "5");
    EXPECT_EQ(CellValue("5(x)(y)"), "5");
    EXPECT_EQ(CellNumber("5(any unit)"), 5);
    EXPECT_EQ(CellNumber("N/A"), std::nullopt);
    EXPECT_EQ(CellNumber("abc"), std::nullopt);
    EXPECT_EQ(CellByte("256"), std::nullopt);
    EXPECT_EQ(CellByte("255(Status)"), quint8(255));
}

// Each part is judged by itself: in 61:30 the minutes are past 60 and drop to 0 while the 30
// seconds stay; in 60:60 the minutes stay and the seconds, past 59, drop to 0.
TEST(TargetCells, RunTimePartsOutOfRangeCountAsZero)
{
    EXPECT_EQ(ParseRunTime("1:30(Run time)"), (TRunTime{1, 30}));
    EXPECT_EQ(ParseRunTime("61:30"), (TRunTime{0, 30}));
    EXPECT_EQ(ParseRunTime("60:60"), (TRunTime{60, 0}));
    EXPECT_EQ(ParseRunTime("N/A"), (TRunTime{0, 0}));
    EXPECT_EQ(ParseRunTime("x:5"), (TRunTime{0, 5}));
    EXPECT_EQ(RunTimeText({1, 30}), "1:30");
    EXPECT_EQ((TRunTime{1, 30}).TotalSeconds(), 90);
}

struct TNormaliseCase {
    const char* Name;
    TTargetCatalogue Catalogue;
    // Belongs to the catalogue beside it, as one kind has a code in each: the universal switch is
    // 88 as a key function and 2 for a group member.
    quint8 Code;
    // First parameter, second parameter and run time, in that order.
    TParamCells Cells;
    TParamCells Expected;
};

TEST_F(TargetRowModelTest, NormalisingRewritesParametersByTheKindsRule)
{
    using C = TTargetCatalogue;
    const std::vector<TNormaliseCase> cases = {
        {"scene: unit behind", C::KeyFunction, 85, {"5(x)", "7", "1:0"}, {"5(Zone)", "7(Scene)", "N/A"}},
        {"scene: letters become 1", C::KeyFunction, 85, {"ab", "x", ""}, {"1(Zone)", "0(Scene)", "N/A"}},
        {"scene: 49 becomes 1", C::KeyFunction, 85, {"49", "3", ""}, {"1(Zone)", "3(Scene)", "N/A"}},
        {"N/A passes the range", C::KeyFunction, 86, {"N/A", "N/A", ""}, {"N/A(Zone)", "N/A(Sequence)", "N/A"}},
        {"universal switch: a number is OFF", C::KeyFunction, 88, {"3", "255", ""}, {"3(No.)", "OFF(Status)", "N/A"}},
        {"universal switch: a note stays", C::GroupMember, 2, {"3", "ON(Status)", ""}, {"3(No.)", "ON(Status)", "N/A"}},
        {"time sequence: N/A is OFF", C::KeyFunction, 87, {"13", "N/A", ""}, {"1(Time sequence)", "OFF(Switch state)", "N/A"}},
        {"single channel: run time", C::KeyFunction, 89, {"2", "150", "61:30"}, {"2(Channel)", "0(Level(%))", "0:30"}},
        {"broadcast channel keeps its text", C::GroupMember, 6, {"All channels", "80", "1:5"},
         {"All channels", "80(Level(%))", "1:5"}},
        {"curtain: a number opens", C::KeyFunction, 92, {"100", "2", ""}, {"1(Curtain No.)", "Open(Status)", "N/A"}},
        {"curtain of a group: 1..2", C::GroupMember, 7, {"3", "Close", ""}, {"1(No.)", "Close(Status)", "N/A"}},
        {"IR control has no rule", C::KeyFunction, 93, {"5", "6", "Send once"}, {"", "", "N/A"}},
        {"panel control takes the combo", C::GroupMember, 14, {"5", "6", "7"}, {"Fan speed", "", "N/A"}},
    };
    // The last argument goes to every case, but only panel control shows it: there it replaces the
    // first cell, and the second is emptied.
    for (const TNormaliseCase& c : cases)
        EXPECT_EQ(NormaliseTargetCells(c.Catalogue, c.Code, c.Cells, lists, "Fan speed"), c.Expected) << c.Name;
}

TEST_F(TargetRowModelTest, PanelControlValues)
{
    // The type decides how the text is read: "25C" under type 4 gives 25, "Medium" under type 5
    // gives 2, and "5" under type 22 gives 0. Text without a usable number, such as "C", also
    // gives 0.
    const struct {
        int Type;
        const char* Text;
        quint8 Byte;
    } cases[] = {
        {4, "25C(Temperature)", 25}, {7, "77F", 77}, {19, "30C", 30}, {4, "C", 0},
        {5, "Medium(Fan speed)", 2}, {6, "Dehumidify", 4}, {9, "12(x)", 12}, {13, "80", 80},
        {21, "Humidity", 2},          {1, "ON(Status)", 1}, {20, "OFF", 0}, {22, "5", 0},
        {0, "7", 0},                  {15, "abc", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodePanelControlValue(c.Type, c.Text, lists), c.Byte) << c.Type << " " << c.Text;
}

TEST_F(TargetRowModelTest, AudioTargets)
{
    // Volume runs backwards: "Voice: 0" gives 79 and "Voice: 79" gives 0. A song number is split
    // into high and low byte, 300 being 1 * 256 + 44. An unknown function, or a list number that
    // cannot be read, gives no target.
    const struct {
        const char* Function;
        const char* Option;
        const char* Third;
        std::optional<TAudioTarget> Expected;
    } cases[] = {
        {"Music files source", "Network", "N/A", TAudioTarget{1, 2, 0, 0}},
        {"Play Mode", "Loop the List", "N/A", TAudioTarget{2, 4, 0, 0}},
        {"PlayList/Channel", "PlayList No", "12", TAudioTarget{3, 3, 12, 0}},
        {"PlayList/Channel", "Vhannel No", "x", std::nullopt},
        {"PlayList/Channel", "Next List", "N/A", TAudioTarget{3, 2, 0, 0}},
        {"Play Control", "Stop", "N/A", TAudioTarget{4, 4, 0, 0}},
        {"Sound adjustment", "SOUND VOLUME", "Voice: 0", TAudioTarget{5, 1, 3, 79}},
        {"Sound adjustment", "SOUND VOLUME", "Voice: 79", TAudioTarget{5, 1, 3, 0}},
        {"Sound adjustment", "SOUND VOLUME", "Turn Up", TAudioTarget{5, 1, 2, 0}},
        {"Sound adjustment", "l BASS", "Turn Down", TAudioTarget{5, 3, 1, 0}},
        {"Specify Song", "3(Song)", "300(No.)", TAudioTarget{6, 3, 1, 44}},
        {"No such function", "x", "y", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeAudioTarget(c.Function, c.Option, c.Third, lists), c.Expected) << c.Function << " " << c.Option;
}

TEST_F(TargetRowModelTest, ListsComeInTheActiveLanguage)
{
    // Two entries come before "Voice: 0", which leaves 80 places from index 2 on, just enough for
    // 0 to 79.
    EXPECT_EQ(lists.Volumes.size(), 82);
    EXPECT_EQ(lists.Volumes[2], "Voice: 0");
    EXPECT_EQ(lists.Temperatures.size(), 86);
    EXPECT_EQ(lists.Temperatures.last(), "86F");
    EXPECT_EQ(lists.OnOff, QStringList({"OFF", "ON"}));
    EXPECT_EQ(lists.SentCounts.size(), 5);
    OpenLanguageFile(0);
    // Loaded anew, because the fixture's lists still hold the English texts they were filled with
    // in SetUp.
    const TTargetParamLists chinese = LoadTargetParamLists();
    EXPECT_EQ(chinese.Volumes[2], QString::fromUtf8("音量：0"));
    EXPECT_EQ(chinese.OffNote, QString::fromUtf8("关"));
}

} // namespace

} // namespace test_TargetRowModel
