#pragma once
// The security module's requests (device area 9) for its two editors: one function per operation, each sending
// to one module and waiting for the module reply entry (zanSecurityReplyEntry.h) to take the answer, the
// request code + 1. Functions marked "area" store that number in SecurityAreaNo before sending: the answer must
// echo it in payload byte 1.
//
// Standard requests: up to four tries of 2000 ms; a refusal the reply entry records (0xF5, or 0xF8 echoing
// another area) ends the request at once with public/99917 and false; after the last try frmMainZanVelmora/00959
// (ModifySecurity014E: 00989) without caption, where the function shows a message (always, or when asked), and
// false. The reply state stays as the reply entry left it. An error is shown in the error box with the
// function's name and gives false. While the program closes: true.
//
// Echo-waiting reads (ReadVacationSetting, Read12SensorObjectShortWait): ReplyEchoNo1..3 := 0xFF before each
// try, 500 ms a try; done only on the answer code whose three echoes equal b0, b1, b2; a refusal gives
// public/99917, the last time-out public/99915, both false; the reply state is reset after.

#include "devices/security/protocol/zanSecurityState.h"

#include <QString>
#include <QtGlobal>

// 0xDA04 (empty) -> 0xDA05: the daylight-saving setting; the answer's whole frame lands in RecBuf.
bool ReadSecurityDA04(quint8 subNetID, quint8 deviceID);
// 0xDA06 [enable, start 1, start 2, end 1, end 2] -> 0xDA07. The enable flag as the editor gives it.
bool ModifySecurityDA06(quint8 subNetID, quint8 deviceID, quint8 enable, quint8 start1, quint8 start2,
                        quint8 end1, quint8 end2);

// Kind 0: 0x0106, kind 1: 0x014C [number]; area number. The time-out message only when showMessage.
bool ReadSecurityByCmd1(quint8 subNetID, quint8 deviceID, quint8 number, bool showMessage, quint8 kind);
// 0x0108 [area, record bytes 2..36] (the 37-byte area record of the 0x0107 answer); area.
bool ModifySecurity0108(quint8 subNetID, quint8 deviceID, quint8 area, const TBytes<37>& record, bool showMessage);
// Kind 0: 0x010E, kind 1: 0x0140 [value 1, value 2]; area value 1.
bool ReadAutoSetting(quint8 subNetID, quint8 deviceID, quint8 value1, quint8 value2, quint8 kind);
// 0x0110 [record bytes 1..6]; area record byte 1.
bool ModifySecurity0110(quint8 subNetID, quint8 deviceID, const TBytes<7>& record);
// 0x0112 [value 1, value 2].
bool ReadSecurity0112(quint8 subNetID, quint8 deviceID, quint8 value1, quint8 value2);
// 0x0114 [record bytes 1..7].
bool ModifySecurity0114(quint8 subNetID, quint8 deviceID, const TBytes<8>& record);
// 0x0116 [b0, b1, b2, b3] -> 0x0117 echoing b0, b1, b2 (echo-waiting).
bool ReadVacationSetting(quint8 subNetID, quint8 deviceID, quint8 b0, quint8 b1, quint8 b2, quint8 b3);
// Kind 0: 0x011A, kind 1: 0x0120 [number]; area number.
bool ReadSecurityByCmd1b(quint8 subNetID, quint8 deviceID, quint8 number, quint8 kind);
// 0x011C [record bytes 1..9]; area record byte 1.
bool ModifySecurity011C(quint8 subNetID, quint8 deviceID, const TBytes<10>& record);
// 0x0122 [area, data bytes 0..9]; area.
bool ModifySecurity0122(quint8 subNetID, quint8 deviceID, quint8 area, const TBytes<10>& data);
// 0x012E [area, entry] (entry 0: the auto-bypass flag, 1..40: bypass entries); area.
bool ReadSecurity012E(quint8 subNetID, quint8 deviceID, quint8 area, quint8 entry);
// 0x0130 [area, entry, four bytes] from SecurityBypass: entry 1..40 its enable flag, sub-net, device, switch
// number; entry 0 the auto-bypass flag and three zeros. Always six bytes; area. An entry above 40 is an error.
bool ModifySecurity0130(quint8 subNetID, quint8 deviceID, quint8 area, quint8 entry, bool showMessage);
// 0x0132 [number, value]; area number.
bool ReadGPRSSendMessage(quint8 subNetID, quint8 deviceID, quint8 number, quint8 value);
// 0x0134 [number, value, then per SecurityModeTimes record: byte, number's low byte, the two "h:m" texts as
// four numbers] (26 bytes); area number. A text that is not two numbers 0..255 joined by ":" is an error.
bool WriteGPRSSendMessage(quint8 subNetID, quint8 deviceID, quint8 number, quint8 value);
// Kind 0: 0x0138, kind 1: 0x0174 [start year - 2000, month, day, end year - 2000, month, day].
bool ReadHistoryCount(quint8 subNetID, quint8 deviceID, quint8 startYear, quint8 startMonth, quint8 startDay,
                      quint8 endYear, quint8 endMonth, quint8 endDay, quint8 kind);
// Kind 0: 0x013A, kind 1: 0x0176 [record number high, low].
bool ReadHistoryRecord(quint8 subNetID, quint8 deviceID, quint16 recordNo, quint8 kind);
// 0x0142 [area, value 1, value 2]; area.
bool ModifySecurity0142(quint8 subNetID, quint8 deviceID, quint8 area, quint8 value1, quint8 value2);
// 0x014A [0xF8]: clears the alarm history of a 3055 (its frames are kept out of the command test log).
bool ModifySecurity014A(quint8 subNetID, quint8 deviceID);
// 0x014E [area, remark: trimmed, at most 20 bytes, space-filled]; area.
bool ModifySecurity014E(quint8 subNetID, quint8 deviceID, quint8 area, const QString& remark);
// 0xD21C [b0, b1, b2, b3] -> 0xD21D echoing b0, b1, b2 (echo-waiting).
bool Read12SensorObjectShortWait(quint8 subNetID, quint8 deviceID, quint8 b0, quint8 b1, quint8 b2, quint8 b3);

// The payloads as the functions above send them (for their callers' checks and the tests).
QByteArray Security0130Payload(quint8 area, quint8 entry);
QByteArray GPRSSendMessagePayload(quint8 number, quint8 value);
