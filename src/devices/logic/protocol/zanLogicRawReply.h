#pragma once
// Raw mode of the block and member replies (IsLogicRawReply) held for one request: set for the scope's life and
// back to 0 when it ends, however the request ends (answer, time-out, refusal, error), so that no later read
// of the editor finds its replies copied raw.

#include "devices/logic/protocol/zanLogicState.h"

class TLogicRawReplyScope {
public:
    explicit TLogicRawReplyScope(quint8 raw) { IsLogicRawReply = raw; }
    ~TLogicRawReplyScope() { IsLogicRawReply = 0; }
    TLogicRawReplyScope(const TLogicRawReplyScope&) = delete;
    TLogicRawReplyScope& operator=(const TLogicRawReplyScope&) = delete;
};
