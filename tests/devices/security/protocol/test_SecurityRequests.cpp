// The security module's requests on scripted answers (fake clock): refusals end them at once, silence runs the
// tries out with each request's own message, the echo-waiting reads end only on their own answer, errors give
// false, and the password operations stay out of the command test log.
#include "tests/support/FamilyRequestTestSupport.h"
#include "comm/transport/zanTestLog.h"
#include "devices/security/protocol/zanNewSecurityRequests.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "devices/security/zanSecurityFamily.h"

namespace test_SecurityRequests {

namespace {

using namespace family_requests;

// Device type numbers for the frames; the scripted answers carry Older unless a test passes
// another type.
constexpr quint16 Older = 3055;
constexpr quint16 Newer = 3049;

class SecurityRequestsTest : public FamilyRequestsTest {
protected:
    void SetUp() override
    {
        FamilyRequestsTest::SetUp();
        RegisterSecurityFamily();
    }
    // Queues one answer on the fake clock. It has to be called before the request, because the
    // request call itself waits until it is answered or gives up. The lambda copies its values, so
    // the payload outlives this call, and the frame is built only when its time comes. A different
    // `from` makes the answer come from another module.
    void AnswerAsModuleAt(qint64 ms, quint16 op, const QByteArray& payload, quint16 type = Older, quint8 from = Dev)
    {
        clock.At(ms, [=] {
            const QByteArray frame = DeviceFrame(Sub, from, type, op, payload);
            DispatchFrame(frame, int(frame.size()), false);
        });
    }
    // fromHex skips characters that are not hex digits, so the blanks in the literals only group
    // the fields.
    static QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }
};

TEST_F(SecurityRequestsTest, ARefusalOrAnotherAreasAcknowledgementEndsTheRequestAtOnce)
{
    struct Case {
        const char* name;
        std::function<bool()> run;
        quint16 reply;
        // The answer's payload in hex. F502 is a refusal (F5) for the very area 2 that was asked,
        // while F803 reports success (F8) but for area 3 where the remark was sent for area 2.
        // Both have to count as a failed request.
        const char* answer;
    } const cases[] = {
        {"area record refused", [] { return ModifySecurity0108(Sub, Dev, 2, {}, true); }, 0x0109, "F502"},
        {"remark acknowledged for another area", [] { return ModifySecurity014E(Sub, Dev, 2, "Hall"); }, 0x014F,
         "F803"},
        {"advanced settings refused", [] { return ReadSecurityByCmd1b(Sub, Dev, 1, 1); }, 0x0121, "F501"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks below are exact, one frame and one message, so nothing of the previous case
        // may remain.
        Restart();
        AnswerAsModuleAt(30, c.reply, Hex(c.answer));
        EXPECT_FALSE(c.run());
        // The answer comes after 30 ms, inside the first try; a request that ignored it would send
        // again and the count would exceed one.
        EXPECT_EQ(transport.Frames.size(), 1u) << "no further try";
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    }
}

TEST_F(SecurityRequestsTest, ASilentModuleGetsFourTriesThenTheRequestsOwnMessage)
{
    const QString timeOut = MainText("00959");
    // Each row gives the request, the operation code it must send and the message it must leave,
    // then where needed the tries and the time of each. An empty message text means the request
    // fails without telling the user. The vacation row waits 500 ms a try, so its four tries end
    // after about 2000 ms.
    ExpectSilentDeviceCases({
        {"area read, message asked", [] { return ReadSecurityByCmd1(Sub, Dev, 1, true, 0); }, 0x0106, timeOut, 4,
         ReplyTimeoutMs, QString()},
        {"area read, no message", [] { return ReadSecurityByCmd1(Sub, Dev, 1, false, 1); }, 0x014C, QString()},
        {"bypass write, no message", [] { return ModifySecurity0130(Sub, Dev, 1, 0, false); }, 0x0130, QString()},
        {"history count", [] { return ReadHistoryCount(Sub, Dev, 26, 1, 1, 26, 12, 31, 1); }, 0x0174, timeOut, 4,
         ReplyTimeoutMs, QString()},
        {"remark, its own text", [] { return ModifySecurity014E(Sub, Dev, 1, "Hall"); }, 0x014E, MainText("00989"),
         4, ReplyTimeoutMs, QString()},
        {"vacation target, 500 ms a try", [] { return ReadVacationSetting(Sub, Dev, 1, 2, 3, 4); }, 0x0116,
         Text("public", "99915"), 4, 500, QString()},
    });
}

// Three answers that must not end the read come first, each wrong in one respect, and the right
// one follows at 80 ms. All four arrive within the first 500 ms try, so one sent frame shows that
// nothing was repeated.
TEST_F(SecurityRequestsTest, TheVacationReadEndsOnlyOnItsOwnAnswerWithAllThreeNumbers)
{
    const QByteArray target = Hex("0405 0107 0A0B 005A");
    AnswerAsModuleAt(20, 0x0117, Hex("F8 010203") + target, Older, Dev + 1);   // another module
    AnswerAsModuleAt(40, 0x0117, Hex("F8 010909") + target);                   // one number of three
    AnswerAsModuleAt(60, 0x0139, Hex("0001 0001 0001"));                       // another code
    // Runs between the third and the fourth answer. The foreign code 0x0139 was received and noted
    // as the last reply, yet the read has not returned, for it resets that value to -1 at its end.
    clock.At(70, [] { EXPECT_EQ(LastReplyCommand, 0x0139) << "still waiting"; });
    AnswerAsModuleAt(80, 0x0117, Hex("F8 010203") + target);
    EXPECT_TRUE(ReadVacationSetting(Sub, Dev, 1, 2, 3, 4));
    EXPECT_EQ(transport.Frames.size(), 1u);
    // The end falls on the answer at 80 ms; an earlier time would mean that a wrong answer was
    // accepted, a later one that the right one was missed.
    EXPECT_GE(clock.now, 80);
    EXPECT_LT(clock.now, 100);
    // The answer reads F8 01 02 03 04 and so on, so the byte at index 4, counted from F8, is the
    // first of the target.
    EXPECT_EQ(SecurityTargetInfo[4], 4);
    EXPECT_EQ(LastReplyCommand, -1) << "reset after the answer";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    Restart();
    // A refusal with the matching numbers 1, 2, 3 ends this read as well, with false and the
    // refusal message instead of another try.
    AnswerAsModuleAt(30, 0xD21D, Hex("F5 010203"));
    EXPECT_FALSE(Read12SensorObjectShortWait(Sub, Dev, 1, 2, 3, 0));
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
}

TEST_F(SecurityRequestsTest, ABadRecordIsAnErrorThatSendsNothingAndGivesFalse)
{
    // The x makes the minutes unreadable, and the request has to fail on this before a frame
    // leaves. The error text ends with the name of the request, which tells where it arose.
    SecurityModeTimes[2].FirstText = QStringLiteral("7:3x");
    EXPECT_FALSE(WriteGPRSSendMessage(Sub, Dev, 1, 0));
    EXPECT_TRUE(transport.Frames.empty());
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith("(TfrmsecurityModule.WriteGPRSSendMessage)"));

    Restart();
    EXPECT_FALSE(ModifySecurity0130(Sub, Dev, 1, 41, true)) << "no bypass entry 41";
    EXPECT_TRUE(transport.Frames.empty());

    Restart();
    // Both calls have to fail before sending: 21 bytes under code 0x024A, then code 0x0300 with a
    // single byte.
    EXPECT_FALSE(SendNewSecurityOperation(Sub, Dev, 0x024A, QByteArray(21, '\1'), "Area", "Security"));
    EXPECT_FALSE(SendNewSecurityOperation(Sub, Dev, 0x0300, QByteArray(1, '\1'), "Area", "Security"));
    EXPECT_TRUE(transport.Frames.empty());
}

TEST_F(SecurityRequestsTest, PasswordsNeverReachTheCommandTestLog)
{
    const QByteArray passwords = Hex("F8 313233343536 393837363534");
    // The log writes the payload as hex bytes with blanks between them, so the checks look for the
    // first three bytes of each password in that form.
    const QByteArray frame = DeviceFrame(1, 254, 0xFFFE, 0x0278, passwords, Sub, Dev);
    const QString line = TestLogLine("All", 1, QTime(10, 5, 9), TFrameView(frame), int(frame.size()));
    EXPECT_FALSE(line.contains("31 32 33")) << line.toStdString();
    EXPECT_FALSE(line.contains("39 38 37")) << line.toStdString();
    EXPECT_TRUE(line.contains(" 02 78 ")) << "the operation stays readable";
    // The same payload under another code must show up in the line. This proves that the searched
    // text would be found if it were there, and that the hiding depends on the operation code.
    const QByteArray other = DeviceFrame(1, 254, 0xFFFE, 0x024A, passwords, Sub, Dev);
    EXPECT_TRUE(TestLogLine("All", 2, QTime(10, 5, 9), TFrameView(other), int(other.size())).contains("31 32 33"));
}

} // namespace

} // namespace test_SecurityRequests
