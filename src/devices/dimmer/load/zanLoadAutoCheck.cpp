/*
 * Runs a refresh over and over on one single-shot timer. Start arms it with no delay, Execute does
 * one refresh and arms it again, and a cleared running flag, the program closing or mayGoOn
 * turning false ends the chain.
 */
#include "devices/dimmer/load/zanLoadAutoCheck.h"
#include "foundation/state/zanProgramState.h"


#include <algorithm>

TLoadAutoCheck::TLoadAutoCheck(QObject* parent, std::function<void()> refresh, std::function<int()> intervalMs,
                               std::function<bool()> mayGoOn)
    : QObject(parent), refresh_(std::move(refresh)), intervalMs_(std::move(intervalMs)), mayGoOn_(std::move(mayGoOn))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Execute(); });
}

void TLoadAutoCheck::Start()
{
    running_ = true;
    timer_.start(0);
}

void TLoadAutoCheck::Stop()
{
    running_ = false;
    timer_.stop();
}

void TLoadAutoCheck::Execute()
{
    // A refresh that lets events through could get here again; the nested call leaves at once.
    if (inTick_)
        return;
    timer_.stop();
    if (!running_ || IsAppClosing || !mayGoOn_()) {
        running_ = false;
        return;
    }
    inTick_ = true;
    refresh_();
    inTick_ = false;
    // The refresh may have stopped the monitor (its window closing).
    if (!running_ || IsAppClosing || !mayGoOn_()) {
        running_ = false;
        return;
    }
    timer_.start(std::max(1, intervalMs_()));
}
