#pragma once
// Requests of the security modules (device area 9) that write control targets; their answers are taken by the
// module reply entry (zanSecurityReplyEntry.h).
//
// ModifySecurity0118 writes one alarm-command target of a module 3055: 0x0118 [list, flag, status, object index,
// kind, sub-net, device, first, second, run time (2: minutes x 60 + seconds, high byte first)] (11 bytes).
// SecurityAreaNo := list; the answer 0x0119 must echo it (payload byte 1). A refusal ends it at once with
// public/99918, four unanswered tries of 1999 ms with public/99903, both under the caption
// "frmsecurity WriteVacationsCommands"; an error gives false; true on the answer or while closing.
//
// ModifyNewSecurityTarget sends one target record of a newer module (3049) as given with its list's write code
// (0x024E, 0x0262, 0x026A, 0x026E, 0x0272, 0x0118) through SendAndWaitReply, the caption as its text and the
// record's length as its count; SecurityAreaNo := record byte 0 (the area), which the answer echoes.

#include "comm/frames/zanTargetBytes.h"

#include <QByteArray>
#include <QString>

QByteArray Security0118Payload(const TListTarget& target, quint8 flag);
bool ModifySecurity0118(quint8 subNetID, quint8 deviceID, const TListTarget& target, quint8 flag);
bool ModifyNewSecurityTarget(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& record,
                             const QString& caption);
