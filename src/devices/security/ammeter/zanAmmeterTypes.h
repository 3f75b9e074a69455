#pragma once
// The energy meters' device types of area 19.

#include <QtGlobal>

inline constexpr quint8 AmmeterDeviceArea = 19;
inline constexpr quint16 AmmeterType = 898;                  // the three-phase energy meter
inline constexpr quint16 VoltageMonitorAmmeterType = 899;    // the voltage-monitoring meter with alarm outputs
