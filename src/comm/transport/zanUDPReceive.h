#pragma once
// Reading the UDP socket. ReceiveUDP reads at most one datagram from UDPSocket and dispatches its frame when
// it passes the receive tests; TUDPReceive paces it on the GUI thread: when the socket signals data it runs
// ReceiveUDP in passes of the event loop until no datagram waits (a pass reads up to 64 datagrams in at most a
// few milliseconds), and sleeps in the event loop otherwise.

#include <QObject>
#include <QPointer>

class QUdpSocket;

// One datagram at most; nothing while the program is closing. A datagram over 1200 bytes is dropped whole.
// Also called directly by waits that poll the socket themselves. False when no datagram was read.
bool ReceiveUDP();

class TUDPReceive final : public QObject {
    Q_OBJECT
public:
    // passBudgetMs: how long a pass may go on reading before the window's events get their turn.
    explicit TUDPReceive(QUdpSocket* socket, QObject* parent = nullptr, qint64 passBudgetMs = 5);
    // Tells the pacing to end; no further pass runs.
    void Terminate();
    // Reads and dispatches at once what the socket holds now (at most a full receive buffer's worth), outside the
    // event loop: what a request must hand on before its send.
    void ReadPending();
    bool IsTerminated() const { return terminated_; }

private:
    void Schedule();
    void Pass();

    QPointer<QUdpSocket> socket_;
    bool scheduled_ = false;
    bool terminated_ = false;
    qint64 passBudgetMs_;
};
