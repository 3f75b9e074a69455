#pragma once
// Requests of the newer EIB converter (device area 27) that are built so far, and its reply entry.
//
// ModifyEIBObject writes one entry: 0x0156; mode 2 (a scene's targets) [2, list (zone), status (scene), target
// number, kind, sub-net, device, first, second, run time (2: minutes x 60 + seconds, high byte first)] (11 bytes),
// modes 0 and 1 the first 8 of them. The answer 0x0157 counts with payload byte 0 = 0xF8 from the device asked;
// any other status leaves the request waiting. Four unanswered tries of 2000 ms: frmMainZanVelmora/00989
// without caption, false; an error is shown with "(TfrmMain.ModifyDeviceRemark)", false; true while closing.

#include "comm/zanTargetBytes.h"

#include <QByteArray>

QByteArray EIBObjectPayload(quint8 mode, const TListTarget& target);
bool ModifyEIBObject(quint8 subNetID, quint8 deviceID, quint8 mode, const TListTarget& target);

// The reply entry of area 27 as far as it is built: the entry-write confirmation 0x0157.
void ReceiveUDPOfEibNew(const QByteArray& frame, quint16 op, quint16 contextCode);
