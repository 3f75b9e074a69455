#pragma once
// Requests of the area-24 converters (Samsung 1005; C-BUS 1006-1009, 1013, 1016) that are built so far.
//
// ModifySumSungObject writes one bus object of a command: [command, object, kind, sub-net, device, first,
// second, run time] (9 bytes); the run time is third and 0 for kinds 93 and 96, else third x 60 + fourth seconds,
// high byte first. Op 0xE407 for 1005; for the C-BUS types 0xDA57 with table kind 3, else 0xE416 (another type:
// op 0, and nothing is sent: other/00440, false). CurObjNo := command, CurSubObjNo := object; the answer (op + 1) must echo both. 4 tries of 1999 ms; a
// refusal public/99917, four misses frmMainZanVelmora/00984, both false; true on the answer or while closing.

#include "familylinks/zanConverterTargetWriteKinds.h"

#include <QByteArray>

quint16 SumSungObjectOp(quint16 deviceType, quint8 gridSel);
QByteArray SumSungObjectPayload(const TConverterObject& object);
bool ModifySumSungObject(quint8 subNetID, quint8 deviceID, const TConverterObject& object);

// Tells the installer that the converter's type (or the table kind asked for) has no such request: nothing is sent.
void ShowNoSuchConverterRequest();

// The converter window's command record of a written object (SumSungCommands for 1005; the C-BUS RS232-to-bus
// commands, or the RS485-to-bus ones for table kind 3): kind, address, values, marked as read. A command or
// object number outside the table is ignored.
void StoreConverterObject(const TConverterObject& object);
