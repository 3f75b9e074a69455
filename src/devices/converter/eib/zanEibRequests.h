#pragma once
// The entry write of the newer EIB converter (device area 27), which its window and the control-target editor use.
//
// ModifyEIBObject writes one entry: 0x0156; mode 2 (a scene's targets) [2, list (zone), status (scene), target
// number, kind, sub-net, device, first, second, run time (2: minutes x 60 + seconds, high byte first)] (11 bytes),
// modes 0 and 1 the first 8 of them. The answer 0x0157 (the dispatcher's own case) counts with payload byte 0 =
// 0xF8 from the device asked; 0xF5 ends it at once as refused (public/99917, false); any other status leaves the
// request waiting. Four unanswered tries of 2000 ms: frmMainZanVelmora/99915 ("Writing the EIB table entry timed
// out!") without caption, false; an error is shown with "(TfrmEibNew.ModifyEIBObject)", false; true while closing.

#include "comm/frames/zanTargetBytes.h"

#include <QByteArray>

QByteArray EIBObjectPayload(quint8 mode, const TListTarget& target);
bool ModifyEIBObject(quint8 subNetID, quint8 deviceID, quint8 mode, const TListTarget& target);
