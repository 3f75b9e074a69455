#pragma once
// Main-window requests that the timer and bus-switch families call: the timer monitor's poll, the bus
// switches' configuration broadcast and the start-up question for the PC's port.

#include <QtGlobal>

// The timer monitor's poll: 0xD06E with one byte, reply 0xD06F, up to four tries of 2000 ms; before each send
// only LastReplyCommand is cleared. True on the reply; false when the program began closing, while another
// request waits (the poll then skips a tick quietly) and after the last try (with showMessage, public/99915
// under the main window's title).
bool ReadTimerModeLogicOfMonitor(quint8 subNetID, quint8 deviceID, quint8 value, bool showMessage,
                                 quint16 contextCode);

// Asks the bus switches for their configuration (0xFF02 to sub-net 255 and the device, 255 for all) and
// waits the full 2000 ms while the bus-switch reply unit stores every 0xFF03 answer. The expected source is
// (255, device). True, also when nobody answered; false while another request waits or on an error.
bool ReadSwitchConfig(quint8 deviceID, quint16 contextCode);

// Asks the bus switch of the PC's port for it (0xFF00 to sub-net 0, device 0; the expected source is left
// alone): one try of 2000 ms. The bus-switch reply unit marks 0xFF01 and takes the PC's sub-net from it; the
// dispatcher lets 0xFF01 through only while this question waits. True on the answer or when the program
// began closing; false otherwise. No message.
bool ReadSwitchCurPortInfo();
