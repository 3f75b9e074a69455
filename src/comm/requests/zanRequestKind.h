#pragma once
// Whether a request writes to its device or only reads what the device holds. A window whose read failed holds back
// a write that would carry a value no read brought and the installer did not set (mainwindow/zanReadGuard), never a
// read: every request that reads goes out, from any button, whatever the window shows.
//
// Each family names the operation codes of its writes once, as it registers itself: a setting or a table written, a
// remark, an address, and a command that makes the device act (a test press, a scene run, a clock set), since each
// carries what its window shows (devices/<family>/protocol/zan<Family>WriteCodes); the shared layers' own requests
// are named in zanSharedWriteCodes. A code nobody names reads. A request whose code means something else on the
// device it asks (another family's write, or a read and a write told apart by the payload) says so itself
// (TBusRequest::Writes).

#include <QtGlobal>

#include <initializer_list>

// The codes are writes (of any family: a code is one request of the bus). Returns true, for a registration kept in a
// constant.
bool RegisterWriteOperations(std::initializer_list<quint16> ops);
// Whether a family named the code a write.
bool IsWriteOperation(quint16 op);
