#pragma once
// One member of a timer's controlled group as it travels on the bus, in one place for every request and reply
// that carries it (the member writes, the member delete, the chunk and single-member replies). Two forms:
// - packed (type 101): sub-net, device, kind x 64 + first parameter, second parameter; the kind has the two
//   high bits, the first parameter the six low ones; no run time. Kind 3 (no target) has no parameters.
// - full (every other timer): sub-net, device, first and second parameter, run time (minutes x 60 + seconds,
//   16 bits, high byte first), kind.

#include "comm/frames/zanTargetBytes.h"

#include <QByteArray>
#include <QtGlobal>

constexpr quint16 PackedMemberDeviceType = 101;
constexpr int PackedMemberBytes = 4;
constexpr int FullMemberBytes = 7;

inline bool IsPackedMemberType(quint16 deviceType)
{
    return deviceType == PackedMemberDeviceType;
}

// A member read from a reply; the run time in seconds as it came (a full 16 bits, more than 255 minutes).
struct TTimerMemberFields {
    int Kind = 0;
    int SubNetID = 0;
    int DeviceID = 0;
    int Parameter1 = 0;
    int Parameter2 = 0;
    int RunSeconds = 0;
};

quint16 TimerRunSeconds(quint8 minutes, quint8 seconds);

// The member's bytes: Kind, SubNetID, DeviceID, First, Second and, in the full form, Third (minutes) and
// Fourth (seconds) of the target.
QByteArray TimerMemberBytes(const TTargetBytes& member, bool packed);

// The member at `at` of `bytes` in the given form; bytes past the end read as 0 (callers check the length).
TTimerMemberFields TimerMemberFrom(const QByteArray& bytes, int at, bool packed);
