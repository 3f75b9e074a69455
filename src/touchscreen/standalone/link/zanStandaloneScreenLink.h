#pragma once
// The stand-alone designer's TCP link to its screen (one per window), on the screen's port 9000. The PC is the
// client and speaks first. An upload announces its files in one text, "StartSendFileFileName" followed by one
// "<kind>,<name>,<size>;" item per file (kind 0 a room or list file, 1 an icon picture), waits for the screen's
// "StartSendFile" (letter case ignored) and then sends the files' bytes back to back. A download sends
// "RequestFile" (room files) or "RequestIcon" (icon pictures); the screen answers that word (letter case
// ignored) with the list "<kind>,<name>,<size>" items separated by ';' and one closing character, then the
// listed files' bytes back to back, which the link cuts into the files of RoomInfos/ or Icon1/.
//
// What comes from the screen is checked before anything is written: every name must be one safe file name, every
// size a decimal number from 0 to MaxFileSize, their total at most MaxTotalSize. Received files are held until all
// have arrived and then put in place together, so a failed or cancelled download leaves the files that were there.
//
// Like TTouchScreenLink (whose socket handling it shares), each operation is a chain of steps driven by socket
// events and single-shot timers on the GUI thread: one operation at a time, every wait with a time limit reported
// as a time-out, Cancel ending any wait. No address is preset: the caller names the screen.

#include "foundation/program/zanFileBounds.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class ITouchScreenClock;
class TStandaloneSession;

enum class TStandaloneOperation {
    None,
    RoomUpload,
    IconUpload,
    RoomDownload,
    IconDownload,
};

enum class TStandaloneOutcome {
    Completed,
    Cancelled,        // Cancel() or the window closed
    TimedOut,         // no connection, no go-ahead, no list or no more data within the time limit
    LocalFileFailed,  // a file to send could not be made or read, or a received file could not be stored
    BadReply,         // a list with a name that is no safe file name, a size that is no number or is too large
    ConnectionLost,   // the socket closed or failed while the operation ran
};

// What an operation ended with, and what it moved.
struct TStandaloneResult {
    TStandaloneOperation Operation = TStandaloneOperation::None;
    TStandaloneOutcome Outcome = TStandaloneOutcome::Completed;
    QString Detail;        // what failed, for the log and the status bar
    QStringList Files;     // upload: the names announced; download: the paths written, in list order
    qint64 Bytes = 0;      // the data bytes sent or received
};

class TStandaloneScreenLink final : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 DefaultPort = 9000;
    static constexpr int DefaultConnectTimeLimitMs = 5000;
    static constexpr int DefaultReplyTimeLimitMs = 15000;
    // The most bytes taken from the socket per read while the data of a download arrive.
    static constexpr int ReadChunkSize = 10000;
    // The largest single file, and the largest total of one transfer, that the link sends or accepts.
    static constexpr qint64 MaxFileSize = FileBound::ScreenFile;
    static constexpr qint64 MaxTotalSize = 64 * 1024 * 1024;
    // The most files one list may name.
    static constexpr int MaxFileCount = 256;

    explicit TStandaloneScreenLink(QObject* parent = nullptr);
    ~TStandaloneScreenLink() override;

    // The screen's address of an address box's text: its first four '.'-separated fields, trimmed; empty unless
    // they are four numbers from 0 to 255.
    static QString HostOf(const QString& addressText);

    // The port is DefaultPort; tests choose another.
    void SetPort(quint16 port);
    quint16 Port() const;
    // nullptr: the real clock.
    void SetClock(ITouchScreenClock* clock);
    void SetTimeLimits(int connectMs, int replyMs);

    // The address the operations connect to when the socket is not open.
    void SetHost(const QString& host);
    QString Host() const;
    // Closes the socket and opens it to Host(); false when Host() is no IPv4 address.
    bool Open();
    // Closes the socket (ends a running operation as cancelled).
    void Close();
    // Connecting or connected.
    bool IsOpen() const;
    bool IsConnected() const;

    // ---- Operations: each returns false (and emits nothing) when another one runs or there is no host. Once
    // started, an operation ends with exactly one Finished.
    // Writes the room list, every room's file and the special scenes' files from the designer's database (opened
    // by the caller), then sends RoomList.ini and the rooms' files in list order (the special scenes' files are
    // written but not sent).
    bool UploadRooms(const QStringList& rooms);
    // Sends every "*.jpg" picture of Icon1/ (in name order).
    bool UploadIcons();
    // Receives the room files into RoomInfos/ and the icon pictures into Icon1/.
    bool DownloadRooms();
    bool DownloadIcons();

    bool IsBusy() const;
    TStandaloneOperation Running() const;
    // Closes the socket and ends the running operation as cancelled; what was being received is dropped.
    void Cancel();

signals:
    void Connecting();
    void Connected();
    void Disconnected();
    void SocketError(const QString& reason);
    // One line per text sent or received and per step taken.
    void LogLine(const QString& line);
    // What the window's status bar shows now.
    void StatusText(const QString& text);
    // Progress of the running operation, 0 to 100.
    void Progress(int percent);
    void Finished(const TStandaloneResult& result);

private:
    std::unique_ptr<TStandaloneSession> session_;
};
