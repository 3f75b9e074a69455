#pragma once
// The simulated gateway on loopback: listens on the bus port (shared with the program on the same machine)
// and broadcasts the devices' answers from 127.0.0.2, so the program does not take them for its own echo.
// It never sends outside 127.0.0.0/8.

#include "tools/busim/sim/zanSimBus.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QUdpSocket;

constexpr quint32 SimGatewayAddress = 0x7F000002;     // 127.0.0.2
constexpr quint32 SimBroadcastAddress = 0x7FFFFFFF;   // 127.255.255.255

class TSimUdpLink final : public QObject {
    Q_OBJECT
public:
    TSimUdpLink(TSimBus& bus, quint16 port);
    ~TSimUdpLink() override;

    // Binds both sockets; false with a reason when either cannot be bound.
    bool Start(QString* error = nullptr);
    quint16 Port() const { return port_; }

    // Every device sends its search answer unasked, as devices that report themselves on the bus do; the
    // program lists the devices it hears while its main window is active.
    void Announce();
    // Frames the devices send now, unasked (late answers, TSimBus::AnswerLate).
    void Send(const std::vector<QByteArray>& frames) { Broadcast(frames); }

    // Called with every request frame the link answered and the number of answers (for the command line).
    std::function<void(const QByteArray& request, int answers)> OnTraffic;

    // Nothing left to do: every datagram that this process sent to the bus port since the link started (the
    // program's and the link's own answers, which come back through the broadcast) read, and answered, no delayed
    // answer still due. A datagram the system has taken but not yet handed to the socket counts as not read.
    bool IsQuiet() const;
    // The links of this process that are running now (tests ask whether the simulated bus has gone quiet).
    static const std::vector<TSimUdpLink*>& Running();

private:
    void ReadPending();
    void Broadcast(const std::vector<QByteArray>& frames);

    TSimBus& bus_;
    quint16 port_;
    std::unique_ptr<QUdpSocket> listen_;
    std::unique_ptr<QUdpSocket> send_;
    int laterDue_ = 0;   // delayed answers not sent yet
    quint64 answersSentAtStart_ = 0;   // answers of all links before this one started
    quint64 answersHeardBack_ = 0;
    quint64 programSentAtStart_ = 0;   // UDPDatagramsSent() when the link started
    quint64 othersRead_ = 0;           // datagrams read that the link did not send
};
