#pragma once
// Requests of the logic controllers (device area 51) about their controlled groups (numbered by the device's own rules, members 1 to 20).
// Four unanswered tries: public/99915 without caption, false; while the program closes true, without a cache
// write. A member number out of range is refused before sending (error box with the suffix, false).
//
// ModifyLogicGroupRemark writes a group's remark: 0xDA32 [group high, low, the remark as 20 bus bytes]
// (22 bytes: the trimmed text, never half a character, zero-filled). CurObjNo := group; the answer 0xDA33 must
// echo it (RecLogicReply). On the answer the remark is kept in the remark cache Group.ini (zanLogicRemarkCache.h).
// zanReadLogicGroupRemark reads it: 0xDA30 [group (2)] -> LogicReplyText and LogicGroupRemarks[group]; on the
// answer the group's section of Group.ini is written anew.
//
// ModifyLogicControlledMember writes one member (1..20) of a controlled group: 0xDA1E [group high, low, member,
// kind, sub-net, device, first, second, time (2)] (10 bytes); the time is minutes and seconds as they are for kinds
// 12 and 16, else minutes x 60 + seconds, high byte first. CurObjNo := group, CurSubObjNo := member; the answer
// 0xDA1F must echo both; a refusal (0xF5) ends it at once with public/99917 and false.
//
// zanReadLogicControlledGroupMember reads one: 0xDA1C [group (2), member] (CurObjNo, CurSubObjNo as above); the
// reply unit stores the member as a row of tmpLogicGroupFor1102, or with `raw` not 0 as it stands in
// LogicGroupMembers. Raw holds for this one request only: IsLogicRawReply is 0 again however it ends.

#include "comm/frames/zanTargetBytes.h"

#include <QByteArray>
#include <QString>

QByteArray LogicGroupRemarkPayload(quint16 groupNo, const QString& remark);
bool ModifyLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo, const QString& remark);
bool zanReadLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo);

// The member kinds whose time is two bytes of their own (minutes and seconds as they are), not seconds.
bool LogicMemberHasTwoTimeBytes(quint8 kind);
QByteArray LogicControlledMemberPayload(quint16 groupNo, quint8 memberNo, const TTargetBytes& target);
bool ModifyLogicControlledMember(quint8 subNetID, quint8 deviceID, quint16 groupNo, quint8 memberNo,
                                 const TTargetBytes& target);
bool zanReadLogicControlledGroupMember(quint8 subNetID, quint8 deviceID, quint16 groupNo, quint8 memberNo,
                                       quint8 raw);
