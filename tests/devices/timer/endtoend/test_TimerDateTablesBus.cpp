// The holiday table and over-day table dialogs against the simulated 104 and 101 over UDP on loopback, opened
// from both channel pages in both languages: what is chosen and typed over a row reaches the timer and the
// working tables for the marked positions only, a holiday date's over-day link reuses the entry of its date or the
// lowest free one (and a full table stops the save), wrong times are refused while typing, a silent timer keeps
// the rows it did not confirm marked, and the project database as the source shows and saves nothing.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"
#include "tests/support/ModalDialogShows.h"

#include "devices/timer/dialogs/unitEditFeastTable.h"
#include "devices/timer/dialogs/unitEditOverDayTable.h"
#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "devices/timer/pages/unitTimerChannelPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanStringGrid.h"

#include <QSpinBox>
#include <QSqlQuery>
#include <QTreeWidget>

namespace test_TimerDateTablesBus {

namespace {

using namespace timer_bus;

// Reads the text of one entry in a lookup table such as defYesNo or defValid. The tests call it
// after the editor is open and compare the result with grid cells or look it up in a list. It is
// trimmed because both need the exact text.
QString Note(const char* table, quint8 id)
{
    QString note;
    GetNoteFrmIDInTable(QString::fromLatin1(table), id, note);
    return note.trimmed();
}

// Fixture for the date table dialogs. Its helpers work the widgets as a user would, then compare
// three places that must agree after a save: the payloads sent, the simulated timer's memory and
// the working table.
class TimerDateTablesBus : public TTimerEditorBusTest {
protected:
    // The newer page of the 104 on channel 1, holiday 1 shown (its tree has the holiday-dates node).
    TTimerChannelNewPage* OpenNewer(quint8 language)
    {
        // Kept in the member and not in a local, because OverDayRow later takes the device index
        // from this editor's page.
        editor = Open(language, Newer);
        if (!editor)
            return nullptr;
        editor->pageTimer->setCurrentWidget(editor->tabsheetChannelNew);
        TTimerChannelNewPage* page = editor->tabsheetChannelNew;
        Choose(page->cboChannelInNew, 0);
        Choose(page->cboDayTypeInNew, 6);
        return page;
    }
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand to run the handlers. A failed assertion leaves this helper only: the list stays as it
    // was and the test runs on, marked as failed.
    static void Choose(QComboBox* list, int index)
    {
        ASSERT_GE(index, 0);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // findText gives -1 for a text that is not in the list, which the assertion in the other
    // overload reports.
    static void Choose(QComboBox* list, const QString& text) { Choose(list, list->findText(text)); }
    // Takes column and row as Cells counts them, with the headings at 0, and converts them to the
    // model's own numbers. The cell is scrolled into view first, since a click at the position of
    // a hidden row, such as 80, would miss the viewport.
    static void ClickCell(TZanStringGrid* grid, int col, int row)
    {
        grid->scrollTo(grid->model()->index(grid->TableRow(row), grid->TableCol(col)));
        const QRect cell = grid->visualRect(grid->model()->index(grid->TableRow(row), grid->TableCol(col)));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Selecting everything first makes the digits replace the old value instead of joining it.
    // They arrive key by key, so checks made while typing run as they do for a user.
    static void Type(QSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // What the simulated timer now keeps for a holiday date: month, day, holiday. Positions start
    // at 0 here, so grid row 80 is position 79.
    QByteArray Holiday(quint8 deviceID, quint8 position)
    {
        return bus.FindDevice(Sub, deviceID)->Memory[SimTimerKey(SimTimerHoliday, {0, position})];
    }
    // Month, day, hour and minute kept by the newer timer. Over-day positions start at 1, so here
    // the position equals the grid row, unlike in Holiday.
    QByteArray OverDay(quint8 position)
    {
        return bus.FindDevice(Sub, Newer)->Memory[SimTimerKey(SimTimerOverDay, {0, position})];
    }
    // The working table's copy of an over-day entry as text without padding, for example "12-25
    // 8:30". A missing row or failed query gives an empty string, which cannot be confused with
    // the "0-0 0:0" of an unused entry. The editor must be open.
    QString OverDayRow(int position)
    {
        QSqlQuery q(PublicConnection);
        if (!RunStatement(q, QStringLiteral("select QtyMonth, QtyDay, QtyHour, QtyMinute from tmpOverDayTable where "
                                            "DIndex=? and ChannelIndex=0 and PositionIndex=?"),
                          {DIndexParam(editor->tabsheetChannelNew->CurDIndex), position}) ||
            !q.next())
            return QString();
        return QStringLiteral("%1-%2 %3:%4").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt())
            .arg(q.value(3).toInt());
    }
    // Skips the first payloads of this operation, as many as were counted before the action. With
    // 2 counted earlier and 4 recorded now, the last two are returned, so traffic from opening the
    // editor does not disturb the comparison.
    std::vector<QByteArray> SentSince(quint16 op, std::size_t before) const
    {
        const std::vector<QByteArray> all = bus.PayloadsOf(op);
        return {all.begin() + std::ptrdiff_t(before), all.end()};
    }

    TfrmTimer* editor = nullptr;
};

// Links one date and unlinks another in a single save, so that freeing an over-day entry and
// taking one meet. It then refreshes and opens the dialog again to show that the timer really
// holds the result.
TEST_F(TimerDateTablesBus, HolidayDatesAndTheirOverDayLinksAreWrittenAndReadBackInChinese)
{
    TTimerChannelNewPage* page = OpenNewer(0);
    ASSERT_NE(page, nullptr);
    const QString yes = Note("defYesNo", 1);
    const QString no = Note("defYesNo", 0);
    const std::size_t feasts = Sent(0xD02A);
    const std::size_t overDays = Sent(0xD06A);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditFeastTable>([&] { page->pomnuitemSetFeastNew->trigger(); },
                                                       [&](TfrmEditFeastTable& dialog) {
        TZanStringGrid* grid = dialog.strgrdFeastTable;
        // One heading row and 80 holiday positions.
        ASSERT_EQ(grid->RowCount(), 81);
        ASSERT_EQ(grid->ColCount(), 6) << "the over-day columns";
        EXPECT_EQ(grid->Cells(1, 1), "1");
        EXPECT_EQ(grid->Cells(2, 1), "1-1");
        EXPECT_TRUE(grid->Cells(3, 1).startsWith(GetLanguageText("frmEditFeastTable", "05041") + "1-"));
        EXPECT_EQ(grid->Cells(4, 1), yes) << "the over-day entry of 1-1";
        EXPECT_EQ(grid->Cells(3, 80), GetLanguageText("frmEditFeastTable", "05040"));
        EXPECT_EQ(grid->Cells(5, 80), "N/A");
        // Index 0 stands for no holiday and the 24 holidays follow, so an index in this list is
        // also the holiday's number.
        EXPECT_EQ(dialog.cboFeastInfo->count(), 25);

        // The last position: a new date of holiday 3 linked at 8:30.
        ClickCell(grid, 2, 80);
        ASSERT_TRUE(dialog.DateEditor->panDate->isVisible());
        EXPECT_FALSE(dialog.TimeEditor->IsShown()) << "not linked";
        Choose(dialog.DateEditor->cboMonth, "12");
        Choose(dialog.DateEditor->cboDay, "25");
        Choose(dialog.cboFeastInfo, 3);
        Choose(dialog.cboIsOverDay, yes);
        ASSERT_TRUE(dialog.TimeEditor->IsShown());
        Type(dialog.TimeEditor->spineditHour, "8");
        Type(dialog.TimeEditor->spineditMinute, "30");
        EXPECT_EQ(grid->Cells(2, 80), "12-25");
        EXPECT_EQ(grid->Cells(5, 80), "8:30");
        // The first: no holiday any more, and no longer linked.
        ClickCell(grid, 3, 1);
        // Clicking a row must load its values into the boxes; otherwise the choices below would
        // start from those of row 80.
        EXPECT_EQ(dialog.cboIsOverDay->currentText(), yes);
        Choose(dialog.cboFeastInfo, 0);
        Choose(dialog.cboIsOverDay, no);
        EXPECT_EQ(grid->Cells(5, 1), "N/A");
        // Marks are grid rows, not positions in the timer, and come in row order although row 80
        // was edited first.
        EXPECT_EQ(dialog.MarkedRows(), (QList<int>{1, 80}));
        ASSERT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
        EXPECT_TRUE(dialog.MarkedRows().isEmpty());
    }));
    // Position comes first and the date third and fourth. Row 1 keeps its date 1-1 but gets 30,
    // the value for no holiday. Row 80 goes out as position 79 with holiday 3 counted from 0,
    // hence 2.
    EXPECT_EQ(SentSince(0xD02A, feasts), (std::vector<QByteArray>{BytesOf({0, 0, 1, 1, 30}), BytesOf({79, 0, 12, 25, 2})}));
    // 1-1's entry (position 1) is freed first, so the new date takes it as the lowest free one.
    EXPECT_EQ(SentSince(0xD06A, overDays),
              (std::vector<QByteArray>{BytesOf({0, 1, 0, 0, 0, 0}), BytesOf({0, 1, 12, 25, 8, 30})}));
    EXPECT_EQ(Holiday(Newer, 79), BytesOf({12, 25, 2}));
    EXPECT_EQ(OverDay(1), BytesOf({12, 25, 8, 30}));
    // The working table must follow the timer, as later dialogs are filled from it until a
    // refresh.
    EXPECT_EQ(OverDayRow(1), "12-25 8:30");
    EXPECT_EQ(page->trvChannelInInNew->currentItem(), page->trvChannelInInNew->topLevelItem(0)->child(13))
        << "the holiday dates are shown again";

    // Read again from the timer after the page's refresh.
    const std::size_t reads = Sent(0xD028);
    // Without the refresh the dialog could show the rows left in the working table, which would
    // prove nothing about the timer.
    page->pomnuitemRfreshInChannelNew->trigger();
    Choose(page->cboDayTypeInNew, 6);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditFeastTable>([&] { page->pomnuitemSetFeastNew->trigger(); },
                                                       [&](TfrmEditFeastTable& dialog) {
        TZanStringGrid* grid = dialog.strgrdFeastTable;
        EXPECT_EQ(grid->Cells(2, 80), "12-25");
        EXPECT_TRUE(grid->Cells(3, 80).startsWith(GetLanguageText("frmEditFeastTable", "05041") + "3-"));
        EXPECT_EQ(grid->Cells(4, 80), yes);
        EXPECT_EQ(grid->Cells(5, 80), "8:30");
        EXPECT_EQ(grid->Cells(4, 1), no);
    }));
    // Shows that the values checked above came from a new read of the timer.
    EXPECT_GT(Sent(0xD028), reads);
}

// With no free over-day entry the link cannot be stored, but the holiday date is saved before the
// link is tried. The test fixes that half-done state: date written, link not sent, row still
// marked.
TEST_F(TimerDateTablesBus, AFullOverDayTableStopsTheHolidaySaveWithItsMessage)
{
    TTimerChannelNewPage* page = OpenNewer(1);
    ASSERT_NE(page, nullptr);
    // Both tables read: the over-day dialog shows and closes at once.
    ASSERT_TRUE(ThroughModalDialog<TfrmEditOverDayTable>([&] { page->pomnuitemSetOverDay->trigger(); },
                                                         [](TfrmEditOverDayTable&) {}));
    ASSERT_TRUE(ThroughModalDialog<TfrmEditFeastTable>([&] { page->pomnuitemSetFeastNew->trigger(); },
                                                       [](TfrmEditFeastTable&) {}));
    // Gives each entry a date so that none is free. Position 27 becomes 1-28, position 28 becomes
    // 2-1 and position 64 becomes 3-9. Days stay within 1 to 28, and 12-24 is not among the dates,
    // so the save can neither reuse an entry nor find an empty one. This must follow the first
    // openings, whose reads would overwrite it.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpOverDayTable set QtyMonth=1+PositionIndex/28, "
                                       "QtyDay=1+PositionIndex%28 where DIndex=?"),
                        {DIndexParam(page->CurDIndex)}));
    const std::size_t overDays = Sent(0xD06A);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditFeastTable>([&] { page->pomnuitemSetFeastNew->trigger(); },
                                                       [&](TfrmEditFeastTable& dialog) {
        ClickCell(dialog.strgrdFeastTable, 2, 5);
        Choose(dialog.DateEditor->cboMonth, "12");
        Choose(dialog.DateEditor->cboDay, "24");
        Choose(dialog.cboIsOverDay, Note("defYesNo", 1));
        TestMessages().Clear();
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages,
                  QStringList{GetLanguageText("frmEditFeastTable", "05042").replace('%', "64")});
        EXPECT_EQ(dialog.MarkedRows(), QList<int>{5});
        EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
    }, [](TfrmEditFeastTable& dialog) {
        // Row 5 is still marked, so the answer to the question on closing is set before the click.
        TestMessages().Answers = {false};
        dialog.bitbtnClose->click();
    }));
    // Row 5 is position 4, and 30 again means no holiday.
    EXPECT_EQ(Holiday(Newer, 4), BytesOf({12, 24, 30})) << "the holiday date itself was written";
    EXPECT_EQ(Sent(0xD06A), overDays);
}

// Covers clearing an entry, filling one with a time that is first refused, and a save broken off
// halfway. Each entry is confirmed on its own, so those already taken must stay saved.
TEST_F(TimerDateTablesBus, OverDayEntriesAreWrittenAsChosenAndASilentTimerKeepsTheRestMarked)
{
    TTimerChannelNewPage* page = OpenNewer(1);
    ASSERT_NE(page, nullptr);
    const QString valid = Note("defValid", 1);
    const QString invalid = Note("defValid", 0);
    const std::size_t overDays = Sent(0xD06A);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditOverDayTable>([&] { page->pomnuitemSetOverDay->trigger(); },
                                                         [&](TfrmEditOverDayTable& dialog) {
        TZanStringGrid* grid = dialog.strgrd;
        // One heading row and 64 entries.
        ASSERT_EQ(grid->RowCount(), 65);
        EXPECT_EQ(grid->Cells(1, 1), "1");
        EXPECT_EQ(grid->Cells(2, 1), valid);
        EXPECT_EQ(grid->Cells(2, 3), invalid);
        // Only the valid box of the first entry changes.
        ClickCell(grid, 2, 1);
        EXPECT_TRUE(dialog.DateEditor->panDate->isVisible());
        Choose(dialog.cboIsValid, invalid);
        EXPECT_FALSE(dialog.DateEditor->panDate->isVisible());
        // An invalid entry is stored as date 0-0, so this choice alone is enough to clear it.
        EXPECT_EQ(grid->Cells(3, 1), "0-0");
        // The third becomes valid; an hour of 24 is refused and reset while typing.
        ClickCell(grid, 2, 3);
        Choose(dialog.cboIsValid, valid);
        ASSERT_TRUE(dialog.TimeEditor->IsShown());
        Choose(dialog.DateEditor->cboMonth, "2");
        Choose(dialog.DateEditor->cboDay, "14");
        TestMessages().Clear();
        // The 2 is accepted; the 4 makes it 24, which brings one message and sets the box back to
        // 0.
        Type(dialog.TimeEditor->spineditHour, "24");
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_EQ(dialog.TimeEditor->spineditHour->value(), 0);
        Type(dialog.TimeEditor->spineditHour, "23");
        Type(dialog.TimeEditor->spineditMinute, "59");
        EXPECT_EQ(dialog.MarkedRows(), (QList<int>{1, 3}));
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        EXPECT_TRUE(dialog.MarkedRows().isEmpty());

        // Silent at the second of two: the first saved, the second still marked, the button enabled.
        ClickCell(grid, 2, 5);
        Choose(dialog.cboIsValid, valid);
        Choose(dialog.DateEditor->cboMonth, "5");
        Choose(dialog.DateEditor->cboDay, "1");
        ClickCell(grid, 2, 6);
        Choose(dialog.cboIsValid, valid);
        Choose(dialog.DateEditor->cboMonth, "6");
        Choose(dialog.DateEditor->cboDay, "1");
        // The count includes the writes of the first save. Entries 1 and 3 were the first and
        // second, entry 5 is the third and is answered, and entry 6 is the fourth and meets
        // silence.
        bus.FindDevice(Sub, Newer)->Faults.push_back({.Request = 0xD06A, .FromNth = 4});
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        EXPECT_EQ(dialog.MarkedRows(), QList<int>{6});
        EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
    }, [](TfrmEditOverDayTable& dialog) {
        TestMessages().Answers = {false};
        dialog.bitbtnClose->click();
    }));
    const std::vector<QByteArray> sent = SentSince(0xD06A, overDays);
    // A lower bound, because the number of tries for the unanswered entry is not what is tested
    // here; only the first three payloads are compared.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0], BytesOf({0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(sent[1], BytesOf({0, 3, 2, 14, 23, 59}));
    // No time was typed for entry 5, so it goes out as 0:0.
    EXPECT_EQ(sent[2], BytesOf({0, 5, 5, 1, 0, 0}));
    EXPECT_EQ(OverDay(3), BytesOf({2, 14, 23, 59}));
    EXPECT_EQ(OverDayRow(1), "0-0 0:0");
    EXPECT_EQ(OverDayRow(5), "5-1 0:0");
    EXPECT_EQ(OverDayRow(6), "0-0 0:0") << "not confirmed: the row is unchanged";
}

// The same dialog opened from the older channel page must leave out everything about over-days:
// the two columns, the box and the writes.
TEST_F(TimerDateTablesBus, TheOlderPageEditsHolidaysWithoutOverDayColumnsInEnglish)
{
    editor = Open(1, Older);
    ASSERT_NE(editor, nullptr);
    editor->pageTimer->setCurrentWidget(editor->tabsheetChannel);
    TTimerChannelPage* page = editor->tabsheetChannel;
    Choose(page->cboChannelsInChannels, 0);
    const std::size_t feasts = Sent(0xD02A);
    const std::size_t overDays = Sent(0xD06A);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditFeastTable>(page->btnEditFeastTable, [&](TfrmEditFeastTable& dialog) {
        TZanStringGrid* grid = dialog.strgrdFeastTable;
        ASSERT_EQ(grid->ColCount(), 4);
        ClickCell(grid, 2, 2);
        EXPECT_FALSE(dialog.cboIsOverDay->isVisible());
        Choose(dialog.DateEditor->cboMonth, "7");
        Choose(dialog.DateEditor->cboDay, "4");
        Choose(dialog.cboFeastInfo, 1);
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
    }));
    // Row 2 is position 1, and holiday 1 goes out as 0.
    EXPECT_EQ(SentSince(0xD02A, feasts), std::vector<QByteArray>{BytesOf({1, 0, 7, 4, 0})});
    EXPECT_EQ(Sent(0xD06A), overDays);
    EXPECT_EQ(Holiday(Older, 1), BytesOf({7, 4, 0}));
}

// The dialogs are built directly, without an editor or a page, and given their values by hand.
// With nothing to show they must stay empty and keep the save to the device off.
TEST_F(TimerDateTablesBus, TheProjectDatabaseAsTheSourceShowsNothingAndCannotSaveToTheDevice)
{
    TfrmEditFeastTable feast;
    feast.ReceiveValueFrmSrcForm(1, "ZT-TIMER104", Sub, Newer, 0, "1-Channel", 0, "1", QString(), 1);
    // The heading and one blank row, where a timer as the source gives 81.
    EXPECT_EQ(feast.strgrdFeastTable->RowCount(), 2);
    EXPECT_TRUE(feast.strgrdFeastTable->Cells(1, 1).isEmpty());
    EXPECT_FALSE(feast.bitbtnModifyDevice->isEnabled());
    // Against 25 entries when the timer is the source.
    EXPECT_EQ(feast.cboFeastInfo->count(), 1) << "the holidays' names come from the device";
    TfrmEditOverDayTable overDay;
    overDay.ReceiveValueFrmSrcForm(1, "ZT-TIMER104", Sub, Newer, 0, "1-Channel", 0, "1", QString());
    EXPECT_TRUE(overDay.strgrd->Cells(1, 1).isEmpty());
    EXPECT_FALSE(overDay.bitbtnModifyDevice->isEnabled());
}

} // namespace

} // namespace test_TimerDateTablesBus
