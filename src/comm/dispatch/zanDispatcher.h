#pragma once
// The reply dispatcher: every frame that a transport receives goes to DispatchFrame on the GUI thread. It
// logs the frame into the command test window when that window asks for it, checks the CRC, handles a fixed
// set of operation codes itself (search answers, address and MAC replies, version text, write confirmations,
// block-transfer acknowledgements, a few single-window replies), routes everything else by the device area
// of the sender's type to the family's reply entry (zanReplyRegistry), and lists devices that nobody
// answered for in the default step. A handler that accepts a reply marks it: LastReplyCommand := its code.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// frame: from its length byte on; len: its length as the transport determined it; isLong: a long frame,
// whose CRC is not checked. Never throws; a frame that breaks a handler is lost. A frame that must wait (behind a
// reply a waiting request has taken, while a frame of its order is being handled, while a request takes in what the
// line holds before its send) is held back and handed on when it may go on (zanReceiveOrder); once a frame handed on
// here has been handled, what waited for it goes on.
void DispatchFrame(const QByteArray& frame, int len, bool isLong);

// The device area of a device type from the catalogue held in memory; 0 when unknown.
int DeviceAreaOf(quint16 deviceType);

// Whether the main window's on-line list has a row with this address and model (and remark when asked).
bool IsExistOnLineDeviceInLsv(quint8 subNetID, quint8 deviceID, const QString& model, bool compareRemark,
                              const QString& remark);
