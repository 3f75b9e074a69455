// The timer's day-mode and group requests on the fake clock: against the simulated 101 and 104 in the same
// process (what goes on the bus, byte for byte, and what the reply unit files), against scripted answers, and
// against a silent device.

#include "tests/devices/timer/protocol/TimerSimTestSupport.h"
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "devices/timer/protocol/zanTimerMemberRecord.h"
#include "devices/timer/protocol/zanTimerState.h"

#include <functional>

namespace test_TimerModeGroupRequests {

namespace {

using namespace timer_sim;

// Adds two helpers to the simulator fixture: one picks a request's payloads out of the recorded
// bus traffic, the other fills a simulated timer's memory with group members before a read.
class TimerModeGroupRequestsTest : public TTimerSimTest {
protected:
    // The payloads of one request code the simulated bus saw, as hex.
    std::vector<QByteArray> Sent(quint16 op) const
    {
        std::vector<QByteArray> payloads;
        for (const QByteArray& frame : loop.Frames)
            if (TSent(frame).View.OperationCode() == op)
                payloads.push_back(TSent(frame).Payload.toHex(' '));
        return payloads;
    }
    // Writes count member records straight into the simulated timer's memory, bypassing the bus,
    // so the frames recorded later belong to the read under test alone.
    void GiveMembers(quint8 deviceID, quint16 group, int count)
    {
        // The key is the group number's high byte, its low byte and the member index from 0. The
        // index is also the record's third byte, so the records differ from one another. It is
        // cast to a byte, so count must stay at 256 or below.
        for (int i = 0; i < count; ++i)
            Timer(deviceID).Memory[SimTimerKey(SimTimerGroupMember, {quint8(group >> 8), quint8(group), quint8(i)})] =
                BytesOf({1, 1, quint8(i), 1, 100, 0, 0});
    }
};

// Turns a literal into the spaced form that toHex(' ') gives. fromHex skips characters that are
// not hex digits, so the blanks some literals contain do not affect the comparison.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex).toHex(' ');
}

// A dimmer channel of kind 2 (universal switch), first parameter 10, run time 3:20.
const TTargetBytes SwitchMember{.Kind = 2, .SubNetID = 1, .DeviceID = 50, .First = 10, .Second = 100, .Third = 3,
                                .Fourth = 20};

// Runs the requests one after another against the two simulated timers and compares each payload
// byte for byte. The rows share the timers' memory: group 0x0102 is added, then renumbered to
// 0x0203, then deleted, so keep these rows in that order.
TEST_F(TimerModeGroupRequestsTest, EachRequestSendsItsPayloadInItsOwnOrderAndEndsOnTheAnswer)
{
    // The argument values are chosen so that swapped fields show up in the payload. On the older
    // layout a holiday (season 4) sends its day 3 in the third byte and 0 in the fourth, while
    // season 2 with day 5 sends 02 and 05 there.
    const struct {
        const char* Name;
        std::function<bool()> Run;
        quint16 Op;
        const char* Payload;
    } cases[] = {
        {"mode remark", [] { return ReadDayModeRemark(Sub, Newer, 0, 1, 2, 0, 3, TimerModeRemarkContext); }, 0xD040,
         "0001020003"},
        {"mode remark written: channel first in the arguments, day type first on the bus",
         [] { return ModifyDayModeRemark(Sub, Newer, 1, 0, 2, 0, 3, QStringLiteral("Noon")); }, 0xD042,
         "00010200034e6f6f6e20202020202020202020202020202020"},
        {"content, newer layout: a holiday by day type 2",
         [] { return ReadDayModeContent(Sub, Newer, 2, 1, 2, 5, 3, 0, TimerContentContextB); }, 0xD044, "020105000300"},
        // Day 3: the answer, which names it where a season goes, still lies in the working tables.
        {"content, older layout: a holiday by season 4",
         [] { return ReadDayModeContentOld(Sub, Older, 0, 1, 4, 3, 3, 0, TimerContentContextA); }, 0xD044,
         "000103000300"},
        {"content, older layout, season 2",
         [] { return ReadDayModeContentOld(Sub, Older, 0, 1, 2, 5, 3, 0, TimerContentContextA); }, 0xD044,
         "000102050300"},
        {"mode enables: the channel first", [] { return ReadTimerAllModeEnable(Sub, Newer, 1, 2, 0, 1, 0, true); },
         0xD06C, "02010001"},
        {"group added", [] { return AddNewTimerGroup(Sub, Newer, 0x0102, true); }, 0xD006, "0102"},
        {"member appended: the fixed tail", [] { return AddNewGroupMember(Sub, Newer, 1, true); }, 0xD008,
         "000100000100"},
        {"group renumbered", [] { return ModifyTimerGroupName(Sub, Newer, 0x0102, 0x0203); }, 0xD018, "01020203"},
        {"group deleted", [] { return DeleteTimerGroupName(Sub, Newer, 0x0203); }, 0xF71E, "0203"},
        {"group remark", [] { return ReadGroupRemark(Sub, Newer, 1); }, 0xD082, "0001"},
        {"one member", [] { return ReadGroupMemberNew(Sub, Newer, 1, 1); }, 0xD086, "000101"},
        {"member deleted on a 101: seven bytes, kind x 64 + first parameter",
         [] { return DeleteGroupMember(Sub, Older, 1, 0, SwitchMember, 101, true); }, 0xD01C, "00010001328a64"},
        {"member deleted on a 104: ten bytes with the run time",
         [] { return DeleteGroupMember(Sub, Newer, 1, 1, SwitchMember, 104, true); }, 0xD01C,
         "00010101320a6400c802"},
    };
    // The two member deletes show both record forms. On the 101, kind 2 and parameter 10 become 2
    // x 64 + 10 = 138 = 0x8a. On the 104 the parameter stays 0x0a, and the run time 3:20 goes out
    // as 200 seconds, 00c8, with the kind last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The frame count below holds per row, so the bus record has to start empty for each one.
        Restart();
        EXPECT_TRUE(c.Run());
        ASSERT_EQ(loop.Frames.size(), 1u) << "answered at the first try";
        EXPECT_EQ(LastSent().View.OperationCode(), c.Op);
        EXPECT_EQ(LastSent().Payload.toHex(' '), Hex(c.Payload));
        // -1 is the idle value. Several rows wait for the same reply code, so a code left over
        // from one row would blur what ended the next.
        EXPECT_EQ(LastReplyCommand, -1) << "the reply state is reset after the reply";
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

// One codec packs a member for the writes, the delete and the replies.
TEST_F(TimerModeGroupRequestsTest, AMemberIsPackedOnA101AndCarriesItsRunTimeElsewhere)
{
    // Group 0x012C is 300, which needs both group bytes. The new member leaves out First, which
    // therefore goes out as 0.
    const TTimerMemberChange change{.Group = 0x012C, .MemberIndex = 4, .Old = SwitchMember,
                                    .New = {.Kind = 3, .SubNetID = 2, .DeviceID = 9, .Second = 7}};
    // Packed form: group 01 2c, member 04, the old target 01 32 8a 64, the new target 02 09 c0 07,
    // then five zero bytes, 16 in all. The new kind byte is 3 x 64 + 0 = 0xc0; no run time is
    // carried.
    EXPECT_EQ(TimerGroupMemberRecord(change).toHex(' '), Hex("012c0401328a6402 09c00700000000 00"));
    // Unpacked form: after the same three bytes come two targets of seven bytes, 17 in all. The
    // old one ends in 00 c8 02, which is 200 seconds and kind 2; the new one ends in 00 00 03.
    EXPECT_EQ(TimerGroupMemberRecordNewVersion(change).toHex(' '), Hex("012c0401320a6400c802 020900070000 03"));

    // The offset 1 skips the leading 9. 0x8A is 138, which splits into kind 138 / 64 = 2 and first
    // parameter 138 - 128 = 10. A packed record has no run time, so that reads as 0.
    const TTimerMemberFields packed = TimerMemberFrom(BytesOf({9, 1, 50, 0x8A, 100}), 1, true);
    EXPECT_EQ(std::tuple(packed.Kind, packed.SubNetID, packed.DeviceID, packed.Parameter1, packed.Parameter2,
                         packed.RunSeconds),
              std::tuple(2, 1, 50, 10, 100, 0));
    // 0xCA is 202, so kind 3 with a remainder of 10. Both that 10 and the second parameter 100 are
    // dropped because the kind is 3.
    const TTimerMemberFields invalid = TimerMemberFrom(BytesOf({1, 50, 0xCA, 100}), 0, true);
    EXPECT_EQ(std::tuple(invalid.Kind, invalid.Parameter1, invalid.Parameter2), std::tuple(3, 0, 0))
        << "kind 3 has no parameters";
    // In the unpacked form the kind is the seventh byte, after the two run-time bytes. 0xFF 0xFF
    // must come out as 65535, which a narrower or signed field would lose.
    const TTimerMemberFields full = TimerMemberFrom(BytesOf({1, 50, 10, 100, 0xFF, 0xFF, 2}), 0, false);
    EXPECT_EQ(std::tuple(full.Kind, full.Parameter1, full.RunSeconds), std::tuple(2, 10, 65535))
        << "the run time keeps its 16 bits";
}

// Chunks of 15 on a 101 and 8 elsewhere, as many as the count needs: more than two on a full group.
TEST_F(TimerModeGroupRequestsTest, AGroupsMembersAreReadInChunksUntilTheCountIsRead)
{
    // Chunks hold the requests expected, in order. A 104 with 26 members needs starts 0, 8, 16
    // (0x10) and 24 (0x18) with counts 8, 8, 8 and 2; the 101 splits 20 into 15 and 5.
    const struct {
        const char* Name;
        quint8 DeviceID;
        quint16 Type;
        int Members;
        std::vector<QByteArray> Chunks;   // group, first, count
    } cases[] = {
        {"101 with 20 members", Older, 101, 20, {Hex("0002000f"), Hex("00020f05")}},
        {"104 with 20 members", Newer, 104, 20, {Hex("00020008"), Hex("00020808"), Hex("00021004")}},
        {"104 with 26 members", Newer, 104, 26,
         {Hex("00020008"), Hex("00020808"), Hex("00021008"), Hex("00021802")}},
        {"a group without members: the count alone", Newer, 104, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        // The count query at the end of the loop filters by group but not by device, so rows left
        // by the previous case would be counted as well.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpGroupMember")));
        // Iterates over a copy of the map, because erasing from the map being walked would
        // invalidate the loop's iterator.
        for (const auto& [key, item] : std::map(Timer(c.DeviceID).Memory))
            if (key.startsWith(SimTimerGroupMember))
                Timer(c.DeviceID).Memory.erase(key);
        GiveMembers(c.DeviceID, 2, c.Members);
        EXPECT_TRUE(ReadTimerGroupMembers(Sub, c.DeviceID, 2, c.Type));
        // The member count is asked for once, before the chunks. With an empty group it is the
        // whole exchange.
        EXPECT_EQ(Sent(0xD012).size(), 1u);
        // Compares the full list, so a repeated chunk, a chunk too many or a wrong order fails
        // here.
        EXPECT_EQ(Sent(0xD00A), c.Chunks);
        EXPECT_EQ(Field(QStringLiteral("select count(*) from tmpGroupMember where GroupName=2 and IsHadUpdated=1")),
                  QString::number(c.Members));
    }

    // A chunk the timer does not answer ends the read: false, and no chunk after it.
    Restart();
    // Twenty members would take three chunks, so a read that carried on after the failed first one
    // would show more than four frames.
    GiveMembers(Newer, 3, 20);
    Timer(Newer).FailFrom(0xD00A, 1);
    EXPECT_FALSE(ReadTimerGroupMembers(Sub, Newer, 3, 104));
    EXPECT_EQ(Sent(0xD00A).size(), 4u) << "four tries of the first chunk";
    // One message for the whole read, not one for each chunk that was left unread.
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99915")});
}

// A mode remark or content reply counts as an answer only if it is stored, and storing depends on
// the context given with the request. A wrong context therefore looks like a timer that does not
// answer.
TEST_F(TimerModeGroupRequestsTest, AModeRemarkIsStoredOnlyUnderItsContext)
{
    EXPECT_TRUE(ReadDayModeRemark(Sub, Older, 0, 0, 0, 0, 1, TimerModeRemarkContext));
    EXPECT_EQ(Field(QStringLiteral("select Remark from tmpDayMode where DIndex=1 and Mode=1")), "Evening");

    Restart();
    // The last argument is the context, here 0. The timer replies, yet the reply code is not
    // recorded, so the wait runs out on each of the four tries.
    EXPECT_FALSE(ReadDayModeRemark(Sub, Older, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(loop.Frames.size(), 4u) << "answered, but not recorded: every try goes out";
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99915")});
    // This half asks for mode 0, so the row stored for mode 1 above does not disturb the count.
    EXPECT_EQ(Field(QStringLiteral("select count(*) from tmpDayMode where DIndex=1 and Mode=0")), "0");

    // The same for a content read under a context that stores nothing.
    Restart();
    EXPECT_FALSE(ReadDayModeContent(Sub, Newer, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(loop.Frames.size(), 4u);
}

// This read waits for the echoed group and member numbers rather than for the reply code, so
// replies with the right code but the wrong member must leave it waiting.
TEST_F(TimerModeGroupRequestsTest, OneMembersReadEndsOnlyWhenGroupAndMemberBothMatch)
{
    // Sub-net 1, device 50, parameters 10 and 100, run time 0x005A = 90 seconds, kind 2. The 90
    // seconds are stored as 1:30.
    const QByteArray member = BytesOf({1, 50, 10, 100, 0, 90, 2});
    ScriptedAnswerAt(10, 0xD087, BytesOf({0, 7, 4}) + member);   // member 4 of group 7
    ScriptedAnswerAt(20, 0xD087, BytesOf({0, 8, 3}) + member);   // member 3 of group 8
    ScriptedAnswerAt(40, 0xD087, BytesOf({0, 7, 3}) + member);   // the one asked for
    // At 35 ms both wrong answers have arrived and the right one, due at 40, has not.
    clock.At(35, [] { EXPECT_TRUE(IsRequestPending()) << "still waiting"; });
    EXPECT_TRUE(ReadGroupMemberNew(Sub, Scripted, 7, 3));
    EXPECT_GE(clock.now, 40);
    // The wrong answers do not trigger a new try either: one frame served the whole wait.
    EXPECT_EQ(loop.Frames.size(), 1u);
    EXPECT_EQ(Field(QStringLiteral("select group_concat(GroupName||'/'||GroupMemberIndex||'='||RunTimeMinute||':'||"
                                   "RunTimeSecond, ' ') from (select * from tmpGroupMember where DIndex=3 order by "
                                   "GroupName, GroupMemberIndex)")),
              "7/3=1:30") << "the answers for other members are not stored";

    // The echoes are set back before every try: what an earlier call left does not end this one.
    Restart();
    // Plants exactly the numbers about to be asked for. If they were not set back before sending,
    // the wait would end at once without an answer.
    TimerReplyGroupNo = 7;
    TimerReplyMemberNo = 3;
    EXPECT_FALSE(ReadGroupMemberNew(Sub, Scripted, 7, 3));
    EXPECT_EQ(loop.Frames.size(), 4u);
}

// Feeds replies with the right code that are cut short or refused, and expects the request to go
// on waiting until its tries are used up.
TEST_F(TimerModeGroupRequestsTest, ShortRepliesReleaseNothingAndLeaveTheTablesAlone)
{
    // The mode remark carries 23 of its 25 bytes, the count reply stops before its fourth byte,
    // and the group remark carries 12 of 22. The refused count is complete but begins with 0xF5.
    const struct {
        const char* Name;
        std::function<bool()> Run;
        quint16 Reply;
        QByteArray Payload;
    } cases[] = {
        {"mode remark cut short", [] { return ReadDayModeRemark(Sub, Scripted, 0, 0, 0, 0, 1, 227); }, 0xD041,
         QByteArray(20, 'A') + BytesOf({0, 0, 0})},
        {"member count without the count", [] { return ReadCountGroupMember(Sub, Scripted, 7); }, 0xD013,
         BytesOf({0xF8, 0, 7})},
        {"member count refused", [] { return ReadCountGroupMember(Sub, Scripted, 7); }, 0xD013,
         BytesOf({0xF5, 0, 7, 9})},
        {"group remark cut short", [] { return ReadGroupRemark(Sub, Scripted, 7); }, 0xD083,
         BytesOf({0, 7}) + QByteArray(10, 'B')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        // The answers are timed relative to the current clock, which need not be 0. At 2000 ms
        // between tries, the offsets 10, 2010, 4010 and 6010 place one bad answer inside each try.
        const qint64 start = clock.now;
        for (qint64 at : {10, 2010, 4010, 6010})
            ScriptedAnswerAt(start + at, c.Reply, c.Payload);
        EXPECT_FALSE(c.Run());
        EXPECT_EQ(loop.Frames.size(), 4u);
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99915")});
    }
    // DIndex 3 is the scripted device, so rows belonging to the simulated timers do not count
    // here.
    for (const char* table : {"tmpDayMode", "tmpGroup", "tmpGroupMember"})
        EXPECT_EQ(Field(QStringLiteral("select count(*) from %1 where DIndex=3").arg(QLatin1String(table))), "0")
            << table;
}

// A timer that refuses a write: false at once after one send, with the refusal text unless the caller said it
// reports the failure itself; the timer keeps what it had and so do the tables.
TEST_F(TimerModeGroupRequestsTest, EveryWriteATimerRefusesEndsAtOnce)
{
    // The two replace rows capture this by reference, so it has to outlive the table. The old and
    // new member are the same, since the write is refused anyway.
    const TTimerMemberChange change{.Group = 1, .MemberIndex = 0, .Old = SwitchMember, .New = SwitchMember};
    // Shown says whether the refusal text is expected. It is false for the rows that pass false as
    // the last argument.
    const struct {
        const char* Name;
        std::function<bool()> Write;
        bool Shown;
    } cases[] = {
        {"mode remark", [] { return ModifyDayModeRemark(Sub, Newer, 0, 0, 0, 0, 0, QStringLiteral("A")); }, true},
        {"group added", [] { return AddNewTimerGroup(Sub, Newer, 9, true); }, true},
        {"group added, quietly", [] { return AddNewTimerGroup(Sub, Newer, 9, false); }, false},
        {"member appended", [] { return AddNewGroupMember(Sub, Newer, 1, true); }, true},
        {"member appended, quietly", [] { return AddNewGroupMember(Sub, Newer, 1, false); }, false},
        {"group renumbered", [] { return ModifyTimerGroupName(Sub, Newer, 1, 2); }, true},
        {"group deleted", [] { return DeleteTimerGroupName(Sub, Newer, 1); }, true},
        {"member deleted", [] { return DeleteGroupMember(Sub, Newer, 1, 0, SwitchMember, 104, true); }, true},
        {"member deleted, quietly", [] { return DeleteGroupMember(Sub, Newer, 1, 0, SwitchMember, 104, false); }, false},
        {"member replaced (101)", [&] { return ModifyTimerGroupMember(Sub, Older, change); }, true},
        {"member replaced", [&] { return ModifyTimerGroupMemberNewVersion(Sub, Newer, change); }, true},
    };
    // Set once for both timers and left on for the whole loop. The copies of their memory are
    // taken before the first write, so a single accepted write would show in the comparison at the
    // end.
    Timer(Older).RefuseWrites = Timer(Newer).RefuseWrites = true;
    const auto older = Timer(Older).Memory;
    const auto newer = Timer(Newer).Memory;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        EXPECT_FALSE(c.Write());
        // A refusal is an answer, so it ends the request on the first try, unlike silence, which
        // uses up four.
        EXPECT_EQ(loop.Frames.size(), 1u) << "no further try";
        EXPECT_EQ(TestMessages().Messages, c.Shown ? QStringList{Text("public", "99917")} : QStringList{});
    }
    EXPECT_EQ(Timer(Older).Memory, older);
    EXPECT_EQ(Timer(Newer).Memory, newer);
    // The refused remark "A" must not reach the working table either, or the program would show a
    // text the timer does not hold.
    EXPECT_EQ(Field(QStringLiteral("select count(*) from tmpDayMode")), "0");
}

// A silent device: every try goes out, 2000 ms apart, then the request's own text (none when asked so).
class TimerModeGroupSilentTest : public family_requests::FamilyRequestsTest {};

// An empty text marks a request told to stay quiet: it still makes its tries and fails, but shows
// nothing.
TEST_F(TimerModeGroupSilentTest, EachRequestTriesFourTimesThenShowsItsOwnText)
{
    using family_requests::Dev;
    using family_requests::Sub;
    // The shared time-out text. Adding a group, renumbering one and deleting a member have texts
    // of their own instead.
    const QString timeOut = Text("public", "99915");
    ExpectSilentDeviceCases({
        {"mode remark", [] { return ReadDayModeRemark(Sub, Dev, 0, 0, 0, 0, 0, 227); }, 0xD040, timeOut},
        {"mode remark written", [] { return ModifyDayModeRemark(Sub, Dev, 0, 0, 0, 0, 0, QString()); }, 0xD042,
         timeOut},
        {"content", [] { return ReadDayModeContent(Sub, Dev, 0, 0, 0, 0, 0, 0, 234); }, 0xD044, timeOut},
        {"content, older layout", [] { return ReadDayModeContentOld(Sub, Dev, 0, 0, 0, 0, 0, 0, 228); }, 0xD044,
         timeOut},
        {"mode enables", [] { return ReadTimerAllModeEnable(Sub, Dev, 0, 0, 0, 0, 0, true); }, 0xD06C, timeOut},
        {"mode enables, quietly", [] { return ReadTimerAllModeEnable(Sub, Dev, 0, 0, 0, 0, 0, false); }, 0xD06C, {}},
        {"group added", [] { return AddNewTimerGroup(Sub, Dev, 1, true); }, 0xD006, MainText("00934")},
        {"group added, quietly", [] { return AddNewTimerGroup(Sub, Dev, 1, false); }, 0xD006, {}},
        {"member appended", [] { return AddNewGroupMember(Sub, Dev, 1, true); }, 0xD008, timeOut},
        {"group renumbered", [] { return ModifyTimerGroupName(Sub, Dev, 1, 2); }, 0xD018, Text("public", "99903")},
        {"group deleted", [] { return DeleteTimerGroupName(Sub, Dev, 1); }, 0xF71E, timeOut},
        {"group remark", [] { return ReadGroupRemark(Sub, Dev, 1); }, 0xD082, timeOut},
        {"one member", [] { return ReadGroupMemberNew(Sub, Dev, 1, 0); }, 0xD086, timeOut},
        {"member deleted", [] { return DeleteGroupMember(Sub, Dev, 1, 0, {}, 104, true); }, 0xD01C, MainText("00982")},
        {"member deleted, quietly", [] { return DeleteGroupMember(Sub, Dev, 1, 0, {}, 104, false); }, 0xD01C, {}},
    });
}

// The shown name can differ from the function's: AddNewTimerGroup reports as AddNewSeries, and
// both content layouts share one name. The member delete is called quietly and still shows its
// error, so the quiet flag does not cover errors.
TEST_F(TimerModeGroupSilentTest, AnErrorIsShownWithTheRequestsName)
{
    using family_requests::Dev;
    using family_requests::Sub;
    ExpectErrorCases({
        {"group added", [] { return AddNewTimerGroup(Sub, Dev, 1, true); }, false, "lost(TfrmMain.AddNewSeries)"},
        {"content, older layout", [] { return ReadDayModeContentOld(Sub, Dev, 0, 0, 0, 0, 0, 0, 228); }, false,
         "lost(TfrmMain.ReadDayModeContent)"},
        {"member deleted", [] { return DeleteGroupMember(Sub, Dev, 1, 0, {}, 101, false); }, false,
         "lost(TfrmMain.DeleteGroupMember)"},
    });
}

} // namespace

} // namespace test_TimerModeGroupRequests
