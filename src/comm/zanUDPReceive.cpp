#include "comm/zanUDPReceive.h"

#include "comm/zanCommState.h"
#include "comm/zanCommWindows.h"
#include "comm/zanDispatcher.h"
#include "foundation/zanOpenWindows.h"
#include "foundation/zanProgramState.h"
#include "foundation/zanTransportState.h"

#include <QHostAddress>
#include <QUdpSocket>

void ReceiveUDP()
{
    try {
        QUdpSocket* socket = UDPSocket;
        if (IsAppClosing || !socket)
            return;
        // Always read, even when the socket says nothing waits: the socket signals new data again only after a
        // read, and its "pending" answer can be wrong just after it signalled, which would leave the receive
        // path waiting for a signal that never comes. A read finds nothing or the next datagram; one byte more
        // than the limit tells an oversized datagram, which is dropped whole.
        QByteArray datagram(MaxReceivedDatagramSize + 1, '\0');
        QHostAddress sender;
        const qint64 read = socket->readDatagram(datagram.data(), datagram.size(), &sender);
        if (read < 0 || read > MaxReceivedDatagramSize)
            return;
        datagram.resize(read);

        bool isIPv4 = false;
        const quint32 senderIPv4 = sender.toIPv4Address(&isIPv4);
        const QString senderText = isIPv4 ? QHostAddress(senderIPv4).toString() : QString();
        const ITestWindowLink* testWindow = TestWindowLink();
        const TDatagramContext context{PCIPAddr, PCIPBytes, IsWindowOpen(TestFormName),
                                       testWindow && testWindow->Options().OutputIPBR};
        if (const auto frame = AcceptDatagram(datagram, senderText, context))
            DispatchFrame(frame->Bytes, frame->Len, frame->IsLong);
    } catch (...) {
        // A bad datagram is dropped without a trace.
    }
}

TUDPReceive::TUDPReceive(QUdpSocket* socket, QObject* parent) : QObject(parent), socket_(socket)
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
    ReceiveUDP();
    if (socket_ && socket_->hasPendingDatagrams())
        Schedule();
}
