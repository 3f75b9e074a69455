#pragma once
// The reply entry of device areas 24 and 34: the answers of the area-24 converters (and the HAI converter's
// target-write confirmation), one table from reply code to what it tells.
//
// Every answer comes from the converter asked (CurSubNetID, CurDeviceID) and carries its status in payload byte
// 0: 0xF5 sets IsReplyFail and stores nothing, 0xF8 stores and marks the reply seen (LastReplyCommand), any
// other status is ignored. An answer that is not the awaited one (another context, command or object), names a
// number outside the converter type's table, or is too short for what it stores changes nothing.
//
// - Write confirmations: 0xE404, 0xE40C, 0xE413, 0xE41B, 0xE423, 0xE427, 0xE42B, 0xDA54, 0xDA64, 0xDA68 echo
//   the command (CurObjNo); 0xE408, 0xE417, 0xDA58 command and object (CurSubObjNo); 0xE41F, 0xE42F, 0xDA5C,
//   0xDA60, 0xDA6C and the HAI 0x023B echo nothing.
// - Commands [status, command, ...]: 0xE402 (context 1501, command CurObjNo; attribute above 2 stored as 0,
//   three values, mode), 0xE411 and 0xDA52 (valid 1 or 0, then as many string bytes as the command's array
//   holds), 0xE421 and 0xDA62 (trigger kind 88 or 0, two parameters).
// - Remarks [status, command, 20 bytes] (20 x 0xFF: empty): 0xE40A and 0xE419 (context 1500) into the Samsung
//   commands on a 1005 and the RS232-to-bus commands on a C-BUS type, 0xDA5A (context 1500), 0xE429, 0xDA6A.
// - Objects [status, command, object, kind, sub-net, device, first, second, run time (2)]: 0xE406 (Samsung:
//   kind 87 stored as 0, run time as minutes and seconds), 0xE415 and 0xDA56 (C-BUS, context 1502: kinds 87 and
//   above 102 stored as 0; kinds 93 and 96 keep the first run-time byte as minutes and 0 seconds).
// - Serial strings [status, command, object, delay (above 8 stored as 0), string bytes ...]: 0xE425 and 0xDA66,
//   as many string bytes as the string's array holds; payload byte 19 kept as it came.
// The replies whose row above names no context or echo are taken only while their read waits, for the command
// (and object) that read asked.
// - Serial settings 0xE41D, 0xDA5E: ComSettingBuf := the payload from the status on and the first CRC byte.
// - Mode 0xE42D [status, mode]: CurRS232ToBUSMode := mode, and an open converter window shows the mode's note.
//
// Tables, records and sizes: devices/converter/protocol/zanConverterState.h, cbus/zanConverterTypes.h.

#include <QByteArray>

void ReceiveUDPOfSumSung(const QByteArray& frame, quint16 op, quint16 contextCode);
