#pragma once
// The reply entry of the RS232/RS485 converters (device area 11), registered by RegisterConverterFamily(). It
// takes a frame only from a converter with a tmpDevice row and from the address asked (CurSubNetID,
// CurDeviceID), stores what a read brings (zan485To232Store) and marks the reply: a per-switch value releases
// its read through ReplySwitchNo once stored, a whole-device read and a write confirmed with 0xF8 set
// LastReplyCommand. A refusal sets IsReplyFail. Sends nothing and keeps its exceptions inside.

#include <QByteArray>

void ReceiveUDPFor485To232(const QByteArray& frame, quint16 op, quint16 contextCode);
