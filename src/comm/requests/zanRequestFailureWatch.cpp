/*
 * Living watches form a linked stack through outer_, and a refused or timed-out request is told to
 * each of them, innermost first.
 */
#include "comm/requests/zanRequestFailureWatch.h"

namespace {

TRequestFailureWatch* innermostWatch = nullptr;

} // namespace

TRequestFailureWatch::TRequestFailureWatch(THeard heard) : outer_(innermostWatch), heard_(std::move(heard))
{
    innermostWatch = this;
}

TRequestFailureWatch::~TRequestFailureWatch()
{
    // Right only while watches die in reverse order of their construction.
    innermostWatch = outer_;
}

void NoteRequestOutcome(quint16 op, TWaitOutcome outcome)
{
    if (outcome != TWaitOutcome::Refused && outcome != TWaitOutcome::TimedOut)
        return;
    for (TRequestFailureWatch* watch = innermostWatch; watch; watch = watch->outer_)
        watch->heard_(op, outcome);
}
