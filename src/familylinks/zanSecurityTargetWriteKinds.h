#pragma once
// The target writes the security family offers the control-target editor (registered by
// RegisterSecurityFamily()).

#include "comm/frames/zanTargetBytes.h"
#include "comm/frames/zanTargetWriteKind.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace TargetWrite {

// 0x0118 (11 bytes): one alarm-command target of a security module 3055, with the list's ON/OFF flag.
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, const TListTarget& target, quint8 flag)>
    ModifySecurity0118{"ModifySecurity0118"};

// One target record of a newer security module (3049), sent as given with the write code of its list through
// SendAndWaitReply (the caption as the messages' text); record byte 0 is the area the answer echoes.
inline constexpr TTargetWriteKind<bool(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& record,
                                       const QString& caption)>
    ModifyNewSecurityTarget{"ModifyNewSecurityTarget"};

} // namespace TargetWrite
