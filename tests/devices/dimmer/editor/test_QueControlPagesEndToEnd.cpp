// The four data pages end to end, in Chinese and English, against the simulated 12-channel dimmer with two
// zones: every page read from the module; a scene's levels and a sequence's steps changed on the module (as their
// dialogs write them) and read back by the pages; every page visited again without a single request.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimDimmerZones.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"

#include <QCoreApplication>
#include <QEvent>

namespace test_QueControlPagesEndToEnd {

namespace {

// Runs the zone, channel, scene and sequence pages against one simulated dimmer and checks that
// grids, module and working tables agree. The parameterised fixture sets language, model names and
// two zones of six channels before the editor opens; its helpers then choose a zone and call the
// page's own handler. Changes are sent to the module past the pages, so a page shows them only
// after its refresh. A second fixture fills the project tables instead and expects the pages to
// work from them with no bus traffic at all.
class QueControlPagesEndToEnd : public TQueControlTest, public ::testing::WithParamInterface<quint8> {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the lines below already use the database and the
        // simulated bus.
        TQueControlTest::SetUp();
        OpenLanguageFile(GetParam());
        // The modules as a search in this language would have listed them: by the language's model names.
        ASSERT_TRUE(ExecSQL("update tmpDevice set Model=(select case when ?=0 then Model else ModelEng end"
                            " from defDeviceType where defDeviceType.DeviceType=tmpDevice.DeviceType)",
                            {int(GetParam())}));
        TSimDevice& dimmer = *bus.FindDevice(1, Dimmer12);
        // One zone number per channel: channels 1 to 6 belong to zone 1 and 7 to 12 to zone 2.
        // Zone 1 gets no remark, so its cell is expected empty.
        PresetSimZones(dimmer, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
        dimmer.Memory[QByteArray("zoneremark") + char(2)] = QByteArray("Lounge").leftJustified(20, ' ');
    }
    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        // Starts at row 1 to leave out the heading, and trims the cells because remarks are stored
        // padded with spaces.
        QStringList cells;
        for (int r = 1; r < grid->RowCount(); ++r)
            cells << grid->Cells(col, r).trimmed();
        return cells;
    }
    // The scene page reads scenes 1..2 of zone 2 and shows scene 1's levels.
    static void ReadScenes(TfrmQueControl* editor)
    {
        // The range must be in place before the zone handler runs, as that handler does the
        // reading.
        editor->tabsheetQue->editFrmQue->setText("1");
        editor->tabsheetQue->editToQue->setText("2");
        editor->tabsheetQue->cboZoneInQue->setCurrentIndex(editor->tabsheetQue->cboZoneInQue->findText("2-Lounge"));
        // Setting the index from code does not count as a user's choice in Qt, so the handler is
        // called by hand.
        editor->tabsheetQue->cboZoneInQueClick();
    }
    static void ReadSequences(TfrmQueControl* editor)
    {
        // Index 0 is the first zone, zone 1, the one that later receives sequence 3.
        editor->tabsheetSeries->cboZoneInSeries->setCurrentIndex(0);
        editor->tabsheetSeries->cboZoneInSeriesClick();
    }
};

TEST_P(QueControlPagesEndToEnd, ReadsEveryPageWritesBackThroughTheModuleAndVisitsAgainQuietly)
{
    TfrmQueControl* editor = Open(Dimmer12);
    ASSERT_NE(editor, nullptr);

    editor->pageQueControl->setCurrentWidget(editor->tabsheetZone);
    EXPECT_EQ(Column(editor->tabsheetZone->strgrdZoneInZone, 2), (QStringList{"", "Lounge"}));
    EXPECT_EQ(Column(editor->tabsheetZone->strgrdZoneInZone, 3), (QStringList{"6", "6"}));

    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    EXPECT_EQ(Column(editor->tabsheetChns->strgrdChnsInChns, 2), (QStringList{"1", "2", "3", "4", "5", "6"}));
    // This constructor makes six copies of the text, one for each channel of the zone shown.
    EXPECT_EQ(Column(editor->tabsheetChns->strgrdChnsInChns, 7), QStringList(6, "100"));
    // Row 2 is zone 2, so the channel list has to begin at 7.
    editor->tabsheetChns->strgrdZoneInChnsSelectCell(2);
    EXPECT_EQ(Column(editor->tabsheetChns->strgrdChnsInChns, 2).first(), "7");

    editor->pageQueControl->setCurrentWidget(editor->tabsheetQue);
    ReadScenes(editor);
    EXPECT_EQ(Column(editor->tabsheetQue->strgrdQueInQue, 1), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(editor->tabsheetQue->strgrdChnsInQue, 3), QStringList(6, "0"));

    editor->pageQueControl->setCurrentWidget(editor->tabsheetSeries);
    ReadSequences(editor);
    EXPECT_EQ(editor->tabsheetSeries->lblCanUseedSeriesValue->text(), "0");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();

    // Every page again, its device chosen again (and the scene range read again): nothing is asked.
    const std::size_t traffic = bus.Requests.size();
    for (QWidget* page : std::initializer_list<QWidget*>{editor->tabsheetZone, editor->tabsheetChns, editor->tabsheetQue,
                                                         editor->tabsheetSeries})
        editor->pageQueControl->setCurrentWidget(page);
    // Switching pages alone might not reload anything, so each device handler is called too, as if
    // the module had been chosen again.
    editor->tabsheetZone->cboDeviceInZoneClick();
    editor->tabsheetChns->cboDeviceInChnsClick();
    editor->tabsheetQue->cboDeviceInQueClick();
    ReadScenes(editor);
    editor->tabsheetSeries->cboDeviceInSeriesClick();
    EXPECT_EQ(bus.Requests.size(), traffic);
    EXPECT_EQ(Column(editor->tabsheetChns->strgrdChnsInChns, 7), QStringList(6, "100"));
    EXPECT_EQ(Column(editor->tabsheetQue->strgrdQueInQue, 1), (QStringList{"1", "2"}));

    // Scene 1 of zone 2 gets new levels and a run time on the module; the refreshed page reads them back.
    QByteArray levels;
    // Channel n gets level n * 8, so each level names its channel: 7 gives 56 and 12 gives 96.
    for (int channel = 1; channel <= 12; ++channel)
        levels += char(channel * 8);
    // Dropping the first six levels leaves those of channels 7 to 12. The 1 and 5 before them are
    // minutes and seconds, shown below as 1:05.
    ASSERT_TRUE(ModifyQueOfZone(1, Dimmer12, 12, 2, 1, 1, 5, levels.mid(6), false, 0));   // zone 2: channels 7..12
    editor->pageQueControl->setCurrentWidget(editor->tabsheetQue);
    // The previous visit proved that the page answers from its tables, so without this refresh it
    // would go on showing the old zeros.
    editor->tabsheetQue->pomnuitemRefleshQueClick();
    EXPECT_EQ(editor->tabsheetQue->strgrdQueInQue->Cells(3, 1), "1:05");
    EXPECT_EQ(Column(editor->tabsheetQue->strgrdChnsInQue, 3), (QStringList{"56", "64", "72", "80", "88", "96"}));

    // Sequence 3 of zone 1 comes into use with two steps; the refreshed page lists it with its steps.
    ASSERT_TRUE(AddNewSeries(1, 3, 1, Dimmer12, false));
    ASSERT_TRUE(ModifySeries(1, Dimmer12, 1, 3, 1, 2, 1));
    ASSERT_TRUE(ModifyStepOfSeries(1, Dimmer12, 1, 3, 1, 1, 0, 3, 0, false));
    // Step 2 calls scene 2 and lasts 1 minute, 30 seconds and 5 tenths, which the grid shows as
    // 1:30.5.
    ASSERT_TRUE(ModifyStepOfSeries(1, Dimmer12, 1, 3, 2, 2, 1, 30, 5, false));
    editor->pageQueControl->setCurrentWidget(editor->tabsheetSeries);
    // The refresh works on the chosen zone, so zone 1 is chosen again before it.
    editor->tabsheetSeries->cboZoneInSeries->setCurrentIndex(0);
    editor->tabsheetSeries->pomnuitemRefleshSeriesClick();
    // The count was 0 on the first visit; sequence 3 is now the only one in use.
    EXPECT_EQ(editor->tabsheetSeries->lblCanUseedSeriesValue->text(), "1");
    EXPECT_EQ(editor->tabsheetSeries->strgrdSeriesInSeries->Cells(1, 1), "3");
    EXPECT_EQ(editor->tabsheetSeries->strgrdSeriesInSeries->Cells(5, 1), "2");
    // A step names its scene as number, dash and remark; these scenes have no remark, so nothing
    // follows the dash.
    EXPECT_EQ(Column(editor->tabsheetSeries->strgrdStepInSeries, 2), (QStringList{"1-", "2-"}));
    EXPECT_EQ(Column(editor->tabsheetSeries->strgrdStepInSeries, 3), (QStringList{"0:03.0", "1:30.5"}));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('/').toStdString();
}

// The language switched while the modules stay listed (the main window renames the working rows' models): the
// editor opened again lists the module under the new language's model and fills its pages.
TEST_P(QueControlPagesEndToEnd, OpenedAgainAfterALanguageSwitchListsTheNewModelAndFillsItsPages)
{
    TfrmQueControl* editor = Open(Dimmer12);
    ASSERT_NE(editor, nullptr);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    ASSERT_EQ(Column(editor->tabsheetChns->strgrdChnsInChns, 2).size(), 6);
    // Kept so that the name after the switch can be compared with the one the editor listed before
    // it.
    const QString before = DeviceText(Dimmer12);
    editor->close();
    // Qt holds back deferred deletes until an event loop handles them, and a test body has none
    // running. Sending them here really destroys the closed editor, so the next Open has to build
    // a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Editor(), nullptr);

    // Each run switches to the language it did not start with, so the two parameters cover both
    // directions.
    const quint8 other = GetParam() == 0 ? 1 : 0;
    OpenLanguageFile(other);
    ASSERT_TRUE(RenameFoundDevicesToLanguage());
    // If both names were equal, the checks below would pass even with a stale list, so the test
    // stops here.
    ASSERT_NE(DeviceText(Dimmer12), before) << "the two languages name the model apart";

    // The old pointer went with the deleted window and must be replaced before any further use.
    editor = Open(Dimmer12);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->currentText(), DeviceText(Dimmer12));
    EXPECT_EQ(editor->tabsheetDevice->ModelValue->text(), ModelOf(Dimmer12));
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    EXPECT_EQ(editor->tabsheetChns->cboDeviceInChns->currentText(), DeviceText(Dimmer12));
    EXPECT_EQ(Column(editor->tabsheetChns->strgrdChnsInChns, 2), (QStringList{"1", "2", "3", "4", "5", "6"}));
    editor->pageQueControl->setCurrentWidget(editor->tabsheetZone);
    EXPECT_EQ(Column(editor->tabsheetZone->strgrdZoneInZone, 3), (QStringList{"6", "6"}));
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('/').toStdString();
}

// Every TEST_P above runs once for each value, so a failure's suffix /0 or /1 tells the starting
// language.
INSTANTIATE_TEST_SUITE_P(BothLanguages, QueControlPagesEndToEnd, ::testing::Values(quint8(0), quint8(1)));

// A separate fixture is needed because the other one's set-up calls GetParam, which works only in
// parameterised tests. It also presets no zones, as the data here comes from the database.
class QueControlPagesFromDatabase : public TQueControlTest {};

TEST_F(QueControlPagesFromDatabase, ShowTheStoredProjectWithoutSendingAnything)
{
    // This index ties the rows of all the project tables below to the one device.
    const int dIndex = DIndexOf(Dimmer12);
    ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Model)"
                        " select DIndex, SubNetID, DeviceID, DeviceType, Model from tmpDevice where DIndex=?",
                        {dIndex}));
    ASSERT_TRUE(ExecSQL("insert into tblZone (ZoneIndex, DIndex, Remark, QtyChns) values (1, ?, 'Hall', 2)", {dIndex}));
    // Two rows are inserted at once, so the device index is bound twice, once for each question
    // mark in order.
    ASSERT_TRUE(ExecSQL("insert into tblChns (ChnsIndex, ZoneIndex, DIndex, ChnsNO, Remark, LoadType, QtyLowLimit,"
                        " QtyHighLimit, QtyMaxLevel) values (1, 1, ?, 1, 'Spot', 0, 5, 95, 90),"
                        " (2, 1, ?, 2, 'Wash', 0, 0, 100, 100)",
                        {dIndex, dIndex}));
    ASSERT_TRUE(ExecSQL("insert into tblQue (QueIndex, ZoneIndex, DIndex, Remark, QtyRunTimeMinute, QtyRunTimeSecond)"
                        " values (1, 1, ?, 'Dinner', 0, 4)",
                        {dIndex}));
    // Levels 40 and 60 differ so that the check on the scene page can tell channel 2 from channel
    // 1.
    ASSERT_TRUE(ExecSQL("insert into tblQueBright (ChnsIndex, QueIndex, ZoneIndex, DIndex, ChnsNO, QtyBright)"
                        " values (1, 1, 1, ?, 1, 40), (2, 1, 1, ?, 2, 60)",
                        {dIndex, dIndex}));
    ASSERT_TRUE(ExecSQL("insert into tblSeries (SeriesIndex, ZoneIndex, DIndex, Remark, Mode, QtyTotalStep, RunTimes,"
                        " Status) values (4, 1, ?, 'Night', 1, 1, 2, 1)",
                        {dIndex}));
    ASSERT_TRUE(ExecSQL("insert into tblStep (StepIndex, SeriesIndex, ZoneIndex, DIndex, QueIndex, QtyIntervalMinute,"
                        " QtyIntervalSecond, QtyIntervalTenthSecond) values (1, 4, 1, ?, 1, 0, 2, 5)",
                        {dIndex}));
    // The module stops answering before the editor opens, so whatever the pages show cannot have
    // come from it.
    bus.FindDevice(1, Dimmer12)->Silent = true;
    TfrmQueControl* editor = Open(Dimmer12, false);
    // Requests made while opening do not count; from here to the end of the test the log must stay
    // empty.
    bus.Requests.clear();

    // The stored list names the device by its catalogue model: it is chosen on each page.
    const auto chooseStored = [](QComboBox* devices) {
        // A failed ASSERT leaves only this lambda, not the test, but it does keep itemText from
        // being chosen out of an empty list.
        ASSERT_EQ(devices->count(), 1);
        Choose(devices, devices->itemText(0));
    };
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    chooseStored(editor->tabsheetChns->cboDeviceInChns);
    EXPECT_EQ(editor->tabsheetChns->lblZoneValueInChns->text(), "1-Hall");
    EXPECT_EQ(editor->tabsheetChns->grdChnsInChns->model()->rowCount(), 2);
    EXPECT_EQ(editor->tabsheetChns->lblChnsValueInChns->text(), "1-Spot");

    editor->pageQueControl->setCurrentWidget(editor->tabsheetQue);
    chooseStored(editor->tabsheetQue->cboDeviceInQue);
    ASSERT_EQ(editor->tabsheetQue->cboZoneInQue->count(), 1);
    // The range 0 to 3 is wider than the stored data, so a single row shows that only existing
    // scenes are listed.
    editor->tabsheetQue->editFrmQue->setText("0");
    editor->tabsheetQue->editToQue->setText("3");
    editor->tabsheetQue->cboZoneInQue->setCurrentIndex(0);
    editor->tabsheetQue->cboZoneInQueClick();
    EXPECT_EQ(editor->tabsheetQue->grdQueInQue->model()->rowCount(), 1);
    EXPECT_EQ(editor->tabsheetQue->lblCurQueValueInQue->text(), "1");
    // These grids are read through their model, which counts rows from zero without a heading: row
    // 1 is channel 2 with level 60.
    EXPECT_EQ(editor->tabsheetQue->grdChnsInQue->model()->index(1, 2).data().toString(), "60");

    editor->pageQueControl->setCurrentWidget(editor->tabsheetSeries);
    chooseStored(editor->tabsheetSeries->cboDeviceInSeries);
    editor->tabsheetSeries->cboZoneInSeries->setCurrentIndex(0);
    editor->tabsheetSeries->cboZoneInSeriesClick();
    EXPECT_EQ(editor->tabsheetSeries->lblSeriesValueInSeries->text(), "4-Night");
    EXPECT_EQ(editor->tabsheetSeries->lblCountStepValue->text(), "1");
    // Built from the stored 0 minutes, 2 seconds and 5 tenths; the seconds are filled up to two
    // digits.
    EXPECT_EQ(editor->tabsheetSeries->grdStepInSeries->model()->index(0, 2).data().toString(), "0:02.5");
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('/').toStdString();
}

} // namespace

} // namespace test_QueControlPagesEndToEnd
