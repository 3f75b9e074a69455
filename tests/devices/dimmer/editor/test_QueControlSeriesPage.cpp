// The sequence page against the simulated modules: the sequences a zone lists by the kind of module (in use by
// status, six of the one zone that holds them, two on the relays), their steps with the steps' scene remarks,
// the range read with its checks and gauge, moving the sequences to another zone, and the sequence dialogs.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/devices/dimmer/editor/QueDialogFakes.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <QCoreApplication>

namespace test_QueControlSeriesPage {

namespace {

constexpr quint8 OneZoneModule = 20;   // type 601: twelve channels, six sequences kept in one zone

QByteArray Key(const char* slot, std::initializer_list<int> key)
{
    QByteArray bytes(slot);
    for (int k : key)
        bytes += char(k);
    return bytes;
}

class QueControlSeriesPage : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        bus.AddDevice(1, OneZoneModule, 601);
        SaveSearchedDevice(1, OneZoneModule, 601, 0, 0, false, QString(), true);
        for (quint8 module : {quint8(Dimmer12), OneZoneModule})
            PresetSimZones(*bus.FindDevice(1, module), {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
        PresetSimZones(*bus.FindDevice(1, Relay4), {1, 1, 1, 1});
        // Zone 1 of the dimmer uses sequences 2 and 5; sequence 2 runs scenes 3 and 4.
        TSimDevice& dimmer = *bus.FindDevice(1, Dimmer12);
        dimmer.Memory[Key("seqstatus", {1})] = QByteArray(1, char(0x12));
        dimmer.Memory[Key("series", {1, 2})] = Hex("030204");
        dimmer.Memory[Key("seriesremark", {1, 2})] = QByteArray("Evening").leftJustified(20, ' ');
        dimmer.Memory[Key("step", {1, 2, 1})] = Hex("030019");
        dimmer.Memory[Key("step", {1, 2, 2})] = Hex("040258");
        dimmer.Memory[Key("sceneremark", {1, 3})] = QByteArray("Warm").leftJustified(20, ' ');
    }
    TfrmQueControl* SeriesPageOf(quint8 module, int zoneItem)
    {
        TfrmQueControl* editor = Open(module);
        editor->pageQueControl->setCurrentWidget(editor->tabsheetSeries);
        editor->tabsheetSeries->cboZoneInSeries->setCurrentIndex(zoneItem);
        editor->tabsheetSeries->cboZoneInSeriesClick();
        return editor;
    }
};

TEST_F(QueControlSeriesPage, ListsTheSequencesInUseAndReadsTheChosenSequencesSteps)
{
    TfrmQueControl* editor = SeriesPageOf(Dimmer12, 0);
    EXPECT_EQ(editor->tabsheetSeries->lblCountZoneValueInSeries->text(), "2");
    EXPECT_EQ(editor->tabsheetSeries->lblCanUseedSeriesValue->text(), "2");
    const QStringList sequences = GridRows(editor->tabsheetSeries->strgrdSeriesInSeries, 6);
    ASSERT_EQ(sequences.size(), 2);
    EXPECT_TRUE(sequences[0].startsWith("2|Evening|")) << sequences[0].toStdString();
    EXPECT_TRUE(sequences[0].contains("|4|2|")) << sequences[0].toStdString();
    EXPECT_TRUE(sequences[1].startsWith("5||")) << sequences[1].toStdString();
    EXPECT_EQ(editor->tabsheetSeries->lblSeriesValueInSeries->text().trimmed(), "2-Evening");
    EXPECT_EQ(editor->tabsheetSeries->lblCountStepValue->text(), "2");
    EXPECT_EQ(GridRows(editor->tabsheetSeries->strgrdStepInSeries, 3), (QStringList{"1|3-Warm|0:02.5", "2|4-|1:00.0"}));
    EXPECT_EQ(editor->tabsheetSeries->lblStepValueInSeries->text(), "1");
    EXPECT_EQ(Rows("select SeriesIndex, StepIndex, QueIndex, QtyIntervalMinute, QtyIntervalSecond,"
                   " QtyIntervalTenthSecond from tmpStep where DIndex=? order by StepIndex",
                   {DIndexOf(Dimmer12)}),
              (QStringList{"2|1|3|0|2|5", "2|2|4|1|0|0"}));

    // A sequence chosen again reads its steps again; the scene remarks read before are not asked again.
    const int sceneRemarks = Sent(0xF024);
    const int steps = Sent(0x0014);
    editor->tabsheetSeries->strgrdSeriesInSeriesSelectCell(1);
    EXPECT_EQ(Sent(0x0014), steps + 2);
    EXPECT_EQ(Sent(0xF024), sceneRemarks);
    EXPECT_EQ(editor->tabsheetSeries->lbSeriesValue->text(), "1");

    // The device again: the zones come from the working tables.
    const std::size_t traffic = bus.Requests.size();
    editor->tabsheetSeries->cboDeviceInSeriesClick();
    EXPECT_EQ(bus.Requests.size(), traffic);
    EXPECT_EQ(editor->tabsheetSeries->cboZoneInSeries->count(), 2);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
}

TEST_F(QueControlSeriesPage, ModulesWithSequencesInOneZoneOrTwoSequencesListTheirOwnWay)
{
    TfrmQueControl* editor = SeriesPageOf(OneZoneModule, 0);
    EXPECT_EQ(editor->tabsheetSeries->lblCanUseedSeriesValue->text(), "6");
    EXPECT_EQ(editor->tabsheetSeries->strgrdSeriesInSeries->RowCount(), 7);
    EXPECT_EQ(editor->tabsheetSeries->strgrdSeriesInSeries->Cells(1, 6), "6");
    EXPECT_EQ(Sent(0x001C), 1);
    EXPECT_EQ(Sent(0xF067), 0);

    // Zone 2 does not hold them: the user is told where they are, nothing is listed.
    TestMessages().Messages.clear();
    editor->tabsheetSeries->cboZoneInSeries->setCurrentIndex(1);
    editor->tabsheetSeries->cboZoneInSeriesClick();
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages[0].contains("zone 1")) << TestMessages().Messages[0].toStdString();
    EXPECT_EQ(editor->tabsheetSeries->strgrdSeriesInSeries->Cells(1, 1), "");

    // Moved to zone 2 (after the question), zone 2 lists them. The window is not closed while the module is
    // asked.
    TestMessages().Answers = {true};
    TestMessages().Messages.clear();
    const QPointer<TfrmQueControl> window(editor);
    bool closedDuringMove = true;
    clock.At(clock.now + 1, [&] { closedDuringMove = editor->close(); });
    editor->tabsheetSeries->pomnuitemDevolveOnZoneClick();
    EXPECT_FALSE(closedDuringMove);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(TestMessages().Messages.value(0), Text("public", "99908"));
    TestMessages().Messages.removeFirst();
    EXPECT_EQ(TestMessages().Questions.value(0), "Move the sequences of this device to zone 2-?");
    EXPECT_EQ(bus.FindDevice(1, OneZoneModule)->Memory[QByteArray("serieszone")], QByteArray(1, char(2)));
    EXPECT_EQ(Rows("select ZoneIndex from tmpZone where DIndex=? and IsHadSeriesForKorvex=1", {DIndexOf(OneZoneModule)}),
              QStringList{"2"});
    EXPECT_EQ(TestMessages().Messages.value(0), "The sequences have been moved.");
    EXPECT_EQ(editor->tabsheetSeries->lblCanUseedSeriesValue->text(), "6");
    EXPECT_EQ(editor->tabsheetSeries->strgrdSeriesInSeries->Cells(1, 6), "6");

    EXPECT_EQ(Sent(0x0012), 6 + 6);

    editor = SeriesPageOf(Relay4, 0);
    EXPECT_EQ(editor->tabsheetSeries->lblCanUseedSeriesValue->text(), "2");
    EXPECT_EQ(editor->tabsheetSeries->strgrdSeriesInSeries->Cells(1, 2), "2");
    EXPECT_EQ(Sent(0x0012), 12 + 2);
}

TEST_F(QueControlSeriesPage, RangeReadChecksItsNumbersAndShowsTheGaugeFromElevenSequences)
{
    TfrmQueControl* editor = SeriesPageOf(Dimmer12, 0);
    for (const int last : {10, 11}) {
        SCOPED_TRACE(last);
        ASSERT_TRUE(ExecSQL("delete from tmpSeries"));
        editor->tabsheetSeries->editFrmSeries->setText("1");
        editor->tabsheetSeries->editToSeries->setText(QString::number(last));
        bool gaugeShown = false;
        clock.OnPass = [&] { gaugeShown |= editor->gauge->isVisibleTo(editor); };
        editor->tabsheetSeries->bitbtnOKInSeriesClick();
        clock.OnPass = nullptr;
        EXPECT_EQ(gaugeShown, last == 11);
        EXPECT_EQ(editor->tabsheetSeries->strgrdSeriesInSeries->RowCount(), last + 1);
        EXPECT_EQ(editor->tabsheetSeries->strgrdSeriesInSeries->Cells(2, 2).trimmed(), "Evening");
    }
    // Read before: nothing is asked for the list (the chosen sequence's steps are read again).
    const int remarks = Sent(0xF028);
    editor->tabsheetSeries->bitbtnOKInSeriesClick();
    EXPECT_EQ(Sent(0xF028), remarks);

    TestMessages().Messages.clear();
    editor->tabsheetSeries->editToSeries->setText("x");
    editor->tabsheetSeries->bitbtnOKInSeriesClick();
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(Sent(0xF028), remarks);
}

TEST_F(QueControlSeriesPage, SequenceDialogsAndTheStepDialogsRefresh)
{
    TfrmQueControl* editor = SeriesPageOf(Dimmer12, 0);
    TFakeQueDialogLog log;
    log.Saves = true;
    const TFakeQueDialogRegistration steps(EditStepFormName, log);
    TSimDevice& dimmer = *bus.FindDevice(1, Dimmer12);
    dimmer.Memory[Key("step", {1, 2, 2})] = Hex("030064");   // what the dialog wrote
    editor->tabsheetSeries->btnEditStepClick();
    EXPECT_EQ(log.Calls, QStringList{QStringLiteral("frmEditStep: 0|1|1|10|%1|1-|2-Evening|1||0|0|2|0|")
                                         .arg(ModelOf(Dimmer12))});
    EXPECT_EQ(GridRows(editor->tabsheetSeries->strgrdStepInSeries, 3).value(1), "2|3-Warm|0:10.0");

    // A sequence without steps opens nothing.
    editor->tabsheetSeries->lblCountStepValue->setText("0");
    TestMessages().Messages.clear();
    editor->tabsheetSeries->btnEditStepClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{"This sequence has no steps!"});
    EXPECT_EQ(log.Calls.size(), 1);
}

} // namespace

} // namespace test_QueControlSeriesPage
