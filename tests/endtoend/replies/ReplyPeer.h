#pragma once
// The far end of the program's communication way for the reply-path tests, over either way: over the network a
// gateway on the bus port that sends from 127.0.0.2 to the loopback broadcast; over the serial way the master side of
// a pseudo-terminal whose slave the program opens as its serial port (tblCurCommunicateWay, way 0). The peer runs in a
// thread of its own, so that it answers while the program is busy; its frames of one batch go out at once (datagram
// after datagram, or one block on the serial line). The program opens its way through SetCommunicateWay, as it does.

#include "tests/support/FramePayload.h"
#include "tests/support/CommTestSupport.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/transport/zanBusTransport.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanSerialAssembler.h"
#include "comm/transport/zanUDPDatagram.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanLocalAddress.h"
#include "foundation/state/zanTransportState.h"
#include "tools/busim/sim/zanSimSerialLink.h"
#include "ui/forms/zanForm.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

enum class TReplyWay { Network, Serial };

inline std::string ReplyWayName(TReplyWay way)
{
    return way == TReplyWay::Network ? "network" : "serial";
}

// A frame from a device, with its start bytes, as it travels on either way.
inline QByteArray WireFrameFrom(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint16 op,
                                const QByteArray& payload, quint8 dstSubNetID = 1, quint8 dstDeviceID = 254)
{
    return BuildFrameFrom({subNetID, deviceID, deviceType}, reinterpret_cast<const quint8*>(payload.constData()),
                          int(payload.size()), op, dstSubNetID, dstDeviceID, false);
}

// A line of the command test window's log, "All00001 10:05:09:042 : 2C 01 32 ...": the frame from its length byte on.
struct TLoggedFrame {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 Op = 0;
    quint8 FirstPayloadByte = 0;
};
inline TLoggedFrame ParseLoggedFrame(const QString& line)
{
    const QStringList bytes = line.section(QStringLiteral(" : "), 1).split(' ');
    const auto byte = [&bytes](int i) { return quint8(bytes.value(i).toUInt(nullptr, 16)); };
    return {byte(1), byte(2), quint16(byte(5) << 8 | byte(6)), byte(9)};
}

// The command test window logging every frame the program handles (its "All" lines), in the order handled: each goes
// to Logged, at the moment its handling begins.
class TFrameLogWindow : public TZanFormOf<QWidget>, public ITestWindowLink {
public:
    TFrameLogWindow() : TZanFormOf<QWidget>(nullptr, TestFormName) {}
    TTestWindowOptions Options() const override
    {
        return {.IsOutput = true, .LogAll = true, .LogCRC = false, .Filter = TTestLogAddressFilter::NoLimit};
    }
    void AppendLogLine(const QString& line) override { Logged(ParseLoggedFrame(line), line); }

protected:
    virtual void Logged(const TLoggedFrame& frame, const QString& line) = 0;
};

// A device (or several) on the program's way. Every frame of the program it reads goes to its script: the frames
// scripted for the request's code are sent back at once, and a listener may act on it as well (in the peer's thread).
class TAnsweringPeer {
public:
    explicit TAnsweringPeer(TReplyWay way) : way_(way)
    {
        if (way_ == TReplyWay::Serial)
            pty_ = std::make_unique<TPtyPair>();
        thread_ = std::thread([this] { Run(); });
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

    TReplyWay Way() const { return way_; }
    bool IsListening() const
    {
        std::lock_guard lock(mutex_);
        return state_ == TState::Listening;
    }
    // The serial port the program opens (the serial way only).
    QString PortName() const { return pty_ ? pty_->SlaveName() : QString(); }
    // Bytes or datagrams sent to the program that it has not read yet (test thread).
    bool ProgramHasUnread() const
    {
        if (pty_)
            return pty_->UnreadBySlave() > 0;
        return UDPSocket && UDPSocket->hasPendingDatagrams();
    }

    // Every request of the code is answered with `frames`.
    void Answer(quint16 requestOp, std::vector<QByteArray> frames) { AnswerInTurn(requestOp, {}, {std::move(frames)}); }
    // The requests of the code whose payload is `payload` (empty: any) get the answers in turn, the last one again
    // and again.
    void AnswerInTurn(quint16 requestOp, const QByteArray& payload, std::deque<std::vector<QByteArray>> answers)
    {
        std::lock_guard lock(mutex_);
        script_[{requestOp, payload}] = std::move(answers);
    }
    // Called in the peer's thread with every frame of the program it reads (from its length byte on), after the
    // scripted answers went out; it may send (Send) and wait.
    void Listen(std::function<void(const QByteArray& frame)> listener)
    {
        std::lock_guard lock(mutex_);
        listener_ = std::move(listener);
    }
    // Sends `frames` from its thread in batches, each once `caughtUp(sent)` says the program has taken in the
    // frames sent so far, so that the line's buffer never overflows.
    void Flood(std::vector<QByteArray> frames, int batch, std::function<bool(int sent)> caughtUp)
    {
        std::lock_guard lock(mutex_);
        floods_.push_back({std::move(frames), batch, std::move(caughtUp)});
    }
    // Sends the frames as one batch, as soon as its thread gets to them.
    void SendBatch(std::vector<QByteArray> frames)
    {
        const int count = int(frames.size());
        Flood(std::move(frames), count, [](int) { return true; });
    }
    // A second gateway: sends `frame` once, as soon as its thread gets to it.
    void Relay(const QByteArray& frame) { SendBatch({frame}); }
    // From the peer's thread (a listener): the frames as one batch, now.
    void Send(const std::vector<QByteArray>& frames)
    {
        if (way_ == TReplyWay::Serial) {
            QByteArray block;
            for (const QByteArray& frame : frames)
                block += frame;
            WriteBlock(block);
            return;
        }
        for (const QByteArray& frame : frames)
            send_->writeDatagram(BuildDatagram({127, 0, 0, 2}, frame), QHostAddress(QStringLiteral("127.255.255.255")),
                                 BusUDPPort);
    }
    int RequestsOf(quint16 op) const
    {
        std::lock_guard lock(mutex_);
        const auto heard = heard_.find(op);
        return heard == heard_.end() ? 0 : heard->second;
    }
    // The program's frames read and answered so far.
    quint64 Handled() const { return handled_; }
    // Called in the peer's thread each time it has nothing more of its own to send: a test whose program sleeps until
    // the line is quiet wakes it there (the peer's last frame may have been handled before it was idle).
    void OnIdle(std::function<void()> idle)
    {
        std::lock_guard lock(mutex_);
        idle_ = std::move(idle);
    }
    // Nothing of its own left to send.
    bool IsIdle() const
    {
        std::lock_guard lock(mutex_);
        return floods_.empty() && !busy_;
    }

private:
    enum class TState { Starting, Listening, Failed };

    struct TFlood {
        std::vector<QByteArray> Frames;
        int Batch = 1;
        std::function<bool(int sent)> CaughtUp;
    };

    void Started(bool ok)
    {
        {
            std::lock_guard lock(mutex_);
            state_ = ok ? TState::Listening : TState::Failed;
        }
        started_.notify_all();
    }
    void Run()
    {
        if (way_ == TReplyWay::Serial) {
            Started(pty_->IsOpen());
            if (pty_->IsOpen())
                RunSerial();
            return;
        }
        QUdpSocket listen;
        send_ = std::make_unique<QUdpSocket>();
        const bool bound = listen.bind(QHostAddress::AnyIPv4, BusUDPPort,
                                       QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
                           && send_->bind(QHostAddress(QStringLiteral("127.0.0.2")), 0);
        Started(bound);
        while (bound && !stop_) {
            SendFlood();
            if (!listen.waitForReadyRead(20))
                continue;
            while (listen.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = listen.receiveDatagram();
                if (datagram.senderAddress() == QHostAddress(QStringLiteral("127.0.0.2")))
                    continue;   // its own frames, back through the broadcast
                if (const auto frame = FrameFromDatagram(datagram.data()))
                    Heard(frame->Bytes);
            }
        }
        send_.reset();
    }
    void RunSerial()
    {
        TSerialFrameAssembler assembler([this](const QByteArray& frame) { Heard(frame); });
        while (!stop_) {
            SendFlood();
            pollfd master{.fd = pty_->MasterFd(), .events = POLLIN, .revents = 0};
            if (::poll(&master, 1, 20) <= 0)
                continue;
            char bytes[512];
            const ssize_t n = ::read(pty_->MasterFd(), bytes, sizeof bytes);
            if (n > 0)
                assembler.Feed(reinterpret_cast<const quint8*>(bytes), int(n));
        }
    }
    // The master side is non-blocking: a full line waits for the program to read.
    void WriteBlock(const QByteArray& block)
    {
        qsizetype written = 0;
        while (written < block.size() && !stop_) {
            const ssize_t n = ::write(pty_->MasterFd(), block.constData() + written, size_t(block.size() - written));
            if (n > 0) {
                written += n;
            } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
                return;
            } else {
                pollfd master{.fd = pty_->MasterFd(), .events = POLLOUT, .revents = 0};
                ::poll(&master, 1, 20);
            }
        }
    }
    void Heard(const QByteArray& frame)
    {
        const TFrameView request(frame);
        std::vector<QByteArray> answer;
        std::function<void(const QByteArray&)> listener;
        {
            std::lock_guard lock(mutex_);
            busy_ = true;
            const quint16 op = request.OperationCode();
            ++heard_[op];
            const QByteArray payload = PayloadOf(request);
            auto answers = script_.find({op, payload});
            if (answers == script_.end())
                answers = script_.find({op, QByteArray()});
            if (answers != script_.end() && !answers->second.empty()) {
                answer = answers->second.front();
                if (answers->second.size() > 1)
                    answers->second.pop_front();
            }
            listener = listener_;
        }
        if (!answer.empty())
            Send(answer);
        if (listener)
            listener(frame);
        ++handled_;
        BecomeIdle();
    }
    void BecomeIdle()
    {
        std::function<void()> idle;
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
            if (floods_.empty())
                idle = idle_;
        }
        if (idle)
            idle();
    }
    void SendFlood()
    {
        TFlood flood;
        {
            std::lock_guard lock(mutex_);
            if (floods_.empty())
                return;
            flood = std::move(floods_.front());
            floods_.pop_front();
            busy_ = true;
        }
        const QDeadlineTimer limit(120000);
        for (int sent = 0; sent < int(flood.Frames.size()) && !stop_ && !limit.hasExpired();) {
            const int end = std::min<int>(sent + flood.Batch, int(flood.Frames.size()));
            Send(std::vector<QByteArray>(flood.Frames.begin() + sent, flood.Frames.begin() + end));
            sent = end;
            while (!flood.CaughtUp(sent) && !stop_ && !limit.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        BecomeIdle();
    }

    const TReplyWay way_;
    std::unique_ptr<TPtyPair> pty_;
    std::unique_ptr<QUdpSocket> send_;   // the network way's, in the peer's thread
    mutable std::mutex mutex_;
    std::condition_variable started_;
    TState state_ = TState::Starting;
    std::map<std::pair<quint16, QByteArray>, std::deque<std::vector<QByteArray>>> script_;
    std::function<void(const QByteArray&)> listener_;
    std::function<void()> idle_;
    std::deque<TFlood> floods_;
    bool busy_ = false;
    std::map<quint16, int> heard_;
    std::atomic<quint64> handled_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The transport of the way the program opened, counting the frames it sends.
class TCountedWay final : public IBusTransport {
public:
    void Install()
    {
        inner_ = BusTransport();
        SetBusTransport(this);
    }
    void SendFrame(const QByteArray& frame) override
    {
        ++sent_;
        if (OnSend)
            OnSend(frame);
        if (inner_)
            inner_->SendFrame(frame);
    }
    void ReceivePending() override
    {
        if (inner_)
            inner_->ReceivePending();
    }
    quint64 Sent() const { return sent_; }
    // Told of each frame (start bytes through CRC) as the program sends it.
    std::function<void(const QByteArray& frame)> OnSend;

private:
    IBusTransport* inner_ = nullptr;
    quint64 sent_ = 0;
};

// Opens the program's way to the peer as the settings name it: the network way with the PC on 127.0.0.1, or the
// serial way on the peer's pseudo-terminal; then counts what the program sends on it.
inline bool OpenWayTo(const TAnsweringPeer& peer, TCountedWay& counted)
{
    SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });
    const bool stored =
        peer.Way() == TReplyWay::Serial
            ? ExecSQL(QStringLiteral("update tblCurCommunicateWay set CommunicateWayID=0, COMPortName=?"),
                      {peer.PortName()})
            : ExecSQL(QStringLiteral("update tblCurCommunicateWay set CommunicateWayID=1, IPAddr='127.0.0.1'"));
    if (!stored || !SetCommunicateWay(false))
        return false;
    counted.Install();
    return peer.Way() == TReplyWay::Serial || PCIPAddr == QStringLiteral("127.0.0.1");
}

// The real wait clock of a busy program: after each send its thread does something else until the peer has
// answered everything the program sent, so the reply and the frames behind it are all waiting on the line before the
// first receive pass.
class TBusyAfterSendClock final : public IReplyWaitClock {
public:
    TBusyAfterSendClock(IReplyWaitClock& real, const TAnsweringPeer& peer, const TCountedWay& way)
        : real_(real), peer_(peer), way_(way), sentBefore_(way.Sent()), handledBefore_(peer.Handled())
    {
    }
    qint64 NowMs() override { return real_.NowMs(); }
    void Pass() override
    {
        BusyUntilAnswered();
        real_.Pass();
        if (AfterPass)
            AfterPass();
    }
    void PassUntil(qint64 untilMs) override
    {
        BusyUntilAnswered();
        real_.PassUntil(untilMs);
        if (AfterPass)
            AfterPass();
    }

    // Runs inside the wait after each pass (a dialog opened from it).
    std::function<void()> AfterPass;

private:
    void BusyUntilAnswered()
    {
        const QDeadlineTimer limit(30000);
        while (peer_.Handled() - handledBefore_ < way_.Sent() - sentBefore_ && !limit.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    IReplyWaitClock& real_;
    const TAnsweringPeer& peer_;
    const TCountedWay& way_;
    quint64 sentBefore_;
    quint64 handledBefore_;
};
