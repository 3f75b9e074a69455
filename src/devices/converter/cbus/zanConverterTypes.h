#pragma once
// What each area-24 converter type carries: the Samsung converter 1005 holds 99 commands of 48 bus objects;
// the C-BUS converters 1006-1009, 1013 and 1016 hold commands of 20 bus objects in up to four table kinds
// (1 RS232-to-bus, 2 bus-to-RS232, 3 RS485-to-bus, 4 bus-to-RS485), 99 commands each, 200 in kinds 1 and 2 of
// the 1016, and report a working mode from one of two mode tables.

#include "devices/converter/protocol/zanConverterRecords.h"

#include <QString>
#include <QtGlobal>

constexpr quint16 SamsungConverterType = 1005;

// The converter's table kinds.
enum class TConverterTable : quint8 {
    SamsungCommands = 0,
    Rs232ToBus = 1,
    BusToRs232 = 2,
    Rs485ToBus = 3,
    BusToRs485 = 4,
};

// Whether the type is a C-BUS converter (1006-1009, 1013, 1016).
bool IsCBusConverterType(quint16 deviceType);
// Whether a C-BUS type's commands carry a display style (ASCII or HEX): all but the 1006, whose strings are text
// alone.
bool HasDisplayStyle(quint16 deviceType);
// Whether the type has that table; the Samsung commands are the 1005's only table.
bool HasConverterTable(quint16 deviceType, TConverterTable table);
// The last command number of the table on the type; 0 when the type has no such table.
int LastConverterCommand(quint16 deviceType, TConverterTable table);
// The bus objects (kinds 1 and 3, Samsung) or serial strings (kinds 2 and 4) of one command of the type.
int ConverterObjectsPerCommand(quint16 deviceType);
// The mode table of the type: defRS232ToBUSMode for 1007, defRS232ToBUSModeMusic for 1008, 1009, 1013 and
// 1016, empty for the others (which have no mode).
QString ConverterModeTable(quint16 deviceType);

// The string bytes N of a command or serial string: the type's MaxValue in defDeviceType for kinds 1 and 2, 24
// for kinds 3 and 4 (0 for the Samsung table, which keeps no strings).
int ConverterStringBytes(quint16 deviceType, TConverterTable table);
// A string sized for a read of that table: N + 2 bytes, all zero (empty where the table keeps no strings).
void SizeConverterString(TConverterString& text, quint16 deviceType, TConverterTable table);
