// What the line holds, through the program's communication way, over the network and the serial way alike: before a
// request's send the way hands on what the line has received with no pass of the event loop (no click or timer runs
// there), and a frame's handler that waits (runs the event loop) still gets the frames that come meanwhile, while the
// frames that came with it are handled each once, every device's in the order they came; the other devices' frames
// that came with it go on while its handler shows a box, not only once the line brings something new.

#include "tests/endtoend/replies/ReplyPeer.h"
#include "app/families/zanFamilies.h"
#include "comm/dispatch/zanReceiveOrder.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanSerialTransport.h"
#include "foundation/catalogue/zanDeviceCatalogue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <functional>

#include <map>
#include <vector>

namespace test_LineTakenIn {

namespace {

constexpr quint8 Sub = 1;
constexpr quint16 TestType = 0x0123;
constexpr int TestArea = 99;   // a device area no family answers for
constexpr quint16 PlainOp = 0x1234;
constexpr quint16 WaitingOp = 0x1236;   // its handler waits
constexpr quint16 BoxOp = 0x1238;       // its handler shows a box (ShowsBox)

QByteArray Numbered(quint8 deviceID, quint16 op, int number)
{
    return WireFrameFrom(Sub, deviceID, TestType, op, QByteArray(1, char(number)));
}

// The passes of the serial port's 500 ms timer so far (0 over the network way).
qint64 PortTimerPasses()
{
    const TSerialTransport* serial = CurrentSerialTransport();
    return serial ? serial->TimerPasses() : 0;
}

class LineTakenInTest : public TCommTest, public ::testing::WithParamInterface<TReplyWay> {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        SetReplyWaitClock(nullptr);
        SetBusTransport(nullptr);
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into defDeviceType (DeviceType, DeviceArea) values (?, ?)"),
                            {TestType, TestArea}));
        NoteCatalogueChanged();
        // The entry of the test devices' area: notes each frame's device and number as it is handed on.
        RegisterReplyEntry({TestArea}, [this](const QByteArray& frame, quint16 op, quint16) {
            const TFrameView view(frame);
            handled[view.SourceDeviceID()].push_back(view.Payload(0));
            timerPassesAtHandling[view.SourceDeviceID()].push_back(PortTimerPasses());
            if (op == WaitingOp)
                PauseOnWaitClock(600);
            if (op == BoxOp && ShowsBox)
                ShowsBox();
        });
    }
    void TearDown() override
    {
        CloseCommunicateWay();
        SetLocalAddressProvider({});
        TCommTest::TearDown();
    }
    std::size_t HandledCount() const
    {
        std::size_t frames = 0;
        for (const auto& [device, numbers] : handled)
            frames += numbers.size();
        return frames;
    }

    std::map<int, std::vector<int>> handled;   // device -> numbers, as handed on
    std::map<int, std::vector<qint64>> timerPassesAtHandling;   // device -> PortTimerPasses() as each was handed on
    std::function<void()> ShowsBox;
};

INSTANTIATE_TEST_SUITE_P(Ways, LineTakenInTest, ::testing::Values(TReplyWay::Network, TReplyWay::Serial),
                         [](const ::testing::TestParamInfo<TReplyWay>& way) { return ReplyWayName(way.param); });

TEST_P(LineTakenInTest, WhatTheLineHoldsIsHandedOnWithoutTheEventLoop)
{
    TAnsweringPeer peer(GetParam());
    ASSERT_TRUE(peer.IsListening());
    TCountedWay way;
    ASSERT_TRUE(OpenWayTo(peer, way));
    peer.SendBatch({Numbered(20, PlainOp, 0), Numbered(20, PlainOp, 1), Numbered(20, PlainOp, 2)});
    const QDeadlineTimer limit(30000);
    while (!peer.ProgramHasUnread() && !limit.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    bool eventLoopRan = false;
    QTimer::singleShot(0, [&eventLoopRan] { eventLoopRan = true; });
    // The line hands the bytes on a moment after they were written: asked until all three are in.
    while (HandledCount() < 3 && !limit.hasExpired())
        BusTransport()->ReceivePending();
    EXPECT_EQ(handled[20], (std::vector<int>{0, 1, 2})) << "in order";
    EXPECT_FALSE(eventLoopRan) << "handed on with no pass of the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(HandledCount(), 3u) << "none a second time";
}

// The first frame's handler waits past the serial port's 500 ms timer, and the next batch comes in meanwhile, 10 to 60
// ms behind the first: the frames of the first go on before it, the waiting device's own after its handler, every
// frame once, each device's in the order they came.
TEST_P(LineTakenInTest, ABatchGoesOnWholeBeforeTheNextOneWhileAHandlerWaits)
{
    constexpr quint8 Devices[] = {21, 22, 23};
    constexpr int FramesPerBatch = 3;   // of each device
    // Each device's frames numbered from `first`; the first batch's first frame is one whose handler waits.
    const auto batch = [&](int first) {
        std::vector<QByteArray> frames;
        for (int number = first; number < first + FramesPerBatch; ++number)
            for (const quint8 device : Devices)
                frames.push_back(Numbered(device, number == 0 && frames.empty() ? WaitingOp : PlainOp, number));
        return frames;
    };
    TAnsweringPeer peer(GetParam());
    ASSERT_TRUE(peer.IsListening());
    TCountedWay way;
    ASSERT_TRUE(OpenWayTo(peer, way));

    const std::vector<int> inOrder{0, 1, 2, 3, 4, 5};
    for (const int behindMs : {10, 35, 60}) {
        SCOPED_TRACE(QStringLiteral("the second batch %1 ms behind the first").arg(behindMs).toStdString());
        handled.clear();
        peer.SendBatch(batch(0));
        QTimer::singleShot(behindMs, [&peer, &batch] { peer.SendBatch(batch(FramesPerBatch)); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return HandledCount() >= std::size(Devices) * 2 * FramesPerBatch; }, 30000))
            << HandledCount() << " handled, " << HeldFrameCount() << " held, in hand " << IsFrameInHand();
        QCoreApplication::processEvents();
        for (const quint8 device : Devices)
            EXPECT_EQ(handled[device], inOrder) << "device " << int(device);
    }
}

// One block: a frame whose handler shows a box, two other devices' frames and a second frame of the box's device. The
// box runs its own event loop until the user closes it (here: once both other frames have been handled, or once the
// serial port's 500 ms timer has asked for a pass, or after 20 s): the other devices' frames go on while it is open,
// its own device's second frame once it is closed. The rest of the block is on hand when the box opens: it goes on in
// the box's loop at once, in the time the line takes to bring a next byte, not when the port's timer, which is there
// for a notification the port missed, asks for a pass.
TEST_P(LineTakenInTest, TheRestOfABlockGoesOnWhileAFrameOfItShowsABox)
{
    constexpr quint8 BoxDevice = 24;
    constexpr quint8 Others[] = {25, 26};
    TAnsweringPeer peer(GetParam());
    ASSERT_TRUE(peer.IsListening());
    TCountedWay way;
    ASSERT_TRUE(OpenWayTo(peer, way));
    std::map<int, std::vector<int>> whileOpen;
    qint64 timerPassesWhenOpened = -1;
    ShowsBox = [&] {
        timerPassesWhenOpened = PortTimerPasses();
        QEventLoop box;
        QTimer look;
        const QDeadlineTimer limit(20000);
        QObject::connect(&look, &QTimer::timeout, &box, [&] {
            if ((handled.count(Others[0]) && handled.count(Others[1])) || PortTimerPasses() > timerPassesWhenOpened
                || limit.hasExpired())
                box.quit();
        });
        look.start(5);
        box.exec();
        whileOpen = handled;
    };
    peer.SendBatch({Numbered(BoxDevice, BoxOp, 0), Numbered(Others[0], PlainOp, 1), Numbered(Others[1], PlainOp, 2),
                    Numbered(BoxDevice, PlainOp, 3)});

    ASSERT_TRUE(QTest::qWaitFor([&] { return HandledCount() >= 4; }, 60000)) << HandledCount() << " handled";
    EXPECT_EQ(whileOpen, (std::map<int, std::vector<int>>{{BoxDevice, {0}}, {Others[0], {1}}, {Others[1], {2}}}))
        << "handled while the box was open: the box's own frame and the other devices'";
    EXPECT_EQ(handled[BoxDevice], (std::vector<int>{0, 3})) << "the box's device's second frame after it";
    for (const quint8 other : Others)
        EXPECT_EQ(timerPassesAtHandling[other], std::vector<qint64>{timerPassesWhenOpened})
            << "device " << int(other) << "'s frame waited for a pass the port's timer asked for";
}

} // namespace

} // namespace test_LineTakenIn
