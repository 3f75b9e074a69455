#include "comm/transport/zanUDPReceive.h"

#include "comm/transport/zanCommState.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/dispatch/zanDispatcher.h"
#include "foundation/state/zanOpenWindows.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanTransportState.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QUdpSocket>

namespace {

constexpr int MaxDatagramsPerPass = 64;
// The socket's receive buffer (zanUDPTransport) holds about 2,000 of the largest datagrams: reading that many before
// a send empties it, and a flood that goes on meanwhile cannot hold the send back for longer.
constexpr int MaxDatagramsPending = 4096;

} // namespace

bool ReceiveUDP()
{
    try {
        QUdpSocket* socket = UDPSocket;
        if (IsAppClosing || !socket)
            return false;
        // Always read, even when the socket says nothing waits: the socket signals new data again only after a
        // read, and its "pending" answer can be wrong just after it signalled, which would leave the receive
        // path waiting for a signal that never comes. A read finds nothing or the next datagram; one byte more
        // than the limit tells an oversized datagram, which is dropped whole.
        QByteArray datagram(MaxReceivedDatagramSize + 1, '\0');
        QHostAddress sender;
        const qint64 read = socket->readDatagram(datagram.data(), datagram.size(), &sender);
        if (read < 0)
            return false;
        if (read > MaxReceivedDatagramSize)
            return true;
        datagram.resize(read);

        bool isIPv4 = false;
        const quint32 senderIPv4 = sender.toIPv4Address(&isIPv4);
        if (!isIPv4)
            return true;
        const TIPv4Bytes senderBytes{quint8(senderIPv4 >> 24), quint8(senderIPv4 >> 16), quint8(senderIPv4 >> 8),
                                     quint8(senderIPv4)};
        const ITestWindowLink* testWindow = TestWindowLink();
        const TDatagramContext context{PCIPAddr, PCIPBytes, IsWindowOpen(TestFormName),
                                       testWindow && testWindow->Options().OutputIPBR};
        if (const auto frame = AcceptDatagram(datagram, senderBytes, context))
            DispatchFrame(frame->Bytes, frame->Len, frame->IsLong);
    } catch (...) {
        // A bad datagram is dropped without a trace.
    }
    return true;
}

TUDPReceive::TUDPReceive(QUdpSocket* socket, QObject* parent, qint64 passBudgetMs)
    : QObject(parent), socket_(socket), passBudgetMs_(passBudgetMs)
{
    if (socket_) {
        connect(socket_, &QUdpSocket::readyRead, this, &TUDPReceive::Schedule);
        if (socket_->hasPendingDatagrams())
            Schedule();
    }
}

void TUDPReceive::Terminate()
{
    terminated_ = true;
    if (socket_)
        disconnect(socket_, nullptr, this, nullptr);
}

void TUDPReceive::ReadPending()
{
    for (int read = 0; read < MaxDatagramsPending; ++read)
        if (terminated_ || IsAppClosing || !socket_ || !ReceiveUDP())
            return;
}

void TUDPReceive::Schedule()
{
    if (scheduled_ || terminated_)
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &TUDPReceive::Pass, Qt::QueuedConnection);
}

void TUDPReceive::Pass()
{
    scheduled_ = false;
    if (terminated_ || IsAppClosing)
        return;
    // A pass of the event loop costs more than a datagram: a burst (a search's answers, a bus of devices
    // announcing) is read several datagrams a pass, a few milliseconds at most, so the window's own events keep
    // their turn. A read that finds nothing ends the pass; the socket signals the next datagram.
    // The first read comes before any look at the clock: a pass that starts late (a busy machine) must still
    // read, or the socket, which signals again only after a read, would leave reception asleep.
    QElapsedTimer pass;
    pass.start();
    for (int read = 0; read < MaxDatagramsPerPass; ++read) {
        if (terminated_ || IsAppClosing || !socket_ || !ReceiveUDP())
            return;
        if (pass.elapsed() >= passBudgetMs_)
            break;
    }
    if (!terminated_ && socket_ && socket_->hasPendingDatagrams())
        Schedule();
}
