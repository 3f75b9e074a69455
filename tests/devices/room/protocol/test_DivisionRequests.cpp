// The room-division requests of both variants against the simulated 200 and 202 on the fake clock: the bytes on
// the bus, refusals, bad input, echo checks and errors.
#include "tests/devices/room/protocol/DivisionSimTestSupport.h"
#include "comm/dispatch/zanDispatcher.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "foundation/text/zanError.h"

#include <functional>

namespace test_DivisionRequests {

namespace {

using namespace division_sim;

// Runs the room-division request functions against two simulated devices, Comb for the CombType
// variant and Groups for the GroupType one, and checks what reaches the bus. Most tests hold a
// table of named cases whose Send closure makes one request; a loop calls Restart(), runs the
// closure and then looks at the result, at loop.Frames and at TestMessages(). Exact frame and
// message counts are compared, so each case must start from empty lists, which is why Restart()
// comes first. Payloads are compared as hex text, which makes a mismatch readable in the test
// output.
class DivisionRequests : public TDivisionSimTest {};

std::string Hex(const QByteArray& bytes)
{
    return bytes.toHex().toStdString();
}

// Gives the hex of a remark as the bus carries it, filled with spaces to 20 bytes: "Up" becomes
// 5570 followed by eighteen times 20. leftJustified does not cut here, so a text over 20 bytes
// would give a longer field.
std::string RemarkHex(const char* text)
{
    return Hex(QByteArray(text).leftJustified(20, ' '));
}

TEST_F(DivisionRequests, EachRequestSendsItsVariantsCodeAndPayload)
{
    // The grouping payloads differ in length by variant: 1 + 38 = 39 bytes for CombType and 1 + 24
    // = 25 bytes for GroupType. The first byte differs from the filler so that a shifted payload
    // would show.
    const QByteArray combGroups = QByteArray(1, 5) + QByteArray(38, '\1');
    const QByteArray groups = QByteArray(1, 2) + QByteArray(24, '\1');
    // CombType is given 32 modes. GroupType takes 16 or 32, and both lengths are sent below.
    const QByteArray modes32(32, '\2');
    const QByteArray modes16(16, '\3');
    // Every value that goes out is different, so swapped fields cannot pass. Minutes and seconds
    // travel as one two-byte number of seconds, high byte first: 1 * 60 + 30 = 90, sent as 005a.
    const TDivisionKeyMember target{.Key = 19, .ObjectNo = 2, .Kind = 85, .SubNetID = 1, .DeviceID = 9, .First = 3,
                                    .Second = 4, .Minutes = 1, .Seconds = 30, .DeviceType = GroupType};
    // The same target for the other variant. Its Selector goes out as an extra first byte, 05,
    // ahead of the bytes that both variants share.
    TDivisionKeyMember combTarget = target;
    combTarget.DeviceType = CombType;
    combTarget.Selector = 5;
    // Most actions appear once for each variant, because the device type picks both the operation
    // code and the payload layout. A key remark read of key 20 in group 2 goes out as 0214 for
    // CombType but only as 14 for GroupType, which drops the group. The remark " Hall " is
    // expected without its outer spaces.
    const struct {
        const char* Name;
        std::function<bool()> Send;
        quint8 DeviceID;
        quint16 Op;
        std::string Payload;
    } cases[] = {
        {"valid read", [] { return ReadDivisionDeviceValid(Sub, Groups); }, Groups, 0xE201, ""},
        {"valid write", [] { return ModifyDivisionDeviceValid(Sub, Comb, 0); }, Comb, 0xE203, "00"},
        {"group info 200", [] { return ReadDivisionGroupInfo(Sub, Comb, CombType, 5); }, Comb, 0xE460, "05"},
        {"group info", [] { return ReadDivisionGroupInfo(Sub, Groups, GroupType, 5); }, Groups, 0xE205, ""},
        {"grouping 200", [=] { return ModifyDivisionGroup(Sub, Comb, CombType, combGroups); }, Comb, 0xE462,
         Hex(combGroups)},
        {"grouping", [=] { return ModifyDivisionGroup(Sub, Groups, GroupType, groups); }, Groups, 0xE207, Hex(groups)},
        {"combination remark read", [] { return ReadDivisionGroupRemark(Sub, Comb, 7, CombType); }, Comb, 0xE46C, "07"},
        {"panel remark read", [] { return ReadDivisionGroupRemark(Sub, Groups, 7, GroupType); }, Groups, 0xE21C, "07"},
        {"combination remark", [] { return ModifyDivisionGroupRemark(Sub, Comb, 5, QStringLiteral(" Hall ")); }, Comb,
         0xE46E, "05" + RemarkHex("Hall")},
        {"panel remark read 200", [] { return ReadDivisionPanelRemark(Sub, Comb, 3, 12); }, Comb, 0xE470, "030c"},
        {"modes read 200", [] { return ReadDivisionKeyMode(Sub, Comb, 4, CombType); }, Comb, 0xE464, "04"},
        {"modes read", [] { return ReadDivisionKeyMode(Sub, Groups, 4, GroupType); }, Groups, 0xE214, ""},
        {"modes 200", [=] { return ModifyDivisionKeyMode(Sub, Comb, modes32, 4, CombType); }, Comb, 0xE466,
         "04" + Hex(modes32)},
        {"modes, one group", [=] { return ModifyDivisionKeyMode(Sub, Groups, modes16, 4, GroupType); }, Groups, 0xE216,
         Hex(modes16)},
        {"modes, two groups", [=] { return ModifyDivisionKeyMode(Sub, Groups, modes32, 4, GroupType); }, Groups, 0xE216,
         Hex(modes32)},
        {"key remark read 200", [] { return ReadDivisionKeyRemark(Sub, Comb, 20, CombType, 2); }, Comb, 0xE474, "0214"},
        {"key remark read", [] { return ReadDivisionKeyRemark(Sub, Groups, 20, GroupType, 2); }, Groups, 0xE210, "14"},
        {"key remark 200", [] { return ModifyDivisionKeyRemark(Sub, Comb, 20, QStringLiteral("Up"), CombType, 2); },
         Comb, 0xE476, "0214" + RemarkHex("Up")},
        {"key remark", [] { return ModifyDivisionKeyRemark(Sub, Groups, 20, QStringLiteral("Up"), GroupType, 2); },
         Groups, 0xE212, "14" + RemarkHex("Up")},
        {"target read 200", [] { return ReadDivisionKeyMember(Sub, Comb, 19, 2, CombType, 5); }, Comb, 0xE468,
         "051302"},
        {"target of key 3 in group 2", [] { return ReadDivisionKeyMember(Sub, Groups, 19, 2, GroupType, 0); }, Groups,
         0xE218, "1302"},
        {"target 200", [=] { return ModifyDivisionKeyMember(Sub, Comb, combTarget); }, Comb, 0xE46A,
         "05130255010903" "04005a"},
        {"target", [=] { return ModifyDivisionKeyMember(Sub, Groups, target); }, Groups, 0xE21A, "130255010903" "04005a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        EXPECT_TRUE(c.Send());
        // This must stop the test on failure, since the next line reads Frames[0]. It ends the
        // whole loop, so later cases do not run then.
        ASSERT_EQ(loop.Frames.size(), 1u);
        const TSent sent(loop.Frames[0]);
        EXPECT_EQ(sent.View.OperationCode(), c.Op);
        EXPECT_EQ(sent.View.TargetDeviceID(), c.DeviceID);
        EXPECT_EQ(Hex(sent.Payload), c.Payload);
        // A request that succeeds shows the user nothing.
        EXPECT_EQ(TestMessages().Messages, QStringList());
    }
}

TEST_F(DivisionRequests, ARefusalEndsEveryRequestAtOnce)
{
    // RefuseWrites serves the write cases. The two read cases get their refusal from FailFrom on
    // their own operation codes, 0xE470 for the panel remark and 0xE210 for the key remark.
    Device(Comb).RefuseWrites = true;
    Device(Groups).RefuseWrites = true;
    Device(Comb).FailFrom(0xE470, 1, true);
    Device(Groups).FailFrom(0xE210, 1, true);
    const struct {
        const char* Name;
        std::function<bool()> Send;
    } cases[] = {
        {"panel remark read", [] { return ReadDivisionPanelRemark(Sub, Comb, 1, 1); }},
        {"key remark read", [] { return ReadDivisionKeyRemark(Sub, Groups, 1, GroupType, 0); }},
        {"valid write", [] { return ModifyDivisionDeviceValid(Sub, Groups, 1); }},
        {"combination remark", [] { return ModifyDivisionGroupRemark(Sub, Comb, 1, QStringLiteral("x")); }},
        {"key remark", [] { return ModifyDivisionKeyRemark(Sub, Groups, 3, QStringLiteral("x"), GroupType, 0); }},
        {"modes", [] { return ModifyDivisionKeyMode(Sub, Comb, QByteArray(32, '\0'), 1, CombType); }},
        {"target", [] {
             // Key 3 and object 1 are within range, so the request gets as far as the bus and it
             // is the device that refuses it. Fields not named here keep their defaults.
             return ModifyDivisionKeyMember(Sub, Groups, {.Key = 3, .ObjectNo = 1, .DeviceType = GroupType});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        EXPECT_FALSE(c.Send());
        // A refusal is an answer, so the request is not repeated. A read that gets no matching
        // answer is sent four times instead, as a later test shows.
        EXPECT_EQ(loop.Frames.size(), 1u);
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    }
}

TEST_F(DivisionRequests, NumbersOutOfRangeAndTextsTheBusCannotCarryAreNotSent)
{
    // Many of these values lie just beyond one that the first test sends successfully: panel 13
    // against 12, 31 modes against 32, and a grouping of 24 bytes against 25. Panel 9 is refused
    // for GroupType although CombType takes panel 12, so the limit depends on the variant. 20
    // modes fall between the two lengths GroupType accepts.
    const struct {
        const char* Name;
        std::function<bool()> Send;
    } cases[] = {
        {"combination 17", [] { return ReadDivisionGroupInfo(Sub, Comb, CombType, 17); }},
        {"combination 0", [] { return ReadDivisionKeyMode(Sub, Comb, 0, CombType); }},
        {"panel 13", [] { return ReadDivisionPanelRemark(Sub, Comb, 1, 13); }},
        {"panel 9 of a group model", [] { return ReadDivisionGroupRemark(Sub, Groups, 9, GroupType); }},
        {"key 33", [] { return ReadDivisionKeyRemark(Sub, Groups, 33, GroupType, 0); }},
        {"target 100", [] { return ReadDivisionKeyMember(Sub, Groups, 1, 100, GroupType, 0); }},
        {"target 0", [] { return ModifyDivisionKeyMember(Sub, Groups, {.Key = 1, .ObjectNo = 0}); }},
        {"grouping of 24 bytes", [] { return ModifyDivisionGroup(Sub, Groups, GroupType, QByteArray(24, '\0')); }},
        {"31 modes", [] { return ModifyDivisionKeyMode(Sub, Comb, QByteArray(31, '\0'), 1, CombType); }},
        {"20 modes", [] { return ModifyDivisionKeyMode(Sub, Groups, QByteArray(20, '\0'), 1, GroupType); }},
        {"a remark outside the bus code page",
         [] { return ModifyDivisionKeyRemark(Sub, Groups, 1, QString::fromUtf8("\xF0\x9F\x98\x80"), GroupType, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        EXPECT_FALSE(c.Send());
        // The check comes before sending, so not even a first frame goes out, and the user gets
        // one message for the bad value.
        EXPECT_TRUE(loop.Frames.empty());
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99982")});
    }
}

// Answers of the group model must name the key (and target) asked; any other is not the awaited one.
TEST_F(DivisionRequests, AnAnswerNamingAnotherKeyOrTargetDoesNotEndTheWait)
{
    // Puts an answer on the fake clock at an absolute time, to arrive while a request is waiting.
    // The inner closure copies op and payload because it runs after this call has returned.
    const auto answer = [this](qint64 at, quint16 op, const QByteArray& payload) {
        clock.At(at, [op, payload] {
            const QByteArray frame = DeviceFrame(Sub, Unlisted, GroupType, op, payload);
            DispatchFrame(frame, int(frame.size()), false);
        });
    };
    // The stored part of a target answer. Ahead of it come the status F8, the key and the target
    // number, and those last two decide whether the answer is the awaited one.
    const QByteArray record = QByteArray::fromHex("55010903040000");
    answer(10, 0xE219, QByteArray::fromHex("f80402") + record);   // key 4, not 3
    answer(20, 0xE219, QByteArray::fromHex("f80301") + record);   // target 1, not 2
    answer(30, 0xE213, QByteArray::fromHex("f804"));              // a key-remark answer for key 4
    // Asks for key 3, target 2. Each of the three answers above differs in one respect, so the
    // wait runs out although answers from the right device keep arriving.
    EXPECT_FALSE(ReadDivisionKeyMember(Sub, Unlisted, 3, 2, GroupType, 0));
    // The first frame and three repeats, after which one message reports that no answer came.
    EXPECT_EQ(loop.Frames.size(), 4u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99915")});
    // The answers that did not match must not have been stored either.
    EXPECT_EQ(Row("select count(*) from tmpDivisionObject"), "0");

    Restart();
    // Counted from clock.now because the read above has already used up time on the fake clock,
    // while At takes an absolute time.
    answer(clock.now + 10, 0xE219, QByteArray::fromHex("f80302") + record);
    EXPECT_TRUE(ReadDivisionKeyMember(Sub, Unlisted, 3, 2, GroupType, 0));
    // The matching answer ends the wait during the first try, so nothing is repeated.
    EXPECT_EQ(loop.Frames.size(), 1u);
}

TEST_F(DivisionRequests, AnErrorDuringTheWaitGivesFalseWithTheRequestsTag)
{
    // The text in parentheses after the error is the request's own tag, and it is not uniform: it
    // may be a plain name, a name with a prefix, empty as in "lost()", or absent altogether as for
    // the modes.
    const struct {
        const char* Name;
        std::function<bool()> Send;
        const char* Error;
    } cases[] = {
        {"group info", [] { return ReadDivisionGroupInfo(Sub, Groups, GroupType, 0); }, "lost()"},
        {"combination remark", [] { return ModifyDivisionGroupRemark(Sub, Comb, 1, QStringLiteral("x")); },
         "lost(TfrmMain.ModifyDivisionGroupRemark)"},
        {"target read", [] { return ReadDivisionKeyMember(Sub, Groups, 1, 1, GroupType, 0); },
         "lost(ReadDivisionKeyMember)"},
        {"modes", [] { return ModifyDivisionKeyMode(Sub, Groups, QByteArray(16, '\0'), 0, GroupType); }, "lost"},
    };
    // Keeps the simulated answer back for 50 ms, so the error raised at 10 ms falls within the
    // wait. With a quicker answer the request could end before the error came.
    loop.LatencyMs = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        // The error is thrown from a clock event while the request waits. The request has to catch
        // it itself, since Send() must return false and the text must turn up among the reported
        // errors.
        clock.At(clock.now + 10, [] { throw EZanError(QStringLiteral("lost")); });
        EXPECT_FALSE(c.Send());
        EXPECT_EQ(TestMessages().Errors, QStringList{QString::fromLatin1(c.Error)});
    }
}

} // namespace

} // namespace test_DivisionRequests
