#pragma once
// The socket and step driver behind TTouchScreenLink: it opens the connection (writes wait for it), sends
// commands and files, hands each reply to the waiting step, receives announced files into memory, runs the
// version probe and the pauses on the link's clock, and ends the running operation once. The operations
// (uploads, downloads) are chains of these steps.

#include "touchscreen/link/zanScreenSocket.h"
#include "touchscreen/link/zanTouchScreenLink.h"

#include <QByteArray>
#include <functional>
#include <vector>

class TTouchScreenSession {
public:
    // A step waiting for a reply: true when the reply was its own (anything else is logged and ignored).
    using TReplyStep = std::function<bool(const QString& reply)>;

    explicit TTouchScreenSession(TTouchScreenLink& link);
    ~TTouchScreenSession();

    // ---- Settings (the port, the host, the clock and the connection's time limit are the socket's) ----------
    TScreenSocket socket;
    int replyLimitMs = TTouchScreenLink::DefaultReplyTimeLimitMs;

    // ---- Connection -----------------------------------------------------------------------------------------
    bool Open();
    // Closes without ending the operation as lost (the caller ends it).
    void CloseOnPurpose();
    bool IsOpen() const;
    bool IsConnected() const;

    // ---- Operation and steps --------------------------------------------------------------------------------
    TLinkOperation running = TLinkOperation::None;
    TLinkResult result;

    // Starts an operation and runs its first step; false when one runs. Opens the connection when it is not open.
    // While the connection is kept quiet after a command that no reply follows (KeepQuiet), the first step waits
    // for the quiet to end, so that the screen cannot read its command together with that one.
    bool Begin(TLinkOperation operation, std::function<void()> firstStep);
    // Ends the running operation once (later calls and stale timers do nothing).
    void Finish(TLinkOutcome outcome, const QString& detail = {});
    bool IsCurrent(quint64 generation) const { return running != TLinkOperation::None && generation == generation_; }
    quint64 Generation() const { return generation_; }

    // Writes a command (once connected) and waits for a reply within the reply time limit.
    void Send(const QStringList& fields, TReplyStep step, bool carriesCredential = false);
    // Writes a command that no reply follows.
    void SendOnly(const QStringList& fields, bool carriesCredential = false);
    // After a command that no reply follows and that ends the operation: the command leaves now, and the next
    // operation on this connection sends nothing for `ms` on the link's clock. The screen takes whatever one read
    // gives it as one command; a new connection is read apart and ends the quiet.
    void KeepQuiet(int ms);
    // Writes a file's bytes and waits for the completion reply within the reply time limit.
    void SendBytes(const QByteArray& bytes, const QString& name, TReplyStep step);
    // Asks for a size, then for the data, and hands over the received bytes (cut at the announced size). A size
    // of 0 ends on "FINISHCANCEL". `progress` follows the received bytes when set.
    void Receive(const QStringList& sizeCommand, const QStringList& dataCommand,
                 std::function<void(const QByteArray&)> done, bool progress = false);
    // The version probe: `done(true)` on a "VEZER" reply before the second tick, `done(false)` at that tick.
    void Probe(std::function<void(bool isIniScreen)> done);
    // Runs `then` after `ms` on the link's clock, unless the operation ended meanwhile.
    void Pause(int ms, std::function<void()> then);
    // Reads a file to send whole; nothing (and the operation ends) when it cannot be read or is too large.
    std::optional<QByteArray> ReadFileToSend(const QString& path);

    void Log(const QString& line);
    void SetProgress(int percent);

private:
    ITouchScreenClock& Clock() const;
    void Write(const QByteArray& bytes);
    void OnConnectTimedOut();
    void OnReadyRead();
    void OnReply(const QString& reply);
    void OnData();
    void OnSocketGone(const QString& reason);
    bool TakeScreenRefusal(const QString& reply);
    void ArmReplyLimit(const QString& waitingFor);
    void StopTimers();

    TTouchScreenLink& link_;
    quint64 generation_ = 0;
    quint64 openGeneration_ = 0;   // the operation that opened the connection
    int replyTimer_ = 0;
    std::vector<int> stepTimers_;   // probe ticks and pauses
    int quietTimer_ = 0;            // the quiet after a command that ended an operation
    std::function<void()> heldStep_;   // the first step of an operation that waits for the quiet to end
    TReplyStep step_;
    // A file being received: the bytes still expected, what arrived, and where it goes when complete.
    qint64 expected_ = 0;
    QByteArray received_;
    bool isReceiving_ = false;
    bool isProgressOn_ = false;
    std::function<void(const QByteArray&)> onReceived_;
};
