#include "comm/transport/zanUDPTransport.h"

#include "comm/transport/zanCommState.h"
#include "foundation/text/zanError.h"

#include <QUdpSocket>
#include <QVariant>

TUDPTransport::TUDPTransport(quint16 port) : port_(port), socket_(std::make_unique<QUdpSocket>())
{
}

TUDPTransport::~TUDPTransport() = default;

namespace {

// Every device of the bus answers a search at once: a thousand answers reach the socket within milliseconds, far
// faster than they are stored and listed, and each takes about 1 KB of the socket's buffer. The system's default
// buffer holds some 250 of them and drops the rest. The system caps what is asked at its own maximum.
constexpr int ReceiveBufferBytes = 2 * 1024 * 1024;

quint64 DatagramsSent = 0;

} // namespace

bool TUDPTransport::Bind()
{
    // Qt enables broadcasting on every UDP socket it binds; the socket never blocks a read.
    if (!socket_->bind(QHostAddress::AnyIPv4, port_, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        return false;
    socket_->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, QVariant(ReceiveBufferBytes));
    return true;
}

void TUDPTransport::SendFrame(const QByteArray& frame)
{
    if (!ParseIPv4(PCIPAddr))
        throw EZanError(QStringLiteral("The PC address '%1' is not an IPv4 address").arg(PCIPAddr));
    const QByteArray datagram = BuildDatagram(PCIPBytes, frame);
    if (datagram.size() > MaxDatagramSize)
        throw EZanError(QStringLiteral("A frame of %1 bytes does not fit one datagram").arg(frame.size()));
    const TIPv4Bytes to = BroadcastAddressFor(PCIPBytes);
    const quint32 address = quint32(to[0]) << 24 | quint32(to[1]) << 16 | quint32(to[2]) << 8 | to[3];
    if (socket_->writeDatagram(datagram, QHostAddress(address), port_) >= 0)   // a failed send is not reported
        ++DatagramsSent;
}

quint64 UDPDatagramsSent()
{
    return DatagramsSent;
}
