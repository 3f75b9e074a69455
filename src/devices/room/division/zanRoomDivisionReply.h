#pragma once
// The reply entry of the room-division controllers (device area 20), as far as it is built: the confirmations
// of the key-target write (0xE21B, and 0xE46B of type 200). Only from the device asked; status 0xF8 records the
// answer (for types other than 200 only when it names the key and target number asked, CurObjNo and
// CurSubObjNo), 0xF5 is a refusal. Everything else is left alone.

#include <QByteArray>

void ReceiveUDPOfRoomDivision(const QByteArray& frame, quint16 op, quint16 contextCode);
