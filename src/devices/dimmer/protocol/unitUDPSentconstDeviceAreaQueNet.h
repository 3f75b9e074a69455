#pragma once
// Requests of the network control host's bus page: a table of 24 items (ACNetItems, record n for item n: two
// validity flags, a sub-net and a device ID). Each shows frmMainZanVelmora/00959 when the module stays silent.
// Shared rules: see unitUDPSentconstDeviceAreaQueBase.h.

#include <QtGlobal>

// 0xE478 -> 0xE479 (the first validity flag of every item).
bool ReadACNetInfo(quint8 subNetID, quint8 deviceID);
// 0xE47A with the first validity flag of items 1..24 (24 bytes).
bool ModifyACNetInfo(quint8 subNetID, quint8 deviceID);
// 0xE47C [item] -> 0xE47D naming the item (CurSubItemNo := item before every try).
bool ReadACNetItem(quint8 subNetID, quint8 deviceID, quint8 item);
// 0xE47E [item, second validity flag, sub-net, device] -> 0xE47F.
bool ModifyACNetItem(quint8 subNetID, quint8 deviceID, quint8 item, quint8 secondValid, quint8 itemSubNetID,
                     quint8 itemDeviceID);
