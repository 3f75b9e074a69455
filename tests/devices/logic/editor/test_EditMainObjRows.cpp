// Editing the target grid's rows: which rows take the editors, the checks while typing, kind and panel-control
// changes, the synchronising boxes, and the question on leaving.

#include "tests/devices/logic/editor/MainObjTestSupport.h"

#include "foundation/text/zanQuestion.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QSpinBox>

namespace test_EditMainObjRows {

namespace {

// The entries land in columns 2 to 8: "3(Zone)" is column 5, "4(Scene)" column 6 and "--" the run
// time in column 7.
const QStringList SceneRow{"1", "20", "Scene", "3(Zone)", "4(Scene)", "--", ""};
const QStringList ChannelRow{"1", "21", "Single channel", "2(Channel)", "50(Level(%))", "1:30(Run time)", ""};

TEST_F(MainObjTest, OnlyTargetRowsWithAnAddressTakeTheEditors)
{
    Open(1106, {SceneRow, {"", "", "", "", "", "", ""}, ChannelRow});
    Choose(1);
    EXPECT_TRUE(Shown(grid->editSubNetID));
    EXPECT_TRUE(Shown(grid->editFirst));
    EXPECT_EQ(grid->editFirst->text(), "3");
    EXPECT_EQ(grid->editSecond->text(), "4");

    // A row without a sub-net keeps the editors on the row they hold.
    Choose(2);
    EXPECT_EQ(grid->EditedRow(), 1);
    EXPECT_TRUE(Shown(grid->editSubNetID));

    // Beyond the target rows nothing is edited.
    Choose(4);
    // The fixture fills rows 1 to 3, so row 4 is the first one past the targets.
    for (QWidget* editor : {static_cast<QWidget*>(grid->editSubNetID), static_cast<QWidget*>(grid->cboKind),
                            static_cast<QWidget*>(grid->editFirst), static_cast<QWidget*>(grid->editSecond)})
        EXPECT_FALSE(Shown(editor)) << editor->objectName().toStdString();
}

TEST_F(MainObjTest, AnEditReachesTheRowItWasMadeInBeforeTheRowMoves)
{
    Open(1106, {SceneRow, ChannelRow});
    Choose(1);
    // Both texts are typed while row 1 is held, and only the move to row 2 follows. Row 1 has to
    // end up with them, the 9 regaining its "(Zone)" suffix, while row 2 keeps its own sub-net 1;
    // a write that came too late would show up there.
    grid->editFirst->setText("9");
    grid->editSubNetID->setText("5");
    Choose(2);
    EXPECT_EQ(Cell(5, 1), "9(Zone)");
    EXPECT_EQ(Cell(2, 1), "5");
    EXPECT_EQ(Cell(5, 2), "2(Channel)");
    EXPECT_EQ(Cell(2, 2), "1");
    EXPECT_TRUE(grid->IsRowChanged(1));
    EXPECT_FALSE(grid->IsRowChanged(2));
    // The channel row's editors show its level and run time.
    EXPECT_EQ(grid->scrbarBright->value(), 50);
    EXPECT_EQ(grid->spineditMinute->value(), 1);
    EXPECT_EQ(grid->spineditSecond->value(), 30);
    EXPECT_FALSE(Shown(grid->editSecond));
}

TEST_F(MainObjTest, ValuesOutOfTheirKindsRangeAreAnsweredAndReset)
{
    const QStringList ir{"1", "22", "IR control", "3(Address)", "4(Address)", "", ""};
    struct Case {
        QStringList Row;
        bool First;
        QString Typed;
        QString Reset;
    };
    // Each value lies just outside its range: a scene's zone may be 48, so 49 goes back to 1, and
    // its scene number may be 500, so 501 goes back to 0. That 0 is no good for the IR control's
    // second value, which goes back to 1.
    for (const Case& c : {Case{SceneRow, true, "49", "1"}, Case{SceneRow, false, "501", "0"},
                          Case{ir, false, "0", "1"}, Case{ChannelRow, true, "241", "1"}}) {
        Open(1106, {c.Row});
        Choose(1);
        TestMessages().Clear();
        QLineEdit* edit = c.First ? grid->editFirst : grid->editSecond;
        edit->setText(c.Typed);
        EXPECT_EQ(edit->text(), c.Reset) << c.Typed.toStdString();
        // Exactly one message: the reset changes the same editor again, and that second change
        // must not be answered too.
        EXPECT_EQ(Messages().size(), 1) << c.Typed.toStdString();
    }
    // In range: kept without a word.
    Open(1106, {SceneRow});
    Choose(1);
    TestMessages().Clear();
    grid->editFirst->setText("48");
    grid->editSecond->setText("500");
    EXPECT_EQ(grid->editFirst->text(), "48");
    EXPECT_EQ(grid->editSecond->text(), "500");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(MainObjTest, RunTimeStaysWithinSixtyMinutes)
{
    Open(1106, {ChannelRow});
    Choose(1);
    TestMessages().Clear();
    // The row's 30 seconds go with a minute of 60, and so does any second typed after it.
    grid->spineditMinute->setValue(60);
    EXPECT_EQ(grid->spineditSecond->value(), 0);
    EXPECT_EQ(Messages().size(), 1);
    TestMessages().Clear();
    grid->spineditSecond->setValue(5);
    EXPECT_EQ(grid->spineditSecond->value(), 0);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("60")) << Messages()[0].toStdString();
    // A leftover % would mean that the limit was never put into the message's text.
    EXPECT_FALSE(Messages()[0].contains('%'));

    grid->spineditMinute->setValue(61);
    EXPECT_EQ(grid->spineditMinute->value(), 60);

    // The minute comes down from 60 first, since at 60 a typed second is answered with 0; at 2
    // minutes, 75 is cut to 59 instead.
    grid->spineditMinute->setValue(2);
    grid->spineditSecond->setValue(75);
    EXPECT_EQ(grid->spineditSecond->value(), 59);
}

TEST_F(MainObjTest, SynchronisedLevelAndRunTimeReachRowsOfTheSameKindOnly)
{
    Open(1106, {ChannelRow, SceneRow, ChannelRow});
    Choose(1);
    grid->chkSynBright->setChecked(true);
    grid->chkSynRunTime->setChecked(true);
    // Only row 1 is chosen, yet row 3, the other channel row, follows: its level goes from 50 to
    // 80 and its run time from 1:30 to 3:30, the seconds staying as they were. The scene row
    // between them keeps its cells and its unchanged mark.
    grid->scrbarBright->setValue(80);
    grid->spineditMinute->setValue(3);
    EXPECT_EQ(Cell(6, 1), "80(Level(%))");
    EXPECT_EQ(Cell(6, 3), "80(Level(%))");
    EXPECT_EQ(Cell(7, 3), "3:30");
    EXPECT_EQ(Cell(6, 2), "4(Scene)");
    EXPECT_EQ(Cell(7, 2), "--");
    EXPECT_TRUE(grid->IsRowChanged(3));
    EXPECT_FALSE(grid->IsRowChanged(2));
}

TEST_F(MainObjTest, ChangingTheKindRewritesTheRow)
{
    Open(1106, {SceneRow, SceneRow});
    Choose(1);
    Pick(grid->cboKind, "Broadcast channel");
    EXPECT_EQ(Cell(4, 1), "Broadcast channel");
    EXPECT_EQ(Cell(5, 1), "All channels");
    EXPECT_FALSE(Shown(grid->editFirst));
    EXPECT_TRUE(Shown(grid->panBright));
    EXPECT_TRUE(Shown(grid->panRunTime));
    EXPECT_EQ(Cell(4, 2), "Scene");

    Pick(grid->cboKind, "GPRS control");
    EXPECT_EQ(Cell(6, 1), "--");
    EXPECT_EQ(Cell(7, 1), "--");
    EXPECT_TRUE(Shown(grid->cboAirControlGPRS));

    // With the box ticked every row takes the kind.
    grid->chkSynKind->setChecked(true);
    Pick(grid->cboKind, "Broadcast scene");
    EXPECT_EQ(Cell(4, 2), "Broadcast scene");
    EXPECT_EQ(Cell(5, 2), "All zones");
    EXPECT_TRUE(grid->IsRowChanged(2));
}

TEST_F(MainObjTest, PanelControlTemperatureTakesItsUnitByItem)
{
    Open(1106, {{"1", "23", "Panel control", "Cooling temperature", "20C(Temperature)", "--", ""}});
    Choose(1);
    ASSERT_TRUE(Shown(grid->cboAirControlTem));
    EXPECT_EQ(grid->cboAirControlTem->count(), 86);
    EXPECT_EQ(grid->cboAirControlTem->currentText(), "20C");
    // The item's index is its number of degrees here, 12 giving 12C. The unit's wording changes
    // between 12 and 13, so these two neighbours pin the boundary; ExitVisibleEditors finishes the
    // edit before the cell is read.
    grid->cboAirControlTem->setCurrentIndex(12);
    grid->ExitVisibleEditors();
    EXPECT_EQ(Cell(6, 1), "12C(Temperature)");
    grid->cboAirControlTem->setCurrentIndex(13);
    grid->ExitVisibleEditors();
    EXPECT_EQ(Cell(6, 1), "13C(" + GetLanguageText("frmPanel", "03358") + ")");

    // Type 0 has no value; a fan type shows its own list.
    Pick(grid->cboPanelControl, 0);
    EXPECT_EQ(Cell(6, 1), "--");
    EXPECT_FALSE(Shown(grid->cboAirControlTem));
    Pick(grid->cboPanelControl, 5);
    EXPECT_TRUE(Shown(grid->cboAirControlFen));
}

TEST_F(MainObjTest, LeavingAsksOnlyAboutChangedRows)
{
    Open(122, {{"1", "20", "Scene", "3(Zone)", "4(Scene)", "--", "Valid"}});
    bool asked = false;
    SetYesNoCancelAsker([&](QWidget*, const QString&, const QString&) {
        asked = true;
        return TAnswer::No;
    });
    Choose(1);
    Pick(grid->cboValid, "Invalid");
    grid->ExitVisibleEditors();
    // A changed validity is marked apart from a changed row, and by itself it does not make close
    // ask.
    EXPECT_TRUE(grid->IsValidChanged(1));
    EXPECT_FALSE(grid->IsRowChanged(1));
    EXPECT_TRUE(grid->close());
    EXPECT_FALSE(asked);

    Open(122, {{"1", "20", "Scene", "3(Zone)", "4(Scene)", "--", "Valid"}});
    Choose(1);
    grid->editFirst->setText("6");
    EXPECT_TRUE(grid->close());
    EXPECT_TRUE(asked);
    // The answer No lets the window close, and the typed 6 is in the cell all the same.
    EXPECT_EQ(Cell(5, 1), "6(Zone)");
    // The asker holds a reference to the local asked, so it has to be taken out before the test
    // returns.
    SetYesNoCancelAsker({});
}

} // namespace

} // namespace test_EditMainObjRows
