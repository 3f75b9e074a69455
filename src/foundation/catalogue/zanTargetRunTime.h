#pragma once
// A control target's run time as the target rows keep it (working tables and record arrays): minutes and seconds,
// one byte each, the target's third and fourth value. Replies carry it as one 16-bit count of seconds, high byte
// first; every reply store that keeps such a count in a target row takes it through here.

#include <QtGlobal>
#include <optional>

struct TTargetRunTime {
    quint8 Minutes = 0;
    quint8 Seconds = 0;
};

// The longest run time a target row holds: 255 minutes 59 seconds.
inline constexpr int LongestTargetRunSeconds = 255 * 60 + 59;

// Minutes (count div 60) and seconds (count mod 60) of a count of seconds; none for a count whose minutes do not fit
// their byte, which no target holds: the reply carrying it is malformed and its row is not stored.
constexpr std::optional<TTargetRunTime> TargetRunTimeOfSeconds(int seconds)
{
    if (seconds < 0 || seconds > LongestTargetRunSeconds)
        return std::nullopt;
    return TTargetRunTime{quint8(seconds / 60), quint8(seconds % 60)};
}
