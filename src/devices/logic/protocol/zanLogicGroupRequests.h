#pragma once
// Requests of the logic controllers (device area 51) about their controlled groups, as far as they are built.
//
// ModifyLogicGroupRemark writes a group's remark: 0xDA32 [group high, low, the remark as 20 bus bytes]
// (22 bytes: the trimmed text, never half a character, zero-filled). CurObjNo := group; the answer 0xDA33 must
// echo it (RecLogicReply). On the answer the remark is kept in the remark cache Group.ini (section
// "REMARK<group>", key "REMARK") of the user's folder. Four unanswered tries: public/99915 without caption,
// false; while the program closes true, without a cache write.

//
// ModifyLogicControlledMember writes one member (1..20) of a controlled group: 0xDA1E [group high, low, member,
// kind, sub-net, device, first, second, time (2)] (10 bytes); the time is minutes and seconds as they are for kinds
// 12 and 16, else minutes x 60 + seconds, high byte first. CurObjNo := group, CurSubObjNo := member; the answer
// 0xDA1F must echo both. Four unanswered tries: public/99915 without caption, false; true while closing.

#include "comm/zanTargetBytes.h"

#include <QByteArray>
#include <QString>

QByteArray LogicGroupRemarkPayload(quint16 groupNo, const QString& remark);
bool ModifyLogicGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo, const QString& remark);

QByteArray LogicControlledMemberPayload(quint16 groupNo, quint8 memberNo, const TTargetBytes& target);
bool ModifyLogicControlledMember(quint8 subNetID, quint8 deviceID, quint16 groupNo, quint8 memberNo,
                                 const TTargetBytes& target);
