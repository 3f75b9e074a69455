// The IR family's requests that the sensor windows call: a sensor block's target, a remote-type device's remark
// item and its settings record, against scripted answers on the fake clock.
#include "foundation/state/zanProgramState.h"
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/remote/protocol/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"

namespace test_RemoteSensorRequests {

namespace {

using namespace family_requests;

// Runs the IR family's requests against answers scheduled on a fake clock and checks the frames
// sent, the return values, the messages and the reply state left behind. A test first schedules an
// answer with AnswerAt, then calls the request, which waits on that clock until the answer or its
// timeout comes. Restart separates scenarios inside one test, so that frames and messages can be
// counted from zero. The two helpers look at the first frame sent and throw through at() when
// there is none.
class RemoteSensorRequestsTest : public FamilyRequestsTest {
protected:
    QByteArray SentPayload() const { return TSent(transport.Frames.at(0)).Payload; }
    quint16 SentOp() const { return TSent(transport.Frames.at(0)).View.OperationCode(); }
};

// Eleven bytes, two more than the request sends, so the payload check shows that the tail 10, 11
// stays behind. The leading 1 doubles as the item that a device repeats in its confirmation.
const QByteArray SettingsRecord = BytesOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});

TEST_F(RemoteSensorRequestsTest, SilentDeviceGetsEveryTryThenTheRequestsOwnMessage)
{
    // The target read spells out its last columns because its message box has no caption; the
    // other two cases rely on the defaults of the case type.
    ExpectSilentDeviceCases({
        {"sensor target, in a box without caption",
         [] { return ReadSensorBlockObjectInfoD814(Sub, Dev, 96, 2, 1, 3, 0); }, 0xD814,
         Text("public", "99915"), 4, ReplyTimeoutMs, QString()},
        {"remark item", [] { return ModifyRemoteRemark(Sub, Dev, 3, QStringLiteral("Door"), 309); }, 0xDB08,
         MainText("00989")},
        {"settings record", [] { return Remote305InTotalDB04(Sub, Dev, SettingsRecord); }, 0xDB04,
         Text("frmRemoteSender", "03849")},
    });
}

TEST_F(RemoteSensorRequestsTest, FramesCarryTheirPayloadByteForByte)
{
    // A case without an answer of its own gets two 0xF8 bytes, which confirm the request whether
    // its status is looked for in the first or the second byte.
    struct TCase {
        const char* name;
        std::function<bool()> run;
        quint16 op;
        QByteArray payload;
        QByteArray answer = BytesOf({0xF8, 0xF8});
    };
    const std::vector<TCase> cases = {
        {"target of type 80: block and object", [] { return ReadSensorBlockObjectInfoD814(Sub, Dev, 80, 4, 1, 3, 0); },
         0xD814, BytesOf({1, 3})},
        {"target of type 81: block and object", [] { return ReadSensorBlockObjectInfoD814(Sub, Dev, 81, 4, 1, 3, 0); },
         0xD814, BytesOf({1, 3})},
        {"target of type 125: with the sensor type",
         [] { return ReadSensorBlockObjectInfoD814(Sub, Dev, 125, 4, 1, 3, 0); }, 0xD814, BytesOf({4, 1, 3})},
        {"remark of type 309: 20 bytes, then the item",
         [] { return ModifyRemoteRemark(Sub, Dev, 3, QStringLiteral("Door"), 309); }, 0xDB08,
         Remark("Door") + char(3)},
        {"remark of type 305", [] { return ModifyRemoteRemark(Sub, Dev, 0, QString(), 305); }, 0xDB08,
         Remark("") + char(0)},
        {"logic remark half 1: logic function 0 goes as 255, text bytes 13-22",
         [] {
             // The buffer is filled with its own indexes, so the bytes in the payload tell which
             // part was read: half 1 gives 13 to 22. The text argument "ignored" must not appear,
             // since type 306 takes its text from this buffer.
             CurLogicNo = 0;
             for (std::size_t i = 0; i < LogicRemarkBuf.size(); ++i)
                 LogicRemarkBuf[i] = quint8(i);
             return ModifyRemoteRemark(Sub, Dev, 1, QStringLiteral("ignored"), 306);
         },
         0xD988, BytesOf({0, 255, 1, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22})},
        // Confirmed with the record's item before the status.
        {"settings record: the first nine bytes", [] { return Remote305InTotalDB04(Sub, Dev, SettingsRecord); },
         0xDB04, SettingsRecord.left(9), BytesOf({1, 0xF8})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The answer has to be scheduled before the request runs, because the call returns only
        // when its wait is over. A reply carries the request's code plus one, for example 0xD815
        // for 0xD814.
        AnswerAt(30, quint16(c.op + 1), c.answer);
        EXPECT_TRUE(c.run());
        // One frame means that the answer ended the first try and nothing was repeated.
        ASSERT_EQ(transport.Frames.size(), 1u);
        EXPECT_EQ(SentOp(), c.op);
        EXPECT_EQ(SentPayload().toHex(' '), c.payload.toHex(' '));
        EXPECT_FALSE(TSent(transport.Frames[0]).IsLong);
    }
}

TEST_F(RemoteSensorRequestsTest, TheTargetReadSetsItsContextAndEchoBeforeItWaits)
{
    // The two cases use different numbers, 1 and 3 against 4 and 5, and the second expects context
    // 0 after 77, so values left over from the first case would be noticed.
    ExpectContextCases({
        {"context 77", [] { return ReadSensorBlockObjectInfoD814(Sub, Dev, 96, 2, 1, 3, 77); }, 0xD815,
         [] {
             EXPECT_EQ(CurContextCode, 77);
             EXPECT_EQ(CurObjNo, 1);
             EXPECT_EQ(CurSubObjNo, 3);
         }},
        {"no context", [] { return ReadSensorBlockObjectInfoD814(Sub, Dev, 96, 2, 4, 5, 0); }, 0xD815,
         [] {
             EXPECT_EQ(CurContextCode, 0);
             EXPECT_EQ(CurObjNo, 4);
             EXPECT_EQ(CurSubObjNo, 5);
         }},
    });
}

TEST_F(RemoteSensorRequestsTest, RefusalsClosingAndErrorsEndEachRequestItsOwnWay)
{
    // Only the settings record looks at a refusal; the target read and the remark wait on.
    AnswerAt(30, 0xDB05, BytesOf({0xF5}));
    EXPECT_FALSE(Remote305InTotalDB04(Sub, Dev, SettingsRecord));
    // A single frame shows that the refusal ends the request at once instead of leading to another
    // try.
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});

    // A security sensor repeats the record's item before its status, and its reply unit reads only the whole record.
    Restart();
    // The answer is 1, 0xF5, so the refusal sits in the second byte. The outcome must be the same
    // as for the bare status above.
    AnswerAt(30, 0xDB05, BytesOf({quint8(SettingsRecord[0]), 0xF5}));
    EXPECT_FALSE(Remote305InTotalDB04(Sub, Dev, SettingsRecord));
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});

    Restart();
    AnswerAt(30, 0xD815, BytesOf({0xF5}));
    EXPECT_FALSE(ReadSensorBlockObjectInfoD814(Sub, Dev, 96, 2, 1, 3, 0));
    // Four frames are the full number of tries, as for a silent device: the 0xF5 did not end the
    // wait.
    EXPECT_EQ(transport.Frames.size(), 4u);

    // While the program closes the target reads have brought nothing: false; the others count as done.
    for (const auto& [name, run, expected] :
         std::vector<std::tuple<const char*, std::function<bool()>, bool>>{
             {"target", [] { return ReadSensorBlockObjectInfoD814(Sub, Dev, 96, 2, 1, 3, 0); }, false},
             {"logic target", [] { return ReadSensorBlockObjectInfo(Sub, Dev, 6, 3); }, false},
             {"remark", [] { return ModifyRemoteRemark(Sub, Dev, 3, QStringLiteral("Door"), 309); }, true},
             {"settings", [] { return Remote305InTotalDB04(Sub, Dev, SettingsRecord); }, true}}) {
        SCOPED_TRACE(name);
        Restart();
        // The flag goes up 30 ms into the wait, so the request has already been sent when it
        // notices the closing.
        clock.At(30, [] { IsAppClosing = true; });
        EXPECT_EQ(run(), expected);
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
        // The flag is global; left set, it would end the waits of the next case and of the error
        // cases below.
        IsAppClosing = false;
    }

    // An error ends each with false and its own name.
    ExpectErrorCases({
        {"target", [] { return ReadSensorBlockObjectInfoD814(Sub, Dev, 96, 2, 1, 3, 0); }, false,
         "lost(TfrmMain.ReadSensorBlockObjectInfo)"},
        {"remark", [] { return ModifyRemoteRemark(Sub, Dev, 3, QStringLiteral("Door"), 309); }, false,
         "lost(TfrmMain.ModifyDeviceRemark)"},
        {"settings", [] { return Remote305InTotalDB04(Sub, Dev, SettingsRecord); }, false,
         "lost(TfrmsetRemote305InTotal)"},
    });
}

TEST_F(RemoteSensorRequestsTest, ARecordShorterThanItsLayoutIsNeverSent)
{
    // Five bytes are fewer than the nine that go out. The request returns false before sending and
    // records an error under its own name, without waiting for a timeout.
    EXPECT_FALSE(Remote305InTotalDB04(Sub, Dev, BytesOf({1, 2, 3, 4, 5})));
    EXPECT_TRUE(transport.Frames.empty());
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith("(TfrmsetRemote305InTotal)"));

    // A logic remark has two halves only.
    Restart();
    // For type 306 the item argument is the number of the half. Item 1 was sent in the payload
    // cases; 2 is turned down before any frame goes out.
    EXPECT_FALSE(ModifyRemoteRemark(Sub, Dev, 2, QString(), 306));
    EXPECT_TRUE(transport.Frames.empty());
}

TEST_F(RemoteSensorRequestsTest, TheRemarkLeavesTheReplyStateAsItsReplySetIt)
{
    // The two requests differ in what they leave behind: after a remark, LastReplyCommand still
    // names the reply 0xDB09, while after a settings record it is back at -1. Code that looks at
    // it after the call depends on this difference.
    AnswerAt(30, 0xDB09, BytesOf({0, 0xF8}));
    EXPECT_TRUE(ModifyRemoteRemark(Sub, Dev, 3, QStringLiteral("Door"), 309));
    EXPECT_EQ(LastReplyCommand, 0xDB09);

    Restart();
    AnswerAt(30, 0xDB05, BytesOf({0xF8}));
    EXPECT_TRUE(Remote305InTotalDB04(Sub, Dev, SettingsRecord));
    EXPECT_EQ(LastReplyCommand, -1) << "the settings record resets it";
}

} // namespace

} // namespace test_RemoteSensorRequests
