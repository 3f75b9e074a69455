#pragma once
// The reply entry of the room-division controllers (device area 20). Only answers from the device asked
// (CurSubNetID, CurDeviceID) count; payload byte 0 is their status. The key-remark write's answer of the group
// variant must carry the key asked (CurObjNo, unless it is 200: the combination variant compares nothing) and
// the key-target read's and write's answers of the group variant the key and target asked (CurObjNo,
// CurSubObjNo); an answer that does not is ignored. 0xF5 (with the matching echo, or alone) is a refusal
// (IsReplyFail); 0xF8 hands the answer to its handler, which checks that the frame carries the bytes it reads and
// that the numbers it takes are in range, stores them (zanRoomDivisionStore.h) and says whether the answer is
// recorded (LastReplyCommand). Everything else is left alone; exceptions stay inside.

#include <QByteArray>

void ReceiveUDPOfRoomDivision(const QByteArray& frame, quint16 op, quint16 contextCode);
