// The universal switch answers: the tool's requests against scripted answers, the frames the dispatcher hands
// to the tool, and the requests through the real UDP way against the simulator.
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/room/zanRoomFamily.h"
#include "devices/room/switch/pages/zanUniversalSwitch.h"
#include "foundation/database/zanDBAccess.h"
#include "familylinks/zanUniversalSwitchStatus.h"

#include <functional>

namespace test_UniversalSwitch {

namespace {

using namespace family_requests;

// Drives the universal switch answers from both ends. Frames handed to the dispatcher stand for
// devices reporting or asking, a fake tool window supplies and records switch states, and the
// recorded transport shows what the program sent back. Waits run on the fake clock, so a
// confirmation has to be scheduled before the call that waits for it. Open windows are live
// objects here, so where a test creates its tool or timer window decides what the program may
// answer. The last test sends the two answers to the simulator instead.
class UniversalSwitchRequestsTest : public FamilyRequestsTest {};
class UniversalSwitchRequestsOnBusTest : public FamilyRequestsOnBusTest {};

constexpr quint16 UniversalType = 0x0301; // device area 10

// A plain window that carries nothing but a form name. While an instance named "frmTimer" lives,
// the timer editor counts as open, so it must stay in scope for the whole exchange.
class TNamedWindow final : public TZanFormOf<QWidget> {
public:
    explicit TNamedWindow(const QString& name) : TZanFormOf<QWidget>(nullptr, name) {}
};

TEST_F(UniversalSwitchRequestsTest, SilentDeviceGetsEveryTryThenTheRequestsOwnMessage)
{
    const QString timeOut = Text("public", "99915");
    ExpectSilentDeviceCases({
        {"universal switch state", [] { return AnswerUniversalSwitchStatus(Sub, Dev, 3, 1, 1); }, 0xE019, timeOut},
    });
}

TEST_F(UniversalSwitchRequestsTest, AnswersLeaveAWaitingRequestAlone)
{
    // Each request is sent while another one waits. The broadcast goes out as 0xE01D and the state
    // answer as 0xE019, and neither may disturb that wait.
    ExpectSendWithoutWaitLeavesAWaitingRequestAlone([] { AnswerUniversalSwitchBroadcast(255, 255, 2, 1, 1); }, 0xE01D);
    ExpectSendWithoutWaitLeavesAWaitingRequestAlone([] { AnswerUniversalSwitchStatus(7, 8, 2, 1, 1); }, 0xE019);
}

// ---- Universal switch answers ---------------------------------------------------------------------------------

class TFakeUniversalSwitchTool final : public TZanFormOf<QWidget>, public IUniversalSwitchLink {
public:
    TFakeUniversalSwitchTool() : TZanFormOf<QWidget>(nullptr, UniversalSwitchFormName) {}
    QColor SwitchShapeColor(int switchNo) const override
    {
        // Green stands for on. Only switch 5 is green, so a state of 1 in these tests can come
        // from the tool's shape and not from a default.
        return switchNo == 5 ? QColor(Qt::green) : QColor(0x80, 0x80, 0x80);
    }
    // Calls are kept in order, so a test sees a repeated display as well as a wrong one.
    void ShowUniversalSwitchStatus(quint8 switchNo, quint8 state) override { Shown.push_back({switchNo, state}); }
    std::vector<std::pair<quint8, quint8>> Shown;
};

class UniversalSwitchTest : public UniversalSwitchRequestsTest {
protected:
    void SetUp() override
    {
        UniversalSwitchRequestsTest::SetUp();
        RegisterRoomFamily();
    }
    // Hands a frame from device 2/9 straight to the dispatcher. By default it is addressed to 3/4,
    // which is the address the program then answers for.
    void Receive(quint16 op, const QByteArray& payload, quint8 targetSubNetID = 3, quint8 targetDeviceID = 4)
    {
        // The sender 2/9 differs from the target 3/4 on purpose: a status sent through here cannot
        // pass for one coming from 3/4.
        const QByteArray frame = DeviceFrame(2, 9, UniversalType, op, payload, targetSubNetID, targetDeviceID);
        DispatchFrame(frame, int(frame.size()), false);
    }
};

TEST_F(UniversalSwitchTest, ASwitchChangeIsPassedOnToEveryDeviceAndShown)
{
    TFakeUniversalSwitchTool tool;
    // The row starts at 9, a state no case produces, so a matching value afterwards proves that
    // the report was written to the table.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpUniversalSwitch (SwitchID, Status) values (7, 9)")));
    struct Case {
        quint8 reported;
        quint8 state;
    };
    // Reported values above 1 become 1, while 0 and 1 become 0. A report of 2 or 255 is thus
    // passed on as on, and a report of 1 as off.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{255, 1}, Case{0, 0}}) {
        SCOPED_TRACE(int(c.reported));
        Restart();
        tool.Shown.clear();
        Receive(0xE01C, BytesOf({7, c.reported}));
        ASSERT_EQ(transport.Frames.size(), 1u);
        const TSent sent(transport.Frames[0]);
        EXPECT_EQ(sent.View.OperationCode(), 0xE01D);
        EXPECT_EQ(sent.View.TargetSubNetID(), 255);
        EXPECT_EQ(sent.View.TargetDeviceID(), 255);
        EXPECT_EQ(sent.Payload, BytesOf({7, c.state}));
        EXPECT_EQ(tool.Shown, (std::vector<std::pair<quint8, quint8>>{{7, c.state}}));
        EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select Status from tmpUniversalSwitch where SwitchID=7"),
                               QStringLiteral("Status")),
                  c.state) << "the state is kept in the switches' table";
    }
    EXPECT_EQ(LastReplyCommand, -1) << "reset after the broadcast";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    Restart();
    Receive(0xE01C, BytesOf({7}));
    EXPECT_TRUE(transport.Frames.empty()) << "a report without its state byte is ignored";
}

TEST_F(UniversalSwitchTest, AStateQuestionIsAnsweredForTheAskedAddressWhileTheTimerEditorIsOpen)
{
    TFakeUniversalSwitchTool tool;
    Receive(0xE018, BytesOf({5}));
    EXPECT_TRUE(transport.Frames.empty()) << "only while the timer editor is open";

    const TNamedWindow timer(QStringLiteral("frmTimer"));
    // Switch 5 is green and answers 1, switch 6 is grey and answers 0. A high number such as 30
    // still gets an answer, with state 0.
    for (const auto& [switchNo, state] : {std::pair<quint8, quint8>{5, 1}, {6, 0}, {30, 0}}) {
        Restart();
        // The asked address confirms at once, so the answer ends after its first send.
        clock.At(clock.now + 5, [] {
            const QByteArray confirmation = DeviceFrame(3, 4, RelayType, 0xE01A, BytesOf({0xF8}));
            DispatchFrame(confirmation, int(confirmation.size()), false);
        });
        Receive(0xE018, BytesOf({switchNo}));
        ASSERT_EQ(transport.Frames.size(), 1u);
        const TSent sent(transport.Frames[0]);
        EXPECT_EQ(sent.View.OperationCode(), 0xE019);
        EXPECT_EQ(sent.View.TargetSubNetID(), 3);
        EXPECT_EQ(sent.View.TargetDeviceID(), 4);
        EXPECT_EQ(sent.Payload, BytesOf({switchNo, state}));
        EXPECT_EQ(CurContextCode, 1);
    }

    // An answer to the state question ends a wait for it only when the asked device sends it: another device's
    // status ends no wait, and while another request's reply is what the program holds, it marks nothing over it.
    Restart();
    // Stands for another request's reply that the program currently holds. The stray status must
    // not overwrite it.
    LastReplyCommand = 0x0032;
    Receive(0xE019, {});
    EXPECT_EQ(LastReplyCommand, 0x0032) << "no wait for it";
    TBusRequest question = DeviceRequest(3, 4, 0xE018, BytesOf({5}));
    // One try keeps the wait short: the first time-out already ends the request.
    question.Tries = 1;
    // Receive sends from 2/9 while the question went to 3/4, so the operation code matches but the
    // sender does not, and the request times out.
    clock.At(clock.now + 5, [this] { Receive(0xE019, {}); });
    EXPECT_EQ(RunBusRequest(question), TWaitOutcome::TimedOut) << "another device's answer";
    clock.At(clock.now + 5, [] {
        const QByteArray answer = DeviceFrame(3, 4, UniversalType, 0xE019, {});
        DispatchFrame(answer, int(answer.size()), false);
    });
    EXPECT_EQ(RunBusRequest(question), TWaitOutcome::Replied) << "the asked device's";
}

// A device asks the PC itself: its own frames never come back to it, so the answer goes out once and the program
// does not wait out four tries for a confirmation nobody sends.
TEST_F(UniversalSwitchTest, AStateQuestionPutToThePCItselfIsAnsweredOnceWithoutWaiting)
{
    TFakeUniversalSwitchTool tool;
    const TNamedWindow timer(QStringLiteral("frmTimer"));
    Restart();
    const qint64 start = clock.now;
    // The question is addressed to the PC's own sub-net and device ID, so the answer's target is
    // the PC as well.
    Receive(0xE018, BytesOf({5}), PCSubNetID, PCDeviceID);
    ASSERT_EQ(transport.Frames.size(), 1u);
    const TSent sent(transport.Frames[0]);
    EXPECT_EQ(sent.View.OperationCode(), 0xE019);
    EXPECT_EQ(sent.View.TargetSubNetID(), PCSubNetID);
    EXPECT_EQ(sent.View.TargetDeviceID(), PCDeviceID);
    EXPECT_EQ(sent.Payload, BytesOf({5, 1}));
    EXPECT_EQ(CurContextCode, 1);
    // The fake clock moves on during a wait, so less than one reply time-out passed means that no
    // try was waited out.
    EXPECT_LT(clock.now - start, qint64(ReplyTimeoutMs)) << "no wait for a confirmation";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();

    // Only the PC's own address: a device of the same sub-net with another ID is still asked to confirm.
    Restart();
    // Nobody confirms here, so the answer goes out four times. One differing part of the address
    // is enough to bring the wait back.
    Receive(0xE018, BytesOf({5}), PCSubNetID, quint8(PCDeviceID - 1));
    EXPECT_EQ(transport.Frames.size(), 4u);
}

TEST_F(UniversalSwitchTest, TheToolsStateIsTheColourOfItsShapes)
{
    // Asked before the fake tool exists, since a closed tool must read as off even for switch 5.
    EXPECT_FALSE(IsUniversalSwitchOn(5)) << "tool closed";
    TFakeUniversalSwitchTool tool;   // switch 5 green, every other grey
    EXPECT_TRUE(IsUniversalSwitchOn(5));
    EXPECT_FALSE(IsUniversalSwitchOn(1));
    EXPECT_FALSE(IsUniversalSwitchOn(24));
    EXPECT_FALSE(IsUniversalSwitchOn(0));
    EXPECT_FALSE(IsUniversalSwitchOn(25));
    EXPECT_EQ(GetUniversalSwitchState(5), 1);
    EXPECT_EQ(GetUniversalSwitchState(6), 0);
}

TEST_F(UniversalSwitchTest, NothingIsAnsweredWhileTheToolIsClosed)
{
    // The timer editor is open, so the closed tool is the one thing that can keep the state
    // question unanswered.
    const TNamedWindow timer(QStringLiteral("frmTimer"));
    Receive(0xE01C, BytesOf({7, 2}));
    Receive(0xE018, BytesOf({5}));
    EXPECT_TRUE(transport.Frames.empty());
    EXPECT_EQ(GetUniversalSwitchState(5), 0);
}

TEST_F(UniversalSwitchRequestsOnBusTest, EveryRequestReachesTheDeviceByteForByteAndEndsOnItsAnswer)
{
    // The state answer expects the confirmation 0xE01A. The broadcast has -1 in that place because
    // it waits for no reply, and it goes to device 255.
    ExpectBusCases({
        {"universal switch state", [] { return AnswerUniversalSwitchStatus(Sub, Dev, 3, 1, 1); }, 0xE019,
         BytesOf({3, 1}), 0xE01A},
        {"universal switch change to every device", [] { return AnswerUniversalSwitchBroadcast(255, 255, 3, 0, 1); },
         0xE01D, BytesOf({3, 0}), -1, false, 255},
    });
}

} // namespace

} // namespace test_UniversalSwitch
