// The scene and sequence grids written back to the working tables, and the checks the edit buttons run first.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"

namespace test_QueControlSave {

namespace {

// Both pages get their device and zone put straight into the combos, so a save can run on grids
// that the tests fill by hand.
class QueControlSave : public TQueControlTest {
protected:
    // The base fixture has to be set up before Open can be used. The messages are cleared last, so
    // that a test can compare the whole list with what its own calls raised.
    void SetUp() override
    {
        TQueControlTest::SetUp();
        editor = Open(Dimmer12);
        device = DIndexOf(Dimmer12);
        for (QComboBox* combo : {editor->tabsheetQue->cboDeviceInQue, editor->tabsheetSeries->cboDeviceInSeries}) {
            combo->addItem(DeviceText(Dimmer12));
            combo->setCurrentIndex(0);
        }
        // The number before the dash is the zone that is stored: the queries below look for
        // ZoneIndex 2.
        for (QComboBox* combo : {editor->tabsheetQue->cboZoneInQue, editor->tabsheetSeries->cboZoneInSeries}) {
            combo->addItem("2-Hall");
            combo->setCurrentIndex(0);
        }
        TestMessages().Clear();
    }
    // Writes the cells from column 1 on, cells[0] into column 1, and leaves column 0 alone. The
    // grid grows when the row is missing but never shrinks, and columns beyond the list keep what
    // they held.
    static void SetRow(TZanStringGrid* grid, int row, const QStringList& cells)
    {
        if (grid->RowCount() <= row)
            grid->SetRowCount(row + 1);
        for (int col = 1; col <= cells.size(); ++col)
            grid->SetCells(col, row, cells[col - 1]);
    }

    TfrmQueControl* editor = nullptr;
    // The DIndex of the module, bound to the queries so that they count this device's rows only.
    int device = 0;
};

TEST_F(QueControlSave, SceneRemarkAndLevelsGoToTheWorkingTables)
{
    // With the range starting at 3, scene 4 belongs in row 4 - 3 + 1 = 2, the row filled next.
    editor->tabsheetQue->editFrmQue->setText("3");
    // The blanks around the remark are trimmed on saving, while the apostrophe must reach the
    // table unharmed.
    SetRow(editor->tabsheetQue->strgrdQueInQue, 2, {"4", " Bob's room ", "0:05"});
    // Kind 5 stores the remark of the scene named by the second argument; kind 16 below stores its
    // channel levels.
    ASSERT_TRUE(editor->tabsheetQue->SaveQueGridToTmp(5, "4"));
    EXPECT_EQ(Rows("select Remark, IsQueCtrl, IsHadUpdatedQueName from tmpQue where DIndex=? and ZoneIndex=2"
                   " and QueIndex=4",
                   {device}),
              QStringList{"Bob's room|1|1"});

    // One header row and three channels.
    editor->tabsheetQue->strgrdChnsInQue->SetRowCount(4);
    SetRow(editor->tabsheetQue->strgrdChnsInQue, 1, {"5", "Desk", "80"});
    // An empty level is still stored as a row, but with its flag at 0, which keeps a level not yet
    // read apart from a level of 0.
    SetRow(editor->tabsheetQue->strgrdChnsInQue, 2, {"6", "Wall", ""});
    SetRow(editor->tabsheetQue->strgrdChnsInQue, 3, {"7", "Door", "100"});
    ASSERT_TRUE(editor->tabsheetQue->SaveQueGridToTmp(16, "4"));
    EXPECT_EQ(Rows("select ChnsIndex, QtyBright, IsHadUpdatedQtyBright from tmpQueBright where DIndex=?"
                   " order by ChnsIndex",
                   {device}),
              QStringList({"5|80|1", "6||0", "7|100|1"}));

    // A level that is no number leaves the scene as it was.
    SetRow(editor->tabsheetQue->strgrdChnsInQue, 1, {"5", "Desk", "20"});
    // Row 1 is valid and differs from the stored 80, so finding 80 afterwards shows that the rows
    // before the bad one are not kept either.
    SetRow(editor->tabsheetQue->strgrdChnsInQue, 3, {"7", "Door", "On"});
    EXPECT_FALSE(editor->tabsheetQue->SaveQueGridToTmp(16, "4"));
    EXPECT_EQ(Rows("select QtyBright from tmpQueBright where DIndex=? and ChnsIndex=5", {device}), QStringList{"80"});
}

TEST_F(QueControlSave, StepsReplaceTheSequencesStepsAndKeepTheirTenths)
{
    // A step 9 left over from a longer sequence. It must be gone after the save, because the steps
    // are replaced as a whole and not merged by number.
    ExecSQL("insert into tmpStep (StepIndex, SeriesIndex, ZoneIndex, DIndex, QueIndex) values (9, 3, 2, ?, 1)", {device});
    editor->tabsheetSeries->strgrdStepInSeries->SetRowCount(4);
    // The time is minutes:seconds with optional tenths: 0:0.5 becomes 0, 0, 5, then 1:2 becomes 1,
    // 2, 0 and 2:05.3 becomes 2, 5, 3.
    SetRow(editor->tabsheetSeries->strgrdStepInSeries, 1, {"1", "4", "0:0.5"});
    // The scene cell may carry the remark behind the number; only the 5 is stored.
    SetRow(editor->tabsheetSeries->strgrdStepInSeries, 2, {"2", "5-Dawn", "1:2"});
    SetRow(editor->tabsheetSeries->strgrdStepInSeries, 3, {"3", "6", "2:05.3"});
    ASSERT_TRUE(editor->tabsheetSeries->SaveSeriesGridToTmp(18, "3"));
    EXPECT_EQ(Rows("select StepIndex, QueIndex, QtyIntervalMinute, QtyIntervalSecond, QtyIntervalTenthSecond"
                   " from tmpStep where DIndex=? and SeriesIndex=3 order by StepIndex",
                   {device}),
              QStringList({"1|4|0|0|5", "2|5|1|2|0", "3|6|2|5|3"}));

    // Rows 1 and 2 are still good. Had the delete and their inserts stayed, the count would be 2
    // and not 3.
    SetRow(editor->tabsheetSeries->strgrdStepInSeries, 3, {"3", "6", "later"});
    EXPECT_FALSE(editor->tabsheetSeries->SaveSeriesGridToTmp(18, "3"));
    EXPECT_EQ(Rows("select count(*) from tmpStep where DIndex=?", {device}), QStringList{"3"}) << "rolled back";
}

TEST_F(QueControlSave, SequenceRowsAreInsertedOrUpdated)
{
    editor->tabsheetSeries->strgrdSeriesInSeries->SetRowCount(3);
    SetRow(editor->tabsheetSeries->strgrdSeriesInSeries, 1, {"1", "Chase", "Forward", "2", "3", "In use"});
    SetRow(editor->tabsheetSeries->strgrdSeriesInSeries, 2, {"2", "Fade", "Random", "Endless", "1", "In use"});
    // Kind 17 saves the whole list, so no sequence number is passed.
    ASSERT_TRUE(editor->tabsheetSeries->SaveSeriesGridToTmp(17, QString()));
    // The second save meets rows that exist already. Row 1 must change in place and row 2 stay as
    // it is, with no third row added.
    SetRow(editor->tabsheetSeries->strgrdSeriesInSeries, 1, {"1", "Chase 'A'", "Backward", "4", "6", "In use"});
    ASSERT_TRUE(editor->tabsheetSeries->SaveSeriesGridToTmp(17, QString()));
    EXPECT_EQ(Rows("select SeriesIndex, Remark, ModeNote, QtyRunTimes, QtyTotalStep, IsHadUpdatedSeriesName,"
                   " IsHadUpdatedModeAndTotalStep, IsQueCtrl from tmpSeries where DIndex=? order by SeriesIndex",
                   {device}),
              QStringList({"1|Chase 'A'|Backward|4|6|1|1|1", "2|Fade|Random|Endless|1|1|1|1"}));
}

TEST_F(QueControlSave, WithoutDeviceOrZoneNothingIsWritten)
{
    // Both grids hold valid rows, so the missing choice is the only reason left to refuse the
    // save.
    SetRow(editor->tabsheetQue->strgrdChnsInQue, 1, {"5", "Desk", "80"});
    SetRow(editor->tabsheetSeries->strgrdStepInSeries, 1, {"1", "4", "0:1"});
    // Index -1 takes the choice away but leaves the items in the combo. One page lacks its zone,
    // the other its device.
    editor->tabsheetQue->cboZoneInQue->setCurrentIndex(-1);
    editor->tabsheetSeries->cboDeviceInSeries->setCurrentIndex(-1);
    EXPECT_FALSE(editor->tabsheetQue->SaveQueGridToTmp(16, "4"));
    EXPECT_FALSE(editor->tabsheetSeries->SaveSeriesGridToTmp(18, "1"));
    EXPECT_EQ(Rows("select (select count(*) from tmpQueBright) + (select count(*) from tmpStep)"), QStringList{"0"});
    // The zone is still not chosen here, so an unknown kind succeeds without needing one.
    EXPECT_TRUE(editor->tabsheetQue->SaveQueGridToTmp(99, "4")) << "a kind without a table";
}

TEST_F(QueControlSave, TheChecksNameWhatIsMissing)
{
    editor->tabsheetSeries->strgrdSeriesInSeries->SetRowCount(2);
    // The mode in column 3 is blank, and the step in the next row has no scene. Both are reported
    // by one call, so the first finding does not end the checks.
    SetRow(editor->tabsheetSeries->strgrdSeriesInSeries, 1, {"1", "Chase", "", "2", "3", "In use"});
    SetRow(editor->tabsheetSeries->strgrdStepInSeries, 1, {"1", "", "0:1"});
    EXPECT_FALSE(editor->tabsheetSeries->IsSeriesReady(true, true));
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("frmQueControl", "00616"), Text("frmQueControl", "00624")}));
    TestMessages().Clear();
    // Now only the total of steps is blank. The step row still lacks its scene, but the second
    // argument is false and leaves the steps out.
    SetRow(editor->tabsheetSeries->strgrdSeriesInSeries, 1, {"1", "Chase", "Forward", "2", "", "In use"});
    EXPECT_FALSE(editor->tabsheetSeries->IsSeriesReady(true, false));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmQueControl", "00618")});

    TestMessages().Clear();
    // No scene is chosen yet, which gives 00614. The next call fails on the blank run time with
    // 00624.
    EXPECT_FALSE(editor->tabsheetQue->IsQueReady(true, false));
    editor->tabsheetQue->lblCurQueValueInQue->setText("4");
    editor->tabsheetQue->strgrdQueInQue->SetRowCount(2);
    SetRow(editor->tabsheetQue->strgrdQueInQue, 1, {"4", "Dawn", ""});
    EXPECT_FALSE(editor->tabsheetQue->IsQueReady(true, false));
    SetRow(editor->tabsheetQue->strgrdQueInQue, 1, {"4", "Dawn", "0:05"});
    // A header and one channel without a level: enough while only the scene is checked, refused
    // once the second argument asks for the levels too.
    editor->tabsheetQue->strgrdChnsInQue->SetRowCount(2);
    EXPECT_TRUE(editor->tabsheetQue->IsQueReady(true, false));
    EXPECT_FALSE(editor->tabsheetQue->IsQueReady(true, true)) << "the levels are not read";
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("frmQueControl", "00614"), Text("frmQueControl", "00624"),
                                                    Text("frmQueControl", "00624")}));

    TestMessages().Clear();
    // Only this first call adds a message; once the zone has a channel the check passes silently.
    EXPECT_FALSE(editor->tabsheetSeries->IsExsitedChnsOfZone(QString::number(device), "2"));
    ExecSQL("insert into tmpChns (ChnsIndex, ZoneIndex, DIndex) values (3, 2, ?)", {device});
    EXPECT_TRUE(editor->tabsheetSeries->IsExsitedChnsOfZone(QString::number(device), "2"));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("other", "00085")});
}

} // namespace

} // namespace test_QueControlSave
