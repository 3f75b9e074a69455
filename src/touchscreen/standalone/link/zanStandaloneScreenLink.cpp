/*
 * Gives callers one object to hold while the session does the work on the socket and emits this
 * object's signals. An operation claims the session through Begin, then builds its file set or
 * names its request and folder, and hands that over. The outcome comes as the Finished signal,
 * which for a local file failure is emitted before the call returns.
 */
#include "touchscreen/standalone/link/zanStandaloneScreenLink.h"

#include "foundation/program/zanProgramDir.h"
#include "touchscreen/link/zanScreenWire.h"
#include "touchscreen/standalone/link/zanStandaloneSession.h"

TStandaloneScreenLink::TStandaloneScreenLink(QObject* parent)
    : QObject(parent), session_(std::make_unique<TStandaloneSession>(*this))
{
}

// Defined here because the unique_ptr needs the complete TStandaloneSession to delete it, and the
// header merely declares that class.
TStandaloneScreenLink::~TStandaloneScreenLink() = default;

QString TStandaloneScreenLink::HostOf(const QString& addressText)
{
    // Whatever follows the fourth field (a remark, a fifth field) is not part of the address.
    const QStringList fields = addressText.split(QLatin1Char('.'));
    // Three fields or fewer give an empty text; of five, the first four are joined again and
    // checked.
    if (fields.size() < 4)
        return {};
    return ScreenWire::HostOfEntry(fields.mid(0, 4).join(QLatin1Char('.')), QLatin1Char('\n'));
}

void TStandaloneScreenLink::SetPort(quint16 port) { session_->socket.port = port; }
quint16 TStandaloneScreenLink::Port() const { return session_->socket.port; }
void TStandaloneScreenLink::SetClock(ITouchScreenClock* clock) { session_->socket.clock = clock; }

void TStandaloneScreenLink::SetTimeLimits(int connectMs, int replyMs)
{
    session_->socket.connectLimitMs = connectMs;
    session_->replyLimitMs = replyMs;
}

void TStandaloneScreenLink::SetHost(const QString& host) { session_->socket.host = host; }
QString TStandaloneScreenLink::Host() const { return session_->socket.host; }

bool TStandaloneScreenLink::Open()
{
    // Ends an operation still running on the old connection, so its Finished comes before the new
    // connection is begun.
    Cancel();
    return session_->Open();
}

void TStandaloneScreenLink::Close()
{
    Cancel();
}

bool TStandaloneScreenLink::IsOpen() const { return session_->socket.IsOpen(); }
bool TStandaloneScreenLink::IsConnected() const { return session_->socket.IsConnected(); }
bool TStandaloneScreenLink::IsBusy() const { return session_->running != TStandaloneOperation::None; }
TStandaloneOperation TStandaloneScreenLink::Running() const { return session_->running; }

void TStandaloneScreenLink::Cancel()
{
    // Finish closes the socket itself for a cancelled operation; with none running there is no
    // result to report and the socket is closed directly.
    if (IsBusy())
        session_->Finish(TStandaloneOutcome::Cancelled);
    else
        session_->socket.CloseOnPurpose();
}

bool TStandaloneScreenLink::UploadRooms(const QStringList& rooms)
{
    // Begin comes before the files are made, so a call refused because another operation runs does
    // not touch them.
    if (!session_->Begin(TStandaloneOperation::RoomUpload))
        return false;
    QString error;
    const auto set = StandaloneTransferFiles::RoomUpload(rooms, MaxFileSize, MaxTotalSize, &error);
    if (!set)
        session_->Finish(TStandaloneOutcome::LocalFileFailed, QStringLiteral("Nothing is sent: %1.").arg(error));
    else
        session_->Upload(*set);
    // True after a local failure too: the operation was started and has already ended with its own
    // Finished.
    return true;
}

bool TStandaloneScreenLink::UploadIcons()
{
    if (!session_->Begin(TStandaloneOperation::IconUpload))
        return false;
    QString error;
    const auto set = StandaloneTransferFiles::IconUpload(MaxFileSize, MaxTotalSize, &error);
    if (!set)
        session_->Finish(TStandaloneOutcome::LocalFileFailed, QStringLiteral("Nothing is sent: %1.").arg(error));
    else
        session_->Upload(*set);
    return true;
}

bool TStandaloneScreenLink::DownloadRooms()
{
    if (!session_->Begin(TStandaloneOperation::RoomDownload))
        return false;
    session_->Download(StandaloneWire::TRequest::Rooms, UserFile::StandaloneRoomFiles);
    return true;
}

bool TStandaloneScreenLink::DownloadIcons()
{
    if (!session_->Begin(TStandaloneOperation::IconDownload))
        return false;
    session_->Download(StandaloneWire::TRequest::Icons, UserFile::StandaloneIcons);
    return true;
}
