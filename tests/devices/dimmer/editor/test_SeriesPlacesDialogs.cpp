// The dialogs that add, release, resume and delete a zone's sequences, as the user reaches them from the sequence
// page of the simulated 12-channel dimmer, in both languages: each runs against the module, the page then lists
// what the module holds. Modules that do not answer are judged by the zone read again; the database way adds
// project rows.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/dialogs/unitAddNewSeries.h"
#include "devices/dimmer/dialogs/unitDeleteSeries.h"
#include "devices/dimmer/dialogs/unitFreeRoomSeries.h"
#include "devices/dimmer/pages/unitQueSeriesPage.h"
#include "devices/dimmer/dialogs/unitResumeSeries.h"
#include "devices/dimmer/dialogs/unitSeriesPlacesStore.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace test_SeriesPlacesDialogs {

namespace {

// Runs each sequence dialog through the page button that opens it and then compares four views of
// the outcome: the payloads sent on the bus, the zone bytes in the simulated module, the tmpSeries
// rows and the page's grid. The tests share one starting state, built in SetUp, and script the
// answers to the dialogs' questions beforehand. The database test opens the dialogs directly and
// checks project rows instead. The suite runs once per language, so expected messages are looked
// up by key rather than written out.
class SeriesPlacesDialogs : public TQueControlTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        OpenLanguageFile(GetParam());
        // Parameter 0 takes the Model column and any other value takes ModelEng, so the device
        // list carries model names in the language just opened.
        ASSERT_TRUE(ExecSQL("update tmpDevice set Model=(select case when ?=0 then d.Model else d.ModelEng end from "
                            "defDeviceType d where d.DeviceType=tmpDevice.DeviceType)",
                            {GetParam()}));
        // One zone number per channel: channels 1 to 6 belong to zone 1, channels 7 to 12 to zone
        // 2.
        PresetSimZones(Dimmer(), {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
        // Zone 1: places 1..4, 1 to 3 in use, 4 released. Zone 2 takes 24 of the module's 32 places: 5 are free.
        SetZone(1, 4, Hex("07"));
        // One status bit per sequence, so 24 places need three bytes; FFFFFF marks them all in
        // use. Free places are counted from sequences in use: 32 - 3 - 24 = 5, the released place
        // 4 still counting as free.
        SetZone(2, 24, Hex("FFFFFF"));
        // Must stay last: the tests compare whole message lists, so anything reported during the
        // set-up would show up as an extra entry.
        TestMessages().Clear();
    }
    void TearDown() override
    {
        // A test's hook can capture its local variables by reference. When a failed ASSERT leaves
        // the test early, the hook would outlive them, so it is dropped before the rest of the
        // teardown runs.
        clock.OnPass = nullptr;
        // The open language outlasts a single test, so it is put back to 1 whatever the parameter
        // was.
        OpenLanguageFile(1);
        TQueControlTest::TearDown();
    }

    TSimDevice& Dimmer() { return *bus.FindDevice(1, Dimmer12); }
    // Overwrites both entries the module keeps for a zone, without any bus traffic. Bit 0 of the
    // first byte stands for sequence 1, so 07 means 1, 2 and 3 are in use. The count covers
    // released places too, which is why it can exceed the number of set bits.
    void SetZone(int zone, int count, const QByteArray& bits)
    {
        Dimmer().Memory[QByteArray("seqcount") + char(zone)] = QByteArray(1, char(count));
        Dimmer().Memory[QByteArray("seqstatus") + char(zone)] = bits;
    }
    // Zone 1 as the module holds it: "count:status bits".
    QString ModuleZone1()
    {
        // The cast to quint8 makes the count print as a number instead of a character. Four places
        // with 1 to 3 in use read "4:07".
        return QStringLiteral("%1:%2")
            .arg(quint8(Dimmer().Memory[QByteArray("seqcount") + char(1)].at(0)))
            .arg(QString::fromLatin1(Dimmer().Memory[QByteArray("seqstatus") + char(1)].toHex()));
    }

    // Selecting the combo index from code is followed by an explicit call of the click handler,
    // which is what lists the zone. Index 0 is zone 1.
    TQueSeriesPage* SeriesPage()
    {
        TfrmQueControl* editor = Open(Dimmer12);
        editor->pageQueControl->setCurrentWidget(editor->tabsheetSeries);
        editor->tabsheetSeries->cboZoneInSeries->setCurrentIndex(0);
        editor->tabsheetSeries->cboZoneInSeriesClick();
        return editor->tabsheetSeries;
    }
    // Starts at row 1 and skips blank cells, so an empty grid row does not count as a sequence.
    static QStringList ListedSequences(const TQueSeriesPage* page)
    {
        QStringList numbers;
        for (int r = 1; r < page->strgrdSeriesInSeries->RowCount(); ++r)
            if (!page->strgrdSeriesInSeries->Cells(1, r).trimmed().isEmpty())
                numbers << page->strgrdSeriesInSeries->Cells(1, r).trimmed();
        return numbers;
    }

    // Clicks the page's button; once the dialog is shown (its entry reads the module first) the user's moves run in
    // it, then its close button.
    template <typename TDialog>
    static bool ThroughDialog(const char* formName, QPushButton* button, const std::function<void(TDialog&)>& moves)
    {
        bool shown = false;
        // The button's click does not return until the dialog has closed, so the moves have to
        // come from a timer that fires inside that click. A single shot could fire while the
        // dialog is still reading the module; an interval of 0 tries again on each pass of the
        // event loop.
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = FindFormAs<TDialog>(QString::fromLatin1(formName));
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before the moves run, because they may process events themselves and the
            // callback would then start a second time inside the first.
            poll.stop();
            shown = true;
            moves(*dialog);
            dialog->bitbtnClose->click();
        });
        poll.start();
        button->click();
        // Ends the polling when no dialog appeared; the result is then false and the caller's
        // ASSERT_TRUE fails.
        poll.stop();
        return shown;
    }

    static QStringList Items(const TSeriesPlacesListDialog& dialog)
    {
        QStringList items;
        for (int i = 0; i < dialog.ItemCount(); ++i)
            items << QString::number(dialog.SequenceOf(i));
        return items;
    }
    // Sets every item, so ticks from an earlier call are cleared: after {2, 4}, a call with {3, 4}
    // leaves 2 unchecked. A number that is not in the list is ignored.
    static void Check(TSeriesPlacesListDialog& dialog, std::initializer_list<int> sequences)
    {
        for (int i = 0; i < dialog.ItemCount(); ++i)
            dialog.SetItemChecked(i, std::find(sequences.begin(), sequences.end(), dialog.SequenceOf(i)) != sequences.end());
    }
    // Zone 1 in the temporary table as "sequence:status", 1 for in use and 0 for released. It
    // shows whether the dialogs keep the table in step with the module.
    QStringList TmpStatuses()
    {
        return Rows("select SeriesIndex||':'||SeriesStatus from tmpSeries where DIndex=? and ZoneIndex=1 order by "
                    "SeriesIndex",
                    {DIndexOf(Dimmer12)});
    }
    // A negative number means the text has no placeholder to fill; 0 is still inserted for '%'.
    static QString Text(const char* section, const char* key, int number = -1)
    {
        QString text = GetLanguageText(section, key);
        return number < 0 ? text : text.replace('%', QString::number(number));
    }
};

TEST_P(SeriesPlacesDialogs, AddedSequencesFollowTheLastPlaceAndAreInitialised)
{
    TQueSeriesPage* page = SeriesPage();
    ASSERT_EQ(ListedSequences(page), (QStringList{"1", "2", "3"}));
    ASSERT_TRUE(ThroughDialog<TfrmAddNewSeries>(AddNewSeriesFormName, page->btnAddSeries, [&](TfrmAddNewSeries& d) {
        const auto labels = [&] {
            return QStringList{d.lblCountUsedSeriesValue->text(), d.lblCountFreeRoomValue->text(),
                               d.lblLeftCountRoomValue->text(), d.lblLeftSeriesOfZoneValue->text()};
        };
        // In use, released, free in the module, and free beyond the released places: 3, 1, 32 - 3
        // - 24 = 5, and 5 - 1 = 4. Adding two sequences lowers the last two to 3 and 2 and leaves
        // the released one alone.
        EXPECT_EQ(labels(), (QStringList{"3", "1", "5", "4"}));
        d.editAddCountSeries->setText("2");
        TestMessages().Answers = {true};
        d.bitbtnAddInDevice->click();
        EXPECT_EQ(TestMessages().Questions, QStringList{Text("frmAddNewSeries", "01859", 2)});
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAddNewSeries", "01861")});
        EXPECT_EQ(labels(), (QStringList{"5", "1", "3", "2"}));
        // More than the module has free: nothing is sent.
        TestMessages().Clear();
        d.editAddCountSeries->setText("4");
        // Return in the edit field takes the same path as the button. With 3 places free, asking
        // for 4 is refused before any question; the payload lists below still hold just the first
        // two additions.
        emit d.editAddCountSeries->returnPressed();
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAddNewSeries", "01865")});
    }));
    // Payloads start with the zone and the sequence. Numbering goes on after place 4, so the new
    // ones are 5 and 6 and the released 4 is not reused.
    EXPECT_EQ(bus.PayloadsOf(0xF069), (std::vector<QByteArray>{Hex("0105"), Hex("0106")}));
    EXPECT_EQ(bus.PayloadsOf(0x0018), (std::vector<QByteArray>{Hex("0105000000"), Hex("0106000000")}));
    // Each sequence is initialised right after it was created.
    QList<quint16> ops;
    // The two payload lists cannot show how the operations interleave, so their codes are
    // collected in sending order.
    for (const QByteArray& frame : bus.Requests)
        if (const quint16 op = TFrameView(frame).OperationCode(); op == 0xF069 || op == 0x0018)
            ops << op;
    EXPECT_EQ(ops, (QList<quint16>{0xF069, 0x0018, 0xF069, 0x0018}));
    // 37 hex is 0011 0111: bits for 1, 2, 3, 5 and 6 are set, the bit for 4 stays clear.
    EXPECT_EQ(ModuleZone1(), "6:37");
    EXPECT_EQ(ListedSequences(page), (QStringList{"1", "2", "3", "5", "6"}));
}

TEST_P(SeriesPlacesDialogs, ReleasedSequencesAreResumedAndTheLastOnesDeleted)
{
    TQueSeriesPage* page = SeriesPage();
    // Release 1 and 3, in that order.
    ASSERT_TRUE(ThroughDialog<TfrmFreeRoomSeries>(FreeRoomSeriesFormName, page->btnFreeRoom, [&](TfrmFreeRoomSeries& d) {
        EXPECT_EQ(Items(d), (QStringList{"1", "2", "3"}));
        Check(d, {1, 3});
        TestMessages().Answers = {true};
        d.bitbtnFreeRoomInDevice->click();
        EXPECT_EQ(Items(d), QStringList{"2"});
        EXPECT_EQ(d.lblCountValue->text(), "1");
        EXPECT_EQ(TmpStatuses(), (QStringList{"1:0", "2:1", "3:0", "4:0"}));
    }));
    EXPECT_EQ(bus.PayloadsOf(0xF06B), (std::vector<QByteArray>{Hex("0101"), Hex("0103")}));
    // Releasing clears bits and keeps the places: 07 without 1 and 3 is 02, and the count remains
    // 4.
    EXPECT_EQ(ModuleZone1(), "4:02");
    EXPECT_EQ(ListedSequences(page), QStringList{"2"});

    // The released ones are found by their status whatever language wrote their status text.
    ASSERT_TRUE(ExecSQL("update tmpSeries set SeriesStatusNote='?' where SeriesStatus=0"));
    ASSERT_TRUE(ThroughDialog<TfrmResumeSeries>(ResumeSeriesFormName, page->btnResumeRoom, [&](TfrmResumeSeries& d) {
        EXPECT_EQ(Items(d), (QStringList{"1", "3", "4"}));
        // Released places count as free, so with one sequence left in use it is 32 - 1 - 24 = 7.
        // Resuming sequence 3 takes one of them.
        EXPECT_EQ(d.lblLeftRoomValue->text(), "7");
        Check(d, {3});
        d.bitbtnResumeSeries->click();
        EXPECT_EQ(Items(d), (QStringList{"1", "4"}));
        EXPECT_EQ(d.lblLeftRoomValue->text(), "6");
        // More checked than places free.
        Check(d, {1, 4});
        TestMessages().Clear();
        // Overrides the dialog's own figure to reach both refusals with two items checked: no
        // place at all, then one place for two. Sequence 3 stays the sole resume request on the
        // bus.
        d.SetFreePlaces(0);
        d.bitbtnResumeSeries->click();
        d.SetFreePlaces(1);
        d.bitbtnResumeSeries->click();
        EXPECT_EQ(TestMessages().Messages, (QStringList{Text("frmResumeSeries", "01958"),
                                                        Text("frmResumeSeries", "01961", 1)}));
    }));
    EXPECT_EQ(bus.PayloadsOf(0xF06E), std::vector<QByteArray>{Hex("0103")});
    EXPECT_EQ(ModuleZone1(), "4:06");
    EXPECT_EQ(ListedSequences(page), (QStringList{"2", "3"}));

    // Deletion: only the last ones; 4 (released) goes first, then 3 after its release.
    ASSERT_TRUE(ThroughDialog<TfrmDeleteSeries>(DeleteSeriesFormName, page->btnDeleteSeries, [&](TfrmDeleteSeries& d) {
        // Unlike the other two lists, this one holds released and used sequences alike, since a
        // released place can be deleted too.
        EXPECT_EQ(Items(d), (QStringList{"1", "2", "3", "4"}));
        TestMessages().Clear();
        // Leaves 3 unchecked between 2 and 4, so the selection is not an unbroken run and is
        // refused with a message and no question.
        Check(d, {2, 4});
        d.bitbtnDeleteSeriesFrmDevice->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmDeleteSeries", "02015")});
        Check(d, {3, 4});
        TestMessages().Clear();
        TestMessages().Answers = {true};
        // The Esc key presses the delete button.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&d, &escape);
        EXPECT_EQ(TestMessages().Questions, QStringList{Text("frmDeleteSeries", "02017")});
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmDeleteSeries", "02020")});
        EXPECT_EQ(Items(d), (QStringList{"1", "2"}));
        // Esc must work as the delete button here and not close the window.
        EXPECT_TRUE(d.isVisible());
    }));
    // Sent from the highest number down, as a place can be removed only while it is the last.
    // Sequence 3 was resumed above, hence the extra release request before its delete.
    EXPECT_EQ(bus.PayloadsOf(0xF072), (std::vector<QByteArray>{Hex("0104"), Hex("0103")}));
    EXPECT_EQ(bus.PayloadsOf(0xF06B).back(), Hex("0103"));
    EXPECT_EQ(ModuleZone1(), "2:02");
    EXPECT_EQ(TmpStatuses(), (QStringList{"1:0", "2:1"}));
    EXPECT_EQ(ListedSequences(page), QStringList{"2"});
}

TEST_P(SeriesPlacesDialogs, UnansweredRequestsAreJudgedByTheZoneReadAgain)
{
    TQueSeriesPage* page = SeriesPage();
    // The module deletes sequence 4 but its answer is lost; sequence 3's delete neither happens nor is answered.
    Dimmer().FailFrom(0xF072, 1);
    bool deleted = false;
    clock.OnPass = [&] {
        // Acts while the first delete request waits for its answer. The flag limits it to one
        // change: the later release of sequence 3 turns 07 into 03, and a second run could set
        // that bit again.
        if (!deleted && Sent(0xF072) == 1) {
            deleted = true;
            SetZone(1, 3, Hex("07"));
        }
    };
    ASSERT_TRUE(ThroughDialog<TfrmDeleteSeries>(DeleteSeriesFormName, page->btnDeleteSeries, [&](TfrmDeleteSeries& d) {
        Check(d, {3, 4});
        TestMessages().Clear();
        TestMessages().Answers = {true};
        d.bitbtnDeleteSeriesFrmDevice->click();
        EXPECT_EQ(TestMessages().Questions, QStringList{Text("frmDeleteSeries", "02017")});
        // Reading the zone again shows 3 places, so 4 counts as deleted and the failure names
        // sequence 3.
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmDeleteSeries", "02019", 3)});
        EXPECT_EQ(Items(d), (QStringList{"1", "2", "3"}));
        // Index 2 is sequence 3; it is back in the list without its tick.
        EXPECT_FALSE(d.IsItemChecked(2));
    }));
    // The release before the delete was answered and took effect, so bit 2 is clear, while the
    // count stays at 3 because the delete itself did not happen.
    EXPECT_EQ(ModuleZone1(), "3:03");
    EXPECT_EQ(Rows("select SeriesIndex from tmpSeries where DIndex=? and ZoneIndex=1 order by SeriesIndex",
                   {DIndexOf(Dimmer12)}),
              (QStringList{"1", "2", "3"}));

    // A release whose answer is lost but which the module made counts as done.
    clock.OnPass = nullptr;
    Dimmer().FailFrom(0xF06B, 1);
    ASSERT_TRUE(ThroughDialog<TfrmFreeRoomSeries>(FreeRoomSeriesFormName, page->btnFreeRoom, [&](TfrmFreeRoomSeries& d) {
        Check(d, {1});
        // Placed after the dialog has read the zone, so sequence 1 is still listed and checked
        // although the module already shows it released.
        SetZone(1, 3, Hex("02"));   // as if the lost answer's release had happened
        TestMessages().Clear();
        TestMessages().Answers = {true};
        d.bitbtnFreeRoomInDevice->click();
        EXPECT_EQ(TestMessages().Questions, QStringList{Text("frmFreeRoomSeries", "01907")});
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmFreeRoomSeries", "01910")});
        EXPECT_EQ(Items(d), QStringList{"2"});
        // Sequence 2 is still in use: the release failed; No ends the run.
        Check(d, {2});
        TestMessages().Clear();
        // Answers are used in order: yes to starting the release, no to the question about the
        // failed sequence 2. The run then ends without a closing message.
        TestMessages().Answers = {true, false};
        d.bitbtnFreeRoomInDevice->click();
        EXPECT_EQ(TestMessages().Questions,
                  (QStringList{Text("frmFreeRoomSeries", "01907"), Text("frmFreeRoomSeries", "01908", 2)}));
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
        EXPECT_EQ(Items(d), QStringList{"2"});
    }));
}

TEST_P(SeriesPlacesDialogs, DatabaseWayAddsProjectRows)
{
    ASSERT_TRUE(ExecSQL("insert into tblDevice(SubNetID,DeviceID,DeviceType,Model,Remark) values(1,?,7,?,'')",
                        {Dimmer12, ModelOf(Dimmer12)}));
    const QString dIndex = Rows("select DIndex from tblDevice where DeviceID=?", {Dimmer12}).value(0);
    ASSERT_TRUE(ExecSQL("insert into tblZone(ZoneIndex,DIndex,Remark) values(1,?,'Hall')", {dIndex}));
    // Sequence 1 is stored in use and 2 released, giving the counts 1 and 1 below.
    for (const int s : {1, 2})
        ASSERT_TRUE(ExecSQL("insert into tblSeries(SeriesIndex,ZoneIndex,DIndex,Remark,Mode,QtyTotalStep,RunTimes,"
                            "Status) values(?,1,?,'',1,1,1,?)",
                            {s, dIndex, s == 1 ? 1 : 0}));
    // Freed with the other open windows.
    TfrmAddNewSeries& dialog = *new TfrmAddNewSeries(nullptr);
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(1, 1, ModelOf(Dimmer12), 1, Dimmer12, "1-Hall", dIndex));
    EXPECT_EQ(dialog.lblCountUsedSeriesValue->text(), "1");
    EXPECT_EQ(dialog.lblCountFreeRoomValue->text(), "1");
    EXPECT_EQ(dialog.lblLeftCountRoomValue->text(), "97");
    dialog.editAddCountSeries->setText("3");
    TestMessages().Answers = {true};
    emit dialog.editAddCountSeries->returnPressed();
    // The new rows follow the highest number, with no mode, no steps and status 1. Row 2 stays
    // released and is not reused.
    EXPECT_EQ(Rows("select SeriesIndex||':'||Mode||':'||QtyTotalStep||':'||RunTimes||':'||Status from tblSeries "
                   "where DIndex=? order by SeriesIndex",
                   {dIndex}),
              (QStringList{"1:1:1:1:1", "2:1:1:1:0", "3:0:0:1:1", "4:0:0:1:1", "5:0:0:1:1"}));
    EXPECT_EQ(dialog.lblLeftCountRoomValue->text(), "94");
    EXPECT_TRUE(bus.PayloadsOf(0xF069).empty());

    // The delete dialog only lists them, with their status in the language of the moment.
    TfrmDeleteSeries& list = *new TfrmDeleteSeries(nullptr);
    ASSERT_TRUE(list.ReceiveValueFrmSrcForm(1, 1, ModelOf(Dimmer12), 1, Dimmer12, "1-Hall", dIndex));
    EXPECT_EQ(Items(list), (QStringList{"1", "2", "3", "4", "5"}));
    // Index 1 is sequence 2, the one stored with status 0.
    EXPECT_EQ(list.StatusTextOf(1), GetSeriesNoteFrmStatus(0));
    EXPECT_FALSE(list.bitbtnDeleteSeriesFrmDevice->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SeriesPlacesDialogs, ::testing::Values(0, 1));

// Checks the selection rule by itself, without dialog or module. {false, true, true} passes;
// {true, false, true} has a gap, {false, true, false} stops short of the last item, and an empty
// list or one with no ticks is refused.
TEST(SeriesPlacesRules, ADeletionTakesAnUnbrokenRunEndingAtTheLastItem)
{
    struct TCase {
        std::vector<bool> Checked;
        bool Valid;
    };
    for (const TCase& c : {TCase{{}, false}, TCase{{true}, true}, TCase{{false}, false},
                           TCase{{false, true, true}, true}, TCase{{true, true, true}, true},
                           TCase{{true, false, true}, false}, TCase{{false, true, false}, false},
                           TCase{{false, false, false}, false}})
        EXPECT_EQ(IsDeleteSelectionValid(c.Checked), c.Valid) << ::testing::PrintToString(c.Checked);
}

} // namespace

} // namespace test_SeriesPlacesDialogs
