#pragma once
// The reply entry of the EIB (area 25), HAI (34) and CM (35) converters. Every answer counts only from the
// device asked (CurSubNetID, CurDeviceID) and only when it carries every byte its case reads; any other frame is
// ignored and the request keeps waiting. Confirmed: LastReplyCommand := op; refused: IsReplyFail.
//
// 0xF251 (context 1503, entry 0..59 and the one asked): RecBuf[0..6] := payload[0..6], EIBTable[entry] from model
// 1000's 7 bytes.
// 0xC081 (context 1503, entry 0..253): RecBuf[0..8] := payload[0..8], EIBTable[entry] from its 11 bytes.
// 0xF253 (context 1504, entry 0..59 and the one asked): [1] = F8 confirmed, F5 refused, else nothing.
// 0xC083 (context 1504): [1] the entry asked and [0] = F8 confirmed, anything else refused.
// 0xF256 (context 1505): zone [0] >> 4, line [0] & 15, device address [1] shown in the open EIB window.
// 0xF258 (context 1506): [0] = F8 confirmed, F5 refused.
// 0x0239 ([1] = CurObjNo; a target 10 bytes, a unit's buttons (category 3) 52): RecBuf[0..1] := the frame's
//   target address, RecBuf[2..60] := payload[0..58].
// 0x023B, 0x0243, 0x0247: [0] = F8 confirmed, F5 refused.
// 0x023D ([1] = CurObjNo): RecBuf[0..21] := payload[0..21]; a button's (category 3) one byte more, [22].
// 0x023F: [1] = CurObjNo and [0] = F8 confirmed, anything else refused.
// 0x0241, 0x0245 ([0] = CurObjNo; the settings 14 bytes, the remark 21): RecBuf[0..21] := payload[0..21].
// RecBuf gets 0 for a byte the answer does not carry.

#include <QByteArray>
#include <functional>

void ReceiveUDPOfEIB(const QByteArray& frame, quint16 op, quint16 contextCode);

// The EIB window shows a physical address read while it is open: it sets the link on opening and clears it
// (an empty function) on closing.
using TEIBPhysicalAddressShow = std::function<void(quint8 zone, quint8 line, quint8 deviceAddress)>;
void SetEIBPhysicalAddressShow(TEIBPhysicalAddressShow show);
