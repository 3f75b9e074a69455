#pragma once
// The key reads of the panel test window (key modes, one key function); the panel test replies
// (zanPanelTestReplies) store their answers. Same request form as the shared device requests
// (comm/requests/zanDeviceRequestForm.h).

#include <QByteArray>
#include <QtGlobal>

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
