#pragma once
// The state behind TStandaloneScreenLink: its settings and the operation that runs.

#include "touchscreen/standalone/link/zanStandaloneScreenLink.h"

class TStandaloneSession {
public:
    explicit TStandaloneSession(TStandaloneScreenLink& link);
    ~TStandaloneSession();

    quint16 port = TStandaloneScreenLink::DefaultPort;
    ITouchScreenClock* clock = nullptr;
    int connectLimitMs = TStandaloneScreenLink::DefaultConnectTimeLimitMs;
    int replyLimitMs = TStandaloneScreenLink::DefaultReplyTimeLimitMs;
    QString host;
    TStandaloneOperation running = TStandaloneOperation::None;

private:
    TStandaloneScreenLink& link_;
};
