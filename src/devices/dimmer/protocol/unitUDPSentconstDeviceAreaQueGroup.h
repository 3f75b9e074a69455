#pragma once
// Requests of the 96-channel DMX module's channel groups. They show public/99915 when the module stays silent.
// Shared rules: see unitUDPSentconstDeviceAreaQueBase.h.

#include <QByteArray>

// The dimmer/relay module (type 851) numbers its dimmer groups 1..48 and its relay groups from this one on.
inline constexpr int FirstRelayGroup = 49;

// 0xF900 [group]: done when the reply entry records a level reply for that group (DMX96ReplyGroupNo), so a
// reply for another group does not end it.
bool Read96ChannelLevel(quint8 subNetID, quint8 deviceID, quint8 group);
// 0xF902 with the caller's data unchanged, as a long frame: [0, 103, group, 96 levels, up time hi, lo, down time
// hi, lo] as the group-level dialog builds it -> 0xF903; a refusal (0xF5, alone or after the group) ends it at once.
bool Modify96ChannelGroupLevel(quint8 subNetID, quint8 deviceID, const QByteArray& data);
// 0xF904 [group] -> 0xF905.
bool Read96ChannelGroupRemark(quint8 subNetID, quint8 deviceID, quint8 group);
