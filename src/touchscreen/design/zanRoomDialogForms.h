#pragma once
// Registers the room dialogs: frmEditRoomName, frmModifyIconOfCurObject and frmEditRoomListNO.
void RegisterRoomDialogs();
