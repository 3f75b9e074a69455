#pragma once
// The shared values of the security module, GPRS module and energy meter: plain globals touched only on the
// GUI thread, zero (or empty) at program start and after ResetPublicVariants(), which runs this family's
// reset with the program-wide one. The list declares each value once, as zanPublicVariant.h does for the
// program-wide values.

#include "foundation/zanPublicVariant.h"
#include "foundation/zanRecordTypes.h"

#include <QString>
#include <array>

using TAmmeterPeriod = std::array<quint8, 7>;

#define ZAN_SECURITY_STATE(X)                                                                               \
    X(quint8, SecurityAreaNo) X(TByteArray1<162>, SecurityBypass) X(quint16, SecurityHistoryNo)             \
    X(quint16, SecurityHistoryCount) X(quint16, SecurityHistoryTotal) X(quint16, SecurityHistoryCount2)     \
    X(quint16, SecurityHistoryWord) X(quint16, SecurityHistoryWord2)                                        \
    X(std::vector<THistoryContext>, HistoryContexts) X(quint8, GPRSReplyByte) X(qint32, AmmeterDelayMs)     \
    X(qint32, AmmeterRate) X(TByteArray1<8>, AmmeterStatus) X(std::vector<TAmmeterPeriod>, AmmeterPeriods)

ZAN_SECURITY_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
