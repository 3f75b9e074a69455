// The editors of the kinds with their own widgets, driven through the real editor window: panel control with
// its value editors and ranges, the key-mode rule, the IR third parameter and group position, the security
// mode and the audio category with its values.

#include "tests/devices/targets/editor/TargetRowEditingSupport.h"

#include "devices/targets/protocol/zanTargetParamRules.h"

#include <QFrame>
#include <QScrollBar>

namespace test_TargetKindWidgets {

namespace {

// Drives the cell editors of a key's target rows as a user would and checks the cells, marks and
// messages that result. A row is given as six texts for columns 2 to 7. Choose selects a row and
// fills the editors from its cells, Pick takes an entry of a list, and an Exit handler or a move
// to another row writes the editor's value back. Some values are checked while they are typed,
// others only on leaving the editor, so the tests set the text and call the Exit handler as
// separate steps.
QStringList PanelControlRow(const QString& item, const QString& value, const QString& third = "N/A")
{
    return {"1", "11", "Panel control", item, value, third};
}

TEST_F(TargetRowEditingTest, PanelControlValueRangesOfAKey)
{
    TfrmEditGroupMember& e = OpenKey(86, {PanelControlRow("Key enable", "3", "Valid")});
    Choose(1);
    EXPECT_EQ(e.cboPanelControl->currentText(), "Key enable");
    ASSERT_TRUE(Shown(e.editSecond));
    EXPECT_EQ(e.editSecond->text(), "3");
    ASSERT_TRUE(Shown(e.cboValid));
    EXPECT_EQ(e.cboValid->currentText(), "Valid");

    struct TCase {
        const char* Item;
        const char* Typed;
        const char* Kept;
        QString Message;
    };
    // The cases sit on the edges: 28 is the last key number kept and 29 the first one refused,
    // while 255 is allowed as the value for all. A refused number becomes 1 and brings one
    // message; an accepted one brings none.
    const TCase cases[] = {
        {"Key enable", "28", "28", {}},
        {"Key enable", "255", "255", {}},
        {"Key enable", "29", "1", QStringLiteral("当前的数据范围为1-28,或者255，255表示全部")},
        {"Page enable", "8", "1", PanelControlRangeMessage(7)},
        {"Key link", "16", "16", {}},
        {"Scene link", "17", "1", GetLanguageText("public", "99905") + "1-16"},
    };
    for (const TCase& c : cases) {
        TestMessages().Clear();
        Pick(e.cboPanelControl, c.Item);
        e.editSecond->setText(c.Typed);
        // For these items the range is checked on leaving the editor, which also writes column 6.
        e.editSecondExit();
        EXPECT_EQ(Cell(6, 1), c.Kept) << c.Item << " " << c.Typed;
        if (c.Message.isEmpty())
            EXPECT_TRUE(Messages().isEmpty()) << c.Item << " " << c.Typed;
        else
            EXPECT_EQ(Messages(), QStringList{c.Message}) << c.Item << " " << c.Typed;
    }
    // The valid flag of the value goes into column 7.
    Pick(e.cboValid, "Invalid");
    e.cboValidExit();
    EXPECT_EQ(Cell(7, 1), "Invalid");
    EXPECT_EQ(Marks(), MarksOf({1}));
}

TEST_F(TargetRowEditingTest, PanelControlItemsShowTheirValueEditors)
{
    TfrmEditGroupMember& e = OpenKey(86, {PanelControlRow("Cooling temperature", "25C(Temperature)")});
    Choose(1);
    ASSERT_TRUE(Shown(e.cboAirControlTem));
    // The cell's unit in brackets is not part of the list entry, so it is cut off to find 25C and
    // put back when 77F is written.
    EXPECT_EQ(e.cboAirControlTem->currentText(), "25C");
    Pick(e.cboAirControlTem, "77F");
    e.cboAirControlTemExit();
    EXPECT_EQ(Cell(6, 1), "77F(" + GetLanguageText("frmPanel", "03357") + ")");

    Pick(e.cboPanelControl, "Fan speed");
    EXPECT_TRUE(Shown(e.cboAirControlFen));
    // The items share the value column, so the editor of the item before has to go when another
    // one appears.
    EXPECT_FALSE(Shown(e.cboAirControlTem));
    Pick(e.cboPanelControl, "Backlight level");
    EXPECT_TRUE(Shown(e.panBright));
    Pick(e.cboPanelControl, "Temperature and humidity mode");
    EXPECT_TRUE(Shown(e.cboTHMode));
    // The invalid item has no value.
    Pick(e.cboPanelControl, "Invalid");
    // Column 6 is cleared as soon as the item is picked, while the item itself reaches column 5
    // only through the Exit handler below.
    EXPECT_EQ(Cell(6, 1), "N/A");
    for (QWidget* editor : std::initializer_list<QWidget*>{e.editSecond, e.cboSwitchStatus, e.panBright, e.cboValid,
                                                           e.cboTHMode, e.cboAirControlFen, e.cboAirControlTem})
        EXPECT_FALSE(Shown(editor)) << editor->objectName().toStdString();
    e.cboPanelControlExit();
    EXPECT_EQ(Cell(5, 1), "Invalid");

    // A panel whose list stops at item 12 offers nothing above it.
    callers.clear();
    TfrmEditGroupMember& plain = OpenKey(250, {PanelControlRow("Buzzer", "ON")});
    // Items 0 to 12 make 13 entries.
    EXPECT_EQ(plain.cboPanelControl->count(), 13);
    EXPECT_EQ(plain.cboPanelControl->findText("Backlight level"), -1);
}

TEST_F(TargetRowEditingTest, KeyModeHidesTheValuesOfMomentaryKeys)
{
    // The last argument is the key mode. In the first test the same kind of row without it shows
    // both the value and the valid flag for Key enable.
    TfrmEditGroupMember& e = OpenKey(86, {PanelControlRow("Panel page", "2")}, 5);
    Choose(1);
    EXPECT_FALSE(Shown(e.editSecond));
    // Picking the item again must not bring the editor back: the rule holds for a choice by hand
    // as well as for a row just selected.
    Pick(e.cboPanelControl, "Panel page");
    EXPECT_FALSE(Shown(e.editSecond));
    Pick(e.cboPanelControl, "Key enable");
    EXPECT_TRUE(Shown(e.editSecond));
    EXPECT_FALSE(Shown(e.cboValid));
}

TEST_F(TargetRowEditingTest, IRThirdParameterGroupPositionAndSecurityMode)
{
    const QString sendCount = "(" + GetLanguageText("frmPanel", "03352") + ")";
    TfrmEditGroupMember& e = OpenKey(250, {{"1", "11", "IR control", "1(Remote No.)", "2(Key No.)", "Send once" + sendCount},
                                           {"1", "12", "IR group control", "1", "2", "7"},
                                           {"1", "13", "Scene", "1", "2", "N/A"}});
    Choose(1);
    ASSERT_TRUE(Shown(e.cboThird));
    EXPECT_EQ(e.cboThird->currentText(), "Send once") << "the count shown is the row's own";
    // Leaving the editor without a change must not mark the row, or every row looked at would be
    // written by the next save.
    e.cboThirdExit();
    EXPECT_EQ(Marks(), MarksOf({0, 0, 0}));
    Pick(e.cboThird, "Send twice");
    // No Exit handler is called here: moving to row 2 is what writes the new count into row 1.
    Choose(2);
    EXPECT_EQ(Cell(7, 1), "Send twice" + sendCount);

    ASSERT_TRUE(Shown(e.editGroupPos));
    EXPECT_EQ(e.editGroupPos->text(), "7");
    e.editGroupPos->setText("251");
    // This range is checked while typing. 251 becomes 1 at once, and 250 is still accepted.
    EXPECT_EQ(e.editGroupPos->text(), "1");
    e.editGroupPos->setText("250");
    Choose(3);
    EXPECT_EQ(Cell(7, 2), "250(" + GetLanguageText("frmPanel", "03360") + ")");

    callers.clear();
    OpenKey(86, {{"1", "13", "Security control", "", "N/A", "N/A"}});
    Choose(1);
    ASSERT_TRUE(Shown(editor->cboModeForSecurityModule));
    EXPECT_EQ(editor->editFirst->text(), "1") << "a security target without a number starts at 1";
    EXPECT_EQ(editor->cboModeForSecurityModule->currentIndex(), 0);
    editor->editFirst->setText("9");
    EXPECT_EQ(editor->editFirst->text(), "1");
}

TEST_F(TargetRowEditingTest, AudioCategoryShowsItsValueEditors)
{
    TfrmEditGroupMember& e = OpenKey(86, {{"1", "11", "Audio control", "Play Mode", "List playing", "N/A"}});
    Choose(1);
    ASSERT_TRUE(Shown(e.cboAudio));
    EXPECT_TRUE(Shown(e.cboPlayMode));
    EXPECT_EQ(e.cboPlayMode->currentText(), "List playing");

    Pick(e.cboAudio, "PlayList/Channel");
    EXPECT_FALSE(Shown(e.cboPlayMode));
    ASSERT_TRUE(Shown(e.cboPlayList));
    Pick(e.cboPlayList, "Vhannel No");
    ASSERT_TRUE(Shown(e.editSecond));
    // The number starts at 0 without a message, although a typed 26 is put to 1 with one. Opening
    // the editor must not complain about a value the user has not entered.
    EXPECT_EQ(e.editSecond->text(), "0");
    EXPECT_TRUE(Messages().isEmpty());
    e.editSecond->setText("26");
    EXPECT_EQ(e.editSecond->text(), "1");
    EXPECT_EQ(Messages().size(), 1);
    e.editSecond->setText("25");
    EXPECT_EQ(e.editSecond->text(), "25");
    // Category, list entry and number each have their own handler and fill columns 5, 6 and 7 in
    // turn.
    e.cboAudioExit();
    e.cboAudioSourceExit(e.cboPlayList);
    e.editSecondExit();
    EXPECT_EQ(Cell(5, 1), "PlayList/Channel");
    EXPECT_EQ(Cell(6, 1), "Vhannel No");
    EXPECT_EQ(Cell(7, 1), "25" + GetLanguageText("frmtuvaudio", "00002"));

    // A list choice without a number clears column 7.
    Pick(e.cboPlayList, "Next List");
    EXPECT_FALSE(Shown(e.editSecond));
    EXPECT_EQ(Cell(7, 1), "N/A");
    // The volume shows its levels, the treble its steps.
    Pick(e.cboAudio, "Sound adjustment");
    Pick(e.cboVoice, "SOUND VOLUME");
    EXPECT_TRUE(Shown(e.cboVoiceUD0));
    Pick(e.cboVoice, "l BASS");
    EXPECT_TRUE(Shown(e.cboVoiceUD));
    // The two lists of values must not be up together, so the one for the volume goes when the
    // other appears.
    EXPECT_FALSE(Shown(e.cboVoiceUD0));
    Pick(e.cboVoiceUD, "Turn Up");
    e.cboVoiceUDExit(e.cboVoiceUD);
    EXPECT_EQ(Cell(7, 1), "Turn Up");
}

} // namespace

} // namespace test_TargetKindWidgets
