// The touch-screen timer's tables: numbering of modes, points, groups and members; the limits, refused before
// anything is written; the cascade deletes of a mode and of a group, whole or not at all; and what the points,
// remarks and position record take.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/timer/zanTimerStore.h"

#include <QLocale>

namespace test_TimerStore {

namespace {

// Every row of the timer's tables, to compare before and after a refused change.
QStringList TimerTables()
{
    // Eight tables are read in full, so the comparison also notices a changed value and not just a
    // changed number of rows.
    return TablesContent({"tblNormalInfoTS", "tblNormalDtlTS", "tblWorkingDayTS", "tblRestDayTS", "tblFeastDayTS",
                          "tblGraphicsGroup", "tblGraphicsMember", "tblGraphicsTimeZone"});
}

// Shared by the store's tests: each starts from the base class's project with one language opened,
// and ExpectRefused checks a change that must fail.
class TimerStoreTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        // The expected messages are read with GetLanguageText from the same language, so the tests
        // do not hold the wording themselves.
        OpenLanguageFile(1);
    }

    // Expects the change refused with one message and nothing written.
    template <typename Change> void ExpectRefused(Change change, const QString& message, const char* what)
    {
        // The snapshot and the clearing must come before the call, so that the message and any
        // difference in the tables come from this change alone. The whole message list is
        // compared, which also rules out a second message.
        const QStringList before = TimerTables();
        TestMessages().Clear();
        EXPECT_FALSE(change()) << what;
        EXPECT_EQ(TestMessages().Messages, QStringList({message})) << what;
        EXPECT_EQ(TimerTables(), before) << what;
    }
};

TEST_F(TimerStoreTest, NewNumbersFollowTheLargestAndPointsAndMembersCountPerOwner)
{
    // Modes 1, 2 and 3 are made, then 3 and 1 are deleted. The largest number left is 2, so the
    // next mode is 3, and the gap at 1 stays open. This differs from the stand-alone icons, which
    // fill the smallest free slot.
    ASSERT_TRUE(TTimerStore::AddModes(3));
    ASSERT_TRUE(TTimerStore::DeleteMode(3));
    ASSERT_TRUE(TTimerStore::DeleteMode(1));
    ASSERT_TRUE(TTimerStore::AddModes(1));
    EXPECT_EQ(TableRows("select NormalID from tblNormalInfoTS order by NormalID"), QStringList({"2", "3"}))
        << "the deleted highest number comes back, a deleted lower one does not";

    // The arguments are the mode and how many points to add. Mode 2 gets two points, then one more
    // after mode 3 had its turn, and must go on with 3 because each mode counts for itself.
    ASSERT_TRUE(TTimerStore::AddPoints(2, 2));
    ASSERT_TRUE(TTimerStore::AddPoints(3, 1));
    ASSERT_TRUE(TTimerStore::AddPoints(2, 1));
    EXPECT_EQ(TableRows("select NormalID, NormalDtlID from tblNormalDtlTS order by 1, 2"),
              QStringList({"2,1", "2,2", "2,3", "3,1"}));

    ASSERT_TRUE(TTimerStore::AddGroups(2));
    // Group 2 is filled first, and group 1 still starts its members at 1. The trailing comma in
    // the expected rows is the empty remark.
    ASSERT_TRUE(TTimerStore::AddMembers(2, 2));
    ASSERT_TRUE(TTimerStore::AddMembers(1, 1));
    EXPECT_EQ(TableRows("select GroupID, MemberID, Remark from tblGraphicsMember order by 1, 2"),
              QStringList({"1,1,", "2,1,", "2,2,"}));

    // There is one working-day record, so the second call replaces the mode of the first and the
    // row keeps the number 1.
    ASSERT_TRUE(TTimerStore::SetWorkingDayMode(2));
    ASSERT_TRUE(TTimerStore::SetWorkingDayMode(3));
    EXPECT_EQ(TableRows("select WorkingDayID, NormalID from tblWorkingDayTS"), QStringList({"1,3"}));
    ASSERT_TRUE(TTimerStore::AddRestDay());
    ASSERT_TRUE(TTimerStore::AddHoliday());
    ASSERT_TRUE(TTimerStore::AddHoliday());
    EXPECT_EQ(TableRows("select ID from tblRestDayTS"), QStringList({"1"}));
    // New holidays start as 1 January, and both may hold the same date at this level.
    EXPECT_EQ(TableRows("select DateID, MonthID, DayID from tblFeastDayTS order by 1"),
              QStringList({"1,1,1", "2,1,1"}));
}

TEST_F(TimerStoreTest, DeletingAModeTakesEverythingThatFollowsItAndNothingElse)
{
    ASSERT_TRUE(TTimerStore::AddModes(2));
    for (const int mode : {1, 2})
        ASSERT_TRUE(TTimerStore::AddPoints(mode, 2));
    ASSERT_TRUE(TTimerStore::SetWorkingDayMode(1));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(TTimerStore::AddRestDay());
    ASSERT_TRUE(TTimerStore::AddHoliday());
    ASSERT_TRUE(TTimerStore::AddHoliday());
    // Ties rest day and holiday 1 to mode 1, and number 2 to mode 2. Each table then has one row
    // that must go with mode 1 and one that must stay.
    ASSERT_TRUE(ExecSQL("update tblRestDayTS set NormalID=ID, WeekID=ID"));
    ASSERT_TRUE(ExecSQL("update tblFeastDayTS set NormalID=DateID"));

    ASSERT_TRUE(TTimerStore::DeleteMode(1));
    EXPECT_EQ(TableRows("select NormalID from tblNormalInfoTS"), QStringList({"2"}));
    // The points of mode 2 carry the same numbers 1 and 2 as those deleted, so a delete that
    // matched the point number without the mode would show here.
    EXPECT_EQ(TableRows("select NormalID, NormalDtlID from tblNormalDtlTS order by 2"), QStringList({"2,1", "2,2"}));
    EXPECT_TRUE(TableRows("select * from tblWorkingDayTS").isEmpty()) << "no working-day mode is set any more";
    EXPECT_EQ(TableRows("select ID, NormalID from tblRestDayTS"), QStringList({"2,2"}));
    EXPECT_EQ(TableRows("select DateID, NormalID from tblFeastDayTS"), QStringList({"2,2"}));

    // A statement that fails in the middle (the points) leaves every table as it was.
    ASSERT_TRUE(ExecSQL("create trigger KeepPoints before delete on tblNormalDtlTS "
                        "begin select raise(abort, 'refused'); end"));
    // Taken after the trigger is in place and mode 1 is gone, so it holds just the rows of mode 2,
    // which the failed delete must leave complete.
    const QStringList before = TimerTables();
    EXPECT_FALSE(TTimerStore::DeleteMode(2));
    EXPECT_EQ(TimerTables(), before);
}

TEST_F(TimerStoreTest, DeletingAGroupTakesItsMembersAndPointsKeepItsNumber)
{
    ASSERT_TRUE(TTimerStore::AddGroups(2));
    ASSERT_TRUE(TTimerStore::AddMembers(1, 2));
    ASSERT_TRUE(TTimerStore::AddMembers(2, 1));
    ASSERT_TRUE(TTimerStore::AddModes(1));
    ASSERT_TRUE(TTimerStore::AddPoints(1, 1));
    // In order: the mode, the point number, the time, the group, the remark and the status. The
    // point refers to group 1, which is deleted next.
    ASSERT_TRUE(TTimerStore::SavePoint({1, 1, {TPointTimeType::Fixed, 6, 30}, 1, "Morning", 1}));

    ASSERT_TRUE(TTimerStore::DeleteGroup(1));
    EXPECT_EQ(TableRows("select GroupID from tblGraphicsGroup"), QStringList({"2"}));
    EXPECT_EQ(TableRows("select GroupID, MemberID from tblGraphicsMember"), QStringList({"2,1"}));
    // The point still names group 1 after that group is gone, so code that reads points must cope
    // with a group number that has no row.
    EXPECT_EQ(TableRows("select GroupID from tblNormalDtlTS"), QStringList({"1"}));

    // The trigger makes deleting the group's own row fail, so any members removed in the same call
    // have to be restored.
    ASSERT_TRUE(ExecSQL("create trigger KeepGroups before delete on tblGraphicsGroup "
                        "begin select raise(abort, 'refused'); end"));
    const QStringList before = TimerTables();
    EXPECT_FALSE(TTimerStore::DeleteGroup(2));
    EXPECT_EQ(TimerTables(), before) << "its members come back with the refused group";
}

TEST_F(TimerStoreTest, LimitsAreRefusedBeforeAnythingIsWritten)
{
    // The expected message is the language text followed by the limit, the same limit of 100 for
    // modes, points, groups and members.
    const QString limit = GetLanguageText("TouchScreen", "00001") + " 100";
    const QString range = GetLanguageText("public", "99905");
    // Guards the test itself: with a missing language text the expected message would start with a
    // blank, and the comparisons below could pass with a message that says nothing.
    ASSERT_FALSE(limit.startsWith(' '));
    ASSERT_FALSE(range.isEmpty());

    ASSERT_TRUE(TTimerStore::AddModes(99));
    // 99 + 2 would be 101, so the whole request is refused and not cut down to one. The range in
    // the message tells how many still fit, here 1-1.
    ExpectRefused([] { return TTimerStore::AddModes(2); }, range + " 1-1", "two modes beside 99");
    ASSERT_TRUE(TTimerStore::AddModes(1));
    ExpectRefused([] { return TTimerStore::AddModes(1); }, limit, "the 101st mode");
    // A count of 0 is refused as well, and as mode 1 has no points yet the range offered is 1-100.
    ExpectRefused([] { return TTimerStore::AddPoints(1, 0); }, range + " 1-100", "no point");
    ASSERT_TRUE(TTimerStore::AddPoints(1, 100));
    ExpectRefused([] { return TTimerStore::AddPoints(1, 1); }, limit, "the 101st point");

    ASSERT_TRUE(TTimerStore::AddGroups(100));
    ExpectRefused([] { return TTimerStore::AddGroups(1); }, limit, "the 101st group");
    ASSERT_TRUE(TTimerStore::AddMembers(100, 100));
    ExpectRefused([] { return TTimerStore::AddMembers(100, 1); }, limit, "the 101st member");
    // Leaves groups 99 and 100 and renumbers the latter to 65535. With two rows the limit of 100
    // is far off, so the next refusal can come only from the number, as 65535 + 1 no longer fits.
    ASSERT_TRUE(ExecSQL("delete from tblGraphicsGroup where GroupID<99"));
    ASSERT_TRUE(ExecSQL("update tblGraphicsGroup set GroupID=65535 where GroupID=100"));
    ExpectRefused([] { return TTimerStore::AddGroups(1); }, GetLanguageText("TouchScreen", "00000") + " 65535",
                  "group number 65536");

    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(TTimerStore::AddRestDay());
    // The text holds a percent sign as a placeholder, which the expected message replaces with the
    // limit of 3.
    ExpectRefused([] { return TTimerStore::AddRestDay(); },
                  GetLanguageText("frmEditTouchScreen", "05545").replace('%', '3'), "a fourth rest day");
    // Without the placeholder in the language text the replacement above would do nothing, and the
    // number would be missing from the message unnoticed.
    EXPECT_TRUE(GetLanguageText("frmEditTouchScreen", "05545").contains('%'));

    // With an owner that does not exist, the add has to be refused, or rows would be left that
    // belong to no mode or group.
    const QString missing = GetLanguageText("TouchScreenModel", "00005");
    ExpectRefused([] { return TTimerStore::AddPoints(200, 1); }, missing, "points of a mode that does not exist");
    ExpectRefused([] { return TTimerStore::AddMembers(7, 1); }, missing, "members of a group that does not exist");
}

TEST_F(TimerStoreTest, PointsRemarksAndThePositionTakeOnlyWhatFitsTheirColumns)
{
    ASSERT_TRUE(TTimerStore::AddModes(1));
    ASSERT_TRUE(TTimerStore::AddPoints(1, 2));
    ASSERT_TRUE(TTimerStore::AddGroups(1));
    // The screen type is stored as hour 0 and minute 255, and the apostrophes are taken out of the
    // remark, so what is read back is shorter than what was entered.
    ASSERT_TRUE(TTimerStore::SavePoint({1, 1, {TPointTimeType::Type1, 0, 0}, 1, "Dusk 'lights'", 0}));
    // Twenty letters are the longest remark that passes. The refusals below start at 21.
    ASSERT_TRUE(TTimerStore::SavePoint({1, 2, {TPointTimeType::Fixed, 7, 5}, 1, QString(20, 'x'), 1}));
    EXPECT_EQ(
        TableRows("select HourPart, MinutePart, GroupID, Remark, Status from tblNormalDtlTS order by NormalDtlID"),
        QStringList({"0,255,1,Dusk lights,0", "7,5,1," + QString(20, 'x') + ",1"}));
    ASSERT_TRUE(TTimerStore::SaveModeRemark(1, "Office"));
    ASSERT_TRUE(TTimerStore::SaveGroupRemark(1, "Hall lamps"));

    const QString outOfRange = GetLanguageText("TouchScreenModel", "00006");
    // The refused saves aim at point 1, which exists, and each spoils a single value, so the
    // message can be put down to that value.
    ExpectRefused(
        [] {
            return TTimerStore::SavePoint({1, 1, {TPointTimeType::Fixed, 24, 0}, 1, "", 1});
        },
        outOfRange, "24:00");
    ExpectRefused(
        [] {
            // 70000 lies above 65535, the largest group number.
            return TTimerStore::SavePoint({1, 1, {TPointTimeType::Fixed, 1, 0}, 70000, "", 1});
        },
        outOfRange, "group 70000");
    ExpectRefused(
        [] {
            // The accepted points use status 0 and 1, and 2 is the first value past them.
            return TTimerStore::SavePoint({1, 1, {TPointTimeType::Fixed, 1, 0}, 1, "", 2});
        },
        outOfRange, "status 2");
    // Twenty-one letters are one too many. The Chinese remark has twelve characters and is refused
    // too, so the limit does not count characters: a Chinese character takes more room than a
    // letter. The same limit holds for points, modes and groups.
    for (const QString& remark : {QString(21, 'x'), QStringLiteral("办公室的十一个汉字备注啊")}) {
        const QStringList before = TimerTables();
        EXPECT_FALSE(TTimerStore::SavePoint({1, 1, {TPointTimeType::Fixed, 1, 0}, 1, remark, 1}));
        EXPECT_FALSE(TTimerStore::SaveModeRemark(1, remark));
        EXPECT_FALSE(TTimerStore::SaveGroupRemark(1, remark));
        EXPECT_EQ(TimerTables(), before) << remark.toStdString();
    }

    // A locale with a decimal comma is set around the save, because the zone must be stored as
    // -3.50 and not as -3,50.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The flags before latitude and longitude choose the sign column: false is stored as '+', true
    // as '-'. The longitude itself keeps its own minus as well, so the row holds '-' and -121 side
    // by side. The last pair is the zone, three and a half hours behind.
    ASSERT_TRUE(TTimerStore::SavePosition({false, 31, 14, true, -121, 28, {-3, 30}}));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(TableRows("select * from tblGraphicsTimeZone"), QStringList({"+,31,14,-,-121,28,-3.50,"}));
    ExpectRefused(
        [] {
            // The latitude ends at 90, so 91 is the first whole degree outside it.
            return TTimerStore::SavePosition({false, 91, 0, false, 0, 0, {0, 0}});
        },
        outOfRange, "latitude 91");
    ExpectRefused(
        [] {
            return TTimerStore::SavePosition({false, 0, 0, false, 0, 60, {0, 0}});
        },
        outOfRange, "60 minutes of longitude");
    ExpectRefused(
        [] {
            // The zone limit is the one the encoding has, where 13 is the largest hour accepted.
            return TTimerStore::SavePosition({false, 0, 0, false, 0, 0, {14, 0}});
        },
        outOfRange, "zone +14");

    // Without the position row the save finds nothing to update, succeeds and adds no row.
    ASSERT_TRUE(ExecSQL("delete from tblGraphicsTimeZone"));
    EXPECT_TRUE(TTimerStore::SavePosition({false, 1, 0, false, 1, 0, {1, 0}}));
    // The position row has to exist beforehand, so a true result does not by itself prove that
    // anything was stored.
    EXPECT_TRUE(TableRows("select * from tblGraphicsTimeZone").isEmpty());
}

} // namespace

} // namespace test_TimerStore
