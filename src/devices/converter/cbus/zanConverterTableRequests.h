#pragma once
// The area-24 converters' reads and writes of their tables, serial settings and mode (Samsung 1005; C-BUS
// 1006-1009, 1013, 1016). Each sends one frame up to 4 times, 2000 ms apart, and waits for the answer (code + 1)
// that the family's reply entry takes (it stores the reads; nothing is stored here). Every request sets
// CurObjNo (and CurSubObjNo) to the numbers it names, since the reply entry accepts only answers echoing them.
// Result: true on the answer or while the program closes; false on a refusal (public/99917 at once), after the
// fourth miss (the request's time-out text), on an error (error box) and for a device type or table kind that has
// no such request (other/00440, nothing sent).

#include "devices/converter/cbus/zanConverterTypes.h"

#include <QByteArray>
#include <QString>

// Reads of the Samsung commands (1005) or of the C-BUS RS232-to-bus commands; `context` is the reply entry's
// context code (1501 command, 1500 remark, 1502 object). The object read waits 10 ms after each send and puts
// CurContextCode back to 0 at its end.
bool ReadSumSungCommand(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint16 context, quint16 deviceType);
bool ReadSumSungCommandRemark(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint16 context,
                              quint16 deviceType);
bool ReadSumSungObject(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 objectNo, quint16 context,
                       quint16 deviceType);

// The Samsung command's configuration: [command, attribute, value 1..3, mode, 0, 0] on 0xE403.
bool ModifySumSungCMDConfig(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 attribute, quint8 value1,
                            quint8 value2, quint8 value3, quint8 mode);
// A C-BUS command: [command, data...] where data is the valid byte followed by the command's string array.
// Types 1009, 1013 and 1016 carry every data byte; the others exactly 25 (cut or zero-padded). Table kind 3
// writes the RS485-to-bus table (0xDA53), any other the RS232-to-bus one (0xE412); other types have no such table.
bool ModifySumSungCMDConfigFor1006(quint8 subNetID, quint8 deviceID, quint8 commandNo, const QByteArray& data,
                                   quint16 deviceType, quint8 tableKind);
// A command's remark: [command, 20 bytes] (trimmed, blank-filled, never splitting a two-byte character). The
// 1005 writes its Samsung remark; the C-BUS types the remark of table kind 1 to 4.
bool ModifySumSungCMDRemark(quint8 subNetID, quint8 deviceID, quint8 commandNo, const QString& remark,
                            quint16 deviceType, quint8 tableKind);

// The bus-to-RS232 table (kind 2) of the C-BUS converters; a variant flag other than 0 names the bus-to-RS485
// table (kind 4) and the RS485 port of the 1013.
bool ReadRs232Command(quint8 subNetID, quint8 deviceID, quint8 commandNo);
bool ReadRs232CommandRemark(quint8 subNetID, quint8 deviceID, quint8 commandNo);
bool ReadRs232Object(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 objectNo);
bool ModifyRs232To485Option(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 triggerKind, quint8 first,
                            quint8 second, quint8 variant);
bool ModifyRs232ObjectInfo(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 objectNo,
                           const QByteArray& data, quint8 variant);
bool ReadComSetting(quint8 subNetID, quint8 deviceID, quint8 variant);
// Sends data[start] and data[start + 1]; data too short for them is an error (nothing sent).
bool ModifyComSetting(quint8 subNetID, quint8 deviceID, const QByteArray& data, int start, quint8 variant);

// The C-BUS converter's working mode; the read's time-out text names its code (E42C).
bool zanReadRS232ToBUSMode(quint8 subNetID, quint8 deviceID);
bool ModifyRS232ToBUSMode(quint8 subNetID, quint8 deviceID, quint8 mode);

// The 1013's RS485 tables, read through SendAndWaitReply (a miss shows " Time out!").
bool ReadRs485ToBusCommand(quint8 subNetID, quint8 deviceID, quint8 commandNo);                 // 0xDA51
bool ReadRs485ToBusObject(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 objectNo); // 0xDA55, 1502
bool ReadRs485ToBusRemark(quint8 subNetID, quint8 deviceID, quint8 commandNo);                  // 0xDA59, 1500
bool ReadBusToRs485Trigger(quint8 subNetID, quint8 deviceID, quint8 commandNo);                 // 0xDA61
bool ReadBusToRs485String(quint8 subNetID, quint8 deviceID, quint8 commandNo, quint8 objectNo); // 0xDA65
bool ReadBusToRs485Remark(quint8 subNetID, quint8 deviceID, quint8 commandNo);                  // 0xDA69
