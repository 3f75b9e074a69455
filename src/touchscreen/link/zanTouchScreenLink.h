#pragma once
// The TCP link to one touch screen (one per window). The PC is the client and speaks first; the screen only
// answers. Commands are single text writes in the screen's code page, fields joined by ',', no terminator; a
// reply is the whole text of one read, upper-cased and compared whole. Files travel raw after the go-ahead, and
// files from the screen are received in memory up to the size it announced (excess dropped); the room list is
// written through a temporary file once whole, a room and the icons are handed to the window in the result.
//
// Each operation is a chain of steps driven by socket events and single-shot timers on the GUI thread: nothing
// blocks and nothing polls. One operation runs at a time; a second is refused while one runs. Every wait has a
// time limit (the connection, each reply), reported as a time-out. Cancel closes the socket and ends the
// operation; the next operation connects again.
//
// The screen's refusals ("ERRORSEND", "NOTHANKS", "ERROR") are reported through ScreenRefused and end the
// operation as refused, so that a window never waits for a reply that will not come.

#include "foundation/program/zanFileBounds.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QDateTime>
#include <functional>
#include <memory>

class ITouchScreenClock;
class TTouchScreenSession;

enum class TLinkOperation {
    None,
    VersionProbe,
    RoomUpload,
    TimerUpload,
    IconUpload,
    ScreenPicture,
    Clock,
    Reboot,
    RoomListRead,
    RoomListUpdate,
    RoomDownload,
    IconDownload,
};

enum class TLinkOutcome {
    Completed,
    Cancelled,        // Cancel() or the window closed
    TimedOut,         // no connection or no reply within the time limit
    ScreenRefused,    // "ERRORSEND", "NOTHANKS" or "ERROR"
    LocalFileFailed,  // a file to send could not be read or written, or a received file could not be stored
    BadReply,         // a size outside 0..MaxFileSize or a name from the screen that is no safe file name
    ConnectionLost,   // the socket closed or failed while the operation ran
};

enum class TScreenRefusal { ErrorSend, NoThanks, Error };

// A file received from the screen, kept in memory under the name the screen gave it.
struct TReceivedScreenFile {
    QString Name;
    QByteArray Bytes;
};

// What an operation ended with, and what it brought. A room and the icons are handed over in memory: the window
// stores them, files and rows together, only when it takes them, so a download refused or cut short leaves
// nothing on disk.
struct TLinkResult {
    TLinkOperation Operation = TLinkOperation::None;
    TLinkOutcome Outcome = TLinkOutcome::Completed;
    QString Detail;                 // what failed, for the log (never the credential)
    bool IsIniScreen = false;       // probe, room upload, room download: the screen reads INI room files
    QString ReceivedPath;           // room list read: the list file, written when it arrived whole
    QByteArray RoomConfig;          // room download: the room's configuration file
    QByteArray RoomPicture;         // room download: the room's picture, a bitmap when it begins with "BM"
    bool IsPicBmp = false;          // room download: the picture began with "BM"
    QByteArray IconList;            // icon download: the icon list
    QList<TReceivedScreenFile> IconPictures;   // icon download: each picture the list names, in list order
};

// A room upload: the picture and the configuration file that is written once the probe has told the form.
struct TRoomUpload {
    QString PicturePath;   // sent under its file name
    QString ConfigPath;    // "<picture name without its extension>.ini"; sent under its file name
    // Writes ConfigPath in the INI form (true) or the text form (false); false, with why in *error, stops the
    // upload before anything is sent.
    std::function<bool(bool isIniScreen, QString* error)> WriteConfig;
};

class TTouchScreenLink final : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 DefaultPort = 9000;
    static constexpr int DefaultConnectTimeLimitMs = 5000;
    static constexpr int DefaultReplyTimeLimitMs = 15000;
    // The largest file the link sends or accepts (a size announced above it is refused).
    static constexpr qint64 MaxFileSize = FileBound::ScreenFile;
    // The most bytes taken from the socket per read while a file arrives.
    static constexpr int ReadChunkSize = 10240;
    // The version probe: two ticks of this interval; a "VEZER" reply before the second means an INI screen.
    static constexpr int ProbeTickMs = 2000;
    static constexpr int PauseAfterChangeTimerMs = 1000;
    static constexpr int PauseAfterResetMs = 500;
    // The screen takes whatever one read gives it for one command: the room upload ends as its last command,
    // which gets no reply, is sent; a next operation's first command on that connection waits this long, so that
    // it cannot join it.
    static constexpr int PauseAfterAddRoomMs = PauseAfterResetMs;

    explicit TTouchScreenLink(QObject* parent = nullptr);
    ~TTouchScreenLink() override;

    // ---- Connection ------------------------------------------------------------------------------------
    // The host of an upload window's entry "<IP>-<Remark>" and of a download window's entry "<IP>(<Remark>)":
    // the text before the separator, its four '.'-fields trimmed and joined again; empty when there are not
    // four fields that are each a number from 0 to 255.
    static QString UploadHostOf(const QString& entry);
    static QString DownloadHostOf(const QString& entry);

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

    // ---- Operations: each returns false (and emits nothing) when another one runs, its input is unusable (no
    // path, a room name that is no safe file name, no host) or the credential cannot be read. Once started, an
    // operation ends with exactly one Finished; a file to send that cannot be read ends it as LocalFileFailed
    // before it is offered. A command that no reply follows ("AddRoom", "ChangeTimer", "Reset") is followed by a
    // pause on the link's clock: the screen takes each read as one command, so the next command may not follow
    // at once. After "AddRoom" the upload has ended: the pause holds back only the next operation's first command.
    bool ProbeVersion();
    bool UploadRoom(const TRoomUpload& room);
    bool UploadTimer(const QString& timerPath);
    // Every icon picture in order (on picture, then off picture, per icon), then the icon list file.
    bool UploadIcons(const QStringList& picturePaths, const QString& listPath);
    bool UploadScreenPicture(const QString& jpegPath);
    bool UploadClock(const QDateTime& when);
    bool Reboot();
    // Receives the screen's room list into "Receive File/RoomList.cfg".
    bool ReadRoomList();
    // Sends the room list file back to the screen.
    bool UpdateRoomList(const QString& listPath);
    // Receives the room's configuration file and picture (into the result), then probes the version.
    bool DownloadRoom(const QString& room);
    // Receives the icon list, then every picture it names (into the result).
    bool DownloadIcons();

    bool IsBusy() const;
    TLinkOperation Running() const;
    // Closes the socket and ends the running operation as cancelled; a file being received is dropped.
    void Cancel();

    // The name under which a room picture's room is added: its name up to the first '.'.
    static QString RoomNameOf(const QString& pictureName);
    // The configuration file's name for a room picture: the name without its last extension, then ".ini".
    static QString ConfigNameOf(const QString& pictureName);

signals:
    void Connecting();
    void Connected();
    void Disconnected();
    void SocketError(const QString& reason);
    // One line per command sent, reply received and step taken; the credential shows as "**".
    void LogLine(const QString& line);
    // Progress of the running operation, 0 to 100.
    void Progress(int percent);
    void ScreenRefused(TScreenRefusal refusal);
    void Finished(const TLinkResult& result);

private:
    std::unique_ptr<TTouchScreenSession> session_;
};
