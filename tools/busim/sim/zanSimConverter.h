#pragma once
// The simulated area-24 converters: the Samsung converter 1005 and the C-BUS converters 1006 (the RS232-to-bus
// table alone), 1009, 1016 (RS232-to-bus and bus-to-RS232 tables) and 1013 (those and the RS485 ones). Each keeps
// every table it is written and answers every read with it (zeros, and remarks of 0xFF bytes, until written).
// The answers carry the status first: [F8, command, ...]; a write is confirmed with [F8, command] ([F8] for the
// serial ports and the mode), or with F5 and nothing kept while RefuseWrites is set. A request too short for its
// record, or a command or object number outside the type's table (commands 1..99, 1..200 in the 1016's RS232
// tables; objects 1..48 on the 1005, 1..20 on the others), gets no answer.
//
// - 1005: command 0xE401 -> [F8, command, attribute, value 1..3, mode, 0, 0], written by 0xE403; object 0xE405
//   [command, object] -> [F8, command, object, the 7 bytes 0xE407 wrote]; remark 0xE409 -> [F8, command,
//   20 bytes], written by 0xE40B.
// - C-BUS, table kind 1: command 0xE410 -> [F8, command, valid, 26 string bytes], written by 0xE412 [command,
//   valid, string] (cut or padded to 26); object 0xE414 (written by 0xE416); remark 0xE418 / 0xE41A. Kind 2:
//   trigger 0xE420 -> [F8, command, kind, first, second], written by 0xE422; string 0xE424 [command, object] ->
//   [F8, command, object, delay, 26 string bytes], written by 0xE426 [command, object, delay, string]; remark
//   0xE428 / 0xE42A. Serial port 0xE41C -> [F8, rate, stop and parity], written by 0xE41E [rate, stop and
//   parity]. Mode 0xE42C -> [F8, mode], written by 0xE42E [mode].
// - 1013 also, kind 3: 0xDA51 / 0xDA53, object 0xDA55 (written by 0xDA57), remark 0xDA59 / 0xDA5B; kind 4:
//   trigger 0xDA61 / 0xDA63, string 0xDA65 / 0xDA67, remark 0xDA69 / 0xDA6B; its RS485 port 0xDA5D / 0xDA5F.
// The bus objects are the target-write rules' items (zanSimTargetWrites.h), read back here.
// The RS232/RS485 converters are in zanSimConverterRs485.h, the EIB, HAI and CM converters in zanSimConverterEib.h.

#include "tools/busim/sim/zanSimBus.h"

inline const QByteArray SimConverterModeSlot = QByteArrayLiteral("convmode");
// The memory slot of a serial port's two settings bytes (rate, stop and parity): port 0 RS232, 1 RS485.
inline QByteArray SimConverterPortSlot(quint8 port)
{
    return QByteArrayLiteral("convport") + char(port);
}

// Registers the kinds above with the simulator (RegisterSimDeviceKind), once.
void RegisterSimConverterKinds();

// A configured converter: remarks, commands, objects, triggers and strings in its first commands, both serial
// ports and mode 0 (of the tables, ports and mode its type has).
void PresetSimConverter(TSimDevice& device);

// The demo installation's converters: a 1005 "Lobby touch screen" at 1/131 and a 1013 "Hall C-BUS gateway" at
// 1/132, both preset.
void AddSimDemoConverters(TSimBus& bus);
