#pragma once
// Values a wall panel reports that the panel window shows while it is open.

#include <QtGlobal>
#include <span>

// The LED block reply (0xE011) in the context of its read. Context 172: payload bytes 0 and 1 (each at most 100)
// as the red and green LED levels in panRedLevel/panGreenLevel and scrbarRedLevel/scrbarGreenLevel. Context
// 1750: the four 16-bit values at frame bytes 12..19 (high byte first) in editRemoteAddr1..4. `frame` is the
// reply from its length byte on; only its first `length` bytes are read.
void ShowPanelLEDLevel(std::span<const quint8> frame, int length, quint16 contextCode);
