// The season and rest-day dialogs against the simulated 101 and 104 over UDP on loopback, opened from both channel
// pages in both languages: the input checks send nothing, only changed seasons and rest days are written (a season
// not valid as four zeros), the calendar tree shows the saved seasons in the editor's language, a silent timer
// keeps what it did not confirm marked, the weekday lists map to the timer's codes, and the project database as the
// source loads and saves nothing.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"
#include "tests/support/ModalDialogShows.h"

#include "devices/timer/dialogs/unitEditRestDay.h"
#include "devices/timer/dialogs/unitEditRestDayNew.h"
#include "devices/timer/dialogs/unitEditSeason.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "devices/timer/pages/unitTimerChannelPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QCheckBox>
#include <QSqlQuery>
#include <QTreeWidget>

namespace test_TimerSeasonRestDayBus {

namespace {

using namespace timer_bus;

// Shares one editor pointer among its helpers. DIndexOf, and SeasonRow through it, read the
// current model from that editor, so a test must open the editor before calling either.
class TimerSeasonRestDayBus : public TTimerEditorBusTest {
protected:
    // Returns null when the editor did not open, so callers assert on the result before using it.
    // Channel 0 is chosen here because the season and rest-day buttons are then used for that
    // channel.
    TTimerChannelPage* OpenOlder(quint8 language)
    {
        editor = Open(language, Older);
        if (!editor)
            return nullptr;
        editor->pageTimer->setCurrentWidget(editor->tabsheetChannel);
        TTimerChannelPage* page = editor->tabsheetChannel;
        Choose(page->cboChannelsInChannels, 0);
        return page;
    }
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // signal is raised by hand to run the handlers tied to it. A negative index, such as findText
    // gives for an absent text, fails the test but leaves only this helper; the caller runs on.
    static void Choose(QComboBox* list, int index)
    {
        ASSERT_GE(index, 0);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static void Choose(QComboBox* list, const QString& text) { Choose(list, list->findText(text)); }
    // A click toggles the box, so it is sent only when the state differs. It lands 6 pixels from
    // the left edge, on the box itself, because the middle of a wide check box can lie beyond its
    // text, where a click does nothing.
    static void SetValid(QCheckBox* box, bool valid)
    {
        if (box->isChecked() != valid)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    QString DIndexOf(quint8 deviceID) const
    {
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(Sub), QString::number(deviceID), editor->State().CurModel,
                                           dIndex);
        return dIndex;
    }
    // Gives one working row of the older timer's channel 0 as "month-day month-day", so 3, 1, 5,
    // 31 reads "3-1 5-31". A failed query or a missing row gives an empty text, which fails the
    // comparison instead of reading a row that is not there.
    QString SeasonRow(int season)
    {
        QSqlQuery q(PublicConnection);
        if (!RunStatement(q, QStringLiteral("select MonthFrm, DayFrm, MonthTo, DayTo from tmpSeason where DIndex=? and "
                                            "ChannelIndex=0 and SeasonIndex=?"),
                          {DIndexParam(DIndexOf(Older)), season}) ||
            !q.next())
            return QString();
        return QStringLiteral("%1-%2 %3-%4").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt())
            .arg(q.value(3).toInt());
    }
    // The count in before must have been taken earlier with Sent for the same operation code; a
    // number above the present count would make the range invalid.
    std::vector<QByteArray> SentSince(quint16 op, std::size_t before) const
    {
        const std::vector<QByteArray> all = bus.PayloadsOf(op);
        return {all.begin() + std::ptrdiff_t(before), all.end()};
    }
    // The season number doubles as the child position under the first top-level node. The tree
    // must already be filled, since neither item is tested for null.
    QString SeasonNode(TTimerChannelPage* page, int season)
    {
        return page->trvChannelInfo->topLevelItem(0)->child(season)->text(0);
    }

    TfrmTimer* editor = nullptr;
};

// Three visits to the dialog build on each other: the first leaves only season 0 valid, the second
// changes three seasons and gets one confirmed, and the third must start with no change marked.
TEST_F(TimerSeasonRestDayBus, SeasonsAreCheckedWrittenAndShownInTheTreeInEnglish)
{
    TTimerChannelPage* page = OpenOlder(1);
    ASSERT_NE(page, nullptr);
    const QString dIndex = DIndexOf(Older);
    // Each row holds start month, start day, end month and end day. Season 0 has a start day of 0
    // to give a half-filled date, and season 1 is all zeros to give one that is not valid from the
    // outset.
    const std::pair<int, std::array<int, 4>> rows[] = {
        {0, {3, 0, 5, 31}}, {1, {0, 0, 0, 0}}, {2, {6, 1, 8, 31}}, {3, {9, 1, 11, 30}}};
    for (const auto& [season, d] : rows)
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpSeason set MonthFrm=?, DayFrm=?, MonthTo=?, DayTo=? where "
                                           "DIndex=? and ChannelIndex=0 and SeasonIndex=?"),
                            {d[0], d[1], d[2], d[3], DIndexParam(dIndex), season}));
    QString invalid;
    GetNoteFrmIDInTable("defValid", 0, invalid);
    // Later checks compare with this count, so frames sent while the editor was opening do not
    // matter.
    const std::size_t sent = Sent(0xD022);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditSeason>(page->btnEditSeason, [&](TfrmEditSeason& dialog) {
        EXPECT_TRUE(dialog.chkValid[0]->isChecked()) << "one date not 0 makes it valid";
        EXPECT_TRUE(dialog.cboDay[0]->currentText().isEmpty());
        EXPECT_FALSE(dialog.chkValid[1]->isChecked());
        EXPECT_FALSE(dialog.cboMonth[2]->isEnabled());
        // The date lists run in pairs, start at 2 * season and end at 2 * season + 1, so index 7
        // is the end month of season 3 and index 2 above is the start month of season 1.
        EXPECT_EQ(dialog.cboMonth[7]->currentText(), "11");
        // No valid season, then a valid one without its day: each gets its message and nothing is sent.
        for (int s : {0, 2, 3})
            SetValid(dialog.chkValid[s], false);
        TestMessages().Clear();
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        // Season 0 is valid again but its start day is still empty, so this save gets past the
        // first check and stops at the second.
        SetValid(dialog.chkValid[0], true);
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, (QStringList{GetLanguageText("frmEditSeason", "05200"),
                                                        GetLanguageText("frmEditSeason", "05201")}));
        EXPECT_EQ(Sent(0xD022), sent);
        Choose(dialog.cboDay[0], "1");
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    }));
    // The season leads each payload and its four date numbers close it. Season 1 was not valid
    // before and stays so, hence no frame for it, while seasons 2 and 3 lost their dates and go
    // out as zeros.
    EXPECT_EQ(SentSince(0xD022, sent), (std::vector<QByteArray>{BytesOf({0, 0, 3, 1, 5, 31}), BytesOf({2, 0, 0, 0, 0, 0}),
                                                                BytesOf({3, 0, 0, 0, 0, 0})}));
    EXPECT_EQ(SeasonRow(0), "3-1 5-31");
    EXPECT_EQ(SeasonRow(2), "0-0 0-0");
    EXPECT_EQ(SeasonNode(page, 0), GetLanguageText("frmTimer", "04799") + "(3-1 TO 5-31)");
    EXPECT_EQ(SeasonNode(page, 2), GetLanguageText("frmTimer", "04801") + "(" + invalid.trimmed() + ")");

    // Silent at the second of three changed seasons: the first is written everywhere, the rest stay marked.
    const QString autumnNode = SeasonNode(page, 2);
    // The fault starts two requests ahead of the count so far. With three writes already sent it
    // is set to 5: the fourth is answered and the fifth is not.
    bus.FindDevice(Sub, Older)->Faults.push_back({.Request = 0xD022, .FromNth = int(Sent(0xD022)) + 2});
    ASSERT_TRUE(ThroughModalDialog<TfrmEditSeason>(page->btnEditSeason, [&](TfrmEditSeason& dialog) {
        Choose(dialog.cboMonth[0], "4");
        SetValid(dialog.chkValid[2], true);
        Choose(dialog.cboMonth[4], "7");
        Choose(dialog.cboDay[4], "1");
        Choose(dialog.cboMonth[5], "9");
        Choose(dialog.cboDay[5], "30");
        SetValid(dialog.chkValid[3], true);
        Choose(dialog.cboMonth[6], "10");
        Choose(dialog.cboDay[6], "1");
        Choose(dialog.cboMonth[7], "12");
        Choose(dialog.cboDay[7], "31");
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        // The confirmed season 0 loses its mark, season 1 was never touched, and season 3 stays
        // marked along with the unanswered season 2. The save button stays on so that they can be
        // sent again.
        EXPECT_EQ(dialog.SeasonChanged, (std::array<bool, 4>{false, false, true, true}));
        EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
    }));
    // Only the start month was changed, so the other three numbers must come through the save as
    // they were.
    EXPECT_EQ(SeasonRow(0), "4-1 5-31");
    EXPECT_EQ(SeasonRow(2), "0-0 0-0");
    EXPECT_EQ(SeasonNode(page, 0), GetLanguageText("frmTimer", "04799") + "(4-1 TO 5-31)");
    // The tree must follow the saved row, not the dates typed into the dialog, so the node keeps
    // the text it had before the failed write.
    EXPECT_EQ(SeasonNode(page, 2), autumnNode);

    // Opened and saved without a change: nothing is sent.
    bus.FindDevice(Sub, Older)->Faults.clear();
    // Seasons 2 and 3 were left unsaved when the last dialog closed; a new dialog must not inherit
    // their marks.
    const std::size_t before = Sent(0xD022);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditSeason>(page->btnEditSeason, [&](TfrmEditSeason& dialog) {
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
    }));
    EXPECT_EQ(Sent(0xD022), before);
}

TEST_F(TimerSeasonRestDayBus, OlderRestDaysMapTheirWeekdaysAndAreReadOncePerSeasonInChinese)
{
    TTimerChannelPage* page = OpenOlder(0);
    ASSERT_NE(page, nullptr);
    const std::size_t reads = Sent(0xD024);
    const std::size_t writes = Sent(0xD026);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditRestDay>(page->btnEditRestDay, [&](TfrmEditRestDay& dialog) {
        EXPECT_EQ(Sent(0xD024) - reads, 3u) << "season 1 read from the timer";
        // List positions 1 to 6 equal the timer's weekday codes. The two exceptions are position
        // 7, which is code 0, and position 0, which is code 255 for no rest day.
        EXPECT_EQ(dialog.cboWeek[0]->currentIndex(), 6) << "Saturday";
        EXPECT_EQ(dialog.cboWeek[1]->currentIndex(), 7) << "Sunday, kept as 0";
        Choose(dialog.cboWeek[1], 3);
        // Another season is read once, and the change of the first stays marked across the switch.
        Choose(dialog.cboCurSeason, 1);
        EXPECT_EQ(Sent(0xD024) - reads, 6u);
        Choose(dialog.cboCurSeason, 0);
        EXPECT_EQ(Sent(0xD024) - reads, 6u) << "its three rows are there";
        // The choice of 3 was never saved, so coming back to the season shows the stored day. The
        // list is chosen again below, which is why no frame carries a 3.
        EXPECT_EQ(dialog.cboWeek[1]->currentIndex(), 7) << "the table still holds Sunday";
        Choose(dialog.cboWeek[1], 0);
        Choose(dialog.cboWeek[2], 7);
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
    }));
    // The bytes are channel, season, rest day and weekday code: position 0 went out as 255 and
    // position 7 as 0. Rest day 0 was not changed and sends nothing.
    EXPECT_EQ(SentSince(0xD026, writes), (std::vector<QByteArray>{BytesOf({0, 0, 1, 255}), BytesOf({0, 0, 2, 0})}));
    ASSERT_TRUE(ThroughModalDialog<TfrmEditRestDay>(page->btnEditRestDay, [&](TfrmEditRestDay& dialog) {
        EXPECT_EQ(dialog.cboWeek[1]->currentIndex(), 0);
        EXPECT_EQ(dialog.cboWeek[2]->currentIndex(), 7);
        // Only the second rest day changed: one write with its index.
        Choose(dialog.cboWeek[1], 2);
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
    }));
    // Adding 2 skips the frames of the first save, leaving what this second visit sent.
    EXPECT_EQ(SentSince(0xD026, writes + 2), std::vector<QByteArray>{BytesOf({0, 0, 1, 2})});
}

TEST_F(TimerSeasonRestDayBus, ANewerRestDayIsWrittenIntoTheSeasonItWasOpenedFor)
{
    editor = Open(1, Newer);
    ASSERT_NE(editor, nullptr);
    const QString dIndex = DIndexOf(Newer);
    // Fetches channel 0, season 2, rest day 1 into the working table first, so the dialog, built
    // here without its page, has a stored day to show.
    ASSERT_TRUE(ReadRestDaySetup(Sub, Newer, 0, 2, 1, 0));
    const std::size_t writes = Sent(0xD026);
    TfrmEditRestDayNew dialog(editor);
    // The leading 0 makes the timer the source; the last test passes 1 for the project database.
    dialog.ReceiveValueFrmSrcForm(0, editor->State().CurModel, Sub, Newer, 0, 2, 1);
    EXPECT_EQ(dialog.cboWeek->currentText(), GetWeekNoteFrmWeekID(0).trimmed()) << "Sunday as the timer keeps it";
    Choose(dialog.cboWeek, 0);   // "Invalid"
    QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
    Choose(dialog.cboWeek, GetWeekNoteFrmWeekID(3).trimmed());
    QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
    // Both saves carry season 2 and rest day 1 as given at opening, and each new choice makes the
    // dialog ready to write again.
    EXPECT_EQ(SentSince(0xD026, writes), (std::vector<QByteArray>{BytesOf({0, 2, 1, 255}), BytesOf({0, 2, 1, 3})}));
    QSqlQuery q(PublicConnection);
    ASSERT_TRUE(RunStatement(q, QStringLiteral("select WeekID from tmpRestDayTable where DIndex=? and ChannelIndex=0 "
                                               "and SeasonIndex=2 and RestDayIndex=1"),
                             {DIndexParam(dIndex)}) &&
                q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
}

TEST_F(TimerSeasonRestDayBus, TheProjectDatabaseAsTheSourceLoadsNothingAndCannotSaveToTheDevice)
{
    editor = Open(0, Older);
    ASSERT_NE(editor, nullptr);
    // Counts requests of every kind once the editor is open, so a read by one of the three dialogs
    // would show up as well as a write.
    const std::size_t frames = bus.Requests.size();
    TfrmEditSeason season(editor);
    season.ReceiveValueFrmSrcForm(1, "ZT-TIMER101", Sub, Older, 0);
    EXPECT_FALSE(season.bitbtnModifyDevice->isEnabled());
    EXPECT_FALSE(season.chkValid[0]->isChecked());
    TfrmEditRestDay restDay(editor);
    restDay.ReceiveValueFrmSrcForm(1, "ZT-TIMER101", Sub, Older, 0, false, 0);
    EXPECT_FALSE(restDay.bitbtnModifyDevice->isEnabled());
    EXPECT_FALSE(restDay.bitbtnModifyDB->isEnabled());
    TfrmEditRestDayNew restDayNew(editor);
    restDayNew.ReceiveValueFrmSrcForm(1, "ZT-TIMER104", Sub, Newer, 0, 0, 0);
    EXPECT_FALSE(restDayNew.bitbtnModifyDevice->isEnabled());
    EXPECT_EQ(bus.Requests.size(), frames);
}

} // namespace

} // namespace test_TimerSeasonRestDayBus
