#pragma once
// The shared values of the timer controller: plain globals touched only on the GUI thread, zero (or empty) at
// program start and after ResetPublicVariants(), which runs this family's reset with the program-wide one.
// The list declares each value once, as zanPublicVariant.h does for the program-wide values.

#include "foundation/state/zanPublicVariant.h"
#include "foundation/catalogue/zanRecordTypes.h"

#define ZAN_TIMER_STATE(X)                                                                                     \
    X(quint16, TimerGroupNo) X(quint16, TimerReplyGroupNo) X(quint8, TimerReplyMemberNo)                       \
    X(quint16, TimerGroupCount) X(quint8, TimerReqTargetNo) X(quint8, TimerMonitorChannel)                     \
    /* What the timer replies leave for the waiting request and the editor (255 while waiting where noted) */  \
    X(quint8, TimerReplyPosition)    /* holiday or over-day position echoed by its reply; 255 while waiting */ \
    X(quint8, TimerReplyChannel)     /* channel echoed by the same replies; 255 while waiting */               \
    X(quint8, TimerReplySeason)      /* season of the last season reply; 255 while waiting */                  \
    X(quint8, TimerGroupMemberCount) /* members of the group last asked for */                                 \
    X(quint8, TimerChannelEnable)    /* enable value of the last channel-enable reply; 255 while waiting */    \
    X(quint8, TimerRunStatusChannel) /* channel whose run status was asked for */                              \
    X(quint8, TimerRunStatusSeason)  /* season of the last run-status reply */                                 \
    X(quint8, TimerMonitorDayType)   /* day type the device reports as running */                              \
    X(quint8, TimerMonitorDayDtl)    /* day within that day type */                                            \
    X(bool, TimerMonitorChanged)     /* the device runs another day than the monitor shows */                  \
    X(QString, TimerDateText)        /* the device's date, "year-month-day" without leading zeros */           \
    X(QString, TimerSunriseText) X(QString, TimerSunsetText)

ZAN_TIMER_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
