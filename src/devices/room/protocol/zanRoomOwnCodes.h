#pragma once
// The room family's answers that the dispatcher takes before it routes by device area, as it takes its own codes
// (RegisterOwnCodeStep in RegisterRoomFamily): the card reader's (area 26, which has no reply entry) and the audio
// players' upload acknowledgements. The card answer 0x20D8 is copied whole into RecBuf by the shared
// CopyWholeFrame.

#include "comm/dispatch/zanReplyRegistry.h"

// 0x20DC, the card reader's type, from the expected source (else routing): CardReaderReplyByte := payload byte 28
// (0 where the frame ends before it), marked.
TOwnCodeResult TakeCardReaderType(const TDispatchFrame& frame);
// 0x0201, a file block's acknowledgement, from the expected source (else routing); ends there. 0xF8: a 901 marks
// when payload bytes 1..2 name CurPacketNo; another player when bytes 2..3 do, keeping bytes 4..9 (the offset and
// length of the next block it asks for) in AudioUploadReply. 0xF5 is a refusal (IsReplyFail).
TOwnCodeResult TakeFileBlockAck(const TDispatchFrame& frame);
