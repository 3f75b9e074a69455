// Saving: the writer of the caller kind through the shared row pass, the Save button's rule, the copy-back, and
// the caller kinds without a bus write.

#include "tests/devices/targets/editor/TargetEditorTestSupport.h"

#include "devices/targets/protocol/zanTargetSave.h"
#include "ui/forms/zanFormRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

namespace test_TargetEditorSave {

namespace {

// Opens the editor on fake callers, marks rows as changed, presses Save and checks which rows were
// written, which marks remain and what was handed back. The fake writer sends the marked rows
// through RunTargetRowPass, and the test decides the outcome of each row. For a panel key, a
// refused row ends the pass and keeps all marks, while a full pass clears them and gives the rows
// to the caller. Rows go into the caller's grid before Open, marks are set after it. The counters
// and row lists add up over a whole test unless it clears them.
class TargetEditorSaveTest : public TargetEditorTest {
protected:
    // A panel key with five target rows, opened from the device.
    TfrmEditGroupMember& OpenPanel(int rows = 5)
    {
        // Kept as a plain pointer so that a test can look at what was handed back; the fixture
        // does not delete it.
        panel = AddCaller("frmPanel");
        panel->Grids[TTargetCallerGrid::KeyTargets] = CallerRows(rows);
        return Open({.ModelText = "Panel", .SubNetID = 1, .DeviceID = 20, .DeviceType = 2201, .KeyNo = 1});
    }

    void Mark(std::initializer_list<int> rows)
    {
        for (int row : rows)
            editor->MutableState().RowModified[size_t(row - 1)] = 1;
        // The marks were written past the editor's own handlers, so the button has to be told.
        // Without this its enabled state would still be that of the unmarked rows.
        editor->UpdateSaveButton();
    }

    // A writer that sends each marked row through the shared pass; `outcome` decides each row.
    void RegisterFakeWriter(TTargetWriterId id, std::function<TRowWrite(int)> outcome = {})
    {
        // The outcome function is captured by value because the writer outlives this call. An
        // empty one means that every row is written.
        RegisterTargetWriter(id, [this, outcome](TTargetSaveContext& ctx) {
            ++writerRuns;
            return RunTargetRowPass(ctx, [&](int row, const TTargetRowTexts& texts) {
                // Noted before the outcome is known, so a refused row appears in attempted but not
                // in written.
                attempted << row;
                const TRowWrite result = outcome ? outcome(row) : TRowWrite::Written;
                if (result == TRowWrite::Written)
                    written << texts.Device.toInt();
                return result;
            });
        });
    }

    std::vector<quint8> Marks() const { return editor->State().RowModified; }

    // Null until a test adds the panel caller.
    TFakeTargetCaller* panel = nullptr;
    int writerRuns = 0;
    QList<int> attempted;
    QList<int> written; // the device column of each written row (row n has device 10 + n)
};

TEST_F(TargetEditorSaveTest, DeviceRefusingARowEndsThePassAndKeepsEveryMark)
{
    RegisterFakeWriter(TTargetWriterId::KeyFun,
                       [](int row) { return row == 3 ? TRowWrite::Failed : TRowWrite::Written; });
    TfrmEditGroupMember& e = OpenPanel();
    Mark({1, 2, 3, 4, 5});
    e.bitbtnModifyDeviceClick();
    // Row 3 is refused, so rows 4 and 5 are not tried. Rows 1 and 2 were already written and give
    // devices 11 and 12.
    EXPECT_EQ(attempted, QList<int>({1, 2, 3}));
    EXPECT_EQ(written, QList<int>({11, 12}));
    // Even the two rows that were written keep their marks, which is why the next Save starts
    // again at row 1 and not at row 3.
    EXPECT_EQ(Marks(), std::vector<quint8>(5, 1));
    EXPECT_TRUE(e.bitbtnModifyDevice->isEnabled());
    // Two rows did reach the device, so the editor counts as having saved although the pass
    // failed.
    EXPECT_TRUE(e.State().IsTargetSaved);
    EXPECT_EQ(panel->TakeCount, 0) << "nothing is handed back after a failed pass";
    // The next Save writes every marked row again.
    attempted.clear();
    e.bitbtnModifyDeviceClick();
    EXPECT_EQ(attempted, QList<int>({1, 2, 3}));
}

TEST_F(TargetEditorSaveTest, SuccessfulSaveHandsTheRowsBackAndClearsTheMarks)
{
    RegisterFakeWriter(TTargetWriterId::KeyFun);
    TfrmEditGroupMember& e = OpenPanel();
    // Row 4 is changed and later looked for as TakenRows[3][4], because the handed-back rows and
    // their columns count from 0.
    e.strgrdMember->SetCells(5, 4, "9(Zone)");
    Mark({2, 4});
    e.bitbtnModifyDeviceClick();
    EXPECT_EQ(written, QList<int>({12, 14}));
    EXPECT_EQ(Marks(), std::vector<quint8>(5, 0));
    EXPECT_FALSE(e.bitbtnModifyDevice->isEnabled());
    ASSERT_EQ(panel->TakeCount, 1);
    EXPECT_EQ(panel->TakenGrid, TTargetCallerGrid::KeyTargets);
    EXPECT_EQ(panel->TakenColumns, QList<int>({1, 2, 3, 4, 5, 6, 7}));
    // Only rows 2 and 4 were written, but all five go back to the caller.
    ASSERT_EQ(panel->TakenRows.size(), 5);
    EXPECT_EQ(panel->TakenRows[3][4], "9(Zone)");
}

TEST_F(TargetEditorSaveTest, NothingChangedWritesNothing)
{
    RegisterFakeWriter(TTargetWriterId::KeyFun);
    TfrmEditGroupMember& e = OpenPanel();
    e.bitbtnModifyDeviceClick();
    // Checks the rows and not the writer's run: the pass may start as long as it finds no marked
    // row.
    EXPECT_TRUE(attempted.isEmpty());
    EXPECT_FALSE(e.bitbtnModifyDevice->isEnabled());
    EXPECT_FALSE(e.State().IsTargetSaved);
    EXPECT_EQ(panel->TakeCount, 0);
}

TEST_F(TargetEditorSaveTest, RowThatDoesNotConvertKeepsEveryMark)
{
    RegisterFakeWriter(TTargetWriterId::KeyFun,
                       [](int row) { return row == 2 ? TRowWrite::NotConvertible : TRowWrite::Written; });
    TfrmEditGroupMember& e = OpenPanel();
    Mark({1, 2, 3});
    e.bitbtnModifyDeviceClick();
    // Row 3 would have been written as device 13. Its absence shows that a row that does not
    // convert ends the pass just as a refused one does.
    EXPECT_EQ(written, QList<int>({11}));
    EXPECT_EQ(Marks(), std::vector<quint8>({1, 1, 1, 0, 0}));
    EXPECT_TRUE(e.bitbtnModifyDevice->isEnabled());
}

TEST_F(TargetEditorSaveTest, WriterNotBuiltYetSaysSoAndWritesNothing)
{
    // No writer is registered here, so Save finds none for the panel key. The message carries the
    // writer's name and the mark stays for a later save.
    TfrmEditGroupMember& e = OpenPanel();
    Mark({1});
    e.bitbtnModifyDeviceClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{FormNotAvailableText("SaveTargetToKeyFun")});
    EXPECT_EQ(Marks()[0], 1);
    EXPECT_TRUE(e.bitbtnModifyDevice->isEnabled());
}

TEST_F(TargetEditorSaveTest, DatabaseWayAndUsersWithoutTheModifyRightNeverWrite)
{
    RegisterFakeWriter(TTargetWriterId::KeyFun);
    panel = AddCaller("frmPanel");
    panel->Grids[TTargetCallerGrid::KeyTargets] = CallerRows(2);
    Open({.WayOfData = TWayOfData::Database, .DeviceType = 2201, .KeyNo = 1});
    // Replaces the marks directly and leaves the button alone, so the click below starts with a
    // changed row that nothing but the database way holds back.
    editor->MutableState().RowModified = {1};
    editor->bitbtnModifyDeviceClick();
    EXPECT_EQ(writerRuns, 0);
    EXPECT_FALSE(editor->bitbtnModifyDevice->isEnabled());

    OpenPanel();
    // The rights are taken away before Mark, whose button update has to see them.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    Mark({1});
    EXPECT_FALSE(editor->bitbtnModifyDevice->isEnabled());
    // A direct call to the handler does not care whether the button is enabled, so this shows that
    // the handler itself refuses too.
    editor->bitbtnModifyDeviceClick();
    EXPECT_EQ(writerRuns, 0);
}

TEST_F(TargetEditorSaveTest, LogicGroupZeroOnlySaysSo)
{
    RegisterFakeWriter(TTargetWriterId::LogicGroup);
    EnsureType(5100, 51);
    // Group 0 is opened without any caller grid, and there are still rows to mark.
    TfrmEditGroupMember& e = Open({.GroupNo = 0, .DeviceType = 5100});
    Mark({1});
    e.bitbtnModifyDeviceClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmModifyLogicMode", "00033")});
    EXPECT_EQ(writerRuns, 0);
    EXPECT_TRUE(e.bitbtnModifyDevice->isEnabled());

    // A group: the closing message names it, whatever the result, and Save stays usable.
    TestMessages().Clear();
    Open({.GroupNo = 7, .DeviceType = 5100});
    Mark({1});
    editor->bitbtnModifyDeviceClick();
    EXPECT_EQ(writerRuns, 1);
    EXPECT_EQ(TestMessages().Messages,
              QStringList{GetLanguageText("frmModifyLogicDrawing", "00032") + "("
                          + GetLanguageText("frmSetLogicPart", "00035") + "7)"});
    // For a panel key a successful save turns the button off; for a logic group it stays on.
    EXPECT_TRUE(editor->bitbtnModifyDevice->isEnabled());
}

TEST_F(TargetEditorSaveTest, GprsRowsGoToItsWindowWithoutAWriter)
{
    EnsureType(3300, 33);
    TFakeTargetCaller* gprs = AddCaller("frmGPRS");
    gprs->Grids[TTargetCallerGrid::Objects] = CallerRows(3);
    TfrmEditGroupMember& e = Open({.DeviceType = 3300, .KeyNo = 2});
    // Column 3 of row 2 comes back as TakenRows[1][2].
    e.strgrdMember->SetCells(3, 2, "77");
    Mark({2});
    e.bitbtnModifyDeviceClick();
    EXPECT_EQ(writerRuns, 0);
    ASSERT_EQ(gprs->TakeCount, 1);
    EXPECT_EQ(gprs->TakenGrid, TTargetCallerGrid::Objects);
    EXPECT_EQ(gprs->TakenRows[1][2], "77");
    // No writer is registered in this test. With a writer missing, a panel key would keep its
    // marks; here they are cleared, so none was needed.
    EXPECT_EQ(Marks(), std::vector<quint8>(3, 0));
    EXPECT_FALSE(e.bitbtnModifyDevice->isEnabled());
}

TEST_F(TargetEditorSaveTest, TouchPointValidFlagsFollowASuccessfulTargetSave)
{
    EnsureType(122, 8);
    int validRuns = 0;
    RegisterFakeWriter(TTargetWriterId::SensorObject,
                       [](int row) { return row == 2 ? TRowWrite::Failed : TRowWrite::Written; });
    // The comma operator counts the run and then reports success.
    RegisterTargetWriter(TTargetWriterId::SensorValidFlags, [&](TTargetSaveContext&) { return ++validRuns, true; });
    TFakeTargetCaller* sensor = AddCaller("frmSensorTouchPoint");
    sensor->Grids[TTargetCallerGrid::Objects] = CallerRows(2);
    Open({.DeviceType = 122});
    Mark({1, 2});
    editor->bitbtnModifyDeviceClick();
    // Row 2 was refused, so the target save as a whole failed and the valid flags are not sent.
    EXPECT_EQ(validRuns, 0);
    // Only row 1 is marked now. The outcome function still refuses row 2, but the pass no longer
    // reaches it, so the save succeeds and the flags follow.
    editor->MutableState().RowModified = {1, 0};
    editor->bitbtnModifyDeviceClick();
    EXPECT_EQ(validRuns, 1);
}

TEST_F(TargetEditorSaveTest, SaveCommitsTheVisibleCellEditorsFirst)
{
    RegisterFakeWriter(TTargetWriterId::KeyFun);
    TfrmEditGroupMember& e = OpenPanel();
    e.strgrdMember->SetRow(2);
    e.editSubNetID->setText("7");
    e.editSubNetID->show();
    // Blanks count as no number and are stored as 0, so the row is written with device 0 instead
    // of its former 12.
    e.editDeviceID->setText("  ");
    e.editDeviceID->show();
    // No row was marked by hand. Putting the editors' texts into the cells marks row 2, and this
    // must happen before the pass looks for marked rows.
    e.bitbtnModifyDeviceClick();
    EXPECT_EQ(Cell(2, 2), "7");
    EXPECT_EQ(Cell(3, 2), "0");
    EXPECT_EQ(written, QList<int>({0}));
    EXPECT_FALSE(e.editSubNetID->isVisibleTo(&e));
}

TEST_F(TargetEditorSaveTest, AskingAboutChangedRows)
{
    EnsureType(5100, 51);
    TfrmEditGroupMember& e = Open({.GroupNo = 3, .DeviceType = 5100});
    // An empty result means that there was nothing to ask about, which a caller must be able to
    // tell from a No.
    EXPECT_EQ(e.AskSaveChangedRows(), std::nullopt);
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    Mark({4});
    QStringList asked;
    SetYesNoCancelAsker([&](QWidget*, const QString& text, const QString&) { return asked << text, TAnswer::Cancel; });
    EXPECT_EQ(e.AskSaveChangedRows(), TAnswer::Cancel);
    // Takes away the lambda that refers to the local list, and sends the next question to the
    // recording sink.
    SetYesNoCancelAsker({});
    EXPECT_EQ(asked, QStringList{GetLanguageText("frmModifyLogicMode", "00001") + "("
                                 + GetLanguageText("frmSetLogicPart", "00035") + "3)"});
    // Without an asker the question is the recording sink's Yes/No.
    TestMessages().Answers = {true};
    EXPECT_EQ(e.AskSaveChangedRows(), TAnswer::Yes);
}

TEST_F(TargetEditorSaveTest, KindEditorsAndNormalisingOnTheGrid)
{
    TfrmEditGroupMember& e = OpenPanel(2);
    e.strgrdMember->SetRow(1);
    e.ShowParamWidgets(89);
    EXPECT_TRUE(e.editFirst->isVisibleTo(&e));
    EXPECT_TRUE(e.panBright->isVisibleTo(&e));
    EXPECT_TRUE(e.panRunTime->isVisibleTo(&e));
    EXPECT_FALSE(e.editSecond->isVisibleTo(&e));
    // The run time editor must start exactly at the left edge of column 7, or it would cover the
    // wrong cell.
    EXPECT_EQ(e.panRunTime->geometry().x(), e.strgrdMember->columnViewportPosition(e.strgrdMember->TableCol(7)));
    e.HideParamWidgets();
    EXPECT_FALSE(e.panBright->isVisibleTo(&e));

    e.strgrdMember->SetCells(5, 2, "60");
    e.NormaliseRowsForKind(85);
    EXPECT_EQ(Cell(5, 1), "1(Zone)");
    // The 60 is out of range for this kind and becomes 1, with the unit added.
    EXPECT_EQ(Cell(5, 2), "1(Zone)");
    EXPECT_EQ(Cell(6, 2), "2(Scene)");
    EXPECT_EQ(Cell(7, 2), "N/A");
    EXPECT_EQ(e.KindCodeOfText("Universal switch"), 88);
    EXPECT_EQ(e.EncodePanelControlValue(4, "25C"), 25);
    e.ClearGrid();
    EXPECT_TRUE(Cell(5, 1).isEmpty());
    // Row 0 holds the headings and survives the clearing.
    EXPECT_FALSE(Cell(1, 0).isEmpty());
}

// A stored value outside its range is noted while its editor shows it: each value put right loses its part of the
// note, and a save, which writes what the editors hold and puts them away, leaves no note behind.
TEST_F(TargetEditorSaveTest, TheOutOfRangeNoteGoesWithTheValuesItNamed)
{
    RegisterFakeWriter(TTargetWriterId::KeyFun);
    TfrmEditGroupMember& e = OpenPanel(2);
    // Both rows get the same brightness of 150, so the note must appear anew for row 2 after row 1
    // was put right.
    for (int row : {1, 2}) {
        e.strgrdMember->SetCells(4, row, "Single channel");
        e.strgrdMember->SetCells(5, row, "3(Channel)");
        e.strgrdMember->SetCells(6, row, "150");
        e.strgrdMember->SetCells(7, row, "1:30");
    }
    const auto note = [&e] { return e.lblOutOfRange->text(); };
    e.strgrdMember->SetRow(1);
    ASSERT_TRUE(note().contains("150")) << note().toStdString();
    e.scrbarBright->setValue(40);
    EXPECT_TRUE(note().isEmpty()) << note().toStdString();
    EXPECT_TRUE(e.editBright->styleSheet().isEmpty());

    e.strgrdMember->SetRow(2);
    ASSERT_FALSE(note().isEmpty());
    // Only the minutes change. The brightness is still out of range when Save is pressed, so it is
    // the save that has to remove the note.
    e.spineditMinute->setValue(2);
    e.bitbtnModifyDeviceClick();
    // Neither row was marked by hand: the new brightness marked row 1 and the new minutes row 2.
    EXPECT_EQ(written, QList<int>({11, 12}));
    EXPECT_TRUE(note().isEmpty()) << note().toStdString();
    EXPECT_TRUE(e.editBright->styleSheet().isEmpty());
}

} // namespace

} // namespace test_TargetEditorSave
