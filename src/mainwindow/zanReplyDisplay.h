#pragma once
// Where a device's remark, MAC and network settings go once their request has returned: the window that
// asked, chosen by its context code, and the working device table tmpDevice (for two contexts the project
// table tblDevice as well). Each routine is a table from context code to window; a window context whose
// window is closed ends the routine without storing anything, every other context stores.
//
// `frame` is the reply from its length byte on, as RecBuf holds it after the request: S = frame[1],
// D = frame[2], device type T = frame[3..4], payload byte i = frame[9 + i]. Bytes beyond the given span read
// as 0. Each routine catches its errors and shows them in the error box with its tag.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <span>

// The remark (payload 0..19) with the switch ID and port (payload 20, 21). Tag "(TfrmMain.ShowDeviceRemark)".
// A context a family registered a view for (RegisterRemarkContextView) goes to that view first.
void ShowDeviceRemark(std::span<const quint8> frame, quint16 contextCode);

// What a remark reply says, as the routines read it from the frame.
struct TDeviceRemarkReply {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 DeviceType = 0;
    QString Remark;
    QString Model;    // of the device type, in the language in use
};
TDeviceRemarkReply DeviceRemarkReplyOf(std::span<const quint8> frame);

// A family's window that shows a remark reply in a context of the family's own (the panel's key-function target,
// the IR sender's receivers): given what ShowDeviceRemark was given, it shows it and answers whether the device's
// row is then stored as in every other context (false ends the routine: the window is closed, or the context
// carries no device's remark). Registered at start-up by the family; a later view of a context replaces it.
using TRemarkContextView = std::function<bool(std::span<const quint8> frame)>;
void RegisterRemarkContextView(quint16 contextCode, TRemarkContextView view);
// Every view forgotten (tests).
void ClearRemarkContextViews();
// The MAC (payload 0..7), shown as hexadecimal fields. Tag "(TfrmMain.ShowDeviceMAC)".
void ShowDeviceMAC(std::span<const quint8> frame, quint16 contextCode);
// The network settings (payload 0..18). Tag "(TfrmMain.ShowDeviceNetInfo)".
void ShowDeviceNetInfo(std::span<const quint8> frame, quint16 contextCode);
