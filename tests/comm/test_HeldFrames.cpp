// Frames that come while a request has taken its reply and its wait has not yet returned (a dialog opened inside the
// wait keeps it from returning): only the asked device's frames wait, in their order, and past what the hold keeps
// the newest are dropped with a line in the log that says how many and when. A request sent by a frame's handler,
// while the frames that came with that frame still wait on the line, takes only the answer that comes after its send,
// and each device's frames are handled once, in their order, one after another.
#include "tests/support/CommTestSupport.h"
#include "comm/dispatch/zanHeldFrames.h"
#include "comm/requests/zanDeviceRequestForm.h"

#include <QRegularExpression>
#include <QStringList>

#include <deque>
#include <ostream>

namespace test_HeldFrames {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Asked = 10;
constexpr quint8 Other = 11;
constexpr quint16 RelayType = 423;   // device area 6
constexpr int HeldAtMost = 4096;
constexpr quint16 Question = 0x1000;
constexpr quint16 Reply = 0x1001;
constexpr quint16 Status = 0x1234;
constexpr quint16 Trigger = 0x1100;   // its handler sends the question to the device its payload byte 2 names

// Keeps the warnings of the held frames' log category while it lives.
class TWarningCapture {
public:
    TWarningCapture() : previous_(qInstallMessageHandler(&TWarningCapture::Keep)) { Lines().clear(); }
    ~TWarningCapture() { qInstallMessageHandler(previous_); }
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void Keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("tavix.comm.heldframes"))
            Lines() << message;
    }
    QtMessageHandler previous_;
};

struct TSeen {
    quint8 DeviceID;
    int Number;
    bool DuringWait;
    bool operator==(const TSeen&) const = default;
    friend void PrintTo(const TSeen& seen, std::ostream* out)
    {
        *out << "device " << int(seen.DeviceID) << " #" << seen.Number << (seen.DuringWait ? " in the wait" : "");
    }
};

QByteArray RelayFrame(quint8 deviceID, quint16 op, int number, quint8 asked = 0)
{
    return DeviceFrame(Sub, deviceID, RelayType, op, BytesOf({quint8(number >> 8), quint8(number), asked}));
}

// The line: what it holds is handed on when a request takes it in; the asked device answers each question once the
// fake clock has moved on.
class TLine final : public IBusTransport {
public:
    explicit TLine(TFakeWaitClock& clock) : clock_(clock) {}
    void SendFrame(const QByteArray& frame) override
    {
        const TSent sent(frame);
        if (sent.View.OperationCode() == Question)
            clock_.At(clock_.NowMs() + 1, [answer = RelayFrame(sent.View.TargetDeviceID(), Reply, AnswerNumber)] {
                DispatchFrame(answer, int(answer.size()), false);
            });
    }
    void ReceivePending() override
    {
        for (; !Holds.empty(); Holds.pop_front())
            DispatchFrame(Holds.front(), int(Holds.front().size()), false);
    }
    static constexpr int AnswerNumber = 9;
    std::deque<QByteArray> Holds;

private:
    TFakeWaitClock& clock_;
};

class HeldFramesTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        // The family's entry: marks the expected device's answer, notes every frame it is handed, and the trigger's
        // handler asks the device the trigger names.
        RegisterReplyEntry({6}, [this](const QByteArray& frame, quint16 op, quint16) {
            const TFrameView view(frame);
            const int number = view.Payload(0) << 8 | view.Payload(1);
            seen.push_back({view.SourceDeviceID(), number, IsRequestPending()});
            if (FramesInHandOf(view.SourceSubNetID(), view.SourceDeviceID()) > 1
                && !PendingMayAnswerFrom(view.SourceSubNetID(), view.SourceDeviceID()))
                nested.push_back(number);
            if (view.SourceSubNetID() == CurSubNetID && view.SourceDeviceID() == CurDeviceID && op == Reply) {
                LastReplyCommand = op;
                markedBy = number;
            }
            if (op == Trigger) {
                TBusRequest request = DeviceRequest(Sub, view.Payload(2), Question);
                request.Tries = 1;
                outcome = RunBusRequest(request);
                takenNumber = markedBy;
            }
        });
    }
    static void Arrive(quint8 deviceID, quint16 op, int number)
    {
        const QByteArray frame = RelayFrame(deviceID, op, number);
        DispatchFrame(frame, int(frame.size()), false);
    }

    std::vector<TSeen> seen;
    std::vector<int> nested;   // numbers of frames handled while another of their device was, and not awaited
    int markedBy = -1;
    int takenNumber = -1;
    TWaitOutcome outcome = TWaitOutcome::Busy;
};

TEST_F(HeldFramesTest, OnlyTheAskedDevicesFramesWaitAndPastTheLimitTheLogSaysHowManyWereDropped)
{
    constexpr int Dropped = 3;
    TWarningCapture warnings;
    clock.At(1, [] { Arrive(Asked, Reply, 0xFFFF); });
    bool arrived = false;
    clock.OnPass = [&] {
        if (arrived || !IsPendingReplyTaken())
            return;
        arrived = true;
        Arrive(Other, Status, 0);
        for (int number = 0; number < HeldAtMost + Dropped; ++number)
            Arrive(Asked, Status, number);
        Arrive(Other, Status, 1);
    };
    TBusRequest request = DeviceRequest(Sub, Asked, Question);
    request.Tries = 1;

    EXPECT_EQ(RunBusRequest(request), TWaitOutcome::Replied);
    EXPECT_EQ(LastReplyCommand, Reply) << "the reply stays taken";
    EXPECT_EQ(seen, (std::vector<TSeen>{{Asked, 0xFFFF, true}, {Other, 0, true}, {Other, 1, true}}))
        << "the reply, then the other device's frames at once";
    EXPECT_EQ(HeldFrameCount(), HeldAtMost);
    EXPECT_TRUE(warnings.Lines().isEmpty()) << "nothing said while the frames are still held";

    seen.clear();
    ReleaseHeldFrames();
    std::vector<TSeen> kept;
    for (int number = 0; number < HeldAtMost; ++number)
        kept.push_back({Asked, number, false});
    EXPECT_EQ(seen, kept) << "the asked device's after the wait, in their order";
    ASSERT_EQ(warnings.Lines().size(), 1);
    const QRegularExpression told(QStringLiteral("^3 frames dropped from \\d\\d:\\d\\d:\\d\\d\\.\\d{3} to "
                                                 "\\d\\d:\\d\\d:\\d\\d\\.\\d{3}: more than 4096 were held"));
    EXPECT_TRUE(told.match(warnings.Lines()[0]).hasMatch()) << warnings.Lines()[0].toStdString();
}

// The trigger's frames and those of the asked device and of a third one wait on the line behind it, the asked device's
// old answer among them. They are handled after the question's send, so the answer the device gives after it is the
// one taken; another device's frames go on during the wait, the trigger's own only after its handling, unless the
// question went to the trigger's own device: then they go on during the wait, in their order, before its answer.
TEST_F(HeldFramesTest, ARequestFromAHandlerTakesOnlyTheAnswerThatCameAfterItsSend)
{
    constexpr quint8 Third = 12;
    struct TCase {
        const char* Name;
        quint8 AskedDevice;
        std::vector<TSeen> Seen;
    };
    const int answer = TLine::AnswerNumber;
    const std::vector<TCase> cases = {
        {"another device asked", Other,
         {{Asked, 0, false}, {Other, 1, true}, {Other, 3, true}, {Third, 4, true}, {Other, answer, true},
          {Asked, 2, false}}},
        {"the trigger's own device asked", Asked,
         {{Asked, 0, false}, {Asked, 1, true}, {Asked, 2, true}, {Other, 3, true}, {Third, 4, true},
          {Asked, answer, true}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        seen.clear();
        nested.clear();
        markedBy = takenNumber = -1;
        TLine line(clock);
        SetBusTransport(&line);
        line.Holds = {RelayFrame(c.AskedDevice, Reply, 1), RelayFrame(Asked, Status, 2), RelayFrame(Other, Status, 3),
                      RelayFrame(Third, Status, 4)};
        const QByteArray trigger = RelayFrame(Asked, Trigger, 0, c.AskedDevice);
        DispatchFrame(trigger, int(trigger.size()), false);
        ReleaseHeldFrames();

        EXPECT_EQ(outcome, TWaitOutcome::Replied);
        EXPECT_EQ(takenNumber, answer) << "the answer that came after the send";
        EXPECT_EQ(seen, c.Seen) << "each once, each device's in their order";
        EXPECT_TRUE(nested.empty()) << "a frame handled while another of its device was";
        EXPECT_EQ(HeldFrameCount(), 0);
        SetBusTransport(&transport);
    }
}

} // namespace

} // namespace test_HeldFrames
