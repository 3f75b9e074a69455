#pragma once
// The reply entry of the curtain controllers (device area 5: curtain, fresh-air and module-control devices).
// A frame counts only when it comes from the device of the pending request (CurSubNetID/CurDeviceID). Its code
// picks one handler, which first checks that the frame carries the bytes it reads (a shorter frame changes
// nothing), stores them in the records of zanCurtainRecords.h and marks the reply seen (LastReplyCommand):
//
// - the module-control and fresh-air writes and the relay and module reads that carry a status: 0xF8 seen,
//   0xF5 refused (IsReplyFail, which ends the requests that watch it), anything else ignored;
// - 0xE3F1, 0x0191 and the curtain writes' 0xE803, 0xE808, 0xE80C, 0xF011: seen whatever they carry (a refusal
//   of a waiting write, beside its channel or alone, the dispatcher has read first: comm/requests/zanWriteAnswer);
// - the curtain times 0xE801 (run time), 0xE806 (switching-on delay), 0xE80A (off delay) [channel, seconds
//   high, low]: seen, and written as minutes ":" seconds into columns 3, 4, 5 of the channel's row of the
//   curtain window's grid when that window is open;
// - the channel remark 0xF00F [channel, 20 bytes]: QueReplyChnsNo := the channel, and the frame goes to the
//   channel-remark decoder the dimmer family registered (mainwindow/zanChannelRemarkLinks.h).
// Exceptions are kept inside: the request goes on waiting.

#include <QByteArray>
#include <QtGlobal>

void ReceiveUDPOfCurtainCtrl(const QByteArray& frame, quint16 op, quint16 contextCode);

// The grid columns of the curtain times.
inline constexpr int CurtainRunTimeColumn = 3;
inline constexpr int CurtainOnDelayColumn = 4;
inline constexpr int CurtainOffDelayColumn = 5;
