#pragma once
// The two ways a simulated device does not take a write, for the tests of what a window does then: it refuses it at
// once (one frame, the refusal message) or stays silent through every try (the request's own time-out text).

#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimDevice.h"

#include <QString>
#include <vector>

struct TWriteNotTaken {
    const char* Name;
    bool Refuse;
    int Tries;     // frames of the write sent
    QString Why;   // what the window is told
};

// Refused, then silent; the section and key name the write's time-out message.
inline std::vector<TWriteNotTaken> WaysAWriteIsNotTaken(const char* timeoutSection, const char* timeoutKey)
{
    return {{"refused", true, 1, GetLanguageText("public", "99917")},
            {"silent", false, RequestTries, GetLanguageText(timeoutSection, timeoutKey)}};
}

// From now on the device fails `op` the case's way; what it failed before and its counts are forgotten.
inline void FailWriteFromNow(TSimDevice& device, quint16 op, const TWriteNotTaken& way)
{
    device.Faults.clear();
    device.RequestCounts.clear();
    device.FailFrom(op, 1, way.Refuse);
}
