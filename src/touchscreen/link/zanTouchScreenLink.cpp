#include "touchscreen/link/zanTouchScreenLink.h"

#include "touchscreen/link/zanTouchScreenClock.h"

class TTouchScreenLink::TImpl {
public:
    quint16 port = DefaultPort;
    QString host;
};

TTouchScreenLink::TTouchScreenLink(QObject* parent) : QObject(parent), impl_(std::make_unique<TImpl>()) {}
TTouchScreenLink::~TTouchScreenLink() = default;

QString TTouchScreenLink::UploadHostOf(const QString&) { return {}; }
QString TTouchScreenLink::DownloadHostOf(const QString&) { return {}; }
void TTouchScreenLink::SetPort(quint16 port) { impl_->port = port; }
quint16 TTouchScreenLink::Port() const { return impl_->port; }
void TTouchScreenLink::SetClock(ITouchScreenClock*) {}
void TTouchScreenLink::SetTimeLimits(int, int) {}
void TTouchScreenLink::SetHost(const QString& host) { impl_->host = host; }
QString TTouchScreenLink::Host() const { return impl_->host; }
bool TTouchScreenLink::Open() { return false; }
void TTouchScreenLink::Close() {}
bool TTouchScreenLink::IsOpen() const { return false; }
bool TTouchScreenLink::IsConnected() const { return false; }
bool TTouchScreenLink::ProbeVersion() { return false; }
bool TTouchScreenLink::UploadRoom(const TRoomUpload&) { return false; }
bool TTouchScreenLink::UploadTimer(const QString&) { return false; }
bool TTouchScreenLink::UploadIcons(const QStringList&, const QString&) { return false; }
bool TTouchScreenLink::UploadScreenPicture(const QString&) { return false; }
bool TTouchScreenLink::UploadClock(const QDateTime&) { return false; }
bool TTouchScreenLink::Reboot() { return false; }
bool TTouchScreenLink::ReadRoomList() { return false; }
bool TTouchScreenLink::UpdateRoomList(const QString&) { return false; }
bool TTouchScreenLink::DownloadRoom(const QString&) { return false; }
bool TTouchScreenLink::DownloadIcons() { return false; }
bool TTouchScreenLink::IsBusy() const { return false; }
TLinkOperation TTouchScreenLink::Running() const { return TLinkOperation::None; }
void TTouchScreenLink::Cancel() {}
QString TTouchScreenLink::RoomNameOf(const QString&) { return {}; }
QString TTouchScreenLink::ConfigNameOf(const QString&) { return {}; }
