#pragma once
// The UDP socket of the bus: bound to the bus port on every local address (shared, so that a simulator on
// the same machine can listen too), and sending each frame as one datagram to the PC's broadcast address.

#include "comm/transport/zanBusTransport.h"
#include "comm/transport/zanUDPDatagram.h"

#include <QHostAddress>
#include <memory>

class QUdpSocket;

class TUDPTransport final : public IBusTransport {
public:
    explicit TUDPTransport(quint16 port = BusUDPPort);
    ~TUDPTransport() override;

    // Binds the socket to the port on every local IPv4 address. False when the port cannot be bound (the
    // socket then still exists and is closed with the transport).
    bool Bind();
    QUdpSocket* Socket() const { return socket_.get(); }
    quint16 Port() const { return port_; }

    // Wraps the frame with the PC's address (PCIPBytes) and broadcasts it to the PC's network. Throws when
    // the PC's address is not a valid IPv4 address or the datagram would not fit the send buffer.
    void SendFrame(const QByteArray& frame) override;

private:
    quint16 port_;
    std::unique_ptr<QUdpSocket> socket_;
};

// How many datagrams this process has put on the bus port since it started, on every UDP transport it opened: a
// simulator in the same process compares it with what it has read to tell whether a datagram is still on its way.
quint64 UDPDatagramsSent();
