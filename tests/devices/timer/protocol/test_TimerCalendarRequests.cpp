// The timer's clock, location and calendar requests on the fake clock: against the simulated timers in the same
// process (what goes on the bus, byte for byte, and what the reply unit files), and against a silent device.

#include "tests/devices/timer/protocol/TimerSimTestSupport.h"
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "foundation/text/zanError.h"

#include <functional>

namespace test_TimerCalendarRequests {

namespace {

using namespace timer_sim;

// Newer is a simulated timer that answers by itself and has DIndex 2 in the working tables.
// Scripted has DIndex 3 and sends just what a test schedules for it, so without a schedule it
// stays silent.
class TimerCalendarRequestsTest : public TTimerSimTest {};

QByteArray RemarkBytes(const char* text)
{
    // The 20-byte remark field as it goes on the bus, filled up with blanks.
    return QByteArray(text).leftJustified(20, ' ');
}

TEST_F(TimerCalendarRequestsTest, EachRequestSendsItsPayloadInItsOwnOrderAndEndsOnTheAnswer)
{
    // The order of the arguments is not always the order on the bus. ReadFeastTable takes channel
    // 4, position 7 and sends {7, 4}, while ReadOverDayTable takes channel 4, position 9 and sends
    // {4, 9}. Swapping either pair would address another valid entry without any error.
    const struct {
        const char* Name;
        std::function<bool()> Run;
        // For the day remarks the code follows the day kind: 0 sends 0xD032 with season and
        // channel, 1 sends 0xD036 with season, channel and day, 2 sends 0xD03C with holiday and
        // channel. An argument the kind does not need, such as day 9 of the working day, stays off
        // the bus.
        quint16 Op;
        // Location values are two's complement, the longitude degrees in 16 bits with the high
        // byte first: -33 is df, 151 is 0097 and -120 is ff88. In the date, 99 goes out as 63, and
        // the zeros at offsets 3 and 7 are the weekday bytes.
        QByteArray Payload;
    } cases[] = {
        {"date", [] { return ReadTimerDate(Sub, Newer, 0, true); }, 0xD000, {}},
        {"date written, weekday bytes 0", [] { return ModifyTimerDate(Sub, Newer, 99, 12, 31, 23, 59, 58); }, 0xD002,
         QByteArray::fromHex("630c1f00173b3a00")},
        {"location", [] { return ReadLatitudeAndLongitude(Sub, Newer); }, 0xD04E, {}},
        {"location south and east", [] { return ModifyTimerLatitudeLongitude(Sub, Newer, -33, -52, 151, 12, 10, 0); },
         0xD050, QByteArray::fromHex("dfcc00970c0a00")},
        {"location west, zone behind UTC",
         [] { return ModifyTimerLatitudeLongitude(Sub, Newer, -30, -15, -120, 0, -3, -30); }, 0xD050,
         QByteArray::fromHex("e2f1ff8800fde2")},
        {"sun times", [] { return ReadSunriseAndSundown(Sub, Newer, 26, 6, 21); }, 0xD066, BytesOf({26, 6, 21})},
        {"season: season, channel", [] { return ReadSeasonInfo(Sub, Newer, 2, 5, 0); }, 0xD03E, BytesOf({2, 5})},
        {"season not used: four zero dates", [] { return ModifySeason(Sub, Newer, 1, 3, 0, 0, 0, 0); }, 0xD022,
         BytesOf({1, 3, 0, 0, 0, 0})},
        {"rest day", [] { return ReadRestDaySetup(Sub, Newer, 3, 2, 1, 0); }, 0xD024, BytesOf({3, 2, 1})},
        {"rest day written: none", [] { return ModifyTimerRestDay(Sub, Newer, 3, 2, 1, 255); }, 0xD026,
         BytesOf({3, 2, 1, 255})},
        {"holiday entry: position, channel", [] { return ReadFeastTable(Sub, Newer, 4, 7, 0); }, 0xD028,
         BytesOf({7, 4})},
        {"holiday entry written", [] { return ModifyTimerFeast(Sub, Newer, 7, 4, 12, 25, 3); }, 0xD02A,
         BytesOf({7, 4, 12, 25, 3})},
        {"over-day entry: channel, position", [] { return ReadOverDayTable(Sub, Newer, 4, 9, 0); }, 0xD068,
         BytesOf({4, 9})},
        {"over-day entry written", [] { return ModifyTimerOverDay(Sub, Newer, 4, 9, 12, 31, 23, 30); }, 0xD06A,
         BytesOf({4, 9, 12, 31, 23, 30})},
        {"channel enable", [] { return ReadChannelEnable(Sub, Newer, 6, 0); }, 0xD02C, BytesOf({6})},
        {"channel remark", [] { return ReadChannelRemark(Sub, Newer, 6, TimerChannelRemarkContext); }, 0xD054,
         BytesOf({6})},
        {"channel remark written", [] { return ModifyTimerChannelRemark(Sub, Newer, 6, QStringLiteral("Porch")); },
         0xD052, BytesOf({6}) + RemarkBytes("Porch")},
        {"working-day remark", [] { return ReadWorkingDayRemark(Sub, Newer, 1, 2, 0); }, 0xD030, BytesOf({1, 2})},
        {"rest-day remark: season, channel, index", [] { return ReadRestDayRemark(Sub, Newer, 1, 2, 0, 0); }, 0xD034,
         BytesOf({2, 1, 0})},
        {"holiday remark: index, channel", [] { return ReadFeastRemark(Sub, Newer, 5, 2, 0); }, 0xD03A,
         BytesOf({5, 2})},
        {"working-day remark written (22 bytes)",
         [] { return ModifyTimerDayRemark(Sub, Newer, 2, 1, 0, 9, QStringLiteral("Office")); }, 0xD032,
         BytesOf({1, 2}) + RemarkBytes("Office")},
        {"rest-day remark written (23 bytes)",
         [] { return ModifyTimerDayRemark(Sub, Newer, 2, 1, 1, 2, QStringLiteral("Sunday")); }, 0xD036,
         BytesOf({1, 2, 2}) + RemarkBytes("Sunday")},
        {"holiday remark written (22 bytes)",
         [] { return ModifyTimerDayRemark(Sub, Newer, 2, 1, 2, 5, QStringLiteral("May Day")); }, 0xD03C,
         BytesOf({5, 2}) + RemarkBytes("May Day")},
        {"run status", [] { return ReadTimerCurChannelRunStatus(Sub, Newer, 4, 0); }, 0xD064, BytesOf({4})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs a fresh start, since the frame count and the clock are checked per case.
        Restart();
        // True for the writes as well, because the simulated timer accepts and confirms them here.
        EXPECT_TRUE(c.Run());
        // An assertion, as the following checks read the last frame sent and need one to be there.
        ASSERT_EQ(loop.Frames.size(), 1u) << "answered at the first try";
        EXPECT_EQ(LastSent().View.OperationCode(), c.Op);
        // Compared as spaced hex text, so a mismatch prints readable bytes.
        EXPECT_EQ(LastSent().Payload.toHex(' '), c.Payload.toHex(' '));
        // Ending before the reply timeout shows that the answer ended the wait, not the clock.
        EXPECT_LT(clock.now, ReplyTimeoutMs);
        EXPECT_EQ(LastReplyCommand, -1) << "the reply state is reset after the reply";
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

TEST_F(TimerCalendarRequestsTest, RemarksTakeTwentyBytesWithoutSplittingACharacter)
{
    // These characters take two bytes each in the encoding on the bus, so ten of them fill the
    // field exactly.
    const QString tenChinese = QStringLiteral("一二三四五六七八九十");
    const struct {
        const char* Name;
        QString Remark;
        // With a letter in front, nine characters end at byte 19. The tenth would need two bytes,
        // so it is left out whole and a blank (20) fills the last byte. When the ten characters
        // come first, the letter behind them is the 21st byte and is dropped.
        QByteArray Field;
    } cases[] = {
        {"25 letters: the first 20", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), "ABCDEFGHIJKLMNOPQRST"},
        {"ten Chinese characters fill it", tenChinese + 'a', QByteArray::fromHex("d2bbb6fec8fdcbc4cee5c1f9c6dfb0cbbec5caae")},
        {"a letter first: nine fit", 'a' + tenChinese, QByteArray::fromHex("61d2bbb6fec8fdcbc4cee5c1f9c6dfb0cbbec520")},
        {"empty: 20 blanks", QString(), RemarkBytes("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        ASSERT_TRUE(ModifyTimerChannelRemark(Sub, Newer, 1, c.Remark));
        // The first payload byte is the channel; the remark starts after it.
        EXPECT_EQ(LastSent().Payload.mid(1).toHex(' '), c.Field.toHex(' '));
        // One channel byte and 20 remark bytes, whatever the length of the text.
        EXPECT_EQ(LastSent().Payload.size(), 21);
    }
}

TEST_F(TimerCalendarRequestsTest, AnUnknownDayKindSendsNothing)
{
    // Day kinds are 0, 1 and 2. Kind 3 has no operation code to send, so the call fails with a
    // message before anything reaches the bus.
    EXPECT_FALSE(ModifyTimerDayRemark(Sub, Newer, 0, 0, 3, 0, QStringLiteral("Office")));
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmTimer", "05960")});
}

TEST_F(TimerCalendarRequestsTest, EveryWriteATimerRefusesEndsAtOnceWithTheRefusalText)
{
    const struct {
        const char* Name;
        std::function<bool()> Write;
    } cases[] = {
        {"date", [] { return ModifyTimerDate(Sub, Newer, 26, 1, 2, 3, 4, 5); }},
        {"location", [] { return ModifyTimerLatitudeLongitude(Sub, Newer, 1, 2, 3, 4, 5, 6); }},
        {"season", [] { return ModifySeason(Sub, Newer, 0, 0, 2, 1, 3, 1); }},
        {"rest day", [] { return ModifyTimerRestDay(Sub, Newer, 0, 0, 0, 3); }},
        {"holiday entry", [] { return ModifyTimerFeast(Sub, Newer, 1, 0, 5, 1, 2); }},
        {"over-day entry", [] { return ModifyTimerOverDay(Sub, Newer, 0, 2, 5, 1, 0, 0); }},
        {"channel remark", [] { return ModifyTimerChannelRemark(Sub, Newer, 0, QStringLiteral("Porch")); }},
        {"working-day remark", [] { return ModifyTimerDayRemark(Sub, Newer, 0, 0, 0, 0, QStringLiteral("A")); }},
        {"rest-day remark", [] { return ModifyTimerDayRemark(Sub, Newer, 0, 0, 1, 0, QStringLiteral("A")); }},
        {"holiday remark", [] { return ModifyTimerDayRemark(Sub, Newer, 0, 0, 2, 0, QStringLiteral("A")); }},
    };
    // Set once ahead of the loop and expected to hold for every case, so Restart must not clear
    // it.
    Timer(Newer).RefuseWrites = true;
    const auto memory = Timer(Newer).Memory;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The frames and messages of the case before have to be gone, or the counts of one below
        // would fail from the second case on.
        Restart();
        EXPECT_FALSE(c.Write());
        // A refusal is an answer: it makes the write fail but ends the wait, unlike silence, which
        // leads to further tries.
        EXPECT_EQ(loop.Frames.size(), 1u) << "no further try";
        // All these writes share one refusal text, whereas for a silent device the texts differ
        // between requests.
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    }
    // Checked after all cases, so it covers every refused write at once.
    EXPECT_EQ(Timer(Newer).Memory, memory);
}

// The holiday and over-day waits end on the asked entry only: the answer for another position of the same
// channel (or the same position of another channel) answers nothing asked, is dropped and keeps the request
// waiting.
TEST_F(TimerCalendarRequestsTest, ATableEntryWaitEndsOnlyOnTheAskedPositionAndChannel)
{
    // A holiday entry is answered as month, day, a third value, position, channel, and an over-day
    // entry as channel, position, month, day, hour, minute. The written holiday entry is confirmed
    // by position and channel alone.
    const struct {
        const char* Name;
        std::function<bool()> Run;
        quint16 Reply;
        QByteArray Other;      // another entry's answer, at 10 ms
        // Matches the asked position, so a comparison of the position without the channel would
        // wrongly accept it.
        QByteArray Elsewhere;  // the same position of another channel, at 20 ms
        QByteArray Asked;      // at 40 ms
    } cases[] = {
        {"holiday entry 3 of channel 0", [] { return ReadFeastTable(Sub, Scripted, 0, 3, 0); }, 0xD029,
         BytesOf({2, 1, 0, 5, 0}), BytesOf({2, 2, 0, 3, 1}), BytesOf({5, 1, 1, 3, 0})},
        {"over-day entry 3 of channel 0", [] { return ReadOverDayTable(Sub, Scripted, 0, 3, 0); }, 0xD069,
         BytesOf({0, 5, 2, 1, 0, 0}), BytesOf({1, 3, 2, 2, 0, 0}), BytesOf({0, 3, 5, 1, 0, 0})},
        {"holiday entry 3 of channel 0 written", [] { return ModifyTimerFeast(Sub, Scripted, 3, 0, 5, 1, 1); },
         0xD02B, BytesOf({5, 0}), BytesOf({3, 1}), BytesOf({3, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        ScriptedAnswerAt(10, c.Reply, c.Other);
        ScriptedAnswerAt(20, c.Reply, c.Elsewhere);
        ScriptedAnswerAt(40, c.Reply, c.Asked);
        // Lies after both foreign answers and before the asked one, so a request still pending
        // here has ignored both.
        clock.At(35, [] { EXPECT_TRUE(IsRequestPending()) << "still waiting"; });
        EXPECT_TRUE(c.Run());
        EXPECT_GE(clock.now, 40) << "ended on the asked entry";
        // The asked answer comes at 40; ending before 50 shows that the wait stops on it and does
        // not run on to the timeout.
        EXPECT_LT(clock.now, 50);
        EXPECT_EQ(loop.Frames.size(), 1u);
    }
    // Only channel 0, position 3 with 5.1 may be there. A foreign answer that was taken would add
    // 0/5=2.1 or 1/3=2.2. The inner select fixes the order in which group_concat would join
    // several rows.
    EXPECT_EQ(Field(QStringLiteral("select group_concat(ChannelIndex||'/'||PositionIndex||'='||QtyMonth||'.'||QtyDay, ' ') "
                                   "from (select * from tmpFeastTable where DIndex=3 order by ChannelIndex, PositionIndex)")),
              "0/3=5.1");
    // Read after the loop, so the entry filed by the second case has to survive the Restart of the
    // third.
    EXPECT_EQ(Field(QStringLiteral("select group_concat(ChannelIndex||'/'||PositionIndex) from tmpOverDayTable where "
                                   "DIndex=3")),
              "0/3");
}

TEST_F(TimerCalendarRequestsTest, TheSeasonsDatesAreFiledOnlyForTheChannelPagesContext)
{
    // With context 0 the answer still ends the wait and sets TimerReplySeason, but no row is
    // written. A caller that needs the dates in the table has to pass TimerSeasonContext.
    EXPECT_TRUE(ReadSeasonInfo(Sub, Newer, 1, 0, 0));
    EXPECT_EQ(Field(QStringLiteral("select count(*) from tmpSeason")), "0") << "answered, not filed";
    EXPECT_EQ(TimerReplySeason, 1);
    EXPECT_TRUE(ReadSeasonInfo(Sub, Newer, 1, 0, TimerSeasonContext));
    // The flag is part of the condition, so a row without freshly read dates would not be found.
    EXPECT_EQ(Field(QStringLiteral("select MonthFrm||'/'||DayFrm||'-'||MonthTo||'/'||DayTo from tmpSeason where "
                                   "DIndex=2 and ChannelIndex=0 and SeasonIndex=1 and IsHadUpdatedDate=1")),
              "4/1-6/30");

    // An answer for another season keeps the request waiting to the end.
    Restart();
    // The answer names season 0 while season 2 is asked, so it does not end the wait.
    ScriptedAnswerAt(10, 0xD03F, BytesOf({1, 1, 3, 31, 0, 0}));
    EXPECT_FALSE(ReadSeasonInfo(Sub, Scripted, 2, 0, TimerSeasonContext));
    // Four tries went out, the same number as for a device that sends nothing at all.
    EXPECT_EQ(loop.Frames.size(), 4u);
}

TEST_F(TimerCalendarRequestsTest, TheRunStatusIsFiledUnderTheAskedChannel)
{
    // Stored as day type 1, season 2, holiday 3 and weekday 6, which the check reads back in that
    // order as 1236 behind channel 5.
    Timer(Newer).Memory[SimTimerKey(SimTimerRunStatus, {5})] = BytesOf({1, 2, 3, 6});
    // Set to another channel first, so the 5 found in the table cannot be a leftover in this
    // global.
    TimerRunStatusChannel = 0;
    EXPECT_TRUE(ReadTimerCurChannelRunStatus(Sub, Newer, 5, 0));
    EXPECT_EQ(Field(QStringLiteral("select ChannelIndex||':'||DayType||SeasonIndex||FeastID||WeekID from "
                                   "tmpCurChannelRuningStatus where DIndex=2")),
              "5:1236");
}

TEST_F(TimerCalendarRequestsTest, TheDateReadWithoutRetrySaysWhetherTheDateCame)
{
    // An old date is left in place to show that a failed read empties the text. Otherwise a caller
    // could take the old date for the new one.
    TimerDateText = QStringLiteral("2020-1-1");
    // The last argument switches off the repeats. The single try then fails without a message, so
    // the caller has to act on the returned false.
    EXPECT_FALSE(ReadTimerDate(Sub, Scripted, TimerDateContext, false));
    EXPECT_EQ(loop.Frames.size(), 1u) << "one try";
    EXPECT_TRUE(TimerDateText.isEmpty()) << "no stale date";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    Restart();
    EXPECT_TRUE(ReadTimerDate(Sub, Newer, 0, false));
    // The year byte 26 becomes 2026.
    EXPECT_EQ(TimerDateText, "2026-12-12");
}

// A silent device: every try goes out, 2000 ms apart, then the request's own text.
class TimerCalendarSilentTest : public family_requests::FamilyRequestsTest {};

TEST_F(TimerCalendarSilentTest, EachRequestTriesFourTimesThenShowsItsOwnText)
{
    using family_requests::Dev;
    using family_requests::Sub;
    // Most reads end with this text, and so do several writes, such as the holiday entry and the
    // day remark.
    const QString timeOut = Text("public", "99915");
    const QString notConfirmed = Text("public", "99903");
    // Each case gives a name, the call, the operation code and the text expected after the last
    // try. The date read without retry expects no text and, through the extra 1, a single try.
    ExpectSilentDeviceCases({
        {"date", [] { return ReadTimerDate(Sub, Dev, 0, true); }, 0xD000, timeOut},
        {"date without retry", [] { return ReadTimerDate(Sub, Dev, 0, false); }, 0xD000, {}, 1},
        {"date written", [] { return ModifyTimerDate(Sub, Dev, 26, 1, 1, 0, 0, 0); }, 0xD002, notConfirmed},
        {"location", [] { return ReadLatitudeAndLongitude(Sub, Dev); }, 0xD04E, timeOut},
        {"location written", [] { return ModifyTimerLatitudeLongitude(Sub, Dev, 0, 0, 0, 0, 0, 0); }, 0xD050,
         notConfirmed},
        {"sun times", [] { return ReadSunriseAndSundown(Sub, Dev, 26, 1, 1); }, 0xD066, MainText("01001")},
        {"season", [] { return ReadSeasonInfo(Sub, Dev, 0, 0, 0); }, 0xD03E, timeOut},
        {"season written", [] { return ModifySeason(Sub, Dev, 0, 0, 1, 1, 3, 31); }, 0xD022, MainText("00967")},
        {"rest day", [] { return ReadRestDaySetup(Sub, Dev, 0, 0, 0, 0); }, 0xD024, timeOut},
        {"rest day written", [] { return ModifyTimerRestDay(Sub, Dev, 0, 0, 0, 1); }, 0xD026, timeOut},
        {"holiday entry", [] { return ReadFeastTable(Sub, Dev, 0, 0, 0); }, 0xD028, timeOut},
        {"holiday entry written", [] { return ModifyTimerFeast(Sub, Dev, 0, 0, 1, 1, 0); }, 0xD02A, timeOut},
        {"over-day entry", [] { return ReadOverDayTable(Sub, Dev, 0, 1, 0); }, 0xD068, timeOut},
        {"over-day entry written", [] { return ModifyTimerOverDay(Sub, Dev, 0, 1, 1, 1, 0, 0); }, 0xD06A,
         notConfirmed},
        {"channel enable", [] { return ReadChannelEnable(Sub, Dev, 0, 0); }, 0xD02C, timeOut},
        {"channel remark", [] { return ReadChannelRemark(Sub, Dev, 0, 224); }, 0xD054, timeOut},
        {"channel remark written", [] { return ModifyTimerChannelRemark(Sub, Dev, 0, QStringLiteral("A")); }, 0xD052,
         notConfirmed},
        {"working-day remark", [] { return ReadWorkingDayRemark(Sub, Dev, 0, 0, 226); }, 0xD030, timeOut},
        {"rest-day remark", [] { return ReadRestDayRemark(Sub, Dev, 0, 0, 0, 226); }, 0xD034, timeOut},
        {"holiday remark", [] { return ReadFeastRemark(Sub, Dev, 0, 0, 226); }, 0xD03A, timeOut},
        {"day remark written", [] { return ModifyTimerDayRemark(Sub, Dev, 0, 0, 1, 0, QStringLiteral("A")); }, 0xD036,
         timeOut},
        {"run status", [] { return ReadTimerCurChannelRunStatus(Sub, Dev, 0, 0); }, 0xD064, timeOut},
    });
}

TEST_F(TimerCalendarSilentTest, AnErrorIsShownWithTheRequestsName)
{
    using family_requests::Dev;
    using family_requests::Sub;
    // The expected message is the error's own text followed by the request's name in brackets, and
    // the call returns false. The names keep the TfrmMain prefix, so renaming a request means
    // changing them here too.
    ExpectErrorCases({
        {"season", [] { return ReadSeasonInfo(Sub, Dev, 0, 0, 0); }, false, "lost(TfrmMain.ReadSeasonInfo)"},
        {"holiday entry written", [] { return ModifyTimerFeast(Sub, Dev, 0, 0, 1, 1, 0); }, false,
         "lost(TfrmMain.ModifyTimerFeast)"},
        {"day remark written", [] { return ModifyTimerDayRemark(Sub, Dev, 0, 0, 2, 0, QString()); }, false,
         "lost(TfrmMain.ModifyTimerDayRemark)"},
    });
}

} // namespace

} // namespace test_TimerCalendarRequests
