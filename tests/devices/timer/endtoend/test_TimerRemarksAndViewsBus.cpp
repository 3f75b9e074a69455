// The day remark and mode remark dialogs, the sunrise view and the run-status view against the simulated 104 and
// 101 over UDP on loopback, in both languages: remarks go out and are stored under the season the editor named
// (whatever season reply came last), only changed modes are written, the tree takes what the timer confirmed, the
// views show what the timer reports and ask nothing for an unchecked date or a switched-off channel.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"
#include "tests/support/ModalDialogShows.h"

#include "devices/timer/dialogs/unitEditDayRemark.h"
#include "devices/timer/dialogs/unitEditModeRemark.h"
#include "devices/timer/dialogs/unitViewChannelRunStatus.h"
#include "devices/timer/dialogs/unitViewSunriseAndSundown.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "devices/timer/pages/unitTimerChannelPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QSqlQuery>
#include <QTreeWidget>

namespace test_TimerRemarksAndViewsBus {

namespace {

using namespace timer_bus;

// Fixture for the remark dialogs and the two views. Each test opens its own editor and keeps it in
// the shared pointer. DIndexOf and the dialogs take the timer's model from that editor, so Open
// must have succeeded before they are used.
class TimerRemarksAndViewsBus : public TTimerEditorBusTest {
protected:
    // Qt emits activated only for a choice made by the user. Setting the index from code does not
    // raise it, so it is emitted by hand to run the handlers bound to it.
    static void Choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // Chooses the channel before the day type. Null means only that the editor did not open; the
    // tree is not checked here, so a caller has to test its top item before using it.
    TTimerChannelNewPage* OpenNewerDay(quint8 language)
    {
        editor = Open(language, Newer);
        if (!editor)
            return nullptr;
        editor->pageTimer->setCurrentWidget(editor->tabsheetChannelNew);
        TTimerChannelNewPage* page = editor->tabsheetChannelNew;
        Choose(page->cboChannelInNew, 0);
        Choose(page->cboDayTypeInNew, 0);
        return page;
    }
    // Takes the grid's own column and row numbers, heading row included, and maps them to the
    // model's. visualRect answers in viewport coordinates, so the click must go to the viewport
    // and not to the grid.
    static void ClickCell(TZanStringGrid* grid, int col, int row)
    {
        const QRect cell = grid->visualRect(grid->model()->index(grid->TableRow(row), grid->TableCol(col)));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Gives the first column of the first row. A failed statement and an empty result both give a
    // null value, which reads as empty text, so comparing it with a non-empty remark also proves
    // that the row exists.
    QVariant Stored(const QString& sql, const TSqlParams& params)
    {
        QSqlQuery q(PublicConnection);
        return RunStatement(q, sql, params) && q.next() ? q.value(0) : QVariant();
    }
    QString DIndexOf(quint8 deviceID) const
    {
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(Sub), QString::number(deviceID), editor->State().CurModel,
                                           dIndex);
        return dIndex;
    }
    // Payloads of one operation code from position before onwards, oldest first. The caller takes
    // that count with the same code ahead of the action; a count beyond the present number would
    // start past the end of the list.
    std::vector<QByteArray> SentSince(quint16 op, std::size_t before) const
    {
        const std::vector<QByteArray> all = bus.PayloadsOf(op);
        return {all.begin() + std::ptrdiff_t(before), all.end()};
    }

    TfrmTimer* editor = nullptr;
};

TEST_F(TimerRemarksAndViewsBus, ADayRemarkLandsInTheCallersSeasonWhateverSeasonReplyCameLast)
{
    editor = Open(1, Newer);
    ASSERT_NE(editor, nullptr);
    const QString dIndex = DIndexOf(Newer);
    ASSERT_TRUE(ReadWorkingDayRemark(Sub, Newer, 1, 0, 0));
    // The dialog is a local with the editor as its parent, so it has to be destroyed before the
    // editor, or the parent would delete an object on the stack.
    TfrmEditDayRemark dialog(editor);
    dialog.ReceiveValueFrmSrcForm(0, editor->State().CurModel, Sub, Newer, 104, 0, 0, 0, 1, dIndex, "Working day",
                                  "Office");
    EXPECT_EQ(dialog.editRemark->text(), "Office");
    ASSERT_TRUE(ReadSeasonInfo(Sub, Newer, 3, 0, 0));   // another season's reply in between
    // An apostrophe ends a quoted SQL text, so finding this remark whole in the table also covers
    // how it is stored.
    Retype(dialog.editRemark, "Night's watch");
    const std::size_t writes = Sent(0xD032);
    QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
    ASSERT_EQ(Sent(0xD032) - writes, 1u);
    const QByteArray sent = bus.PayloadsOf(0xD032).back();
    // Both numbers count from 0. The season reply read just before was for index 3, so a 3 in the
    // first byte would mean the dialog had followed the last reply instead of its caller.
    EXPECT_EQ(sent.left(2), BytesOf({1, 0})) << "season 2, channel 1";
    EXPECT_EQ(sent.mid(2).trimmed(), "Night's watch");
    // The updated flag is part of the condition: a row holding the right text but not marked as
    // read or written would not be found.
    EXPECT_EQ(Stored("select Remark from tmpDayDtl where DIndex=? and ChannelIndex=0 and SeasonIndex=1 and DayType=0 "
                     "and DayDtl=0 and IsHadUpdatedRemark=1",
                     {DIndexParam(dIndex)})
                  .toString(),
              "Night's watch");
    EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
}

TEST_F(TimerRemarksAndViewsBus, OnlyChangedModeRemarksAreWrittenAndNamedInTheTreeInChinese)
{
    TTimerChannelNewPage* page = OpenNewerDay(0);
    ASSERT_NE(page, nullptr);
    const std::size_t writes = Sent(0xD042);
    // One byte for the letter and two for each of the ten Chinese characters. With a limit of 20
    // bytes, the letter and nine characters take 19 and the tenth would reach 21, so ten
    // characters of text remain.
    const QString longRemark = QStringLiteral("A") + QString(10, QChar(0x706F));   // 21 bytes
    // Queued before the dialog opens, because the question it answers comes while the dialog is
    // closing, after the steps below have run.
    TestMessages().Answers = {false};
    QTreeWidgetItem* root = page->trvChannelInInNew->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    const QString fifthBefore = root->child(4)->text(0);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditModeRemark>(
        [&] {
            page->trvChannelInInNew->setCurrentItem(root->child(0));
            page->pomnuitemEditModeRemark->trigger();
        },
        [&](TfrmEditModeRemark& dialog) {
            // A heading row and twelve modes, so grid row r is mode r and goes out as r - 1.
            ASSERT_EQ(dialog.strgrdRemark->RowCount(), 13);
            EXPECT_EQ(dialog.lblCurDayValue->text(), GetLanguageText("frmEditModeRemark", "05205"));
            ClickCell(dialog.strgrdRemark, 2, 3);
            Retype(dialog.editRemark, "Bob's TV");
            QTest::keyClick(dialog.editRemark, Qt::Key_Return);
            ClickCell(dialog.strgrdRemark, 2, 7);
            Retype(dialog.editRemark, longRemark);
            EXPECT_EQ(dialog.editRemark->text(), longRemark.left(10)) << "the 21st byte would split a character";
            // Moving to another row ends the edit in row 7, as Return did in row 3. Row 1 is
            // entered but not changed, so it must not be marked.
            ClickCell(dialog.strgrdRemark, 2, 1);
            EXPECT_EQ(dialog.MarkedRows(), (QList<int>{3, 7}));
            QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
            // A change left unsaved and answered No on closing is neither written nor shown.
            ClickCell(dialog.strgrdRemark, 2, 5);
            Retype(dialog.editRemark, "Not kept");
            ClickCell(dialog.strgrdRemark, 2, 1);
        }));
    // Row 5 was edited after the save, so a third payload here would mean that closing wrote it in
    // spite of the No. Byte 4 holds the mode and the remark starts at byte 5.
    const std::vector<QByteArray> sent = SentSince(0xD042, writes);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].at(4), 2) << "mode 3";
    EXPECT_EQ(sent[1].at(4), 6) << "mode 7";
    EXPECT_EQ(sent[0].mid(5).trimmed(), "Bob's TV");
    // The item pointers were taken before the dialog opened, so the tree has to be updated in
    // place; a rebuild would leave them dangling.
    EXPECT_TRUE(root->child(2)->text(0).endsWith("Bob's TV"));
    EXPECT_EQ(root->child(4)->text(0), fifthBefore);
    EXPECT_EQ(Stored("select Remark from tmpDayMode where DIndex=? and ChannelIndex=0 and DayType=0 and DayDtl=0 and "
                     "Mode=2",
                     {DIndexParam(page->CurDIndex)})
                  .toString(),
              "Bob's TV");
}

TEST_F(TimerRemarksAndViewsBus, TheRunStatusShowsWhatTheTimerRunsAndNothingForAnOffChannelInEnglish)
{
    editor = Open(1, Older);
    ASSERT_NE(editor, nullptr);
    editor->pageTimer->setCurrentWidget(editor->tabsheetChannel);
    TTimerChannelPage* page = editor->tabsheetChannel;
    Choose(page->cboChannelsInChannels, 0);
    TSimDevice* timer = bus.FindDevice(Sub, Older);
    // The bytes are day type, season, holiday and weekday. They are set before the view opens
    // because its first labels are checked without a refresh.
    timer->Memory[SimTimerKey(SimTimerRunStatus, {0})] = BytesOf({1, 2, 0, 3});   // rest day, autumn, Wednesday
    ASSERT_TRUE(ThroughModalDialog<TfrmViewChannelRunStatus>(page->btnViewCurChannelRunStatus,
                                                             [&](TfrmViewChannelRunStatus& view) {
        EXPECT_EQ(view.cboCurChannel->count(), page->cboChannelsInChannels->count());
        EXPECT_EQ(view.lblCurDayTypeValue->text(), GetDayTypeNoteFrmDayType(1).trimmed());
        EXPECT_EQ(view.lblFirstValue->text(), GetSeasonNoteFrmSeason(2).trimmed());
        EXPECT_TRUE(view.lblSecond->isVisible());
        EXPECT_EQ(view.lblSecondValue->text(), GetWeekNoteFrmWeekID(3).trimmed());
        // A holiday shows its number from 1; a working day neither.
        timer->Memory[SimTimerKey(SimTimerRunStatus, {0})] = BytesOf({2, 0, 4, 0});
        QTest::mouseClick(view.bitbtnRefresh, Qt::LeftButton);
        // The timer counts holidays from 0, so the 4 in the third byte is shown as 5.
        EXPECT_EQ(view.lblSecondValue->text(), "5");
        timer->Memory[SimTimerKey(SimTimerRunStatus, {0})] = BytesOf({0, 1, 0, 0});
        QTest::mouseClick(view.bitbtnRefresh, Qt::LeftButton);
        EXPECT_FALSE(view.lblSecond->isVisible());
        EXPECT_EQ(view.lblFirstValue->text(), GetSeasonNoteFrmSeason(1).trimmed());
        // Unanswered: the stored status is gone, the labels stay empty.
        timer->FailFrom(0xD064, 1);
        QTest::mouseClick(view.bitbtnRefresh, Qt::LeftButton);
        // The refresh before this one showed a working day; keeping that text would pass off an
        // old status as the present one.
        EXPECT_TRUE(view.lblCurDayTypeValue->text().isEmpty());
        // Switched off: the message and no status asked.
        timer->Memory[SimTimerKey(SimTimerChannelEnable, {0})] = BytesOf({0});
        // Counted only now, since the earlier refreshes sent this request too.
        const std::size_t asks = Sent(0xD064);
        // The list is compared as a whole below, so messages left from the unanswered refresh must
        // go first.
        TestMessages().Clear();
        QTest::mouseClick(view.bitbtnRefresh, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmViewChannelRunStatus", "05111")});
        EXPECT_EQ(Sent(0xD064), asks);
    }));
}

TEST_F(TimerRemarksAndViewsBus, TheSunTimesOfAPickedDateAreAskedAndShown)
{
    editor = Open(0, Newer);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ThroughModalDialog<TfrmViewSunriseAndSundown>(
        [&] { editor->ViewSunriseAndSundown(Sub, Newer, editor->State().CurModel); },
        [&](TfrmViewSunriseAndSundown& view) {
            EXPECT_EQ(view.dtpDate->date(), QDate::currentDate());
            view.chkDate->setChecked(false);
            QTest::mouseClick(view.bitbtnView, Qt::LeftButton);
            // Nothing has been sent with this code since the test began, so opening the view asks
            // for no sun times either.
            EXPECT_TRUE(bus.PayloadsOf(0xD066).empty()) << "an unchecked date asks nothing";
            view.chkDate->setChecked(true);
            view.dtpDate->setDate(QDate(2026, 12, 11));
            QTest::mouseClick(view.bitbtnView, Qt::LeftButton);
            ASSERT_EQ(bus.PayloadsOf(0xD066).size(), 1u);
            // Year less 2000, month, day. The three numbers differ, so a swapped order would be
            // noticed.
            EXPECT_EQ(bus.PayloadsOf(0xD066).back(), BytesOf({26, 12, 11}));
            EXPECT_EQ(view.lblSunriseValue->text(), "06:30");
            EXPECT_EQ(view.lblSundownValue->text(), "18:00");
        }));
}

TEST_F(TimerRemarksAndViewsBus, TheProjectDatabaseAsTheSourceLoadsNothingAndCannotSaveToTheDevice)
{
    editor = Open(0, Newer);
    ASSERT_NE(editor, nullptr);
    TfrmEditDayRemark day(editor);
    // The leading 1 selects the project database. A remark text is handed in all the same, yet the
    // field has to stay empty.
    day.ReceiveValueFrmSrcForm(1, "ZT-TIMER104", Sub, Newer, 104, 0, 1, 0, 0, "1", "Rest day", "Sunday");
    EXPECT_FALSE(day.bitbtnModifyDevice->isEnabled());
    EXPECT_TRUE(day.editRemark->text().isEmpty());
    TfrmEditModeRemark modes(editor);
    modes.ReceiveValueFrmSrcForm(1, "ZT-TIMER104", Sub, Newer, 104, 0, 1, 0, 0, "1");
    EXPECT_FALSE(modes.bitbtnModifyDevice->isEnabled());
    EXPECT_TRUE(modes.strgrdRemark->Cells(1, 1).isEmpty());
    EXPECT_EQ(modes.lblCurDayValue->text(), GetLanguageText("frmEditModeRemark", "05206") + "1");
}

} // namespace

} // namespace test_TimerRemarksAndViewsBus
