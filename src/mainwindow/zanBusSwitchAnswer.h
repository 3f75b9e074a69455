#pragma once
// The bus switch's answer to the start-up question for the PC's port (0xFF01): it carries the sub-net of the
// port the PC hangs on, which becomes the PC's sub-net. The room family's bus-switch reply entry
// (RegisterRoomFamily, after this one) takes device area 3 over and calls SaveSystemSubNetID for 0xFF01; the small
// entry below serves the layers' own tests.

#include <QByteArray>

// Payload byte 2 of the answer becomes the PC's sub-net: PCSubNetID and tblSystemSubNetID when it changed,
// and defSubNetID when it is missing there. Errors are swallowed.
void SaveSystemSubNetID(const QByteArray& frame);

// Registers the reply entry of device area 3 that marks 0xFF01 and stores the sub-net. The dispatcher hands
// 0xFF01 on only while ReadSwitchCurPortInfo waits for it.
void RegisterBusSwitchAnswer();
