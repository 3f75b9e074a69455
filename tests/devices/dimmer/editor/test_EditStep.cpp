// The step dialog against the simulated modules: the check of the three time boxes by kind of module, scenes and
// times edited and written to the module (two scene bytes on device area 7) and tmpStep, the steps of no time
// that stop a save, the time spread to every step, and the database way in one transaction.

#include "tests/devices/dimmer/editor/SeriesDialogTestSupport.h"

#include <QCheckBox>
#include <QFrame>
#include <QSpinBox>
#include <memory>

namespace test_EditStep {

namespace {

using TDialog = TfrmEditStep;

// Pins the rules that CheckStepTime and the text helpers keep: one fault is reported per call,
// minutes come before seconds, and a relay's missing second has a fault of its own. The corrected
// texts are compared too, since the fault alone does not tell what the boxes will hold afterwards.
TEST(StepTime, TheBoxesAreCheckedInOrderAndCorrectedByTheKindOfModule)
{
    // Boxes holds minute, second and tenth as typed text, so an empty box can be tested as well as
    // a number out of range.
    struct TCase {
        quint16 DeviceType;
        TStepTimeTexts Boxes;
        TStepTimeFault Fault;
        TStepTimeTexts Corrected;
    };
    // With 61:5.3 the minutes are cut to 60 for both kinds, but type 7 also loses its 5 seconds
    // while type 429 keeps them. That leaves 60:5.0, so one correction need not be the final one.
    // An empty minute box is treated like one over the limit and becomes 60, not 0. For type 429,
    // 60:60.0 is reported as a relay fault and loses its seconds, where type 7 at 1:60.0 is cut to
    // 59.
    const TCase cases[] = {
        {7, {"61", "5", "3"}, TStepTimeFault::Minute, {"60", "0", "0"}},
        {429, {"61", "5", "3"}, TStepTimeFault::Minute, {"60", "5", "0"}},
        {7, {"", "0", "0"}, TStepTimeFault::Minute, {"60", "0", "0"}},
        {7, {"1", "60", "0"}, TStepTimeFault::Second, {"1", "59", "0"}},
        {7, {"1", "0", "0"}, TStepTimeFault::None, {"1", "0", "0"}},
        {430, {"5", "0", "0"}, TStepTimeFault::RelaySecond, {"5", "1", "0"}},
        {429, {"60", "0", "0"}, TStepTimeFault::None, {"60", "0", "0"}},
        {429, {"60", "60", "0"}, TStepTimeFault::RelaySecond, {"60", "0", "0"}},
        {7, {"0", "0", "10"}, TStepTimeFault::Tenth, {"0", "0", "9"}},
        {423, {"0", "1", "9"}, TStepTimeFault::None, {"0", "1", "9"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(StepTimeText(c.Boxes).toStdString() + " type " + std::to_string(c.DeviceType));
        const TStepTimeCheck check = CheckStepTime(c.DeviceType, c.Boxes);
        EXPECT_EQ(check.Fault, c.Fault);
        EXPECT_EQ(check.Corrected, c.Corrected);
    }
    // Padding zeros and outer blanks go, so times written in different ways compare as equal text.
    // A text that is no time comes back unchanged. In "2:" the empty seconds become 0 while the
    // missing tenth stays empty.
    EXPECT_EQ(NormalizedStepTimeText("0:02.5"), "0:2.5");
    EXPECT_EQ(NormalizedStepTimeText(" 1:00.0 "), "1:0.0");
    EXPECT_EQ(NormalizedStepTimeText("N/A"), "N/A");
    EXPECT_EQ(SplitStepTimeText("2:"), (TStepTimeTexts{"2", "0", ""}));
}

// Runs the dialog in both of its ways on the fixture shared with the sequence dialog. The helpers
// here serve the device way, and the database test opens its dialog itself.
class EditStep : public TSeriesDialogTest {
protected:
    // The dialog of sequence 2 of zone 1 in the device way, over the step rows the editor's page shows.
    std::unique_ptr<TDialog> DeviceWayDialog(quint8 deviceID, quint8 area, const QList<QStringList>& rows)
    {
        // The editor's page must hold the rows before the dialog receives its values, because the
        // call below hands over their number and not their contents.
        EditorShowing(area, TQueGrid::Steps, rows);
        auto dialog = std::make_unique<TDialog>(nullptr);
        // The leading 0 selects the device way, where the last text, the project device's DIndex,
        // stays empty. The flag set for area 7 goes with scenes of two bytes.
        dialog->ReceiveValueFrmSrcForm(0, area, 1, deviceID, ModelOf(deviceID), "1-Hall", "2-Evening", "1", QString(),
                                       0, 0, int(rows.size()), area == 7, QString());
        return dialog;
    }
    // Reads the shown texts rather than the numeric values, in the order minute, second, tenth
    // that CheckStepTime uses.
    static TStepTimeTexts Boxes(const TDialog& dialog)
    {
        return {dialog.spineditMinute->text(), dialog.spineditSecond->text(), dialog.spinTenthSecond->text()};
    }
    // A step without a time has null columns. In SQLite one null would make the whole joined text
    // null, so ifnull turns each into an empty part, as in "3:9:::".
    QStringList WorkingSteps(quint8 deviceID)
    {
        return Rows("select StepIndex||':'||QueIndex||':'||ifnull(QtyIntervalMinute,'')||':'||"
                    "ifnull(QtyIntervalSecond,'')||':'||ifnull(QtyIntervalTenthSecond,'') from tmpStep where DIndex=? "
                    "order by StepIndex",
                    {DIndexOf(deviceID)});
    }

};

// The scene cells carry a number, a dash and a name that may be empty, and the times are padded as
// the page writes them. The dialog has to reduce both: "3-Warm" to 3 and "0:02.5" to 0:2.5.
const QList<QStringList> ThreeSteps = {{"1", "3-Warm", "0:02.5"}, {"2", "4-", "1:00.0"}, {"3", "5-", "0:10.0"}};

TEST_F(EditStep, DeviceWayWritesScenesAndTimesAndRefusesAStepOfNoTime)
{
    // Scene 9 differs from each scene in the grid, so a working row that the save did not touch
    // can be told from one it rewrote.
    for (int step = 1; step <= 3; ++step)
        ASSERT_TRUE(ExecSQL("insert into tmpStep(StepIndex,SeriesIndex,ZoneIndex,DIndex,QueIndex) values(?,2,1,?,9)",
                            {step, DIndexOf(Dimmer12)}));
    auto dialog = DeviceWayDialog(Dimmer12, 1, ThreeSteps);
    EXPECT_EQ(dialog->lblCurSeriesValue->text(), "2-Evening");
    EXPECT_EQ(Column(dialog->strgrdStep, TDialog::SceneCol), (QStringList{"3", "4", "5"}));
    EXPECT_EQ(Column(dialog->strgrdStep, TDialog::TimeCol), (QStringList{"0:2.5", "1:0.0", "0:10.0"}));

    ChooseRow(*dialog, 1);
    EXPECT_EQ(dialog->editObjQue->text(), "3");
    EXPECT_TRUE(dialog->panStepRunTime->isVisibleTo(dialog.get()));
    EXPECT_EQ(Boxes(*dialog), (TStepTimeTexts{"0", "2", "5"}));
    SetStepTime(*dialog, 1, 2, 3);
    // Row 2: scene 100 is beyond the zone's 99 scenes and becomes 0; then 7.
    ChooseRow(*dialog, 2);
    TypeScene(*dialog, "100");
    EXPECT_EQ(dialog->editObjQue->text(), "0");
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    TypeScene(*dialog, "7");
    dialog->ValueEditorExit();
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 2}));
    dialog->bitbtnModifyDeviceClick();

    // 1:2.3 is 623 tenths.
    EXPECT_EQ(bus.PayloadsOf(0x0016), (std::vector<QByteArray>{Hex("010201 03 026F"), Hex("010202 07 0258")}));
    // The key is zone, sequence and step, the first three bytes of the payload. What the module
    // stores is the rest: scene 3, then the time in tenths with the high byte first.
    EXPECT_EQ(Module(Dimmer12).Memory[Key("step", {1, 2, 1})], Hex("03026F"));
    // Step 3 was not marked, so it keeps the inserted scene 9 and its null times although the grid
    // shows scene 5.
    EXPECT_EQ(WorkingSteps(Dimmer12), (QStringList{"1:3:1:2:3", "2:7:1:0:0", "3:9:::"}));
    EXPECT_FALSE(dialog->HasUnsavedChange());

    // Step 3 set to no time: the save names its row and sends nothing, not even the other marked step.
    ChooseRow(*dialog, 3);
    // A dimmer's boxes take 0:0.0 without correcting it, so the refusal has to come from the save.
    SetStepTime(*dialog, 0, 0, 0);
    ChooseRow(*dialog, 1);
    TypeScene(*dialog, "2");
    dialog->ValueEditorExit();
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 3}));
    TestMessages().Clear();
    dialog->bitbtnModifyDeviceClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditStep", "02164").replace('%', "3")});
    // The two payloads are those of the first save; the list was not cleared in between.
    EXPECT_EQ(bus.PayloadsOf(0x0016).size(), 2u);
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 3}));

    // Closing asks under its own title; Yes saves again, which the zero step still stops.
    TestMessages().Answers = {true};
    CloseByButton(*dialog);
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("public", "99910")});
    EXPECT_EQ(TestMessages().QuestionCaptions, QStringList{Text("frmEditStep", "02163")});
    EXPECT_EQ(bus.PayloadsOf(0x0016).size(), 2u);
    // The first save did reach the module, so the editor must learn of the change even though the
    // later ones were stopped.
    EXPECT_TRUE(editor->SeriesChanged);
}

// Row 2 is never edited, yet its zero time blocks the save of row 1. The check therefore covers
// unmarked rows too, and it must recognise the padded "0:00.0".
TEST_F(EditStep, AStepOfNoTimeAsThePageWritesItStopsTheSave)
{
    auto dialog = DeviceWayDialog(Dimmer12, 1, {{"1", "2-", "0:05.0"}, {"2", "3-", "0:00.0"}});
    EXPECT_EQ(Column(dialog->strgrdStep, TDialog::TimeCol), (QStringList{"0:5.0", "0:0.0"}));
    ChooseRow(*dialog, 1);
    TypeScene(*dialog, "4");
    dialog->ValueEditorExit();
    dialog->bitbtnModifyDeviceClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditStep", "02164").replace('%', "2")});
    EXPECT_TRUE(bus.PayloadsOf(0x0016).empty());
}

TEST_F(EditStep, ShowControllersTakeTwoSceneBytes)
{
    auto dialog = DeviceWayDialog(SeriesShow240, 7, {{"1", "1", "0:1.0"}});
    ChooseRow(*dialog, 1);
    TypeScene(*dialog, "501");   // type 20 holds 500 scenes a zone
    EXPECT_EQ(dialog->editObjQue->text(), "0");
    // 300 is 0x012C, which needs both scene bytes; the time 0:1.0 follows as 10 tenths, 0x000A.
    TypeScene(*dialog, "300");
    dialog->ValueEditorExit();
    dialog->bitbtnModifyDeviceClick();
    EXPECT_EQ(bus.PayloadsOf(0x0016), (std::vector<QByteArray>{Hex("010201 012C 000A")}));
    EXPECT_EQ(Module(SeriesShow240).Memory[Key("step", {1, 2, 1})], Hex("012C000A"));
}

TEST_F(EditStep, RelayStepsTakeASecondUnlessTheyLastAnHour)
{
    auto dialog = DeviceWayDialog(Relay429, 6, {{"1", "1", "0:5.0"}});
    ChooseRow(*dialog, 1);
    // The change itself triggers the check, before the box is left: 0:0.0 is no relay time, so the
    // second goes back to 1.
    dialog->spineditSecond->setValue(0);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditStep", "02165")});
    EXPECT_EQ(Boxes(*dialog), (TStepTimeTexts{"0", "1", "0"}));
    // 60 minutes keep no seconds: the boxes become 60:0.0, which the relay takes.
    dialog->spineditMinute->setValue(60);
    EXPECT_EQ(TestMessages().Messages.value(1), Text("frmEditStep", "02162").replace('%', "60"));
    EXPECT_EQ(Boxes(*dialog), (TStepTimeTexts{"60", "0", "0"}));
    // Leaving the box checks 60:0.0 again and must not add a third message, since the boxes were
    // already corrected.
    dialog->spineditMinuteExit();
    EXPECT_EQ(TestMessages().Messages.size(), 2);
    EXPECT_EQ(dialog->strgrdStep->Cells(TDialog::TimeCol, 1), "60:0.0");
    // 60 minutes are 36000 tenths, 0x8CA0. That is above 32767, so the two time bytes have to be
    // taken as unsigned.
    dialog->bitbtnModifyDeviceClick();
    EXPECT_EQ(bus.PayloadsOf(0x0016), (std::vector<QByteArray>{Hex("010201 01 8CA0")}));
}

TEST_F(EditStep, AnHourKeepsNeitherSecondsNorTenths)
{
    struct TCase {
        const char* Time;   // before the minutes become 60
        int Second;
        int Tenth;
        bool Said;
    };
    // The message appears when seconds or tenths are really lost. At 0:0.0 the hour drops nothing,
    // so the dialog stays silent.
    for (const TCase& c : {TCase{"0:2.0", 2, 0, true}, TCase{"0:0.5", 0, 5, true}, TCase{"0:0.0", 0, 0, false}}) {
        SCOPED_TRACE(c.Time);
        auto dialog = DeviceWayDialog(Dimmer12, 1, {{"1", "1", "0:5.0"}});
        ChooseRow(*dialog, 1);
        dialog->spineditSecond->setValue(c.Second);
        dialog->spinTenthSecond->setValue(c.Tenth);
        // Messages raised while the boxes were being set up must not count; the expectation
        // concerns the change to 60 minutes.
        TestMessages().Clear();
        dialog->spineditMinute->setValue(60);
        EXPECT_EQ(TestMessages().Messages,
                  c.Said ? QStringList{Text("frmEditStep", "02162").replace('%', "60")} : QStringList{});
        EXPECT_EQ(Boxes(*dialog), (TStepTimeTexts{"60", "0", "0"}));
    }
}

TEST_F(EditStep, TheCheckBoxGivesEveryStepTheTime)
{
    auto dialog = DeviceWayDialog(Dimmer12, 1, ThreeSteps);
    dialog->chkSynSteuRunTime->setChecked(true);
    // Choosing a row sets its time, which goes to every row.
    ChooseRow(*dialog, 2);
    EXPECT_EQ(Column(dialog->strgrdStep, TDialog::TimeCol), QStringList(3, "1:0.0"));
    // Row 2 already held 1:0.0, so spreading that time changes nothing there and leaves it
    // unmarked.
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 3}));
    // An hour and 2 seconds: the message, and every row takes 60:0.0 at once.
    dialog->spineditSecond->setValue(2);
    dialog->spineditMinute->setValue(60);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditStep", "02162").replace('%', "60")});
    EXPECT_EQ(Column(dialog->strgrdStep, TDialog::TimeCol), QStringList(3, "60:0.0"));
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 2, 3}));
}

TEST_F(EditStep, DatabaseWaySavesInOneTransaction)
{
    const int dIndex = StoreProjectDevice(Dimmer12);
    // Step n gets scene n and n + 4 seconds, so the three rows read 0:5.0, 0:6.0 and 0:7.0.
    for (int step = 1; step <= 3; ++step)
        ASSERT_TRUE(ExecSQL("insert into tblStep(StepIndex,SeriesIndex,ZoneIndex,DIndex,QueIndex,QtyIntervalMinute,"
                            "QtyIntervalSecond,QtyIntervalTenthSecond) values(?,2,1,?,?,0,?,0)",
                            {step, dIndex, step, step + 4}));
    // A step the sequence dialog added: no time yet.
    ASSERT_TRUE(ExecSQL("insert into tblStep(StepIndex,SeriesIndex,ZoneIndex,DIndex,QueIndex) values(4,2,1,?,0)", {dIndex}));
    const auto stored = [&] {
        return Rows("select StepIndex||':'||QueIndex||':'||ifnull(QtyIntervalMinute,'')||':'||"
                    "ifnull(QtyIntervalSecond,'')||':'||ifnull(QtyIntervalTenthSecond,'') from tblStep where DIndex=? "
                    "order by StepIndex",
                    {dIndex});
    };
    const QStringList before = stored();
    // The leading 1 selects the database way and the last text names the project device. No editor
    // page is filled here, so the rows come from tblStep, where the null time of step 4 shows as
    // 0:0.0.
    const auto open = [&] {
        auto dialog = std::make_unique<TDialog>(nullptr);
        dialog->ReceiveValueFrmSrcForm(1, 1, 1, Dimmer12, ModelOf(Dimmer12), "1-Hall", "2-Evening", "1", QString(), 0,
                                       0, 4, false, QString::number(dIndex));
        return dialog;
    };
    auto dialog = open();
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_EQ(Column(dialog->strgrdStep, TDialog::TimeCol), (QStringList{"0:5.0", "0:6.0", "0:7.0", "0:0.0"}));
    for (const int row : {1, 2, 3}) {
        ChooseRow(*dialog, row);
        TypeScene(*dialog, QString::number(10 + row));
        dialog->ValueEditorExit();
    }
    // The new step has no time yet: nothing is saved until it has one.
    dialog->bitbtnModifyDBClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditStep", "02164").replace('%', "4")});
    ChooseRow(*dialog, 4);
    SetStepTime(*dialog, 0, 3, 0);

    // The first row's update fails: the others are tried, then all of them go back; the marks stay.
    ASSERT_TRUE(ExecSQL("create temp trigger FailFirst before update on tblStep when new.StepIndex=1 "
                        "begin select raise(abort, 'disk full'); end"));
    dialog->bitbtnModifyDBClick();
    // The trigger has to go before the next save, which updates step 1 again. Its abort undoes
    // just the failing statement in SQLite, so the unchanged table below shows that the save
    // rolled back the other rows.
    ASSERT_TRUE(ExecSQL("drop trigger FailFirst"));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 2, 3, 4}));

    // Yes on closing repeats the save with the marks kept from the failed one. Steps 1 to 3 get
    // scenes 11 to 13 with their old times, and step 4 keeps scene 0 and gets its 3 seconds.
    TestMessages().Answers = {true};
    CloseByButton(*dialog);
    EXPECT_EQ(stored(), (QStringList{"1:11:0:5:0", "2:12:0:6:0", "3:13:0:7:0", "4:0:0:3:0"}));
    EXPECT_TRUE(bus.PayloadsOf(0x0016).empty());
}

} // namespace

} // namespace test_EditStep
