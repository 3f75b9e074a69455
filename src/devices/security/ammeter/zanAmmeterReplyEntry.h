#pragma once
// The energy meters' reply entry (device area 19): the dispatcher hands it every frame of a meter, from its
// length byte on. Only a frame from the pending request's device (CurSubNetID, CurDeviceID) that carries the
// bytes its code reads and passes its code's check (an echo, a 0xF8 status) counts: the values are stored, the
// open meter editor (IAmmeterEditorLink) is shown them, and LastReplyCommand is set to the code. Anything else
// is ignored, so the waiting request waits on and times out with its own message.
//
// Checks by code: 0xD955 phase echo (CurTransferType); 0xD957 phase echo and 0xF8; 0xD995, 0xD99D, 0xDB03
// 0xF8 first; 0xD997 a period number below 12 (stored at its own number, whatever was asked); 0xD815 target
// index echo and 0xF8 in byte 10; 0xD80B the alarm-target write's confirmation
// (the record echoed, then 0xF8 done or 0xF5 refused in byte 10).

#include <QByteArray>
#include <QtGlobal>

void ReceiveUDPOfAmmeter(const QByteArray& frame, quint16 op, quint16 contextCode);
