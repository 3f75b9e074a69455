#pragma once
// The shared values of the timer controller: plain globals touched only on the GUI thread, zero (or empty) at
// program start and after ResetPublicVariants(), which runs this family's reset with the program-wide one.
// The list declares each value once, as zanPublicVariant.h does for the program-wide values.

#include "foundation/zanPublicVariant.h"

#define ZAN_TIMER_STATE(X)                                                                                     \
    X(bool, IsTimerMonitorOn) X(bool, IsTimerMonitorDue) X(quint8, TimerViewChannel) X(quint16, TimerGroupNo)  \
    X(quint8, TimerMemberNo) X(quint16, TimerReplyGroupNo) X(quint8, TimerReplyMemberNo)                       \
    X(quint16, TimerGroupCount) X(quint8, TimerReqTargetNo) X(quint8, TimerMonitorChannel)                     \
    X(quint8, TimerMonitorMode) X(TByteArray1<4>, TimerMonitorDay) X(QString, TimerMonitorText)                \
    X(QString, TimerMonitorText2) X(QString, TimerMonitorText3) X(quint8, TimerSeasonNo)                       \
    X(quint8, TimerSeasonCount) X(quint8, TimerGroupReplyNo) X(quint8, TimerFeastReplyNo)                      \
    X(quint8, TimerFeastReplyNo2)

ZAN_TIMER_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
