#pragma once
// Numbers that the bus fixes for every device kind.

#include <QtGlobal>

// The status byte of a device's answer to a write.
inline constexpr quint8 ReplyDone = 0xF8;
inline constexpr quint8 ReplyRefused = 0xF5;

// Bytes of a remark field (device, zone, key, group ...) on the bus: a GBK text, blank-filled.
inline constexpr int RemarkBusBytes = 20;
