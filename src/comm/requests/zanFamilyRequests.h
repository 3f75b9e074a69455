#pragma once
// The bus-switch requests of the main window: the bus switches' configuration broadcast (the bus-switch window
// of the main menu) and the start-up question for the PC's port.

#include <QtGlobal>

// Asks the bus switches for their configuration (0xFF02 to sub-net 255 and the device, 255 for all) and
// waits the full 2000 ms while the bus-switch reply unit stores every 0xFF03 answer. The expected source is
// (255, device). True, also when nobody answered; false while another request waits or on an error.
bool ReadSwitchConfig(quint8 deviceID, quint16 contextCode);

// Asks the bus switch of the PC's port for it (0xFF00 to sub-net 0, device 0; the expected source is left
// alone): one try of 2000 ms. The bus-switch reply unit marks 0xFF01 and takes the PC's sub-net from it; the
// dispatcher lets 0xFF01 through only while this question waits. True on the answer or when the program
// began closing; false otherwise. No message.
bool ReadSwitchCurPortInfo();
