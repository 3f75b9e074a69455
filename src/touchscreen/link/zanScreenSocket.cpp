/*
 * Drives one QTcpSocket for its owner and passes the socket's events to the handlers that are set.
 * Open starts the connection and a timer; OnConnected stops the timer, tells the owner and then
 * runs the actions that WhenConnected kept back. CloseOnPurpose sets a flag while it aborts the
 * socket, so that the owner can tell its own close from a lost screen.
 */
#include "touchscreen/link/zanScreenSocket.h"

#include "touchscreen/link/zanTouchScreenClock.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <utility>

TScreenSocket::TScreenSocket(QObject& owner, THandlers handlers)
    : handlers_(std::move(handlers)), socket_(new QTcpSocket(&owner))
{
    QObject::connect(socket_, &QAbstractSocket::stateChanged, &owner, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::ConnectingState && handlers_.connecting)
            handlers_.connecting();
    });
    QObject::connect(socket_, &QAbstractSocket::connected, &owner, [this] { OnConnected(); });
    QObject::connect(socket_, &QAbstractSocket::disconnected, &owner, [this] {
        if (handlers_.gone)
            handlers_.gone({}, false);
    });
    // When the screen closes the connection, Qt reports an error and then the disconnect, so
    // `gone` can be called twice for one loss.
    QObject::connect(socket_, &QAbstractSocket::errorOccurred, &owner, [this](QAbstractSocket::SocketError) {
        // The reason is the socket layer's own text; the address and port are not secret.
        if (handlers_.gone)
            handlers_.gone(socket_->errorString(), true);
    });
    QObject::connect(socket_, &QIODevice::readyRead, &owner, [this] {
        if (handlers_.readyRead)
            handlers_.readyRead();
    });
    QObject::connect(socket_, &QIODevice::bytesWritten, &owner, [this](qint64 bytes) {
        if (handlers_.bytesWritten)
            handlers_.bytesWritten(bytes);
    });
}

TScreenSocket::~TScreenSocket()
{
    CancelScheduled(Clock(), connectTimer_);
    // The socket is the owner's child and may outlive this object by a moment: it must not call back.
    QObject::disconnect(socket_, nullptr, nullptr, nullptr);
}

ITouchScreenClock& TScreenSocket::Clock() const
{
    return clock ? *clock : RealTouchScreenClock();
}

bool TScreenSocket::Open()
{
    const QHostAddress address(host);
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    CloseOnPurpose();
    socket_->connectToHost(address, port);
    connectTimer_ = Clock().Schedule(connectLimitMs, [this] {
        // The timer has already fired, so its number is cleared before CloseOnPurpose would try to
        // cancel it.
        connectTimer_ = 0;
        if (IsConnected())
            return;
        CloseOnPurpose();
        if (handlers_.connectTimedOut)
            handlers_.connectTimedOut();
    });
    return true;
}

void TScreenSocket::CloseOnPurpose()
{
    // On an open connection abort() sends `disconnected` before it returns, so the flag has to be
    // up around it for the `gone` handler to see it.
    isClosingOnPurpose_ = true;
    CancelScheduled(Clock(), connectTimer_);
    onConnected_.clear();
    socket_->abort();
    isClosingOnPurpose_ = false;
}

bool TScreenSocket::IsOpen() const
{
    return socket_->state() == QAbstractSocket::ConnectingState || socket_->state() == QAbstractSocket::HostLookupState
           || IsConnected();
}

bool TScreenSocket::IsConnected() const
{
    return socket_->state() == QAbstractSocket::ConnectedState;
}

void TScreenSocket::OnConnected()
{
    CancelScheduled(Clock(), connectTimer_);
    if (handlers_.connected)
        handlers_.connected();
    // The writes of the running operation waited for the connection.
    std::vector<std::function<void()>> actions;
    // The list is taken over before any action runs, so an action that closes the socket, and so
    // clears onConnected_, does not upset this loop.
    actions.swap(onConnected_);
    for (auto& action : actions)
        action();
}

void TScreenSocket::WhenConnected(std::function<void()> action)
{
    if (IsConnected())
        action();
    else
        onConnected_.push_back(std::move(action));
}
