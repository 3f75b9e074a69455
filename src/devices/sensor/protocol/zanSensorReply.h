#pragma once
// The reply unit of the sensors of device areas 8 (dry contact and motion sensors), 15 (linear sensors) and 16
// (12-channel sensors). A frame counts only when it comes from the device of the pending request
// (CurSubNetID/CurDeviceID); its operation code then picks one handler, which stores what the reply says in
// the sensor working tables, the sensor reply fields or an open sensor window, and ends the wait of the request
// (LastReplyCommand := the code) or records the device's refusal (IsReplyFail). Codes it does not know are
// ignored, and it never sends anything.

#include <QByteArray>
#include <QtGlobal>

// Registered for areas 8, 15 and 16 by RegisterSensorFamily. Keeps its exceptions inside: the stores that the
// editors rely on report theirs in an error box, every other one is dropped.
void ReceiveUDPOfSwitchSensor(const QByteArray& frame, quint16 op, quint16 contextCode);
