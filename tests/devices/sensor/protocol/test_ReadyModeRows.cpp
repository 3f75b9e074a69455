// The ready-mode dialog's row rules: countdown and block by device type, a row rewritten for a kind given to every
// row, and the target record a row is written as.

#include "tests/devices/sensor/protocol/SensorTestSupport.h"
#include "devices/sensor/switch/zanReadyModeRows.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"

namespace test_ReadyModeRows {

namespace {

using ReadyModeRowsTest = TSensorTest;

// Checks the rules that turn the text cells of a ready-mode row into other text cells or into a
// target record. A cell holds a value, often with a note in brackets; rewriting for a kind keeps
// or resets the value and renews the note, and writing parses the value without the note. Notes
// and kind names are language texts, so the tests that handle rows open language 1 first. Public
// fetches such a text from the "public" section.
QString Public(const char* key)
{
    return GetLanguageText(QStringLiteral("public"), QString::fromLatin1(key));
}

TEST_F(ReadyModeRowsTest, CountdownAndBlockFollowTheDeviceType)
{
    for (const quint16 type : {122, 125, 126, 127, 128, 129, 131, 132, 133})
        EXPECT_TRUE(IsReadyModeTimeSetType(type)) << type;
    // 123, 124 and 130 lie between types that have a countdown, so the rule is a set of types and
    // not a range.
    for (const quint16 type : {120, 121, 123, 124, 130})
        EXPECT_FALSE(IsReadyModeTimeSetType(type)) << type;
    // The block does not follow from the countdown: 122 has one and still uses block 2, like 120
    // and 123, which have none.
    EXPECT_EQ(ReadyModeBlockOf(122), 2);
    EXPECT_EQ(ReadyModeBlockOf(120), 2);
    EXPECT_EQ(ReadyModeBlockOf(123), 2);
    EXPECT_EQ(ReadyModeBlockOf(128), 4);
    EXPECT_EQ(ReadyModeBlockOf(131), 4);
    EXPECT_EQ(ReadyModeBlockOf(133), 4);
}

TEST_F(ReadyModeRowsTest, RowsRewrittenForAKindKeepWhatSuitsItAndResetTheRest)
{
    LanguageType = 1;
    OpenLanguageFile(1);
    const QString zone = Public("99840");
    const QString scene = Public("99841");
    const QString sequence = Public("99842");
    const QString level = GetLanguageText("frmQueControl", "00647");
    const QString runTime = GetLanguageText("frmQueControl", "00646");
    struct Case {
        int kind;
        TReadyParamCells before, after;
    };
    // Kind 1 resets 60 to 1 and "abc" to 0 but keeps 12 and 7, replacing their old notes. Kind 0
    // keeps its values unchecked, even "N/A" and 300. Kind 2 turns a second value other than ON
    // into OFF, and kind 3 writes no notes. Only kinds 4 and 6 end with a run time: "61:5" loses
    // just its minutes and becomes 0:5, and "--" becomes 0:0. The others get "--".
    const Case cases[] = {
        {1, {"60(x)", "abc", "2:5"}, {"1(" + zone + ")", "0(" + sequence + ")", "--"}},
        {1, {"12(x)", "7(y)", "--"}, {"12(" + zone + ")", "7(" + sequence + ")", "--"}},
        {0, {"N/A", "300", "--"}, {"N/A(" + zone + ")", "300(" + scene + ")", "--"}},
        {2, {"3", "9", "--"}, {"3(" + Public("99843") + ")", "OFF(" + Public("99844") + ")", "--"}},
        {2, {"3", "ON", "--"}, {"3(" + Public("99843") + ")", "ON(" + Public("99844") + ")", "--"}},
        {3, {"0", "x", "1:1"}, {"1", "0", "--"}},
        {6,
         {"All", "55(" + level + ")", "61:5(" + runTime + ")"},
         {"All", "55(" + level + ")", "0:5(" + runTime + ")"}},
        {4, {"9", "z", "--"}, {"9(" + Public("99912") + ")", "0(" + level + ")", "0:0(" + runTime + ")"}},
        {5, {"keep", "4", "3:3"}, {"keep", "4(" + scene + ")", "--"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The cells are streamed one by one so that a failure shows which of them differs.
        EXPECT_EQ(NormaliseReadyRow(c.kind, c.before), c.after)
            << NormaliseReadyRow(c.kind, c.before).First.toStdString() << " | "
            << NormaliseReadyRow(c.kind, c.before).Second.toStdString() << " | "
            << NormaliseReadyRow(c.kind, c.before).RunTime.toStdString();
    }
}

// The result is optional and is empty when the row cannot be sent: "N/A" as an ID, 300 as a
// parameter, 9 in the first column, where 8 is still accepted, or only five cells instead of
// seven.
TEST_F(ReadyModeRowsTest, ARowIsWrittenAsItsTargetRecord)
{
    LanguageType = 1;
    OpenLanguageFile(1);
    const auto channel = ReadyTargetOfRow({"2", "1", "9", "Single channel", "3(Channel)", "80(%)", "1:30(min:s)"}, 4);
    ASSERT_TRUE(channel);
    // The first column counts from 1 and ObjectID from 0, so "2" gives 1.
    EXPECT_EQ(channel->ObjectID, 1);
    EXPECT_EQ(channel->Block, 4);
    EXPECT_EQ(channel->SensorType, 0);
    // The row holds the kind only as its displayed name, so it is recognised only while the
    // matching language is open.
    EXPECT_EQ(channel->Kind, 4);
    EXPECT_EQ(channel->FirstParameter, 3);
    EXPECT_EQ(channel->SecondParameter, 80);
    EXPECT_EQ(channel->Minutes, 1);
    EXPECT_EQ(channel->Seconds, 30);

    // The broadcast kinds send 255 as the first parameter; only 4 and 6 carry a run time.
    const auto broadcast = ReadyTargetOfRow({"3", "1", "9", "Broadcast scene", "All zones", "4(Scene)", "2:2"}, 2);
    ASSERT_TRUE(broadcast);
    EXPECT_EQ(broadcast->FirstParameter, 255);
    EXPECT_EQ(broadcast->Minutes, 0);
    EXPECT_EQ(broadcast->Seconds, 0);
    // Both parts of "61:70" are out of range and both are sent as 0. "All" is no number either,
    // but the broadcast kinds do not convert this cell.
    const auto everyChannel = ReadyTargetOfRow({"3", "1", "9", "Broadcast channel", "All", "50(%)", "61:70"}, 2);
    ASSERT_TRUE(everyChannel);
    EXPECT_EQ(everyChannel->FirstParameter, 255);
    EXPECT_EQ(everyChannel->Minutes, 0) << "61 minutes is no run time";
    EXPECT_EQ(everyChannel->Seconds, 0);
    // A universal switch's status is its note.
    const auto onOff = ReadyTargetOfRow({"8", "1", "9", "Universal switch", "5(No.)", "ON(Status)", "--"}, 2);
    ASSERT_TRUE(onOff);
    EXPECT_EQ(onOff->ObjectID, 7);
    // ON is sent as 255; the note in brackets plays no part.
    EXPECT_EQ(onOff->SecondParameter, 255);

    // What does not convert to a byte is not a target.
    for (const QStringList& row : {QStringList{"1", "N/A", "9", "Scene", "1", "1", "--"},
                                   QStringList{"1", "1", "9", "Scene", "300(Zone)", "1", "--"},
                                   QStringList{"9", "1", "9", "Scene", "1", "1", "--"},
                                   QStringList{"1", "1", "9", "Scene", "1"}})
        EXPECT_FALSE(ReadyTargetOfRow(row, 2)) << row.join('|').toStdString();
}

} // namespace

} // namespace test_ReadyModeRows
