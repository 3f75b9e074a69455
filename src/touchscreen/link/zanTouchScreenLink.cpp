#include "touchscreen/link/zanTouchScreenLink.h"

#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/link/zanScreenCredential.h"
#include "touchscreen/link/zanScreenWire.h"
#include "touchscreen/link/zanTouchScreenDownloads.h"
#include "touchscreen/link/zanTouchScreenSession.h"
#include "touchscreen/link/zanTouchScreenUploads.h"

TTouchScreenLink::TTouchScreenLink(QObject* parent) : QObject(parent), session_(std::make_unique<TTouchScreenSession>(*this)) {}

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
void TTouchScreenLink::SetClock(ITouchScreenClock* clock) { session_->socket.clock = clock; }

void TTouchScreenLink::SetTimeLimits(int connectMs, int replyMs)
{
    session_->socket.connectLimitMs = connectMs;
    session_->replyLimitMs = replyMs;
}

void TTouchScreenLink::SetHost(const QString& host) { session_->socket.host = host; }
QString TTouchScreenLink::Host() const { return session_->socket.host; }

bool TTouchScreenLink::Open()
{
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
    if (IsBusy())
        session_->Finish(TLinkOutcome::Cancelled);
    else
        session_->CloseOnPurpose();
}

bool TTouchScreenLink::ProbeVersion()
{
    if (!session_->Begin(TLinkOperation::VersionProbe))
        return false;
    ScreenUploads::RunProbe(*session_);
    return true;
}

bool TTouchScreenLink::UploadRoom(const TRoomUpload& room)
{
    if (room.PicturePath.isEmpty() || room.ConfigPath.isEmpty() || !room.WriteConfig
        || !session_->Begin(TLinkOperation::RoomUpload))
        return false;
    ScreenUploads::RunRoomUpload(*session_, room);
    return true;
}

bool TTouchScreenLink::UploadTimer(const QString& timerPath)
{
    // The credential is read before anything is sent: without it the reset could not follow the file.
    const std::optional<QString> credential = ScreenCredential::Value();
    if (!credential || timerPath.isEmpty() || !session_->Begin(TLinkOperation::TimerUpload))
        return false;
    ScreenUploads::RunTimerUpload(*session_, timerPath, *credential);
    return true;
}

bool TTouchScreenLink::UploadIcons(const QStringList& picturePaths, const QString& listPath)
{
    if (listPath.isEmpty() || !session_->Begin(TLinkOperation::IconUpload))
        return false;
    ScreenUploads::RunIconUpload(*session_, picturePaths, listPath);
    return true;
}

bool TTouchScreenLink::UploadScreenPicture(const QString& jpegPath)
{
    if (jpegPath.isEmpty() || !session_->Begin(TLinkOperation::ScreenPicture))
        return false;
    ScreenUploads::RunScreenPicture(*session_, jpegPath);
    return true;
}

bool TTouchScreenLink::UploadClock(const QDateTime& when)
{
    const std::optional<QString> credential = ScreenCredential::Value();
    if (!credential || !when.isValid() || !session_->Begin(TLinkOperation::Clock))
        return false;
    ScreenUploads::RunClock(*session_, when, *credential);
    return true;
}

bool TTouchScreenLink::Reboot()
{
    const std::optional<QString> credential = ScreenCredential::Value();
    if (!credential || !session_->Begin(TLinkOperation::Reboot))
        return false;
    ScreenUploads::RunReboot(*session_, *credential);
    return true;
}

bool TTouchScreenLink::ReadRoomList()
{
    if (!session_->Begin(TLinkOperation::RoomListRead))
        return false;
    ScreenDownloads::RunRoomListRead(*session_);
    return true;
}

bool TTouchScreenLink::UpdateRoomList(const QString& listPath)
{
    if (listPath.isEmpty() || !session_->Begin(TLinkOperation::RoomListUpdate))
        return false;
    ScreenUploads::RunRoomListUpdate(*session_, listPath);
    return true;
}

bool TTouchScreenLink::DownloadRoom(const QString& room)
{
    // The room's name becomes the name of its files: it must be one safe file name.
    if (!IsSafeDesignerFileName(room) || !session_->Begin(TLinkOperation::RoomDownload))
        return false;
    ScreenDownloads::RunRoomDownload(*session_, room);
    return true;
}

bool TTouchScreenLink::DownloadIcons()
{
    if (!session_->Begin(TLinkOperation::IconDownload))
        return false;
    ScreenDownloads::RunIconDownload(*session_);
    return true;
}
