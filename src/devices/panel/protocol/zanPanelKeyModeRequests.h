#pragma once
// The key-level settings of a panel besides its targets: key modes (with related keys), mutex flags or groups,
// close delays of a key and of the panel (in tenths), and the assembled (combined-key) setting. Each request
// takes the target's sub-net and device first and returns true when the awaited reply was seen or the program
// is closing. The key-mode read itself is ReadPanelKeyMode (protocol/zanPanelTestRequests.h).

#include <QByteArray>
#include <QtGlobal>

// 0xE00A with the modes (and relations) unchanged, + [remote index] with `withRemote`; reply 0xE00B. A refusal
// ends it with public/99918; give-up frmMainZanVelmora/00986.
bool ModifyPanelKeyMode(quint8 subNetID, quint8 deviceID, const QByteArray& modes, bool withRemote = false,
                        quint8 remoteIndex = 0);

// 0xE320 (+ [remote index]), reply 0xE321 stored by SaveKeyMutex. Refusal public/99917.
bool ReadPanelKeyMutex(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool withRemote = false,
                       quint8 remoteIndex = 0);
// 0xE322 with the data unchanged (wired panels: a flag a key; wireless: group count, a group a key, remote
// index), reply 0xE323. Refusal public/99918.
bool ModifyPannelKeyMutex(quint8 subNetID, quint8 deviceID, const QByteArray& data);

// The close delay of key index `keyIndex` (from 0): 0xE114 [key index], reply 0xE115 stored by
// SaveKeyCloseDelay. Refusal public/99917.
bool ReadPanelCloseDelay(quint8 subNetID, quint8 deviceID, quint8 keyIndex, quint16 contextCode);
// 0xE116 [key index, t high, t low], t = minutes × 60 + seconds; reply 0xE117. Refusal public/99918.
bool ModifyPannelDelayClose(quint8 subNetID, quint8 deviceID, quint8 keyIndex, quint8 minutes, quint8 seconds);

// The panel-wide close delay in tenths of a second: 0xDA45, reply 0xDA46 (PanelCloseDelayTenths). Refusal
// public/99917.
bool ReadPanelDelayClose(quint8 subNetID, quint8 deviceID);
// 0xDA47 [t high, t low], t = seconds × 10 + tenths; reply 0xDA48. Refusal public/99918.
bool ModifyPanelDelayCloseTenths(quint8 subNetID, quint8 deviceID, quint8 seconds, quint8 tenths);

// 0xE110 [key], reply 0xE111 echoing the key (PanelAssembledValue asks, PanelAssembledType receives). Refusal
// public/99917.
bool ReadPanelAssembled(quint8 subNetID, quint8 deviceID, quint8 key, quint16 contextCode);
// 0xE112 [key, value], reply 0xE113. Refusal public/99918.
bool ModifyPannelAssembled(quint8 subNetID, quint8 deviceID, quint8 key, quint8 value);
