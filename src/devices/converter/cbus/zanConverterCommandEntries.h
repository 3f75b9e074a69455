#pragma once
// The entries of the converter window's command tables by table kind (1 RS232-to-bus, 2 bus-to-RS232,
// 3 RS485-to-bus, 4 bus-to-RS485), as the command dialogs edit them: each is null where the table kind has no
// such entry or the command number lies outside the table.

#include "devices/converter/protocol/zanConverterRecords.h"

#include <QtGlobal>

// A command that turns a serial string into bus objects: kind 1 (CBUSTable) or kind 3 (CBUSTable2).
TCBUS* ToBusCommandEntry(quint8 tableKind, int commandNo);
// A command that turns a bus trigger into serial strings: kind 2 (Rs232To485Table) or kind 4 (Rs232To485Table2).
TRs232To485* FromBusCommandEntry(quint8 tableKind, int commandNo);

// Where a command's remark is kept: the 1005's Samsung command (whatever the table kind); for the C-BUS types
// the command of the table kind, kind 3 keeping its remarks in SumSungCommands2.
struct TCommandRemarkEntry {
    QString* Remark = nullptr;
    quint8* IsHadUpdatedRemark = nullptr;
};
TCommandRemarkEntry CommandRemarkEntry(quint16 deviceType, quint8 tableKind, int commandNo);
