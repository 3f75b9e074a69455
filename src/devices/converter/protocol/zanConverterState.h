#pragma once
// The shared values of the protocol converters: plain globals touched only on the GUI thread, zero (or empty)
// at program start and after ResetPublicVariants(), which runs this family's reset with the program-wide one.
// The list declares each value once, as zanPublicVariant.h does for the program-wide values.

#include "foundation/zanPublicVariant.h"
#include "foundation/zanRecordTypes.h"

#include <QString>
#include <array>

using TRs232To485Array200 = TArray1<TRs232To485, 200>;
using TRs232To485Array99 = TArray1<TRs232To485, 99>;
using TCBUSArray200 = TArray1<TCBUS, 200>;
using TCBUSArray99 = TArray1<TCBUS, 99>;
using TSumSungCommandArray = TArray1<TSumSungCommand, 99>;
using TEIBGroupEntry = std::array<quint8, 14>;

#define ZAN_CONVERTER_STATE(X)                                                                                 \
    X(TRs232To485Array200, Rs232To485Table) X(TRs232To485Array99, Rs232To485Table2)                            \
    X(TCBUSArray200, CBUSTable) X(TCBUSArray99, CBUSTable2) X(TSumSungCommandArray, SumSungCommands)           \
    X(TSumSungCommandArray, SumSungCommands2) X(std::vector<TSumSungAttribute>, SumSungAttributes)             \
    X(std::vector<TSumSungMode>, SumSungModes) X(quint8, SumSungReplyByte) X(std::vector<TEIBType>, EIBTypes)  \
    X(std::vector<TEIBGroupEntry>, EIBGroupTable) X(quint8, ReplySwitchNo) X(TByteDynArray, ComSettingBuf)

ZAN_CONVERTER_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
