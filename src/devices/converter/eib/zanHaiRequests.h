#pragma once
// The HAI converter's (area 34) request that the control-target editor sends, registered by
// RegisterConverterFamily().
//
// ModifyHaiObject writes one object: 0x023A with [page, key, 0, kind, sub-net, device, first, second, run time in
// seconds (high byte first)] (10 bytes) through SendAndWaitReply, its messages captioned with the caller's
// caption; the confirmation 0x023B is taken by the area's reply entry (ReceiveUDPOfEIB).

#include "familylinks/zanConverterTargetWriteKinds.h"

#include <QByteArray>
#include <QString>

QByteArray HaiObjectPayload(const THaiObject& object);
bool ModifyHaiObject(quint8 subNetID, quint8 deviceID, const THaiObject& object, const QString& caption);
