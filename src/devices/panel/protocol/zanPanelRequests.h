#pragma once
// Wall-panel requests: the picture download of panels with a screen and the remote address read. Same request
// form as the shared device requests (comm/requests/zanDeviceRequestForm.h).

#include <QByteArray>
#include <QtGlobal>

// One block of a picture: 0xE032 with the block bytes unchanged, reply 0xE033, which the dispatcher marks only
// when it says done (0xF8), so any other answer has the block sent again. Time-out public/99915; an error gives
// false.
bool DownloadPic(quint8 subNetID, quint8 deviceID, const QByteArray& block);

// 0xE2F0 without payload, reply 0xE2F1. Time-out public/99915.
bool ReadRemoteAddr(quint8 subNetID, quint8 deviceID);
