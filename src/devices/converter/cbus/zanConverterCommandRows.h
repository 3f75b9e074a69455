#pragma once
// What the converter window's command page shows of the commands and bus objects it read: a command row (the
// Samsung command's attribute, values and key mode; a C-BUS command's valid note, display style and command
// text) and an object row, as cell texts from column 1 on. The object rows serve every object grid of the window.

#include "devices/converter/protocol/zanConverterRecords.h"

#include <QStringList>
#include <QtGlobal>

// Columns 1..5 of a Samsung command: number, remark, attribute note, "0x.. ,0x.. ,0x.." values, key-mode note.
QStringList SamsungCommandCells(int commandNo, const TSumSungCommand& command);

// The display style note and the text of a serial string of N string bytes on the type: types 1009, 1013 and
// 1016 show a string of style 1 as hexadecimal pairs, each followed by a comma; every other string as text
// (CommandBytesToText of the style byte and the counted bytes). A count above N shows N bytes.
QStringList SerialStringCells(const TConverterString& bytes, quint16 deviceType, int n);

// Columns 1..5 of a C-BUS command of the type: number, remark, note of its valid flag, display style note and the
// command text; four columns on a type without display style (the 1006), whose command text is column 4. The string is N + 2 bytes [style, N bytes, count]: a count above N is cut to N in the command
// itself as well. Types 1009, 1013 and 1016 show a string of style 1 as hexadecimal pairs, each followed by a
// comma; every other string as text (CommandBytesToText of the style byte and the counted bytes).
QStringList CBusCommandCells(int commandNo, TCBUS& command, quint16 deviceType, int n);

// Columns 1..7 of bus object `objectNo`: number, sub-net, device, kind name, first and second parameter, a third
// value ("N/A" unless the kind has one). Kinds 85 and 89 with first parameter 255 are named as 100 and 101 (all
// zones, all channels); a key in mode 3 or 5 shows its second parameter as 0.
QStringList ConverterObjectCells(int objectNo, const TSumSungObject& object, quint8 keyMode);
