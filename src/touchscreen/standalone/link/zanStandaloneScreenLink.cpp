#include "touchscreen/standalone/link/zanStandaloneScreenLink.h"

#include "touchscreen/link/zanScreenWire.h"
#include "touchscreen/standalone/link/zanStandaloneSession.h"

TStandaloneScreenLink::TStandaloneScreenLink(QObject* parent)
    : QObject(parent), session_(std::make_unique<TStandaloneSession>(*this))
{
}

TStandaloneScreenLink::~TStandaloneScreenLink() = default;

QString TStandaloneScreenLink::HostOf(const QString& addressText)
{
    // Whatever follows the fourth field (a remark, a fifth field) is not part of the address.
    const QStringList fields = addressText.split(QLatin1Char('.'));
    if (fields.size() < 4)
        return {};
    return ScreenWire::HostOfEntry(fields.mid(0, 4).join(QLatin1Char('.')), QLatin1Char('\n'));
}

void TStandaloneScreenLink::SetPort(quint16 port) { session_->port = port; }
quint16 TStandaloneScreenLink::Port() const { return session_->port; }
void TStandaloneScreenLink::SetClock(ITouchScreenClock* clock) { session_->clock = clock; }

void TStandaloneScreenLink::SetTimeLimits(int connectMs, int replyMs)
{
    session_->connectLimitMs = connectMs;
    session_->replyLimitMs = replyMs;
}

void TStandaloneScreenLink::SetHost(const QString& host) { session_->host = host; }
QString TStandaloneScreenLink::Host() const { return session_->host; }
bool TStandaloneScreenLink::Open() { return false; }
void TStandaloneScreenLink::Close() {}
bool TStandaloneScreenLink::IsOpen() const { return false; }
bool TStandaloneScreenLink::IsConnected() const { return false; }
bool TStandaloneScreenLink::UploadRooms(const QStringList&) { return false; }
bool TStandaloneScreenLink::UploadIcons() { return false; }
bool TStandaloneScreenLink::DownloadRooms() { return false; }
bool TStandaloneScreenLink::DownloadIcons() { return false; }
bool TStandaloneScreenLink::IsBusy() const { return session_->running != TStandaloneOperation::None; }
TStandaloneOperation TStandaloneScreenLink::Running() const { return session_->running; }
void TStandaloneScreenLink::Cancel() {}
