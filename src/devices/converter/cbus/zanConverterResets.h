#pragma once
// Forgetting what was read from the converter, so that the window's next read asks the device again: a read
// flag of 1 means "read since the last reset", and the readers ask only for items whose flag is 0. The resets
// clear flags (and, where said, the remarks); numbers, parameters and strings stay.

#include <QtGlobal>

// Every Samsung command and RS485-to-bus remark (SumSungCommands, SumSungCommands2): both flags and the 48
// object flags. Every RS232-to-bus and RS485-to-bus command (CBUSTable, CBUSTable2): the remark emptied, both
// flags and the 20 object flags cleared.
void ResetCommandTables();
// By the converter's type: the 1005's Samsung commands as above; on a C-BUS type the RS232-to-bus commands as
// above, and the bus-to-RS485 commands' read flag and string flags (their remark flag stays); nothing on
// another type.
void ResetReadFlags(quint16 deviceType);
// Every bus-to-RS232 command (Rs232To485Table): both flags and the 20 string flags.
void ResetBusToRs232Flags();
