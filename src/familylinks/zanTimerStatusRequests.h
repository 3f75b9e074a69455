#pragma once
// The timer family's broadcast-status question as other families reach it (the universal switch tool asks it when
// it opens), without linking the timer family: it fills the slot when it registers at start-up
// (RegisterTimerFamily). Until then the call fails and sends nothing.

#include <QtGlobal>
#include <functional>

struct TTimerStatusRequests {
    // 0xF12E to the timer, not waiting: its answers reach the timer's reply handling.
    std::function<bool(quint8 subNetID, quint8 deviceID, quint16 context)> ReadBroadcastTimerStatus{};
};

inline TTimerStatusRequests& TimerStatusRequests()
{
    static TTimerStatusRequests requests;
    return requests;
}

inline bool AskBroadcastTimerStatus(quint8 subNetID, quint8 deviceID, quint16 context)
{
    const auto& ask = TimerStatusRequests().ReadBroadcastTimerStatus;
    return ask && ask(subNetID, deviceID, context);
}
