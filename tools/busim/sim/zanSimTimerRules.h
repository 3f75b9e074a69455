#pragma once
// The rule tables of the simulated timers, by topic (zanSimTimerCalendar, zanSimTimerGroups,
// zanSimTimerModes), and the small helpers they share. The items they keep are named in zanSimTimer.h.

#include "tools/busim/sim/zanSimDevice.h"

#include <functional>
#include <optional>
#include <vector>

// A reply built from the request's payload; the device answers nothing to a payload shorter than minPayload or
// when the build gives nothing. The reply code is the request code + 1.
using TSimTimerBuild = std::function<std::optional<QByteArray>(TSimDevice& device, const QByteArray& payload)>;
TSimRule SimTimerRule(quint16 request, int minPayload, TSimTimerBuild build);
// A write acknowledged in its reply's first byte (0xF8, or 0xF5 from a device that refuses writes); `store`
// keeps what it says.
TSimRule SimTimerWrite(quint16 request, int minPayload, std::function<void(TSimDevice&, const QByteArray&)> store);

QByteArray SimTimerItem(const TSimDevice& device, const QByteArray& key, const QByteArray& fallback);
QByteArray SimTimerRemarkBytes(const QByteArray& text);   // 20 bytes, padded with spaces
inline quint8 SimByte(const QByteArray& bytes, int i)
{
    return i >= 0 && i < bytes.size() ? quint8(bytes[i]) : 0;
}
inline quint16 SimWord(const QByteArray& bytes, int i)
{
    return quint16(SimByte(bytes, i) << 8 | SimByte(bytes, i + 1));
}

std::vector<TSimRule> SimTimerCalendarRules();
std::vector<TSimRule> SimTimerGroupRules();
std::vector<TSimRule> SimTimerModeRules();
