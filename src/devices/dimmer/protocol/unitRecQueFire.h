#pragma once
// The fire-interface levels: the value each channel takes on a fire alarm.

#include <QtGlobal>
#include <span>

// 0xEFF9 (one byte a channel from byte 0) and the hotel models' 0xEA0B (done, the item, then the nine channels
// from byte 2), handed to the page the context names (TFireInterfaceResult): MaxValue rows, the channel (the hotel
// module's kinds) and the value; on the hotel module rows 1-2 and 7-8 the level (at most 100), rows 3..6 the
// on/off text, row 9 the curtain status text.
void ShowFireInterface(std::span<const quint8> frame, quint16 context);
