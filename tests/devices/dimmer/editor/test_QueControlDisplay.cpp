// What the working tables hold, shown in the pages' grids by each module's rules, and the database way's grids.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"

#include <QSqlQueryModel>
#include <QTableView>

namespace test_QueControlDisplay {

namespace {

// Each test writes rows into the working tables, gives the grid its row count and calls one of the
// pages' Show...FrmTmp methods, then compares the cells. Those methods return true when the tables
// held all that was wanted; false tells the page to ask the module. The last test works on the
// stored tbl tables instead and looks at the models behind the data grids.
class QueControlDisplay : public TQueControlTest {
protected:
    // Channels of zone 1 of the module, in tmpChns with `column` stored and its flag set.
    void StoreChannels(quint8 module, const char* column, const char* flag, const std::vector<std::pair<int, QVariant>>& values)
    {
        // ChnsNO counts the entries from 1 whatever their channel: the hotel module's channels 1,
        // 3 and 9 get the numbers 1, 2 and 3.
        int number = 0;
        // Column names cannot be bound in SQL, so `column` and `flag` are put into the text, while
        // the values are bound.
        for (const auto& [channel, value] : values)
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpChns (ChnsIndex, ZoneIndex, DIndex, ChnsNO, %1, %2)"
                                               " values (?, 1, ?, ?, ?, 1)")
                                    .arg(QLatin1String(column), QLatin1String(flag)),
                                {channel, DIndexOf(module), ++number, value}));
    }
    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        QStringList texts;
        // Row 0 holds the titles and is left out; a grid with titles only gives an empty list.
        for (int row = 1; row < grid->RowCount(); ++row)
            texts << grid->Cells(col, row);
        return texts;
    }
    // The cases use the same modules, zone and channels again, so rows left from one case would
    // show up in the next.
    static void Clear() { ExecSQL("delete from tmpChns"); ExecSQL("delete from tmpQueBright"); }
};

TEST_F(QueControlDisplay, ChannelSettingsAreShownByTheModulesRules)
{
    const struct {
        quint8 Module;
        // For the show controller, style 1 shows the stored level and style 0 a percentage of 255,
        // rounded: 128 gives 50.2, shown as "50", and 130 gives 50.98, shown as "51".
        quint8 ShowStyle;
        // The code picks the topic and has to fit the table column, its flag and the grid column
        // of the same case: 13, for example, goes with QtyMaxLevel and grid column 7.
        int Code;
        const char* Column;
        const char* Flag;
        // The hotel module's channels are of different kinds. The upper limit applies to channel 1
        // and gives "N/A" for 3 and 9; the turn-on delay applies to channel 3 alone.
        std::vector<std::pair<int, QVariant>> Stored;
        int GridColumn;
        // The text is not always the stored number: a delay of 1.25 is shown with one decimal as
        // "1.3", and the load types 0 and 77 both read "Undefined load".
        QStringList Shown;
    } cases[] = {
        {Dimmer12, 1, 13, "QtyMaxLevel", "IsHadUpdatedMaxLevel", {{1, 80}, {2, 100}}, 7, {"80", "100"}},
        {Show512, 1, 13, "QtyMaxLevel", "IsHadUpdatedMaxLevel", {{1, 255}, {2, 128}}, 7, {"255", "128"}},
        {Show512, 0, 11, "QtyLowLimit", "IsHadUpdatedLowLimit", {{1, 255}, {2, 128}, {3, 64}, {4, 130}}, 5,
         {"100", "50", "25", "51"}},
        {Hotel, 1, 12, "QtyHighLimit", "IsHadUpdatedHighLimit", {{1, 90}, {3, 100}, {9, 100}}, 6, {"90", "N/A", "N/A"}},
        {Hotel, 1, 32, "QtyTurnOnDelayTime", "IsHadUpdatedTurnOnDelayTime", {{1, 2.5}, {3, 1.25}, {9, 3}}, 8,
         {"N/A", "1.3", "N/A"}},
        {Dimmer12, 1, 10, "QtyLoadType", "IsHadUpdatedLoadType", {{1, 0}, {2, 77}}, 4, {"Undefined load", "Undefined load"}},
        {Dimmer12, 1, 41, "QtyFadeRate", "IsHadUpdatedFadeRate", {{1, 2}}, 11, {"253.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("module %1, code %2, style %3").arg(c.Module).arg(c.Code).arg(c.ShowStyle).toStdString());
        Clear();
        TfrmQueControl* editor = Open(c.Module);
        // The 512 flag and the show style are not arguments of ShowChnsFrmTmp, so both must be in
        // place before the call. The style is kept outside the editor, so every case sets its own.
        editor->Is512Device = DeviceTypeIs512(editor->SelDeviceType);
        ChnsShowStyle = c.ShowStyle;
        StoreChannels(c.Module, c.Column, c.Flag, c.Stored);
        // One row for the titles and one for each stored channel. A larger grid would count as
        // incomplete and make the call return false.
        editor->tabsheetChns->strgrdChnsInChns->SetRowCount(int(c.Stored.size()) + 1);
        EXPECT_TRUE(editor->tabsheetChns->ShowChnsFrmTmp(c.Code, QString::number(DIndexOf(c.Module)), "1"));
        EXPECT_EQ(Column(editor->tabsheetChns->strgrdChnsInChns, c.GridColumn), c.Shown);
        EXPECT_EQ(Column(editor->tabsheetChns->strgrdChnsInChns, 1).first(), "1");
    }
    // This looks at the editor left by the last case, the 12-channel dimmer with channel 1 alone.
    EXPECT_EQ(Column(Editor()->tabsheetChns->strgrdChnsInChns, 2), QStringList({"1"})) << "a plain module shows channel numbers";
    Clear();
    TfrmQueControl* hotel = Open(Hotel);
    // Only channel 3 is stored. Its cell must give the channel number together with the kind,
    // unlike the plain module's bare number.
    StoreChannels(Hotel, "QtyLowLimit", "IsHadUpdatedLowLimit", {{3, 1}});
    hotel->tabsheetChns->strgrdChnsInChns->SetRowCount(2);
    hotel->tabsheetChns->ShowChnsFrmTmp(11, QString::number(DIndexOf(Hotel)), "1");
    EXPECT_EQ(hotel->tabsheetChns->strgrdChnsInChns->Cells(2, 1), "3-Relay");
}

TEST_F(QueControlDisplay, WhatIsMissingIsReportedSoThatThePageAsksTheModule)
{
    TfrmQueControl* editor = Open(Dimmer12);
    const QString device = QString::number(DIndexOf(Dimmer12));
    StoreChannels(Dimmer12, "Remark", "IsHadUpdatedChnsName", {{1, "Desk"}, {2, "Wall"}});
    // The zone claims three channels while only two have names; the scene page takes its count
    // from here, not from the grid.
    ExecSQL("insert into tmpZone (ZoneIndex, DIndex, QtyChns, IsQueCtrl) values (1, ?, 3, 1)", {DIndexOf(Dimmer12)});

    editor->tabsheetChns->strgrdChnsInChns->SetRowCount(4);   // three channels in the grid, two named
    // A missing name gives false, yet the names that were found may stay in the grid; the third
    // row is just left empty.
    EXPECT_FALSE(editor->tabsheetChns->ShowChnsFrmTmp(9, device, "1"));
    EXPECT_TRUE(editor->tabsheetChns->strgrdChnsInChns->Cells(3, 1).isEmpty());
    // The same two names are complete once the grid has room for two channels only.
    editor->tabsheetChns->strgrdChnsInChns->SetRowCount(3);
    EXPECT_TRUE(editor->tabsheetChns->ShowChnsFrmTmp(9, device, "1"));
    EXPECT_EQ(Column(editor->tabsheetChns->strgrdChnsInChns, 3), QStringList({"Desk", "Wall"}));
    EXPECT_FALSE(editor->tabsheetQue->ShowQueFrmTmp(15, device, "1", "1", QString())) << "the zone has three channels";
    // With the zone's count lowered from 3 to 2, the same call finds every name it wants and
    // returns true.
    ExecSQL("update tmpZone set QtyChns=2");
    EXPECT_TRUE(editor->tabsheetQue->ShowQueFrmTmp(15, device, "1", "1", QString()));
    EXPECT_EQ(Column(editor->tabsheetQue->strgrdChnsInQue, 2), QStringList({"Desk", "Wall"}));

    // Value and flag are both stored, so the false for topic 40 cannot come from missing data.
    ExecSQL("update tmpChns set QtyChnsDistribute=1, IsHadUpdatedChnsDistribute=1");
    EXPECT_FALSE(editor->tabsheetChns->ShowChnsFrmTmp(40, device, "1")) << "the wiring is always read from the module";
    EXPECT_FALSE(editor->tabsheetChns->ShowChnsFrmTmp(12, device, "1")) << "no upper limit stored";
    // An unknown topic gives true, so the page has nothing to ask the module for.
    EXPECT_TRUE(editor->tabsheetChns->ShowChnsFrmTmp(77, device, "1")) << "a topic without a table";
}

TEST_F(QueControlDisplay, SceneLevelsAreShownByTheModulesRules)
{
    const struct {
        quint8 Module;
        quint8 ShowStyle;
        // The values are chosen for their special readings: 50 on a relay is neither off nor on,
        // 128 is about half of 255, and 150 lies above what a dimmer can show.
        std::vector<std::pair<int, int>> Levels;   // channel, stored level
        // A relay turns 0, 100 and 50 into words. A dimmer's 150 is held at "100", while 40 passes
        // unchanged.
        QStringList Shown;
    } cases[] = {
        {Relay4, 1, {{1, 0}, {2, 100}, {3, 50}}, {"Off", "On", "No action"}},
        {Show512, 1, {{1, 128}}, {"128"}},
        {Show512, 0, {{1, 128}, {2, 255}}, {"50", "100"}},
        {Dimmer12, 1, {{1, 150}, {2, 40}}, {"100", "40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("module %1, style %2").arg(c.Module).arg(c.ShowStyle).toStdString());
        Clear();
        TfrmQueControl* editor = Open(c.Module);
        editor->Is512Device = DeviceTypeIs512(editor->SelDeviceType);
        QueShowStyle = c.ShowStyle;
        // The rows belong to scene 4 of zone 1, the same numbers that are handed to ShowQueFrmTmp
        // below.
        for (const auto& [channel, level] : c.Levels)
            ExecSQL("insert into tmpQueBright (ChnsIndex, QueIndex, ZoneIndex, DIndex, QtyBright, IsHadUpdatedQtyBright)"
                    " values (?, 4, 1, ?, ?, 1)",
                    {channel, DIndexOf(c.Module), level});
        editor->tabsheetQue->strgrdChnsInQue->SetRowCount(int(c.Levels.size()) + 1);
        EXPECT_TRUE(editor->tabsheetQue->ShowQueFrmTmp(16, QString::number(DIndexOf(c.Module)), "1", "4", QString()));
        EXPECT_EQ(Column(editor->tabsheetQue->strgrdChnsInQue, 3), c.Shown);
    }
    // The hotel module's relays and curtain show their states.
    Clear();
    TfrmQueControl* hotel = Open(Hotel);
    // The kind of channel decides: 60 on channel 1 stays a number, the relays 3 and 4 give "On"
    // for 100 and "Off" for 50, and the curtain on 9 gives "Stop" for 7. Here a relay's 50 is not
    // "No action" as on the plain relay module.
    for (const auto& [channel, level] : std::vector<std::pair<int, int>>{{1, 60}, {3, 100}, {4, 50}, {9, 7}})
        ExecSQL("insert into tmpQueBright (ChnsIndex, QueIndex, ZoneIndex, DIndex, QtyBright, IsHadUpdatedQtyBright)"
                " values (?, 4, 1, ?, ?, 1)",
                {channel, DIndexOf(Hotel), level});
    hotel->tabsheetQue->strgrdChnsInQue->SetRowCount(5);
    hotel->tabsheetQue->ShowQueFrmTmp(16, QString::number(DIndexOf(Hotel)), "1", "4", QString());
    EXPECT_EQ(Column(hotel->tabsheetQue->strgrdChnsInQue, 3), QStringList({"60", "On", "Off", "Stop"}));
}

TEST_F(QueControlDisplay, ScenesSequencesAndStepsComeBackFromTheWorkingTables)
{
    TfrmQueControl* editor = Open(Show512);
    const int device = DIndexOf(Show512);
    const QString dIndex = QString::number(device);
    // The run time is kept in three columns; 1, 5 and 3 are joined to "1:05.3", with the seconds
    // filled up to two digits.
    ExecSQL("insert into tmpQue (QueIndex, ZoneIndex, DIndex, Remark, IsHadUpdatedQueName, QtyRunTimeMinute,"
            " QtyRunTimeSecond, QtyRunTimeTenthSecond, IsHadUpdatedRunTime, IsQueCtrl) values (5, 1, ?, 'Dawn', 1, 1, 5, 3, 1, 1)",
            {device});
    // The first scene shown decides the row: with 4 at the top, scene 5 goes to row 5 - 4 + 1 = 2,
    // which is why the grid needs three rows with its titles.
    editor->tabsheetQue->editFrmQue->setText("4");
    editor->tabsheetQue->strgrdQueInQue->SetRowCount(3);
    EXPECT_TRUE(editor->tabsheetQue->ShowQueFrmTmp(5, dIndex, "1", "5", QString()));
    EXPECT_TRUE(editor->tabsheetQue->ShowQueRunTimeFrmTmp(dIndex, "1", "5"));
    EXPECT_EQ(QStringList({editor->tabsheetQue->strgrdQueInQue->Cells(1, 2), editor->tabsheetQue->strgrdQueInQue->Cells(2, 2),
                           editor->tabsheetQue->strgrdQueInQue->Cells(3, 2)}),
              QStringList({"5", "Dawn", "1:05.3"}));
    // Scene 6 has no row in tmpQue, so its run time counts as missing.
    EXPECT_FALSE(editor->tabsheetQue->ShowQueRunTimeFrmTmp(dIndex, "1", "6"));

    // The second sequence is complete too and differs in its status "Free", so only that can keep
    // it out of the grid.
    ExecSQL("insert into tmpSeries (SeriesIndex, ZoneIndex, DIndex, Remark, ModeNote, QtyRunTimes, QtyTotalStep,"
            " SeriesStatusNote, IsHadUpdatedSeriesName, IsHadUpdatedModeAndTotalStep, IsQueCtrl)"
            " values (1, 1, ?, 'Chase', 'Forward', '2', 3, 'In use', 1, 1, 1), (2, 1, ?, 'Off', 'Random', '1', 1, 'Free', 1, 1, 1)",
            {device, device});
    EXPECT_TRUE(editor->tabsheetSeries->ShowSeriesFrmTmp(17, dIndex, "1", QString(), QString(), 0));
    ASSERT_EQ(editor->tabsheetSeries->strgrdSeriesInSeries->RowCount(), 2) << "only the sequences in use";
    EXPECT_EQ(Column(editor->tabsheetSeries->strgrdSeriesInSeries, 2), QStringList{"Chase"});
    EXPECT_EQ(editor->tabsheetSeries->strgrdSeriesInSeries->Cells(6, 1), "In use");

    ExecSQL("insert into tmpStep (StepIndex, SeriesIndex, ZoneIndex, DIndex, QueIndex, QtyIntervalMinute,"
            " QtyIntervalSecond, QtyIntervalTenthSecond) values (1, 1, 1, ?, 5, 0, 2, 5), (2, 1, 1, ?, 6, 1, 0, 0)",
            {device, device});
    // Topic 18 lists the steps of sequence 1. Their intervals are joined like the run time: 0, 2
    // and 5 become "0:02.5".
    EXPECT_TRUE(editor->tabsheetSeries->ShowSeriesFrmTmp(18, dIndex, "1", "1", QString(), 0));
    EXPECT_EQ(editor->tabsheetSeries->lblCountStepValue->text(), "2");
    EXPECT_EQ(Column(editor->tabsheetSeries->strgrdStepInSeries, 3), QStringList({"0:02.5", "1:00.0"}));
    // Topic 38 adds a scene's remark to a single step, with the scene and the grid row as the last
    // two arguments. Step 1 becomes "5-Dawn"; step 2 keeps the bare "6".
    EXPECT_TRUE(editor->tabsheetSeries->ShowSeriesFrmTmp(38, dIndex, "1", QString(), "5", 1));
    EXPECT_FALSE(editor->tabsheetSeries->ShowSeriesFrmTmp(38, dIndex, "1", QString(), "6", 2)) << "scene 6 has no remark";
    EXPECT_EQ(Column(editor->tabsheetSeries->strgrdStepInSeries, 2), QStringList({"5-Dawn", "6"}));

    // Setting the number of steps numbers the rows anew and empties their scene cells, even those
    // filled just before.
    editor->tabsheetSeries->SetStrgrdStepNum(3);
    EXPECT_EQ(Column(editor->tabsheetSeries->strgrdStepInSeries, 1), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Column(editor->tabsheetSeries->strgrdStepInSeries, 2), QStringList({"", "", ""}));
    // Zero steps still leave one row below the titles.
    editor->tabsheetSeries->SetStrgrdStepNum(0);
    EXPECT_EQ(editor->tabsheetSeries->strgrdStepInSeries->RowCount(), 2);
}

TEST_F(QueControlDisplay, TheDatabaseWayBindsTheDataGridsToTheStoredRows)
{
    TfrmQueControl* editor = Open(Relay4);
    // Sequences 1 and 3 have status 1 and sequence 2 has status 0, so a gap in the numbers must
    // not leave a gap in the grid.
    ExecSQL("insert into tblSeries (SeriesIndex, ZoneIndex, DIndex, Remark, Mode, QtyTotalStep, RunTimes, Status)"
            " values (1, 1, 9, 'A', 1, 2, 1, 1), (2, 1, 9, 'B', 2, 2, 1, 0), (3, 1, 9, 'C', 3, 4, 2, 1)");
    ExecSQL("insert into tblChns (ChnsIndex, ZoneIndex, DIndex, ChnsNO, Remark) values (1, 1, 9, 1, 'Lamp')");
    ExecSQL("insert into tblQueBright (ChnsIndex, QueIndex, ZoneIndex, DIndex, ChnsNO, QtyBright) values"
            " (1, 2, 1, 9, 1, 100)");
    // The test never clicks the grid itself, so each signal counted was sent by the read. It must
    // select the first row once, not once for each row.
    int firstRowClicks = 0;
    QObject::connect(editor->tabsheetSeries->grdSeriesInSeries, &QTableView::clicked, [&] { ++firstRowClicks; });

    ASSERT_TRUE(editor->ReadDataFrmDB(TfrmQueControl::DBSequences, "9", "1", QString(), QString(), 0, 0));
    // This pointer is used again after the controls are cleared, so the checks at the end need the
    // grid to keep this model and only lose its rows.
    const QAbstractItemModel* sequences = editor->tabsheetSeries->grdSeriesInSeries->model();
    EXPECT_EQ(sequences->rowCount(), 2) << "only the sequences in use";
    EXPECT_EQ(editor->tabsheetSeries->lblCanUseedSeriesValue->text(), "2");
    // Row 1 is the second sequence in use, "C"; its mode number 3 must appear as words.
    EXPECT_EQ(sequences->data(sequences->index(1, 2)).toString(), "Back and forth");
    EXPECT_EQ(sequences->headerData(1, Qt::Horizontal).toString(), Text("frmQueControl", "00635"));
    EXPECT_EQ(firstRowClicks, 1);

    // The scene "2" picks the one stored level, 100, which a relay module shows as a state.
    ASSERT_TRUE(editor->ReadDataFrmDB(TfrmQueControl::DBSceneLevels, "9", "1", "2", QString(), 0, 0));
    const QAbstractItemModel* levels = editor->tabsheetQue->grdChnsInQue->model();
    ASSERT_EQ(levels->rowCount(), 1);
    EXPECT_EQ(levels->data(levels->index(0, 2)).toString(), "On") << "the relay state in the window's language";

    // The database zone of no device: the titles stay, no row shows.
    editor->ClearCtrls(TfrmQueControl::ClearSequences, false, false);
    // setChecked changes the button without sending Qt's clicked signal. The clearing is thus
    // tried once before and once after the switch to the database way.
    editor->tabsheetSeries->rdobtnReadFrmDBInSeries->setChecked(true);
    editor->ClearCtrls(TfrmQueControl::ClearSequences, false, false);
    EXPECT_EQ(sequences->rowCount(), 0);
    // All six columns must outlast the rows, or the titles checked next would be lost.
    EXPECT_EQ(sequences->columnCount(), 6);
    EXPECT_EQ(sequences->headerData(0, Qt::Horizontal).toString(), Text("frmQueControl", "00649"));
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('/').toStdString();
}

} // namespace

} // namespace test_QueControlDisplay
