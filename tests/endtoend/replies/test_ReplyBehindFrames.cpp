// A reply that reaches the program in one batch with more frames behind it. The receive path reads several datagrams
// a pass and the wait looks at the reply state between passes, so a later frame of the same device (its search
// answer, a channel status, a frame another family's unit takes) must not mark over the reply or refill the bytes it
// left before the request has taken them. The device here is a peer on the bus port, in a thread of its own, that
// answers each request with its reply and the frames behind it at once; the program is kept busy after each send
// until the peer has answered, so that every frame is waiting in the socket before the first receive pass.

#include "tests/support/CommTestSupport.h"
#include "tests/support/QStringPrinting.h"
#include "app/families/zanFamilies.h"
#include "comm/dispatch/zanHeldFrames.h"
#include "comm/requests/zanMACRequests.h"
#include "comm/requests/zanRemarkRequests.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanUDPDatagram.h"
#include "comm/transport/zanUDPTransport.h"
#include "foundation/state/zanTransportState.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "foundation/database/zanWorkTable.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace test_ReplyBehindFrames {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Dimmer = 50;
constexpr quint8 OtherDimmer = 51;
constexpr quint16 DimmerType = 7;
constexpr quint8 Done = 0xF8;
constexpr quint8 Refused = 0xF5;

QByteArray Frame(quint8 deviceID, quint16 op, const QByteArray& payload)
{
    return BuildFrameFrom({Sub, deviceID, DimmerType}, reinterpret_cast<const quint8*>(payload.constData()),
                          int(payload.size()), op, 1, 254, false);
}

// A device on the bus port: every request it hears is answered with the frames scripted for its operation code,
// all sent before the next request is read. It sends from 127.0.0.2 to the loopback broadcast, as a gateway does.
class TAnsweringPeer {
public:
    TAnsweringPeer() : thread_([this] { Run(); })
    {
        std::unique_lock lock(mutex_);
        started_.wait(lock, [this] { return state_ != TState::Starting; });
    }
    ~TAnsweringPeer()
    {
        stop_ = true;
        thread_.join();
    }
    TAnsweringPeer(const TAnsweringPeer&) = delete;
    TAnsweringPeer& operator=(const TAnsweringPeer&) = delete;

    bool IsListening() const
    {
        std::lock_guard lock(mutex_);
        return state_ == TState::Listening;
    }
    void Answer(quint16 requestOp, std::vector<QByteArray> frames)
    {
        std::lock_guard lock(mutex_);
        script_[requestOp] = std::move(frames);
    }
    int RequestsOf(quint16 op) const
    {
        std::lock_guard lock(mutex_);
        const auto heard = heard_.find(op);
        return heard == heard_.end() ? 0 : heard->second;
    }
    // Datagrams of the program read and answered so far.
    quint64 Handled() const { return handled_; }

private:
    enum class TState { Starting, Listening, Failed };

    void Run()
    {
        QUdpSocket listen;
        QUdpSocket send;
        const bool bound = listen.bind(QHostAddress::AnyIPv4, BusUDPPort,
                                       QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
                           && send.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0);
        {
            std::lock_guard lock(mutex_);
            state_ = bound ? TState::Listening : TState::Failed;
        }
        started_.notify_all();
        while (bound && !stop_) {
            if (!listen.waitForReadyRead(20))
                continue;
            while (listen.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = listen.receiveDatagram();
                if (datagram.senderAddress() == QHostAddress(QStringLiteral("127.0.0.2")))
                    continue;   // its own answers, back through the broadcast
                if (const auto frame = FrameFromDatagram(datagram.data()))
                    AnswerRequest(TFrameView(frame->Bytes).OperationCode(), send);
                ++handled_;
            }
        }
    }
    void AnswerRequest(quint16 op, QUdpSocket& send)
    {
        std::lock_guard lock(mutex_);
        ++heard_[op];
        for (const QByteArray& frame : script_[op])
            send.writeDatagram(BuildDatagram({127, 0, 0, 2}, frame), QHostAddress(QStringLiteral("127.255.255.255")),
                               BusUDPPort);
    }

    mutable std::mutex mutex_;
    std::condition_variable started_;
    TState state_ = TState::Starting;
    std::map<quint16, std::vector<QByteArray>> script_;
    std::map<quint16, int> heard_;
    std::atomic<quint64> handled_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The real wait clock of a busy program: after each send its thread does something else until the peer has
// answered everything the program sent, so the reply and the frames behind it are all read in one receive pass.
class TBusyAfterSendClock final : public IReplyWaitClock {
public:
    TBusyAfterSendClock(IReplyWaitClock& real, const TAnsweringPeer& peer)
        : real_(real), peer_(peer), sentBefore_(UDPDatagramsSent())
    {
    }
    qint64 NowMs() override { return real_.NowMs(); }
    void Pass() override
    {
        BusyUntilAnswered();
        real_.Pass();
    }
    void PassUntil(qint64 untilMs) override
    {
        BusyUntilAnswered();
        real_.PassUntil(untilMs);
    }

private:
    void BusyUntilAnswered()
    {
        const QDeadlineTimer limit(30000);
        while (peer_.Handled() < UDPDatagramsSent() - sentBefore_ && !limit.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    IReplyWaitClock& real_;
    const TAnsweringPeer& peer_;
    quint64 sentBefore_;
};

// What comes right behind the reply.
struct TFollower {
    const char* Name;
    QByteArray Frame;
};

// A request, the reply its device gives and what the caller must find once it returns.
struct TRequestCase {
    const char* Name;
    quint16 Op;
    QByteArray Reply;
    std::function<bool()> Send;
    std::function<void()> CheckCallerReads;
};

QByteArray RecBufBytes(int first, int count)
{
    return QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + first, count);
}

class ReplyBehindFramesTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterAllFamilies();
        SetReplyWaitClock(nullptr);   // real time: the replies travel through the sockets
        SetBusTransport(nullptr);
        SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });
        // The dimmer's reply unit takes answers of the devices of the project's list.
        for (const quint8 deviceID : {Dimmer, OtherDimmer})
            SaveSearchedDevice(Sub, deviceID, DimmerType, 0, 0, false, QString(), true);
    }
    void TearDown() override
    {
        SetReplyWaitClock(nullptr);
        CloseCommunicateWay();
        SetLocalAddressProvider({});
        TCommTest::TearDown();
    }
};

TEST_F(ReplyBehindFramesTest, TheReplyIsTakenWhateverFollowsItInTheSameBatch)
{
    const QByteArray mac = QByteArray::fromHex("0A0B0C0D0E0F1011");
    const QByteArray loadTypes = QByteArray::fromHex("0102030405060708090A0B0C");
    const std::vector<TRequestCase> requests = {
        {"MAC read", 0xF003, Frame(Dimmer, 0xF004, mac), [] { return ReadDeviceMAC(Sub, Dimmer, 0); },
         [&] { EXPECT_EQ(RecBufBytes(9, 8), mac) << "RecBuf holds the MAC reply"; }},
        {"dimmer's load types read", 0xF012, Frame(Dimmer, 0xF013, loadTypes),
         [] { return ReadChnsLoadType(Sub, Dimmer, 50, false, 12); },
         [&] { EXPECT_EQ(RecBufBytes(9, 12), loadTypes) << "RecBuf holds the load types"; }},
        {"remark write confirmed", 0x0010, Frame(Dimmer, 0x0011, QByteArray(1, char(Done))),
         [] { return ModifyDeviceRemark(Sub, Dimmer, QStringLiteral("Lounge")); }, [] {}},
    };
    const std::vector<TFollower> followers = {
        {"the same device's search answer", Frame(Dimmer, 0x000F, QByteArray("Lounge dimmer").leftJustified(22, '\0'))},
        {"the same dimmer's channel status", Frame(Dimmer, 0x0032, QByteArray::fromHex("03F864"))},
        {"another family's frame from the same device", Frame(Dimmer, 0x20D8, QByteArray(40, '\x55'))},
        {"the same device's confirmation of another PC's write", Frame(Dimmer, 0x0011, QByteArray(1, char(Done)))},
        {"another device's answer", Frame(OtherDimmer, 0xF004, QByteArray(8, '\x77'))},
        {"another device's load types", Frame(OtherDimmer, 0xF013, QByteArray(12, '\x66'))},
    };

    TAnsweringPeer peer;
    ASSERT_TRUE(peer.IsListening());
    ASSERT_TRUE(SetCommunicateWay(false));
    ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    TBusyAfterSendClock busy(ReplyWaitClock(), peer);
    SetReplyWaitClock(&busy);

    for (const TRequestCase& request : requests) {
        for (const TFollower& follower : followers) {
            SCOPED_TRACE(std::string(request.Name) + ", then " + follower.Name);
            peer.Answer(request.Op, {request.Reply, follower.Frame, follower.Frame});
            const int before = peer.RequestsOf(request.Op);
            TestMessages().Clear();

            EXPECT_TRUE(request.Send());
            EXPECT_EQ(peer.RequestsOf(request.Op), before + 1) << "taken at the first try";
            request.CheckCallerReads();
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();

            // The frames kept back go on after the request, in the order they came.
            LastReplyCommand = -1;
            EXPECT_TRUE(QTest::qWaitFor([] { return HeldFrameCount() == 0; }, 30000));
            if (TFrameView(follower.Frame.mid(2)).SourceDeviceID() == Dimmer
                && TFrameView(follower.Frame.mid(2)).OperationCode() != 0x0011) {
                EXPECT_EQ(LastReplyCommand, TFrameView(follower.Frame.mid(2)).OperationCode())
                    << "the frame behind the reply was handled after it";
            }
        }
    }
}

// A refused write stays refused when a confirmation of the same device comes right behind the refusal.
TEST_F(ReplyBehindFramesTest, ARefusalIsNotUndoneByAConfirmationBehindIt)
{
    TAnsweringPeer peer;
    ASSERT_TRUE(peer.IsListening());
    ASSERT_TRUE(SetCommunicateWay(false));
    TBusyAfterSendClock busy(ReplyWaitClock(), peer);
    SetReplyWaitClock(&busy);
    peer.Answer(0x0010, {Frame(Dimmer, 0x0011, QByteArray(1, char(Refused))),
                         Frame(Dimmer, 0x0011, QByteArray(1, char(Done)))});

    EXPECT_FALSE(ModifyDeviceRemark(Sub, Dimmer, QStringLiteral("Lounge")));
    EXPECT_EQ(peer.RequestsOf(0x0010), 1);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")}) << "told as refused";
}

} // namespace

} // namespace test_ReplyBehindFrames
