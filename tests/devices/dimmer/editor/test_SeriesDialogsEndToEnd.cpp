// The sequence mode and step dialogs as the user reaches them, in both languages: from the editor's sequence page
// of the simulated 12-channel dimmer, relay 429 and 240-channel show controller, shown modally, a step count
// raised and then the new step given a scene and a time, each written to the module; the page then shows what the
// module answers. The database way's dialogs reach tblSeries and tblStep.

#include "tests/devices/dimmer/editor/SeriesDialogTestSupport.h"
#include "devices/dimmer/dialogs/unitEditZoneDivision.h"
#include "devices/dimmer/pages/unitQueSeriesPage.h"
#include "foundation/text/zanConvert.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <QTimer>
#include <functional>

namespace test_SeriesDialogsEndToEnd {

namespace {

class SeriesDialogsEndToEnd : public TSeriesDialogTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TSeriesDialogTest::SetUp();
        OpenLanguageFile(GetParam());
        // The modules as a search in this language lists them.
        ASSERT_TRUE(ExecSQL("update tmpDevice set Model=(select case when ?=0 then d.Model else d.ModelEng end from "
                            "defDeviceType d where d.DeviceType=tmpDevice.DeviceType)",
                            {GetParam()}));
        PresetSimZones(Module(Dimmer12), {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
        PresetSimZones(Module(Relay429), {1, 1, 1, 1});
        TZoneDivision division(240);
        for (int channel = 1; channel <= 3; ++channel)
            division.SetZone(channel, 1);
        Module(SeriesShow240).Memory[QByteArray("config")] = division.Block240(1, SeriesShow240, 1).mid(4);
        // Zone 1 runs sequences 1 and 2; sequence 1 has two steps.
        for (const quint8 module : {quint8(Dimmer12), Relay429, SeriesShow240}) {
            TSimDevice& device = Module(module);
            device.Memory[Key("seqstatus", {1})] = QByteArray(1, char(0x03));
            device.Memory[Key("series", {1, 1})] = Hex("010201");
            const bool twoByte = module == SeriesShow240;
            device.Memory[Key("step", {1, 1, 1})] = twoByte ? Hex("0001000A") : Hex("01000A");
            device.Memory[Key("step", {1, 1, 2})] = twoByte ? Hex("00020014") : Hex("020014");
        }
        TestMessages().Clear();
    }
    void TearDown() override
    {
        OpenLanguageFile(1);
        TSeriesDialogTest::TearDown();
    }

    // Clicks the page's button; while the dialog of that name is shown, the user's moves run in it, then its
    // close button.
    template <typename TDialog>
    static bool ThroughDialog(const char* formName, QPushButton* button, const std::function<void(TDialog&)>& moves)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = FindFormAs<TDialog>(QString::fromLatin1(formName));
            if (!dialog)
                return;
            shown = dialog->isVisible();
            moves(*dialog);
            dialog->bitbtnClose->click();
        });
        button->click();
        return shown;
    }

    TQueSeriesPage* SeriesPage(quint8 module)
    {
        TfrmQueControl* editor = Open(module);
        editor->pageQueControl->setCurrentWidget(editor->tabsheetSeries);
        editor->tabsheetSeries->cboZoneInSeries->setCurrentIndex(0);
        editor->tabsheetSeries->cboZoneInSeriesClick();
        return editor->tabsheetSeries;
    }
};

TEST_P(SeriesDialogsEndToEnd, StepCountAndStepsAreWrittenAndReadBackFromEachKindOfModule)
{
    struct TCase {
        quint8 Module;
        int Scene;   // the scene the new step calls
    };
    for (const TCase& c : {TCase{Dimmer12, 9}, TCase{Relay429, 2}, TCase{SeriesShow240, 300}}) {
        SCOPED_TRACE(int(c.Module));
        TQueSeriesPage* page = SeriesPage(c.Module);
        ASSERT_EQ(Column(page->strgrdStepInSeries, 1), (QStringList{"1", "2"}));
        ASSERT_EQ(page->strgrdSeriesInSeries->Cells(5, 1).trimmed(), "2");

        // Three steps for sequence 1: the module takes the header, the page lists the zone again.
        ASSERT_TRUE(ThroughDialog<TfrmEditSeriesModeAndTotalsteps>(
            EditSeriesModeAndTotalstepsFormName, page->btnEditSeriesModeAndStep,
            [](TfrmEditSeriesModeAndTotalsteps& dialog) {
                ChooseRow(dialog, 1);
                TypeStepCount(dialog, "3");
                dialog.bitbtnModifyDevice->click();
            }));
        EXPECT_EQ(Module(c.Module).Memory[Key("series", {1, 1})], Hex("010301"));
        EXPECT_EQ(page->strgrdSeriesInSeries->Cells(5, 1).trimmed(), "3");
        ASSERT_EQ(Column(page->strgrdStepInSeries, 1), (QStringList{"1", "2", "3"}));

        // The new step: its scene and 2.8 seconds.
        ASSERT_TRUE(ThroughDialog<TfrmEditStep>(EditStepFormName, page->btnEditStep, [&](TfrmEditStep& dialog) {
            ChooseRow(dialog, 3);
            TypeScene(dialog, QString::number(c.Scene));
            dialog.ValueEditorExit();
            SetStepTime(dialog, 0, 2, 8);
            dialog.bitbtnModifyDevice->click();
        }));
        const QByteArray scene = c.Module == SeriesShow240 ? QByteArray(1, char(c.Scene >> 8)) + char(c.Scene & 0xFF)
                                                           : QByteArray(1, char(c.Scene));
        EXPECT_EQ(Module(c.Module).Memory[Key("step", {1, 1, 3})], scene + Hex("001C"));   // 28 tenths
        EXPECT_EQ(GetSubString(page->strgrdStepInSeries->Cells(2, 3), 1, "-"), QString::number(c.Scene));
        EXPECT_EQ(page->strgrdStepInSeries->Cells(3, 3).trimmed(), "0:02.8");
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

TEST_P(SeriesDialogsEndToEnd, DatabaseWayDialogsReachTheProjectTables)
{
    const int dIndex = StoreProjectDevice(Dimmer12);
    ASSERT_TRUE(ExecSQL("insert into tblZone(ZoneIndex,DIndex,Remark) values(1,?,'Hall')", {dIndex}));
    ASSERT_TRUE(ExecSQL("insert into tblSeries(SeriesIndex,ZoneIndex,DIndex,Remark,Mode,QtyTotalStep,RunTimes,Status) "
                        "values(1,1,?,'',1,1,1,1)",
                        {dIndex}));
    ASSERT_TRUE(ExecSQL("insert into tblStep(StepIndex,SeriesIndex,ZoneIndex,DIndex,QueIndex,QtyIntervalMinute,"
                        "QtyIntervalSecond,QtyIntervalTenthSecond) values(1,1,1,?,4,0,5,0)",
                        {dIndex}));
    TfrmQueControl* editor = Open(Dimmer12, false);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetSeries);
    TQueSeriesPage* page = editor->tabsheetSeries;
    // The stored devices' list names the models as the project's type table does, in either language.
    const QStringList devices = ComboItemsOf(page->cboDeviceInSeries);
    ASSERT_EQ(devices.size(), 1);
    Choose(page->cboDeviceInSeries, devices.value(0));
    page->cboZoneInSeries->setCurrentIndex(0);
    page->cboZoneInSeriesClick();
    page->grdSeriesInSeriesCellClick();

    TestMessages().Answers = {true};
    ASSERT_TRUE(ThroughDialog<TfrmEditSeriesModeAndTotalsteps>(
        EditSeriesModeAndTotalstepsFormName, page->btnEditSeriesModeAndStep, [](TfrmEditSeriesModeAndTotalsteps& dialog) {
            ChooseRow(dialog, 1);
            TypeStepCount(dialog, "2");
        }))
        << TestMessages().Messages.join('\n').toStdString();
    EXPECT_EQ(Rows("select StepIndex||':'||QueIndex from tblStep where DIndex=? order by StepIndex", {dIndex}),
              (QStringList{"1:4", "2:0"}));

    page->grdSeriesInSeriesCellClick();
    TestMessages().Answers = {true};
    ASSERT_TRUE(ThroughDialog<TfrmEditStep>(EditStepFormName, page->btnEditStep, [](TfrmEditStep& dialog) {
        ChooseRow(dialog, 2);
        TypeScene(dialog, "6");
        dialog.ValueEditorExit();
        SetStepTime(dialog, 1, 0, 5);
    }));
    EXPECT_EQ(Rows("select StepIndex||':'||QueIndex||':'||QtyIntervalMinute||':'||QtyIntervalSecond||':'||"
                   "QtyIntervalTenthSecond from tblStep where DIndex=? order by StepIndex",
                   {dIndex}),
              (QStringList{"1:4:0:5:0", "2:6:1:0:5"}));
    EXPECT_TRUE(bus.PayloadsOf(0x0016).empty());
    EXPECT_TRUE(bus.PayloadsOf(0x0018).empty());
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SeriesDialogsEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_SeriesDialogsEndToEnd
