#pragma once
// The reply state of the pending request: the address and context it expects, the numbers its reply must echo,
// and what the reply said. A request sets it before each send; the dispatcher and the families' reply units
// read and fill it while the request waits. CurChnsNo is the channel (or group) a channel-remark request
// names; QueReplyChnsNo the channel of the last channel-remark answer.

#include "foundation/state/zanPublicVariant.h"

#include <QString>

#define ZAN_REPLY_STATE(X)                                                                                     \
    X(quint8, CurSubNetID) X(quint8, CurDeviceID) X(quint8, CurSubNetID2) X(quint8, CurDeviceID2)             \
    X(quint16, CurContextCode) X(quint16, CurObjNo) X(quint16, CurSubObjNo) X(quint8, CurSwitchNo)            \
    X(qint32, LastReplyCommand) X(bool, IsReplyFail) X(QString, ReplyText) X(bool, IsSearchMode)               \
    X(quint8, CheckSubNetID) X(quint8, CheckDeviceID) X(quint16, QueReplyChnsNo)                               \
    X(bool, ReplyResetMark) X(bool, IsAutoCheckReset) X(quint8, CurKeyNo) X(quint8, CurKeyFunIndex)            \
    X(quint8, ReplyEchoNo1) X(quint8, ReplyEchoNo2) X(quint8, ReplyEchoNo3) X(quint16, CurChnsNo)

ZAN_REPLY_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
