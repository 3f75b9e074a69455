#pragma once
// The reply unit of device area 30: the multi-function sensor (type 307, requests 0x1600..0x162E and the
// universal-switch status 0xE018) and the ultrasonic sensor (type 308, requests 0x1641..0x16A0). Every reply
// code is its request code + 1.
//
// A frame counts only when it comes from the device of the pending request (CurSubNetID/CurDeviceID). Its code
// then says what it carries: a confirmation (0xF8 releases the request, any other status refuses it), a block
// of the shared area-30 state (zanSensorHState), bytes for the requester in RecBuf, or values for the open
// sensor window (UnitSenHReShow). A store happens only with status 0xF8 and only when the frame carries every
// byte the store copies; block, list, slot and key numbers outside the tables are ignored. Replies that must
// echo what was asked (the logic block's target, the ultrasonic window's relay and IR code) count only with
// that echo.

#include <QByteArray>
#include <QtGlobal>

// The entry (registered for area 30 by RegisterSensorFamily). Keeps its exceptions inside.
void ReceiveUDPOfSensorsH(const QByteArray& frame, quint16 op, quint16 contextCode = 0);
