#pragma once
// The energy meters' reply entry (device area 19), as far as the family is built.

#include <QByteArray>
#include <QtGlobal>

// The alarm-target write's confirmation 0xD80B (0xF8 done, 0xF5 refused).
void ReceiveUDPOfAmmeter(const QByteArray& frame, quint16 op, quint16 contextCode);
