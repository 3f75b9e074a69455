// The sequence mode dialog against the simulated modules: mode, run times and step counts edited row by row or
// for every row at once, written to the module and the working tables (the steps of a changed count dropped, the
// relays' rows left alone, a module falling silent half-way), the step limit of each kind of module, and the
// database way that adds and drops the steps of tblStep in one transaction.

#include "tests/devices/dimmer/editor/SeriesDialogTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <memory>

namespace test_EditSeriesMode {

namespace {

using TDialog = TfrmEditSeriesModeAndTotalsteps;

class EditSeriesMode : public TSeriesDialogTest {
protected:
    // The dialog of zone 1 in the device way, over the sequence rows the editor's page shows.
    std::unique_ptr<TDialog> DeviceWayDialog(quint8 deviceID, const QList<QStringList>& rows, quint8 area = 1)
    {
        EditorShowing(area, TQueGrid::Sequences, rows);
        auto dialog = std::make_unique<TDialog>(nullptr);
        dialog->ReceiveValueFrmSrcForm(0, area, ModelOf(deviceID), 1, deviceID, "1-Hall", "1-A", "Forward", 2,
                                       QString());
        return dialog;
    }

    void AddWorkingSequence(quint8 deviceID, int sequence, int steps)
    {
        ASSERT_TRUE(ExecSQL("insert into tmpSeries(SeriesIndex,ZoneIndex,DIndex,QtyTotalStep,QtyRunTimes) "
                            "values(?,1,?,?,'1')",
                            {sequence, DIndexOf(deviceID), steps}));
        for (int step = 1; step <= steps; ++step)
            ASSERT_TRUE(ExecSQL("insert into tmpStep(StepIndex,SeriesIndex,ZoneIndex,DIndex,QueIndex) values(?,?,1,?,1)",
                                {step, sequence, DIndexOf(deviceID)}));
    }
    QStringList WorkingRows(quint8 deviceID)
    {
        return Rows("select SeriesIndex||':'||ifnull(Mode,'')||':'||ifnull(ModeNote,'')||':'||QtyTotalStep||':'||"
                    "QtyRunTimes||':'||(select count(*) from tmpStep s where s.DIndex=t.DIndex and "
                    "s.SeriesIndex=t.SeriesIndex) from tmpSeries t where DIndex=? order by SeriesIndex",
                    {DIndexOf(deviceID)});
    }

};

const QList<QStringList> FourSequences = {{"1", "A", "Forward", "Endless", "2"},
                                          {"2", "B", "Forward", "3", "5"},
                                          {"3", "C", "Backward", "1", "4"},
                                          {"4", "D", "Random", "2", "1"}};

TEST_F(EditSeriesMode, DeviceWayWritesTheMarkedSequencesAndDropsTheStepsOfAChangedCount)
{
    for (const auto& [sequence, steps] : {std::pair{1, 2}, {2, 5}, {3, 4}, {4, 1}})
        AddWorkingSequence(Dimmer12, sequence, steps);
    auto dialog = DeviceWayDialog(Dimmer12, FourSequences);
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_EQ(Column(dialog->strgrdSeries, TDialog::RunTimesCol), (QStringList{"Endless", "3", "1", "2"}));
    EXPECT_EQ(dialog->cboMode->itemText(0), "Random");
    EXPECT_EQ(dialog->cboRunTimes->itemText(0), "Endless");

    // Row 2's count 5 -> 3; row 3 runs without end; row 4 is only chosen.
    ChooseRow(*dialog, 2);
    EXPECT_EQ(dialog->editTotalStep->text(), "5");
    EXPECT_EQ(dialog->cboRunTimes->currentText(), "3");
    EXPECT_EQ(dialog->cboMode->currentText(), "Forward");
    TypeStepCount(*dialog, "3");
    ChooseRow(*dialog, 3);
    ChooseRunTimes(*dialog, 0);
    ChooseRow(*dialog, 4);
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{2, 3}));
    dialog->bitbtnModifyDeviceClick();

    ASSERT_EQ(bus.PayloadsOf(0x0018).size(), 2u);
    EXPECT_EQ(bus.PayloadsOf(0x0018)[0], Hex("0102010303"));
    EXPECT_EQ(bus.PayloadsOf(0x0018)[1], Hex("0103020400"));
    EXPECT_EQ(Module(Dimmer12).Memory[Key("series", {1, 2})], Hex("010303"));
    // Sequence 2 lost its steps (the editor reads them again); sequence 3 kept its count and its steps; the
    // endless run times are stored as the grid shows them.
    EXPECT_EQ(WorkingRows(Dimmer12),
              (QStringList{"1:::2:1:2", "2:1:Forward:3:3:0", "3:2:Backward:4:Endless:4", "4:::1:1:1"}));
    EXPECT_FALSE(dialog->HasUnsavedChange());
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());

    // A typed 0 is no run count: the range message, and the row keeps what it holds, unmarked. A 1 typed then
    // goes into the row.
    ChooseRow(*dialog, 4);
    const QString held = dialog->strgrdSeries->Cells(TDialog::RunTimesCol, 4);
    ASSERT_NE(held, "1");
    dialog->cboRunTimes->setEditText("0");
    dialog->cboRunTimesExit();
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(dialog->cboRunTimes->currentText(), held);
    EXPECT_EQ(dialog->strgrdSeries->Cells(TDialog::RunTimesCol, 4), held);
    EXPECT_TRUE(dialog->MarkedRows().isEmpty());
    dialog->cboRunTimes->setEditText("1");
    dialog->cboRunTimesExit();
    EXPECT_EQ(dialog->strgrdSeries->Cells(TDialog::RunTimesCol, 4), "1");

    // The module answers the first of the next two headers only: the first row's working rows are written, both
    // rows stay marked and the button is enabled again; the page is told that the module changed.
    ChooseRow(*dialog, 1);
    TypeStepCount(*dialog, "1");
    Module(Dimmer12).FailFrom(0x0018, 4);
    dialog->IsSaved = false;
    dialog->bitbtnModifyDeviceClick();
    EXPECT_TRUE(dialog->IsSaved);
    EXPECT_EQ(bus.PayloadsOf(0x0018).size(), 3u + 4u);
    EXPECT_EQ(WorkingRows(Dimmer12).value(0), "1:1:Forward:1:Endless:0");
    EXPECT_EQ(WorkingRows(Dimmer12).value(3), "4:::1:1:1");
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 4}));
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_TRUE(TestMessages().Messages.contains(Text("frmMainZanVelmora", "00981")));

    // Closing asks (No) and hands back that the module changed.
    CloseByButton(*dialog);
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("public", "99910")});
    EXPECT_TRUE(editor->SeriesChanged);
}

TEST_F(EditSeriesMode, RelaysTakeTheHeaderButKeepTheirWorkingRows)
{
    SeriesZoneNo = 4;
    for (const quint8 relay : {quint8(Relay4), Relay429}) {   // the first relay type, 423, and a later one
        SCOPED_TRACE(TypeOf(relay));
        bus.Requests.clear();
        AddWorkingSequence(relay, 1, 2);
        const QStringList before = WorkingRows(relay);
        auto dialog = DeviceWayDialog(relay, {{"1", "", "Forward", "1", "2"}, {"2", "", "Forward", "1", "0"}}, 6);
        ChooseRow(*dialog, 1);
        TypeStepCount(*dialog, "4");
        dialog->bitbtnModifyDeviceClick();
        EXPECT_EQ(bus.PayloadsOf(0x0018), (std::vector<QByteArray>{Hex("0101010401")}));
        EXPECT_EQ(WorkingRows(relay), before);
        EXPECT_FALSE(dialog->HasUnsavedChange());
    }
}

TEST_F(EditSeriesMode, TheStepCountKeepsToTheLimitOfTheModule)
{
    struct TCase {
        const char* Module;
        quint8 DeviceID;
        quint8 Area;
        const char* Typed;
        const char* Kept;   // what the box then holds: a count over the limit is refused, the stored 2 stays
        int Limit;          // the limit the message names; 0: no message
    };
    const TCase cases[] = {
        {"show controller 20", SeriesShow240, 7, "255", "255", 0},
        {"show controller 20", SeriesShow240, 7, "256", "2", 255},
        {"one-zone dimmer 25", OneZoneDimmer, 1, "12", "12", 0},
        {"one-zone dimmer 25", OneZoneDimmer, 1, "13", "2", 12},
        {"relay 429", Relay429, 6, "5", "2", 4},
        {"12-channel dimmer", Dimmer12, 1, "100", "2", 99},
    };
    SeriesZoneNo = 4;   // as the sequence page took it from the relay's type
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Module) + " " + c.Typed);
        TestMessages().Clear();
        auto dialog = DeviceWayDialog(c.DeviceID, {{"1", "", "Forward", "1", "2"}}, c.Area);
        ChooseRow(*dialog, 1);
        dialog->editTotalStep->setText(c.Typed);
        dialog->ValueEditorChange();
        EXPECT_EQ(dialog->editTotalStep->text(), c.Kept);
        if (c.Limit == 0) {
            EXPECT_TRUE(TestMessages().Messages.isEmpty());
        } else {
            EXPECT_EQ(TestMessages().Messages,
                      QStringList{Text("frmEditSeriesModeAndTotalsteps", "02111").replace('%', QString::number(c.Limit))});
            EXPECT_EQ(TestMessages().Captions.value(0), dialog->windowTitle());
        }
    }
}

TEST_F(EditSeriesMode, CheckBoxesSpreadAValueToEveryRowThatDiffers)
{
    auto dialog = DeviceWayDialog(Dimmer12, FourSequences);
    // Choosing a row puts its count into the box, which then goes to every row whose count differs.
    dialog->chkSynCountStep->setChecked(true);
    ChooseRow(*dialog, 3);
    EXPECT_EQ(Column(dialog->strgrdSeries, TDialog::StepsCol), (QStringList{"4", "4", "4", "4"}));
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 2, 4}));

    // Emptied and left, every row gets 0.
    dialog->editTotalStep->clear();
    dialog->ValueEditorChange();
    dialog->editTotalStepExit();
    EXPECT_EQ(Column(dialog->strgrdSeries, TDialog::StepsCol), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(dialog->MarkedRows().size(), 4);

    auto modes = DeviceWayDialog(Dimmer12, FourSequences);
    modes->chkSynMode->setChecked(true);
    modes->chkSynRunTimes->setChecked(true);
    ChooseRow(*modes, 1);
    modes->cboMode->setCurrentIndex(modes->cboMode->findText("Backward"));
    modes->cboModeClick();
    ChooseRunTimes(*modes, 5);
    EXPECT_EQ(Column(modes->strgrdSeries, TDialog::ModeCol), QStringList(4, "Backward"));
    EXPECT_EQ(Column(modes->strgrdSeries, TDialog::RunTimesCol), QStringList(4, "5"));
    EXPECT_EQ(modes->MarkedRows(), (QList<int>{1, 2, 3, 4}));
    // Leaving a combo with its box checked marks nothing more.
    modes->cboMode->setCurrentIndex(modes->cboMode->findText("Forward"));
    modes->cboModeExit();
    EXPECT_EQ(modes->strgrdSeries->Cells(TDialog::ModeCol, 1), "Backward");
}

TEST_F(EditSeriesMode, AnEmptyZoneMarksSendsAndAsksNothing)
{
    auto dialog = DeviceWayDialog(Dimmer12, {{"", "", "", "", ""}});
    ChooseRow(*dialog, 1);
    EXPECT_FALSE(dialog->cboMode->isVisibleTo(dialog.get()));
    dialog->bitbtnModifyDeviceClick();
    CloseByButton(*dialog);
    EXPECT_TRUE(bus.PayloadsOf(0x0018).empty());
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
}

TEST_F(EditSeriesMode, DatabaseWayAddsAndDropsStepsInOneTransaction)
{
    const int dIndex = StoreProjectDevice(Dimmer12);
    const auto sequence = [&](int number, int steps, int status) {
        ASSERT_TRUE(ExecSQL("insert into tblSeries(SeriesIndex,ZoneIndex,DIndex,Remark,Mode,QtyTotalStep,RunTimes,Status) "
                            "values(?,1,?,'',1,?,2,?)",
                            {number, dIndex, steps, status}));
        for (int step = 1; step <= steps; ++step)
            ASSERT_TRUE(ExecSQL("insert into tblStep(StepIndex,SeriesIndex,ZoneIndex,DIndex,QueIndex) values(?,?,1,?,7)",
                                {step, number, dIndex}));
    };
    sequence(1, 5, 1);
    sequence(2, 3, 1);
    sequence(3, 2, 0);   // released: not listed
    const auto stored = [&] {
        return Rows("select SeriesIndex||':'||Mode||':'||QtyTotalStep||':'||RunTimes||':'||(select group_concat("
                    "StepIndex||'/'||QueIndex) from (select * from tblStep s where s.DIndex=t.DIndex and "
                    "s.SeriesIndex=t.SeriesIndex order by StepIndex)) from tblSeries t where DIndex=? order by SeriesIndex",
                    {dIndex});
    };
    const QStringList before = stored();
    const auto open = [&] {
        auto dialog = std::make_unique<TDialog>(nullptr);
        dialog->ReceiveValueFrmSrcForm(1, 1, ModelOf(Dimmer12), 1, Dimmer12, "1-Hall", "", "", 0, QString::number(dIndex));
        return dialog;
    };
    const auto edit = [&](TDialog& dialog) {
        ChooseRow(dialog, 1);
        TypeStepCount(dialog, "3");
        ChooseRow(dialog, 2);
        TypeStepCount(dialog, "6");
        ChooseRunTimes(dialog, 0);
    };

    // A statement that fails rolls every row back; the marks stay.
    auto failing = open();
    EXPECT_FALSE(failing->bitbtnModifyDevice->isEnabled());
    EXPECT_EQ(Column(failing->strgrdSeries, TDialog::SequenceCol), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(failing->strgrdSeries, TDialog::RunTimesCol), (QStringList{"2", "2"}));
    edit(*failing);
    ASSERT_TRUE(ExecSQL("create temp trigger FailSixth before insert on tblStep when new.StepIndex=6 "
                        "begin select raise(abort, 'disk full'); end"));
    failing->bitbtnModifyDBClick();
    ASSERT_TRUE(ExecSQL("drop trigger FailSixth"));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(failing->MarkedRows(), (QList<int>{1, 2}));
    EXPECT_FALSE(failing->IsSaved);

    // Saved by Yes on closing: steps 4 and 5 of sequence 1 go, sequence 2 gets 4 to 6 calling scene 0.
    auto dialog = open();
    edit(*dialog);
    TestMessages().Answers = {true};
    CloseByButton(*dialog);
    EXPECT_EQ(stored(), (QStringList{"1:1:3:2:1/7,2/7,3/7", "2:1:6:0:1/7,2/7,3/7,4/0,5/0,6/0", "3:1:2:2:1/7,2/7"}));
    EXPECT_TRUE(bus.PayloadsOf(0x0018).empty());
}

} // namespace

} // namespace test_EditSeriesMode
