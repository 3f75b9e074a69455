#pragma once
// The socket and step driver behind TStandaloneScreenLink: it runs one upload (header, go-ahead, data) or one
// download (request, list, data) at a time over the shared screen socket, keeps each wait within its time limit
// and ends the running operation once.

#include "touchscreen/link/zanScreenSocket.h"
#include "touchscreen/standalone/link/zanStandaloneScreenLink.h"
#include "touchscreen/standalone/link/zanStandaloneTransferFiles.h"

#include <QByteArray>

class TStandaloneSession {
public:
    explicit TStandaloneSession(TStandaloneScreenLink& link);
    ~TStandaloneSession();
    TStandaloneSession(const TStandaloneSession&) = delete;
    TStandaloneSession& operator=(const TStandaloneSession&) = delete;

    // ---- Settings (the port, the host, the clock and the connection's time limit are the socket's) ----------
    TScreenSocket socket;
    int replyLimitMs = TStandaloneScreenLink::DefaultReplyTimeLimitMs;

    // ---- Connection -----------------------------------------------------------------------------------------
    bool Open();

    // ---- Operation ------------------------------------------------------------------------------------------
    TStandaloneOperation running = TStandaloneOperation::None;
    TStandaloneResult result;

    // Starts an operation; false when one runs or the socket cannot be opened.
    bool Begin(TStandaloneOperation operation);
    // Ends the running operation once (later calls and stale timers do nothing).
    void Finish(TStandaloneOutcome outcome, const QString& detail = {});
    // Announces the files, waits for the go-ahead and sends their bytes; complete once all are written.
    void Upload(const StandaloneTransferFiles::TUploadSet& set);
    // Asks for the list, receives the data and stores the files in the folder (a UserFile:: folder).
    void Download(StandaloneWire::TRequest request, const QString& folder);

    void Log(const QString& line);
    void Status(const QString& text);

private:
    enum class TWait { Nothing, GoAhead, Written, List, Data };

    void Write(const QByteArray& bytes);
    void OnReadyRead();
    void OnText(const QString& text);
    void OnData();
    void OnBytesWritten();
    void OnGone(const QString& reason, bool isError);
    void OnConnectTimedOut();
    void TakeList(const QString& reply);
    void ArmReplyLimit(const QString& waitingFor);
    void StopReplyLimit();
    void SetProgress(qint64 done, qint64 total);

    TStandaloneScreenLink& link_;
    quint64 generation_ = 0;
    quint64 openGeneration_ = 0;   // the operation that opened the connection
    int replyTimer_ = 0;
    TWait wait_ = TWait::Nothing;
    // An upload: its data, sent after the go-ahead.
    QByteArray outgoing_;
    // A download: what was asked, the list the screen gave, and the data received so far.
    StandaloneWire::TRequest request_ = StandaloneWire::TRequest::Rooms;
    QString folder_;
    QList<StandaloneWire::TWireFile> files_;
    qint64 total_ = 0;
    QByteArray received_;
};
