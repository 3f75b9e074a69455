#pragma once
// Wall-panel requests that the main window holds: the picture download of panels with a screen, the remote
// address read, and the key reads of the panel test window (key modes, one key function). Same request form
// as the scene requests (zanQueRequests.h).

#include <QByteArray>
#include <QtGlobal>

// One block of a picture: 0xE032 with the block bytes unchanged, reply 0xE033, which the dispatcher marks only
// when it says done (0xF8), so any other answer has the block sent again. Time-out public/99915; an error gives
// false.
bool DownloadPic(quint8 subNetID, quint8 deviceID, const QByteArray& block);

// 0xE2F0 without payload, reply 0xE2F1. Time-out public/99915.
bool ReadRemoteAddr(quint8 subNetID, quint8 deviceID);

// The key modes of a panel: 0xE008, with [remote byte] when `withRemote`, reply 0xE009, which the panel reply
// unit copies into RecBuf for SaveKeyModesFromReply. Time-out frmMainZanVelmora/00957.
bool ReadPanelKeyMode(quint8 subNetID, quint8 deviceID, quint16 contextCode, quint8 remoteByte, bool withRemote);

// One function of a key for the panel test window: 0xE000 [key, function], reply 0xE001 in context 192, whose
// target the panel reply unit copies into TestPanelKeyTargets. CurKeyNo and CurKeyFunIndex name the key and
// the function the reply must carry. When the key-function dialog was open as the read began, a set
// IsCancelRead ends it as done. Time-out frmMainZanVelmora/00956. `unused` is kept for the callers' argument
// list.
bool ReadPanelKeyFunConfigForTest(quint8 subNetID, quint8 deviceID, quint8 key, quint8 unused, quint8 function);

// The context codes of the panel test window's reads.
constexpr quint16 TestPanelKeyModeContext = 191;
constexpr quint16 TestPanelKeyFunContext = 192;
