// The touch-screen timer window driven as an installer drives it, on a throw-away project: adding groups and
// members against their limits with the count box answered, deleting a selection of members, the member grid's
// texts, the position page (its checks, the zone under a comma locale, the leave and close questions, reloading)
// and the window's page change and close order with stand-in pages for the pages of the day modes.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "touchscreen/timer/unitEditTouchScreen.h"
#include "touchscreen/timer/unitTimerGroupsPage.h"
#include "touchscreen/timer/unitTimerPositionPage.h"
#include "touchscreen/timer/zanTimerMembers.h"
#include "touchscreen/timer/zanTimerStore.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>

namespace test_EditTouchScreen {

namespace {

// Each test drives one window at a time. Open() builds it with a scripted count box, ChooseGroup()
// and TypePosition() do what the installer's hands would do, and the results are read from the
// recorded messages, from the grid or straight from the project's tables.
class EditTouchScreenTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        ScreenScaleX = ScreenScaleY = 1.0f;
    }
    void TearDown() override
    {
        // The QPointer turns null when the window is destroyed, so this is harmless after a test
        // has deleted the window itself. The window goes before the base fixture takes its
        // environment down.
        delete window.data();
        // The default locale belongs to the whole process. Resetting it here, not in the test that
        // sets German, also covers a test that stops early at a failed ASSERT.
        QLocale::setDefault(QLocale::c());
        TZanTest::TearDown();
    }

    // Overwrites the pointer without deleting what it held, so a test that opens a second window
    // deletes the first one beforehand.
    void Open()
    {
        window = new TfrmEditTouchScreen();
        // Stands in for the count box: it notes caption, prompt and initial text, then hands out
        // the next queued answer. With an empty queue it returns no value, so an unexpected box
        // shows up in countBoxes instead of blocking the run. It captures the fixture, which
        // therefore has to outlive the window.
        window->InputCountText = [this](const QString& caption, const QString& prompt, const QString& initial) {
            countBoxes << caption + '|' + prompt + '|' + initial;
            if (countAnswers.empty())
                return std::optional<QString>();
            std::optional<QString> answer = countAnswers.front();
            countAnswers.pop_front();
            return answer;
        };
        window->show();
        // ASSERT needs a function returning void, and a failure leaves this helper only; the
        // calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        // Drops whatever was reported while the window was being built, so a test compares only
        // the messages its own clicks cause.
        TestMessages().Clear();
    }
    TTimerGroupsPage& Groups() const { return *window->PageAs<TTimerGroupsPage>(TTouchScreenTimerPage::Groups); }
    TTimerPositionPage& Position() const
    {
        return *window->PageAs<TTimerPositionPage>(TTouchScreenTimerPage::Position);
    }
    // Takes the position in the list, counted from 0, not the group number. Setting the index from
    // code does not emit activated, the signal of a user's choice, so the click handler is called
    // by hand.
    void ChooseGroup(int index)
    {
        Groups().cboGroup->setCurrentIndex(index);
        Groups().cboGroupClick();
    }
    // Writes a member row directly, past the window's own checks, always with subnet 1 and device
    // 2. The window has to be opened or the group chosen afterwards for the row to be seen.
    void Member(int group, int member, int kind, int first, int second, int minutes = 0, int seconds = 0)
    {
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsMember(GroupID,MemberID,SubNetID,DeviceID,KindID,"
                                           "FirstParameter,SecondParameter,RunTimeMinute,RunTimeSecond) "
                                           "values(?,?,1,2,?,?,?,?,?)"),
                            {group, member, kind, first, second, minutes, seconds}));
    }
    // Starts at 1 because row 0 is the heading. A grid without members still has one blank row, so
    // the result for it is one empty string and not an empty list.
    QStringList MemberColumn(int col) const
    {
        QStringList cells;
        for (int row = 1; row < Groups().strgrdMember->RowCount(); ++row)
            cells << Groups().strgrdMember->Cells(col, row);
        return cells;
    }
    // Builds the expected limit message: the language text, a space and the number, such as "...
    // 100".
    static QString Limit(const char* key, int limit)
    {
        return GetLanguageText("TouchScreen", key) + ' ' + QString::number(limit);
    }
    static QString Text(const char* key) { return GetLanguageText("frmEditTouchScreen", key); }
    // Columns come joined by commas and rows by semicolons, so a second row written by mistake
    // would change the string too. An empty note leaves a comma at the end.
    static QString StoredPosition()
    {
        return TableRows("select LatitudeSign,Latitude,LatitudeMinute,LongitudeSign,Longitude,LongitudeMinute,"
                         "TimeZone,TimeZoneNote from tblGraphicsTimeZone")
            .join(';');
    }
    // Fills in a valid position, with longitude 120 and 45 minutes fixed; index 1 of the sign list
    // is the minus. The signs are set before the texts because a minus typed into the latitude
    // moves to its list, and setting the sign afterwards would overwrite it.
    void TypePosition(const QString& latitude, const QString& zone, const QString& zoneMinutes)
    {
        TTimerPositionPage& page = Position();
        page.cboSignLatitude->setCurrentIndex(0);
        page.cboSignLongitude->setCurrentIndex(1);
        page.editLatitude->setText(latitude);
        page.editLatitudeMinute->setText(QStringLiteral("15"));
        page.editLongitude->setText(QStringLiteral("120"));
        page.editLongitudeMinute->setText(QStringLiteral("45"));
        // findText returns -1 for a text that is not in the list, which would leave no zone
        // chosen.
        page.cboTimeZone->setCurrentIndex(page.cboTimeZone->findText(zone));
        page.editMinuteInTimeZone->setText(zoneMinutes);
    }

    QPointer<TfrmEditTouchScreen> window;
    // Answers are used up from the front, one for each box shown.
    std::deque<std::optional<QString>> countAnswers;
    // Open() does not clear this list, so it collects over several windows unless the test empties
    // it.
    QStringList countBoxes;
};

// Each case refills the group table, opens a fresh window and clicks Add once. Message, number of
// boxes, table and list are then compared, so a refusal has to leave both table and list as they
// were.
TEST_F(EditTouchScreenTest, AddingGroupsKeepsToTheLimitsAndAsksNothingWhenNoneFits)
{
    struct Case {
        const char* what;
        QList<int> groups;                       // the numbers of the groups there are
        std::optional<QString> answer;           // what the count box is answered; nothing: no box expected
        QStringList messages;
        int groupsAfter;
    };
    QList<int> hundred;
    for (int i = 1; i <= 100; ++i)
        hundred << i;
    QList<int> ninetyNine = hundred.mid(0, 99);
    // With 99 groups there is room for 100 - 99 = 1, so 2 is refused with the range 1-1 while 1 is
    // accepted. The pair 3 and 65535 is refused although only two groups exist and lower numbers
    // are free: the highest number counts here, not the gaps. N/A ends without a message, whereas
    // a word that is no number gets one.
    const Case cases[] = {
        {"100 groups", hundred, std::nullopt, {Limit("00001", 100)}, 100},
        {"99 groups, 2 asked", ninetyNine, QStringLiteral("2"),
         {GetLanguageText("public", "99905") + " 1-1"}, 99},
        {"99 groups, 1 asked", ninetyNine, QStringLiteral("1"), {Text("05542")}, 100},
        {"highest 65535", {3, 65535}, std::nullopt, {Limit("00000", 65535)}, 2},
        {"N/A", {}, QStringLiteral("N/A"), {}, 0},
        {"not a number", {}, QStringLiteral("two"), {GetLanguageText("public", "99904")}, 0},
        {"three into an empty project", {}, QStringLiteral("3"), {Text("05542")}, 3},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tblGraphicsGroup")));
        for (int group : c.groups)
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsGroup(GroupID) values(?)"), {group}));
        Open();
        // Emptied in every pass, so the size check below counts this case alone and the check
        // after the loop sees the last case's box.
        countBoxes.clear();
        if (c.answer)
            countAnswers = {c.answer};
        Groups().bitbtnAddNewGroup->click();
        EXPECT_EQ(countBoxes.size(), c.answer ? 1 : 0) << c.what;
        EXPECT_EQ(TestMessages().Messages, c.messages) << c.what;
        EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as N from tblGraphicsGroup"), "N"), c.groupsAfter)
            << c.what;
        EXPECT_EQ(Groups().cboGroup->count(), c.groupsAfter) << c.what << ": the list follows the table";
        // Leaves the pointer null for the Open() of the next pass.
        delete window.data();
    }
    // Still holds the box of the last case, which was offered with 1 as its initial text.
    EXPECT_EQ(countBoxes, QStringList{GetLanguageText("TouchScreen", "00025") + '|'
                                      + GetLanguageText("TouchScreen", "00026") + "|1"});
}

TEST_F(EditTouchScreenTest, MembersAreAddedToTheChosenGroupAndASelectionIsDeletedWithOneQuestion)
{
    ASSERT_TRUE(TTimerStore::AddGroups(2));
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblGraphicsGroup set Remark='Hall' where GroupID=2")));
    Open();
    // An entry is the group number, a hyphen and the remark. The index counts from 0, so 1 is
    // group 2.
    ASSERT_EQ(Groups().cboGroup->itemText(1), QStringLiteral("2-Hall"));

    // No group is chosen right after opening, which is the state these three clicks are meant to
    // meet.
    Groups().bitbtnAddNewMember->click();
    Groups().bitbtnDeleteMember->click();
    Groups().bitbtnEditGroupMember->click();
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("05549"), Text("05549")}))
        << "without a group: add and delete say so, edit opens nothing and says nothing";
    EXPECT_TRUE(countBoxes.isEmpty());

    ChooseGroup(1);
    TestMessages().Clear();
    Groups().bitbtnDeleteMember->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("05553")}) << "the group has no members";

    countAnswers = {QStringLiteral("4")};
    TestMessages().Clear();
    Groups().bitbtnAddNewMember->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("05542")});
    EXPECT_EQ(MemberColumn(1), QStringList({"1", "2", "3", "4"}));
    // "order by 2" sorts by the second column, the member number. The leading 2 in each row shows
    // that the members went to the chosen group and not to the first one.
    EXPECT_EQ(TableRows("select GroupID,MemberID from tblGraphicsMember order by 2"),
              QStringList({"2,1", "2,2", "2,3", "2,4"}));

    // Rows 2 and 3 selected: one question, both gone, the others kept.
    TZanStringGrid* grid = Groups().strgrdMember;
    // Two ways of counting meet here. SetRow counts the heading as row 0, while the Qt range (top,
    // left, bottom, right) does not, so its rows 1 to 2 are grid rows 2 to 3, the members 2 and 3.
    // The current row is set first and the selection made afterwards, because moving the current
    // row can change the selection.
    grid->SetRow(2);
    grid->clearSelection();
    grid->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 6), true);
    TestMessages().Clear();
    // A single answer is queued, matching the single question expected for two members.
    TestMessages().Answers = {true};
    Groups().bitbtnDeleteMember->click();
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("TouchScreen", "00029")});
    EXPECT_EQ(TableRows("select MemberID from tblGraphicsMember order by 1"), QStringList({"1", "4"}));
    EXPECT_EQ(MemberColumn(1), QStringList({"1", "4"}));

    // A row without a member while the group has some.
    grid->SetRowCount(grid->RowCount() + 1);
    // After the deletion the grid has the heading and two members, 3 rows. The added one makes 4,
    // and row 3 is blank. The message differs from the one for a group without members, and no
    // question may come before it.
    grid->SetRow(grid->RowCount() - 1);
    TestMessages().Clear();
    Groups().bitbtnDeleteMember->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("05552")});
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_EQ(TableRows("select MemberID from tblGraphicsMember order by 1"), QStringList({"1", "4"}));
}

// Starting from 97 members, 100 - 97 = 3 places are left: 4 is refused with the range 1-3, 3 fills
// the group, and the next click is turned away before the box is shown.
TEST_F(EditTouchScreenTest, MembersAreLimitedToAHundredAGroup)
{
    ASSERT_TRUE(TTimerStore::AddGroups(1));
    ASSERT_TRUE(TTimerStore::AddMembers(1, 97));
    Open();
    ChooseGroup(0);
    countAnswers = {QStringLiteral("4")};
    Groups().bitbtnAddNewMember->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99905") + " 1-3"});
    countAnswers = {QStringLiteral("3")};
    Groups().bitbtnAddNewMember->click();
    // Removes the messages of the first two clicks, so the limit message has to come from the
    // third.
    TestMessages().Clear();
    Groups().bitbtnAddNewMember->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Limit("00001", 100)});
    EXPECT_EQ(countBoxes.size(), 2) << "at the limit the count is not asked";
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as N from tblGraphicsMember"), "N"), 100);
}

TEST_F(EditTouchScreenTest, DeletingTheChosenGroupEmptiesTheMemberGrid)
{
    ASSERT_TRUE(TTimerStore::AddGroups(2));
    // Gives group 1 a member, so the test can see that deleting the group removes its members as
    // well.
    Member(1, 1, 2, 3, 0);
    Open();
    // With no group chosen, the click gives a message and no question.
    Groups().bitbtnDeleteGroup->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("05550")});
    ChooseGroup(0);
    TestMessages().Clear();
    TestMessages().Answers = {false};
    Groups().bitbtnDeleteGroup->click();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("05551")});
    EXPECT_EQ(MemberColumn(1), QStringList{"1"}) << "No deletes nothing";
    TestMessages().Answers = {true};
    Groups().bitbtnDeleteGroup->click();
    EXPECT_EQ(TableRows("select GroupID from tblGraphicsGroup"), QStringList{"2"});
    EXPECT_TRUE(TableRows("select * from tblGraphicsMember").isEmpty());
    // The one empty string is the blank row an emptied grid keeps below its heading.
    EXPECT_EQ(MemberColumn(1), QStringList{""});
    // The remaining group is not chosen in place of the deleted one; the installer has to choose
    // again.
    EXPECT_EQ(Groups().cboGroup->currentIndex(), -1);
    EXPECT_EQ(Groups().cboGroup->count(), 1);
}

// Calls TimerMemberCells directly, without a window. The expected texts are looked up in the same
// language and note tables, so the test does not depend on their wording.
TEST_F(EditTouchScreenTest, MemberCellsFollowTheKindAndThePanelControlType)
{
    struct Case {
        int kind, first, second, minutes, seconds;
        QStringList cells;   // columns 5 to 7
    };
    const auto note = [](const char* table, int id) { return GetNoteFrmID(PublicQuery1, QLatin1String(table), id); };
    const auto control = [&note](int type) { return note("tmpAirControlTypeForPanelControl", type); };
    const QString level = GetLanguageText("frmQueControl", "00647");
    // The second value 7 of the first case is expected with the note of status 255, so the number
    // itself does not appear in the cell.
    const QString on = GetUniversalSwitchStatusNoteFrmID(255) + "(" + GetLanguageText("public", "99844") + ")";
    // Kind 4 shows 2 minutes 5 seconds as "2:5", without padding. For kind 14 the first parameter
    // is the control type and decides the rest: 13 shows 40 as a level, 15 and 18 show the bare
    // number, and 19 leaves the cell empty. For 15 and 18 the minutes field picks the valid note,
    // where 1 gives note 1 and 3 gives note 0. Kind 9 shows its plain numbers.
    const Case cases[] = {
        {2, 3, 7, 0, 0, {"3(" + GetLanguageText("public", "99843") + ")", on, "<NULL>"}},
        {4, 1, 80, 2, 5, {"1(" + GetLanguageText("public", "99912") + ")", "80(" + level + ")",
                          "2:5(" + GetLanguageText("frmQueControl", "00646") + ")"}},
        {14, 13, 40, 0, 0, {control(13), "40(" + level + ")", "<NULL>"}},
        {14, 15, 22, 1, 0, {control(15), "22", note("defValid", 1)}},
        {14, 18, 22, 3, 0, {control(18), "22", note("defValid", 0)}},
        {14, 19, 22, 1, 0, {control(19), "", "<NULL>"}},
        {9, 5, 6, 0, 0, {"5", "6", "<NULL>"}},
    };
    for (const Case& c : cases) {
        TTimerMember member;
        member.MemberID = 7;
        member.SubNetID = 1;
        member.DeviceID = 2;
        member.KindID = c.kind;
        member.FirstParameter = c.first;
        member.SecondParameter = c.second;
        member.RunTimeMinute = c.minutes;
        member.RunTimeSecond = c.seconds;
        const QStringList cells = TimerMemberCells(member);
        const std::string what = QStringLiteral("kind %1 first %2").arg(c.kind).arg(c.first).toStdString();
        // The first four cells do not depend on the parameters: member, subnet, device and the
        // note of the kind. What varies starts at index 4, which is grid column 5.
        EXPECT_EQ(cells.mid(0, 4), QStringList({"7", "1", "2", GetGroupMemberTypeNoteFrmGroupMemberType(c.kind)}))
            << what;
        EXPECT_EQ(cells.mid(4), c.cells) << what;
    }
    // Guards the cases above: if the lookup gave empty texts, expected and actual could agree
    // without proving anything.
    EXPECT_FALSE(control(15).isEmpty()) << "the control types 13 to 18 have their texts";
    // Only the number is set, so this relies on the defaults of TTimerMember. They must show as
    // blanks and not as zeros or "<NULL>".
    TTimerMember fresh;
    fresh.MemberID = 3;
    EXPECT_EQ(TimerMemberCells(fresh), QStringList({"3", "", "", "", "", "", ""}))
        << "a member the editor has not filled yet";
}

// Each case spoils one field of an otherwise valid position, so the one expected message can only
// be due to that field.
TEST_F(EditTouchScreenTest, ThePositionPageRefusesEachBadFieldWithItsMessageAndWritesNothing)
{
    struct Case {
        const char* what;
        std::function<void(TTimerPositionPage&)> spoil;
        QString message;
    };
    // 91, 181 and 60 lie one past the greatest latitude, longitude and minute. The two latitude
    // fields share a message, while longitude degrees and minutes have one each.
    const Case cases[] = {
        {"no latitude sign", [](TTimerPositionPage& p) { p.cboSignLatitude->setCurrentIndex(-1); }, Text("05531")},
        {"no longitude sign", [](TTimerPositionPage& p) { p.cboSignLongitude->setCurrentIndex(-1); }, Text("05532")},
        {"latitude 91", [](TTimerPositionPage& p) { p.editLatitude->setText("91"); }, Text("05533")},
        {"latitude minutes 60", [](TTimerPositionPage& p) { p.editLatitudeMinute->setText("60"); }, Text("05533")},
        {"longitude 181", [](TTimerPositionPage& p) { p.editLongitude->setText("181"); }, Text("05534")},
        {"longitude minutes x", [](TTimerPositionPage& p) { p.editLongitudeMinute->setText("x"); }, Text("05535")},
        {"zone minutes empty", [](TTimerPositionPage& p) { p.editMinuteInTimeZone->clear(); },
         GetLanguageText("public", "99904")},
        {"no zone", [](TTimerPositionPage& p) { p.cboTimeZone->setCurrentIndex(-1); }, Text("00780")},
    };
    Open();
    ASSERT_TRUE(window->ShowPage(TTouchScreenTimerPage::Position));
    const QString before = StoredPosition();
    for (const Case& c : cases) {
        // One window serves all cases. Rewriting the whole position here repairs the field the
        // previous case spoiled.
        TypePosition(QStringLiteral("30"), QStringLiteral("+08"), QStringLiteral("00"));
        c.spoil(Position());
        TestMessages().Clear();
        Position().bitbtnSaveLatitudeLongitude->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{c.message}) << c.what;
        EXPECT_EQ(StoredPosition(), before) << c.what;
        // The button has to stay enabled after a refusal, so the installer can correct the field
        // and save again.
        EXPECT_TRUE(Position().bitbtnSaveLatitudeLongitude->isEnabled()) << c.what;
    }
}

TEST_F(EditTouchScreenTest, AZoneIsStoredWithAPointUnderACommaLocaleAndReadBack)
{
    // German writes decimals with a comma. The locale is set before the window exists, so
    // building, saving and loading all run under it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Open();
    ASSERT_TRUE(window->ShowPage(TTouchScreenTimerPage::Position));
    TypePosition(QStringLiteral("-30"), QStringLiteral("-03"), QStringLiteral("30"));
    EXPECT_EQ(Position().cboSignLatitude->currentText(), QStringLiteral("-")) << "the typed sign moves to its list";
    EXPECT_EQ(Position().editLatitude->text(), QStringLiteral("30"));
    Position().bitbtnSaveLatitudeLongitude->click();
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    // Zone -03 with 30 minutes is stored as -3.50: 30 / 60 = 0.5, and the minutes take the sign of
    // the hours, so it is not -2.50. With a comma in the number the string would differ.
    EXPECT_EQ(StoredPosition(), QStringLiteral("-,30,15,-,120,45,-3.50,"));
    EXPECT_FALSE(Position().bitbtnSaveLatitudeLongitude->isEnabled());

    // A new window has to fetch its values from the table, so the checks below prove the reading
    // of -3.50 back into -03 and 30, not just fields left as typed.
    delete window.data();
    Open();
    ASSERT_TRUE(window->ShowPage(TTouchScreenTimerPage::Position));
    EXPECT_EQ(Position().cboTimeZone->currentText(), QStringLiteral("-03"));
    EXPECT_EQ(Position().editMinuteInTimeZone->text(), QStringLiteral("30"));
    EXPECT_EQ(Position().editLongitude->text(), QStringLiteral("120"));
    EXPECT_FALSE(Position().IsModified()) << "loading is no edit";
}

TEST_F(EditTouchScreenTest, LeavingThePositionPageWithEditsAsksAndNoKeepsThemForTheNextQuestion)
{
    Open();
    ASSERT_TRUE(window->ShowPage(TTouchScreenTimerPage::Position));
    const QString before = StoredPosition();
    Position().editLatitude->setText(QStringLiteral("45"));
    TestMessages().Answers = {false};
    // Answering No still lets the page be left; it only skips the saving.
    EXPECT_TRUE(window->ShowPage(TTouchScreenTimerPage::Groups));
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("05529")});
    EXPECT_EQ(StoredPosition(), before) << "No writes nothing";

    // Entering again does not reload: the edit is still there, and the next leave asks again.
    ASSERT_TRUE(window->ShowPage(TTouchScreenTimerPage::Position));
    EXPECT_EQ(Position().editLatitude->text(), QStringLiteral("45"));
    TestMessages().Clear();
    // The earlier answer was used up by the first question, so another is queued for the second
    // leave.
    TestMessages().Answers = {false};
    window->ShowPage(TTouchScreenTimerPage::Groups);
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("05529")});

    // The popup item reloads the row; then nothing is left to ask.
    window->ShowPage(TTouchScreenTimerPage::Position);
    Position().pomnuitemRefreshInLat->trigger();
    // The stored latitude is 0, which shows that neither 45 nor either No reached the table.
    EXPECT_EQ(Position().editLatitude->text(), QStringLiteral("0"));
    TestMessages().Clear();
    window->ShowPage(TTouchScreenTimerPage::Groups);
    EXPECT_TRUE(TestMessages().Questions.isEmpty());

    // An edit left unsaved is asked for on closing; yes saves it.
    window->ShowPage(TTouchScreenTimerPage::Position);
    Position().editLatitude->setText(QStringLiteral("12"));
    TestMessages().Clear();
    TestMessages().Answers = {true};
    window->close();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("05529")});
    // The result is read from the table and not from the page, so the check does not need the
    // window after close().
    EXPECT_EQ(TableRows("select Latitude from tblGraphicsTimeZone"), QStringList{"12"});
}

// Covers the page order, a refused page change and the questions on closing. The rows inserted
// first give the mode, rest day and holiday pages something to edit.
TEST_F(EditTouchScreenTest, PagesTakeTheirPlacesRefuseLeavingAndAreAskedOnClosingInTheirOrder)
{
    using Role = TTouchScreenTimerPage;
    ASSERT_TRUE(TTimerStore::AddModes(1));
    ASSERT_TRUE(TTimerStore::AddPoints(1, 1));
    // Both rest days get the same WeekID on purpose; this is the clash that makes the page refuse
    // to be left below.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblRestDayTS(ID,WeekID,NormalID) values(1,0,1),(2,0,1)")));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblFeastDayTS(DateID,MonthID,DayID,NormalID) values(1,3,1,1)")));
    Open();
    // Added in the order of their files, the pages take the places of their roles.
    const Role roles[] = {Role::Groups, Role::Modes, Role::WorkingDay, Role::RestDays, Role::Holidays, Role::Position};
    ASSERT_EQ(window->pageTimer->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(window->pageTimer->widget(i), window->Page(roles[i])->Widget()) << i;
    EXPECT_EQ(window->pageTimer->tabText(1), Text("05489"));

    // A page that refuses to be left (two rest days on one weekday) stays shown.
    ASSERT_TRUE(window->ShowPage(Role::RestDays));
    EXPECT_FALSE(window->ShowPage(Role::Holidays));
    EXPECT_EQ(window->pageTimer->currentWidget(), window->Page(Role::RestDays)->Widget());
    // The update goes straight to the table, past the page, which goes on holding the clash until
    // it is told to show its rows again.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblRestDayTS set WeekID=6 where ID=2")));
    window->Page(Role::RestDays)->ModeDeleted();   // shows the rows again

    // An edit on each page that keeps them: asked once each on closing, in the order of the window.
    const auto choose = [](QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    // The four pages are shown before anything is edited, so no change of page meets an unsaved
    // edit and asks early. The edits then go to the widgets by name, while Modes stays the current
    // page.
    for (Role role : {Role::Modes, Role::WorkingDay, Role::RestDays, Role::Holidays})
        ASSERT_TRUE(window->ShowPage(role));
    window->ShowPage(Role::Modes);
    auto* modes = window->findChild<QComboBox*>(QStringLiteral("cboCurNormal"));
    choose(modes, 0);
    window->findChild<TZanStringGrid*>(QStringLiteral("strgrdNormalDtlInfo"))->SetRow(1);
    choose(window->findChild<QComboBox*>(QStringLiteral("cboTimeType")), 1);
    choose(window->findChild<QComboBox*>(QStringLiteral("cboModeOfWorkingDay")), 0);
    window->findChild<TZanStringGrid*>(QStringLiteral("strgrdRestDay"))->SetRow(1);
    choose(window->findChild<QComboBox*>(QStringLiteral("cboWeek")), 3);
    window->findChild<TZanStringGrid*>(QStringLiteral("strgrdFeast"))->SetRow(1);
    choose(window->findChild<QComboBox*>(QStringLiteral("cboDay")), 4);
    // The position page is edited without being shown in this test, and closing still has to ask
    // for it.
    Position().editLatitude->setText(QStringLiteral("12"));
    // Drops what the steps before recorded, so the list compared below holds only what closing
    // asks.
    TestMessages().Clear();
    window->close();
    // The order is that of the tabs, not of the text numbers: 05530 for the holidays comes before
    // 05529, the position page's question.
    EXPECT_EQ(TestMessages().Questions,
              QStringList({Text("05525"), Text("05527"), Text("05528"), Text("05530"), Text("05529")}));
}

} // namespace

} // namespace test_EditTouchScreen
