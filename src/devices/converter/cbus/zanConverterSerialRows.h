#pragma once
// What the converter window's bus-to-serial pages (table kinds 2 and 4) and the trigger option dialog show of a
// command and its serial strings. The bus trigger: kind 0 with its two parameters as numbers, kind 88 (the universal switch) with
// its switch number followed by "(" public/99843 ")" and its state note followed by "(" public/99844 ")". Only
// the part of a parameter cell before "(" is its value.

#include "devices/converter/protocol/zanConverterRecords.h"

#include <QStringList>
#include <QtGlobal>

// The two trigger kinds a bus-to-serial command takes.
inline constexpr quint8 NoTriggerKind = 0;
inline constexpr quint8 UniversalSwitchTriggerKind = 88;

// The bus-to-serial table of a page selector: 0 the bus-to-RS232 commands (Rs232To485Table), 1 the bus-to-RS485
// ones (Rs232To485Table2). Its command numbers run 1..BusToSerialTableSize(page); nullptr outside.
TRs232To485* BusToSerialCommand(quint8 page, int commandNo);
int BusToSerialTableSize(quint8 page);

// Columns 1..5 of a command: number, remark, kind name, parameter 1, parameter 2 (both empty for a kind other
// than 0 and 88).
QStringList TriggerCommandCells(int commandNo, const TRs232To485& command);

// A universal switch's number and state as the cells show them, with their bracketed suffixes.
QString SwitchNumberCellText(const QString& number);
QString SwitchStateCellText(const QString& state);

// The value of a parameter cell: the part before "(", trimmed.
QString TriggerCellValue(const QString& cell);

// Columns 1..4 of serial string `stringNo` of N string bytes on the type: number, note of its delay code in
// tmpRs232Delay, display style note and text (SerialStringCells).
QStringList SerialStringRowCells(int stringNo, const TRs232Obj& string, quint16 deviceType, int n);
