#pragma once
// The memory block transfer in progress: its kind, packet and address, and the ranges a device reported.

#include "foundation/state/zanPublicVariant.h"
#include "foundation/catalogue/zanRecordTypes.h"

#include <vector>

#define ZAN_BLOCK_TRANSFER_STATE(X)                                                                            \
    X(quint8, CurTransferType) X(qint32, CurPacketNo) X(qint32, CurMemAddress) X(quint16, MemRangeCount)       \
    X(std::vector<TMemRange>, MemRanges)

ZAN_BLOCK_TRANSFER_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
