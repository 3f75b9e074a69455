#pragma once
// The clock requests of the logic controllers' protocol, which security modules and energy meters speak too:
// the logic, security and meter editors call them, and one family may not reach into another's folder. Each
// family's reply unit decodes the answer of its own devices (0xDA01/0xDA03; 0xD99D from a meter).
//
// Both follow the device request form: expected source the target, four tries of 2000 ms, then public/99915
// without caption and false; an error shows its message with the request's suffix and gives false; while the
// program closes, true.

#include <QByteArray>
#include <QtGlobal>

// 0xDA00 (empty) -> 0xDA01. The logic reply unit takes the answer only while the logic window is open to show
// it, so with the window closed the read times out.
bool zanReadLogicTimer(quint8 subNetID, quint8 deviceID);

// The clock write's 7 bytes: year - 2000, month, day, hour, minute, second, weekday (0 Sunday .. 6 Saturday).
QByteArray LogicTimerPayload(quint8 year, quint8 month, quint8 day, quint8 hour, quint8 minute, quint8 second,
                             quint8 weekDay);
// 0xDA02 -> 0xDA03, or on an energy meter (isMeter not 0) 0xD99C -> 0xD99D, with LogicTimerPayload. A refusal
// ends it at once.
bool ModifyLogicTimer(quint8 subNetID, quint8 deviceID, quint8 year, quint8 month, quint8 day, quint8 hour,
                      quint8 minute, quint8 second, quint8 weekDay, quint8 isMeter);
