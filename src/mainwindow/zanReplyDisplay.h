#pragma once
// Where a device's remark, MAC and network settings go once their request has returned: the window that
// asked, chosen by its context code, and the working device table tmpDevice (for two contexts the project
// table tblDevice as well). Each routine is a table from context code to window; a window context whose
// window is closed ends the routine without storing anything, every other context stores.
//
// `frame` is the reply from its length byte on, as RecBuf holds it after the request: S = frame[1],
// D = frame[2], device type T = frame[3..4], payload byte i = frame[9 + i]. Bytes beyond the given span read
// as 0. Each routine catches its errors and shows them in the error box with its tag.

#include <QtGlobal>
#include <span>

// The remark (payload 0..19) with the switch ID and port (payload 20, 21). Tag "(TfrmMain.ShowDeviceRemark)".
// Context 1810 takes the 24-byte IR receiver record instead of a frame and only fills frmRemoteSender.
void ShowDeviceRemark(std::span<const quint8> frame, quint16 contextCode);
// The MAC (payload 0..7), shown as hexadecimal fields. Tag "(TfrmMain.ShowDeviceMAC)".
void ShowDeviceMAC(std::span<const quint8> frame, quint16 contextCode);
// The network settings (payload 0..18). Tag "(TfrmMain.ShowDeviceNetInfo)".
void ShowDeviceNetInfo(std::span<const quint8> frame, quint16 contextCode);
