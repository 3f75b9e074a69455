#pragma once
// The client socket of a link to a touch screen, shared by the designer's link and the stand-alone designer's
// link (each speaks its own commands over it): it connects to an IPv4 address within a time limit on the link's
// clock, holds writes until the connection is made, and tells its owner of the socket's events. A close made on
// purpose is told apart from the screen going away, so that the owner does not report it as a lost connection.

#include <QString>
#include <functional>
#include <vector>

class ITouchScreenClock;
class QObject;
class QTcpSocket;

class TScreenSocket {
public:
    // The owner's answers to the socket's events; each may be left empty.
    struct THandlers {
        std::function<void()> connecting;
        std::function<void()> connected;
        // The socket closed or failed; `reason` is the socket layer's text for a failure, empty for a close.
        std::function<void(const QString& reason, bool isError)> gone;
        std::function<void()> connectTimedOut;
        std::function<void()> readyRead;
        std::function<void(qint64 bytes)> bytesWritten;
    };

    // The socket is a child of `owner`, its events arrive on the owner's thread.
    TScreenSocket(QObject& owner, THandlers handlers);
    ~TScreenSocket();
    TScreenSocket(const TScreenSocket&) = delete;
    TScreenSocket& operator=(const TScreenSocket&) = delete;

    quint16 port = 0;
    int connectLimitMs = 5000;
    QString host;
    ITouchScreenClock* clock = nullptr;   // nullptr: the real clock
    ITouchScreenClock& Clock() const;

    // Closes on purpose, then connects to host:port; false (and nothing happens) when host is no IPv4 address.
    // No connection within connectLimitMs: the socket closes on purpose and `connectTimedOut` is told.
    bool Open();
    // Closes at once and drops the writes that wait for the connection; `gone` is told with IsClosingOnPurpose().
    void CloseOnPurpose();
    bool IsClosingOnPurpose() const { return isClosingOnPurpose_; }
    // Connecting or connected.
    bool IsOpen() const;
    bool IsConnected() const;

    // Runs `action` now when connected, else once the connection is made (dropped when it closes first).
    void WhenConnected(std::function<void()> action);
    // Forgets the writes that wait for the connection (their operation ended).
    void DropWaitingWrites() { onConnected_.clear(); }
    QTcpSocket& Socket() { return *socket_; }

private:
    void OnConnected();

    THandlers handlers_;
    QTcpSocket* socket_;
    bool isClosingOnPurpose_ = false;
    int connectTimer_ = 0;
    std::vector<std::function<void()>> onConnected_;
};
