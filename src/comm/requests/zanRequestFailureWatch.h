#pragma once
// Who hears of the requests that fail: a job of many writes that may go on past a failed one (a restore) keeps a
// watch for its life and is told of every request that ends refused or unanswered meanwhile, so that its end can
// name them instead of passing for a job that went through whole.

#include "comm/requests/zanWaitOutcome.h"

#include <QtGlobal>

#include <functional>

class TRequestFailureWatch {
public:
    // Told the request's operation code and how it ended (Refused or TimedOut).
    using THeard = std::function<void(quint16 op, TWaitOutcome outcome)>;
    explicit TRequestFailureWatch(THeard heard);
    ~TRequestFailureWatch();
    TRequestFailureWatch(const TRequestFailureWatch&) = delete;
    TRequestFailureWatch& operator=(const TRequestFailureWatch&) = delete;

private:
    TRequestFailureWatch* outer_;
    THeard heard_;
    friend void NoteRequestOutcome(quint16 op, TWaitOutcome outcome);
};

// RunBusRequest, as a request ends: every living watch hears of a refusal or a time-out.
void NoteRequestOutcome(quint16 op, TWaitOutcome outcome);
