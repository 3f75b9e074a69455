#pragma once
// Requests about the fire-alarm interface: the value each channel takes on a fire alarm, and the hotel models'
// numbered fire items. They show public/99915 when the module stays silent. Shared rules: see
// unitUDPSentconstDeviceAreaQueBase.h.

#include <QByteArray>

// 0xEFF8 -> 0xEFF9, with the caller's context.
bool ReadFireInterface(quint8 subNetID, quint8 deviceID, quint16 context);
// 0xEFFA with the caller's data unchanged: one byte a channel.
bool ModifyFireInterface(quint8 subNetID, quint8 deviceID, const QByteArray& data);
// Hotel models: 0xEA0A [item] -> 0xEA0B naming the item (CurObjNo := item), with the caller's context. Stops on
// a refusal.
bool ReadHotelFireInterface(quint8 subNetID, quint8 deviceID, quint8 item, quint16 context);
// Hotel models: 0xEA0C [item, the first 9 bytes of data] (10 bytes). Data shorter than 9 bytes is refused and
// nothing is sent. Stops on a refusal.
bool ModifyHotelFireInterface(quint8 subNetID, quint8 deviceID, quint8 item, const QByteArray& data);
