// Frames that come while a request has taken its reply and its wait has not yet returned (a dialog opened inside the
// wait keeps it from returning): only the asked device's frames wait, in their order, and past what the hold keeps
// the newest are dropped with a line in the log that says how many and when.
#include "tests/support/CommTestSupport.h"
#include "comm/dispatch/zanHeldFrames.h"
#include "comm/requests/zanDeviceRequestForm.h"

#include <QRegularExpression>
#include <QStringList>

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

class HeldFramesTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        // The family's entry: marks the expected device's answer, and notes every frame it is handed.
        RegisterReplyEntry({6}, [this](const QByteArray& frame, quint16 op, quint16) {
            const TFrameView view(frame);
            seen.push_back({view.SourceDeviceID(), view.Payload(0) << 8 | view.Payload(1), IsRequestPending()});
            if (view.SourceSubNetID() == CurSubNetID && view.SourceDeviceID() == CurDeviceID && op == Reply)
                LastReplyCommand = op;
        });
    }
    static void Arrive(quint8 deviceID, quint16 op, int number)
    {
        const QByteArray frame =
            DeviceFrame(Sub, deviceID, RelayType, op, BytesOf({quint8(number >> 8), quint8(number)}));
        DispatchFrame(frame, int(frame.size()), false);
    }

    std::vector<TSeen> seen;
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

} // namespace

} // namespace test_HeldFrames
