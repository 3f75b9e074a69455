#pragma once
// The operations that send to the screen: room, timer, icons, screen picture, clock and reboot, each a chain of
// the session's steps. Each is started by TTouchScreenLink once the session has begun the operation.

#include "touchscreen/link/zanTouchScreenSession.h"

namespace ScreenUploads {

void RunProbe(TTouchScreenSession& session);
void RunRoomUpload(TTouchScreenSession& session, const TRoomUpload& room);
void RunTimerUpload(TTouchScreenSession& session, const QString& timerPath, const QString& credential);
void RunIconUpload(TTouchScreenSession& session, const QStringList& picturePaths, const QString& listPath);
void RunScreenPicture(TTouchScreenSession& session, const QString& jpegPath);
void RunClock(TTouchScreenSession& session, const QDateTime& when, const QString& credential);
void RunReboot(TTouchScreenSession& session, const QString& credential);
void RunRoomListUpdate(TTouchScreenSession& session, const QString& listPath);

} // namespace ScreenUploads
