// The timer's encodings: a point's time in HourPart and MinutePart, and the time zone as signed hours with two
// decimals, written with '.' whatever the locale.

#include "touchscreen/timer/zanTimerCodecs.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace test_TimerCodecs {

namespace {

// Checks that the timer's encodings survive a round trip and refuse values outside their range. A
// point's time goes through EncodePointTime into an hour and a minute part, and DecodePointTime
// turns the two back into a type and a time. Time zones go through a decimal text and back. The
// zone tests run under a locale with a decimal comma, set by their fixture, which must put the
// default back because it holds for the whole process.
TEST(PointTime, EveryFixedTimeOfTheDayReadsBackAsItself)
{
    for (int hour = 0; hour < 24; ++hour)
        for (int minute = 0; minute < 60; ++minute) {
            const TPointTime time{TPointTimeType::Fixed, hour, minute};
            const std::optional<TStoredPointTime> stored = EncodePointTime(time);
            ASSERT_TRUE(stored.has_value()) << hour << ":" << minute;
            EXPECT_EQ(DecodePointTime(stored->HourPart, stored->MinutePart), time) << hour << ":" << minute;
        }
    EXPECT_EQ(PointTimeText({TPointTimeType::Fixed, 7, 5}), "7:5");
    EXPECT_EQ(PointTimeText({TPointTimeType::Fixed, 23, 59}), "23:59");
}

TEST(PointTime, TheTwoScreenTypesAreKeptInTheMinuteAndShowNoTime)
{
    struct Case {
        TPointTimeType type;
        int minutePart;
    };
    // The minutes 254 and 255 lie outside 0 to 59, so they cannot be mistaken for a fixed time.
    // The 18:30 passed along must be dropped, which the hour part of 0 shows.
    for (const Case& c : {Case{TPointTimeType::Type0, 254}, Case{TPointTimeType::Type1, 255}}) {
        const std::optional<TStoredPointTime> stored = EncodePointTime({c.type, 18, 30});
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->HourPart, 0);
        EXPECT_EQ(stored->MinutePart, c.minutePart);
        // Whatever hour the row holds, the minute decides the type.
        const TPointTime read = DecodePointTime(9, c.minutePart);
        EXPECT_EQ(read.Type, c.type);
        EXPECT_EQ(PointTimeText(read), "N/A");
    }
}

TEST(PointTime, ATimeThatIsNoTimeOfDayIsNotEncoded)
{
    // One case for each way to fail: hour too large, minute too large, hour negative, and a type
    // value that is none of the three used here.
    for (const TPointTime& time : {TPointTime{TPointTimeType::Fixed, 24, 0}, TPointTime{TPointTimeType::Fixed, 12, 60},
                                   TPointTime{TPointTimeType::Fixed, -1, 0}, TPointTime{TPointTimeType(3), 1, 1}})
        EXPECT_FALSE(EncodePointTime(time).has_value()) << time.Hour << ":" << time.Minute;
}

class TimeZoneCodecTest : public ::testing::Test {
protected:
    // A locale whose decimal separator is ',' must not change the stored text.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // The default locale belongs to the process, so it is set back to the C locale for the tests
    // that follow.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(TimeZoneCodecTest, ZonesAreStoredWithTwoDecimalsAndReadBack)
{
    // The minutes are given without a sign and take the direction of the hour, so -3 and 30 means
    // three and a half hours behind.
    struct Case {
        int hour, minute;
        const char* stored;
        const char* hourText;
    };
    // Two decimals do not hold every minute exactly, so reading has to round: 20 / 60 is stored as
    // 0.33, and 0.33 * 60 = 19.8 must give 20. In the same way 59 minutes become 0.98 and come
    // back from 58.8. Cutting off the fraction would lose a minute.
    for (const Case& c : {Case{5, 30, "5.50", "+05"}, Case{-3, 30, "-3.50", "-03"}, Case{5, 20, "5.33", "+05"},
                          Case{13, 45, "13.75", "+13"}, Case{-12, 0, "-12.00", "-12"}, Case{0, 0, "0.00", "00"},
                          Case{0, 59, "0.98", "00"}}) {
        const std::optional<QString> stored = EncodeTimeZone({c.hour, c.minute});
        ASSERT_TRUE(stored.has_value()) << c.hour << ":" << c.minute;
        EXPECT_EQ(*stored, c.stored);
        const TZoneOffset read = DecodeTimeZone(*stored);
        EXPECT_EQ(read, (TZoneOffset{c.hour, c.minute})) << c.stored;
        // The hour text has a sign and two digits, except that zero is shown as "00" without a
        // sign.
        EXPECT_EQ(ZoneHourText(read.Hour), c.hourText);
    }
}

TEST_F(TimeZoneCodecTest, ZonesOutOfRangeAreRefusedAndTextsThatAreNoNumberReadAsZero)
{
    // The hours 14 and -13 lie just past 13 and -12, which the test above accepts. The other two
    // cases break the minute's range of 0 to 59.
    for (const TZoneOffset& zone : {TZoneOffset{14, 0}, TZoneOffset{-13, 0}, TZoneOffset{5, 60}, TZoneOffset{5, -1}})
        EXPECT_FALSE(EncodeTimeZone(zone).has_value()) << zone.Hour << ":" << zone.Minute;
    EXPECT_EQ(DecodeTimeZone("5,50"), TZoneOffset{}) << "the stored text always has '.'";
    EXPECT_EQ(DecodeTimeZone(""), TZoneOffset{});
    // A text without decimals is still a number and is read as whole hours.
    EXPECT_EQ(DecodeTimeZone("8"), (TZoneOffset{8, 0}));
}

} // namespace

} // namespace test_TimerCodecs
