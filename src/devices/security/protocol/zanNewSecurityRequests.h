#pragma once
// The operations of the newer security modules (3049, and 3048 alike) that their editor sends itself: area
// enable and remark, vacation periods (0x0114, 9 bytes), buzzer and siren targets, delays, dial-out delay, GPRS
// module address, alarm-mode messages, dial-out targets, leave options, arming, alarm and defence targets, and the
// module password. Each is one
// operation code with a payload of a fixed length, answered with the code + 1 and decoded by the module reply
// entry into RecBuf or SecurityTargetBuffer (for the area the editor works on, NewSecuAreaNo).

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The payload length the operation carries; 0 for a code that is not one of these operations.
int NewSecurityPayloadLength(quint16 op);

// Sends the operation through SendAndWaitReply (text + " Time out!" under caption after four tries, public/99917
// at once on a refusal). SecurityAreaNo := payload byte 0 (the area), which the write acknowledgements echo. A
// code that is not one of the operations, or a payload of another length, sends nothing and gives false. The
// password change 0x0278 [0xF8, current password (6), new password (6)] is kept out of the command test log.
bool SendNewSecurityOperation(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload,
                              const QString& text, const QString& caption);

// 0x0130 as the newer modules take it: the auto-bypass switch [area, 0, switch] (3 bytes) or a bypass entry
// [area, entry 1-32, enable, sub-net, device, switch number] (6 bytes). Any other payload sends nothing: false.
bool SendNewSecurityBypass(quint8 subNetID, quint8 deviceID, const QByteArray& payload, const QString& caption);
