#pragma once
// The newer EIB converter's answers (device area 27, which has no reply entry) that the dispatcher takes before it
// routes by device area, as it takes its own codes (RegisterOwnCodeStep in RegisterConverterFamily; 0x0155, an
// entry read, is copied whole into RecBuf by the shared CopyWholeFrame).

#include "comm/dispatch/zanReplyRegistry.h"

// 0x0157 and 0x0195, the entry and curtain-mode writes, from the expected source (else routing): 0xF8 confirms,
// 0xF5 refuses at once, any other status confirms nothing and the write keeps waiting.
TOwnCodeResult TakeEibNewConfirmation(const TDispatchFrame& frame);
// 0x0193 [F8, zone, mode], the curtain mode of a zone, from the expected source (else routing): the mode into
// EibNewReplyByte, marked. A status other than 0xF8 or an answer without its mode byte goes on to routing.
TOwnCodeResult TakeEibNewCurtainMode(const TDispatchFrame& frame);
