#pragma once
// Requests about a curtain channel. The hotel room module (device area 1) and the curtain controllers (area 5)
// take the same frames, so both families call these; what an answer means is decided by the reply entry of the
// answering device's area (on a curtain controller 0xE800 reads the run time, 0xE805 the switching-on delay,
// 0xE809 the off delay; the hotel module keeps its start and close delays there).
//
// Times travel as a count of seconds, minutes x 60 + seconds (CurtainSeconds), two bytes high first, at most
// 3600. Channels are numbered from 1. A request with a time above 3600 or a channel outside the device's
// channels (0, or above the MaxValue of its type in tmpDevice when that is known) sends nothing: it shows why
// and gives false. Every request sets the expected source to the device, makes up to 4 tries of 2000 ms and
// shows public/99915 without a caption after the last; a refusal (the channel and 0xF5) ends it at once with
// public/99917. True on the answer or while the program closes; false otherwise, also after an error, which is
// shown followed by the request's name.

#include <QString>

inline constexpr quint16 MaxCurtainSeconds = 3600;

// The one conversion from the minutes and seconds a user edits to the seconds on the wire.
constexpr quint16 CurtainSeconds(int minutes, int seconds)
{
    return quint16(minutes * 60 + seconds);
}

// A time as the windows show it: minutes ":" seconds, decimal without leading zeros (90 s: "1:30").
QString CurtainTimeText(quint16 seconds);

// 0xE800 [channel] -> 0xE801; CurContextCode := contextCode.
bool ReadCurtainStartDelay(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode);
// 0xE805 [channel] -> 0xE806; CurContextCode := contextCode.
bool ReadCurtainOnDelay(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode);
// 0xE809 [channel] -> 0xE80A; CurContextCode := contextCode.
bool ReadCurtainCloseDelay(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode);
// 0xE807 / 0xE80B [channel, seconds high, low] -> 0xE808 / 0xE80C.
bool ModifyCurtainStartDelay(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 seconds);
bool ModifyCurtainCloseDelay(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 seconds);
// 0xE802 [channel, time high, low] -> 0xE803, time = CurtainSeconds(minutes, seconds).
bool ModifyCurtainRunTime(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 minutes, quint8 seconds);
