/*
 * Keeps a status poll going by re-arming a single-shot timer at the end of each tick, so the next
 * interval begins only after the read before it has returned.
 */
#include "devices/room/hvac/threadAirCondition.h"

#include "comm/requests/zanReplyWait.h"

#include <QPointer>

namespace {

constexpr int MsPerSecond = 1000;

} // namespace

TthreadAirCondition::TthreadAirCondition(IAirConditionPollHost& host, QObject* parent) : QObject(parent), host_(host)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void TthreadAirCondition::Start()
{
    running_ = true;
    timer_.start(host_.PollIntervalSeconds() * MsPerSecond);
}

void TthreadAirCondition::Stop()
{
    running_ = false;
    timer_.stop();
}

void TthreadAirCondition::Resume()
{
    if (paused_ > 0)
        --paused_;
}

void TthreadAirCondition::Tick()
{
    // The read can wait for a reply, and this object may be deleted meanwhile; the guarded pointer
    // shows that before a member is touched.
    const QPointer<TthreadAirCondition> alive(this);
    if (paused_ == 0 && !IsRequestPending() && host_.IsPollWanted())
        host_.RefreshAirConditionStatus();
    // Gone with its window, or stopped while the read waited (the window closing): no further tick.
    if (alive && running_)
        timer_.start(host_.PollIntervalSeconds() * MsPerSecond);
}
