/*
 * The windows' entry to the link: it checks the input of an operation and passes the session a
 * first step to run. Begin refuses that step, runs it at once, or holds it until the pause after
 * an earlier command is over. Steps therefore capture their arguments by value, as they can run
 * after the call has returned. From there the upload and download functions drive the session,
 * which reports back through this object's signals.
 */
#include "touchscreen/link/zanTouchScreenLink.h"

#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/link/zanScreenCredential.h"
#include "touchscreen/link/zanScreenWire.h"
#include "touchscreen/link/zanTouchScreenDownloads.h"
#include "touchscreen/link/zanTouchScreenSession.h"
#include "touchscreen/link/zanTouchScreenUploads.h"

TTouchScreenLink::TTouchScreenLink(QObject* parent) : QObject(parent), session_(std::make_unique<TTouchScreenSession>(*this)) {}

// Defined here because the header only forward-declares the session, and the unique_ptr needs the
// complete type to delete it.
TTouchScreenLink::~TTouchScreenLink() = default;

QString TTouchScreenLink::UploadHostOf(const QString& entry)
{
    return ScreenWire::HostOfEntry(entry, QLatin1Char('-'));
}

QString TTouchScreenLink::DownloadHostOf(const QString& entry)
{
    return ScreenWire::HostOfEntry(entry, QLatin1Char('('));
}

QString TTouchScreenLink::RoomNameOf(const QString& pictureName)
{
    return ScreenWire::RoomNameOf(pictureName);
}

QString TTouchScreenLink::ConfigNameOf(const QString& pictureName)
{
    return ScreenWire::ConfigNameOf(pictureName);
}

void TTouchScreenLink::SetPort(quint16 port) { session_->socket.port = port; }
quint16 TTouchScreenLink::Port() const { return session_->socket.port; }
// Timer ids belong to the clock that gave them, and the session cancels on the clock set at that
// moment, so change it only while nothing is scheduled.
void TTouchScreenLink::SetClock(ITouchScreenClock* clock) { session_->socket.clock = clock; }

// A reply wait that is already running keeps its length; the new limit counts from the next wait
// that is armed.
void TTouchScreenLink::SetTimeLimits(int connectMs, int replyMs)
{
    session_->socket.connectLimitMs = connectMs;
    session_->replyLimitMs = replyMs;
}

// Does not touch an open connection: an operation connects only when the socket is not open, so a
// new host takes effect after Close or through Open.
void TTouchScreenLink::SetHost(const QString& host) { session_->socket.host = host; }
QString TTouchScreenLink::Host() const { return session_->socket.host; }

bool TTouchScreenLink::Open()
{
    // A running operation emits its Finished here, before the new connection is begun.
    Cancel();
    return session_->Open();
}

void TTouchScreenLink::Close()
{
    Cancel();
}

bool TTouchScreenLink::IsOpen() const { return session_->IsOpen(); }
bool TTouchScreenLink::IsConnected() const { return session_->IsConnected(); }
bool TTouchScreenLink::IsBusy() const { return session_->running != TLinkOperation::None; }
TLinkOperation TTouchScreenLink::Running() const { return session_->running; }

void TTouchScreenLink::Cancel()
{
    // Finish closes the socket itself for a cancelled operation; with nothing running there is no
    // result to report, only a connection to close.
    if (IsBusy())
        session_->Finish(TLinkOutcome::Cancelled);
    else
        session_->CloseOnPurpose();
}

bool TTouchScreenLink::ProbeVersion()
{
    return session_->Begin(TLinkOperation::VersionProbe, [this] { ScreenUploads::RunProbe(*session_); });
}

bool TTouchScreenLink::UploadRoom(const TRoomUpload& room)
{
    // The input is tested before Begin, which starts a new generation and may open the socket.
    // WriteConfig must hold a function because it is called later, inside the upload.
    return !room.PicturePath.isEmpty() && !room.ConfigPath.isEmpty() && room.WriteConfig
           && session_->Begin(TLinkOperation::RoomUpload,
                              [this, room] { ScreenUploads::RunRoomUpload(*session_, room); });
}

bool TTouchScreenLink::UploadTimer(const QString& timerPath)
{
    // The credential is read before anything is sent: without it the reset could not follow the file.
    const std::optional<QString> credential = ScreenCredential::Value();
    return credential && !timerPath.isEmpty()
           && session_->Begin(TLinkOperation::TimerUpload, [this, timerPath, credential = *credential] {
                  ScreenUploads::RunTimerUpload(*session_, timerPath, credential);
              });
}

bool TTouchScreenLink::UploadIcons(const QStringList& picturePaths, const QString& listPath)
{
    // The picture list may be empty; only the list file's path is required.
    return !listPath.isEmpty() && session_->Begin(TLinkOperation::IconUpload, [this, picturePaths, listPath] {
        ScreenUploads::RunIconUpload(*session_, picturePaths, listPath);
    });
}

bool TTouchScreenLink::UploadScreenPicture(const QString& jpegPath)
{
    return !jpegPath.isEmpty() && session_->Begin(TLinkOperation::ScreenPicture, [this, jpegPath] {
        ScreenUploads::RunScreenPicture(*session_, jpegPath);
    });
}

bool TTouchScreenLink::UploadClock(const QDateTime& when)
{
    const std::optional<QString> credential = ScreenCredential::Value();
    // An unreadable credential or an invalid date returns false before Begin, so no connection is
    // opened and no Finished follows.
    return credential && when.isValid()
           && session_->Begin(TLinkOperation::Clock, [this, when, credential = *credential] {
                  ScreenUploads::RunClock(*session_, when, credential);
              });
}

bool TTouchScreenLink::Reboot()
{
    const std::optional<QString> credential = ScreenCredential::Value();
    // The credential's text is copied into the step, so a held step does not read it again.
    return credential && session_->Begin(TLinkOperation::Reboot, [this, credential = *credential] {
        ScreenUploads::RunReboot(*session_, credential);
    });
}

bool TTouchScreenLink::ReadRoomList()
{
    return session_->Begin(TLinkOperation::RoomListRead, [this] { ScreenDownloads::RunRoomListRead(*session_); });
}

bool TTouchScreenLink::UpdateRoomList(const QString& listPath)
{
    // Only an empty path is refused here; whether the file can be read shows once the operation
    // runs.
    return !listPath.isEmpty() && session_->Begin(TLinkOperation::RoomListUpdate, [this, listPath] {
        ScreenUploads::RunRoomListUpdate(*session_, listPath);
    });
}

bool TTouchScreenLink::DownloadRoom(const QString& room)
{
    // The room's name becomes the name of its files: it must be one safe file name.
    return IsSafeDesignerFileName(room) && session_->Begin(TLinkOperation::RoomDownload, [this, room] {
        ScreenDownloads::RunRoomDownload(*session_, room);
    });
}

bool TTouchScreenLink::DownloadIcons()
{
    // Takes no input, so the call fails only when Begin refuses it.
    return session_->Begin(TLinkOperation::IconDownload, [this] { ScreenDownloads::RunIconDownload(*session_); });
}
