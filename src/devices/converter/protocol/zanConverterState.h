#pragma once
// The shared values of the protocol converters: plain globals touched only on the GUI thread, zero (or empty)
// at program start and after ResetPublicVariants(), which runs this family's reset with the program-wide one.
// The list declares each value once, as zanPublicVariant.h does for the program-wide values.

#include "foundation/zanPublicVariant.h"
#include "foundation/zanRecordTypes.h"

#include <QString>

// One bus object of a converter command: what the command does on the bus (a control target).
struct TSumSungObject {
    quint8 ObjNo = 0;
    quint8 Kind = 0;            // key-function kind
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 Param1 = 0;
    quint8 Param2 = 0;
    quint8 RunTimeMinute = 0;   // kinds 93 and 96: a value of their own, not minutes
    quint8 RunTimeSecond = 0;
    quint8 IsHadUpdated = 0;
};
struct TCBUS { TBytes<2> Head{}; TByteDynArray Command; QString Remark; TBytes<4> Tail{}; TArray1<TSumSungObject, 20> Objects; };
struct TSumSungCommand { TBytes<4> Head{}; QString Remark; TByteDynArray Command; TArray1<TSumSungObject, 48> Objects; };

using TCBUSArray200 = TArray1<TCBUS, 200>;
using TCBUSArray99 = TArray1<TCBUS, 99>;
using TSumSungCommandArray = TArray1<TSumSungCommand, 99>;

#define ZAN_CONVERTER_STATE(X)                                                                                 \
    X(TCBUSArray200, CBUSTable) X(TCBUSArray99, CBUSTable2) X(TSumSungCommandArray, SumSungCommands)

ZAN_CONVERTER_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
