#pragma once
// Requests of the room-division controllers (device area 20). Two variants, chosen by the device type given:
// type 200 (combinations) and every other type (groups).
//
// ModifyDivisionKeyMember writes one target of a key: type 200 0xE46A [combination, key, target number, kind,
// sub-net, device, first, second, run time high, low] (10 bytes), other types 0xE21A without the combination
// (9 bytes); the run time is minutes x 60 + seconds. CurObjNo := key, CurSubObjNo := target number; the answer
// (op + 1) is taken by ReceiveUDPOfRoomDivision. A refusal is not watched (the tries go on); after four
// unanswered tries public/99915 without caption, false. True on the answer or while the program closes.

#include "devices/room/links/zanRoomTargetWriteKinds.h"

#include <QByteArray>

inline constexpr quint16 DivisionCombinationType = 200;

QByteArray DivisionKeyMemberPayload(const TDivisionKeyMember& member);
bool ModifyDivisionKeyMember(quint8 subNetID, quint8 deviceID, const TDivisionKeyMember& member);
