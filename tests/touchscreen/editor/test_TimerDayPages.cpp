// The timer window's modes and day pages on a small project: the point limit asked through the count box, the
// apply-to-all boxes, what a save writes (all points in one go, types 0 and 1 as MinutePart 254 and 255), the
// edits dropped or kept by the mode choice and the save question, the cascade of a mode deletion into the day
// pages, and the duplicate weekday or date that blocks a save and the leaving of the page.

#include "tests/support/TestEnvironment.h"
#include "tests/support/TypeAsUser.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "tests/touchscreen/editor/TimerPageTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "touchscreen/timer/unitEditTouchScreen.h"
#include "touchscreen/timer/unitTimerHolidayPage.h"
#include "touchscreen/timer/unitTimerModesPage.h"
#include "touchscreen/timer/unitTimerRestDayPage.h"
#include "touchscreen/timer/unitTimerWorkingDayPage.h"
#include "touchscreen/timer/zanTimerStore.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

namespace test_TimerDayPages {

namespace {

using Page = TTouchScreenTimerPage;

// Modes 1 Office (points: type 0, type 1, 7:05, 18:30, then four more fixed), 2 Weekend, 3 Night; groups 1 Hall
// and 2 Stairs.
class TimerDayPagesTest : public TZanTest {
protected:
    // Rows go in first and the window opens last, so its pages are built over tables that are
    // already filled. A fatal assertion failing in here makes GoogleTest skip the test body, so no
    // test runs on half a project.
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        CurUserIsCanModify = true;
        ASSERT_TRUE(TTimerStore::AddModes(3));
        ASSERT_TRUE(TTimerStore::AddGroups(2));
        for (auto [mode, remark] : {std::pair{1, "Office"}, std::pair{2, "Weekend"}, std::pair{3, "Night"}})
            ASSERT_TRUE(TTimerStore::SaveModeRemark(mode, QLatin1String(remark)));
        ASSERT_TRUE(TTimerStore::SaveGroupRemark(1, QStringLiteral("Hall")));
        ASSERT_TRUE(TTimerStore::SaveGroupRemark(2, QStringLiteral("Stairs")));
        ASSERT_TRUE(TTimerStore::AddPoints(1, 8));
        // This update has no where clause, so it gives all eight points 7:05 and group 1; the
        // three updates after it then overwrite points 1, 2 and 4. The blanket update has to stay
        // first, or it would wipe out the special rows. The result is 0/254, 0/255, 7:05, 18:30,
        // and 7:05 for points 5 to 8.
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tblNormalDtlTS set HourPart=7,MinutePart=5,GroupID=1")));
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tblNormalDtlTS set HourPart=0,MinutePart=254 where NormalDtlID=1")));
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tblNormalDtlTS set HourPart=0,MinutePart=255 where NormalDtlID=2")));
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tblNormalDtlTS set HourPart=18,MinutePart=30 where NormalDtlID=4")));
        OpenWindow();
    }

    // Creates the window with the count box replaced and a fixed size, then shows it. The size
    // matters to tests that click at a position worked out from the width and height of a page.
    void OpenWindow()
    {
        window = std::make_unique<TfrmEditTouchScreen>();
        // The lambda reads countAnswer when it is called, not when it is installed, so a test can
        // set a new answer between two clicks without touching the window again.
        window->InputCountText = [this](const QString&, const QString&, const QString&) { return countAnswer; };
        window->resize(800, 560);
        window->pageTimer->setGeometry(0, 0, 800, 560);
        window->show();
    }

    TTimerModesPage* Modes() const { return window->PageAs<TTimerModesPage>(Page::Modes); }
    TTimerWorkingDayPage* WorkingDay() const { return window->PageAs<TTimerWorkingDayPage>(Page::WorkingDay); }
    TTimerRestDayPage* RestDays() const { return window->PageAs<TTimerRestDayPage>(Page::RestDays); }
    TTimerHolidayPage* Holidays() const { return window->PageAs<TTimerHolidayPage>(Page::Holidays); }

    // Picks a mode in the list as a user would. The assertions in here return from this helper
    // only, so the calling test goes on after a failure, with the failure recorded.
    void ChooseMode(int mode)
    {
        ASSERT_TRUE(window->ShowPage(Page::Modes));
        // The list texts have the form "2-Weekend", so the number is matched at the start. That is
        // unambiguous for the three modes of this fixture; with ten modes, "1" would fit "10-"
        // too, and the first hit would count.
        const int index = Modes()->cboCurNormal->findText(QString::number(mode), Qt::MatchStartsWith);
        ASSERT_GE(index, 0);
        Modes()->cboCurNormal->setCurrentIndex(index);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the signal is sent by hand to make the page react.
        emit Modes()->cboCurNormal->activated(index);
    }
    // A column of every data row of a grid.
    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        // Row 0 holds the headings, so data starts at row 1 and a grid with 100 points has a
        // RowCount of 101.
        QStringList cells;
        for (int row = 1; row < grid->RowCount(); ++row)
            cells << grid->Cells(col, row);
        return cells;
    }
    QStringList PointTimes() const { return Column(Modes()->strgrdNormalDtlInfo, TTimerModesPage::TimeColumn); }
    // The points of a mode as comma-joined rows. The replace turns the sort by the second column,
    // HourPart, into one by point number, so the rows come in point order whatever their times
    // are. "4,18,30,2,Lights off at six,0" reads as point 4, 18:30, group 2, its remark, status 0;
    // an empty remark leaves two commas side by side.
    static QStringList StoredPoints(int mode)
    {
        return TableRows(QStringLiteral("select NormalDtlID,HourPart,MinutePart,GroupID,Remark,Status from "
                                        "tblNormalDtlTS where NormalID=%1 order by 2")
                             .arg(mode)
                             .replace(" order by 2", " order by NormalDtlID"));
    }
    // Expected messages are looked up in the language file that SetUp opened, so the tests depend
    // on the section and key and not on the wording.
    QString Text(const char* section, const char* key) const
    {
        return GetLanguageText(QLatin1String(section), QLatin1String(key));
    }

    std::unique_ptr<TfrmEditTouchScreen> window;
    // What the replaced count box hands back at the next click; it starts out empty, which stands
    // for no answer given.
    std::optional<QString> countAnswer;
};

TEST_F(TimerDayPagesTest, PointsAreAddedUpToTheLimitOfAMode)
{
    // 97 points leave room for exactly three more, so the cases below can fall on both sides of
    // the limit of 100.
    ASSERT_TRUE(TTimerStore::AddPoints(2, 97));
    ChooseMode(2);
    // With 97 points present, 5 would make 102 and is refused as a whole, not cut down to the
    // three that fit. "N/A" is no number and adds nothing. 3 lands exactly on 100 and is taken,
    // and only then does the message about added points appear.
    const struct {
        const char* answer;
        int pointsAfter;
        bool addedMessage;
    } cases[] = {{"5", 97, false}, {"N/A", 97, false}, {"3", 100, true}};
    for (const auto& c : cases) {
        TestMessages().Clear();
        countAnswer = QLatin1String(c.answer);
        Modes()->bitbtnAddNormalDtl->click();
        EXPECT_EQ(TableRows("select count(*) from tblNormalDtlTS where NormalID=2"),
                  QStringList{QString::number(c.pointsAfter)})
            << c.answer;
        EXPECT_EQ(TestMessages().Messages.contains(Text("frmEditTouchScreen", "05538")), c.addedMessage) << c.answer;
    }
    EXPECT_EQ(Modes()->strgrdNormalDtlInfo->RowCount(), 101) << "the grid shows the points added";

    // At the limit the count is not even asked.
    TestMessages().Clear();
    countAnswer.reset();
    bool asked = false;
    // This box notes that it was opened. It does answer "1", but the flag is the real check: it
    // must stay false because the limit is tested before the question.
    window->InputCountText = [&](const QString&, const QString&, const QString&) {
        asked = true;
        return std::optional<QString>("1");
    };
    Modes()->bitbtnAddNormalDtl->click();
    EXPECT_FALSE(asked);
    // Comparing the whole list proves that the limit message is the only one; the number after the
    // text is the limit itself.
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("TouchScreen", "00001") + " 100"});

    // An empty mode takes all 100 at once.
    window->InputCountText = [](const QString&, const QString&, const QString&) {
        return std::optional<QString>("100");
    };
    // Mode 3 has no points yet, so 0 + 100 meets the limit without passing it, and the full number
    // is accepted in a single answer.
    ChooseMode(3);
    Modes()->bitbtnAddNormalDtl->click();
    EXPECT_EQ(TableRows("select count(*) from tblNormalDtlTS where NormalID=3"), QStringList{"100"});
}

TEST_F(TimerDayPagesTest, TheApplyToAllBoxesCopyTimeOnlyToFixedPointsAndTypeToEveryPoint)
{
    ChooseMode(1);
    TTimerModesPage* page = Modes();
    // Cells show hour and minute without leading zeros, so 7:05 reads "7:5". Points of type 0 and
    // 1 have no time of their own and read "N/A".
    EXPECT_EQ(PointTimes(), QStringList({"N/A", "N/A", "7:5", "18:30", "7:5", "7:5", "7:5", "7:5"}));

    // Row 3 is the first point with a fixed time, and the time boxes are shown for that type only.
    page->strgrdNormalDtlInfo->SetRow(3);
    ASSERT_TRUE(page->panTime->isVisibleTo(page));
    page->chkSynTime->setChecked(true);
    // With the old hour selected, the key replaces it instead of being added to it. The grid
    // follows at once, without a save: the hour and the minute of this point both go to the fixed
    // points, so 18:30 becomes 9:5 as well, while rows 1 and 2 keep "N/A".
    page->editHour->selectAll();
    QTest::keyClicks(page->editHour, QStringLiteral("9"));
    EXPECT_EQ(PointTimes(), QStringList({"N/A", "N/A", "9:5", "9:5", "9:5", "9:5", "9:5", "9:5"}));
    // The second key would make the hour 99, which is out of range; the box falls back to 0 and a
    // message is shown.
    QTest::keyClicks(page->editHour, QStringLiteral("9"));
    EXPECT_EQ(page->editHour->text(), QStringLiteral("0")) << "99 is no hour";
    EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the hour's range message";

    // Only one of the two boxes is ticked at a time, so what follows is the work of the type box
    // alone.
    page->chkSynTime->setChecked(false);
    page->chkSynType->setChecked(true);
    // The type list holds type 0, type 1 and the fixed time in that order, at indexes 0 to 2.
    const QString type1 = page->cboTimeType->itemText(1);
    const QString fixed = page->cboTimeType->itemText(2);
    ChooseItem(page->cboTimeType, type1);
    EXPECT_EQ(PointTimes(), QStringList(8, QStringLiteral("N/A")));
    EXPECT_EQ(Column(page->strgrdNormalDtlInfo, TTimerModesPage::TypeColumn), QStringList(8, type1));
    EXPECT_FALSE(page->panTime->isVisibleTo(page));
    // Back on a fixed time, the points start from 0:0. The 9:5 they had before the change of type
    // is not brought back.
    ChooseItem(page->cboTimeType, fixed);
    EXPECT_EQ(PointTimes(), QStringList(8, QStringLiteral("0:0")));
    EXPECT_TRUE(page->panTime->isVisibleTo(page));

    EXPECT_TRUE(page->bitbtnSaveNormalDtlClick());
    // The distinct select folds equal rows into one, so a single "0,0" proves that all eight
    // points were written alike.
    EXPECT_EQ(TableRows("select distinct HourPart,MinutePart from tblNormalDtlTS where NormalID=1"),
              QStringList{"0,0"});
}

TEST_F(TimerDayPagesTest, ASaveWritesWhatTheGridShowsAndRefusesALongRemark)
{
    ChooseMode(1);
    TTimerModesPage* page = Modes();
    TZanStringGrid* grid = page->strgrdNormalDtlInfo;

    // One point from type 0 to a fixed time: 0 and 0 in the boxes, 0:0 in its cell.
    grid->SetRow(1);
    ChooseItem(page->cboTimeType, page->cboTimeType->itemText(2));
    EXPECT_EQ(page->editHour->text(), QStringLiteral("0"));
    EXPECT_EQ(page->editMinute->text(), QStringLiteral("0"));
    EXPECT_EQ(PointTimes().first(), QStringLiteral("0:0"));
    EXPECT_EQ(PointTimes()[1], QStringLiteral("N/A")) << "only the point chosen";

    // A remark of 21 bytes is not taken; 20 are.
    grid->SetRow(4);
    // The text is set in the box while row 4 is current, and the cell is read after the move to
    // row 5, when the edit has had its chance to reach the grid. At 21 bytes it is one over the
    // limit, so the cell stays empty.
    page->editNormalDtlRemark->setText(QString(21, 'r'));
    grid->SetRow(5);
    EXPECT_EQ(grid->Cells(TTimerModesPage::RemarkColumn, 4), QString());
    grid->SetRow(4);
    // The quote characters are there on purpose: the stored row further down has the remark
    // without them. Quotes included, the text has 19 characters, so its length is no reason to
    // refuse it.
    page->editNormalDtlRemark->setText(QStringLiteral("\"Lights\" off at six"));
    ChooseItem(page->cboGroupInNormal, QStringLiteral("2-Stairs"));
    ChooseItem(page->cboStatus, page->cboStatus->itemText(0));
    grid->SetRow(5);

    // A type text not in the list is saved as type 0.
    grid->SetCells(TTimerModesPage::TypeColumn, 6, QStringLiteral("Sometime"));
    ASSERT_TRUE(page->bitbtnSaveNormalDtlClick());
    EXPECT_FALSE(page->bitbtnSaveNormalDtl->isEnabled());
    // Point 1 is stored as 0 and 0, a fixed time at midnight, and so stays distinct from type 0,
    // which is 0 and 254 as in point 6. Point 4 carries the new group, remark and status; points
    // 3, 5, 7 and 8 keep their values.
    EXPECT_EQ(StoredPoints(1), QStringList({"1,0,0,1,,1", "2,0,255,1,,1", "3,7,5,1,,1", "4,18,30,2,Lights off at six,0",
                                            "5,7,5,1,,1", "6,0,254,1,,1", "7,7,5,1,,1", "8,7,5,1,,1"}));
}

TEST_F(TimerDayPagesTest, EditsAreDroppedByAnotherModeAndReloadedAfterNo)
{
    ChooseMode(1);
    TTimerModesPage* page = Modes();
    // Kept for comparison after all the dropped edits, to show that none of them reached the
    // table.
    const QStringList stored = StoredPoints(1);
    page->strgrdNormalDtlInfo->SetRow(3);
    ChooseItem(page->cboTimeType, page->cboTimeType->itemText(0));
    ASSERT_TRUE(page->IsModified());

    // Going to mode 2 and back loads mode 1 from the table again, so point 3 shows its stored 7:5
    // and not the type chosen above.
    ChooseMode(2);
    ChooseMode(1);
    EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "another mode drops the edits without a question";
    EXPECT_EQ(PointTimes()[2], QStringLiteral("7:5"));

    page->strgrdNormalDtlInfo->SetRow(3);
    ChooseItem(page->cboTimeType, page->cboTimeType->itemText(0));
    // From here on, a question without a queued answer gets a no. The no drops the edits but does
    // not hold the user back, so ShowPage still returns true.
    TestMessages().DefaultAnswer = false;
    EXPECT_TRUE(window->ShowPage(Page::WorkingDay));
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("frmEditTouchScreen", "05525")});
    EXPECT_EQ(PointTimes()[2], QStringLiteral("7:5")) << "no reloads the points";
    // The reload after the no also cleared the modified state, so leaving the page a second time
    // raises no question and the count stays at 1.
    EXPECT_TRUE(window->ShowPage(Page::Modes));
    EXPECT_TRUE(window->ShowPage(Page::RestDays));
    EXPECT_EQ(TestMessages().Questions.size(), 1) << "nothing left to ask";
    EXPECT_EQ(StoredPoints(1), stored);

    // Deleting point 7 asks about point 7.
    ASSERT_TRUE(window->ShowPage(Page::Modes));
    TestMessages().Clear();
    // The queued yes is needed because the default answer is still no from the steps above.
    TestMessages().Answers = {true};
    // Row and point number agree only because no point has been deleted so far. Afterwards point 8
    // stands in row 7 and keeps its number; the points are not renumbered.
    page->strgrdNormalDtlInfo->SetRow(7);
    page->bitbtnDeleteNormalDtl->click();
    EXPECT_EQ(TestMessages().Questions, QStringList{"Delete time point 7?"});
    EXPECT_EQ(Column(page->strgrdNormalDtlInfo, TTimerModesPage::IDColumn),
              QStringList({"1", "2", "3", "4", "5", "6", "8"}));
}

TEST_F(TimerDayPagesTest, DeletingAModeTakesItsDaysOffTheDayPages)
{
    ASSERT_TRUE(TTimerStore::SetWorkingDayMode(2));
    ASSERT_TRUE(TTimerStore::AddRestDay());
    ASSERT_TRUE(TTimerStore::AddRestDay());
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblRestDayTS set WeekID=ID-1,NormalID=3-ID")));   // Sunday 2, Monday 1
    ASSERT_TRUE(TTimerStore::AddHoliday());
    ASSERT_TRUE(TTimerStore::AddHoliday());
    // Holiday 1 becomes 3-1 with mode 2 and holiday 2 becomes 5-1 with mode 1, so on this page too
    // one row has to go and one has to stay.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblFeastDayTS set MonthID=DateID*2+1,DayID=1,NormalID=3-DateID")));
    // The day pages are shown before the deletion so that they already hold the rows of mode 2.
    // The later checks then prove that they are brought up to date without being opened again.
    for (Page page : {Page::WorkingDay, Page::RestDays, Page::Holidays})
        ASSERT_TRUE(window->ShowPage(page));
    EXPECT_EQ(WorkingDay()->cboModeOfWorkingDay->currentText(), QStringLiteral("2-Weekend"));
    EXPECT_EQ(Column(RestDays()->Grid, 3), QStringList({"2-Weekend", "1-Office"}));

    ChooseMode(2);
    TestMessages().Answers = {true};
    Modes()->bitbtnDeleteNormal->click();
    // One confirmed deletion reaches four places: the choice for the working day goes blank, the
    // Sunday and the holiday 3-1 disappear, and the mode list shrinks from three entries to two.
    // The rows of mode 1 are untouched.
    EXPECT_EQ(WorkingDay()->cboModeOfWorkingDay->currentText(), QString());
    EXPECT_EQ(Column(RestDays()->Grid, 2), QStringList{"Monday"});
    EXPECT_EQ(Column(Holidays()->Grid, 2), QStringList{"5-1"});
    EXPECT_EQ(Modes()->cboCurNormal->count(), 2);
    EXPECT_EQ(TableRows("select count(*) from tblWorkingDayTS"), QStringList{"0"});
}

TEST_F(TimerDayPagesTest, RestDaysAreAtMostThreeOnDifferentWeekdays)
{
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(TTimerStore::AddRestDay());
    // WeekID counts from 0 for Sunday, so rest days 1 to 3 become Sunday, Monday and Tuesday, all
    // with mode 1.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblRestDayTS set WeekID=ID-1,NormalID=1")));
    ASSERT_TRUE(window->ShowPage(Page::RestDays));
    TTimerRestDayPage* page = RestDays();
    page->AddButton->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{"At most 3 rest days can be set."});

    const QStringList before = TableRows("select * from tblRestDayTS order by ID");
    // Moving the Tuesday to Sunday clashes with row 1. The mode is changed as well, to show that
    // the refused save writes no part of the row.
    page->Grid->SetRow(3);
    ChooseItem(page->cboWeek, QStringLiteral("Sunday"));
    ChooseItem(page->ModeList, QStringLiteral("3-Night"));
    TestMessages().Clear();
    page->SaveButton->click();
    const QString sameWeekday = Text("2006-09-09", "00008");
    EXPECT_EQ(TestMessages().Messages, QStringList{sameWeekday});
    EXPECT_EQ(TableRows("select * from tblRestDayTS order by ID"), before);

    // Leaving the page runs into the same check as the save button, so the message comes a second
    // time. The list was not cleared in between and therefore holds it twice.
    EXPECT_FALSE(window->ShowPage(Page::Holidays)) << "leaving is refused";
    EXPECT_EQ(window->pageTimer->currentWidget(), page);
    EXPECT_EQ(TestMessages().Messages, QStringList({sameWeekday, sameWeekday}));
    EXPECT_EQ(Column(page->Grid, 2), QStringList({"Sunday", "Monday", "Sunday"})) << "the edits stay";

    ClickGridRow(page->Grid, 3);
    ChooseItem(page->cboWeek, QStringLiteral("Saturday"));
    // A press on the page's free area takes the choice into the row and hides the lists.
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() - 4, page->height() - 4));
    EXPECT_EQ(page->Grid->Cells(2, 3), QStringLiteral("Saturday"));
    EXPECT_FALSE(page->cboWeek->isVisibleTo(page));
    page->SaveButton->click();
    // Saturday is 6. The mode 3 picked before the refusal is stored too, since the edits had
    // stayed in the grid.
    EXPECT_EQ(TableRows("select ID,WeekID,NormalID from tblRestDayTS order by ID"),
              QStringList({"1,0,1", "2,1,1", "3,6,3"}));
}

TEST_F(TimerDayPagesTest, HolidaysOnOneDateAreRefusedAndDatesAreNotCheckedAgainstTheMonth)
{
    // Holiday 5 is added but not given a mode yet.
    for (int n = 0; n < 5; ++n)
        ASSERT_TRUE(TTimerStore::AddHoliday());
    // Holidays 1 to 4 get the dates 3-1 to 6-1 and mode 1. Number 5 is left as it was added, with
    // the date 1-1, and its mode 0 shows as an empty cell.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblFeastDayTS set MonthID=DateID+2,DayID=1,NormalID=1 where DateID<5")));
    ASSERT_TRUE(window->ShowPage(Page::Holidays));
    TTimerHolidayPage* page = Holidays();
    EXPECT_EQ(Column(page->Grid, 2), QStringList({"3-1", "4-1", "5-1", "6-1", "1-1"}));
    EXPECT_EQ(page->Grid->Cells(3, 5), QString());

    const QStringList before = TableRows("select * from tblFeastDayTS order by DateID");
    page->Grid->SetRow(2);
    // Changes holiday 2 from 4-1 to 3-1, the date of holiday 1. The move to row 1 comes before the
    // save so that the choice is taken from the list into the row.
    ChooseItem(page->cboMonth, QStringLiteral("3"));
    page->Grid->SetRow(1);
    page->SaveButton->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("2006-09-09", "00007")});
    EXPECT_EQ(TableRows("select * from tblFeastDayTS order by DateID"), before);

    page->Grid->SetRow(2);
    // February 31 is chosen to show that only duplicates are refused: month and day are stored as
    // picked, as 2 and 31.
    ChooseItem(page->cboMonth, QStringLiteral("2"));
    ChooseItem(page->cboDay, QStringLiteral("31"));
    ChooseItem(page->ModeList, QStringLiteral("2-Weekend"));
    page->Grid->SetRow(1);
    page->SaveButton->click();
    // Only the edited row is written; the one without a mode is left as it is.
    EXPECT_EQ(TableRows("select DateID,MonthID,DayID,NormalID from tblFeastDayTS order by DateID"),
              QStringList({"1,3,1,1", "2,2,31,2", "3,5,1,1", "4,6,1,1", "5,1,1,0"}));

    TestMessages().Clear();
    TestMessages().Answers = {true};
    page->Grid->SetRow(4);
    page->DeleteButton->click();
    EXPECT_EQ(TestMessages().Questions, QStringList{"Delete holiday 4?"});
    // Holiday 5 keeps its number after number 4 is gone, so from here on row and number differ.
    EXPECT_EQ(Column(page->Grid, 1), QStringList({"1", "2", "3", "5"}));
}

TEST_F(TimerDayPagesTest, TheWorkingDayKeepsOneRowWithTheModeSavedLast)
{
    ASSERT_TRUE(window->ShowPage(Page::WorkingDay));
    TTimerWorkingDayPage* page = WorkingDay();
    // A disabled QPushButton ignores click(), so the button is enabled by hand to reach the save
    // with no mode chosen, which ends in a message.
    page->bitbtnSaveWorkingDay->setEnabled(true);
    page->bitbtnSaveWorkingDay->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditTouchScreen", "05537")});
    // Two saves in a row leave one row, "1,3": the second save replaces the mode of the first
    // instead of adding another row.
    for (const char* mode : {"1-Office", "3-Night"}) {
        ChooseItem(page->cboModeOfWorkingDay, QLatin1String(mode));
        page->bitbtnSaveWorkingDay->click();
    }
    EXPECT_EQ(TableRows("select WorkingDayID,NormalID from tblWorkingDayTS"), QStringList{"1,3"});

    // Closing with an unsaved choice asks once; no leaves the row as it was.
    ChooseItem(page->cboModeOfWorkingDay, QStringLiteral("2-Weekend"));
    TestMessages().Clear();
    window->close();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("frmEditTouchScreen", "05528")});
    EXPECT_EQ(TableRows("select WorkingDayID,NormalID from tblWorkingDayTS"), QStringList{"1,3"});
}

} // namespace

} // namespace test_TimerDayPages
