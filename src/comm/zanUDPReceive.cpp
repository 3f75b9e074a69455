#include "zanUDPReceive.h"

#include "zanCommState.h"
#include "zanCommWindows.h"
#include "zanDispatcher.h"
#include "zanFormRegistry.h"
#include "zanPublicVariant.h"

#include <QHostAddress>
#include <QUdpSocket>

void ReceiveUDP()
{
    try {
        QUdpSocket* socket = UDPSocket;
        if (IsAppClosing || !socket || !socket->hasPendingDatagrams())
            return;
        const qint64 size = socket->pendingDatagramSize();
        if (size < 0)
            return;
        if (size > MaxReceivedDatagramSize) {
            socket->readDatagram(nullptr, 0);   // dropped whole
            return;
        }
        QByteArray datagram(size, '\0');
        QHostAddress sender;
        const qint64 read = socket->readDatagram(datagram.data(), size, &sender);
        if (read < 0)
            return;
        datagram.resize(read);

        bool isIPv4 = false;
        const quint32 senderIPv4 = sender.toIPv4Address(&isIPv4);
        const QString senderText = isIPv4 ? QHostAddress(senderIPv4).toString() : QString();
        const ITestWindowLink* testWindow = TestWindowLink();
        const TDatagramContext context{PCIPAddr, PCIPBytes, IsFormOpen(TestFormName),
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
