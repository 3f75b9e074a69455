// The timer file byte for byte: position and time zone, groups with members (panel control written as kind 8,
// run times in 16 bits), day modes with the time types and h.m times, and the holiday, rest-day and working-day
// lines; then an empty project's file and a failing read.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/protocol/ScreenFileTestSupport.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/files/zanTimerFile.h"

#include <QLocale>

namespace test_TimerFile {

namespace {

// Fills the timer's tables with SQL and compares the bytes TimerFile::Content makes from them with
// a stored golden file. Each test runs once per language number, under a default locale with a
// decimal comma, and both runs must match the same bytes. The set-up also clears the time-zone
// table, so a test either inserts its own position or checks the output without one. The tear-down
// puts the locale back before the base class cleans up.
class TimerFileTest : public TZanTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(quint8(GetParam()));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The store's tests find a position row in a fresh project. It has to go, or the golden
        // test would have two rows.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tblGraphicsTimeZone")));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        TZanTest::TearDown();
    }
    static void Exec(const char* sql, const TSqlParams& params = {})
    {
        // A failed ASSERT in a helper leaves only the helper, so the test runs on after a failed
        // statement but is still marked as failed.
        ASSERT_TRUE(ExecSQL(QLatin1String(sql), params)) << sql;
    }
};

TEST_P(TimerFileTest, TheFileMatchesTheGoldenFileByteForByte)
{
    // The longitude minute is stored with a leading blank, so the golden bytes also fix how such a
    // text is written.
    Exec("insert into tblGraphicsTimeZone(LatitudeSign,Latitude,LatitudeMinute,LongitudeSign,Longitude,"
         "LongitudeMinute,TimeZone,TimeZoneNote) values('+',23,8,'-',113,' 16','8.00',?)",
         {QStringLiteral("北京")});
    // Groups, and the members below, are inserted out of number order, so the comparison also
    // fixes the order in which they are written.
    Exec("insert into tblGraphicsGroup(GroupID,Remark) values(2,'Night'),(1,?)", {QStringLiteral("早上")});
    // The last two values are the run time in minutes and seconds. Member 1 of group 1 has 1:05,
    // or 65 seconds. Group 2 has 1092 * 60 + 17 = 65537 seconds, two more than 16 bits can hold.
    Exec("insert into tblGraphicsMember(GroupID,MemberID,SubNetID,DeviceID,KindID,FirstParameter,SecondParameter,"
         "RunTimeMinute,RunTimeSecond) values(1,2,1,9,14,2,1,0,0),(1,1,1,2,4,3,100,1,5),(2,1,1,3,2,5,1,1092,17)");
    Exec("insert into tblNormalInfoTS(NormalID,Remark) values(1,'Workday'),(2,'')");
    // The minutes 254 and 255 mark the two screen types, and the other two points are fixed times,
    // 7:05 and 23:00.
    Exec("insert into tblNormalDtlTS(NormalID,NormalDtlID,HourPart,MinutePart,GroupID,Remark,Status) values"
         "(1,1,7,5,1,?,1),(1,2,0,254,2,'Sunset',0),(1,3,0,255,2,'Sunrise',1),(2,1,23,0,1,'',1)",
         {QStringLiteral("起床")});
    Exec("insert into tblFeastDayTS(DateID,MonthID,DayID,NormalID) values(1,5,1,2),(2,1,1,2),(3,10,1,1)");
    Exec("insert into tblRestDayTS(ID,WeekID,NormalID) values(1,7,2),(2,6,2)");
    Exec("insert into tblWorkingDayTS(WorkingDayID,NormalID) values(1,1),(2,1)");

    // An empty optional means a failed read, so it is ruled out before the bytes are used.
    const std::optional<QByteArray> made = TimerFile::Content();
    ASSERT_TRUE(made.has_value());
    const QByteArray golden = GoldenFile("TIMER");
    EXPECT_EQ(*made, golden);
    // On a mismatch the bytes made are saved in the working directory, where they can be compared
    // with the golden file by a tool. A failure to write them does not matter to the result.
    if (*made != golden) {
        QFile out(QStringLiteral("made-TIMER"));
        if (out.open(QIODevice::WriteOnly))
            out.write(*made);
    }
}

TEST_P(TimerFileTest, AnEmptyProjectGivesTheTagsOnlyAndAFailingReadGivesNothing)
{
    // No rows is a valid state and still gives both pairs of tags, unlike the failed read below.
    EXPECT_EQ(TimerFile::Content(),
              QByteArray("<earthlink>\r\n</earthlink>\r\n<date>\r\n</date>\r\n"));
    // Dropping the table makes reading the points fail. The mode inserted next gives the points an
    // owner to be read for, and the result must be no content at all rather than a shortened file.
    Exec("drop table tblNormalDtlTS");
    Exec("insert into tblNormalInfoTS(NormalID,Remark) values(1,'Workday')");
    EXPECT_EQ(TimerFile::Content(), std::nullopt);
}

// The two values arrive through GetParam as the language number that the set-up opens.
INSTANTIATE_TEST_SUITE_P(BothLanguages, TimerFileTest, ::testing::Values(0, 1));

} // namespace

} // namespace test_TimerFile
