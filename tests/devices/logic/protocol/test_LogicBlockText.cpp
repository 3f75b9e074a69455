// The texts that describe a logic block: the full description of the block picture's hint and the short lines
// of its inputs, in English, with a small fixture of definition rows.

#include "devices/logic/pages/zanLogicBlockText.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace test_LogicBlockText {

namespace {

// The definition rows the texts use; a code without a row has no text, as in the database.
QString FixtureNote(const QString& table, int id)
{
    static const std::map<std::pair<QString, int>, QString> rows = {
        {{"defLogicType", 0}, "Invalid"},     {{"defLogicType", 1}, "Time"},
        {{"defLogicType", 2}, "Moment"},      {{"defLogicType", 3}, "Open end"},
        {{"defLogicType", 4}, "Period"},
        {{"defLogicType", 5}, "Block"},       {{"defLogicType", 6}, "Universal switch"},
        {{"defLogicType", 7}, "Dimmer"},      {{"defLogicType", 8}, "Scene"},
        {{"defLogicType", 9}, "Sequence"},    {{"defLogicType", 10}, "Switch status"},
        {{"defLogicType", 11}, "Logic"},      {{"defLogicType", 12}, "Curtain"},
        {{"defLogicType", 13}, "Panel control"}, {{"defLogicType", 14}, "Panel button"},
        {{"defLogicType", 15}, "Panel value"}, {{"defLogicType", 16}, "Panel range"},
        {{"defLogicRelation", 1}, "AND"},     {{"defLogicStatus", 1}, "ON"},
        {{"defCurtainStatus", 2}, "Close"},   {{"tmpSentCount", 3}, "3 times"},
        {{"tmpLogicRool", 2}, "Loop"},        {{"tmpGroupStartRool", 1}, "From first"},
        {{"defUniversalSwitchStatus", 0}, "OFF"}, {{"defWeek", 1}, "Monday"},
        {{"defWeek", 5}, "Friday"},           {{"defModeForSecurityModule", 0}, "Away"},
        {{"tmpAirControlTypeForPanelControl", 2}, "Fan"},
        {{"tmpAirControlTypeForPanelControl", 4}, "Temperature"},
        {{"tmpAirControlTypeForPanelControl", 5}, "Fan speed"},
        {{"tmpAirControlTypeForPanelControl", 6}, "Mode"},
        {{"tmpAirControlMode2", 3}, "Low"},   {{"tmpAirControlMode1", 1}, "Cool"},
    };
    const auto it = rows.find({table, id});
    return it == rows.end() ? QString() : it->second;
}

LogicInput Input(quint8 kind, std::initializer_list<quint8> paras, quint8 actionTime = 0)
{
    LogicInput in;
    in.InputType = kind;
    quint8* fields[] = {&in.Para2, &in.Para3, &in.Para4, &in.Para5, &in.Para6, &in.Para7};
    int n = 0;
    for (quint8 p : paras)
        *fields[n++] = p;
    in.bytActionTime = actionTime;
    return in;
}

// The universal-switch remark of input 1 only.
TLogicInputTexts SwitchRemarks(const QString& first)
{
    TLogicInputTexts remarks;
    remarks[1] = first;
    return remarks;
}

class LogicBlockTextTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
    }
};

TEST_F(LogicBlockTextTest, DescribesRelationDelayInputsOutputGroupsAndRules)
{
    TLogicImageFor1102 block;
    block.Relation = 1;
    block.DelayTime = 5;
    block.Inputs[1] = Input(5, {3});
    block.Inputs[2] = Input(99, {}, 7);                      // unknown kind: described as kind 0
    block.Inputs[3] = Input(6, {1, 2, 7, 1});
    block.Inputs[4] = Input(4, {0x80 | 8, 30, 0x00 | 18, 75}); // a minute past 60 is shown as 60
    block.OutputNo = 3;
    block.Group1 = 21;
    block.Group2 = 22;
    block.Group4 = 6004;
    block.GroupLoopNumber = 2;
    block.GroupNowRunNumber = 1;
    const TLogicRemarks remarks = {{21, "Hall"}, {6004, "Far"}};

    const QString sep = QString(47, '=');
    const QString expected =
        "Block:2\r\n" + sep +
        "\r\nRelation:AND\r\n" + sep +
        "\r\nDelay:5 S\r\n" + sep +
        "\r\nInput:1 Kind:Block    Fed by block:3    Action time:at once"
        "\r\nInput:2 Kind:Invalid    Action time:7 S"
        "\r\nInput:3 Kind:Universal switch    Subnet ID:1    Device ID:2    Switch No.:7    Status:ON"
        "    Action time:at once"
        "\r\nInput:4 Kind:Period    Before:8 H 30 M     At:18 H 60 M     Action time:at once"
        "\r\nOutput: to block:3\r\n" + sep + "\r\n"
        "Group 1:21 Remark:Hall\r\n"
        "Group 2:22 Remark:\r\n"
        "Group 3:0 Remark:\r\n"
        "Group 4:6004 Remark:Far\r\n"
        "Group run rule:Loop\r\n"
        "Group start rule:From first";
    EXPECT_EQ(DescribeLogicPart(block, 1, remarks, FixtureNote).toStdString(), expected.toStdString());
}

TEST_F(LogicBlockTextTest, AnOutputOutsideBlocks1To24IsNotLinked)
{
    const std::pair<quint8, QString> cases[] = {{0, "not linked"}, {25, "not linked"}, {255, "not linked"},
                                                {1, "to block:1"}, {24, "to block:24"}};
    for (const auto& [output, text] : cases) {
        TLogicImageFor1102 block;
        block.OutputNo = output;
        EXPECT_TRUE(DescribeLogicPart(block, 0, {}, FixtureNote).contains("\r\nOutput: " + text + "\r\n"))
            << int(output);
    }
}

TEST_F(LogicBlockTextTest, TimeFormsPickTheirLabelOrNone)
{
    struct Case {
        LogicInput input;
        QString detail; // between the kind text and the action time
    };
    const Case cases[] = {
        {Input(1, {0x40 | 7, 5}), "    After:7 H 5 M "},
        {Input(1, {0x20 | 7, 5}), "    At any time"},
        {Input(2, {0xC0 | 23, 59}), "    Exactly at:23 H 59 M "},
        {Input(2, {0xA0 | 1, 1}), ""},
        {Input(3, {0x80 | 6, 0}), "    From:6 H 0 M  ~ 23:59:59"},
        {Input(4, {0x20, 0, 0xE0, 0}), ""},
    };
    for (const Case& c : cases) {
        TLogicImageFor1102 block;
        block.Inputs[1] = c.input;
        const QString text = DescribeLogicPart(block, 0, {}, FixtureNote);
        const QString kindText = FixtureNote("defLogicType", c.input.InputType);
        EXPECT_TRUE(text.contains("Input:1 Kind:" + kindText + c.detail + "    Action time:"))
            << int(c.input.InputType) << " " << int(c.input.Para2) << "\n" << text.toStdString();
    }
}

// The graphical editor's description of an empty block: number, relation, delay, four inputs of kind 0 that act
// at once, no output, four groups 0 without remark and the two rules.
TEST_F(LogicBlockTextTest, TheEditorsDescriptionOfAnEmptyBlock)
{
    TLogicImageFor1102 block;
    block.Relation = 1;
    block.DelayTime = 5;
    block.OutputNo = 255;
    const QString rule(47, '=');
    QString expected = "Block:1\r\n" + rule + "\r\nRelation:AND\r\n" + rule + "\r\nDelay:5 S\r\n" + rule;
    for (int k = 1; k <= 4; ++k)
        expected += QString("\r\nInput:%1 Kind:Invalid    Action time:").arg(k) + GetLanguageText("frmLogicDevice", "00094");
    expected += "\r\nOutput: not linked\r\n" + rule + "\r\n";
    for (int g = 1; g <= 4; ++g)
        expected += QString("Group %1:0 Remark:\r\n").arg(g);
    expected += "Group run rule:\r\nGroup start rule:From first";
    block.GroupNowRunNumber = 1;
    EXPECT_EQ(GetLogicPartDescription(block, 0, {}, FixtureNote).toStdString(), expected.toStdString());
}

// The editor words its time conditions on its own: kind 1 keeps its minutes, kind 2 shows at most 60; a form the
// kind does not know says "at any time" or nothing.
TEST_F(LogicBlockTextTest, TheEditorsTimeConditions)
{
    const std::pair<LogicInput, QString> cases[] = {
        {Input(1, {0x80 | 7, 75}), "    Before:7 H 75 M "},
        {Input(1, {0xC0 | 7, 75}), "    At any time"},
        {Input(2, {0x80 | 7, 75}), "    Until:7 H 60 M"},
        {Input(2, {0x40 | 7, 5}), "    After:7 H 5 M "},
        {Input(2, {0x60 | 1, 2}), "    From:1 H 2 M"},
        {Input(3, {0x40 | 6, 0}), "    Since:6 H 0 M ~ 23:59:59"},
        {Input(4, {0x60 | 8, 30, 0x00 | 9, 75}), "    Since:8 H 30 M     At:9 H 75 M "},
        {Input(5, {3}), "    Fed by block:3"},
    };
    for (const auto& [input, detail] : cases) {
        TLogicImageFor1102 block;
        block.Inputs[1] = input;
        const QString text = GetLogicPartDescription(block, 0, {}, FixtureNote);
        const QString kindText = FixtureNote("defLogicType", input.InputType);
        EXPECT_TRUE(text.contains("Input:1 Kind:" + kindText + detail + "    Action time:"))
            << int(input.InputType) << " " << int(input.Para2) << "\n" << text.toStdString();
    }
}

// The target kinds (7 to 16) in the editor's words: each byte in its place, so a table with a distinct value per
// byte shows a byte read from its neighbour. Kind 13's sent count has a text for Para6 only; kind 14 ends with
// the button's On or Off.
TEST_F(LogicBlockTextTest, TheEditorsTargetConditions)
{
    const QString head = "    Subnet ID:11    Device ID:12    ";
    const std::pair<LogicInput, QString> cases[] = {
        {Input(7, {11, 12, 3, 40, 90}), head + "Channel:3    Level range:40-90"},
        {Input(8, {11, 12, 3, 4}), head + "Area:3    Scene:4"},
        {Input(9, {11, 12, 3, 4}), head + "Area:3    Sequence:4"},
        {Input(10, {11, 12, 3, 0}), head + GetLanguageText("frmLogicDevice", "00048") + "3    Status:OFF"},
        {Input(11, {11, 12, 3, 1}), head + "Logic No.:3    Status:ON"},
        {Input(12, {11, 12, 3, 2}), head + "Curtain No.:3    Status:Close"},
        {Input(13, {11, 12, 4, 5, 3}), head + "Control:4        Value:5    Sent:3 times"},
        {Input(14, {11, 12, 6, 1}), head + "Button:6        pressedOn"},
        {Input(14, {11, 12, 6, 0}), head + "Button:6        pressedOff"},
        {Input(15, {11, 12, 7, 8}), head + "Channel:7        Value:8"},
        {Input(16, {11, 12, 7, 8, 9}), head + "Channel:7    From:8    To:9"},
    };
    for (const auto& [input, detail] : cases) {
        TLogicImageFor1102 block;
        block.Inputs[2] = input;
        const QString text = GetLogicPartDescription(block, 0, {}, FixtureNote);
        const QString kindText = FixtureNote("defLogicType", input.InputType);
        EXPECT_TRUE(text.contains("\r\nInput:2 Kind:" + kindText + detail + "    Action time:"))
            << int(input.InputType) << "\n" << text.toStdString();
    }
}

// The drawing's hint of a panel button names the button and stops at "pressed".
TEST_F(LogicBlockTextTest, TheDrawingsHintOfAPanelButtonHasNoOnOffWord)
{
    TLogicImageFor1102 block;
    block.Inputs[1] = Input(14, {11, 12, 6, 1});
    EXPECT_TRUE(DescribeLogicPart(block, 0, {}, FixtureNote)
                    .contains("Button:6        pressed    Action time:"));
}

TEST_F(LogicBlockTextTest, ShortLinesOfTheInputs)
{
    TLogicImageFor1102 block;
    block.Inputs[1] = Input(6, {0, 0, 9, 1});
    block.Inputs[2] = Input(12, {1, 40, 3, 2});
    block.Inputs[3] = Input(14, {1, 40, 2, 0});
    block.Inputs[4] = Input(77, {1, 2, 3});
    const TLogicInputTexts lines = ShortInputLines(1102, block, SwitchRemarks("Stairs"), FixtureNote);
    EXPECT_EQ(lines[1], "Switch:9 ON Stairs");
    EXPECT_EQ(lines[2], "1-40 Curtain:3 Close");
    EXPECT_EQ(lines[3], "1-40 Zone:2 Off");
    EXPECT_EQ(lines[4], "");   // a kind without a short line
}

TEST_F(LogicBlockTextTest, The1105To1107HaveTheirOwnLinesForDatesWeekdaysAndSecurity)
{
    TLogicImageFor1102 block;
    block.Inputs[1] = Input(2, {1, 9});
    block.Inputs[2] = Input(2, {4, 9, 3, 1, 10, 12}, 31);
    block.Inputs[3] = Input(4, {2, 1, 5});
    block.Inputs[4] = Input(14, {1, 60, 2, 1});
    const TLogicInputTexts lines = ShortInputLines(1106, block, {}, FixtureNote);
    EXPECT_EQ(lines[1], "    Year:2009");
    EXPECT_EQ(lines[2], "    Period:2009/3/1-2010/12/31");
    EXPECT_EQ(lines[3], "    Monday-Friday");
    EXPECT_EQ(lines[4], "1-60 Area:2 Away");

    block.Inputs[1] = Input(2, {7});   // no such year form
    EXPECT_EQ(ShortInputLines(1105, block, {}, FixtureNote)[1], "Invalid setting");
    block.Inputs[2] = Input(5, {1, 7, 255, 20});   // a prayer time of no form: no older-model "Block" line
    EXPECT_EQ(ShortInputLines(1107, block, {}, FixtureNote)[2], "");
    // The older models read kind 14 as a panel zone.
    EXPECT_EQ(ShortInputLines(1104, block, {}, FixtureNote)[4], "1-60 Zone:2 On");
}

TEST_F(LogicBlockTextTest, The1105LinesOfAYearADatePeriodAPrayerTimeAndAPanelTemperature)
{
    TLogicImageFor1102 block;
    block.Inputs[1] = Input(2, {1, 9});
    block.Inputs[2] = Input(3, {2, 12, 24, 1, 6});
    block.Inputs[3] = Input(5, {1, 7, 64 + 1, 20});
    block.Inputs[4] = Input(13, {1, 50, 4, 25});
    const TLogicInputTexts lines = ShortInputLines(1105, block, {}, FixtureNote);
    EXPECT_EQ(lines[1], "    Year:2009");
    EXPECT_EQ(lines[2], "    Dates:12/24-1/6");
    EXPECT_EQ(lines[3], "    Before Asr:1:20");
    EXPECT_EQ(lines[4], "1-50Temperature 25C");
    block.Inputs[4].Para5 = 31;   // from 31 on a temperature is in Fahrenheit
    EXPECT_EQ(ShortInputLines(1105, block, {}, FixtureNote)[4], "1-50Temperature 31F");
}

TEST_F(LogicBlockTextTest, The1105DayPointsDatesAndPanelControls)
{
    struct Case {
        LogicInput input;
        QString line;
    };
    const Case cases[] = {
        {Input(5, {1, 1, 6, 30}), "    Time:6:30"},
        {Input(5, {1, 2, 10, 0}), "    At sunrise"},                 // below 64: exactly at the event
        {Input(5, {1, 9, 128 + 2, 5}), "    After Isha:2:5"},
        {Input(5, {1, 10, 64, 0}), ""},                              // no such event
        {Input(5, {2, 1, 6, 0, 1, 18}, 30), "    Time:6:0-18:30"},   // clock time to clock time
        {Input(5, {2, 1, 6, 0, 3}), "    Time:6:0-Sunset"},
        {Input(5, {2, 7, 0, 0, 1, 19}, 5), "    Asr-19:5"},
        {Input(5, {2, 2, 0, 0, 8}), "    Sunrise-Maghrib"},
        {Input(5, {3}), "Invalid setting"},
        {Input(3, {1, 5, 1}), "    Date:5/1"},
        {Input(3, {3, 0, 4, 0, 9}), "    Months: 4-9"},
        {Input(3, {4, 1, 1}), ""},
        {Input(13, {1, 50, 2, 1}), "1-50Fan On"},
        {Input(13, {1, 50, 5, 3}), "1-50Fan speed Low"},
        {Input(13, {1, 50, 6, 1}), "1-50Mode Cool"},
        {Input(13, {1, 50, 9, 1}), "1-50"},                          // a control without a value line
    };
    for (const Case& c : cases) {
        TLogicImageFor1102 block;
        block.Inputs[1] = c.input;
        EXPECT_EQ(ShortInputLines(1106, block, {}, FixtureNote)[1], c.line)
            << int(c.input.InputType) << " " << int(c.input.Para2) << " " << int(c.input.Para3);
    }
}

} // namespace

} // namespace test_LogicBlockText
