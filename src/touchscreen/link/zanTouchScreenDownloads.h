#pragma once
// The operations that fetch from the screen: its room list, one room (configuration file and picture, then the
// version probe) and the icons. Everything received stays in memory until the operation has it all; the files
// are then written through temporary files, so a failed or cancelled download leaves no partial file.

#include "touchscreen/link/zanTouchScreenSession.h"

namespace ScreenDownloads {

void RunRoomListRead(TTouchScreenSession& session);
void RunRoomDownload(TTouchScreenSession& session, const QString& room);
void RunIconDownload(TTouchScreenSession& session);

} // namespace ScreenDownloads
