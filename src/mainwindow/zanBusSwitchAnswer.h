#pragma once
// The bus switch's answer to the start-up question for the PC's port (0xFF01): it carries the sub-net of the
// port the PC hangs on, which becomes the PC's sub-net. Until the bus-switch family's reply unit is built,
// device area 3 is served by the small entry below; that unit takes over the registration and calls
// SaveSystemSubNetID for 0xFF01.

#include <QByteArray>

// Payload byte 2 of the answer becomes the PC's sub-net: PCSubNetID and tblSystemSubNetID when it changed,
// and defSubNetID when it is missing there. Errors are swallowed.
void SaveSystemSubNetID(const QByteArray& frame);

// Registers the reply entry of device area 3 that marks 0xFF01 and stores the sub-net. The dispatcher hands
// 0xFF01 on only while ReadSwitchCurPortInfo waits for it.
void RegisterBusSwitchAnswer();
