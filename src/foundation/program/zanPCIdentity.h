#pragma once
// The program's own place on the bus: its address and device type, and the PC's local network addresses.

#include "foundation/state/zanPublicVariant.h"

#include <QString>
#include <array>

using TLocalIPList = std::array<QString, 5>;   // numbered from 0

#define ZAN_PC_IDENTITY(X)                                                                                     \
    X(quint8, PCSubNetID) X(quint8, PCDeviceID) X(quint8, PCDeviceTypeHi) X(quint8, PCDeviceTypeLo)           \
    X(TLocalIPList, LocalIPList)

ZAN_PC_IDENTITY(ZAN_DECLARE_PUBLIC_VARIANT)
