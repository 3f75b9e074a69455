#pragma once
// The IR family's reply unit: every frame of device area 13 (IR senders and receivers, remote sensors). A frame
// counts only when its code is one the unit knows, it comes from the device of the pending request
// (CurSubNetID/CurDeviceID) and that device has a row in tmpDevice; the key and code replies also need the
// expected device type (CurDeviceType). The code picks one handler, which stores what the reply says into the
// IR values (zanRemoteState), the working tables (tmpRemoteKeyInfo, tmpRemoteEditGroup, tmpSensorObjectInfo,
// tmpKey) or an open window (zanRemoteWindowLinks.h) and marks the reply seen (LastReplyCommand) or refused
// (IsReplyFail). A frame too short for what its handler reads changes nothing.

#include <QByteArray>
#include <QtGlobal>

// Registered for area 13 by RegisterRemoteFamily(). Keeps its exceptions inside: a frame that fails is dropped.
void ProcessIRReply(const QByteArray& frame, quint16 op, quint16 contextCode);

// The group editor's key read (reply 0xD969: group, value, key): marks the key in RemoteGroupFlags (groups above
// 20 mean no group) and stores (key, group, value) in tmpRemoteEditGroup, a value of 255 as 1; a key read again
// gets its row replaced. True when the row was stored.
bool SaveRemoteEditGroupEntry(const QByteArray& frame);
